---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Framework = {}

---@class Framework.AESPacketCrypto : Engine.Object
Framework.AESPacketCrypto = {}

---@return Framework.AESPacketCrypto?
function Framework.AESPacketCrypto.New() end

---@param buffer string
---@param key? string
---@return string
function Framework.AESPacketCrypto.Encrypt(buffer, key) end

---@param buffer string
---@param key? string
---@return string
function Framework.AESPacketCrypto.Decrypt(buffer, key) end

---@param inputData string
---@return string
function Framework.AESPacketCrypto.Md5Encode16(inputData) end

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

---@param eventName string
function Framework.AnimationEventStub:DispatchEvent(eventName) end

---@param eventName string
---@param handler? fun()
function Framework.AnimationEventStub:AddListener(eventName, handler) end

---@param eventName string
function Framework.AnimationEventStub:RemoveListener(eventName) end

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

---@param index integer
---@return any
function Framework.AssetGroupRequest:GetAsset(index) end

function Framework.AssetGroupRequest:Unload() end

function Framework.AssetGroupRequest:DisposeCallback() end

---@return boolean
function Framework.AssetGroupRequest:IsLoadComplete() end

---@class Framework.AssetHolder : Engine.Behaviour
---@field _keys string[]
---@field _objects any[]
Framework.AssetHolder = {}

---@param table? table
function Framework.AssetHolder:CopyToLuaTable(table) end

---@return string
function Framework.AssetHolder:ToString() end

---@class Framework.AssetManager : Framework.FrameworkComponent
---@field Instance Framework.AssetManager? of the class, read-only
---@field editorAssetLoader Framework.IEditorAssetLoader?
Framework.AssetManager = {}

--- Loads one asset; type is a class or its name, nil for any; the callback gets a list of the one asset
---@param path string
---@param type? table|string
---@param callback? fun(assets: any[])
---@return Framework.AssetGroupRequest?
---@overload fun(self: Framework.AssetManager, paths: string[], type?: table|string, callback?: fun(assets: any[])): Framework.AssetGroupRequest?
function Framework.AssetManager:LoadAsset(path, type, callback) end

--- Loads an object template; the callback gets the templates, not instances
---@param path string
---@param callback? fun(assets: any[])
---@return Framework.AssetGroupRequest?
---@overload fun(self: Framework.AssetManager, paths: string[], callback?: fun(assets: any[])): Framework.AssetGroupRequest?
function Framework.AssetManager:LoadPrefab(path, callback) end

---@return Engine.Routine?
function Framework.AssetManager:LoadManifest() end

---@return Engine.Routine?
function Framework.AssetManager:LoadLuaBundle() end

--- Lower-cases the names in the list in place
---@param variants? string[]
function Framework.AssetManager:SetActiveVariants(variants) end

---@param count integer
function Framework.AssetManager:SetMaxCacheCount(count) end

---@param seconds number
function Framework.AssetManager:SetMaxCacheTime(seconds) end

---@param seconds number
function Framework.AssetManager:SetUnloadUnusedAssetsInterval(seconds) end

function Framework.AssetManager:UnloadCachedUnusedAssets() end

function Framework.AssetManager:TryUnloadUnusedAssets() end

function Framework.AssetManager:ForceUnloadUnusedAssets() end

--- The bundle that holds the asset at path: Remote/Dealer/10001/Head.png is in remote_dealer_10001
---@param path string
---@return string
function Framework.AssetManager.GetBundleNameByPath(path) end

--- The bundle of the assets in the folder, with or without a trailing /
---@param folderPath string
---@return string
function Framework.AssetManager.GetBundleNameByFloderPath(folderPath) end

--- The asset's name in its bundle: the last segment of path, extension included
---@param path string
---@return string
function Framework.AssetManager.GetAssetNameByPath(path) end

---@class Framework.AudioPlayer : Framework.FrameworkComponent
---@field Instance Framework.AudioPlayer? of the class, read-only
---@field SourcePoolSize integer of the class, read-only
Framework.AudioPlayer = {}

---@param path string
---@param loopTimes integer
---@param delayTime number
---@param volume number
---@param onEnd? fun()
---@return integer
function Framework.AudioPlayer:PlaySound(path, loopTimes, delayTime, volume, onEnd) end

---@param path string
---@param loopTimes integer
---@param delayTime number
---@param volume number
---@param onEnd? fun()
---@return integer
function Framework.AudioPlayer:PlayMusic(path, loopTimes, delayTime, volume, onEnd) end

---@param trigger integer
function Framework.AudioPlayer:Stop(trigger) end

function Framework.AudioPlayer:StopAll() end

---@param volume number
function Framework.AudioPlayer:SetSoundVolume(volume) end

---@param volume number
function Framework.AudioPlayer:SetMusicVolume(volume) end

---@param paths string[]
function Framework.AudioPlayer:PreloadAudio(paths) end

---@enum Framework.AudioType
Framework.AudioType = {
  Sound = 0,
  Music = 1,
}

---@class Framework.Bezier
Framework.Bezier = {}

--- The point at t, 0..1, of the curve through the control points
---@param points Engine.Vector3[]
---@param t number
---@return Engine.Vector3
---@overload fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, t: number): Engine.Vector3
---@overload fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, t: number): Engine.Vector3
---@overload fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, p4: Engine.Vector3, t: number): Engine.Vector3
---@overload fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, p4: Engine.Vector3, p5: Engine.Vector3, t: number): Engine.Vector3
function Framework.Bezier.GetPoint(points, t) end

---@param p0 Engine.Vector3
---@param p1 Engine.Vector3
---@param p2 Engine.Vector3
---@param t number
---@return Engine.Vector3
---@overload fun(p0: Engine.Vector3, p1: Engine.Vector3, p2: Engine.Vector3, p3: Engine.Vector3, t: number): Engine.Vector3
function Framework.Bezier.GetFirstDerivative(p0, p1, p2, t) end

