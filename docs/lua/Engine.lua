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

---@param layer integer
---@return string
function Engine.Animator:GetLayerName(layer) end

---@param layer integer
---@param stateName string
---@return boolean
function Engine.Animator:HasState(layer, stateName) end

---@param state string
---@param layer? integer
---@param time? number
function Engine.Animator:Play(state, layer, time) end

---@param seconds number
function Engine.Animator:Update(seconds) end

---@param layer? integer
---@return Engine.PlayingState
function Engine.Animator:GetPlayingState(layer) end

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
---@param code? integer
function Engine.Application.Quit(code) end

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

---@param path string
---@return Engine.AudioClip?
function Engine.AudioClip.FromFile(path) end

---@param bytes string
---@param name? string
---@return Engine.AudioClip?
function Engine.AudioClip.FromBytes(bytes, name) end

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

---@param data Engine.PointerEventData
---@return Engine.RaycastResult[]
function Engine.BaseRaycaster:Raycast(data) end

---@class Engine.Behaviour : Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
Engine.Behaviour = {}

---@param routine? Engine.Routine
---@return Engine.Routine?
function Engine.Behaviour:StartRoutine(routine) end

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

---@param path string
---@return Engine.Bundle?
function Engine.Bundle.Open(path) end

---@param bytes string
---@return Engine.Bundle?
function Engine.Bundle.OpenBytes(bytes) end

---@param path string
---@return Engine.BundleRequest?
function Engine.Bundle.OpenAsync(path) end

---@param bytes string
---@return Engine.BundleRequest?
function Engine.Bundle.OpenBytesAsync(bytes) end

---@param address string
---@param hash Engine.Hash128
---@return Engine.BundleRequest?
function Engine.Bundle.OpenVersionAsync(address, hash) end

---@param name string
---@return Engine.Bundle?
function Engine.Bundle.Find(name) end

---@param unloadAllLoadedObjects boolean
function Engine.Bundle.UnloadAll(unloadAllLoadedObjects) end

---@param name string
---@return boolean
function Engine.Bundle:Contains(name) end

---@param name string
---@param type? any
---@return any
function Engine.Bundle:LoadAsset(name, type) end

---@param name string
---@param type? any
---@return Engine.AssetRequest?
function Engine.Bundle:LoadAssetAsync(name, type) end

---@param type? any
---@return any[]
function Engine.Bundle:LoadAllAssets(type) end

---@param unloadAllLoadedObjects boolean
function Engine.Bundle:Unload(unloadAllLoadedObjects) end

---@class Engine.BundleCache
---@field folders string[] read-only
---@field ready boolean read-only
Engine.BundleCache = {}

---@param name string
---@param hash Engine.Hash128
---@return boolean
function Engine.BundleCache.IsVersionCached(name, hash) end

---@param name string
---@return Engine.Hash128[]
function Engine.BundleCache.CachedVersions(name) end

---@param name string
---@param hash Engine.Hash128
---@return boolean
function Engine.BundleCache.ClearCachedVersion(name, hash) end

---@param name string
---@return boolean
function Engine.BundleCache.ClearAllCachedVersions(name) end

---@param name string
---@param hash Engine.Hash128
---@return boolean
function Engine.BundleCache.ClearOtherCachedVersions(name, hash) end

---@return boolean
function Engine.BundleCache.ClearCache() end

---@class Engine.BundleManifest : Engine.Asset
---@field assetName string of the class, read-only
Engine.BundleManifest = {}

---@return string[]
function Engine.BundleManifest:AllBundles() end

---@return string[]
function Engine.BundleManifest:BundlesWithVariant() end

---@param bundle string
---@return string[]
function Engine.BundleManifest:DirectDependencies(bundle) end

---@param bundle string
---@return string[]
function Engine.BundleManifest:AllDependencies(bundle) end

---@param bundle string
---@return Engine.Hash128
function Engine.BundleManifest:HashOf(bundle) end

---@class Engine.BundleRequest : Engine.Operation
---@field bundle Engine.Bundle? read-only
Engine.BundleRequest = {}

---@class Engine.Button : Engine.Selectable
---@field onClick Engine.Listeners? read-only
Engine.Button = {}

---@param data Engine.PointerEventData
function Engine.Button:OnPointerClick(data) end

---@param data Engine.BaseEventData
function Engine.Button:OnSubmit(data) end

---@return boolean
function Engine.Button:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.Button:SetTouchable(touchable) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.Button:AddClickListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.Button:RemoveClickListener(handler) end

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

---@param world Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToScreenPoint(world) end

---@param screen Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ScreenToWorldPoint(screen) end

---@param screen Engine.Vector3
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(screen) end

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

---@param from Engine.Color
---@param to Engine.Color
---@param fraction number
---@return Engine.Color
function Engine.Color.Lerp(from, to, fraction) end

---@param r? number
---@param g? number
---@param b? number
---@param a? number
---@return Engine.Color
function Engine.Color.New(r, g, b, a) end

---@param text string
---@return Engine.Color?
function Engine.Color.Parse(text) end

---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
Engine.Color32 = {}

---@param r? integer
---@param g? integer
---@param b? integer
---@param a? integer
---@return Engine.Color32
function Engine.Color32.New(r, g, b, a) end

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

---@param name? string
---@return Engine.CommandBuffer?
function Engine.CommandBuffer.New(name) end

function Engine.CommandBuffer:Clear() end

---@param target? Engine.RenderTexture
function Engine.CommandBuffer:SetRenderTarget(target) end

---@param clearDepth boolean
---@param clearColor boolean
---@param background? Engine.Color
function Engine.CommandBuffer:ClearRenderTarget(clearDepth, clearColor, background) end

---@param left number
---@param right number
---@param bottom number
---@param top number
function Engine.CommandBuffer:SetOrthographic(left, right, bottom, top) end

---@param mesh? Engine.Mesh
---@param material? Engine.Material
function Engine.CommandBuffer:DrawMesh(mesh, material) end

