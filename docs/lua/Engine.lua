---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Engine = {}

---@enum Engine.AdditionalCanvasShaderChannels
Engine.AdditionalCanvasShaderChannels = {
  None = 0,
  TexCoord1 = 1,
  TexCoord2 = 2,
  TexCoord3 = 4,
  Normal = 8,
  Tangent = 16,
}

---@class Engine.AnimationClip : Engine.Asset
---@field length number
---@field loop boolean
---@field curves Engine.PropertyCurve[]
---@field events Engine.AnimationEvent[]
Engine.AnimationClip = {}

---@class Engine.AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
Engine.AnimationEvent = {}

---@class Engine.Animator : Engine.Behaviour
---@field controller Engine.AnimatorController?
---@field speed number
---@field layerCount integer read-only
Engine.Animator = {}

---@param arg1 integer
---@return string
function Engine.Animator:GetLayerName(arg1) end

---@param arg1 integer
---@param arg2 string
---@return boolean
function Engine.Animator:HasState(arg1, arg2) end

---@param arg1 string
---@param arg2? integer
---@param arg3? number
function Engine.Animator:Play(arg1, arg2, arg3) end

---@param arg1 number
function Engine.Animator:Update(arg1) end

---@param arg1? integer
---@return Engine.PlayingState
function Engine.Animator:GetPlayingState(arg1) end

---@class Engine.AnimatorController : Engine.Asset
---@field layers Engine.AnimatorLayer[]
Engine.AnimatorController = {}

---@class Engine.AnimatorLayer
---@field name string
---@field defaultState string
---@field states Engine.AnimatorState[]
Engine.AnimatorLayer = {}

---@class Engine.AnimatorState
---@field name string
---@field clip Engine.AnimationClip?
---@field speed number
Engine.AnimatorState = {}

---@class Engine.Application
---@field platform Engine.Platform read-only
---@field isEditor boolean read-only
---@field identifier string read-only
---@field version string read-only
---@field systemLanguage string read-only
---@field engineVersion string read-only
---@field internetReachability Engine.Reachability read-only
---@field persistentDataPath string read-only
---@field streamingDataPath string read-only
---@field isPlaying boolean read-only
---@field isPaused boolean read-only
---@field isFocused boolean read-only
Engine.Application = {}

--- Ends the program with this exit code once the frame is over.
---@param arg1? integer
function Engine.Application.Quit(arg1) end

---@class Engine.Asset : Engine.Object
---@field name string read-only
Engine.Asset = {}

---@class Engine.AssetRequest : Engine.Operation
---@field asset any read-only
Engine.AssetRequest = {}

---@class Engine.AudioClip : Engine.Asset
---@field length number read-only
---@field samples integer read-only
---@field channels integer read-only
---@field frequency integer read-only
Engine.AudioClip = {}

---@param arg1 string
---@return Engine.AudioClip?
function Engine.AudioClip.FromFile(arg1) end

---@param arg1 string
---@param arg2? string
---@return Engine.AudioClip?
function Engine.AudioClip.FromBytes(arg1, arg2) end

---@class Engine.AudioListener : Engine.Behaviour
---@field active Engine.AudioListener? of the class, read-only
Engine.AudioListener = {}

---@class Engine.AudioSource : Engine.Behaviour
---@field clip Engine.AudioClip?
---@field volume number
---@field loop boolean
---@field mute boolean
---@field time number
---@field isPlaying boolean read-only
---@field isPaused boolean read-only
Engine.AudioSource = {}

function Engine.AudioSource:Play() end

function Engine.AudioSource:Pause() end

function Engine.AudioSource:Resume() end

function Engine.AudioSource:Stop() end

---@class Engine.AxisEventData : Engine.BaseEventData
---@field moveVector Engine.Vector2
---@field moveDir Engine.MoveDirection
Engine.AxisEventData = {}

---@class Engine.BaseEventData : Engine.Object
---@field used boolean read-only
---@field selectedObject Engine.SceneObject?
Engine.BaseEventData = {}

function Engine.BaseEventData:Use() end

function Engine.BaseEventData:Reset() end

---@class Engine.BaseRaycaster : Engine.Behaviour
---@field eventCamera Engine.Camera? read-only
---@field sortOrderPriority integer read-only
---@field renderOrderPriority integer read-only
Engine.BaseRaycaster = {}

---@param arg1 Engine.PointerEventData
---@return Engine.RaycastResult[]
function Engine.BaseRaycaster:Raycast(arg1) end

---@class Engine.Behaviour : Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
Engine.Behaviour = {}

---@param arg1? Engine.Routine
---@return Engine.Routine?
function Engine.Behaviour:StartRoutine(arg1) end

function Engine.Behaviour:StopAllRoutines() end

---@enum Engine.BlendMode
Engine.BlendMode = {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10,
}

---@enum Engine.BlendOp
Engine.BlendOp = {
  Add = 0,
  Subtract = 1,
  ReverseSubtract = 2,
  Min = 3,
  Max = 4,
}

---@enum Engine.BlockingObjects
Engine.BlockingObjects = {
  None = 0,
  TwoD = 1,
  ThreeD = 2,
  All = 3,
}

---@class Engine.BoxCollider : Engine.Collider
---@field center Engine.Vector3
---@field size Engine.Vector3
Engine.BoxCollider = {}

---@class Engine.Bundle : Engine.Object
---@field loaded Engine.Bundle[] of the class, read-only
---@field name string read-only
---@field assetNames string[] read-only
Engine.Bundle = {}

---@param arg1 string
---@return Engine.Bundle?
function Engine.Bundle.Open(arg1) end

---@param arg1 string
---@return Engine.Bundle?
function Engine.Bundle.OpenBytes(arg1) end

---@param arg1 string
---@return Engine.BundleRequest?
function Engine.Bundle.OpenAsync(arg1) end

---@param arg1 string
---@return Engine.BundleRequest?
function Engine.Bundle.OpenBytesAsync(arg1) end

---@param arg1 string
---@param arg2 Engine.Hash128
---@return Engine.BundleRequest?
function Engine.Bundle.OpenVersionAsync(arg1, arg2) end

---@param arg1 string
---@return Engine.Bundle?
function Engine.Bundle.Find(arg1) end

---@param arg1 boolean
function Engine.Bundle.UnloadAll(arg1) end

---@param arg1 string
---@return boolean
function Engine.Bundle:Contains(arg1) end

---@param arg1 string
---@param arg2? any
---@return any
function Engine.Bundle:LoadAsset(arg1, arg2) end

---@param arg1 string
---@param arg2? any
---@return Engine.AssetRequest?
function Engine.Bundle:LoadAssetAsync(arg1, arg2) end

---@param arg1? any
---@return any[]
function Engine.Bundle:LoadAllAssets(arg1) end

---@param arg1 boolean
function Engine.Bundle:Unload(arg1) end

---@class Engine.BundleCache
---@field folders string[] read-only
---@field ready boolean read-only
Engine.BundleCache = {}

---@param arg1 string
---@param arg2 Engine.Hash128
---@return boolean
function Engine.BundleCache.IsVersionCached(arg1, arg2) end

---@param arg1 string
---@return Engine.Hash128[]
function Engine.BundleCache.CachedVersions(arg1) end

---@param arg1 string
---@param arg2 Engine.Hash128
---@return boolean
function Engine.BundleCache.ClearCachedVersion(arg1, arg2) end

---@param arg1 string
---@return boolean
function Engine.BundleCache.ClearAllCachedVersions(arg1) end

---@param arg1 string
---@param arg2 Engine.Hash128
---@return boolean
function Engine.BundleCache.ClearOtherCachedVersions(arg1, arg2) end

---@return boolean
function Engine.BundleCache.ClearCache() end

---@class Engine.BundleManifest : Engine.Asset
---@field assetName string of the class, read-only
Engine.BundleManifest = {}

---@return string[]
function Engine.BundleManifest:AllBundles() end

---@return string[]
function Engine.BundleManifest:BundlesWithVariant() end

---@param arg1 string
---@return string[]
function Engine.BundleManifest:DirectDependencies(arg1) end

---@param arg1 string
---@return string[]
function Engine.BundleManifest:AllDependencies(arg1) end

---@param arg1 string
---@return Engine.Hash128
function Engine.BundleManifest:HashOf(arg1) end

---@class Engine.BundleRequest : Engine.Operation
---@field bundle Engine.Bundle? read-only
Engine.BundleRequest = {}

---@class Engine.Button : Engine.Selectable
---@field onClick Engine.Listeners? read-only
Engine.Button = {}