---@class Framework.BezierTweener : Engine.Behaviour
---@field _tweenType Framework.BezierTweener.TweenType
---@field _points Engine.Vector3[]
---@field _currentValue Engine.Vector3
---@field tweenType integer
---@field points Engine.Vector3[]
Framework.BezierTweener = {}

---@param points Engine.Vector3[]
function Framework.BezierTweener:SetPoints(points) end

---@param duration number
---@param delay number
---@return Framework.Tweener?
---@overload fun(self: Framework.BezierTweener, points: Engine.Vector3[], duration: number, delay: number)
function Framework.BezierTweener:To(duration, delay) end

---@param complete? boolean
function Framework.BezierTweener:Kill(complete) end

---@param handler? fun()
function Framework.BezierTweener:OnComplete(handler) end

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

---@param grey boolean
function Framework.ButtonGroup:SetGreyStatus(grey) end

---@param material? Engine.Material
function Framework.ButtonGroup.SetGreyMaterial(material) end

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

---@param path string
---@return boolean
function Framework.DirectoryEx.Exists(path) end

---@param path string
function Framework.DirectoryEx.CreateDirectory(path) end

---@param source string
---@param target string
---@param recursive boolean
function Framework.DirectoryEx.Copy(source, target, recursive) end

---@param source string
---@param target string
function Framework.DirectoryEx.Move(source, target) end

---@param path string
function Framework.DirectoryEx.Clear(path) end

---@param path string
function Framework.DirectoryEx.CreateNewDirectory(path) end

---@param path string
function Framework.DirectoryEx.Delete(path) end

---@param path string
---@param pattern? string
---@return string[]
function Framework.DirectoryEx.GetFiles(path, pattern) end

---@param path string
---@param pattern? string
---@return string[]
function Framework.DirectoryEx.GetDirectories(path, pattern) end

---@class Framework.DownloaderManager : Framework.FrameworkComponent
---@field Instance Framework.DownloaderManager? of the class, read-only
Framework.DownloaderManager = {}

---@class Framework.EditorInputField : Engine.Behaviour
---@field _inputFiled Engine.InputField?
---@field _submitButton Engine.Button?
---@field _closeButton Engine.Button?
Framework.EditorInputField = {}

---@param handler? fun(text: string)
function Framework.EditorInputField:RegOnSubmit(handler) end

---@param handler? fun(isVisible: boolean)
function Framework.EditorInputField:RegOnVisibleChange(handler) end

function Framework.EditorInputField:Submit() end

function Framework.EditorInputField:Close() end

---@class Framework.EmptyForRaycast : Engine.Graphic
Framework.EmptyForRaycast = {}

---@class Framework.EngineEventListener : Engine.Object
---@field listener (fun(...: any))? Called with what the engine event gives
Framework.EngineEventListener = {}

--- eventName is one of Framework.EngineEventListenerType: a click gives the handler nothing, an input field its text, a scroll view its position, a toggle a boolean, a slider a number and a dropdown the chosen index
---@param eventName string
---@param object Engine.SceneObject
---@param handler? fun(value?: string|Engine.Vector2|boolean|number)
---@return Framework.EngineEventListener?
function Framework.EngineEventListener.New(eventName, object, handler) end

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

---@param object Engine.SceneObject
---@return Framework.EventTriggerListener?
---@overload fun(transform: Engine.Transform): Framework.EventTriggerListener?
function Framework.EventTriggerListener.Get(object) end

---@param data Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerClick(data) end

---@param data Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerUp(data) end

---@param data Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerEnter(data) end

---@param data Engine.PointerEventData
function Framework.EventTriggerListener:OnPointerExit(data) end

---@class Framework.EventTriggerManager : Framework.FrameworkComponent
---@field Instance Framework.EventTriggerManager? of the class, read-only
Framework.EventTriggerManager = {}

---@param object? Engine.SceneObject
---@param handler? fun()
---@param topPriority? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerClickListener(object, handler, topPriority) end

---@param object? Engine.SceneObject
---@param number integer
function Framework.EventTriggerManager:RemovePointerClickListener(object, number) end

---@param object? Engine.SceneObject
---@param handler? fun()
---@param topPriority? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerDownListener(object, handler, topPriority) end

---@param object? Engine.SceneObject
---@param number integer
function Framework.EventTriggerManager:RemovePointerDownListener(object, number) end

---@param object? Engine.SceneObject
---@param handler? fun()
---@param topPriority? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerUpListener(object, handler, topPriority) end

---@param object? Engine.SceneObject
---@param number integer
function Framework.EventTriggerManager:RemovePointerUpListener(object, number) end

---@param object? Engine.SceneObject
---@param handler? fun()
---@param topPriority? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerEnterListener(object, handler, topPriority) end

---@param object? Engine.SceneObject
---@param number integer
function Framework.EventTriggerManager:RemovePointerEnterListener(object, number) end

---@param object? Engine.SceneObject
---@param handler? fun()
---@param topPriority? boolean
---@return integer
function Framework.EventTriggerManager:AddPointerExitListener(object, handler, topPriority) end

---@param object? Engine.SceneObject
---@param number integer
function Framework.EventTriggerManager:RemovePointerExitListener(object, number) end

---@class Framework.FileDownloader : Engine.Object
---@field connSid integer
---@field maxRetryTimes integer
---@field retryTimes integer
Framework.FileDownloader = {}

---@param url string
---@param savePath string
---@return Framework.FileDownloader?
function Framework.FileDownloader.New(url, savePath) end

---@param onComplete? fun(success: boolean)
---@param onProgress? fun(progress: number)
function Framework.FileDownloader:Download(onComplete, onProgress) end

---@param retryTime integer
---@return Engine.Routine?
function Framework.FileDownloader:DownloadInCoroutine(retryTime) end

