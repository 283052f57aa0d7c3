---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Framework = {}

---@class Framework.AESPacketCrypto : Engine.Object
Framework.AESPacketCrypto = {}

---@return Framework.AESPacketCrypto?
function Framework.AESPacketCrypto.New() end

---@param arg1 string
---@param arg2? string
---@return string
function Framework.AESPacketCrypto.Encrypt(arg1, arg2) end

---@param arg1 string
---@param arg2? string
---@return string
function Framework.AESPacketCrypto.Decrypt(arg1, arg2) end

---@param arg1 string
---@return string
function Framework.AESPacketCrypto.Md5Encode16(arg1) end

---@class Framework.AdaptiverSettings
---@field SimulateSafeAreaInEditor boolean
Framework.AdaptiverSettings = {}

---@enum Framework.AdaptiverType
Framework.AdaptiverType = {
  FullScreen = 0,
  Bottom = 1,
  Top = 2,
  Center = 3,
}

---@class Framework.AddressLookup : Engine.Object
---@field isDone boolean read-only
---@field address string? read-only
Framework.AddressLookup = {}

---@class Framework.AndroidBackDispatcher : Framework.FrameworkComponent
Framework.AndroidBackDispatcher = {}

---@class Framework.AnimationEventStub : Engine.Behaviour
Framework.AnimationEventStub = {}

---@param arg1 string
function Framework.AnimationEventStub:DispatchEvent(arg1) end

---@param arg1 string
---@param arg2? function
function Framework.AnimationEventStub:AddListener(arg1, arg2) end

---@param arg1 string
function Framework.AnimationEventStub:RemoveListener(arg1) end

---@class Framework.AntiSafeAreaAdaptiver : Engine.Behaviour
---@field _adaptiverType Framework.AdaptiverType
Framework.AntiSafeAreaAdaptiver = {}

---@class Framework.AssetBundleConst
---@field AssetBundleFolder string read-only
---@field AssetBundleTempFolder string read-only
---@field AssetBundleFiles string read-only
---@field AssetBundleRemoteFiles string read-only
---@field AssetBundleBuildInfo string read-only
---@field BundleManifestName string read-only
---@field RemoteBundlePrefix string read-only
---@field VariantsBundlePrefix string read-only
---@field LuaBundlePrefix string read-only
---@field BaseLibBundleName string read-only
---@field LuaFileExtension string read-only
---@field GameAssetsPath string read-only
---@field AtlasFolder string read-only
---@field VariantsFolder string read-only
---@field RemoteAssetsFolder string read-only
---@field UseChunkBasedCompression boolean read-only
---@field PackedRemoteBundlePrefix string[] read-only
---@field PackedRemoteBundle string[] read-only
---@field LocalRemoteBundle string[] read-only
---@field AssetBundleUploadFolder string read-only
---@field AssetBundleCompareInfo string read-only
---@field LuaBundleManifestName string read-only
---@field RemoteBundleManifestName string read-only
---@field LuaTempFolder string read-only
---@field BuildInfoFolder string read-only
---@field LocalAssetsFolder string read-only
---@field TextureFolder string read-only
---@field EffectFolder string read-only
---@field DevelopingFolder string read-only
---@field AnimationFolder string read-only
---@field MaterialFolder string read-only
---@field GameResourcesPath string read-only
---@field DefaultVariantsInEditor string[] read-only
---@field RemoteDependencyWhiteList string[] read-only
Framework.AssetBundleConst = {}

---@class Framework.AssetBundleSettings
---@field SimulateAssetBundleInEditor boolean
Framework.AssetBundleSettings = {}

---@class Framework.AssetDisplay : Engine.Behaviour
---@field loadedBundles string[] read-only
---@field referencedAssets string[] read-only
---@field unreferencedAssets string[] read-only
Framework.AssetDisplay = {}

---@class Framework.AssetGroupRequest : Engine.Object
Framework.AssetGroupRequest = {}

---@param arg1 integer
---@return any
function Framework.AssetGroupRequest:GetAsset(arg1) end

function Framework.AssetGroupRequest:Unload() end

function Framework.AssetGroupRequest:DisposeCallback() end

---@return boolean
function Framework.AssetGroupRequest:IsLoadComplete() end

---@class Framework.AssetHolder : Engine.Behaviour
---@field _keys string[]
---@field _objects any[]
Framework.AssetHolder = {}

---@param arg1? table
function Framework.AssetHolder:CopyToLuaTable(arg1) end

---@return string
function Framework.AssetHolder:ToString() end

---@class Framework.AssetManager : Framework.FrameworkComponent
---@field Instance Framework.AssetManager? of the class, read-only
---@field editorAssetLoader Framework.IEditorAssetLoader?
Framework.AssetManager = {}