---@class Engine.Component : Engine.Object
---@field name string read-only
---@field sceneObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
Engine.Component = {}

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.Component:GetComponent(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.Component:GetComponents(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.Component:GetComponentInChildren(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInChildren(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.Component:GetComponentInParent(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInParent(type, inactiveToo) end

---@class Engine.ConstraintSource
---@field sourceTransform Engine.Transform?
---@field weight number
Engine.ConstraintSource = {}

---@param sourceTransform? Engine.Transform
---@param weight? number
---@return Engine.ConstraintSource
function Engine.ConstraintSource.New(sourceTransform, weight) end

---@class Engine.ContentSizeFitter : Engine.Behaviour
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

function Engine.ContentSizeFitter:SetLayoutHorizontal() end

function Engine.ContentSizeFitter:SetLayoutVertical() end

---@class Engine.Curve
---@field keys Engine.Keyframe[]
Engine.Curve = {}

---@param keys Engine.Keyframe[]
---@return Engine.Curve
function Engine.Curve.New(keys) end

---@param time number
---@return number
function Engine.Curve:Evaluate(time) end

---@class Engine.DateTime
---@field utcNow Engine.DateTime of the class, read-only
---@field now Engine.DateTime of the class, read-only
---@field unixMilliseconds integer read-only
Engine.DateTime = {}

---@param year integer
---@param month integer
---@param day integer
---@param hour? integer
---@param minute? integer
---@param second? integer
---@param millisecond? integer
---@return Engine.DateTime
function Engine.DateTime.New(year, month, day, hour, minute, second, millisecond) end

---@param milliseconds integer
---@return Engine.DateTime
function Engine.DateTime.FromUnixMilliseconds(milliseconds) end

---@param seconds number
---@return Engine.DateTime
function Engine.DateTime:AddSeconds(seconds) end

---@return string
---@overload fun(self: Engine.DateTime, pattern: string): string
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

---@param value integer
function Engine.Dropdown:SetValueWithoutNotify(value) end

function Engine.Dropdown:RefreshShownValue() end

---@param entries any[]
function Engine.Dropdown:AddOptions(entries) end

function Engine.Dropdown:ClearOptions() end

function Engine.Dropdown:Show() end

function Engine.Dropdown:Hide() end

---@param data Engine.PointerEventData
function Engine.Dropdown:OnPointerClick(data) end

---@param data Engine.BaseEventData
function Engine.Dropdown:OnSubmit(data) end

---@param data Engine.BaseEventData
function Engine.Dropdown:OnCancel(data) end

---@param from? Engine.SceneObject
---@return Engine.SceneObject?
function Engine.Dropdown:CreateDropdownList(from) end

---@param list? Engine.SceneObject
function Engine.Dropdown:DestroyDropdownList(list) end

---@param rootCanvas? Engine.Canvas
---@return Engine.SceneObject?
function Engine.Dropdown:CreateBlocker(rootCanvas) end

---@param blocker? Engine.SceneObject
function Engine.Dropdown:DestroyBlocker(blocker) end

---@param itemTemplate? Engine.DropdownItem
---@return Engine.DropdownItem?
function Engine.Dropdown:CreateItem(itemTemplate) end

---@param item? Engine.DropdownItem
function Engine.Dropdown:DestroyItem(item) end

---@class Engine.DropdownItem : Engine.Behaviour
---@field text Engine.Text?
---@field image Engine.Image?
---@field rectTransform Engine.RectTransform?
---@field toggle Engine.Toggle?
Engine.DropdownItem = {}

---@param data Engine.PointerEventData
function Engine.DropdownItem:OnPointerEnter(data) end

---@param data Engine.BaseEventData
function Engine.DropdownItem:OnCancel(data) end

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

---@param object? Engine.SceneObject
function Engine.EventSystem:SetSelectedGameObject(object) end

---@param data Engine.PointerEventData
---@return Engine.RaycastResult[]
function Engine.EventSystem:RaycastAll(data) end

---@param pointerId? integer
---@return boolean
function Engine.EventSystem:IsPointerOverGameObject(pointerId) end

---@param pointerId integer
---@return Engine.PointerEventData?
function Engine.EventSystem:GetPointerData(pointerId) end

---@class Engine.EventTrigger : Engine.Behaviour
---@field triggers Engine.EventTriggerEntry[] read-only
Engine.EventTrigger = {}

---@param type Engine.EventTriggerType
---@return Engine.EventTriggerEntry?
function Engine.EventTrigger:AddEntry(type) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnPointerEnter(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnPointerExit(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnPointerUp(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnPointerClick(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnDrag(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnEndDrag(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnDrop(data) end

---@param data Engine.PointerEventData
function Engine.EventTrigger:OnScroll(data) end

---@param data Engine.BaseEventData
function Engine.EventTrigger:OnUpdateSelected(data) end

---@param data Engine.BaseEventData
function Engine.EventTrigger:OnSelect(data) end

---@param data Engine.BaseEventData
function Engine.EventTrigger:OnDeselect(data) end

---@param data Engine.AxisEventData
function Engine.EventTrigger:OnMove(data) end

---@param data Engine.BaseEventData
function Engine.EventTrigger:OnSubmit(data) end

---@param data Engine.BaseEventData
function Engine.EventTrigger:OnCancel(data) end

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

---@param path string
---@return Engine.Font?
function Engine.Font.FromFile(path) end

---@param bytes string
---@param name string
---@return Engine.Font?
function Engine.Font.Decode(bytes, name) end

---@return Engine.Font?
function Engine.Font.GetDefault() end

---@param character integer
---@return boolean
function Engine.Font:HasCharacter(character) end

---@param size integer
---@return integer
function Engine.Font:LineHeight(size) end

---@param text string
---@param size? integer
---@param style? Engine.FontStyle
function Engine.Font:RequestCharactersInTexture(text, size, style) end

---@param character integer
---@param size? integer
---@param style? Engine.FontStyle
---@return any
function Engine.Font:GetCharacterInfo(character, size, style) end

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

---@param target Engine.Color
---@param duration number
---@param ignoreTimeScale boolean
---@param useAlpha boolean
---@param useRGB? boolean
function Engine.Graphic:CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB) end

---@param alpha number
---@param duration number
---@param ignoreTimeScale boolean
function Engine.Graphic:CrossFadeAlpha(alpha, duration, ignoreTimeScale) end

---@param screenPoint Engine.Vector2
---@param eventCamera? Engine.Camera
---@return boolean
function Engine.Graphic:Raycast(screenPoint, eventCamera) end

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

---@param buffer Engine.CommandBuffer
function Engine.Graphics.ExecuteCommandBuffer(buffer) end

---@class Engine.Hash128
---@field isValid boolean read-only
Engine.Hash128 = {}

---@param text string
---@return Engine.Hash128?
function Engine.Hash128.Parse(text) end

---@param bytes string
---@return Engine.Hash128
function Engine.Hash128.Of(bytes) end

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

---@param touchable boolean
---@return any
function Engine.Image:SetTouchable(touchable) end

---@return Engine.Color
function Engine.Image:GetColor() end

---@param r number
---@param g number
---@param b number
---@param a number
---@return any
function Engine.Image:SetColor(r, g, b, a) end

---@return Engine.Material?
function Engine.Image:GetMaterial() end

---@param material? Engine.Material
---@return any
function Engine.Image:SetMaterial(material) end

---@return Engine.Sprite?
function Engine.Image:GetSprite() end

---@param sprite? Engine.Sprite
---@param setNativeSize boolean
---@return any
---@overload fun(self: Engine.Image, texture?: Engine.Texture2D, setNativeSize: boolean): any
function Engine.Image:SetSprite(sprite, setNativeSize) end

---@return number
function Engine.Image:GetFillAmount() end

---@param amount number
---@return any
function Engine.Image:SetFillAmount(amount) end

---@return boolean
function Engine.Image:GetFillClockwise() end

---@param clockwise boolean
---@return any
function Engine.Image:SetFillClockwise(clockwise) end

---@return boolean
function Engine.Image:GetFillCenter() end

---@param fillCenter boolean
---@return any
function Engine.Image:SetFillCenter(fillCenter) end

---@return boolean
function Engine.Image:GetPreserveAspect() end

---@param preserveAspect boolean
---@return any
function Engine.Image:SetPreserveAspect(preserveAspect) end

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

---@param index integer
---@return Engine.Touch
function Engine.Input.GetTouch(index) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButton(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonUp(button) end

---@param key string
---@return boolean
function Engine.Input.GetKey(key) end

---@param key string
---@return boolean
function Engine.Input.GetKeyDown(key) end

---@param key string
---@return boolean
function Engine.Input.GetKeyUp(key) end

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

---@param value string
function Engine.InputField:SetTextWithoutNotify(value) end

function Engine.InputField:ActivateInputField() end

function Engine.InputField:DeactivateInputField() end

---@param shift boolean
function Engine.InputField:MoveTextStart(shift) end

---@param shift boolean
function Engine.InputField:MoveTextEnd(shift) end

function Engine.InputField:ForceLabelUpdate() end

---@param data Engine.BaseEventData
function Engine.InputField:OnSelect(data) end

---@param data Engine.BaseEventData
function Engine.InputField:OnDeselect(data) end

---@param data Engine.BaseEventData
function Engine.InputField:OnUpdateSelected(data) end

---@param data Engine.PointerEventData
function Engine.InputField:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Engine.InputField:OnPointerClick(data) end

---@param data Engine.PointerEventData
function Engine.InputField:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Engine.InputField:OnDrag(data) end

---@param data Engine.PointerEventData
function Engine.InputField:OnEndDrag(data) end

---@param data Engine.BaseEventData
function Engine.InputField:OnSubmit(data) end

---@return boolean
function Engine.InputField:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.InputField:SetTouchable(touchable) end

---@return string
function Engine.InputField:GetText() end

---@param value string
---@return any
function Engine.InputField:SetText(value) end

---@return Engine.Text?
function Engine.InputField:GetTextComponent() end

---@return Engine.Text?
function Engine.InputField:GetHintComponent() end

--- The event's Args hold the text
---@param handler? fun(event: kq.Event)
---@return any
function Engine.InputField:AddChangedListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.InputField:RemoveChangedListener(handler) end

--- The event's Args hold the text
---@param handler? fun(event: kq.Event)
---@return any
function Engine.InputField:AddEndEditListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.InputField:RemoveEndEditListener(handler) end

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

---@param time number
---@param value number
---@param inSlope? number
---@param outSlope? number
---@return Engine.Keyframe
function Engine.Keyframe.New(time, value, inSlope, outSlope) end

---@class Engine.LayerMask
Engine.LayerMask = {}

---@param name string
---@return integer
function Engine.LayerMask.NameToLayer(name) end

---@param layer integer
---@return string
function Engine.LayerMask.LayerToName(layer) end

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

---@param rect? Engine.RectTransform
function Engine.LayoutRebuilder.MarkLayoutForRebuild(rect) end

---@param rect? Engine.RectTransform
function Engine.LayoutRebuilder.ForceRebuildLayoutImmediate(rect) end

---@class Engine.LayoutUtility
Engine.LayoutUtility = {}

--- axis is 0 for the width, 1 for the height
---@param rect? Engine.RectTransform
---@param axis integer
---@return number
function Engine.LayoutUtility.GetMinSize(rect, axis) end

--- axis is 0 for the width, 1 for the height
---@param rect? Engine.RectTransform
---@param axis integer
---@return number
function Engine.LayoutUtility.GetPreferredSize(rect, axis) end

--- axis is 0 for the width, 1 for the height
---@param rect? Engine.RectTransform
---@param axis integer
---@return number
function Engine.LayoutUtility.GetFlexibleSize(rect, axis) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetMinWidth(rect) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetPreferredWidth(rect) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetFlexibleWidth(rect) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetMinHeight(rect) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetPreferredHeight(rect) end

---@param rect? Engine.RectTransform
---@return number
function Engine.LayoutUtility.GetFlexibleHeight(rect) end

--- The script functions that an event of its owner calls, with what that event gives
---@class Engine.Listeners : Engine.Object
Engine.Listeners = {}

---@param handler? fun(...: any)
function Engine.Listeners:AddListener(handler) end

---@param handler? fun(...: any)
function Engine.Listeners:RemoveListener(handler) end

function Engine.Listeners:RemoveAllListeners() end

---@class Engine.Log
---@field onMessage Engine.Listeners? read-only
---@field errorCount integer read-only
Engine.Log = {}

---@param text string
function Engine.Log.Info(text) end

---@param text string
function Engine.Log.Warning(text) end

---@param text string
function Engine.Log.Error(text) end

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

---@param from? any
---@return Engine.Material?
function Engine.Material.New(from) end

---@param property string
---@return boolean
function Engine.Material:HasProperty(property) end

---@param property string
---@return number
function Engine.Material:GetFloat(property) end

---@param property string
---@param value number
function Engine.Material:SetFloat(property, value) end

---@param property string
---@return integer
function Engine.Material:GetInt(property) end

---@param property string
---@param value integer
function Engine.Material:SetInt(property, value) end

---@param property string
---@return Engine.Vector4
function Engine.Material:GetVector(property) end

---@param property string
---@param value Engine.Vector4
function Engine.Material:SetVector(property, value) end

---@param property string
---@return Engine.Color
function Engine.Material:GetColor(property) end

---@param property string
---@param value Engine.Color
function Engine.Material:SetColor(property, value) end

---@param property string
---@return Engine.Texture2D?
function Engine.Material:GetTexture(property) end

---@param property string
---@param texture? Engine.Texture2D
function Engine.Material:SetTexture(property, texture) end

---@param property string
---@return Engine.Vector2
function Engine.Material:GetTextureScale(property) end

---@param property string
---@param scale Engine.Vector2
function Engine.Material:SetTextureScale(property, scale) end

---@param property string
---@return Engine.Vector2
function Engine.Material:GetTextureOffset(property) end

---@param property string
---@param offset Engine.Vector2
function Engine.Material:SetTextureOffset(property, offset) end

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
---@param target? any
function Engine.Object.Destroy(target) end

--- The same, but its handles test false at once.
---@param target? any
function Engine.Object.DestroyNow(target) end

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
---@overload fun(text: string): Engine.OptionData?
---@overload fun(image?: Engine.Sprite): Engine.OptionData?
---@overload fun(text: string, image?: Engine.Sprite): Engine.OptionData?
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

---@param page integer
function Engine.PageSnapView:ChangePage(page) end

function Engine.PageSnapView:NextScreen() end

function Engine.PageSnapView:PreviousScreen() end

---@param page integer
---@param position Engine.Vector3
---@return Engine.Vector3
function Engine.PageSnapView:PositionForPage(page, position) end

---@param position Engine.Vector3
---@return integer
function Engine.PageSnapView:PageForPosition(position) end

---@param object? Engine.SceneObject
---@param worldPositionStays boolean
function Engine.PageSnapView:AddChild(object, worldPositionStays) end

---@param index integer
---@return Engine.SceneObject?
function Engine.PageSnapView:RemoveChild(index) end

function Engine.PageSnapView:ReadPages() end

function Engine.PageSnapView:LayoutPages() end

function Engine.PageSnapView:UpdateVisiblePages() end

function Engine.PageSnapView:SetPositionForCurrentPage() end

---@param data Engine.PointerEventData
function Engine.PageSnapView:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Engine.PageSnapView:OnEndDrag(data) end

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

---@param clear? boolean
function Engine.ParticleSystem:Stop(clear) end

function Engine.ParticleSystem:Clear() end

---@param seconds number
function Engine.ParticleSystem:Simulate(seconds) end

---@class Engine.ParticleSystemRenderer : Engine.MeshRenderer
---@field trailMaterial Engine.Material?
Engine.ParticleSystemRenderer = {}

---@class Engine.Permissions
Engine.Permissions = {}

---@param name string
function Engine.Permissions.Request(name) end

---@param name string
---@return boolean
function Engine.Permissions.IsGranted(name) end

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

---@param seconds number
function Engine.Physics.Simulate(seconds) end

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

---@param stateName string
---@return boolean
function Engine.PlayingState:IsName(stateName) end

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

---@param index integer
---@return Engine.ConstraintSource
function Engine.PositionConstraint:GetSource(index) end

---@param index integer
---@param source Engine.ConstraintSource
function Engine.PositionConstraint:SetSource(index, source) end

---@param source Engine.ConstraintSource
---@return integer
function Engine.PositionConstraint:AddSource(source) end

---@param index integer
function Engine.PositionConstraint:RemoveSource(index) end

---@class Engine.Preferences
Engine.Preferences = {}

---@param key string
---@param fallback? any
---@return any
function Engine.Preferences.GetString(key, fallback) end

---@param key string
---@param fallback? any
---@return any
function Engine.Preferences.GetInt(key, fallback) end

---@param key string
---@param fallback? any
---@return any
function Engine.Preferences.GetFloat(key, fallback) end

---@param key string
---@param value string
function Engine.Preferences.SetString(key, value) end

---@param key string
---@param value integer
function Engine.Preferences.SetInt(key, value) end

---@param key string
---@param value number
function Engine.Preferences.SetFloat(key, value) end

---@param key string
---@return boolean
function Engine.Preferences.HasKey(key) end

---@param key string
function Engine.Preferences.DeleteKey(key) end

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

---@param x? number
---@param y? number
---@param z? number
---@param w? number
---@return Engine.Quaternion
function Engine.Quaternion.New(x, y, z, w) end

---@return Engine.Quaternion
function Engine.Quaternion:Inverse() end

---@param degrees Engine.Vector3
---@return Engine.Quaternion
---@overload fun(x: number, y: number, z: number): Engine.Quaternion
function Engine.Quaternion.Euler(degrees) end

---@param degrees number
---@param axis Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.AngleAxis(degrees, axis) end

---@param forward Engine.Vector3
---@param up? Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.LookRotation(forward, up) end

---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param fraction number
---@return Engine.Quaternion
function Engine.Quaternion.Slerp(from, to, fraction) end

---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture2D?
---@field uvRect Engine.Rect
Engine.RawImage = {}

---@return boolean
function Engine.RawImage:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.RawImage:SetTouchable(touchable) end

---@return Engine.Color
function Engine.RawImage:GetColor() end

---@param r number
---@param g number
---@param b number
---@param a number
---@return any
function Engine.RawImage:SetColor(r, g, b, a) end

---@return Engine.Material?
function Engine.RawImage:GetMaterial() end

---@param material? Engine.Material
---@return any
function Engine.RawImage:SetMaterial(material) end

---@return Engine.Texture2D?
function Engine.RawImage:GetTexture() end

---@param texture? Engine.Texture2D
---@param setNativeSize boolean
---@return any
function Engine.RawImage:SetTexture(texture, setNativeSize) end

---@param x number
---@param y number
---@return any
function Engine.RawImage:SetUVXY(x, y) end

---@param width number
---@param height number
---@return any
function Engine.RawImage:SetUVWH(width, height) end

---@param x number
---@param y number
---@param w number
---@param h number
---@return any
function Engine.RawImage:SetUV(x, y, w, h) end

---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
Engine.Ray = {}

---@param distance number
---@return Engine.Vector3
function Engine.Ray:GetPoint(distance) end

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

---@param x? number
---@param y? number
---@param width? number
---@param height? number
---@return Engine.Rect
function Engine.Rect.New(x, y, width, height) end

---@param point Engine.Vector2
---@return boolean
function Engine.Rect:Contains(point) end

---@param other Engine.Rect
---@return boolean
function Engine.Rect:Overlaps(other) end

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

---@param left? integer
---@param right? integer
---@param top? integer
---@param bottom? integer
---@return Engine.RectOffset
function Engine.RectOffset.New(left, right, top, bottom) end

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

---@param axis Engine.RectAxis
---@param size number
function Engine.RectTransform:SetSizeWithCurrentAnchors(axis, size) end

---@param edge Engine.RectEdge
---@param inset number
---@param size number
function Engine.RectTransform:SetInsetAndSizeFromParentEdge(edge, inset, size) end

---@return Engine.Vector3[]
function Engine.RectTransform:GetLocalCorners() end

---@return Engine.Vector3[]
function Engine.RectTransform:GetWorldCorners() end

---@param screen Engine.Vector2
---@param camera? Engine.Camera
---@return Engine.Vector2?
function Engine.RectTransform:ScreenPointToLocal(screen, camera) end

---@return number
function Engine.RectTransform:GetPivotX() end

---@return number
function Engine.RectTransform:GetPivotY() end

---@param value number
---@return any
function Engine.RectTransform:SetPivotX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetPivotY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetPivot(x, y) end

---@return number
function Engine.RectTransform:GetAnchorMinX() end

---@return number
function Engine.RectTransform:GetAnchorMinY() end

---@param value number
---@return any
function Engine.RectTransform:SetAnchorMinX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetAnchorMinY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetAnchorMin(x, y) end

---@return number
function Engine.RectTransform:GetAnchorMaxX() end

---@return number
function Engine.RectTransform:GetAnchorMaxY() end

---@param value number
---@return any
function Engine.RectTransform:SetAnchorMaxX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetAnchorMaxY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetAnchorMax(x, y) end

---@return number
function Engine.RectTransform:GetOffsetMinX() end

---@return number
function Engine.RectTransform:GetOffsetMinY() end

---@param value number
---@return any
function Engine.RectTransform:SetOffsetMinX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetOffsetMinY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetOffsetMin(x, y) end

---@return number
function Engine.RectTransform:GetOffsetMaxX() end

---@return number
function Engine.RectTransform:GetOffsetMaxY() end

---@param value number
---@return any
function Engine.RectTransform:SetOffsetMaxX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetOffsetMaxY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetOffsetMax(x, y) end

---@return number
function Engine.RectTransform:GetAnchoredX() end

---@return number
function Engine.RectTransform:GetAnchoredY() end

---@param value number
---@return any
function Engine.RectTransform:SetAnchoredX(value) end

---@param value number
---@return any
function Engine.RectTransform:SetAnchoredY(value) end

---@param x number
---@param y number
---@return any
function Engine.RectTransform:SetAnchored(x, y) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorLeft(fixed, percent) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorCenter(fixed, percent) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorRight(fixed, percent) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorBottom(fixed, percent) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorMiddle(fixed, percent) end

---@param fixed number
---@param percent number
---@return any
function Engine.RectTransform:AnchorTop(fixed, percent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorTopLeft(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorTopCenter(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorTopRight(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorMiddleLeft(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorMiddleCenter(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorMiddleRight(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorBottomLeft(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorBottomCenter(xFixed, yFixed, xPercent, yPercent) end

---@param xFixed number
---@param yFixed number
---@param xPercent number
---@param yPercent number
---@return any
function Engine.RectTransform:AnchorBottomRight(xFixed, yFixed, xPercent, yPercent) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullWidth(fixed1, fixed2, percent1, percent2) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullHeight(fixed1, fixed2, percent1, percent2) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeFull(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeShowAll(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeNoBorder(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullWidthByGlobal(fixed1, fixed2, percent1, percent2) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullHeightByGlobal(fixed1, fixed2, percent1, percent2) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeFullByGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeShowAllByGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeNoBorderByGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullWidthToGlobal(fixed1, fixed2, percent1, percent2) end

---@param fixed1 number
---@param fixed2 number
---@param percent1 number
---@param percent2 number
---@return any
function Engine.RectTransform:ScaleModeFullHeightToGlobal(fixed1, fixed2, percent1, percent2) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeFullToGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeShowAllToGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:ScaleModeNoBorderToGlobal(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@return number
function Engine.RectTransform:GetWidth() end

---@return number
function Engine.RectTransform:GetHeight() end

---@param width number
---@return any
function Engine.RectTransform:SetWidth(width) end

---@param height number
---@return any
function Engine.RectTransform:SetHeight(height) end

---@param width number
---@param height number
---@return any
function Engine.RectTransform:SetSize(width, height) end

---@param width number
---@param padding number
---@return any
function Engine.RectTransform:SetWidthLeft(width, padding) end

---@param width number
---@param padding number
---@return any
function Engine.RectTransform:SetWidthRight(width, padding) end

---@param height number
---@param padding number
---@return any
function Engine.RectTransform:SetHeightTop(height, padding) end

---@param height number
---@param padding number
---@return any
function Engine.RectTransform:SetHeightBottom(height, padding) end

---@return boolean
function Engine.RectTransform:GetIsXAbsolute() end

---@return boolean
function Engine.RectTransform:GetIsYAbsolute() end

---@return Engine.Vector2
function Engine.RectTransform:GetOriginOffsetToParent() end

---@param target? Engine.RectTransform
---@return any
---@overload fun(self: Engine.RectTransform): any
function Engine.RectTransform:SyncOrigin(target) end

---@param x number
---@param y number
---@return Engine.Vector2
function Engine.RectTransform:LocalToParent(x, y) end

---@param x number
---@param y number
---@return Engine.Vector2
function Engine.RectTransform:ParentToLocal(x, y) end

---@param x number
---@param y number
---@return Engine.Vector3
---@overload fun(self: Engine.RectTransform, x: number, y: number, z: number): Engine.Vector3
function Engine.RectTransform:LocalToWorld(x, y) end

---@param x number
---@param y number
---@return Engine.Vector2
function Engine.RectTransform:LocalToScreen(x, y) end

---@param x number
---@param y number
---@return Engine.Vector3
function Engine.RectTransform:ScreenToWorld(x, y) end

---@param x number
---@param y number
---@return Engine.Vector2
function Engine.RectTransform:ScreenToLocal(x, y) end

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

---@param left number
---@param right number
---@param leftPercent number
---@param rightPercent number
---@return any
function Engine.RectTransform:StretchHorizontal(left, right, leftPercent, rightPercent) end

---@param top number
---@param bottom number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:StretchVertical(top, bottom, topPercent, bottomPercent) end

---@param left number
---@param right number
---@param top number
---@param bottom number
---@param leftPercent number
---@param rightPercent number
---@param topPercent number
---@param bottomPercent number
---@return any
function Engine.RectTransform:StretchBoth(left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent) end

---@return any
function Engine.RectTransform:MarkLayoutForRebuild() end

---@return any
function Engine.RectTransform:ForceRebuildLayoutImmediate() end

---@param x number
function Engine.RectTransform:SetAnchoredPosX(x) end

---@param y number
function Engine.RectTransform:SetAnchoredPosY(y) end

---@param x number
---@param y number
function Engine.RectTransform:SetAnchoredPos(x, y) end

---@param x number
---@param y number
---@param z number
function Engine.RectTransform:SetLocalEulerAngles(x, y, z) end

---@enum Engine.RenderMode
Engine.RenderMode = {
  ScreenSpaceOverlay = 0,
  ScreenSpaceCamera = 1,
  WorldSpace = 2,
}

---@class Engine.RenderTexture : Engine.Texture2D
---@field active Engine.RenderTexture? of the class
Engine.RenderTexture = {}

---@param width integer
---@param height integer
---@return Engine.RenderTexture?
function Engine.RenderTexture.New(width, height) end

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

---@param path string
---@param type? any
---@return any
function Engine.Resources.Load(path, type) end

---@param path string
---@param type? any
---@return Engine.AssetRequest?
function Engine.Resources.LoadAsync(path, type) end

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

---@param force Engine.Vector3
function Engine.Rigidbody:AddForce(force) end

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

---@param name string
---@param parent? Engine.Transform
---@return Engine.SceneObject?
function Engine.SceneObject.New(name, parent) end

---@param path string
---@return Engine.SceneObject?
function Engine.SceneObject.Find(path) end

---@param original Engine.SceneObject
---@param parent? Engine.Transform
---@return Engine.SceneObject?
function Engine.SceneObject.Instantiate(original, parent) end

---@param active boolean
function Engine.SceneObject:SetActive(active) end

function Engine.SceneObject:KeepAcrossScenes() end

---@param method string
---@param text string
---@return boolean
function Engine.SceneObject:Deliver(method, text) end

--- type is a component class or its name
---@param type? table|string
---@return Engine.Component?
function Engine.SceneObject:AddComponent(type) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponent(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponents(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponentInChildren(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInChildren(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component?
function Engine.SceneObject:GetComponentInParent(type, inactiveToo) end

---@param type? table|string
---@param inactiveToo? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInParent(type, inactiveToo) end

---@return boolean
function Engine.SceneObject:GetVisible() end

---@param visible boolean
---@return any
function Engine.SceneObject:SetVisible(visible) end

---@return number
function Engine.SceneObject:GetAlpha() end

---@param alpha number
---@return any
function Engine.SceneObject:SetAlpha(alpha) end

---@param r number
---@param g number
---@param b number
---@return any
function Engine.SceneObject:SetColor(r, g, b) end

---@param r integer
---@param g integer
---@param b integer
---@return any
function Engine.SceneObject:SetColor255(r, g, b) end

---@param autoAdd? boolean
---@return Engine.Animator?
function Engine.SceneObject:GetAnimator(autoAdd) end

---@param autoAdd? boolean
---@return kq.ulib.ComEventDispatcher?
function Engine.SceneObject:GetEventDispatcher(autoAdd) end

---@return string[]
function Engine.SceneObject:GetHolderKeys() end

---@return Engine.Asset[]
function Engine.SceneObject:GetHolderValues() end

---@param key string
---@return Engine.Asset?
function Engine.SceneObject:GetFromHolder(key) end

---@return number
function Engine.SceneObject:GetWorldX() end

---@return number
function Engine.SceneObject:GetWorldY() end

---@return number
function Engine.SceneObject:GetWorldZ() end

---@param value number
---@return self
function Engine.SceneObject:SetWorldX(value) end

---@param value number
---@return self
function Engine.SceneObject:SetWorldY(value) end

---@param value number
---@return self
function Engine.SceneObject:SetWorldZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function Engine.SceneObject:SetWorld(x, y, z) end

---@return number
function Engine.SceneObject:GetX() end

---@return number
function Engine.SceneObject:GetY() end

---@return number
function Engine.SceneObject:GetZ() end

---@param value number
---@return self
function Engine.SceneObject:SetX(value) end

---@param value number
---@return self
function Engine.SceneObject:SetY(value) end

---@param value number
---@return self
function Engine.SceneObject:SetZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function Engine.SceneObject:Set(x, y, z) end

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

---@param value number
---@return self
function Engine.SceneObject:SetScaleX(value) end

---@param value number
---@return self
function Engine.SceneObject:SetScaleY(value) end

---@param value number
---@return self
function Engine.SceneObject:SetScaleZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function Engine.SceneObject:SetScale(x, y, z) end

--- In degrees
---@return number
function Engine.SceneObject:GetWorldRotationX() end

--- In degrees
---@return number
function Engine.SceneObject:GetWorldRotationY() end

--- In degrees
---@return number
function Engine.SceneObject:GetWorldRotationZ() end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetWorldRotationX(value) end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetWorldRotationY(value) end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetWorldRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function Engine.SceneObject:SetWorldRotation(x, y, z) end

--- In degrees
---@return number
function Engine.SceneObject:GetRotationX() end

--- In degrees
---@return number
function Engine.SceneObject:GetRotationY() end

--- In degrees
---@return number
function Engine.SceneObject:GetRotationZ() end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetRotationX(value) end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetRotationY(value) end

--- In degrees
---@param value number
---@return self
function Engine.SceneObject:SetRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function Engine.SceneObject:SetRotation(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function Engine.SceneObject:LocalToWorld(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function Engine.SceneObject:WorldToLocal(x, y, z) end

---@param autoAdd? boolean
---@return Engine.Text?
function Engine.SceneObject:GetText(autoAdd) end

---@param autoAdd? boolean
---@return Engine.Image?
function Engine.SceneObject:GetImage(autoAdd) end

---@param autoAdd? boolean
---@return Engine.RawImage?
function Engine.SceneObject:GetRawImage(autoAdd) end

---@param autoAdd? boolean
---@return Engine.Button?
function Engine.SceneObject:GetButton(autoAdd) end

---@param autoAdd? boolean
---@return Engine.InputField?
function Engine.SceneObject:GetInput(autoAdd) end

---@param autoAdd? boolean
---@return Engine.ScrollRect?
function Engine.SceneObject:GetScroll(autoAdd) end

---@param autoAdd? boolean
---@return Engine.Slider?
function Engine.SceneObject:GetSlider(autoAdd) end

---@param autoAdd? boolean
---@return Engine.Toggle?
function Engine.SceneObject:GetToggle(autoAdd) end

---@param autoAdd? boolean
---@return Engine.CanvasGroup?
function Engine.SceneObject:GetCanvasGroup(autoAdd) end

---@param autoAdd? boolean
---@return kq.ulib.ComGIF?
function Engine.SceneObject:GetGIF(autoAdd) end

---@param autoAdd? boolean
---@return kq.ulib.ComView?
function Engine.SceneObject:GetView(autoAdd) end

---@param autoAdd? boolean
---@return kq.ulib.ComScaler?
function Engine.SceneObject:GetScaler(autoAdd) end

---@return boolean
function Engine.SceneObject:GetVisibleInHierarchy() end

---@return Engine.Color
function Engine.SceneObject:GetColor() end

---@return Engine.RectTransform?
function Engine.SceneObject:GetRectTransform() end

--- The values after the handler come first in the event's Args
---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return any
function Engine.SceneObject:AddEventListener(type, handler, ...) end

---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return any
function Engine.SceneObject:Once(type, handler, ...) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return any
function Engine.SceneObject:RemoveEventListener(type, handler) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return boolean
function Engine.SceneObject:HasEventListener(type, handler) end

---@param type string
---@param ... any
---@return boolean
---@overload fun(self: Engine.SceneObject, event?: kq.Event)
function Engine.SceneObject:Dispatch(type, ...) end

---@class Engine.Scenes
Engine.Scenes = {}

---@param name string
function Engine.Scenes.Load(name) end

---@param name string
---@return Engine.Operation?
function Engine.Scenes.LoadAsync(name) end

---@class Engine.Screen
---@field width integer read-only
---@field height integer read-only
---@field drawCalls integer read-only
---@field dpi number read-only
---@field safeArea Engine.Rect read-only
Engine.Screen = {}

---@return Engine.Texture2D?
function Engine.Screen.ReadPixels() end

---@param path string
function Engine.Screen.Capture(path) end

---@param path string
function Engine.Screen.CaptureAfterDrawing(path) end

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

---@param data Engine.PointerEventData
function Engine.ScrollRect:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Engine.ScrollRect:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Engine.ScrollRect:OnDrag(data) end

---@param data Engine.PointerEventData
function Engine.ScrollRect:OnEndDrag(data) end

---@param data Engine.PointerEventData
function Engine.ScrollRect:OnScroll(data) end

---@return number
function Engine.ScrollRect:GetScrollX() end

---@param normalizedX number
---@return any
function Engine.ScrollRect:SetScrollX(normalizedX) end

---@return number
function Engine.ScrollRect:GetScrollY() end

---@param normalizedY number
---@return any
function Engine.ScrollRect:SetScrollY(normalizedY) end

---@param normalizedX number
---@param normalizedY number
---@return any
function Engine.ScrollRect:SetScroll(normalizedX, normalizedY) end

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

--- The event's Args hold the new value: a slider's number, a toggle's state, or a scroll view's x and y
---@param handler? fun(event: kq.Event)
---@return any
function Engine.ScrollRect:AddValueChangedListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.ScrollRect:RemoveValueChangedListener(handler) end

---@class Engine.Scrollbar : Engine.Selectable
---@field handleRect Engine.RectTransform?
---@field direction Engine.ScrollbarDirection
---@field size number
---@field numberOfSteps integer
---@field value number
---@field onValueChanged Engine.Listeners? read-only
Engine.Scrollbar = {}

---@param value number
function Engine.Scrollbar:SetValueWithoutNotify(value) end

---@param data Engine.PointerEventData
function Engine.Scrollbar:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Engine.Scrollbar:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Engine.Scrollbar:OnDrag(data) end

---@param data Engine.PointerEventData
function Engine.Scrollbar:OnInitializePotentialDrag(data) end

---@param data Engine.AxisEventData
function Engine.Scrollbar:OnMove(data) end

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

---@param direction Engine.Vector3
---@return Engine.Selectable?
function Engine.Selectable:FindSelectable(direction) end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnLeft() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnRight() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnUp() end

---@return Engine.Selectable?
function Engine.Selectable:FindSelectableOnDown() end

---@param data Engine.PointerEventData
function Engine.Selectable:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Engine.Selectable:OnPointerUp(data) end

---@param data Engine.PointerEventData
function Engine.Selectable:OnPointerEnter(data) end

---@param data Engine.PointerEventData
function Engine.Selectable:OnPointerExit(data) end

---@param data Engine.BaseEventData
function Engine.Selectable:OnSelect(data) end

---@param data Engine.BaseEventData
function Engine.Selectable:OnDeselect(data) end

---@param data Engine.AxisEventData
function Engine.Selectable:OnMove(data) end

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

---@param name string
---@return Engine.Shader?
function Engine.Shader.Find(name) end

---@param property string
---@return boolean
function Engine.Shader:HasProperty(property) end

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

---@param name string
---@param loop? boolean
function Engine.SkeletonGraphic:SetAnimation(name, loop) end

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

---@param value number
function Engine.Slider:SetValueWithoutNotify(value) end

---@param direction Engine.SliderDirection
---@param includeRectLayouts boolean
function Engine.Slider:SetDirection(direction, includeRectLayouts) end

---@param data Engine.PointerEventData
function Engine.Slider:OnDrag(data) end

---@param data Engine.PointerEventData
function Engine.Slider:OnInitializePotentialDrag(data) end

---@return boolean
function Engine.Slider:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.Slider:SetTouchable(touchable) end

--- The event's Args hold the new value: a slider's number, a toggle's state, or a scroll view's x and y
---@param handler? fun(event: kq.Event)
---@return any
function Engine.Slider:AddValueChangedListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.Slider:RemoveValueChangedListener(handler) end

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

---@param texture? Engine.Texture2D
---@param rect Engine.Rect
---@param pivot? Engine.Vector2
---@param pixelsPerUnit? number
---@param border? Engine.Vector4
---@return Engine.Sprite?
function Engine.Sprite.Create(texture, rect, pivot, pixelsPerUnit, border) end

---@class Engine.SpriteAtlas : Engine.Asset
---@field texture Engine.Texture2D? read-only
---@field spriteCount integer read-only
Engine.SpriteAtlas = {}

---@param texture? Engine.Texture2D
---@return Engine.SpriteAtlas?
function Engine.SpriteAtlas.New(texture) end

---@param name string
---@param rect Engine.Rect
---@param border? Engine.Vector4
---@param pivot? Engine.Vector2
---@return Engine.Sprite?
function Engine.SpriteAtlas:Add(name, rect, border, pivot) end

---@param name string
---@return Engine.Sprite?
function Engine.SpriteAtlas:GetSprite(name) end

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

---@param extents Engine.Vector2
---@return Engine.TextGenerationSettings
function Engine.Text:GetGenerationSettings(extents) end

---@return boolean
function Engine.Text:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.Text:SetTouchable(touchable) end

---@return Engine.Color
function Engine.Text:GetColor() end

---@param r number
---@param g number
---@param b number
---@param a number
---@return any
function Engine.Text:SetColor(r, g, b, a) end

---@return Engine.Material?
function Engine.Text:GetMaterial() end

---@param material? Engine.Material
---@return any
function Engine.Text:SetMaterial(material) end

---@return string
function Engine.Text:GetText() end

---@param value string
---@return any
function Engine.Text:SetText(value) end

---@return integer
function Engine.Text:GetFontSize() end

---@param fontSize integer
---@return any
function Engine.Text:SetFontSize(fontSize) end

---@return Engine.Font?
function Engine.Text:GetFont() end

---@param font? Engine.Font
---@return any
function Engine.Text:SetFont(font) end

---@return boolean
function Engine.Text:GetAlignByGeometry() end

---@param alignByGeometry boolean
---@return any
function Engine.Text:SetAlignByGeometry(alignByGeometry) end

---@return boolean
function Engine.Text:GetResizeTextForBestFit() end

---@param resizeTextForBestFit boolean
---@return any
function Engine.Text:SetResizeTextForBestFit(resizeTextForBestFit) end

---@return integer
function Engine.Text:GetResizeTextMinSize() end

---@param resizeTextMinSize integer
---@return any
function Engine.Text:SetResizeTextMinSize(resizeTextMinSize) end

---@return integer
function Engine.Text:GetResizeTextMaxSize() end

---@param resizeTextMaxSize integer
---@return any
function Engine.Text:SetResizeTextMaxSize(resizeTextMaxSize) end

---@param resizeTextForBestFit boolean
---@param resizeTextMinSize integer
---@param resizeTextMaxSize integer
---@return any
function Engine.Text:SetResizeText(resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize) end

---@return number
function Engine.Text:GetLineSpacing() end

---@param lineSpacing number
---@return any
function Engine.Text:SetLineSpacing(lineSpacing) end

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

---@param autoSize boolean
---@return any
function Engine.Text:SetAutoSizeHorizontal(autoSize) end

---@param autoSize boolean
---@return any
function Engine.Text:SetAutoSizeVertical(autoSize) end

---@param horizontal boolean
---@param vertical boolean
---@return any
function Engine.Text:SetAutoSize(horizontal, vertical) end

---@return number
function Engine.Text:GetTextWidth() end

---@return number
function Engine.Text:GetTextHeight() end

---@param value string
---@return number
function Engine.Text:CalcTextMaxWidth(value) end

---@param value string
---@return number
function Engine.Text:CalcTextMaxHeight(value) end

---@param value string
---@return number
function Engine.Text:CalcTextHeight(value) end

---@param value string
---@return integer
function Engine.Text:CalcTextLineCount(value) end

---@param value string
---@return integer
function Engine.Text:CalcTextLineCountVisible(value) end

---@param value string
---@return integer
function Engine.Text:CalcTextCharCountVisible(value) end

---@param value string
---@param line integer
---@return number
function Engine.Text:CalcTextLineWidth(value, line) end

---@param value string
---@param line integer
---@return number
function Engine.Text:CalcTextLineHeight(value, line) end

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

---@param text string
---@param settings Engine.TextGenerationSettings
---@return boolean
function Engine.TextGenerator:Populate(text, settings) end

---@param text string
---@param settings Engine.TextGenerationSettings
---@return number
function Engine.TextGenerator:GetPreferredWidth(text, settings) end

---@param text string
---@param settings Engine.TextGenerationSettings
---@return number
function Engine.TextGenerator:GetPreferredHeight(text, settings) end

---@class Engine.Texture2D : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field wrapMode Engine.WrapMode
---@field bilinear boolean
Engine.Texture2D = {}

---@param width integer
---@param height integer
---@return Engine.Texture2D?
function Engine.Texture2D.New(width, height) end

---@param width integer
---@param height integer
function Engine.Texture2D:Resize(width, height) end

---@param x integer
---@param y integer
---@return Engine.Color
function Engine.Texture2D:GetPixel(x, y) end

---@param u number
---@param v number
---@return Engine.Color
function Engine.Texture2D:GetPixelBilinear(u, v) end

---@param x integer
---@param y integer
---@param color Engine.Color
function Engine.Texture2D:SetPixel(x, y, color) end

---@return Engine.Color32[]
function Engine.Texture2D:GetPixels32() end

---@param pixels Engine.Color32[]
function Engine.Texture2D:SetPixels32(pixels) end

function Engine.Texture2D:Apply() end

---@param bytes string
---@return boolean
function Engine.Texture2D:LoadImage(bytes) end

---@return string
function Engine.Texture2D:EncodeToPNG() end

---@param quality? integer
---@return string
function Engine.Texture2D:EncodeToJPG(quality) end

---@param source Engine.Rect
---@param x integer
---@param y integer
function Engine.Texture2D:ReadPixels(source, x, y) end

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

---@param on boolean
function Engine.Toggle:SetIsOnWithoutNotify(on) end

---@param data Engine.PointerEventData
function Engine.Toggle:OnPointerClick(data) end

---@param data Engine.BaseEventData
function Engine.Toggle:OnSubmit(data) end

---@return boolean
function Engine.Toggle:GetTouchable() end

---@param touchable boolean
---@return any
function Engine.Toggle:SetTouchable(touchable) end

--- The event's Args hold the new value: a slider's number, a toggle's state, or a scroll view's x and y
---@param handler? fun(event: kq.Event)
---@return any
function Engine.Toggle:AddValueChangedListener(handler) end

---@param handler? fun(event: kq.Event)
---@return any
function Engine.Toggle:RemoveValueChangedListener(handler) end

---@class Engine.ToggleGroup : Engine.Behaviour
---@field allowSwitchOff boolean
Engine.ToggleGroup = {}

---@param toggle Engine.Toggle
---@param sendCallback? boolean
function Engine.ToggleGroup:NotifyToggleOn(toggle, sendCallback) end

---@param toggle Engine.Toggle
function Engine.ToggleGroup:RegisterToggle(toggle) end

---@param toggle Engine.Toggle
function Engine.ToggleGroup:UnregisterToggle(toggle) end

---@return boolean
function Engine.ToggleGroup:AnyTogglesOn() end

---@return Engine.Toggle[]
function Engine.ToggleGroup:ActiveToggles() end

---@return Engine.Toggle?
function Engine.ToggleGroup:GetFirstActiveToggle() end

---@param sendCallback? boolean
function Engine.ToggleGroup:SetAllTogglesOff(sendCallback) end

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

---@param parent? Engine.Transform
---@param keepWorldPose? boolean
function Engine.Transform:SetParent(parent, keepWorldPose) end

---@param index integer
---@return Engine.Transform
function Engine.Transform:GetChild(index) end

---@param path string
---@return Engine.Transform?
function Engine.Transform:Find(path) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:TransformPoint(point) end

---@param world Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:InverseTransformPoint(world) end

---@return number
function Engine.Transform:GetWorldX() end

---@return number
function Engine.Transform:GetWorldY() end

---@return number
function Engine.Transform:GetWorldZ() end

---@param value number
---@return self
function Engine.Transform:SetWorldX(value) end

---@param value number
---@return self
function Engine.Transform:SetWorldY(value) end

---@param value number
---@return self
function Engine.Transform:SetWorldZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function Engine.Transform:SetWorld(x, y, z) end

---@return number
function Engine.Transform:GetX() end

---@return number
function Engine.Transform:GetY() end

---@return number
function Engine.Transform:GetZ() end

---@param value number
---@return self
function Engine.Transform:SetX(value) end

---@param value number
---@return self
function Engine.Transform:SetY(value) end

---@param value number
---@return self
function Engine.Transform:SetZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function Engine.Transform:Set(x, y, z) end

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

---@param value number
---@return self
function Engine.Transform:SetScaleX(value) end

---@param value number
---@return self
function Engine.Transform:SetScaleY(value) end

---@param value number
---@return self
function Engine.Transform:SetScaleZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
---@overload fun(self: Engine.Transform, x: number, y: number)
function Engine.Transform:SetScale(x, y, z) end

--- In degrees
---@return number
function Engine.Transform:GetWorldRotationX() end

--- In degrees
---@return number
function Engine.Transform:GetWorldRotationY() end

--- In degrees
---@return number
function Engine.Transform:GetWorldRotationZ() end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetWorldRotationX(value) end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetWorldRotationY(value) end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetWorldRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function Engine.Transform:SetWorldRotation(x, y, z) end

--- In degrees
---@return number
function Engine.Transform:GetRotationX() end

--- In degrees
---@return number
function Engine.Transform:GetRotationY() end

--- In degrees
---@return number
function Engine.Transform:GetRotationZ() end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetRotationX(value) end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetRotationY(value) end

--- In degrees
---@param value number
---@return self
function Engine.Transform:SetRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function Engine.Transform:SetRotation(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function Engine.Transform:LocalToWorld(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function Engine.Transform:WorldToLocal(x, y, z) end

---@param x number
function Engine.Transform:SetLocalPosX(x) end

---@param y number
function Engine.Transform:SetLocalPosY(y) end

---@param z number
function Engine.Transform:SetLocalPosZ(z) end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetLocalPos(x, y, z) end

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

---@param includeLoops? boolean
---@return number
function Engine.Tween:Duration(includeLoops) end

---@param includeLoops? boolean
---@return number
function Engine.Tween:Elapsed(includeLoops) end

function Engine.Tween:Play() end

function Engine.Tween:Pause() end

function Engine.Tween:TogglePause() end

---@param includeDelay? boolean
function Engine.Tween:Rewind(includeDelay) end

--- A changeDelayTo of 0 or more replaces the delay first, in seconds
---@param includeDelay? boolean
---@param changeDelayTo? number
function Engine.Tween:Restart(includeDelay, changeDelayTo) end

---@param withCallbacks? boolean
function Engine.Tween:Complete(withCallbacks) end

---@param complete? boolean
function Engine.Tween:Kill(complete) end

---@param position number
---@param andPlay? boolean
function Engine.Tween:Goto(position, andPlay) end

---@class Engine.Tweener : Engine.Tween
Engine.Tweener = {}

---@class Engine.Tweens
---@field count integer read-only
Engine.Tweens = {}

---@param complete? boolean
---@return integer
function Engine.Tweens.KillAll(complete) end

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

---@param from Engine.Vector2
---@param to Engine.Vector2
---@param fraction number
---@return Engine.Vector2
function Engine.Vector2.Lerp(from, to, fraction) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Dot(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Distance(a, b) end

---@param x? number
---@param y? number
---@return Engine.Vector2
function Engine.Vector2.New(x, y) end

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

---@param from Engine.Vector3
---@param to Engine.Vector3
---@param fraction number
---@return Engine.Vector3
function Engine.Vector3.Lerp(from, to, fraction) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Dot(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Distance(a, b) end

---@param x? number
---@param y? number
---@param z? number
---@return Engine.Vector3
function Engine.Vector3.New(x, y, z) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Cross(a, b) end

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

---@param from Engine.Vector4
---@param to Engine.Vector4
---@param fraction number
---@return Engine.Vector4
function Engine.Vector4.Lerp(from, to, fraction) end

---@param x? number
---@param y? number
---@param z? number
---@param w? number
---@return Engine.Vector4
function Engine.Vector4.New(x, y, z, w) end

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

---@param url string
---@param method? string
---@return Engine.WebRequest?
function Engine.WebRequest.New(url, method) end

---@param url string
---@return Engine.WebRequest?
function Engine.WebRequest.Get(url) end

---@param url string
---@return Engine.WebRequest?
function Engine.WebRequest.Head(url) end

---@param url string
---@param body string
---@return Engine.WebRequest?
function Engine.WebRequest.Post(url, body) end

---@param url string
---@param body string
---@return Engine.WebRequest?
function Engine.WebRequest.Put(url, body) end

---@param url string
---@return Engine.WebRequest?
function Engine.WebRequest.GetTexture(url) end

---@param name string
---@param value string
function Engine.WebRequest:SetRequestHeader(name, value) end

---@param name string
---@return string?
function Engine.WebRequest:GetResponseHeader(name) end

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
---@param body fun(...: any)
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