---@return string
function Framework.FileDownloader:GetURL() end

---@return string?
function Framework.FileDownloader:GetBytes() end

---@param seconds number
function Framework.FileDownloader:SetTimeout(seconds) end

---@param seconds number
function Framework.FileDownloader.SetDefaultTimeout(seconds) end

function Framework.FileDownloader:Destroy() end

function Framework.FileDownloader:Dispose() end

---@class Framework.FileEx
Framework.FileEx = {}

---@param path string
---@return boolean
function Framework.FileEx.Exists(path) end

---@param path string
---@return string
function Framework.FileEx.ReadAllText(path) end

---@param path string
---@return string?
function Framework.FileEx.ReadAllBytes(path) end

---@param path string
---@return integer
function Framework.FileEx.GetFileSize(path) end

---@param source string
---@param target string
function Framework.FileEx.Copy(source, target) end

---@param source string
---@param target string
function Framework.FileEx.Move(source, target) end

---@param path string
function Framework.FileEx.Delete(path) end

---@param path string
---@param text string
---@param setNoBackupFlagOnIOS? boolean
---@overload fun(path: string, text: string, encoding: Framework.TextEncoding, setNoBackupFlagOnIOS: boolean)
function Framework.FileEx.WriteAllText(path, text, setNoBackupFlagOnIOS) end

---@param path string
---@param bytes string
---@param setNoBackupFlagOnIOS? boolean
function Framework.FileEx.WriteAllBytes(path, bytes, setNoBackupFlagOnIOS) end

---@param path string
---@return Engine.DateTime
function Framework.FileEx.GetLastWriteTime(path) end

---@class Framework.FontManager : Framework.FrameworkComponent
---@field Instance Framework.FontManager? of the class, read-only
Framework.FontManager = {}

---@param path string
---@param callback? fun()
function Framework.FontManager:LoadFonts(path, callback) end

---@param text? Engine.Text
---@param fontName string
function Framework.FontManager:SetFont(text, fontName) end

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

---@param table? table
function Framework.GameObjectHolder:CopyToLuaTable(table) end

---@return string
function Framework.GameObjectHolder:ToString() end

---@class Framework.GameObjectPool : Engine.Object
Framework.GameObjectPool = {}

---@param prefab? Engine.SceneObject
---@param size integer
---@return Framework.GameObjectPool?
function Framework.GameObjectPool.New(prefab, size) end

---@return Engine.SceneObject?
function Framework.GameObjectPool:Retrive() end

---@param object? Engine.SceneObject
function Framework.GameObjectPool:Recycle(object) end

function Framework.GameObjectPool:Destroy() end

---@class Framework.HTTPRequestSender : Framework.FrameworkComponent
---@field Instance Framework.HTTPRequestSender? of the class, read-only
Framework.HTTPRequestSender = {}

---@param onSuccess? fun(requestIndex: integer, data: string)
---@param onError? fun(requestIndex: integer, error: string)
function Framework.HTTPRequestSender:Initialize(onSuccess, onError) end

---@param url string
---@param headers? string[]
---@param data? string
---@param timeout integer
---@param requestIndex integer
---@param connId integer
---@param retriedTimes integer
function Framework.HTTPRequestSender:Send(url, headers, data, timeout, requestIndex, connId, retriedTimes) end

---@class Framework.IEditorAssetLoader : Engine.Object
Framework.IEditorAssetLoader = {}

---@param path string
---@param type? table|string
---@return any
function Framework.IEditorAssetLoader:LoadAsset(path, type) end

---@param variants string[]
function Framework.IEditorAssetLoader:SetActiveVariants(variants) end

function Framework.IEditorAssetLoader:OnDestroy() end

---@class Framework.InnerScrollRect : Engine.ScrollRect
---@field dragDeltaRate number
---@field dragTarget Framework.InnerScrollRectDragTarget read-only
Framework.InnerScrollRect = {}

---@param data Engine.PointerEventData
function Framework.InnerScrollRect:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Framework.InnerScrollRect:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Framework.InnerScrollRect:OnDrag(data) end

---@param data Engine.PointerEventData
function Framework.InnerScrollRect:OnEndDrag(data) end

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

---@param handler? fun(text: string)
function Framework.Keyboard:RegOnSubmit(handler) end

---@param handler? fun(isVisible: boolean)
function Framework.Keyboard:RegOnVisibleChange(handler) end

---@param text string
function Framework.Keyboard:Open(text) end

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

---@param name string
---@param title string
---@param message string
---@param delaySeconds integer
---@param titleColor Engine.Color
---@param stringData string
function Framework.LocalNotificationComponent:AddNotification(name, title, message, delaySeconds, titleColor, stringData) end

---@param name string
function Framework.LocalNotificationComponent:RemoveNotification(name) end

---@param onPause? fun()
function Framework.LocalNotificationComponent:AddPauseAction(onPause) end

---@return any
function Framework.LocalNotificationComponent:GetLastNotification() end

---@return boolean
function Framework.LocalNotificationComponent:IsAuthorizationAlertShowed() end

---@param onEnd? fun(granted: boolean, text: string)
function Framework.LocalNotificationComponent:RequestAuthorizationDialog(onEnd) end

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

---@param language string
---@param fallback number
---@return number
function Framework.LocalizationFloat:GetLanguageValue(language, fallback) end

---@class Framework.LocalizationFonts : Engine.Asset
---@field _fontNames string[]
---@field _fonts Engine.Font[]
Framework.LocalizationFonts = {}

---@param name string
---@return Engine.Font?
function Framework.LocalizationFonts:GetFont(name) end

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

---@param language string
---@param fallback Engine.Vector2
---@return Engine.Vector2
function Framework.LocalizationVector2:GetLanguageValue(language, fallback) end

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