---@param arg1 string
---@param arg2? any
---@param arg3? function
---@return Framework.AssetGroupRequest?
---@overload fun(self: Framework.AssetManager, arg1: string[], arg2?: any, arg3?: function): Framework.AssetGroupRequest?
function Framework.AssetManager:LoadAsset(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? function
---@return Framework.AssetGroupRequest?
---@overload fun(self: Framework.AssetManager, arg1: string[], arg2?: function): Framework.AssetGroupRequest?
function Framework.AssetManager:LoadPrefab(arg1, arg2) end

---@return Engine.Routine?
function Framework.AssetManager:LoadManifest() end

---@return Engine.Routine?
function Framework.AssetManager:LoadLuaBundle() end

---@param arg1? table
function Framework.AssetManager:SetActiveVariants(arg1) end

---@param arg1 integer
function Framework.AssetManager:SetMaxCacheCount(arg1) end

---@param arg1 number
function Framework.AssetManager:SetMaxCacheTime(arg1) end

---@param arg1 number
function Framework.AssetManager:SetUnloadUnusedAssetsInterval(arg1) end

function Framework.AssetManager:UnloadCachedUnusedAssets() end

function Framework.AssetManager:TryUnloadUnusedAssets() end

function Framework.AssetManager:ForceUnloadUnusedAssets() end

---@param arg1 string
---@return string
function Framework.AssetManager.GetBundleNameByPath(arg1) end

---@param arg1 string
---@return string
function Framework.AssetManager.GetBundleNameByFloderPath(arg1) end

---@param arg1 string
---@return string
function Framework.AssetManager.GetAssetNameByPath(arg1) end

---@class Framework.AudioPlayer : Framework.FrameworkComponent
---@field Instance Framework.AudioPlayer? of the class, read-only
---@field SourcePoolSize integer of the class, read-only
Framework.AudioPlayer = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 number
---@param arg4 number
---@param arg5? function
---@return integer
function Framework.AudioPlayer:PlaySound(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 integer
---@param arg3 number
---@param arg4 number
---@param arg5? function
---@return integer
function Framework.AudioPlayer:PlayMusic(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
function Framework.AudioPlayer:Stop(arg1) end

function Framework.AudioPlayer:StopAll() end

---@param arg1 number
function Framework.AudioPlayer:SetSoundVolume(arg1) end

---@param arg1 number
function Framework.AudioPlayer:SetMusicVolume(arg1) end

---@param arg1 string[]
function Framework.AudioPlayer:PreloadAudio(arg1) end

---@enum Framework.AudioType
Framework.AudioType = {
  Sound = 0,
  Music = 1,
}

---@class Framework.Bezier
Framework.Bezier = {}

---@param arg1 Engine.Vector3[]
---@param arg2 number
---@return Engine.Vector3
---@overload fun(arg1: Engine.Vector3, arg2: Engine.Vector3, arg3: Engine.Vector3, arg4: number): Engine.Vector3
---@overload fun(arg1: Engine.Vector3, arg2: Engine.Vector3, arg3: Engine.Vector3, arg4: Engine.Vector3, arg5: number): Engine.Vector3
---@overload fun(arg1: Engine.Vector3, arg2: Engine.Vector3, arg3: Engine.Vector3, arg4: Engine.Vector3, arg5: Engine.Vector3, arg6: number): Engine.Vector3
---@overload fun(arg1: Engine.Vector3, arg2: Engine.Vector3, arg3: Engine.Vector3, arg4: Engine.Vector3, arg5: Engine.Vector3, arg6: Engine.Vector3, arg7: number): Engine.Vector3
function Framework.Bezier.GetPoint(arg1, arg2) end

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@param arg3 Engine.Vector3
---@param arg4 number
---@return Engine.Vector3
---@overload fun(arg1: Engine.Vector3, arg2: Engine.Vector3, arg3: Engine.Vector3, arg4: Engine.Vector3, arg5: number): Engine.Vector3
function Framework.Bezier.GetFirstDerivative(arg1, arg2, arg3, arg4) end

---@class Framework.BezierTweener : Engine.Behaviour
---@field _tweenType Framework.BezierTweener.TweenType
---@field _points Engine.Vector3[]
---@field _currentValue Engine.Vector3
---@field tweenType integer
---@field points Engine.Vector3[]
Framework.BezierTweener = {}

---@param arg1 Engine.Vector3[]
function Framework.BezierTweener:SetPoints(arg1) end

---@param arg1 number
---@param arg2 number
---@return Framework.Tweener?
---@overload fun(self: Framework.BezierTweener, arg1: Engine.Vector3[], arg2: number, arg3: number)
function Framework.BezierTweener:To(arg1, arg2) end

---@param arg1? boolean
function Framework.BezierTweener:Kill(arg1) end

---@param arg1? function
function Framework.BezierTweener:OnComplete(arg1) end

---@return Engine.Vector3
function Framework.BezierTweener:GetValue() end

---@enum Framework.BezierTweener.TweenType
Framework.BezierTweener.TweenType = {
  AnchoredPos = 1,
  LocalPostion = 2,
  Postion = 3,
}

---@enum Framework.BundleLoadType
Framework.BundleLoadType = {
  Default = 0,
  Dependency = 1,
  Manifeset = 2,
  LuaBundle = 3,
  RemoteBundle = 4,
}

---@class Framework.ButtonGroup : Engine.Behaviour
---@field _text Engine.Text?
---@field _icon Engine.Image?
---@field icon Engine.Image? read-only
---@field text Engine.Text? read-only
---@field textEffect Framework.TextEffect? read-only
---@field button Engine.Button? read-only
Framework.ButtonGroup = {}

---@param arg1 boolean
function Framework.ButtonGroup:SetGreyStatus(arg1) end

---@param arg1? Engine.Material
function Framework.ButtonGroup.SetGreyMaterial(arg1) end

---@class Framework.ClickAudio : Engine.Behaviour
---@field DefaultSound string of the class, read-only
---@field soundName string
---@field useCustom boolean
---@field customSoundID string
Framework.ClickAudio = {}

---@enum Framework.ClientType
Framework.ClientType = {
  TCP = 1,
  WS = 2,
  KCP = 3,
}

---@class Framework.CoroutineBehaviour : Engine.Behaviour
Framework.CoroutineBehaviour = {}

---@class Framework.CustomConst
---@field ReferenceResolution Engine.Vector2 read-only
---@field FullScreenTargetSize Engine.Vector2 read-only
Framework.CustomConst = {}

---@class Framework.DefaultEditorAssetLoader : Framework.IEditorAssetLoader
Framework.DefaultEditorAssetLoader = {}

---@return Framework.DefaultEditorAssetLoader?
function Framework.DefaultEditorAssetLoader.New() end

---@class Framework.DirectoryEx
Framework.DirectoryEx = {}

---@param arg1 string
---@return boolean
function Framework.DirectoryEx.Exists(arg1) end

---@param arg1 string
function Framework.DirectoryEx.CreateDirectory(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function Framework.DirectoryEx.Copy(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
function Framework.DirectoryEx.Move(arg1, arg2) end

---@param arg1 string
function Framework.DirectoryEx.Clear(arg1) end

---@param arg1 string
function Framework.DirectoryEx.CreateNewDirectory(arg1) end

---@param arg1 string
function Framework.DirectoryEx.Delete(arg1) end

---@param arg1 string
---@param arg2? string
---@return string[]
function Framework.DirectoryEx.GetFiles(arg1, arg2) end

---@param arg1 string
---@param arg2? string
---@return string[]
function Framework.DirectoryEx.GetDirectories(arg1, arg2) end

---@class Framework.DownloaderManager : Framework.FrameworkComponent
---@field Instance Framework.DownloaderManager? of the class, read-only
Framework.DownloaderManager = {}

---@class Framework.EditorInputField : Engine.Behaviour
---@field _inputFiled Engine.InputField?
---@field _submitButton Engine.Button?
---@field _closeButton Engine.Button?
Framework.EditorInputField = {}

---@param arg1? function
function Framework.EditorInputField:RegOnSubmit(arg1) end

---@param arg1? function
function Framework.EditorInputField:RegOnVisibleChange(arg1) end

function Framework.EditorInputField:Submit() end

function Framework.EditorInputField:Close() end

---@class Framework.EmptyForRaycast : Engine.Graphic
Framework.EmptyForRaycast = {}

---@class Framework.EngineEventListener : Engine.Object
---@field listener function?
Framework.EngineEventListener = {}

---@param arg1 string
---@param arg2 Engine.SceneObject
---@param arg3? function
---@return Framework.EngineEventListener?
function Framework.EngineEventListener.New(arg1, arg2, arg3) end

function Framework.EngineEventListener:Destroy() end

---@class Framework.EngineEventListenerType
---@field ButtonOnClick string read-only
---@field InputFieldOnValueChanged string read-only
---@field InputFieldOnEndEdit string read-only
---@field ScrollRectOnValueChanged string read-only
---@field ToggleOnValueChanged string read-only
---@field SliderOnValueChanged string read-only
---@field DropdownValueChanged string read-only
Framework.EngineEventListenerType = {}

---@class Framework.EventTriggerListener : Engine.EventTrigger
---@field onPointerClick Framework.UICallbackChain read-only
---@field onPointerDown Framework.UICallbackChain read-only
---@field onPointerUp Framework.UICallbackChain read-only
---@field onPointerEnter Framework.UICallbackChain read-only
---@field onPointerExit Framework.UICallbackChain read-only
Framework.EventTriggerListener = {}

---@param arg1 Engine.SceneObject
---@return Framework.EventTriggerListener?
---@overload fun(arg1: Engine.Transform): Framework.EventTriggerListener?
function Framework.EventTriggerListener.Get(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerClick(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerUp(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerEnter(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerExit(arg1) end

---@class Framework.EventTriggerManager : Framework.FrameworkComponent
---@field Instance Framework.EventTriggerManager? of the class, read-only
Framework.EventTriggerManager = {}

---@param arg1? Engine.SceneObject
---@param arg2? function
---@param arg3? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerClickListener(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.EventTriggerManager:RemovePointerClickListener(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? function
---@param arg3? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerDownListener(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.EventTriggerManager:RemovePointerDownListener(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? function
---@param arg3? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerUpListener(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.EventTriggerManager:RemovePointerUpListener(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? function
---@param arg3? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerEnterListener(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.EventTriggerManager:RemovePointerEnterListener(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? function
---@param arg3? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerExitListener(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.EventTriggerManager:RemovePointerExitListener(arg1, arg2) end

---@class Framework.FileDownloader : Engine.Object
---@field connSid integer
---@field maxRetryTimes integer
---@field retryTimes integer
Framework.FileDownloader = {}

---@param arg1 string
---@param arg2 string
---@return Framework.FileDownloader?
function Framework.FileDownloader.New(arg1, arg2) end

---@param arg1? function
---@param arg2? function
function Framework.FileDownloader:Download(arg1, arg2) end

---@param arg1 integer
---@return Engine.Routine?
function Framework.FileDownloader:DownloadInCoroutine(arg1) end

---@return string
function Framework.FileDownloader:GetURL() end

---@return string?
function Framework.FileDownloader:GetBytes() end

---@param arg1 number
function Framework.FileDownloader:SetTimeout(arg1) end

---@param arg1 number
function Framework.FileDownloader.SetDefaultTimeout(arg1) end

function Framework.FileDownloader:Destroy() end

function Framework.FileDownloader:Dispose() end

---@class Framework.FileEx
Framework.FileEx = {}

---@param arg1 string
---@return boolean
function Framework.FileEx.Exists(arg1) end

---@param arg1 string
---@return string
function Framework.FileEx.ReadAllText(arg1) end

---@param arg1 string
---@return string?
function Framework.FileEx.ReadAllBytes(arg1) end

---@param arg1 string
---@return integer
function Framework.FileEx.GetFileSize(arg1) end

---@param arg1 string
---@param arg2 string
function Framework.FileEx.Copy(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function Framework.FileEx.Move(arg1, arg2) end

---@param arg1 string
function Framework.FileEx.Delete(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3? boolean
---@overload fun(arg1: string, arg2: string, arg3: Framework.TextEncoding, arg4: boolean)
function Framework.FileEx.WriteAllText(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3? boolean
function Framework.FileEx.WriteAllBytes(arg1, arg2, arg3) end

---@param arg1 string
---@return Engine.DateTime
function Framework.FileEx.GetLastWriteTime(arg1) end

---@class Framework.FontManager : Framework.FrameworkComponent
---@field Instance Framework.FontManager? of the class, read-only
Framework.FontManager = {}

---@param arg1 string
---@param arg2? function
function Framework.FontManager:LoadFonts(arg1, arg2) end

---@param arg1? Engine.Text
---@param arg2 string
function Framework.FontManager:SetFont(arg1, arg2) end

---@class Framework.FrameworkComponent : Engine.Behaviour
Framework.FrameworkComponent = {}

function Framework.FrameworkComponent:Restart() end

---@class Framework.FullScreenAdaptiver : Engine.Behaviour
---@field _targetSize Engine.Vector2
---@field _scaleType Framework.ScaleType
---@field scale number
Framework.FullScreenAdaptiver = {}

---@class Framework.GameObjectHolder : Engine.Behaviour
---@field _keys string[]
---@field _objects Engine.SceneObject[]
Framework.GameObjectHolder = {}

---@param arg1? table
function Framework.GameObjectHolder:CopyToLuaTable(arg1) end

---@return string
function Framework.GameObjectHolder:ToString() end

---@class Framework.GameObjectPool : Engine.Object
Framework.GameObjectPool = {}

---@param arg1? Engine.SceneObject
---@param arg2 integer
---@return Framework.GameObjectPool?
function Framework.GameObjectPool.New(arg1, arg2) end

---@return Engine.SceneObject?
function Framework.GameObjectPool:Retrive() end

---@param arg1? Engine.SceneObject
function Framework.GameObjectPool:Recycle(arg1) end

function Framework.GameObjectPool:Destroy() end

---@class Framework.HTTPRequestSender : Framework.FrameworkComponent
---@field Instance Framework.HTTPRequestSender? of the class, read-only
Framework.HTTPRequestSender = {}

---@param arg1? function
---@param arg2? function
function Framework.HTTPRequestSender:Initialize(arg1, arg2) end

---@param arg1 string
---@param arg2? string[]
---@param arg3? string
---@param arg4 integer
---@param arg5 integer
---@param arg6 integer
---@param arg7 integer
function Framework.HTTPRequestSender:Send(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@class Framework.IEditorAssetLoader : Engine.Object
Framework.IEditorAssetLoader = {}

---@param arg1 string
---@param arg2? any
---@return any
function Framework.IEditorAssetLoader:LoadAsset(arg1, arg2) end

---@param arg1 string[]
function Framework.IEditorAssetLoader:SetActiveVariants(arg1) end

function Framework.IEditorAssetLoader:OnDestroy() end

---@class Framework.InnerScrollRect : Engine.ScrollRect
---@field dragDeltaRate number
---@field dragTarget Framework.InnerScrollRectDragTarget read-only
Framework.InnerScrollRect = {}

---@param arg1 Engine.PointerEventData
function Framework.InnerScrollRect:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.InnerScrollRect:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.InnerScrollRect:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Framework.InnerScrollRect:OnEndDrag(arg1) end

---@enum Framework.InnerScrollRectDragTarget
Framework.InnerScrollRectDragTarget = {
  Self = 0,
  Parent = 1,
  Uncertain = 2,
}

---@class Framework.Italic : Engine.Behaviour
---@field slope number
Framework.Italic = {}

---@class Framework.Keyboard : Engine.Behaviour
---@field text string
---@field _keyboardType Engine.InputFieldKeyboardType
---@field _inputType Framework.KeyboardInputType
---@field _multiLine boolean
Framework.Keyboard = {}

---@param arg1? function
function Framework.Keyboard:RegOnSubmit(arg1) end

---@param arg1? function
function Framework.Keyboard:RegOnVisibleChange(arg1) end

---@param arg1 string
function Framework.Keyboard:Open(arg1) end

function Framework.Keyboard:Close() end

---@enum Framework.KeyboardInputType
Framework.KeyboardInputType = {
  Standard = 0,
  AutoCorrect = 1,
  Password = 2,
}

---@class Framework.LocalNotificationComponent : Framework.FrameworkComponent
---@field Instance Framework.LocalNotificationComponent? of the class, read-only
---@field onPauseAction function[]
Framework.LocalNotificationComponent = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 integer
---@param arg5 Engine.Color
---@param arg6 string
function Framework.LocalNotificationComponent:AddNotification(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
function Framework.LocalNotificationComponent:RemoveNotification(arg1) end

---@param arg1? function
function Framework.LocalNotificationComponent:AddPauseAction(arg1) end

---@return any
function Framework.LocalNotificationComponent:GetLastNotification() end

---@return boolean
function Framework.LocalNotificationComponent:IsAuthorizationAlertShowed() end

---@param arg1? function
function Framework.LocalNotificationComponent:RequestAuthorizationDialog(arg1) end

---@class Framework.LocalizationFloat : Engine.Behaviour
---@field _originValue number
---@field _emptyValue number
---@field _type string
---@field _languages string[]?
---@field _values number[]?
---@field type string read-only
Framework.LocalizationFloat = {}

---@return number
function Framework.LocalizationFloat:GetValue() end

---@param arg1 string
---@param arg2 number
---@return number
function Framework.LocalizationFloat:GetLanguageValue(arg1, arg2) end

---@class Framework.LocalizationFonts : Engine.Asset
---@field _fontNames string[]
---@field _fonts Engine.Font[]
Framework.LocalizationFonts = {}

---@param arg1 string
---@return Engine.Font?
function Framework.LocalizationFonts:GetFont(arg1) end

---@class Framework.LocalizationSettings
---@field CurrentLanguage string
Framework.LocalizationSettings = {}

---@class Framework.LocalizationSprite : Engine.Behaviour
---@field _originValue Engine.Sprite?
---@field _emptyValue Engine.Sprite?
---@field _type string
---@field _languages string[]?
---@field _values Engine.Sprite[]?
Framework.LocalizationSprite = {}

---@class Framework.LocalizationTextSerializable : Engine.Behaviour
---@field _originValue string?
---@field _emptyValue string?
---@field _type string
---@field _languages string[]?
---@field _values string[]?
Framework.LocalizationTextSerializable = {}

---@class Framework.LocalizationVector2 : Engine.Behaviour
---@field _originValue Engine.Vector2
---@field _emptyValue Engine.Vector2
---@field _type string
---@field _languages string[]?
---@field _values Engine.Vector2[]?
---@field type string read-only
Framework.LocalizationVector2 = {}

---@return Engine.Vector2
function Framework.LocalizationVector2:GetValue() end

---@param arg1 string
---@param arg2 Engine.Vector2
---@return Engine.Vector2
function Framework.LocalizationVector2:GetLanguageValue(arg1, arg2) end

---@class Framework.LocalizationVector3 : Engine.Behaviour
---@field _originValue Engine.Vector3
---@field _emptyValue Engine.Vector3
---@field _type string
---@field _languages string[]?
---@field _values Engine.Vector3[]?
---@field type string read-only
Framework.LocalizationVector3 = {}

---@return Engine.Vector3
function Framework.LocalizationVector3:GetValue() end

---@param arg1 string
---@param arg2 Engine.Vector3
---@return Engine.Vector3
function Framework.LocalizationVector3:GetLanguageValue(arg1, arg2) end

---@class Framework.LocalizeText : Engine.Behaviour
---@field _key string
---@field _fontName string
---@field fontName string
Framework.LocalizeText = {}

---@class Framework.LuaBehaviour : Engine.Behaviour
---@field stringData string
Framework.LuaBehaviour = {}

---@param arg1? function
function Framework.LuaBehaviour:RegOnActiveChanged(arg1) end

---@param arg1 string
---@param arg2? Engine.SceneObject
---@param arg3? function
function Framework.LuaBehaviour:AddEngineEventListener(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? Engine.SceneObject
function Framework.LuaBehaviour:RemoveEngineEventListener(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 string
function Framework.LuaBehaviour:SetText(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 string
function Framework.LuaBehaviour:SetInputText(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? Engine.Sprite
---@param arg3 boolean
---@overload fun(self: Framework.LuaBehaviour, arg1?: Engine.SceneObject, arg2?: Engine.Texture2D, arg3: boolean)
function Framework.LuaBehaviour:SetSprite(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 number
function Framework.LuaBehaviour:SetAlpha(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@return number
function Framework.LuaBehaviour:GetAlpha(arg1) end

---@param arg1? Engine.SceneObject
---@param arg2 Engine.Color
function Framework.LuaBehaviour:SetColor(arg1, arg2) end

---@param arg1 string[]
---@return string[]
function Framework.LuaBehaviour:CreateStringList(arg1) end

---@class Framework.LuaDelageteCreator
Framework.LuaDelageteCreator = {}

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Void(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Bool(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Float(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Double(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Vector2(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Vector3(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.String(arg1) end

---@param arg1? function
---@return function?
function Framework.LuaDelageteCreator.Object(arg1) end

---@class Framework.LuaManager : Framework.FrameworkComponent
---@field Instance Framework.LuaManager? of the class, read-only
Framework.LuaManager = {}

function Framework.LuaManager:InitStart() end

function Framework.LuaManager:RestartMain() end

---@param arg1 string
---@param arg2? Engine.Bundle
function Framework.LuaManager:AddSearchBundle(arg1, arg2) end

function Framework.LuaManager:ClearSearchBundle() end

---@param arg1 string
---@return any
function Framework.LuaManager:DoFile(arg1) end

---@param arg1 string
---@return string?
function Framework.LuaManager:FindFile(arg1) end

---@param arg1 string
---@return table?
function Framework.LuaManager:GetTable(arg1) end

---@param arg1 string
---@return function?
function Framework.LuaManager:GetFunction(arg1) end

---@param arg1 string
function Framework.LuaManager:CallFunction(arg1) end

---@return table?
function Framework.LuaManager:NewTable() end

function Framework.LuaManager:LuaGC() end

function Framework.LuaManager:Close() end

function Framework.LuaManager:AttachProfiler() end

function Framework.LuaManager:DetachProfiler() end

---@class Framework.Manager : Engine.Behaviour
Framework.Manager = {}

function Framework.Manager:RestartAllComponents() end

---@enum Framework.MaterialType
Framework.MaterialType = {
  Shared = 0,
  Instance = 1,
}

---@class Framework.NativeUtility
Framework.NativeUtility = {}

---@param arg1? string
function Framework.NativeUtility.CopyTextToClipboard(arg1) end

---@return string
function Framework.NativeUtility.GetTextFromClipboard() end

---@param arg1 string
---@return boolean
function Framework.NativeUtility.IsAppInstalled(arg1) end

---@return boolean
function Framework.NativeUtility.IsNotificationsEnabled() end

function Framework.NativeUtility.OpenAppSettings() end

---@param arg1 string
function Framework.NativeUtility.ToStore(arg1) end

---@return number
function Framework.NativeUtility.GetSystemUptime() end

---@param arg1? integer[]
---@param arg2? integer[]
---@param arg3 integer
---@param arg4 integer
function Framework.NativeUtility.Vibrate(arg1, arg2, arg3, arg4) end

function Framework.NativeUtility.TerminateApp() end

---@return string
function Framework.NativeUtility.GetSystemVersion() end

---@return string
function Framework.NativeUtility.GetOSVersion() end

---@return string
function Framework.NativeUtility.GetIdfv() end

---@return string
function Framework.NativeUtility.GetDeepLinkURL() end

---@class Framework.NetStreamClient : Framework.FrameworkComponent
---@field Instance Framework.NetStreamClient? of the class, read-only
---@field usingCrypt boolean
---@field cryptoKey string?
---@field status Framework.NetStreamStatus read-only
---@field onReceivePacketBytesDelegate function?
---@field onConnectStatusChangeDelegate function?
Framework.NetStreamClient = {}

---@param arg1 integer
---@param arg2 string
function Framework.NetStreamClient:Connect(arg1, arg2) end

function Framework.NetStreamClient:Reconnect() end

function Framework.NetStreamClient:Disconnect() end

---@param arg1 string
---@param arg2? boolean
function Framework.NetStreamClient:Send(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
---@overload fun(self: Framework.NetStreamClient, arg1: string, arg2: integer)
function Framework.NetStreamClient:SetParameter(arg1, arg2) end

---@param arg1 string
---@param ... any
function Framework.NetStreamClient:LogFormat(arg1, ...) end

---@enum Framework.NetStreamStatus
Framework.NetStreamStatus = {
  Idle = 0,
  Connecting = 1,
  Connected = 2,
  ConnectError = 3,
}

---@class Framework.NormalizedTweener : Engine.Behaviour
---@field _tweenType Framework.NormalizedTweener.TweenType
---@field _curveX Engine.Curve
---@field _curveY Engine.Curve
---@field _curveZ Engine.Curve
---@field _startValue Engine.Vector3
---@field _endValue Engine.Vector3
---@field _currentValue Engine.Vector3
Framework.NormalizedTweener = {}

---@param arg1 Engine.Vector3
---@param arg2 number
---@param arg3? number
---@return Framework.Tweener?
function Framework.NormalizedTweener:To(arg1, arg2, arg3) end

---@param arg1 Engine.Vector3
---@param arg2 number
---@param arg3? number
---@return Framework.Tweener?
function Framework.NormalizedTweener:By(arg1, arg2, arg3) end

---@param arg1? boolean
function Framework.NormalizedTweener:Kill(arg1) end

---@param arg1? function
function Framework.NormalizedTweener:OnComplete(arg1) end

---@param arg1? function
function Framework.NormalizedTweener:OnCompleteCS(arg1) end

---@param arg1 integer
function Framework.NormalizedTweener:SetType(arg1) end

---@enum Framework.NormalizedTweener.TweenType
Framework.NormalizedTweener.TweenType = {
  AnchoredPos = 0,
  LocalPostion = 1,
  Postion = 2,
  Rotation = 3,
}

---@class Framework.NormalizedTweenerController : Engine.Behaviour
---@field play boolean
---@field reset boolean
---@field timeScale number
---@field time number
---@field _currentTime number
Framework.NormalizedTweenerController = {}

---@class Framework.NormalizedTweenerEditor : Engine.Behaviour
---@field tweenType Framework.NormalizedTweenerEditor.TweenType
---@field curveX Engine.Curve
---@field curveY Engine.Curve
---@field startValue Engine.Vector2
---@field endValue Engine.Vector2
---@field duration number
---@field delay number
---@field play boolean
---@field reset boolean
---@field _currentValue Engine.Vector2
---@field _templateScript Framework.NormalizedTweenerEditor?
Framework.NormalizedTweenerEditor = {}

---@param arg1 number
function Framework.NormalizedTweenerEditor:SetNormalizedTime(arg1) end

---@enum Framework.NormalizedTweenerEditor.TweenType
Framework.NormalizedTweenerEditor.TweenType = {
  AnchoredPos = 0,
  LocalPostion = 1,
  Postion = 2,
}

---@class Framework.PacketBuilder : Engine.Object
---@field PACK_HEAD_LENGTH integer of the class, read-only
---@field PACK_HEAD_MAGIC_START_STR string of the class, read-only
---@field usingCrypt boolean
---@field cryptoKey string?
Framework.PacketBuilder = {}

---@return Framework.PacketBuilder?
function Framework.PacketBuilder.New() end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return string
function Framework.PacketBuilder:Build(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return string
function Framework.PacketBuilder:Parse(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return integer
function Framework.PacketBuilder:TryParsePacketLength(arg1, arg2, arg3) end

---@class Framework.ParticleUtility
Framework.ParticleUtility = {}

---@param arg1? any
---@param arg2 Engine.Color
function Framework.ParticleUtility.SetParticleColor(arg1, arg2) end

---@param arg1? any
---@param arg2 Engine.Vector3
function Framework.ParticleUtility.SetParticleScale(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.ParticleUtility.SetParticleScaleX(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.ParticleUtility.SetParticleScaleY(arg1, arg2) end

---@param arg1? any
---@return boolean
function Framework.ParticleUtility.GetLoop(arg1) end

---@param arg1? any
---@param arg2 boolean
function Framework.ParticleUtility.SetLoop(arg1, arg2) end

---@param arg1? any
---@return number
function Framework.ParticleUtility.GetDuration(arg1) end

---@param arg1? any
---@param arg2 number
function Framework.ParticleUtility.SetDuration(arg1, arg2) end

---@param arg1? any
---@param arg2? Engine.Material
function Framework.ParticleUtility.SetRenderMaterial(arg1, arg2) end

---@param arg1? any
---@param arg2? Engine.Material
function Framework.ParticleUtility.SetTrailRenderMaterial(arg1, arg2) end

---@class Framework.PatchManager : Framework.FrameworkComponent
---@field Instance Framework.PatchManager? of the class, read-only
Framework.PatchManager = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 boolean
---@param arg5 boolean
---@return boolean
function Framework.PatchManager:InitializeParams(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@return boolean
function Framework.PatchManager:IsFileExitsInManifest(arg1) end

---@param arg1 string[]
---@return string[]
function Framework.PatchManager:GetExitsPathIn(arg1) end

---@param arg1 number
function Framework.PatchManager:SetProgressTimeout(arg1) end

---@param arg1? function
function Framework.PatchManager:LoadPatchManifest(arg1) end

---@param arg1? function
---@param arg2? function
function Framework.PatchManager:UpdatePatch(arg1, arg2) end

---@param arg1? function
function Framework.PatchManager:LoadRemoteManifest(arg1) end

---@param arg1 string[]
---@return number
function Framework.PatchManager:GetRemoteFileDownloadBytes(arg1) end

---@param arg1 string[]
---@param arg2? function
---@param arg3? function
---@return integer
function Framework.PatchManager:DownloadRemoteFile(arg1, arg2, arg3) end

---@param arg1 string
---@return boolean
function Framework.PatchManager:IsRemoteFileDownloaded(arg1) end

---@class Framework.Perspective : Engine.Behaviour
---@field angle number
Framework.Perspective = {}

---@class Framework.PrefabOptions : Engine.Behaviour
---@field _boolKeys string[]
---@field _boolValues boolean[]
Framework.PrefabOptions = {}

---@param arg1? table
function Framework.PrefabOptions:CopyToLuaTable(arg1) end

---@return table?
function Framework.PrefabOptions:GetOptions() end

---@param arg1 string
---@param arg2 boolean
---@return boolean
function Framework.PrefabOptions:GetBoolValue(arg1, arg2) end

---@class Framework.PrefabPlaceHolder : Engine.Behaviour
---@field Prefab any
---@field Tag string
Framework.PrefabPlaceHolder = {}

---@class Framework.RenderQueue : Engine.Behaviour
---@field _renderQueue integer
---@field _targetMaterial Framework.MaterialType
Framework.RenderQueue = {}

---@class Framework.RichText : Engine.Text
---@field _nodeObjects Engine.SceneObject[]
---@field _originText string
Framework.RichText = {}

---@return string
function Framework.RichText:GetOriginalText() end

---@param arg1 string
---@return Engine.SceneObject?
function Framework.RichText:GetGameObject(arg1) end

function Framework.RichText:Rebuild() end

function Framework.RichText:ClearNodes() end

---@param arg1? function
function Framework.RichText:RegHyperLinkHandler(arg1) end

---@enum Framework.RichTextType
Framework.RichTextType = {
  Image = 1,
  Prefab = 2,
  Text = 3,
  HyperLink = 4,
}

---@class Framework.SafeAreaAdaptiver : Engine.Behaviour
---@field AspectRatioThreshold number of the class, read-only
---@field ConstResolution Engine.Vector2 of the class, read-only
---@field ConstSafeArea Engine.Rect of the class, read-only
---@field HasDangerArea boolean of the class, read-only
---@field SafeArea Engine.Rect of the class, read-only
---@field ReferenceSafeArea Engine.Rect of the class, read-only
Framework.SafeAreaAdaptiver = {}

---@enum Framework.ScaleType
Framework.ScaleType = {
  Both = 0,
  OnlyX = 1,
  OnlyY = 2,
}

---@class Framework.ScreenAdaptiver : Engine.Behaviour
Framework.ScreenAdaptiver = {}

---@class Framework.Sequence : Framework.Tween
---@field sequence Engine.Sequence? read-only
Framework.Sequence = {}

---@return Framework.Sequence?
---@overload fun(arg1?: Engine.Sequence): Framework.Sequence?
function Framework.Sequence.New() end

---@param arg1 Framework.Tween
---@return Framework.Sequence?
function Framework.Sequence:Append(arg1) end

---@param arg1? function
---@return Framework.Sequence?
function Framework.Sequence:AppendCallback(arg1) end

---@param arg1 number
---@return Framework.Sequence?
function Framework.Sequence:AppendInterval(arg1) end

---@param arg1 number
---@param arg2 Framework.Tween
---@return Framework.Sequence?
function Framework.Sequence:Insert(arg1, arg2) end

---@param arg1 number
---@param arg2? function
---@return Framework.Sequence?
function Framework.Sequence:InsertCallback(arg1, arg2) end

---@class Framework.SetNativeSize : Engine.Behaviour
Framework.SetNativeSize = {}

---@class Framework.ShowSound : Engine.Behaviour
---@field DefaultSound string of the class, read-only
---@field soundName string
---@field useCustom boolean
---@field customSoundID string
Framework.ShowSound = {}

---@class Framework.SizeDeltaProgress : Engine.Behaviour
---@field _axis Framework.SizeDeltaProgress.Axis
---@field _target Engine.RectTransform?
---@field _minSize number
---@field _maxSize number
---@field _minDuration number
---@field _maxDuration number
---@field maxSize number
---@field target Engine.RectTransform? read-only
Framework.SizeDeltaProgress = {}

---@return number
function Framework.SizeDeltaProgress:GetValue() end

---@return number
function Framework.SizeDeltaProgress:GetDestValue() end

---@param arg1 number
---@return number
---@overload fun(self: Framework.SizeDeltaProgress, arg1: number, arg2: boolean): number
---@overload fun(self: Framework.SizeDeltaProgress, arg1: number, arg2?: function): number
---@overload fun(self: Framework.SizeDeltaProgress, arg1: number, arg2: boolean, arg3?: function): number
function Framework.SizeDeltaProgress:SetValue(arg1) end

---@enum Framework.SizeDeltaProgress.Axis
Framework.SizeDeltaProgress.Axis = {
  Horizontal = 0,
  Vertical = 1,
}

---@class Framework.SkewImage : Engine.Image
---@field offsetLeftBottom Engine.Vector3
---@field offsetRightBottom Engine.Vector3
---@field offsetLeftTop Engine.Vector3
---@field offsetRightTop Engine.Vector3
Framework.SkewImage = {}

---@class Framework.StringExtensions
Framework.StringExtensions = {}

---@param arg1 string
---@return string
function Framework.StringExtensions.ToLowerENUS(arg1) end

---@param arg1 string
---@return string
function Framework.StringExtensions.ToUpperENUS(arg1) end

---@class Framework.SupportedLanguages
---@field English string read-only
---@field German string read-only
---@field French string read-only
---@field Italian string read-only
---@field Turkish string read-only
---@field ChineseTraditional string read-only
---@field Spanish string read-only
---@field Chinese string read-only
---@field ChineseSimplified string read-only
---@field Dutch string read-only
---@field Indonesian string read-only
---@field Japanese string read-only
---@field Korean string read-only
---@field Norwegian string read-only
---@field Polish string read-only
---@field Portuguese string read-only
---@field Russian string read-only
---@field Swedish string read-only
---@field Thai string read-only
---@field Vietnamese string read-only
---@field SupportedList string[] read-only
---@field SystemMap table<string, string> read-only
---@field LanguageCodeMap table<string, string> read-only
---@field LanguageConfigNameMap table<string, string> read-only
---@field NativeLanguageMap table<string, string> read-only
Framework.SupportedLanguages = {}

---@return string
function Framework.SupportedLanguages.GetSystemLanguage() end

---@class Framework.SwapTabButton : Framework.TabButton
---@field _normalTarget Engine.SceneObject?
---@field _selectedTarget Engine.SceneObject?
Framework.SwapTabButton = {}

---@class Framework.TabButton : Engine.Behaviour
---@field _button Engine.Button?
---@field _tabGroup Framework.TabGroup?
---@field _index integer
---@field _isSelected boolean
Framework.TabButton = {}

---@return Engine.Button?
function Framework.TabButton:GetButton() end

---@class Framework.TabGroup : Engine.Behaviour
---@field _buttons Framework.TabButton[]
---@field selectedIndex integer read-only
---@field buttonCount integer read-only
Framework.TabGroup = {}

---@param arg1 integer
function Framework.TabGroup:Select(arg1) end

---@param arg1 integer
function Framework.TabGroup:SelectFromHigh(arg1) end

---@param arg1? function
function Framework.TabGroup:OnTabClicked(arg1) end

---@param arg1? function
function Framework.TabGroup:OnChanged(arg1) end

---@param arg1 integer
---@return Framework.TabButton?
function Framework.TabGroup:GetButton(arg1) end

---@class Framework.TextEffect : Engine.Behaviour
---@field Custom string of the class, read-only
---@field Grey string of the class, read-only
---@field _gradientType string?
---@field _shadowType string?
---@field _outlineType string?
---@field _italicType string?
---@field _gradientColor1 Engine.Color
---@field _gradientColor2 Engine.Color
---@field _shadowColor Engine.Color
---@field _outlineColor Engine.Color
---@field gradientType string? read-only
---@field shadowType string? read-only
---@field outlineType string? read-only
---@field italicType string? read-only
---@field isGrey boolean read-only
Framework.TextEffect = {}

function Framework.TextEffect:ApplyEffect() end

---@param arg1? string
function Framework.TextEffect:SetGradientType(arg1) end

---@param arg1? string
function Framework.TextEffect:SetShadowType(arg1) end

---@param arg1? string
function Framework.TextEffect:SetOutlineType(arg1) end

---@param arg1? string
function Framework.TextEffect:SetItalicType(arg1) end

---@param arg1 Engine.Color
function Framework.TextEffect:SetCustomShadowColor(arg1) end

---@param arg1 Engine.Color
function Framework.TextEffect:SetCustomOutlineColor(arg1) end

---@param arg1 Engine.Color
---@param arg2 Engine.Color
function Framework.TextEffect:SetCustomGradientColor(arg1, arg2) end

---@param arg1 boolean
function Framework.TextEffect:SetGreyEffect(arg1) end

---@enum Framework.TextEncoding
Framework.TextEncoding = {
  UTF8 = 0,
  ASCII = 1,
  Unicode = 2,
  BigEndianUnicode = 3,
  UTF32 = 4,
}

---@class Framework.TextureDownloader : Framework.FileDownloader
Framework.TextureDownloader = {}

---@param arg1 string
---@param arg2 string
---@return Framework.TextureDownloader?
function Framework.TextureDownloader.New(arg1, arg2) end

---@return Engine.Texture2D?
function Framework.TextureDownloader:GetTexture() end

---@return Engine.Sprite?
function Framework.TextureDownloader:GetSprite() end

function Framework.TextureDownloader:Destroy() end

---@class Framework.ThreadLoom : Framework.FrameworkComponent
---@field Instance Framework.ThreadLoom? of the class, read-only
Framework.ThreadLoom = {}

---@class Framework.TouchBridge : Framework.FrameworkComponent
---@field Instance Framework.TouchBridge? of the class, read-only
Framework.TouchBridge = {}

---@param arg1? table
function Framework.TouchBridge:Initialize(arg1) end

function Framework.TouchBridge:OnManagerDestroy() end

---@class Framework.TransformUtility
Framework.TransformUtility = {}

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetLocalPosX(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetLocalPosY(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetLocalPosZ(arg1, arg2) end

---@param arg1? any
---@param arg2 Engine.Vector3
function Framework.TransformUtility.SetLocalPos(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetAnchoredPosX(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetAnchoredPosY(arg1, arg2) end

---@param arg1? any
---@param arg2 Engine.Vector2
function Framework.TransformUtility.SetAnchoredPos(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetWidth(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetHeight(arg1, arg2) end

---@param arg1? any
---@param arg2 Engine.Vector2
function Framework.TransformUtility.SetSize(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetScaleX(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetScaleY(arg1, arg2) end

---@param arg1? any
---@param arg2 number
function Framework.TransformUtility.SetScaleZ(arg1, arg2) end

---@param arg1? any
---@param arg2 Engine.Vector3
function Framework.TransformUtility.SetScale(arg1, arg2) end

---@class Framework.Tween : Engine.Object
---@field timeScale number
Framework.Tween = {}

---@param arg1? Engine.Tween
---@return Framework.Tween?
function Framework.Tween.New(arg1) end

---@return Engine.Tween?
function Framework.Tween:GetTween() end

---@return boolean
function Framework.Tween:IsComplete() end

---@return boolean
function Framework.Tween:IsPlaying() end

---@param arg1? boolean
---@return number
function Framework.Tween:Duration(arg1) end

---@return integer
function Framework.Tween:CompletedLoops() end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:AddOnComplete(arg1) end

---@param arg1 number
---@return Framework.Tween?
function Framework.Tween:SetDelay(arg1) end

---@param arg1? boolean
---@return Framework.Tween?
function Framework.Tween:Complete(arg1) end

---@return Framework.Tween?
function Framework.Tween:Rewind() end

---@return Framework.Tween?
function Framework.Tween:Restart() end

---@param arg1 integer
---@param arg2? integer
---@return Framework.Tween?
function Framework.Tween:SetLoops(arg1, arg2) end

---@param arg1? boolean
---@return Framework.Tween?
function Framework.Tween:Kill(arg1) end

---@return Framework.Tween?
function Framework.Tween:Play() end

---@return Framework.Tween?
function Framework.Tween:Pause() end

---@param arg1 integer
---@return Framework.Tween?
function Framework.Tween:SetEase(arg1) end

---@param arg1? boolean
---@return Framework.Tween?
function Framework.Tween:SetAutoKill(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnUpdate(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnComplete(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnStepComplete(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnStart(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnKill(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnPause(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnPlay(arg1) end

---@param arg1? function
---@return Framework.Tween?
function Framework.Tween:OnRewind(arg1) end

---@class Framework.TweenFactory : Engine.Object
Framework.TweenFactory = {}

---@return Framework.TweenFactory?
function Framework.TweenFactory.New() end

---@param arg1 number
---@return Framework.Tweener?
function Framework.TweenFactory.NoneTo(arg1) end

---@param arg1? function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Framework.Tweener?
function Framework.TweenFactory.ValueTo(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 integer
---@return number
function Framework.TweenFactory.EasedValue(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOMove(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOLocalMove(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPos(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPos3D(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPosX(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPosY(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDelta(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDeltaX(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDeltaY(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 string
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOText(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScale(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScaleX(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScaleY(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Framework.Tweener?
---@overload fun(arg1: Engine.SceneObject, arg2: number, arg3: number, arg4: number, arg5: integer, arg6: number): Framework.Tweener?
function Framework.TweenFactory.DORotate(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOFade(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOCanvasGroupFade(arg1, arg2, arg3) end

---@param arg1 Engine.SceneObject
---@param arg2 string
---@param arg3 number
---@param arg4 number
---@return Framework.Sequence?
function Framework.TweenFactory.DOMaterialFade(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOColor(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Engine.SceneObject
---@param arg2 string
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@return Framework.Sequence?
function Framework.TweenFactory.DOMaterialColor(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOOffsetMin(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOOffsetMax(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOPreferredSize(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DONormalizedPos(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOHorizontalNormalizedPos(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOVerticalNormalizedPos(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@return Framework.Tweener?
function Framework.TweenFactory.DOFillAmount(arg1, arg2, arg3) end

---@class Framework.Tweener : Framework.Tween
---@field tweener Engine.Tweener? read-only
Framework.Tweener = {}

---@param arg1? Engine.Tweener
---@return Framework.Tweener?
function Framework.Tweener.New(arg1) end

---@return Framework.Tweener?
function Framework.Tweener:From() end

---@class Framework.UICallbackChain : Engine.Object
---@field IsEmpty boolean read-only
---@field Count integer read-only
Framework.UICallbackChain = {}

function Framework.UICallbackChain:Invoke() end

---@class Framework.Utility
Framework.Utility = {}

---@return string
function Framework.Utility.GetStreamingAssetsURL() end

---@return string
function Framework.Utility.GetPersistentDataURL() end

---@param arg1 Engine.Platform
---@return string
function Framework.Utility.GetPlatformFolder(arg1) end

---@return number
function Framework.Utility.GetNowTimestamp() end

---@param arg1 Engine.DateTime
---@return number
function Framework.Utility.ConvertUTCDateTimeToMillisecond(arg1) end

---@param arg1 Engine.DateTime
---@return integer
function Framework.Utility.ConvertUTCDateTimeToSecond(arg1) end

---@param arg1 string
function Framework.Utility.DeleteSavedFile(arg1) end

---@param arg1 string
---@param arg2 string[]
function Framework.Utility.DeleteUnusedFiles(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Framework.Utility.DeleteExpiredFile(arg1, arg2) end

---@param arg1? function
---@param arg2 number
function Framework.Utility.DelayCall(arg1, arg2) end

---@param arg1 string
---@return string
function Framework.Utility.ReadFileLuaByte(arg1) end

---@param arg1 string
---@return string
function Framework.Utility.EncodeUTF8String(arg1) end

---@param arg1 string
---@return string
function Framework.Utility.EncodeBase64(arg1) end

---@param arg1 string
---@return string
function Framework.Utility.DecodeBase64(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function Framework.Utility.AesEncrypt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function Framework.Utility.AesDecrypt(arg1, arg2) end

---@param arg1 string
---@param arg2? boolean
---@return string
function Framework.Utility.MD5File(arg1, arg2) end

---@return string
function Framework.Utility.GetGUID() end

function Framework.Utility.Vibrate() end

---@param arg1? string
---@return string
---@overload fun(arg1?: string, arg2: integer, arg3: integer): string
function Framework.Utility.ByteArrayToHexString(arg1) end

---@param arg1 string
---@param arg2? Engine.Texture2D
---@param arg3? string
function Framework.Utility.SaveTexture2D(arg1, arg2, arg3) end

---@param arg1 string
---@return string
---@return integer
function Framework.Utility.ParseEndPoint(arg1) end

---@param arg1 string
---@return Framework.AddressLookup?
function Framework.Utility.ParseIPAddress(arg1) end

---@param arg1 string
---@return Framework.AddressLookup?
function Framework.Utility.ParseDNS(arg1) end

---@param arg1 Engine.SpriteAtlas
---@return table?
function Framework.Utility.GetAtlasSprites(arg1) end

---@return Engine.Vector2
function Framework.Utility.GetResolution() end

---@return Engine.Vector2
function Framework.Utility.GetCanvasSize() end

---@param arg1? Engine.Transform
---@param arg2 boolean
---@return string
function Framework.Utility.GetTransformPath(arg1, arg2) end

---@param arg1? Engine.RectTransform
function Framework.Utility.ForceRebuildLayoutImmediate(arg1) end

---@param arg1? Engine.RectTransform
---@param arg2 Engine.Vector2
---@param arg3? Engine.Camera
---@return Engine.Vector2
function Framework.Utility.ScreenPointToLocalPoint(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2
---@param arg2? Engine.Camera
---@param arg3 Engine.RectTransform[]
---@return Engine.Vector2[]
function Framework.Utility.ScreenPointToLocalPoints(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 boolean
---@param arg3 integer
function Framework.Utility.SetOverrideSorting(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
function Framework.Utility.ResetOverrideSorting(arg1) end

---@param arg1? Engine.SceneObject
---@return Engine.CanvasGroup?
function Framework.Utility.GetOrAddCanvasGroup(arg1) end

---@param arg1? Engine.Canvas
function Framework.Utility.SetAdditionShaderChannelsTexCoord1(arg1) end

---@param arg1? Engine.SceneObject
---@param arg2 Engine.Color
---@overload fun(arg1?: Engine.SceneObject, arg2: Engine.Color[])
function Framework.Utility.SetMeshRenderColor(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? number[]
---@param arg3 number
---@param arg4? function
function Framework.Utility.MeshRendererFade(arg1, arg2, arg3, arg4) end

---@param arg1? Engine.SceneObject
---@return number[]
function Framework.Utility.GetMeshMaterialColors(arg1) end

---@param arg1? Engine.MeshRenderer
---@param arg2? Engine.Sprite
function Framework.Utility.SetMeshSprite(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? Engine.Material
function Framework.Utility.SetMaterial(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 number
function Framework.Utility.SetSkeletonGraphicAlpha(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 string
---@return number
function Framework.Utility.GetTextPreferredWidth(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.Utility.SetTextAlignment(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 string
function Framework.Utility.SetTextMeshPro(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@return table?
function Framework.Utility.GetWorldCorners(arg1) end

---@param arg1? Engine.SceneObject
---@return number
function Framework.Utility.GetParticleSystemLifeTime(arg1) end

---@param arg1? Engine.SceneObject
---@param arg2? function
function Framework.Utility.PlayParticles(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.Utility.Set3DParticlesOrder(arg1, arg2) end

---@param arg1? Engine.Animator
---@param arg2? Engine.Animator
---@param arg3 string[]
---@param arg4 integer
---@return integer
function Framework.Utility.SyncAnimatorState(arg1, arg2, arg3, arg4) end

---@param arg1? Engine.SceneObject
---@param arg2 boolean
function Framework.Utility.DealClickAudio(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 string
---@param arg3 boolean
function Framework.Utility.SetBehaviourEnabled(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2? function
function Framework.Utility.SetPlayVideoEnd(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? function
function Framework.Utility.SetPlayVideoStart(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Framework.Utility.SetGameObjectLayer(arg1, arg2) end

---@param arg1? Engine.Transform
---@param arg2 integer
function Framework.Utility.SetLayerHierarchy(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2? Engine.Transform
function Framework.Utility.SetPosConstraintSource(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 Engine.Color
---@param arg3 Engine.Color
function Framework.Utility.SetGradientColor(arg1, arg2, arg3) end

---@param arg1? Engine.Sprite
---@param arg2? Engine.Sprite
---@param arg3 integer
---@return Engine.Sprite?
function Framework.Utility.CreateSprite(arg1, arg2, arg3) end

---@class Framework.ViewLayer : Engine.Behaviour
---@field layerCanvas Engine.Canvas?
---@field layerCamera Engine.Camera?
---@field layerContainer Engine.Transform?
---@field layerName string read-only
---@field cameraDepth number read-only
Framework.ViewLayer = {}

---@class Framework.ViewOptions : Framework.PrefabOptions
---@field _showSound boolean
---@field showSound boolean
Framework.ViewOptions = {}

function Framework.ViewOptions:CheckShowSoundComponent() end

---@class Framework.VirtualList : Engine.Behaviour
---@field Rebuilding integer of the class, read-only
---@field requestInterval number
---@field allowReverseRequest boolean
---@field _itemPrefabs Engine.SceneObject[]
---@field itemCount integer read-only
---@field scrollRect Engine.ScrollRect? read-only
Framework.VirtualList = {}

---@param arg1? function
function Framework.VirtualList:RegOnInitializeItem(arg1) end

---@param arg1? function
function Framework.VirtualList:RegOnRequestItem(arg1) end

---@param arg1? function
function Framework.VirtualList:RegOnReleaseItem(arg1) end

---@param arg1? function
function Framework.VirtualList:RegOnDestroyItem(arg1) end

---@param arg1? function
function Framework.VirtualList:RegGetItemPrefabIndex(arg1) end

---@param arg1? Engine.SceneObject[]
function Framework.VirtualList:SetItemPrefabs(arg1) end

---@return Engine.SceneObject[]
function Framework.VirtualList:GetItemPrefabs() end

---@return Framework.VirtualListItem[]
function Framework.VirtualList:GetRequestedItems() end

function Framework.VirtualList:InitializeManually() end

---@param arg1 integer
function Framework.VirtualList:Rebuild(arg1) end

---@param arg1 integer
function Framework.VirtualList:AddItems(arg1) end

function Framework.VirtualList:ClearList() end

function Framework.VirtualList:ForceUpdateList() end

function Framework.VirtualList:ForceRebuildLayout() end

---@param arg1 integer
---@param arg2 boolean
function Framework.VirtualList:NotifyItemSizeChanging(arg1, arg2) end

---@param arg1 integer
function Framework.VirtualList:NotifyItemSizeChanged(arg1) end

---@enum Framework.VirtualListAxis
Framework.VirtualListAxis = {
  Horizontal = 0,
  Vertical = 1,
}

---@class Framework.VirtualListItem : Engine.Behaviour
---@field index integer
---@field prefabIndex integer
---@field size number read-only
---@field luaTarget table?
---@field rectTransform Engine.RectTransform? read-only
Framework.VirtualListItem = {}

---@param arg1 number
---@param arg2 boolean
---@return number
function Framework.VirtualListItem:CalculateSize(arg1, arg2) end
