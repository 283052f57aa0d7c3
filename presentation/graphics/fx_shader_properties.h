// The properties of the project's effect shader, in the order its inspector shows them: the one
// table that the effect component's fields, its copying into the material, its description for
// scripts and the shader's declarations all come from. Each row is TEXTURE, COLOR, VECTOR or FLOAT
// of the property's name without its leading underscore.
#pragma once

// Expands one row at a time through four macros that the user passes in, each taking a bare name.
// Rows have no separators, so a passed macro must supply its own semicolons or braces.
// TEXTURE(DissolveTex), for example, becomes the fields m_m_DissolveTex, m_m_DissolveTexTiling and
// m_m_DissolveTexOffset, and the uniforms _DissolveTex and _DissolveTex_ST; a row must not reuse
// such a derived name. Renaming a row renames the script field and the material property together,
// and breaks the shader body where that uses the name. Adding or removing one also needs the
// totals asserted beside the shader source changed.
#define FX_SHADER_PROPERTIES(TEXTURE, COLOR, VECTOR, FLOAT)                                          \
  TEXTURE(MainTex)                                                                                   \
  FLOAT(isReverseMask)                                                                               \
  FLOAT(TwoSide) FLOAT(FogMode) FLOAT(RectClip) FLOAT(ZWrite) FLOAT(UseCustomData) FLOAT(            \
      AlphaCutout) FLOAT(ZTest) VECTOR(Area) FLOAT(VertexWaveShown) FLOAT(VertexWave)                \
      FLOAT(WaveMagnitude) FLOAT(WaveFrequency) FLOAT(WaveLength) TEXTURE(Diffuse) FLOAT(            \
          SplitDiffuse) FLOAT(DiffuseRo) FLOAT(DiffuseAng) COLOR(Color) FLOAT(Brightness)            \
          FLOAT(Uspeed) FLOAT(Vspeed) FLOAT(DiffuseMaskShown) FLOAT(DiffuseMask) TEXTURE(            \
              DiffuseMaskTex) FLOAT(isDistortDiffuseMask) FLOAT(SplitMask) FLOAT(DiffuseMaskRo)      \
              FLOAT(DiffuseMaskAng) FLOAT(USpeed_diffusem) FLOAT(VSpeed_diffusem) FLOAT(             \
                  SLayerBlendMode) FLOAT(SecondLayerShown) FLOAT(SecondLayerBlock)                   \
                  FLOAT(SplitSecondLayer) FLOAT(isDistortSecondLayer) TEXTURE(                       \
                      SecondLayerTex) COLOR(SecondLayerColor) FLOAT(SecondLayerBrightness)           \
                      FLOAT(SecondLayerRo) FLOAT(SecondLayerAng) FLOAT(Uspeed_second) FLOAT(         \
                          Vspeed_second) FLOAT(SecondLayerMaskShown) FLOAT(SecondLayerMask)          \
                          FLOAT(isDistortSLayerMask) TEXTURE(SecondLayerMaskTex) FLOAT(              \
                              SecondLayerMaskRo) FLOAT(SecondLayerMaskAng) FLOAT(Uspeed_secondm)     \
                              FLOAT(Vspeed_secondm) FLOAT(DissolveShown) FLOAT(DissolveBlock) FLOAT( \
                                  DissolveVertex) TEXTURE(DissolveTex) FLOAT(Uspeed_dissolve)        \
                                  FLOAT(Vspeed_dissolve) COLOR(DissolveColor) FLOAT(                 \
                                      Dissolve) FLOAT(DissolveSize) FLOAT(DissolveBrightness)        \
                                      FLOAT(DissolveFade) FLOAT(DissolveTexMultiple) FLOAT(          \
                                          DissolveFadeIntensity) FLOAT(DissolveMaskShown)            \
                                          FLOAT(DissolveMask) TEXTURE(DissolveMaskTex) FLOAT(        \
                                              DistortShown) FLOAT(DistortBlock) TEXTURE(DistortTex)  \
                                              FLOAT(FlowMap) FLOAT(HeatTime) FLOAT(ForceX) FLOAT(    \
                                                  ForceY) FLOAT(USpeed_distort)                      \
                                                  FLOAT(VSpeed_distort) FLOAT(                       \
                                                      DistortMaskShown) FLOAT(DistortMask)           \
                                                      TEXTURE(DistortMaskTex) FLOAT(                 \
                                                          BlendSet) FLOAT(SrcRGBMode)                \
                                                          FLOAT(SrcAlphaMode) FLOAT(                 \
                                                              DestRGBMode) FLOAT(DestAlphaMode)      \
                                                              FLOAT(ShowStencil) FLOAT(              \
                                                                  StencilComp) FLOAT(Stencil)        \
                                                                  FLOAT(StencilOp) FLOAT(            \
                                                                      StencilWriteMask)              \
                                                                      FLOAT(StencilReadMask) FLOAT(  \
                                                                          ShowFresnel)               \
                                                                          FLOAT(Fresnel) FLOAT(      \
                                                                              ColorMask)             \
                                                                              FLOAT(ShowRectSize)    \
                                                                                  VECTOR(RectSize)