---@param language string
---@param fallback Engine.Vector3
---@return Engine.Vector3
function Framework.LocalizationVector3:GetLanguageValue(language, fallback) end

---@class Framework.LocalizeText : Engine.Behaviour
---@field _key string
---@field _fontName string
---@field fontName string
Framework.LocalizeText = {}

---@class Framework.LuaBehaviour : Engine.Behaviour
---@field stringData string
Framework.LuaBehaviour = {}

---@param handler? fun(active: boolean)
function Framework.LuaBehaviour:RegOnActiveChanged(handler) end

--- eventName is one of Framework.EngineEventListenerType: a click gives the handler nothing, an input field its text, a scroll view its position, a toggle a boolean, a slider a number and a dropdown the chosen index
---@param eventName string
---@param object? Engine.SceneObject
---@param handler? fun(value?: string|Engine.Vector2|boolean|number)
function Framework.LuaBehaviour:AddEngineEventListener(eventName, object, handler) end

---@param eventName string
---@param object? Engine.SceneObject
function Framework.LuaBehaviour:RemoveEngineEventListener(eventName, object) end

---@param object? Engine.SceneObject
---@param text string
function Framework.LuaBehaviour:SetText(object, text) end

---@param object? Engine.SceneObject
---@param text string
function Framework.LuaBehaviour:SetInputText(object, text) end

---@param object? Engine.SceneObject
---@param sprite? Engine.Sprite
---@param setNativeSize boolean
---@overload fun(self: Framework.LuaBehaviour, object?: Engine.SceneObject, texture?: Engine.Texture2D, setNativeSize: boolean)
function Framework.LuaBehaviour:SetSprite(object, sprite, setNativeSize) end

---@param object? Engine.SceneObject
---@param alpha number
function Framework.LuaBehaviour:SetAlpha(object, alpha) end

---@param object? Engine.SceneObject
---@return number
function Framework.LuaBehaviour:GetAlpha(object) end

---@param object? Engine.SceneObject
---@param color Engine.Color
function Framework.LuaBehaviour:SetColor(object, color) end

---@param texts string[]
---@return string[]
function Framework.LuaBehaviour:CreateStringList(texts) end

---@class Framework.LuaDelageteCreator
Framework.LuaDelageteCreator = {}

---@param handler? fun()
---@return function?
function Framework.LuaDelageteCreator.Void(handler) end

---@param handler? fun(value: boolean)
---@return function?
function Framework.LuaDelageteCreator.Bool(handler) end

---@param handler? fun(value: number)
---@return function?
function Framework.LuaDelageteCreator.Float(handler) end

---@param handler? fun(value: number)
---@return function?
function Framework.LuaDelageteCreator.Double(handler) end

---@param handler? fun(value: Engine.Vector2)
---@return function?
function Framework.LuaDelageteCreator.Vector2(handler) end

---@param handler? fun(value: Engine.Vector3)
---@return function?
function Framework.LuaDelageteCreator.Vector3(handler) end

---@param handler? fun(value: string)
---@return function?
function Framework.LuaDelageteCreator.String(handler) end

---@param handler? fun(value: any)
---@return function?
function Framework.LuaDelageteCreator.Object(handler) end

---@class Framework.LuaManager : Framework.FrameworkComponent
---@field Instance Framework.LuaManager? of the class, read-only
Framework.LuaManager = {}

function Framework.LuaManager:InitStart() end

function Framework.LuaManager:RestartMain() end

---@param name string
---@param bundle? Engine.Bundle
function Framework.LuaManager:AddSearchBundle(name, bundle) end

function Framework.LuaManager:ClearSearchBundle() end

---@param fileName string
---@return any
function Framework.LuaManager:DoFile(fileName) end

---@param fileName string
---@return string?
function Framework.LuaManager:FindFile(fileName) end

---@param name string
---@return table?
function Framework.LuaManager:GetTable(name) end

---@param name string
---@return function?
function Framework.LuaManager:GetFunction(name) end

---@param name string
function Framework.LuaManager:CallFunction(name) end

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

---@param text? string
function Framework.NativeUtility.CopyTextToClipboard(text) end

---@return string
function Framework.NativeUtility.GetTextFromClipboard() end

---@param appName string
---@return boolean
function Framework.NativeUtility.IsAppInstalled(appName) end

---@return boolean
function Framework.NativeUtility.IsNotificationsEnabled() end

function Framework.NativeUtility.OpenAppSettings() end

---@param appID string
function Framework.NativeUtility.ToStore(appID) end

---@return number
function Framework.NativeUtility.GetSystemUptime() end

---@param timings? integer[]
---@param amplitudes? integer[]
---@param repeatIndex integer
---@param mode integer
function Framework.NativeUtility.Vibrate(timings, amplitudes, repeatIndex, mode) end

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
---@field onReceivePacketBytesDelegate (fun(id: integer, payload: string))?
---@field onConnectStatusChangeDelegate (fun(id: integer, status: Framework.NetStreamStatus|integer))?
Framework.NetStreamClient = {}

---@param clientType Framework.ClientType|integer
---@param endPoint string
function Framework.NetStreamClient:Connect(clientType, endPoint) end

function Framework.NetStreamClient:Reconnect() end

function Framework.NetStreamClient:Disconnect() end

---@param data string
---@param isRaw? boolean
function Framework.NetStreamClient:Send(data, isRaw) end

---@param name string
---@param value boolean
---@overload fun(self: Framework.NetStreamClient, name: string, value: integer)
function Framework.NetStreamClient:SetParameter(name, value) end

---@param pattern string
---@param ... any
function Framework.NetStreamClient:LogFormat(pattern, ...) end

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

---@param endValue Engine.Vector3
---@param duration number
---@param delay? number
---@return Framework.Tweener?
function Framework.NormalizedTweener:To(endValue, duration, delay) end

