---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

---@enum FadeMode
FadeMode = {
  LeftTORight = 0,
  UpToDown = 1,
  LeftUpTORightDown = 2,
  LeftDownTORightUp = 3,
  DownToUp = 4,
}

---@class RectSize : Engine.Behaviour
---@field screen Engine.Vector3
---@field width number
---@field height number
---@field layer string
---@field scroll Engine.SceneObject?
---@field isInner boolean
---@field rendArray Engine.Renderer[]
---@field materials Engine.Material[]
RectSize = {}

---@param gameObject Engine.SceneObject
function RectSize:GetModelAllMaterialsAndChange(gameObject) end

---@param value Engine.Vector2
function RectSize:OnValueChanged(value) end

---@class Rotate : Engine.Behaviour
---@field angle Engine.Vector3
Rotate = {}

---@class UIMesh : Engine.Graphic
---@field m_MeshData Engine.Mesh?
---@field m_MaterialData Engine.Material?
UIMesh = {}

---@class UIMeshFXshader_01_2018 : UIMesh
---@field kShaderName string of the class, read-only
---@field m_m_MainTex Engine.Texture2D?
---@field m_m_MainTexTiling Engine.Vector2
---@field m_m_MainTexOffset Engine.Vector2
---@field m_m_isReverseMask number
---@field m_m_TwoSide number
---@field m_m_FogMode number
---@field m_m_RectClip number
---@field m_m_ZWrite number
---@field m_m_UseCustomData number
---@field m_m_AlphaCutout number
---@field m_m_ZTest number
---@field m_m_Area Engine.Vector4
---@field m_m_VertexWaveShown number
---@field m_m_VertexWave number
---@field m_m_WaveMagnitude number
---@field m_m_WaveFrequency number
---@field m_m_WaveLength number
---@field m_m_Diffuse Engine.Texture2D?
---@field m_m_DiffuseTiling Engine.Vector2
---@field m_m_DiffuseOffset Engine.Vector2
---@field m_m_SplitDiffuse number
---@field m_m_DiffuseRo number
---@field m_m_DiffuseAng number
---@field m_m_Color Engine.Color
---@field m_m_Brightness number
---@field m_m_Uspeed number
---@field m_m_Vspeed number
---@field m_m_DiffuseMaskShown number
---@field m_m_DiffuseMask number
---@field m_m_DiffuseMaskTex Engine.Texture2D?
---@field m_m_DiffuseMaskTexTiling Engine.Vector2
---@field m_m_DiffuseMaskTexOffset Engine.Vector2
---@field m_m_isDistortDiffuseMask number
---@field m_m_SplitMask number
---@field m_m_DiffuseMaskRo number
---@field m_m_DiffuseMaskAng number
---@field m_m_USpeed_diffusem number
---@field m_m_VSpeed_diffusem number
---@field m_m_SLayerBlendMode number
---@field m_m_SecondLayerShown number
---@field m_m_SecondLayerBlock number
---@field m_m_SplitSecondLayer number
---@field m_m_isDistortSecondLayer number
---@field m_m_SecondLayerTex Engine.Texture2D?
---@field m_m_SecondLayerTexTiling Engine.Vector2
---@field m_m_SecondLayerTexOffset Engine.Vector2
---@field m_m_SecondLayerColor Engine.Color
---@field m_m_SecondLayerBrightness number
---@field m_m_SecondLayerRo number
---@field m_m_SecondLayerAng number
---@field m_m_Uspeed_second number
---@field m_m_Vspeed_second number
---@field m_m_SecondLayerMaskShown number
---@field m_m_SecondLayerMask number
---@field m_m_isDistortSLayerMask number
---@field m_m_SecondLayerMaskTex Engine.Texture2D?
---@field m_m_SecondLayerMaskTexTiling Engine.Vector2
---@field m_m_SecondLayerMaskTexOffset Engine.Vector2
---@field m_m_SecondLayerMaskRo number
---@field m_m_SecondLayerMaskAng number
---@field m_m_Uspeed_secondm number
---@field m_m_Vspeed_secondm number
---@field m_m_DissolveShown number
---@field m_m_DissolveBlock number
---@field m_m_DissolveVertex number
---@field m_m_DissolveTex Engine.Texture2D?
---@field m_m_DissolveTexTiling Engine.Vector2
---@field m_m_DissolveTexOffset Engine.Vector2
---@field m_m_Uspeed_dissolve number
---@field m_m_Vspeed_dissolve number
---@field m_m_DissolveColor Engine.Color
---@field m_m_Dissolve number
---@field m_m_DissolveSize number
---@field m_m_DissolveBrightness number
---@field m_m_DissolveFade number
---@field m_m_DissolveTexMultiple number
---@field m_m_DissolveFadeIntensity number
---@field m_m_DissolveMaskShown number
---@field m_m_DissolveMask number
---@field m_m_DissolveMaskTex Engine.Texture2D?
---@field m_m_DissolveMaskTexTiling Engine.Vector2
---@field m_m_DissolveMaskTexOffset Engine.Vector2
---@field m_m_DistortShown number
---@field m_m_DistortBlock number
---@field m_m_DistortTex Engine.Texture2D?
---@field m_m_DistortTexTiling Engine.Vector2
---@field m_m_DistortTexOffset Engine.Vector2
---@field m_m_FlowMap number
---@field m_m_HeatTime number
---@field m_m_ForceX number
---@field m_m_ForceY number
---@field m_m_USpeed_distort number
---@field m_m_VSpeed_distort number
---@field m_m_DistortMaskShown number
---@field m_m_DistortMask number
---@field m_m_DistortMaskTex Engine.Texture2D?
---@field m_m_DistortMaskTexTiling Engine.Vector2
---@field m_m_DistortMaskTexOffset Engine.Vector2
---@field m_m_BlendSet number
---@field m_m_SrcRGBMode number
---@field m_m_SrcAlphaMode number
---@field m_m_DestRGBMode number
---@field m_m_DestAlphaMode number
---@field m_m_ShowStencil number
---@field m_m_StencilComp number
---@field m_m_Stencil number
---@field m_m_StencilOp number
---@field m_m_StencilWriteMask number
---@field m_m_StencilReadMask number
---@field m_m_ShowFresnel number
---@field m_m_Fresnel number
---@field m_m_ColorMask number
---@field m_m_ShowRectSize number
---@field m_m_RectSize Engine.Vector4
UIMeshFXshader_01_2018 = {}