---@param arg1 Engine.PointerEventData
function Engine.Button:OnPointerClick(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Button:OnSubmit(arg1) end

---@return boolean
function Engine.Button:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.Button:SetTouchable(arg1) end

---@param arg1? function
---@return any
function Engine.Button:AddClickListener(arg1) end

---@param arg1? function
---@return any
function Engine.Button:RemoveClickListener(arg1) end

---@class Engine.Camera : Engine.Behaviour
---@field main Engine.Camera? of the class, read-only
---@field allCameras Engine.Camera[] of the class, read-only
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Engine.Color
---@field cullingMask integer
---@field rect Engine.Rect
---@field targetTexture Engine.RenderTexture?
---@field pixelRect Engine.Rect read-only
---@field aspect number read-only
Engine.Camera = {}

---@param arg1 Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToScreenPoint(arg1) end

---@param arg1 Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ScreenToWorldPoint(arg1) end

---@param arg1 Engine.Vector3
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(arg1) end

---@enum Engine.CameraClearFlags
Engine.CameraClearFlags = {
  Skybox = 1,
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
}

---@class Engine.Canvas : Engine.Behaviour
---@field renderMode Engine.RenderMode
---@field worldCamera Engine.Camera?
---@field planeDistance number
---@field additionalShaderChannels Engine.AdditionalCanvasShaderChannels
---@field overrideSorting boolean
---@field sortingOrder integer
---@field scaleFactor number
---@field isRootCanvas boolean read-only
---@field rootCanvas Engine.Canvas? read-only
---@field batchCount integer read-only
Engine.Canvas = {}

---@class Engine.CanvasGroup : Engine.Behaviour
---@field alpha number
---@field ignoreParentGroups boolean
---@field interactable boolean
---@field blocksRaycasts boolean
Engine.CanvasGroup = {}

---@class Engine.CanvasScaler : Engine.Behaviour
---@field uiScaleMode Engine.ScaleMode
---@field scaleFactor number
---@field referenceResolution Engine.Vector2
---@field screenMatchMode Engine.ScreenMatchMode
---@field matchWidthOrHeight number
---@field physicalUnit Engine.PhysicalUnit
---@field fallbackScreenDPI number
---@field referencePixelsPerUnit number
Engine.CanvasScaler = {}

function Engine.CanvasScaler:Apply() end

---@class Engine.CharacterInfo
---@field index integer
---@field size integer
---@field style Engine.FontStyle
---@field advance number
---@field minX integer
---@field maxX integer
---@field minY integer
---@field maxY integer
---@field uvBottomLeft Engine.Vector2
---@field uvTopRight Engine.Vector2
Engine.CharacterInfo = {}

---@return Engine.CharacterInfo
function Engine.CharacterInfo.New() end

---@class Engine.Collider : Engine.Behaviour
Engine.Collider = {}

---@class Engine.Collision
---@field collider Engine.Collider?
---@field gameObject Engine.SceneObject?
---@field point Engine.Vector3
---@field normal Engine.Vector3
---@field relativeVelocity Engine.Vector3
Engine.Collision = {}

---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field white Engine.Color of the class, read-only
---@field black Engine.Color of the class, read-only
---@field clear Engine.Color of the class, read-only
---@operator add(Engine.Color): Engine.Color
---@operator sub(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@operator div(number): Engine.Color
---@operator unm: Engine.Color
Engine.Color = {}

---@param arg1 Engine.Color
---@param arg2 Engine.Color
---@param arg3 number
---@return Engine.Color
function Engine.Color.Lerp(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.Color
function Engine.Color.New(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Engine.Color?
function Engine.Color.Parse(arg1) end

---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
Engine.Color32 = {}

---@param arg1? integer
---@param arg2? integer
---@param arg3? integer
---@param arg4? integer
---@return Engine.Color32
function Engine.Color32.New(arg1, arg2, arg3, arg4) end

---@class Engine.ColorBlock
---@field normalColor Engine.Color
---@field highlightedColor Engine.Color
---@field pressedColor Engine.Color
---@field disabledColor Engine.Color
---@field colorMultiplier number
---@field fadeDuration number
---@field defaultColorBlock Engine.ColorBlock of the class, read-only
Engine.ColorBlock = {}

---@class Engine.CommandBuffer : Engine.Object
---@field name string
---@field count integer read-only
Engine.CommandBuffer = {}

---@param arg1? string
---@return Engine.CommandBuffer?
function Engine.CommandBuffer.New(arg1) end

function Engine.CommandBuffer:Clear() end

---@param arg1? Engine.RenderTexture
function Engine.CommandBuffer:SetRenderTarget(arg1) end

---@param arg1 boolean
---@param arg2 boolean
---@param arg3? Engine.Color
function Engine.CommandBuffer:ClearRenderTarget(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Engine.CommandBuffer:SetOrthographic(arg1, arg2, arg3, arg4) end

---@param arg1? Engine.Mesh
---@param arg2? Engine.Material
function Engine.CommandBuffer:DrawMesh(arg1, arg2) end

---@class Engine.Component : Engine.Object
---@field name string read-only
---@field sceneObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
Engine.Component = {}

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.Component:GetComponent(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.Component:GetComponents(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.Component:GetComponentInChildren(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInChildren(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.Component:GetComponentInParent(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInParent(arg1, arg2) end

---@class Engine.ConstraintSource
---@field sourceTransform Engine.Transform?
---@field weight number
Engine.ConstraintSource = {}

---@param arg1? Engine.Transform
---@param arg2? number
---@return Engine.ConstraintSource
function Engine.ConstraintSource.New(arg1, arg2) end

---@class Engine.ContentSizeFitter : Engine.Behaviour
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

function Engine.ContentSizeFitter:SetLayoutHorizontal() end

function Engine.ContentSizeFitter:SetLayoutVertical() end

---@class Engine.Curve
---@field keys Engine.Keyframe[]
Engine.Curve = {}

---@param arg1 Engine.Keyframe[]
---@return Engine.Curve
function Engine.Curve.New(arg1) end

---@param arg1 number
---@return number
function Engine.Curve:Evaluate(arg1) end

---@class Engine.DateTime
---@field utcNow Engine.DateTime of the class, read-only
---@field now Engine.DateTime of the class, read-only
---@field unixMilliseconds integer read-only
Engine.DateTime = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4? integer
---@param arg5? integer
---@param arg6? integer
---@param arg7? integer
---@return Engine.DateTime
function Engine.DateTime.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@return Engine.DateTime
function Engine.DateTime.FromUnixMilliseconds(arg1) end

---@param arg1 number
---@return Engine.DateTime
function Engine.DateTime:AddSeconds(arg1) end

---@return string
---@overload fun(self: Engine.DateTime, arg1: string): string
function Engine.DateTime:ToString() end

---@class Engine.Device
---@field model string read-only
---@field operatingSystem string read-only
---@field apiLevel integer read-only
---@field processorType string read-only
---@field processorCount integer read-only
---@field processorFrequency integer read-only
---@field systemMemory integer read-only
Engine.Device = {}

---@class Engine.Dropdown : Engine.Selectable
---@field template Engine.RectTransform?
---@field captionText Engine.Text?
---@field captionImage Engine.Image?
---@field itemText Engine.Text?
---@field itemImage Engine.Image?
---@field alphaFadeSpeed number
---@field options Engine.OptionData[]
---@field value integer
---@field onValueChanged Engine.Listeners? read-only
---@field expanded boolean read-only
Engine.Dropdown = {}

---@param arg1 integer
function Engine.Dropdown:SetValueWithoutNotify(arg1) end

function Engine.Dropdown:RefreshShownValue() end

---@param arg1 any[]
function Engine.Dropdown:AddOptions(arg1) end

function Engine.Dropdown:ClearOptions() end

function Engine.Dropdown:Show() end

function Engine.Dropdown:Hide() end

---@param arg1 Engine.PointerEventData
function Engine.Dropdown:OnPointerClick(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Dropdown:OnSubmit(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Dropdown:OnCancel(arg1) end

---@param arg1? Engine.SceneObject
---@return Engine.SceneObject?
function Engine.Dropdown:CreateDropdownList(arg1) end

---@param arg1? Engine.SceneObject
function Engine.Dropdown:DestroyDropdownList(arg1) end

---@param arg1? Engine.Canvas
---@return Engine.SceneObject?
function Engine.Dropdown:CreateBlocker(arg1) end

---@param arg1? Engine.SceneObject
function Engine.Dropdown:DestroyBlocker(arg1) end

---@param arg1? Engine.DropdownItem
---@return Engine.DropdownItem?
function Engine.Dropdown:CreateItem(arg1) end

---@param arg1? Engine.DropdownItem
function Engine.Dropdown:DestroyItem(arg1) end

---@class Engine.DropdownItem : Engine.Behaviour
---@field text Engine.Text?
---@field image Engine.Image?
---@field rectTransform Engine.RectTransform?
---@field toggle Engine.Toggle?
Engine.DropdownItem = {}

---@param arg1 Engine.PointerEventData
function Engine.DropdownItem:OnPointerEnter(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.DropdownItem:OnCancel(arg1) end

---@enum Engine.Ease
Engine.Ease = {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
  INTERNAL_Zero = 36,
  INTERNAL_Custom = 37,
}

---@class Engine.EventSystem : Engine.Behaviour
---@field current Engine.EventSystem? of the class, read-only
---@field pixelDragThreshold integer
---@field sendNavigationEvents boolean
---@field firstSelectedGameObject Engine.SceneObject?
---@field currentSelectedGameObject Engine.SceneObject? read-only
---@field alreadySelecting boolean read-only
Engine.EventSystem = {}

---@param arg1? Engine.SceneObject
function Engine.EventSystem:SetSelectedGameObject(arg1) end

---@param arg1 Engine.PointerEventData
---@return Engine.RaycastResult[]
function Engine.EventSystem:RaycastAll(arg1) end

---@param arg1? integer
---@return boolean
function Engine.EventSystem:IsPointerOverGameObject(arg1) end

---@param arg1 integer
---@return Engine.PointerEventData?
function Engine.EventSystem:GetPointerData(arg1) end

---@class Engine.EventTrigger : Engine.Behaviour
---@field triggers Engine.EventTriggerEntry[] read-only
Engine.EventTrigger = {}

---@param arg1 Engine.EventTriggerType
---@return Engine.EventTriggerEntry?
function Engine.EventTrigger:AddEntry(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnPointerEnter(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnPointerExit(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnPointerUp(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnPointerClick(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnEndDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnDrop(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.EventTrigger:OnScroll(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.EventTrigger:OnUpdateSelected(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.EventTrigger:OnSelect(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.EventTrigger:OnDeselect(arg1) end

---@param arg1 Engine.AxisEventData
function Engine.EventTrigger:OnMove(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.EventTrigger:OnSubmit(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.EventTrigger:OnCancel(arg1) end

---@class Engine.EventTriggerEntry : Engine.Object
---@field eventID Engine.EventTriggerType
---@field callback Engine.Listeners? read-only
Engine.EventTriggerEntry = {}

---@enum Engine.EventTriggerType
Engine.EventTriggerType = {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
}

---@enum Engine.FillMethod
Engine.FillMethod = {
  Horizontal = 0,
  Vertical = 1,
  Radial90 = 2,
  Radial180 = 3,
  Radial360 = 4,
}

---@enum Engine.FitMode
Engine.FitMode = {
  Unconstrained = 0,
  MinSize = 1,
  PreferredSize = 2,
}

---@class Engine.Font : Engine.Asset
---@field fontNames string[] read-only
---@field texture Engine.Texture2D? read-only
Engine.Font = {}

---@param arg1 string
---@return Engine.Font?
function Engine.Font.FromFile(arg1) end

---@param arg1 string
---@param arg2 string
---@return Engine.Font?
function Engine.Font.Decode(arg1, arg2) end

---@return Engine.Font?
function Engine.Font.GetDefault() end

---@param arg1 integer
---@return boolean
function Engine.Font:HasCharacter(arg1) end

---@param arg1 integer
---@return integer
function Engine.Font:LineHeight(arg1) end

---@param arg1 string
---@param arg2? integer
---@param arg3? Engine.FontStyle
function Engine.Font:RequestCharactersInTexture(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2? integer
---@param arg3? Engine.FontStyle
---@return any
function Engine.Font:GetCharacterInfo(arg1, arg2, arg3) end

---@enum Engine.FontStyle
Engine.FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
}

---@class Engine.Gradient : Engine.Behaviour
---@field mode Engine.GradientMode
---@field direction Engine.GradientDirection
---@field vertex1 Engine.Color32
---@field vertex2 Engine.Color32
Engine.Gradient = {}

---@enum Engine.GradientDirection
Engine.GradientDirection = {
  Vertical = 0,
  Horizontal = 1,
}

---@enum Engine.GradientMode
Engine.GradientMode = {
  Global = 0,
  Local = 1,
}

---@class Engine.Graphic : Engine.Behaviour
---@field color Engine.Color
---@field material Engine.Material?
---@field raycastTarget boolean
---@field tint Engine.Color
---@field mainTexture Engine.Texture2D? read-only
---@field canvas Engine.Canvas? read-only
---@field rectTransform Engine.RectTransform read-only
Engine.Graphic = {}

---@param arg1 Engine.Color
---@param arg2 number
---@param arg3 boolean
---@param arg4 boolean
---@param arg5? boolean
function Engine.Graphic:CrossFadeColor(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2 number
---@param arg3 boolean
function Engine.Graphic:CrossFadeAlpha(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2
---@param arg2? Engine.Camera
---@return boolean
function Engine.Graphic:Raycast(arg1, arg2) end

function Engine.Graphic:SetVerticesDirty() end

function Engine.Graphic:SetMaterialDirty() end

function Engine.Graphic:SetAllDirty() end

function Engine.Graphic:SetNativeSize() end

---@class Engine.GraphicRaycaster : Engine.BaseRaycaster
---@field ignoreReversedGraphics boolean
---@field blockingObjects Engine.BlockingObjects
Engine.GraphicRaycaster = {}

---@class Engine.Graphics
Engine.Graphics = {}

---@param arg1 Engine.CommandBuffer
function Engine.Graphics.ExecuteCommandBuffer(arg1) end

---@class Engine.Hash128
---@field isValid boolean read-only
Engine.Hash128 = {}

---@param arg1 string
---@return Engine.Hash128?
function Engine.Hash128.Parse(arg1) end

---@param arg1 string
---@return Engine.Hash128
function Engine.Hash128.Of(arg1) end

---@return string
function Engine.Hash128:ToString() end

---@class Engine.HorizontalLayoutGroup : Engine.HorizontalOrVerticalLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@class Engine.HorizontalOrVerticalLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
---@field childControlWidth boolean
---@field childControlHeight boolean
Engine.HorizontalOrVerticalLayoutGroup = {}

---@enum Engine.HorizontalWrapMode
Engine.HorizontalWrapMode = {
  Wrap = 0,
  Overflow = 1,
}

---@class Engine.IBeginDragHandler
Engine.IBeginDragHandler = {}

---@class Engine.ICancelHandler
Engine.ICancelHandler = {}

---@class Engine.IDeselectHandler
Engine.IDeselectHandler = {}

---@class Engine.IDragHandler
Engine.IDragHandler = {}

---@class Engine.IDropHandler
Engine.IDropHandler = {}

---@class Engine.IEndDragHandler
Engine.IEndDragHandler = {}

---@class Engine.IInitializePotentialDragHandler
Engine.IInitializePotentialDragHandler = {}

---@class Engine.IMoveHandler
Engine.IMoveHandler = {}

---@class Engine.IPointerClickHandler
Engine.IPointerClickHandler = {}

---@class Engine.IPointerDownHandler
Engine.IPointerDownHandler = {}

---@class Engine.IPointerEnterHandler
Engine.IPointerEnterHandler = {}

---@class Engine.IPointerExitHandler
Engine.IPointerExitHandler = {}

---@class Engine.IPointerUpHandler
Engine.IPointerUpHandler = {}

---@class Engine.IScrollHandler
Engine.IScrollHandler = {}

---@class Engine.ISelectHandler
Engine.ISelectHandler = {}

---@class Engine.ISubmitHandler
Engine.ISubmitHandler = {}

---@class Engine.IUpdateSelectedHandler
Engine.IUpdateSelectedHandler = {}

---@class Engine.Image : Engine.Graphic
---@field sprite Engine.Sprite?
---@field type Engine.ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Engine.FillMethod
---@field fillOrigin integer
---@field fillAmount number
---@field fillClockwise boolean
---@field pixelsPerUnitMultiplier number
---@field alphaHitTestMinimumThreshold number
---@field overrideSprite Engine.Sprite?
---@field hasBorder boolean read-only
Engine.Image = {}

---@return boolean
function Engine.Image:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.Image:SetTouchable(arg1) end

---@return Engine.Color
function Engine.Image:GetColor() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.Image:SetColor(arg1, arg2, arg3, arg4) end

---@return Engine.Material?
function Engine.Image:GetMaterial() end

---@param arg1? Engine.Material
---@return any
function Engine.Image:SetMaterial(arg1) end

---@return Engine.Sprite?
function Engine.Image:GetSprite() end

---@param arg1? Engine.Sprite
---@param arg2 boolean
---@return any
---@overload fun(self: Engine.Image, arg1?: Engine.Texture2D, arg2: boolean): any
function Engine.Image:SetSprite(arg1, arg2) end

---@return number
function Engine.Image:GetFillAmount() end

---@param arg1 number
---@return any
function Engine.Image:SetFillAmount(arg1) end

---@return boolean
function Engine.Image:GetFillClockwise() end

---@param arg1 boolean
---@return any
function Engine.Image:SetFillClockwise(arg1) end

---@return boolean
function Engine.Image:GetFillCenter() end

---@param arg1 boolean
---@return any
function Engine.Image:SetFillCenter(arg1) end

---@return boolean
function Engine.Image:GetPreserveAspect() end

---@param arg1 boolean
---@return any
function Engine.Image:SetPreserveAspect(arg1) end

---@return any
function Engine.Image:SetTypeSimple() end

---@return any
function Engine.Image:SetTypeSliced() end

---@return any
function Engine.Image:SetTypeTiled() end

---@return any
function Engine.Image:SetTypeFilled() end

---@return any
function Engine.Image:SetFillHorizontal() end

---@return any
function Engine.Image:SetFillVertical() end

---@return any
function Engine.Image:SetFillRadia90() end

---@return any
function Engine.Image:SetFillRadia180() end

---@return any
function Engine.Image:SetFillRadia360() end

---@return any
function Engine.Image:SetOriginHorizontalLeft() end

---@return any
function Engine.Image:SetOriginHorizontalRight() end

---@return any
function Engine.Image:SetOriginVerticalBottom() end

---@return any
function Engine.Image:SetOriginVerticalTop() end

---@return any
function Engine.Image:SetOriginRadia90BottomLeft() end

---@return any
function Engine.Image:SetOriginRadia90TopLeft() end

---@return any
function Engine.Image:SetOriginRadia90TopRight() end

---@return any
function Engine.Image:SetOriginRadia90BottomRight() end

---@return any
function Engine.Image:SetOriginRadia180Bottom() end

---@return any
function Engine.Image:SetOriginRadia180Left() end

---@return any
function Engine.Image:SetOriginRadia180Top() end

---@return any
function Engine.Image:SetOriginRadia180Right() end

---@return any
function Engine.Image:SetOriginRadia360Bottom() end

---@return any
function Engine.Image:SetOriginRadia360Right() end

---@return any
function Engine.Image:SetOriginRadia360Top() end

---@return any
function Engine.Image:SetOriginRadia360Left() end

---@enum Engine.ImageType
Engine.ImageType = {
  Simple = 0,
  Sliced = 1,
  Tiled = 2,
  Filled = 3,
}

---@class Engine.Input
---@field mousePresent boolean read-only
---@field mousePosition Engine.Vector3 read-only
---@field mouseScrollDelta Engine.Vector2 read-only
---@field touchCount integer read-only
---@field touchSupported boolean read-only
---@field touches Engine.Touch[] read-only
---@field anyKey boolean read-only
---@field anyKeyDown boolean read-only
---@field inputString string read-only
Engine.Input = {}

---@param arg1 integer
---@return Engine.Touch
function Engine.Input.GetTouch(arg1) end

---@param arg1 integer
---@return boolean
function Engine.Input.GetMouseButton(arg1) end

---@param arg1 integer
---@return boolean
function Engine.Input.GetMouseButtonDown(arg1) end

---@param arg1 integer
---@return boolean
function Engine.Input.GetMouseButtonUp(arg1) end

---@param arg1 string
---@return boolean
function Engine.Input.GetKey(arg1) end

---@param arg1 string
---@return boolean
function Engine.Input.GetKeyDown(arg1) end

---@param arg1 string
---@return boolean
function Engine.Input.GetKeyUp(arg1) end

---@enum Engine.InputButton
Engine.InputButton = {
  Left = 0,
  Right = 1,
  Middle = 2,
}

---@class Engine.InputField : Engine.Selectable
---@field textComponent Engine.Text?
---@field placeholder Engine.Graphic?
---@field contentType Engine.InputFieldContentType
---@field lineType Engine.InputFieldLineType
---@field inputType Engine.InputFieldInputType
---@field characterValidation Engine.InputFieldCharacterValidation
---@field keyboardType Engine.InputFieldKeyboardType
---@field characterLimit integer
---@field readOnly boolean
---@field asteriskChar string
---@field caretBlinkRate number
---@field caretWidth integer
---@field caretColor Engine.Color
---@field selectionColor Engine.Color
---@field text string
---@field multiLine boolean read-only
---@field isFocused boolean read-only
---@field caretPosition integer
---@field selectionAnchorPosition integer
---@field selectionFocusPosition integer
---@field onValueChanged Engine.Listeners? read-only
---@field onEndEdit Engine.Listeners? read-only
Engine.InputField = {}

---@param arg1 string
function Engine.InputField:SetTextWithoutNotify(arg1) end

function Engine.InputField:ActivateInputField() end

function Engine.InputField:DeactivateInputField() end

---@param arg1 boolean
function Engine.InputField:MoveTextStart(arg1) end

---@param arg1 boolean
function Engine.InputField:MoveTextEnd(arg1) end

function Engine.InputField:ForceLabelUpdate() end

---@param arg1 Engine.BaseEventData
function Engine.InputField:OnSelect(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.InputField:OnDeselect(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.InputField:OnUpdateSelected(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.InputField:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.InputField:OnPointerClick(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.InputField:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.InputField:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.InputField:OnEndDrag(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.InputField:OnSubmit(arg1) end

---@return boolean
function Engine.InputField:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.InputField:SetTouchable(arg1) end

---@return string
function Engine.InputField:GetText() end

---@param arg1 string
---@return any
function Engine.InputField:SetText(arg1) end

---@return Engine.Text?
function Engine.InputField:GetTextComponent() end

---@return Engine.Text?
function Engine.InputField:GetHintComponent() end

---@param arg1? function
---@return any
function Engine.InputField:AddChangedListener(arg1) end

---@param arg1? function
---@return any
function Engine.InputField:RemoveChangedListener(arg1) end

---@param arg1? function
---@return any
function Engine.InputField:AddEndEditListener(arg1) end

---@param arg1? function
---@return any
function Engine.InputField:RemoveEndEditListener(arg1) end

---@return any
function Engine.InputField:SetContentTypeStandard() end

---@return any
function Engine.InputField:SetContentTypeInteger() end

---@return any
function Engine.InputField:SetContentTypeDecimal() end

---@return any
function Engine.InputField:SetContentTypeAlpha() end

---@return any
function Engine.InputField:SetContentTypeName() end

---@return any
function Engine.InputField:SetContentTypeEmail() end

---@return any
function Engine.InputField:SetContentTypePassword() end

---@return any
function Engine.InputField:SetContentTypePin() end

---@return any
function Engine.InputField:SetInputTypeStandard() end

---@return any
function Engine.InputField:SetInputTypePassword() end

---@class Engine.InputFieldCaret : Engine.Graphic
---@field field Engine.InputField?
Engine.InputFieldCaret = {}

---@enum Engine.InputFieldCharacterValidation
Engine.InputFieldCharacterValidation = {
  None = 0,
  Integer = 1,
  Decimal = 2,
  Alphanumeric = 3,
  Name = 4,
  EmailAddress = 5,
}

---@enum Engine.InputFieldContentType
Engine.InputFieldContentType = {
  Standard = 0,
  Autocorrected = 1,
  IntegerNumber = 2,
  DecimalNumber = 3,
  Alphanumeric = 4,
  Name = 5,
  EmailAddress = 6,
  Password = 7,
  Pin = 8,
  Custom = 9,
}

---@enum Engine.InputFieldInputType
Engine.InputFieldInputType = {
  Standard = 0,
  AutoCorrect = 1,
  Password = 2,
}

---@enum Engine.InputFieldKeyboardType
Engine.InputFieldKeyboardType = {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  URL = 3,
  NumberPad = 4,
  PhonePad = 5,
  NamePhonePad = 6,
  EmailAddress = 7,
  Social = 9,
  Search = 10,
  DecimalPad = 11,
}

---@enum Engine.InputFieldLineType
Engine.InputFieldLineType = {
  SingleLine = 0,
  MultiLineSubmit = 1,
  MultiLineNewline = 2,
}

---@class Engine.Keyframe
---@field time number
---@field value number
---@field inSlope number
---@field outSlope number
Engine.Keyframe = {}

---@param arg1 number
---@param arg2 number
---@param arg3? number
---@param arg4? number
---@return Engine.Keyframe
function Engine.Keyframe.New(arg1, arg2, arg3, arg4) end

---@class Engine.LayerMask
Engine.LayerMask = {}

---@param arg1 string
---@return integer
function Engine.LayerMask.NameToLayer(arg1) end

---@param arg1 integer
---@return string
function Engine.LayerMask.LayerToName(arg1) end

---@class Engine.LayoutElement : Engine.Behaviour
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
---@field layoutPriority integer
Engine.LayoutElement = {}

---@class Engine.LayoutGroup : Engine.Behaviour
---@field padding Engine.RectOffset
---@field childAlignment Engine.TextAnchor
---@field minWidth number read-only
---@field preferredWidth number read-only
---@field flexibleWidth number read-only
---@field minHeight number read-only
---@field preferredHeight number read-only
---@field flexibleHeight number read-only
Engine.LayoutGroup = {}

function Engine.LayoutGroup:CalculateLayoutInputHorizontal() end

function Engine.LayoutGroup:CalculateLayoutInputVertical() end

function Engine.LayoutGroup:SetLayoutHorizontal() end

function Engine.LayoutGroup:SetLayoutVertical() end

---@class Engine.LayoutRebuilder
Engine.LayoutRebuilder = {}

---@param arg1? Engine.RectTransform
function Engine.LayoutRebuilder.MarkLayoutForRebuild(arg1) end

---@param arg1? Engine.RectTransform
function Engine.LayoutRebuilder.ForceRebuildLayoutImmediate(arg1) end

---@class Engine.LayoutUtility
Engine.LayoutUtility = {}

---@param arg1? Engine.RectTransform
---@param arg2 integer
---@return number
function Engine.LayoutUtility.GetMinSize(arg1, arg2) end

---@param arg1? Engine.RectTransform
---@param arg2 integer
---@return number
function Engine.LayoutUtility.GetPreferredSize(arg1, arg2) end

---@param arg1? Engine.RectTransform
---@param arg2 integer
---@return number
function Engine.LayoutUtility.GetFlexibleSize(arg1, arg2) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetMinWidth(arg1) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetPreferredWidth(arg1) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetFlexibleWidth(arg1) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetMinHeight(arg1) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetPreferredHeight(arg1) end

---@param arg1? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetFlexibleHeight(arg1) end

---@class Engine.Listeners : Engine.Object
Engine.Listeners = {}

---@param arg1? function
function Engine.Listeners:AddListener(arg1) end

---@param arg1? function
function Engine.Listeners:RemoveListener(arg1) end

function Engine.Listeners:RemoveAllListeners() end

---@class Engine.Log
---@field onMessage Engine.Listeners? read-only
---@field errorCount integer read-only
Engine.Log = {}

---@param arg1 string
function Engine.Log.Info(arg1) end

---@param arg1 string
function Engine.Log.Warning(arg1) end

---@param arg1 string
function Engine.Log.Error(arg1) end

---@class Engine.LogEntry
---@field level Engine.LogLevel
---@field text string
---@field trace string
---@field context Engine.Object?
Engine.LogEntry = {}

---@enum Engine.LogLevel
Engine.LogLevel = {
  Info = 0,
  Warning = 1,
  Error = 2,
  Exception = 3,
}

---@enum Engine.LoopType
Engine.LoopType = {
  Restart = 0,
  Yoyo = 1,
  Incremental = 2,
}

---@class Engine.Looper : Engine.Behaviour
---@field onFixedUpdate Engine.Listeners? of the class, read-only
---@field onUpdate Engine.Listeners? of the class, read-only
---@field onLateUpdate Engine.Listeners? of the class, read-only
Engine.Looper = {}

---@class Engine.Mask : Engine.Behaviour
---@field showMaskGraphic boolean
Engine.Mask = {}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field color Engine.Color
---@field mainTexture Engine.Texture2D?
---@field mainTextureScale Engine.Vector2
---@field mainTextureOffset Engine.Vector2
---@field renderQueue integer
Engine.Material = {}

---@param arg1? any
---@return Engine.Material?
function Engine.Material.New(arg1) end

---@param arg1 string
---@return boolean
function Engine.Material:HasProperty(arg1) end

---@param arg1 string
---@return number
function Engine.Material:GetFloat(arg1) end

---@param arg1 string
---@param arg2 number
function Engine.Material:SetFloat(arg1, arg2) end

---@param arg1 string
---@return integer
function Engine.Material:GetInt(arg1) end

---@param arg1 string
---@param arg2 integer
function Engine.Material:SetInt(arg1, arg2) end

---@param arg1 string
---@return Engine.Vector4
function Engine.Material:GetVector(arg1) end

---@param arg1 string
---@param arg2 Engine.Vector4
function Engine.Material:SetVector(arg1, arg2) end

---@param arg1 string
---@return Engine.Color
function Engine.Material:GetColor(arg1) end

---@param arg1 string
---@param arg2 Engine.Color
function Engine.Material:SetColor(arg1, arg2) end

---@param arg1 string
---@return Engine.Texture2D?
function Engine.Material:GetTexture(arg1) end

---@param arg1 string
---@param arg2? Engine.Texture2D
function Engine.Material:SetTexture(arg1, arg2) end

---@param arg1 string
---@return Engine.Vector2
function Engine.Material:GetTextureScale(arg1) end

---@param arg1 string
---@param arg2 Engine.Vector2
function Engine.Material:SetTextureScale(arg1, arg2) end

---@param arg1 string
---@return Engine.Vector2
function Engine.Material:GetTextureOffset(arg1) end

---@param arg1 string
---@param arg2 Engine.Vector2
function Engine.Material:SetTextureOffset(arg1, arg2) end

---@class Engine.Mesh : Engine.Asset
---@field vertices Engine.Vector3[]
---@field colors Engine.Color[]
---@field uv Engine.Vector2[]
---@field uv2 Engine.Vector2[]
---@field normals Engine.Vector3[]
---@field tangents Engine.Vector4[]
---@field triangles integer[]
Engine.Mesh = {}

---@return Engine.Mesh?
function Engine.Mesh.New() end

function Engine.Mesh:Clear() end

function Engine.Mesh:MarkChanged() end

---@class Engine.MeshCollider : Engine.Collider
---@field sharedMesh Engine.Mesh?
Engine.MeshCollider = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field mesh Engine.Mesh?
Engine.MeshRenderer = {}

---@enum Engine.MoveDirection
Engine.MoveDirection = {
  Left = 0,
  Up = 1,
  Right = 2,
  Down = 3,
  None = 4,
}

---@enum Engine.MovementType
Engine.MovementType = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

---@class Engine.Navigation
---@field mode Engine.NavigationMode
---@field selectOnUp Engine.Selectable?
---@field selectOnDown Engine.Selectable?
---@field selectOnLeft Engine.Selectable?
---@field selectOnRight Engine.Selectable?
---@field defaultNavigation Engine.Navigation of the class, read-only
Engine.Navigation = {}

---@enum Engine.NavigationMode
Engine.NavigationMode = {
  None = 0,
  Horizontal = 1,
  Vertical = 2,
  Automatic = 3,
  Explicit = 4,
}

---@class Engine.Object
Engine.Object = {}

---@return string
function Engine.Object:ToString() end

---@return table
function Engine.Object:GetClass() end

--- Destroys an object with its children, a component or an asset at the end of the frame.
---@param arg1? any
function Engine.Object.Destroy(arg1) end

--- The same, but its handles test false at once.
---@param arg1? any
function Engine.Object.DestroyNow(arg1) end

---@class Engine.Operation : Engine.Object
---@field isDone boolean read-only
---@field progress number read-only
---@field error string read-only
---@field completed Engine.Listeners read-only
Engine.Operation = {}

---@class Engine.OptionData : Engine.Object
---@field text string
---@field image Engine.Sprite?
Engine.OptionData = {}

---@return Engine.OptionData?
---@overload fun(arg1: string): Engine.OptionData?
---@overload fun(arg1?: Engine.Sprite): Engine.OptionData?
---@overload fun(arg1: string, arg2?: Engine.Sprite): Engine.OptionData?
function Engine.OptionData.New() end

---@class Engine.Outline : Engine.Shadow
Engine.Outline = {}

---@class Engine.PageSnapView : Engine.Behaviour
---@field startingPage integer
---@field swipeTime number
---@field swipeDistance number
---@field transitionSpeed number
---@field maskArea Engine.RectTransform?
---@field onPageChanged Engine.Listeners? read-only
---@field onChangeStarted Engine.Listeners? read-only
---@field onChangeEnded Engine.Listeners? read-only
---@field scrollView Engine.ScrollRect? read-only
---@field container Engine.RectTransform? read-only
---@field currentPage integer
---@field pageCount integer read-only
---@field isSettled boolean read-only
---@field isMoveStarted boolean read-only
---@field childObjects Engine.SceneObject[] read-only
Engine.PageSnapView = {}

---@param arg1 integer
function Engine.PageSnapView:ChangePage(arg1) end

function Engine.PageSnapView:NextScreen() end

function Engine.PageSnapView:PreviousScreen() end

---@param arg1 integer
---@param arg2 Engine.Vector3
---@return Engine.Vector3
function Engine.PageSnapView:PositionForPage(arg1, arg2) end

---@param arg1 Engine.Vector3
---@return integer
function Engine.PageSnapView:PageForPosition(arg1) end

---@param arg1? Engine.SceneObject
---@param arg2 boolean
function Engine.PageSnapView:AddChild(arg1, arg2) end

---@param arg1 integer
---@return Engine.SceneObject?
function Engine.PageSnapView:RemoveChild(arg1) end

function Engine.PageSnapView:ReadPages() end

function Engine.PageSnapView:LayoutPages() end

function Engine.PageSnapView:UpdateVisiblePages() end

function Engine.PageSnapView:SetPositionForCurrentPage() end

---@param arg1 Engine.PointerEventData
function Engine.PageSnapView:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.PageSnapView:OnEndDrag(arg1) end

---@class Engine.ParticleEmissionModule
---@field rateOverTime number
Engine.ParticleEmissionModule = {}

---@class Engine.ParticleMainModule
---@field duration number
---@field loop boolean
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startColor Engine.Color
---@field maxParticles integer
---@field playOnAwake boolean
Engine.ParticleMainModule = {}

---@class Engine.ParticleShapeModule
---@field scale Engine.Vector3
Engine.ParticleShapeModule = {}

---@class Engine.ParticleSystem : Engine.Behaviour
---@field main Engine.ParticleMainModule
---@field emission Engine.ParticleEmissionModule
---@field shape Engine.ParticleShapeModule
---@field isPlaying boolean read-only
---@field isAlive boolean read-only
---@field particleCount integer read-only
---@field time number read-only
Engine.ParticleSystem = {}

function Engine.ParticleSystem:Play() end

---@param arg1? boolean
function Engine.ParticleSystem:Stop(arg1) end

function Engine.ParticleSystem:Clear() end

---@param arg1 number
function Engine.ParticleSystem:Simulate(arg1) end

---@class Engine.ParticleSystemRenderer : Engine.MeshRenderer
---@field trailMaterial Engine.Material?
Engine.ParticleSystemRenderer = {}

---@class Engine.Permissions
Engine.Permissions = {}

---@param arg1 string
function Engine.Permissions.Request(arg1) end

---@param arg1 string
---@return boolean
function Engine.Permissions.IsGranted(arg1) end

---@enum Engine.PhysicalUnit
Engine.PhysicalUnit = {
  Centimeters = 0,
  Millimeters = 1,
  Inches = 2,
  Points = 3,
  Picas = 4,
}

---@class Engine.Physics
---@field autoSimulation boolean
---@field gravity Engine.Vector3
---@field sleepTime number
Engine.Physics = {}

---@param arg1 number
function Engine.Physics.Simulate(arg1) end

---@enum Engine.Platform
Engine.Platform = {
  Android = 0,
  IOS = 1,
  MacOS = 2,
  Windows = 3,
  Linux = 4,
}

---@class Engine.PlayingState
---@field name string read-only
---@field normalizedTime number read-only
---@field length number read-only
---@field speed number read-only
---@field loop boolean read-only
Engine.PlayingState = {}

---@param arg1 string
---@return boolean
function Engine.PlayingState:IsName(arg1) end

---@class Engine.PointerEventData : Engine.BaseEventData
---@field pointerId integer
---@field button Engine.InputButton
---@field position Engine.Vector2
---@field delta Engine.Vector2
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field clickTime number
---@field clickCount integer
---@field eligibleForClick boolean
---@field useDragThreshold boolean
---@field dragging boolean
---@field pointerEnter Engine.SceneObject?
---@field pointerPress Engine.SceneObject?
---@field rawPointerPress Engine.SceneObject?
---@field lastPress Engine.SceneObject?
---@field pointerDrag Engine.SceneObject?
---@field pointerClick Engine.SceneObject?
---@field pointerCurrentRaycast Engine.RaycastResult
---@field pointerPressRaycast Engine.RaycastResult
---@field hovered Engine.SceneObject[] read-only
---@field enterEventCamera Engine.Camera? read-only
---@field pressEventCamera Engine.Camera? read-only
Engine.PointerEventData = {}

---@return boolean
function Engine.PointerEventData:IsPointerMoving() end

---@return boolean
function Engine.PointerEventData:IsScrolling() end

---@class Engine.PositionConstraint : Engine.Behaviour
---@field constraintActive boolean
---@field weight number
---@field translationOffset Engine.Vector3
---@field sources Engine.ConstraintSource[]
---@field sourceCount integer read-only
Engine.PositionConstraint = {}

---@param arg1 integer
---@return Engine.ConstraintSource
function Engine.PositionConstraint:GetSource(arg1) end

---@param arg1 integer
---@param arg2 Engine.ConstraintSource
function Engine.PositionConstraint:SetSource(arg1, arg2) end

---@param arg1 Engine.ConstraintSource
---@return integer
function Engine.PositionConstraint:AddSource(arg1) end

---@param arg1 integer
function Engine.PositionConstraint:RemoveSource(arg1) end

---@class Engine.Preferences
Engine.Preferences = {}

---@param arg1 string
---@param arg2? any
---@return any
function Engine.Preferences.GetString(arg1, arg2) end

---@param arg1 string
---@param arg2? any
---@return any
function Engine.Preferences.GetInt(arg1, arg2) end

---@param arg1 string
---@param arg2? any
---@return any
function Engine.Preferences.GetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function Engine.Preferences.SetString(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function Engine.Preferences.SetInt(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Engine.Preferences.SetFloat(arg1, arg2) end

---@param arg1 string
---@return boolean
function Engine.Preferences.HasKey(arg1) end

---@param arg1 string
function Engine.Preferences.DeleteKey(arg1) end

function Engine.Preferences.DeleteAll() end

function Engine.Preferences.Save() end

---@class Engine.PropertyCurve
---@field path string
---@field type string
---@field property string
---@field curve Engine.Curve
Engine.PropertyCurve = {}

---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles Engine.Vector3 read-only
---@field identity Engine.Quaternion of the class, read-only
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
Engine.Quaternion = {}

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.Quaternion
function Engine.Quaternion.New(arg1, arg2, arg3, arg4) end

---@return Engine.Quaternion
function Engine.Quaternion:Inverse() end

---@param arg1 Engine.Vector3
---@return Engine.Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number): Engine.Quaternion
function Engine.Quaternion.Euler(arg1) end

---@param arg1 number
---@param arg2 Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.AngleAxis(arg1, arg2) end

---@param arg1 Engine.Vector3
---@param arg2? Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.LookRotation(arg1, arg2) end

---@param arg1 Engine.Quaternion
---@param arg2 Engine.Quaternion
---@param arg3 number
---@return Engine.Quaternion
function Engine.Quaternion.Slerp(arg1, arg2, arg3) end

---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture2D?
---@field uvRect Engine.Rect
Engine.RawImage = {}

---@return boolean
function Engine.RawImage:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.RawImage:SetTouchable(arg1) end

---@return Engine.Color
function Engine.RawImage:GetColor() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RawImage:SetColor(arg1, arg2, arg3, arg4) end

---@return Engine.Material?
function Engine.RawImage:GetMaterial() end

---@param arg1? Engine.Material
---@return any
function Engine.RawImage:SetMaterial(arg1) end

---@return Engine.Texture2D?
function Engine.RawImage:GetTexture() end

---@param arg1? Engine.Texture2D
---@param arg2 boolean
---@return any
function Engine.RawImage:SetTexture(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RawImage:SetUVXY(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RawImage:SetUVWH(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RawImage:SetUV(arg1, arg2, arg3, arg4) end

---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
Engine.Ray = {}

---@param arg1 number
---@return Engine.Vector3
function Engine.Ray:GetPoint(arg1) end

---@class Engine.RaycastResult
---@field gameObject Engine.SceneObject?
---@field module Engine.BaseRaycaster?
---@field distance number
---@field index number
---@field depth integer
---@field sortingLayer integer
---@field sortingOrder integer
---@field worldPosition Engine.Vector3
---@field worldNormal Engine.Vector3
---@field screenPosition Engine.Vector2
---@field displayIndex integer
---@field isValid boolean read-only
Engine.RaycastResult = {}

function Engine.RaycastResult:Clear() end

---@enum Engine.Reachability
Engine.Reachability = {
  NotReachable = 0,
  CarrierData = 1,
  LocalNetwork = 2,
}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Engine.Vector2 read-only
---@field max Engine.Vector2 read-only
---@field size Engine.Vector2 read-only
---@field center Engine.Vector2 read-only
Engine.Rect = {}

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.Rect
function Engine.Rect.New(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector2
---@return boolean
function Engine.Rect:Contains(arg1) end

---@param arg1 Engine.Rect
---@return boolean
function Engine.Rect:Overlaps(arg1) end

---@enum Engine.RectAxis
Engine.RectAxis = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum Engine.RectEdge
Engine.RectEdge = {
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
}

---@class Engine.RectOffset
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontal integer read-only
---@field vertical integer read-only
Engine.RectOffset = {}

---@param arg1? integer
---@param arg2? integer
---@param arg3? integer
---@param arg4? integer
---@return Engine.RectOffset
function Engine.RectOffset.New(arg1, arg2, arg3, arg4) end

---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field anchoredPosition3D Engine.Vector3
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field rect Engine.Rect read-only
---@field onResized Engine.Listeners? read-only
Engine.RectTransform = {}

---@param arg1 Engine.RectAxis
---@param arg2 number
function Engine.RectTransform:SetSizeWithCurrentAnchors(arg1, arg2) end

---@param arg1 Engine.RectEdge
---@param arg2 number
---@param arg3 number
function Engine.RectTransform:SetInsetAndSizeFromParentEdge(arg1, arg2, arg3) end

---@return Engine.Vector3[]
function Engine.RectTransform:GetLocalCorners() end

---@return Engine.Vector3[]
function Engine.RectTransform:GetWorldCorners() end

---@param arg1 Engine.Vector2
---@param arg2? Engine.Camera
---@return Engine.Vector2?
function Engine.RectTransform:ScreenPointToLocal(arg1, arg2) end

---@return number
function Engine.RectTransform:GetPivotX() end

---@return number
function Engine.RectTransform:GetPivotY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetPivotX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetPivotY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetPivot(arg1, arg2) end

---@return number
function Engine.RectTransform:GetAnchorMinX() end

---@return number
function Engine.RectTransform:GetAnchorMinY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchorMinX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchorMinY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetAnchorMin(arg1, arg2) end

---@return number
function Engine.RectTransform:GetAnchorMaxX() end

---@return number
function Engine.RectTransform:GetAnchorMaxY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchorMaxX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchorMaxY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetAnchorMax(arg1, arg2) end

---@return number
function Engine.RectTransform:GetOffsetMinX() end

---@return number
function Engine.RectTransform:GetOffsetMinY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetOffsetMinX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetOffsetMinY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetOffsetMin(arg1, arg2) end

---@return number
function Engine.RectTransform:GetOffsetMaxX() end

---@return number
function Engine.RectTransform:GetOffsetMaxY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetOffsetMaxX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetOffsetMaxY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetOffsetMax(arg1, arg2) end

---@return number
function Engine.RectTransform:GetAnchoredX() end

---@return number
function Engine.RectTransform:GetAnchoredY() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchoredX(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetAnchoredY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetAnchored(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorLeft(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorCenter(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorRight(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorBottom(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorMiddle(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:AnchorTop(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorTopLeft(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorTopCenter(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorTopRight(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorMiddleLeft(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorMiddleCenter(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorMiddleRight(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorBottomLeft(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorBottomCenter(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:AnchorBottomRight(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullWidth(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullHeight(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeFull(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeShowAll(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeNoBorder(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullWidthByGlobal(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullHeightByGlobal(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeFullByGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeShowAllByGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeNoBorderByGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullWidthToGlobal(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:ScaleModeFullHeightToGlobal(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeFullToGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeShowAllToGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:ScaleModeNoBorderToGlobal(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@return number
function Engine.RectTransform:GetWidth() end

---@return number
function Engine.RectTransform:GetHeight() end

---@param arg1 number
---@return any
function Engine.RectTransform:SetWidth(arg1) end

---@param arg1 number
---@return any
function Engine.RectTransform:SetHeight(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetSize(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetWidthLeft(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetWidthRight(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetHeightTop(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.RectTransform:SetHeightBottom(arg1, arg2) end

---@return boolean
function Engine.RectTransform:GetIsXAbsolute() end

---@return boolean
function Engine.RectTransform:GetIsYAbsolute() end

---@return Engine.Vector2
function Engine.RectTransform:GetOriginOffsetToParent() end

---@param arg1? Engine.RectTransform
---@return any
---@overload fun(self: Engine.RectTransform): any
function Engine.RectTransform:SyncOrigin(arg1) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector2
function Engine.RectTransform:LocalToParent(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector2
function Engine.RectTransform:ParentToLocal(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector3
---@overload fun(self: Engine.RectTransform, arg1: number, arg2: number, arg3: number): Engine.Vector3
function Engine.RectTransform:LocalToWorld(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector2
function Engine.RectTransform:LocalToScreen(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector3
function Engine.RectTransform:ScreenToWorld(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Vector2
function Engine.RectTransform:ScreenToLocal(arg1, arg2) end

---@return Engine.Rect
function Engine.RectTransform:GetRect() end

---@return kq.ulib.Bounds
function Engine.RectTransform:GetBounds() end

---@return number
function Engine.RectTransform:GetBoundLeft() end

---@return number
function Engine.RectTransform:GetBoundRight() end

---@return number
function Engine.RectTransform:GetBoundTop() end

---@return number
function Engine.RectTransform:GetBoundBottom() end

---@return number
function Engine.RectTransform:GetBoundWidth() end

---@return number
function Engine.RectTransform:GetBoundHeight() end

---@return kq.ulib.Bounds
function Engine.RectTransform:GetWorldBounds() end

---@return kq.ulib.Bounds
function Engine.RectTransform:GetScreenBounds() end

---@return Engine.Canvas?
function Engine.RectTransform:GetCanvas() end

---@return Engine.Camera?
function Engine.RectTransform:GetCamera() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:StretchHorizontal(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.RectTransform:StretchVertical(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@param arg8 number
---@return any
function Engine.RectTransform:StretchBoth(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@return any
function Engine.RectTransform:MarkLayoutForRebuild() end

---@return any
function Engine.RectTransform:ForceRebuildLayoutImmediate() end

---@param arg1 number
function Engine.RectTransform:SetAnchoredPosX(arg1) end

---@param arg1 number
function Engine.RectTransform:SetAnchoredPosY(arg1) end

---@param arg1 number
---@param arg2 number
function Engine.RectTransform:SetAnchoredPos(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Engine.RectTransform:SetLocalEulerAngles(arg1, arg2, arg3) end

---@enum Engine.RenderMode
Engine.RenderMode = {
  ScreenSpaceOverlay = 0,
  ScreenSpaceCamera = 1,
  WorldSpace = 2,
}

---@class Engine.RenderTexture : Engine.Texture2D
---@field active Engine.RenderTexture? of the class
Engine.RenderTexture = {}

---@param arg1 integer
---@param arg2 integer
---@return Engine.RenderTexture?
function Engine.RenderTexture.New(arg1, arg2) end

---@return Engine.Texture2D?
function Engine.RenderTexture:ReadPixels() end

---@class Engine.Renderer : Engine.Behaviour
---@field sharedMaterials Engine.Material[]
---@field sortingOrder integer
---@field sharedMaterial Engine.Material?
---@field materials Engine.Material[]
---@field material Engine.Material?
Engine.Renderer = {}

---@class Engine.Resources
Engine.Resources = {}

---@param arg1 string
---@param arg2? any
---@return any
function Engine.Resources.Load(arg1, arg2) end

---@param arg1 string
---@param arg2? any
---@return Engine.AssetRequest?
function Engine.Resources.LoadAsync(arg1, arg2) end

---@return integer
function Engine.Resources.UnloadUnusedAssets() end

---@class Engine.Rigidbody : Engine.Behaviour
---@field mass number
---@field drag number
---@field angularDrag number
---@field maxAngularVelocity number
---@field useGravity boolean
---@field velocity Engine.Vector3
---@field angularVelocity Engine.Vector3
Engine.Rigidbody = {}

---@param arg1 Engine.Vector3
function Engine.Rigidbody:AddForce(arg1) end

---@return boolean
function Engine.Rigidbody:IsSleeping() end

function Engine.Rigidbody:WakeUp() end

---@enum Engine.RotateMode
Engine.RotateMode = {
  Fast = 0,
  FastBeyond360 = 1,
  WorldAxisAdd = 2,
  LocalAxisAdd = 3,
}

---@class Engine.Routine : Engine.Object
---@field isDone boolean read-only
Engine.Routine = {}

function Engine.Routine:Stop() end

---@enum Engine.ScaleMode
Engine.ScaleMode = {
  ConstantPixelSize = 0,
  ScaleWithScreenSize = 1,
  ConstantPhysicalSize = 2,
}

---@class Engine.SceneObject : Engine.Object
---@field name string
---@field active boolean
---@field layer integer
---@field activeInHierarchy boolean read-only
---@field transform Engine.Transform read-only
Engine.SceneObject = {}

---@param arg1 string
---@param arg2? Engine.Transform
---@return Engine.SceneObject?
function Engine.SceneObject.New(arg1, arg2) end

---@param arg1 string
---@return Engine.SceneObject?
function Engine.SceneObject.Find(arg1) end

---@param arg1 Engine.SceneObject
---@param arg2? Engine.Transform
---@return Engine.SceneObject?
function Engine.SceneObject.Instantiate(arg1, arg2) end

---@param arg1 boolean
function Engine.SceneObject:SetActive(arg1) end

function Engine.SceneObject:KeepAcrossScenes() end

---@param arg1 string
---@param arg2 string
---@return boolean
function Engine.SceneObject:Deliver(arg1, arg2) end

---@param arg1? any
---@return Engine.Component?
function Engine.SceneObject:AddComponent(arg1) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponent(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponents(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponentInChildren(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInChildren(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponentInParent(arg1, arg2) end

---@param arg1? any
---@param arg2? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInParent(arg1, arg2) end

---@return boolean
function Engine.SceneObject:GetVisible() end

---@param arg1 boolean
---@return any
function Engine.SceneObject:SetVisible(arg1) end

---@return number
function Engine.SceneObject:GetAlpha() end

---@param arg1 number
---@return any
function Engine.SceneObject:SetAlpha(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return any
function Engine.SceneObject:SetColor(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@return any
function Engine.SceneObject:SetColor255(arg1, arg2, arg3) end

---@param arg1? boolean
---@return Engine.Animator?
function Engine.SceneObject:GetAnimator(arg1) end

---@param arg1? boolean
---@return kq.ulib.ComEventDispatcher?
function Engine.SceneObject:GetEventDispatcher(arg1) end

---@return string[]
function Engine.SceneObject:GetHolderKeys() end

---@return Engine.Asset[]
function Engine.SceneObject:GetHolderValues() end

---@param arg1 string
---@return Engine.Asset?
function Engine.SceneObject:GetFromHolder(arg1) end

---@return number
function Engine.SceneObject:GetWorldX() end

---@return number
function Engine.SceneObject:GetWorldY() end

---@return number
function Engine.SceneObject:GetWorldZ() end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldX(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldY(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.SceneObject:SetWorld(arg1, arg2, arg3) end

---@return number
function Engine.SceneObject:GetX() end

---@return number
function Engine.SceneObject:GetY() end

---@return number
function Engine.SceneObject:GetZ() end

---@param arg1 number
---@return self
function Engine.SceneObject:SetX(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetY(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.SceneObject:Set(arg1, arg2, arg3) end

---@return number
function Engine.SceneObject:GetWorldScaleX() end

---@return number
function Engine.SceneObject:GetWorldScaleY() end

---@return number
function Engine.SceneObject:GetWorldScaleZ() end

---@return number
function Engine.SceneObject:GetScaleX() end

---@return number
function Engine.SceneObject:GetScaleY() end

---@return number
function Engine.SceneObject:GetScaleZ() end

---@param arg1 number
---@return self
function Engine.SceneObject:SetScaleX(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetScaleY(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetScaleZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.SceneObject:SetScale(arg1, arg2, arg3) end

---@return number
function Engine.SceneObject:GetWorldRotationX() end

---@return number
function Engine.SceneObject:GetWorldRotationY() end

---@return number
function Engine.SceneObject:GetWorldRotationZ() end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldRotationX(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldRotationY(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetWorldRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.SceneObject:SetWorldRotation(arg1, arg2, arg3) end

---@return number
function Engine.SceneObject:GetRotationX() end

---@return number
function Engine.SceneObject:GetRotationY() end

---@return number
function Engine.SceneObject:GetRotationZ() end

---@param arg1 number
---@return self
function Engine.SceneObject:SetRotationX(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetRotationY(arg1) end

---@param arg1 number
---@return self
function Engine.SceneObject:SetRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.SceneObject:SetRotation(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function Engine.SceneObject:LocalToWorld(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function Engine.SceneObject:WorldToLocal(arg1, arg2, arg3) end

---@param arg1? boolean
---@return Engine.Text?
function Engine.SceneObject:GetText(arg1) end

---@param arg1? boolean
---@return Engine.Image?
function Engine.SceneObject:GetImage(arg1) end

---@param arg1? boolean
---@return Engine.RawImage?
function Engine.SceneObject:GetRawImage(arg1) end

---@param arg1? boolean
---@return Engine.Button?
function Engine.SceneObject:GetButton(arg1) end

---@param arg1? boolean
---@return Engine.InputField?
function Engine.SceneObject:GetInput(arg1) end

---@param arg1? boolean
---@return Engine.ScrollRect?
function Engine.SceneObject:GetScroll(arg1) end

---@param arg1? boolean
---@return Engine.Slider?
function Engine.SceneObject:GetSlider(arg1) end

---@param arg1? boolean
---@return Engine.Toggle?
function Engine.SceneObject:GetToggle(arg1) end

---@param arg1? boolean
---@return Engine.CanvasGroup?
function Engine.SceneObject:GetCanvasGroup(arg1) end

---@param arg1? boolean
---@return kq.ulib.ComGIF?
function Engine.SceneObject:GetGIF(arg1) end

---@param arg1? boolean
---@return kq.ulib.ComView?
function Engine.SceneObject:GetView(arg1) end

---@param arg1? boolean
---@return kq.ulib.ComScaler?
function Engine.SceneObject:GetScaler(arg1) end

---@return boolean
function Engine.SceneObject:GetVisibleInHierarchy() end

---@return Engine.Color
function Engine.SceneObject:GetColor() end

---@return Engine.RectTransform?
function Engine.SceneObject:GetRectTransform() end

---@param arg1 string
---@param arg2? function
---@param ... any
---@return any
function Engine.SceneObject:AddEventListener(arg1, arg2, ...) end

---@param arg1 string
---@param arg2? function
---@param ... any
---@return any
function Engine.SceneObject:Once(arg1, arg2, ...) end

---@param arg1? string
---@param arg2? function
---@return any
function Engine.SceneObject:RemoveEventListener(arg1, arg2) end

---@param arg1? string
---@param arg2? function
---@return boolean
function Engine.SceneObject:HasEventListener(arg1, arg2) end

---@param arg1 string
---@param ... any
---@return boolean
---@overload fun(self: Engine.SceneObject, arg1?: kq.Event)
function Engine.SceneObject:Dispatch(arg1, ...) end

---@class Engine.Scenes
Engine.Scenes = {}

---@param arg1 string
function Engine.Scenes.Load(arg1) end

---@param arg1 string
---@return Engine.Operation?
function Engine.Scenes.LoadAsync(arg1) end

---@class Engine.Screen
---@field width integer read-only
---@field height integer read-only
---@field drawCalls integer read-only
---@field dpi number read-only
---@field safeArea Engine.Rect read-only
Engine.Screen = {}

---@return Engine.Texture2D?
function Engine.Screen.ReadPixels() end

---@param arg1 string
function Engine.Screen.Capture(arg1) end

---@param arg1 string
function Engine.Screen.CaptureAfterDrawing(arg1) end

---@enum Engine.ScreenMatchMode
Engine.ScreenMatchMode = {
  MatchWidthOrHeight = 0,
  Expand = 1,
  Shrink = 2,
}

---@class Engine.ScrollRect : Engine.Behaviour
---@field content Engine.RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field viewport Engine.RectTransform?
---@field horizontalScrollbar Engine.Scrollbar?
---@field verticalScrollbar Engine.Scrollbar?
---@field horizontalScrollbarVisibility Engine.ScrollbarVisibility
---@field verticalScrollbarVisibility Engine.ScrollbarVisibility
---@field horizontalScrollbarSpacing number
---@field verticalScrollbarSpacing number
---@field onValueChanged Engine.Listeners? read-only
---@field velocity Engine.Vector2
---@field normalizedPosition Engine.Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field viewRect Engine.RectTransform? read-only
---@field isDragging boolean read-only
Engine.ScrollRect = {}

function Engine.ScrollRect:StopMovement() end

---@param arg1 Engine.PointerEventData
function Engine.ScrollRect:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.ScrollRect:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.ScrollRect:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.ScrollRect:OnEndDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.ScrollRect:OnScroll(arg1) end

---@return number
function Engine.ScrollRect:GetScrollX() end

---@param arg1 number
---@return any
function Engine.ScrollRect:SetScrollX(arg1) end

---@return number
function Engine.ScrollRect:GetScrollY() end

---@param arg1 number
---@return any
function Engine.ScrollRect:SetScrollY(arg1) end

---@param arg1 number
---@param arg2 number
---@return any
function Engine.ScrollRect:SetScroll(arg1, arg2) end

---@return number
function Engine.ScrollRect:GetViewportWidth() end

---@return number
function Engine.ScrollRect:GetViewportHeight() end

---@return number
function Engine.ScrollRect:GetContentWidth() end

---@return number
function Engine.ScrollRect:GetContentHeight() end

---@return any
function Engine.ScrollRect:SetHorizontalFixed() end

---@return any
function Engine.ScrollRect:SetHorizontalAuto() end

---@return any
function Engine.ScrollRect:SetHorizontalAutoExpand() end

---@return any
function Engine.ScrollRect:SetVerticalFixed() end

---@return any
function Engine.ScrollRect:SetVerticalAuto() end

---@return any
function Engine.ScrollRect:SetVerticalAutoExpand() end

---@param arg1? function
---@return any
function Engine.ScrollRect:AddValueChangedListener(arg1) end

---@param arg1? function
---@return any
function Engine.ScrollRect:RemoveValueChangedListener(arg1) end

---@class Engine.Scrollbar : Engine.Selectable
---@field handleRect Engine.RectTransform?
---@field direction Engine.ScrollbarDirection
---@field size number
---@field numberOfSteps integer
---@field value number
---@field onValueChanged Engine.Listeners? read-only
Engine.Scrollbar = {}

---@param arg1 number
function Engine.Scrollbar:SetValueWithoutNotify(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Scrollbar:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Scrollbar:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Scrollbar:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Scrollbar:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.AxisEventData
function Engine.Scrollbar:OnMove(arg1) end

---@enum Engine.ScrollbarDirection
Engine.ScrollbarDirection = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---@enum Engine.ScrollbarVisibility
Engine.ScrollbarVisibility = {
  Permanent = 0,
  AutoHide = 1,
  AutoHideAndExpandViewport = 2,
}

---@class Engine.Selectable : Engine.Behaviour
---@field allSelectables Engine.Selectable[] of the class, read-only
---@field transition Engine.Transition
---@field navigation Engine.Navigation
---@field colors Engine.ColorBlock
---@field spriteState Engine.SpriteState
---@field targetGraphic Engine.Graphic?
---@field interactable boolean
---@field image Engine.Image?
---@field currentSelectionState Engine.SelectionState read-only
Engine.Selectable = {}

---@return boolean
function Engine.Selectable:IsInteractable() end

---@return boolean
function Engine.Selectable:IsPressed() end

---@return boolean
function Engine.Selectable:IsHighlighted() end

function Engine.Selectable:Select() end

---@param arg1 Engine.Vector3
---@return Engine.Selectable?
function Engine.Selectable:FindSelectable(arg1) end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnLeft() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnRight() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnUp() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnDown() end

---@param arg1 Engine.PointerEventData
function Engine.Selectable:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Selectable:OnPointerUp(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Selectable:OnPointerEnter(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Selectable:OnPointerExit(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Selectable:OnSelect(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Selectable:OnDeselect(arg1) end

---@param arg1 Engine.AxisEventData
function Engine.Selectable:OnMove(arg1) end

---@enum Engine.SelectionState
Engine.SelectionState = {
  Normal = 0,
  Highlighted = 1,
  Pressed = 2,
  Disabled = 3,
}

---@class Engine.Sequence : Engine.Tween
Engine.Sequence = {}

---@class Engine.Shader : Engine.Asset
Engine.Shader = {}

---@param arg1 string
---@return Engine.Shader?
function Engine.Shader.Find(arg1) end

---@param arg1 string
---@return boolean
function Engine.Shader:HasProperty(arg1) end

---@class Engine.Shadow : Engine.Behaviour
---@field effectColor Engine.Color
---@field effectDistance Engine.Vector2
---@field useGraphicAlpha boolean
Engine.Shadow = {}

---@class Engine.SkeletonGraphic : Engine.Graphic
---@field animationLengths table<string, number>
---@field startingAnimation string
---@field startingLoop boolean
---@field timeScale number
---@field animationName string read-only
---@field loop boolean read-only
---@field animationTime number read-only
---@field isComplete boolean read-only
---@field onComplete Engine.Listeners? read-only
Engine.SkeletonGraphic = {}

---@param arg1 string
---@param arg2? boolean
function Engine.SkeletonGraphic:SetAnimation(arg1, arg2) end

---@class Engine.Slider : Engine.Selectable
---@field fillRect Engine.RectTransform?
---@field handleRect Engine.RectTransform?
---@field direction Engine.SliderDirection
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number
---@field onValueChanged Engine.Listeners? read-only
Engine.Slider = {}

---@param arg1 number
function Engine.Slider:SetValueWithoutNotify(arg1) end

---@param arg1 Engine.SliderDirection
---@param arg2 boolean
function Engine.Slider:SetDirection(arg1, arg2) end

---@param arg1 Engine.PointerEventData
function Engine.Slider:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Slider:OnInitializePotentialDrag(arg1) end

---@return boolean
function Engine.Slider:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.Slider:SetTouchable(arg1) end

---@param arg1? function
---@return any
function Engine.Slider:AddValueChangedListener(arg1) end

---@param arg1? function
---@return any
function Engine.Slider:RemoveValueChangedListener(arg1) end

---@enum Engine.SliderDirection
Engine.SliderDirection = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

---@class Engine.SortingGroup : Engine.Behaviour
---@field sortingOrder integer
Engine.SortingGroup = {}

---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture2D? read-only
---@field rect Engine.Rect read-only
---@field pivot Engine.Vector2 read-only
---@field border Engine.Vector4 read-only
---@field pixelsPerUnit number read-only
---@field outerUV Engine.Vector4 read-only
---@field innerUV Engine.Vector4 read-only
Engine.Sprite = {}

---@param arg1? Engine.Texture2D
---@param arg2 Engine.Rect
---@param arg3? Engine.Vector2
---@param arg4? number
---@param arg5? Engine.Vector4
---@return Engine.Sprite?
function Engine.Sprite.Create(arg1, arg2, arg3, arg4, arg5) end

---@class Engine.SpriteAtlas : Engine.Asset
---@field texture Engine.Texture2D? read-only
---@field spriteCount integer read-only
Engine.SpriteAtlas = {}

---@param arg1? Engine.Texture2D
---@return Engine.SpriteAtlas?
function Engine.SpriteAtlas.New(arg1) end

---@param arg1 string
---@param arg2 Engine.Rect
---@param arg3? Engine.Vector4
---@param arg4? Engine.Vector2
---@return Engine.Sprite?
function Engine.SpriteAtlas:Add(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Engine.Sprite?
function Engine.SpriteAtlas:GetSprite(arg1) end

---@return Engine.Sprite[]
function Engine.SpriteAtlas:GetSprites() end

---@class Engine.SpriteState
---@field highlightedSprite Engine.Sprite?
---@field pressedSprite Engine.Sprite?
---@field disabledSprite Engine.Sprite?
Engine.SpriteState = {}

---@class Engine.Text : Engine.Graphic
---@field font Engine.Font?
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field alignment Engine.TextAnchor
---@field alignByGeometry boolean
---@field lineSpacing number
---@field supportRichText boolean
---@field horizontalOverflow Engine.HorizontalWrapMode
---@field verticalOverflow Engine.VerticalWrapMode
---@field resizeTextForBestFit boolean
---@field resizeTextMinSize integer
---@field resizeTextMaxSize integer
---@field text string
---@field minWidth number read-only
---@field minHeight number read-only
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field flexibleWidth number read-only
---@field flexibleHeight number read-only
---@field layoutPriority integer read-only
---@field pixelsPerUnit number read-only
---@field cachedTextGenerator Engine.TextGenerator? read-only
---@field cachedTextGeneratorForLayout Engine.TextGenerator? read-only
Engine.Text = {}

---@param arg1 Engine.Vector2
---@return Engine.TextGenerationSettings
function Engine.Text:GetGenerationSettings(arg1) end

---@return boolean
function Engine.Text:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.Text:SetTouchable(arg1) end

---@return Engine.Color
function Engine.Text:GetColor() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return any
function Engine.Text:SetColor(arg1, arg2, arg3, arg4) end

---@return Engine.Material?
function Engine.Text:GetMaterial() end

---@param arg1? Engine.Material
---@return any
function Engine.Text:SetMaterial(arg1) end

---@return string
function Engine.Text:GetText() end

---@param arg1 string
---@return any
function Engine.Text:SetText(arg1) end

---@return integer
function Engine.Text:GetFontSize() end

---@param arg1 integer
---@return any
function Engine.Text:SetFontSize(arg1) end

---@return Engine.Font?
function Engine.Text:GetFont() end

---@param arg1? Engine.Font
---@return any
function Engine.Text:SetFont(arg1) end

---@return boolean
function Engine.Text:GetAlignByGeometry() end

---@param arg1 boolean
---@return any
function Engine.Text:SetAlignByGeometry(arg1) end

---@return boolean
function Engine.Text:GetResizeTextForBestFit() end

---@param arg1 boolean
---@return any
function Engine.Text:SetResizeTextForBestFit(arg1) end

---@return integer
function Engine.Text:GetResizeTextMinSize() end

---@param arg1 integer
---@return any
function Engine.Text:SetResizeTextMinSize(arg1) end

---@return integer
function Engine.Text:GetResizeTextMaxSize() end

---@param arg1 integer
---@return any
function Engine.Text:SetResizeTextMaxSize(arg1) end

---@param arg1 boolean
---@param arg2 integer
---@param arg3 integer
---@return any
function Engine.Text:SetResizeText(arg1, arg2, arg3) end

---@return number
function Engine.Text:GetLineSpacing() end

---@param arg1 number
---@return any
function Engine.Text:SetLineSpacing(arg1) end

---@return any
function Engine.Text:SetStyleNormal() end

---@return any
function Engine.Text:SetStyleBold() end

---@return any
function Engine.Text:SetStyleItalic() end

---@return any
function Engine.Text:SetStyleBoldAndItalic() end

---@return any
function Engine.Text:SetHorizontalWrap() end

---@return any
function Engine.Text:SetHorizontalOverflow() end

---@return any
function Engine.Text:SetVerticalTruncate() end

---@return any
function Engine.Text:SetVerticalOverflow() end

---@return any
function Engine.Text:SetAlignTopLeft() end

---@return any
function Engine.Text:SetAlignTopCenter() end

---@return any
function Engine.Text:SetAlignTopRight() end

---@return any
function Engine.Text:SetAlignMiddleLeft() end

---@return any
function Engine.Text:SetAlignMiddleCenter() end

---@return any
function Engine.Text:SetAlignMiddleRight() end

---@return any
function Engine.Text:SetAlignBottomLeft() end

---@return any
function Engine.Text:SetAlignBottomCenter() end

---@return any
function Engine.Text:SetAlignBottomRight() end

---@param arg1 boolean
---@return any
function Engine.Text:SetAutoSizeHorizontal(arg1) end

---@param arg1 boolean
---@return any
function Engine.Text:SetAutoSizeVertical(arg1) end

---@param arg1 boolean
---@param arg2 boolean
---@return any
function Engine.Text:SetAutoSize(arg1, arg2) end

---@return number
function Engine.Text:GetTextWidth() end

---@return number
function Engine.Text:GetTextHeight() end

---@param arg1 string
---@return number
function Engine.Text:CalcTextMaxWidth(arg1) end

---@param arg1 string
---@return number
function Engine.Text:CalcTextMaxHeight(arg1) end

---@param arg1 string
---@return number
function Engine.Text:CalcTextHeight(arg1) end

---@param arg1 string
---@return integer
function Engine.Text:CalcTextLineCount(arg1) end

---@param arg1 string
---@return integer
function Engine.Text:CalcTextLineCountVisible(arg1) end

---@param arg1 string
---@return integer
function Engine.Text:CalcTextCharCountVisible(arg1) end

---@param arg1 string
---@param arg2 integer
---@return number
function Engine.Text:CalcTextLineWidth(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
---@return number
function Engine.Text:CalcTextLineHeight(arg1, arg2) end

---@enum Engine.TextAnchor
Engine.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@class Engine.TextAsset : Engine.Asset
---@field text string read-only
---@field bytes string read-only
Engine.TextAsset = {}

---@class Engine.TextGenerationSettings
---@field font Engine.Font?
---@field color Engine.Color
---@field fontSize integer
---@field lineSpacing number
---@field richText boolean
---@field scaleFactor number
---@field fontStyle Engine.FontStyle
---@field textAnchor Engine.TextAnchor
---@field alignByGeometry boolean
---@field resizeTextForBestFit boolean
---@field resizeTextMinSize integer
---@field resizeTextMaxSize integer
---@field updateBounds boolean
---@field verticalOverflow Engine.VerticalWrapMode
---@field horizontalOverflow Engine.HorizontalWrapMode
---@field generationExtents Engine.Vector2
---@field pivot Engine.Vector2
---@field generateOutOfBounds boolean
Engine.TextGenerationSettings = {}

---@return Engine.TextGenerationSettings
function Engine.TextGenerationSettings.New() end

---@class Engine.TextGenerator : Engine.Object
---@field verts Engine.UIVertex[] read-only
---@field characters Engine.UICharInfo[] read-only
---@field lines Engine.UILineInfo[] read-only
---@field vertexCount integer read-only
---@field characterCount integer read-only
---@field characterCountVisible integer read-only
---@field lineCount integer read-only
---@field fontSizeUsedForBestFit integer read-only
---@field rectExtents Engine.Rect read-only
Engine.TextGenerator = {}

---@return Engine.TextGenerator?
function Engine.TextGenerator.New() end

---@param arg1 string
---@param arg2 Engine.TextGenerationSettings
---@return boolean
function Engine.TextGenerator:Populate(arg1, arg2) end

---@param arg1 string
---@param arg2 Engine.TextGenerationSettings
---@return number
function Engine.TextGenerator:GetPreferredWidth(arg1, arg2) end

---@param arg1 string
---@param arg2 Engine.TextGenerationSettings
---@return number
function Engine.TextGenerator:GetPreferredHeight(arg1, arg2) end

---@class Engine.Texture2D : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field wrapMode Engine.WrapMode
---@field bilinear boolean
Engine.Texture2D = {}

---@param arg1 integer
---@param arg2 integer
---@return Engine.Texture2D?
function Engine.Texture2D.New(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function Engine.Texture2D:Resize(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return Engine.Color
function Engine.Texture2D:GetPixel(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return Engine.Color
function Engine.Texture2D:GetPixelBilinear(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Engine.Color
function Engine.Texture2D:SetPixel(arg1, arg2, arg3) end

---@return Engine.Color32[]
function Engine.Texture2D:GetPixels32() end

---@param arg1 Engine.Color32[]
function Engine.Texture2D:SetPixels32(arg1) end

function Engine.Texture2D:Apply() end

---@param arg1 string
---@return boolean
function Engine.Texture2D:LoadImage(arg1) end

---@return string
function Engine.Texture2D:EncodeToPNG() end

---@param arg1? integer
---@return string
function Engine.Texture2D:EncodeToJPG(arg1) end

---@param arg1 Engine.Rect
---@param arg2 integer
---@param arg3 integer
function Engine.Texture2D:ReadPixels(arg1, arg2, arg3) end

---@class Engine.Time
---@field now number read-only
---@field unscaledNow number read-only
---@field delta number read-only
---@field unscaledDelta number read-only
---@field frameNumber integer read-only
---@field scale number
---@field fixedDelta number
Engine.Time = {}

---@class Engine.Toggle : Engine.Selectable
---@field toggleTransition Engine.ToggleTransition
---@field graphic Engine.Graphic?
---@field group Engine.ToggleGroup?
---@field isOn boolean
---@field onValueChanged Engine.Listeners? read-only
Engine.Toggle = {}

---@param arg1 boolean
function Engine.Toggle:SetIsOnWithoutNotify(arg1) end

---@param arg1 Engine.PointerEventData
function Engine.Toggle:OnPointerClick(arg1) end

---@param arg1 Engine.BaseEventData
function Engine.Toggle:OnSubmit(arg1) end

---@return boolean
function Engine.Toggle:GetTouchable() end

---@param arg1 boolean
---@return any
function Engine.Toggle:SetTouchable(arg1) end

---@param arg1? function
---@return any
function Engine.Toggle:AddValueChangedListener(arg1) end

---@param arg1? function
---@return any
function Engine.Toggle:RemoveValueChangedListener(arg1) end

---@class Engine.ToggleGroup : Engine.Behaviour
---@field allowSwitchOff boolean
Engine.ToggleGroup = {}

---@param arg1 Engine.Toggle
---@param arg2? boolean
function Engine.ToggleGroup:NotifyToggleOn(arg1, arg2) end

---@param arg1 Engine.Toggle
function Engine.ToggleGroup:RegisterToggle(arg1) end

---@param arg1 Engine.Toggle
function Engine.ToggleGroup:UnregisterToggle(arg1) end

---@return boolean
function Engine.ToggleGroup:AnyTogglesOn() end

---@return Engine.Toggle[]
function Engine.ToggleGroup:ActiveToggles() end

---@return Engine.Toggle?
function Engine.ToggleGroup:GetFirstActiveToggle() end

---@param arg1? boolean
function Engine.ToggleGroup:SetAllTogglesOff(arg1) end

function Engine.ToggleGroup:EnsureValidState() end

---@enum Engine.ToggleTransition
Engine.ToggleTransition = {
  None = 0,
  Fade = 1,
}

---@class Engine.Touch
---@field fingerId integer
---@field position Engine.Vector2
---@field deltaPosition Engine.Vector2
---@field phase Engine.TouchPhase
Engine.Touch = {}

---@enum Engine.TouchPhase
Engine.TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field worldScale Engine.Vector3 read-only
---@field right Engine.Vector3 read-only
---@field up Engine.Vector3 read-only
---@field forward Engine.Vector3 read-only
---@field parent Engine.Transform? read-only
---@field childCount integer read-only
---@field siblingIndex integer
Engine.Transform = {}

---@param arg1? Engine.Transform
---@param arg2? boolean
function Engine.Transform:SetParent(arg1, arg2) end

---@param arg1 integer
---@return Engine.Transform
function Engine.Transform:GetChild(arg1) end

---@param arg1 string
---@return Engine.Transform?
function Engine.Transform:Find(arg1) end

---@param arg1 Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:TransformPoint(arg1) end

---@param arg1 Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:InverseTransformPoint(arg1) end

---@return number
function Engine.Transform:GetWorldX() end

---@return number
function Engine.Transform:GetWorldY() end

---@return number
function Engine.Transform:GetWorldZ() end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldX(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldY(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.Transform:SetWorld(arg1, arg2, arg3) end

---@return number
function Engine.Transform:GetX() end

---@return number
function Engine.Transform:GetY() end

---@return number
function Engine.Transform:GetZ() end

---@param arg1 number
---@return self
function Engine.Transform:SetX(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetY(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.Transform:Set(arg1, arg2, arg3) end

---@return number
function Engine.Transform:GetWorldScaleX() end

---@return number
function Engine.Transform:GetWorldScaleY() end

---@return number
function Engine.Transform:GetWorldScaleZ() end

---@return number
function Engine.Transform:GetScaleX() end

---@return number
function Engine.Transform:GetScaleY() end

---@return number
function Engine.Transform:GetScaleZ() end

---@param arg1 number
---@return self
function Engine.Transform:SetScaleX(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetScaleY(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetScaleZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
---@overload fun(self: Engine.Transform, arg1: number, arg2: number)
function Engine.Transform:SetScale(arg1, arg2, arg3) end

---@return number
function Engine.Transform:GetWorldRotationX() end

---@return number
function Engine.Transform:GetWorldRotationY() end

---@return number
function Engine.Transform:GetWorldRotationZ() end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldRotationX(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldRotationY(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetWorldRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.Transform:SetWorldRotation(arg1, arg2, arg3) end

---@return number
function Engine.Transform:GetRotationX() end

---@return number
function Engine.Transform:GetRotationY() end

---@return number
function Engine.Transform:GetRotationZ() end

---@param arg1 number
---@return self
function Engine.Transform:SetRotationX(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetRotationY(arg1) end

---@param arg1 number
---@return self
function Engine.Transform:SetRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function Engine.Transform:SetRotation(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function Engine.Transform:LocalToWorld(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function Engine.Transform:WorldToLocal(arg1, arg2, arg3) end

---@param arg1 number
function Engine.Transform:SetLocalPosX(arg1) end

---@param arg1 number
function Engine.Transform:SetLocalPosY(arg1) end

---@param arg1 number
function Engine.Transform:SetLocalPosZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function Engine.Transform:SetLocalPos(arg1, arg2, arg3) end

---@enum Engine.Transition
Engine.Transition = {
  None = 0,
  ColorTint = 1,
  SpriteSwap = 2,
}

---@class Engine.Tween : Engine.Object
---@field active boolean read-only
---@field playing boolean read-only
---@field complete boolean read-only
---@field delay number read-only
---@field loops integer read-only
---@field completedLoops integer read-only
---@field timeScale number
Engine.Tween = {}

---@param arg1? boolean
---@return number
function Engine.Tween:Duration(arg1) end

---@param arg1? boolean
---@return number
function Engine.Tween:Elapsed(arg1) end

function Engine.Tween:Play() end

function Engine.Tween:Pause() end

function Engine.Tween:TogglePause() end

---@param arg1? boolean
function Engine.Tween:Rewind(arg1) end

---@param arg1? boolean
---@param arg2? number
function Engine.Tween:Restart(arg1, arg2) end

---@param arg1? boolean
function Engine.Tween:Complete(arg1) end

---@param arg1? boolean
function Engine.Tween:Kill(arg1) end

---@param arg1 number
---@param arg2? boolean
function Engine.Tween:Goto(arg1, arg2) end

---@class Engine.Tweener : Engine.Tween
Engine.Tweener = {}

---@class Engine.Tweens
---@field count integer read-only
Engine.Tweens = {}

---@param arg1? boolean
---@return integer
function Engine.Tweens.KillAll(arg1) end

---@class Engine.UICharInfo
---@field cursorPos Engine.Vector2
---@field charWidth number
Engine.UICharInfo = {}

---@return Engine.UICharInfo
function Engine.UICharInfo.New() end

---@class Engine.UILineInfo
---@field startCharIdx integer
---@field height integer
---@field topY number
---@field leading number
Engine.UILineInfo = {}

---@return Engine.UILineInfo
function Engine.UILineInfo.New() end

--- One corner of what a text or another graphic draws.
---@class Engine.UIVertex
---@field position Engine.Vector3
---@field color Engine.Color32
---@field uv0 Engine.Vector2
---@field uv1 Engine.Vector2
---@field normal Engine.Vector3
---@field tangent Engine.Vector4
Engine.UIVertex = {}

---@return Engine.UIVertex
function Engine.UIVertex.New() end

---@class Engine.Vector2
---@field x number
---@field y number
---@field length number read-only
---@field normalized Engine.Vector2 read-only
---@field zero Engine.Vector2 of the class, read-only
---@field one Engine.Vector2 of the class, read-only
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator mul(Engine.Vector2): Engine.Vector2
---@operator div(number): Engine.Vector2
---@operator unm: Engine.Vector2
Engine.Vector2 = {}

---@param arg1 Engine.Vector2
---@param arg2 Engine.Vector2
---@param arg3 number
---@return Engine.Vector2
function Engine.Vector2.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2
---@param arg2 Engine.Vector2
---@return number
function Engine.Vector2.Dot(arg1, arg2) end

---@param arg1 Engine.Vector2
---@param arg2 Engine.Vector2
---@return number
function Engine.Vector2.Distance(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return Engine.Vector2
function Engine.Vector2.New(arg1, arg2) end

---@class Engine.Vector3
---@field x number
---@field y number
---@field length number read-only
---@field normalized Engine.Vector3 read-only
---@field zero Engine.Vector3 of the class, read-only
---@field z number
---@field one Engine.Vector3 of the class, read-only
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator mul(Engine.Vector3): Engine.Vector3
---@operator div(number): Engine.Vector3
---@operator unm: Engine.Vector3
Engine.Vector3 = {}

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@param arg3 number
---@return Engine.Vector3
function Engine.Vector3.Lerp(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@return number
function Engine.Vector3.Dot(arg1, arg2) end

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@return number
function Engine.Vector3.Distance(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return Engine.Vector3
function Engine.Vector3.New(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Cross(arg1, arg2) end

---@class Engine.Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@operator add(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator mul(Engine.Vector4): Engine.Vector4
---@operator div(number): Engine.Vector4
---@operator unm: Engine.Vector4
Engine.Vector4 = {}

---@param arg1 Engine.Vector4
---@param arg2 Engine.Vector4
---@param arg3 number
---@return Engine.Vector4
function Engine.Vector4.Lerp(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.Vector4
function Engine.Vector4.New(arg1, arg2, arg3, arg4) end

---@class Engine.VerticalLayoutGroup : Engine.HorizontalOrVerticalLayoutGroup
Engine.VerticalLayoutGroup = {}

---@enum Engine.VerticalWrapMode
Engine.VerticalWrapMode = {
  Truncate = 0,
  Overflow = 1,
}

---@class Engine.VideoPlayer : Engine.Behaviour
---@field url string
---@field length number
---@field isLooping boolean
---@field playOnAwake boolean
---@field playbackSpeed number
---@field isPrepared boolean read-only
---@field isPlaying boolean read-only
---@field time number
---@field prepareCompleted Engine.Listeners? read-only
---@field loopPointReached Engine.Listeners? read-only
Engine.VideoPlayer = {}

function Engine.VideoPlayer:Prepare() end

function Engine.VideoPlayer:Play() end

function Engine.VideoPlayer:Pause() end

function Engine.VideoPlayer:Stop() end

---@class Engine.WebRequest : Engine.Object
---@field url string
---@field method string
---@field body string
---@field timeout integer
---@field followRedirects boolean
---@field isSent boolean read-only
---@field isDone boolean read-only
---@field isNetworkError boolean read-only
---@field isHttpError boolean read-only
---@field error string read-only
---@field responseCode integer read-only
---@field responseHeaders table<string, any> read-only
---@field bytes string read-only
---@field texture Engine.Texture2D? read-only
---@field downloadProgress number read-only
---@field uploadProgress number read-only
---@field downloadedBytes integer read-only
Engine.WebRequest = {}

---@param arg1 string
---@param arg2? string
---@return Engine.WebRequest?
function Engine.WebRequest.New(arg1, arg2) end

---@param arg1 string
---@return Engine.WebRequest?
function Engine.WebRequest.Get(arg1) end

---@param arg1 string
---@return Engine.WebRequest?
function Engine.WebRequest.Head(arg1) end

---@param arg1 string
---@param arg2 string
---@return Engine.WebRequest?
function Engine.WebRequest.Post(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return Engine.WebRequest?
function Engine.WebRequest.Put(arg1, arg2) end

---@param arg1 string
---@return Engine.WebRequest?
function Engine.WebRequest.GetTexture(arg1) end

---@param arg1 string
---@param arg2 string
function Engine.WebRequest:SetRequestHeader(arg1, arg2) end

---@param arg1 string
---@return string?
function Engine.WebRequest:GetResponseHeader(arg1) end

---@return Engine.WebRequest?
function Engine.WebRequest:Send() end

function Engine.WebRequest:Abort() end

---@enum Engine.WrapMode
Engine.WrapMode = {
  Repeat = 0,
  Clamp = 1,
}

--- Whether the value is nil or an object that has been destroyed.
---@param value any
---@return boolean
function Engine.IsNull(value) end

--- Runs `body` with the arguments that follow as a routine of the scripts' host; inside it the
--- waits below suspend it. A failure inside it is logged with its traceback.
---@param body function
---@param ... any
---@return Engine.Routine
function Engine.Start(body, ...) end

--- Inside Engine.Start: waits for the next frame.
function Engine.WaitFrame() end

--- Inside Engine.Start: waits this many seconds of game time.
---@param seconds number
function Engine.WaitSeconds(seconds) end

--- Inside Engine.Start: waits until a routine, an operation or a request is done.
---@param awaited Engine.Routine|Engine.Operation|Engine.Object
function Engine.WaitFor(awaited) end