---@param start Engine.Vector3
---@param duration number
---@param delay? number
---@return Framework.Tweener?
function Framework.NormalizedTweener:By(start, duration, delay) end

---@param complete? boolean
function Framework.NormalizedTweener:Kill(complete) end

---@param handler? fun()
function Framework.NormalizedTweener:OnComplete(handler) end

---@param handler? fun()
function Framework.NormalizedTweener:OnCompleteCS(handler) end

---@param type Framework.NormalizedTweener.TweenType|integer
function Framework.NormalizedTweener:SetType(type) end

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

---@param time number
function Framework.NormalizedTweenerEditor:SetNormalizedTime(time) end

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

---@param buffer string
---@param startIndex integer
---@param length integer
---@return string
function Framework.PacketBuilder:Build(buffer, startIndex, length) end

---@param buffer string
---@param startIndex integer
---@param length integer
---@return string
function Framework.PacketBuilder:Parse(buffer, startIndex, length) end

---@param buffer string
---@param startIndex integer
---@param length integer
---@return integer
function Framework.PacketBuilder:TryParsePacketLength(buffer, startIndex, length) end

---@class Framework.ParticleUtility
Framework.ParticleUtility = {}

---@param target? any
---@param color Engine.Color
function Framework.ParticleUtility.SetParticleColor(target, color) end

---@param target? any
---@param scale Engine.Vector3
function Framework.ParticleUtility.SetParticleScale(target, scale) end

---@param target? any
---@param x number
function Framework.ParticleUtility.SetParticleScaleX(target, x) end

---@param target? any
---@param y number
function Framework.ParticleUtility.SetParticleScaleY(target, y) end

---@param target? any
---@return boolean
function Framework.ParticleUtility.GetLoop(target) end

---@param target? any
---@param loop boolean
function Framework.ParticleUtility.SetLoop(target, loop) end

---@param target? any
---@return number
function Framework.ParticleUtility.GetDuration(target) end

---@param target? any
---@param seconds number
function Framework.ParticleUtility.SetDuration(target, seconds) end

---@param target? any
---@param material? Engine.Material
function Framework.ParticleUtility.SetRenderMaterial(target, material) end

---@param target? any
---@param material? Engine.Material
function Framework.ParticleUtility.SetTrailRenderMaterial(target, material) end

---@class Framework.PatchManager : Framework.FrameworkComponent
---@field Instance Framework.PatchManager? of the class, read-only
Framework.PatchManager = {}

---@param rootURL string
---@param configSign string
---@param remoteConfigSign string
---@param forceUpdateRemote boolean
---@param onlyUpdateLua boolean
---@return boolean
function Framework.PatchManager:InitializeParams(rootURL, configSign, remoteConfigSign, forceUpdateRemote, onlyUpdateLua) end

---@param name string
---@return boolean
function Framework.PatchManager:IsFileExitsInManifest(name) end

---@param folders string[]
---@return string[]
function Framework.PatchManager:GetExitsPathIn(folders) end

---@param seconds number
function Framework.PatchManager:SetProgressTimeout(seconds) end

---@param onComplete? fun(ok: boolean, totalBytes: number)
function Framework.PatchManager:LoadPatchManifest(onComplete) end

---@param onComplete? fun(ok: boolean)
---@param updateProgress? fun(progress: number, loadedBytes: number, totalBytes: number)
function Framework.PatchManager:UpdatePatch(onComplete, updateProgress) end

---@param callback? fun(ok: boolean)
function Framework.PatchManager:LoadRemoteManifest(callback) end

---@param folders string[]
---@return number
function Framework.PatchManager:GetRemoteFileDownloadBytes(folders) end

---@param folders string[]
---@param onComplete? fun(ok: boolean)
---@param updateProgress? fun(progress: number, loadedBytes: number, totalBytes: number)
---@return integer
function Framework.PatchManager:DownloadRemoteFile(folders, onComplete, updateProgress) end

---@param folder string
---@return boolean
function Framework.PatchManager:IsRemoteFileDownloaded(folder) end

---@class Framework.Perspective : Engine.Behaviour
---@field angle number
Framework.Perspective = {}

---@class Framework.PrefabOptions : Engine.Behaviour
---@field _boolKeys string[]
---@field _boolValues boolean[]
Framework.PrefabOptions = {}

---@param table? table
function Framework.PrefabOptions:CopyToLuaTable(table) end

---@return table?
function Framework.PrefabOptions:GetOptions() end

---@param key string
---@param defaultValue boolean
---@return boolean
function Framework.PrefabOptions:GetBoolValue(key, defaultValue) end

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

---@param id string
---@return Engine.SceneObject?
function Framework.RichText:GetGameObject(id) end

function Framework.RichText:Rebuild() end

function Framework.RichText:ClearNodes() end

---@param handler? fun(id: string, innerText: string, hyperLinkContent: string)
function Framework.RichText:RegHyperLinkHandler(handler) end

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
---@overload fun(sequence?: Engine.Sequence): Framework.Sequence?
function Framework.Sequence.New() end

---@param tween Framework.Tween
---@return Framework.Sequence?
function Framework.Sequence:Append(tween) end

---@param handler? fun()
---@return Framework.Sequence?
function Framework.Sequence:AppendCallback(handler) end

---@param seconds number
---@return Framework.Sequence?
function Framework.Sequence:AppendInterval(seconds) end

---@param atPosition number
---@param tween Framework.Tween
---@return Framework.Sequence?
function Framework.Sequence:Insert(atPosition, tween) end

--- At atPosition seconds
---@param atPosition number
---@param handler? fun()
---@return Framework.Sequence?
function Framework.Sequence:InsertCallback(atPosition, handler) end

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

---@param value number
---@return number
---@overload fun(self: Framework.SizeDeltaProgress, value: number, playAnim: boolean): number
---@overload fun(self: Framework.SizeDeltaProgress, value: number, callback?: function): number
---@overload fun(self: Framework.SizeDeltaProgress, value: number, playAnim: boolean, callback?: function): number
function Framework.SizeDeltaProgress:SetValue(value) end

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

---@param text string
---@return string
function Framework.StringExtensions.ToLowerENUS(text) end

---@param text string
---@return string
function Framework.StringExtensions.ToUpperENUS(text) end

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

---@param index integer
function Framework.TabGroup:Select(index) end

---@param index integer
function Framework.TabGroup:SelectFromHigh(index) end

---@param func? fun(index: integer)
function Framework.TabGroup:OnTabClicked(func) end

---@param func? fun(selectedIndex: integer)
function Framework.TabGroup:OnChanged(func) end

---@param index integer
---@return Framework.TabButton?
function Framework.TabGroup:GetButton(index) end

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

---@param name? string
function Framework.TextEffect:SetGradientType(name) end

---@param name? string
function Framework.TextEffect:SetShadowType(name) end

---@param name? string
function Framework.TextEffect:SetOutlineType(name) end

---@param name? string
function Framework.TextEffect:SetItalicType(name) end

---@param color Engine.Color
function Framework.TextEffect:SetCustomShadowColor(color) end

---@param color Engine.Color
function Framework.TextEffect:SetCustomOutlineColor(color) end

---@param color1 Engine.Color
---@param color2 Engine.Color
function Framework.TextEffect:SetCustomGradientColor(color1, color2) end

---@param isGrey boolean
function Framework.TextEffect:SetGreyEffect(isGrey) end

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

---@param url string
---@param savePath string
---@return Framework.TextureDownloader?
function Framework.TextureDownloader.New(url, savePath) end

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

---@param table? table
function Framework.TouchBridge:Initialize(table) end

function Framework.TouchBridge:OnManagerDestroy() end

---@class Framework.TransformUtility
Framework.TransformUtility = {}

---@param target? any
---@param x number
function Framework.TransformUtility.SetLocalPosX(target, x) end

---@param target? any
---@param y number
function Framework.TransformUtility.SetLocalPosY(target, y) end

---@param target? any
---@param z number
function Framework.TransformUtility.SetLocalPosZ(target, z) end

---@param target? any
---@param position Engine.Vector3
function Framework.TransformUtility.SetLocalPos(target, position) end

---@param target? any
---@param x number
function Framework.TransformUtility.SetAnchoredPosX(target, x) end

---@param target? any
---@param y number
function Framework.TransformUtility.SetAnchoredPosY(target, y) end

---@param target? any
---@param position Engine.Vector2
function Framework.TransformUtility.SetAnchoredPos(target, position) end

---@param target? any
---@param width number
function Framework.TransformUtility.SetWidth(target, width) end

---@param target? any
---@param height number
function Framework.TransformUtility.SetHeight(target, height) end

---@param target? any
---@param size Engine.Vector2
function Framework.TransformUtility.SetSize(target, size) end

---@param target? any
---@param x number
function Framework.TransformUtility.SetScaleX(target, x) end

---@param target? any
---@param y number
function Framework.TransformUtility.SetScaleY(target, y) end

---@param target? any
---@param z number
function Framework.TransformUtility.SetScaleZ(target, z) end

---@param target? any
---@param scale Engine.Vector3
function Framework.TransformUtility.SetScale(target, scale) end

---@class Framework.Tween : Engine.Object
---@field timeScale number
Framework.Tween = {}

---@param tween? Engine.Tween
---@return Framework.Tween?
function Framework.Tween.New(tween) end

---@return Engine.Tween?
function Framework.Tween:GetTween() end

---@return boolean
function Framework.Tween:IsComplete() end

---@return boolean
function Framework.Tween:IsPlaying() end

---@param includeLoops? boolean
---@return number
function Framework.Tween:Duration(includeLoops) end

---@return integer
function Framework.Tween:CompletedLoops() end

--- Runs after the completion handler already set
---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:AddOnComplete(handler) end

---@param seconds number
---@return Framework.Tween?
function Framework.Tween:SetDelay(seconds) end

---@param callbacks? boolean
---@return Framework.Tween?
function Framework.Tween:Complete(callbacks) end

---@return Framework.Tween?
function Framework.Tween:Rewind() end

---@return Framework.Tween?
function Framework.Tween:Restart() end

--- loops -1 is endless; type is an Engine.LoopType as a number
---@param loops integer
---@param type? integer
---@return Framework.Tween?
function Framework.Tween:SetLoops(loops, type) end

---@param complete? boolean
---@return Framework.Tween?
function Framework.Tween:Kill(complete) end

---@return Framework.Tween?
function Framework.Tween:Play() end

---@return Framework.Tween?
function Framework.Tween:Pause() end

---@param ease integer
---@return Framework.Tween?
function Framework.Tween:SetEase(ease) end

---@param autoKill? boolean
---@return Framework.Tween?
function Framework.Tween:SetAutoKill(autoKill) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnUpdate(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnComplete(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnStepComplete(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnStart(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnKill(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnPause(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnPlay(handler) end

---@param handler? fun()
---@return Framework.Tween?
function Framework.Tween:OnRewind(handler) end

--- Durations and positions in time are in seconds
---@class Framework.TweenFactory : Engine.Object
Framework.TweenFactory = {}

---@return Framework.TweenFactory?
function Framework.TweenFactory.New() end

---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.NoneTo(duration) end

--- Drives a value from start to endValue over duration seconds, handing each to setter
---@param setter? fun(value: number)
---@param start number
---@param endValue number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.ValueTo(setter, start, endValue, duration) end

---@param from number
---@param to number
---@param normalizedTime number
---@param ease integer
---@return number
function Framework.TweenFactory.EasedValue(from, to, normalizedTime, ease) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOMove(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOLocalMove(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPos(object, x, y, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPos3D(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param x number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPosX(object, x, duration) end

---@param object Engine.SceneObject
---@param y number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOAnchorPosY(object, y, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDelta(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param width number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDeltaX(object, width, duration) end

---@param object Engine.SceneObject
---@param height number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOSizeDeltaY(object, height, duration) end

---@param object Engine.SceneObject
---@param text string
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOText(object, text, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScale(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param x number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScaleX(object, x, duration) end

---@param object Engine.SceneObject
---@param y number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOScaleY(object, y, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param z number
---@param duration number
---@return Framework.Tweener?
---@overload fun(object: Engine.SceneObject, x: number, y: number, z: number, mode: integer, duration: number): Framework.Tweener?
function Framework.TweenFactory.DORotate(object, x, y, z, duration) end

---@param object Engine.SceneObject
---@param alpha number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOFade(object, alpha, duration) end

---@param object Engine.SceneObject
---@param alpha number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOCanvasGroupFade(object, alpha, duration) end

---@param object Engine.SceneObject
---@param property string
---@param alpha number
---@param duration number
---@return Framework.Sequence?
function Framework.TweenFactory.DOMaterialFade(object, property, alpha, duration) end

---@param object Engine.SceneObject
---@param r number
---@param g number
---@param b number
---@param a number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOColor(object, r, g, b, a, duration) end

---@param object Engine.SceneObject
---@param property string
---@param r number
---@param g number
---@param b number
---@param a number
---@param duration number
---@return Framework.Sequence?
function Framework.TweenFactory.DOMaterialColor(object, property, r, g, b, a, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOOffsetMin(object, x, y, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOOffsetMax(object, x, y, duration) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param duration number
---@param snapping boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOPreferredSize(object, x, y, duration, snapping) end

---@param object Engine.SceneObject
---@param x number
---@param y number
---@param duration number
---@param snapping boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DONormalizedPos(object, x, y, duration, snapping) end

---@param object Engine.SceneObject
---@param x number
---@param duration number
---@param snapping boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOHorizontalNormalizedPos(object, x, duration, snapping) end

---@param object Engine.SceneObject
---@param y number
---@param duration number
---@param snapping boolean
---@return Framework.Tweener?
function Framework.TweenFactory.DOVerticalNormalizedPos(object, y, duration, snapping) end

---@param object Engine.SceneObject
---@param amount number
---@param duration number
---@return Framework.Tweener?
function Framework.TweenFactory.DOFillAmount(object, amount, duration) end

---@class Framework.Tweener : Framework.Tween
---@field tweener Engine.Tweener? read-only
Framework.Tweener = {}

---@param tweener? Engine.Tweener
---@return Framework.Tweener?
function Framework.Tweener.New(tweener) end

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

---@param platform Engine.Platform
---@return string
function Framework.Utility.GetPlatformFolder(platform) end

---@return number
function Framework.Utility.GetNowTimestamp() end

---@param utcTime Engine.DateTime
---@return number
function Framework.Utility.ConvertUTCDateTimeToMillisecond(utcTime) end

---@param utcTime Engine.DateTime
---@return integer
function Framework.Utility.ConvertUTCDateTimeToSecond(utcTime) end

---@param filePath string
function Framework.Utility.DeleteSavedFile(filePath) end

---@param folderPath string
---@param usingFileNames string[]
function Framework.Utility.DeleteUnusedFiles(folderPath, usingFileNames) end

---@param folderPath string
---@param expireSeconds number
function Framework.Utility.DeleteExpiredFile(folderPath, expireSeconds) end

---@param action? fun()
---@param delay number
function Framework.Utility.DelayCall(action, delay) end

---@param filePath string
---@return string
function Framework.Utility.ReadFileLuaByte(filePath) end

---@param bytes string
---@return string
function Framework.Utility.EncodeUTF8String(bytes) end

---@param bytes string
---@return string
function Framework.Utility.EncodeBase64(bytes) end

---@param text string
---@return string
function Framework.Utility.DecodeBase64(text) end

---@param value string
---@param password string
---@return string
function Framework.Utility.AesEncrypt(value, password) end

---@param value string
---@param password string
---@return string
function Framework.Utility.AesDecrypt(value, password) end

---@param file string
---@param shorten? boolean
---@return string
function Framework.Utility.MD5File(file, shorten) end

---@return string
function Framework.Utility.GetGUID() end

function Framework.Utility.Vibrate() end

---@param bytes? string
---@return string
---@overload fun(bytes?: string, startIndex: integer, length: integer): string
function Framework.Utility.ByteArrayToHexString(bytes) end

---@param path string
---@param texture2D? Engine.Texture2D
---@param extension? string
function Framework.Utility.SaveTexture2D(path, texture2D, extension) end

---@param endPoint string
---@return string
---@return integer
function Framework.Utility.ParseEndPoint(endPoint) end

---@param ip string
---@return Framework.AddressLookup?
function Framework.Utility.ParseIPAddress(ip) end

---@param domain string
---@return Framework.AddressLookup?
function Framework.Utility.ParseDNS(domain) end

---@param atlas Engine.SpriteAtlas
---@return table?
function Framework.Utility.GetAtlasSprites(atlas) end

---@return Engine.Vector2
function Framework.Utility.GetResolution() end

---@return Engine.Vector2
function Framework.Utility.GetCanvasSize() end

---@param transform? Engine.Transform
---@param editorOnly boolean
---@return string
function Framework.Utility.GetTransformPath(transform, editorOnly) end

---@param rect? Engine.RectTransform
function Framework.Utility.ForceRebuildLayoutImmediate(rect) end

---@param rect? Engine.RectTransform
---@param screenPoint Engine.Vector2
---@param camera? Engine.Camera
---@return Engine.Vector2
function Framework.Utility.ScreenPointToLocalPoint(rect, screenPoint, camera) end

---@param screenPoint Engine.Vector2
---@param camera? Engine.Camera
---@param rects Engine.RectTransform[]
---@return Engine.Vector2[]
function Framework.Utility.ScreenPointToLocalPoints(screenPoint, camera, rects) end

---@param object? Engine.SceneObject
---@param blockRaycaster boolean
---@param order integer
function Framework.Utility.SetOverrideSorting(object, blockRaycaster, order) end

---@param object? Engine.SceneObject
function Framework.Utility.ResetOverrideSorting(object) end

---@param object? Engine.SceneObject
---@return Engine.CanvasGroup?
function Framework.Utility.GetOrAddCanvasGroup(object) end

---@param canvas? Engine.Canvas
function Framework.Utility.SetAdditionShaderChannelsTexCoord1(canvas) end

---@param object? Engine.SceneObject
---@param color Engine.Color
---@overload fun(object?: Engine.SceneObject, colors: Engine.Color[])
function Framework.Utility.SetMeshRenderColor(object, color) end

---@param object? Engine.SceneObject
---@param alphas? number[]
---@param seconds number
---@param onComplete? fun()
function Framework.Utility.MeshRendererFade(object, alphas, seconds, onComplete) end

---@param object? Engine.SceneObject
---@return number[]
function Framework.Utility.GetMeshMaterialColors(object) end

---@param renderer? Engine.MeshRenderer
---@param sprite? Engine.Sprite
function Framework.Utility.SetMeshSprite(renderer, sprite) end

---@param object? Engine.SceneObject
---@param material? Engine.Material
function Framework.Utility.SetMaterial(object, material) end

---@param object? Engine.SceneObject
---@param alpha number
function Framework.Utility.SetSkeletonGraphicAlpha(object, alpha) end

---@param object? Engine.SceneObject
---@param text string
---@return number
function Framework.Utility.GetTextPreferredWidth(object, text) end

--- alignment runs from 0 upper left to 8 lower right, row by row
---@param object? Engine.SceneObject
---@param alignment Engine.TextAnchor|integer
function Framework.Utility.SetTextAlignment(object, alignment) end

---@param object? Engine.SceneObject
---@param text string
function Framework.Utility.SetTextMeshPro(object, text) end

---@param object? Engine.SceneObject
---@return table?
function Framework.Utility.GetWorldCorners(object) end

---@param object? Engine.SceneObject
---@return number
function Framework.Utility.GetParticleSystemLifeTime(object) end

---@param object? Engine.SceneObject
---@param onEnd? fun()
function Framework.Utility.PlayParticles(object, onEnd) end

---@param object? Engine.SceneObject
---@param order integer
function Framework.Utility.Set3DParticlesOrder(object, order) end

---@param source? Engine.Animator
---@param target? Engine.Animator
---@param names string[]
---@param layer integer
---@return integer
function Framework.Utility.SyncAnimatorState(source, target, names, layer) end

---@param object? Engine.SceneObject
---@param add boolean
function Framework.Utility.DealClickAudio(object, add) end

---@param object? Engine.SceneObject
---@param typeName string
---@param enabled boolean
function Framework.Utility.SetBehaviourEnabled(object, typeName, enabled) end

---@param object? Engine.SceneObject
---@param handler? fun()
function Framework.Utility.SetPlayVideoEnd(object, handler) end

---@param object? Engine.SceneObject
---@param handler? fun()
function Framework.Utility.SetPlayVideoStart(object, handler) end

---@param object? Engine.SceneObject
---@param layer integer
function Framework.Utility.SetGameObjectLayer(object, layer) end

---@param transform? Engine.Transform
---@param layer integer
function Framework.Utility.SetLayerHierarchy(transform, layer) end

---@param object? Engine.SceneObject
---@param source? Engine.Transform
function Framework.Utility.SetPosConstraintSource(object, source) end

---@param object? Engine.SceneObject
---@param color1 Engine.Color
---@param color2 Engine.Color
function Framework.Utility.SetGradientColor(object, color1, color2) end

---@param base? Engine.Sprite
---@param icon? Engine.Sprite
---@param count integer
---@return Engine.Sprite?
function Framework.Utility.CreateSprite(base, icon, count) end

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

---@param handler? fun(item: any): table
function Framework.VirtualList:RegOnInitializeItem(handler) end

---@param handler? fun(item: any)
function Framework.VirtualList:RegOnRequestItem(handler) end

---@param handler? fun(item: any)
function Framework.VirtualList:RegOnReleaseItem(handler) end

---@param handler? fun(item: any)
function Framework.VirtualList:RegOnDestroyItem(handler) end

---@param handler? fun(index: integer): integer
function Framework.VirtualList:RegGetItemPrefabIndex(handler) end

---@param templates? Engine.SceneObject[]
function Framework.VirtualList:SetItemPrefabs(templates) end

---@return Engine.SceneObject[]
function Framework.VirtualList:GetItemPrefabs() end

---@return Framework.VirtualListItem[]
function Framework.VirtualList:GetRequestedItems() end

function Framework.VirtualList:InitializeManually() end

---@param count integer
function Framework.VirtualList:Rebuild(count) end

---@param count integer
function Framework.VirtualList:AddItems(count) end

function Framework.VirtualList:ClearList() end

function Framework.VirtualList:ForceUpdateList() end

function Framework.VirtualList:ForceRebuildLayout() end

---@param index integer
---@param isChanging boolean
function Framework.VirtualList:NotifyItemSizeChanging(index, isChanging) end

---@param index integer
function Framework.VirtualList:NotifyItemSizeChanged(index) end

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

---@param spacing number
---@param isVertical boolean
---@return number
function Framework.VirtualListItem:CalculateSize(spacing, isVertical) end
