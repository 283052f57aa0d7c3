---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Game = {}
Game.GraphicsMgr = {}

---@class Game.AIHelpComponent : Framework.FrameworkComponent
---@field Instance Game.AIHelpComponent? of the class, read-only
---@field isInitialized boolean
Game.AIHelpComponent = {}

---@param appKey string
---@param domain string
---@param appID string
function Game.AIHelpComponent:Initialize(appKey, domain, appID) end

---@param callback? fun(count: integer)
function Game.AIHelpComponent:SetOnMessageCountArriveCallback(callback) end

---@param callback? fun()
function Game.AIHelpComponent:SetOnAIHelpSessionOpenCallback(callback) end

---@param callback? fun()
function Game.AIHelpComponent:SetOnAIHelpSessionCloseCallback(callback) end

---@param uid string
---@param userName string
---@param serverId string
---@param userTags string
---@param customData string
---@param isSyncCrmInfo boolean
function Game.AIHelpComponent:UpdateUserInfo(uid, userName, serverId, userTags, customData, isSyncCrmInfo) end

---@param language string
function Game.AIHelpComponent:UpdateSDKLanguage(language) end

---@param welcomeMessage string
---@param humanSupportButton boolean
---@param storyNode string
function Game.AIHelpComponent:ShowRobot(welcomeMessage, humanSupportButton, storyNode) end

---@param welcomeMessage string
---@param storyNode string
function Game.AIHelpComponent:ShowHumanSupport(welcomeMessage, storyNode) end

function Game.AIHelpComponent:ShowAllFAQSections() end

---@param sectionID string
function Game.AIHelpComponent:ShowFAQSection(sectionID) end

---@param faqID string
function Game.AIHelpComponent:ShowSingleFAQ(faqID) end

---@class Game.AdMobComponent : Framework.FrameworkComponent
---@field Instance Game.AdMobComponent? of the class, read-only
Game.AdMobComponent = {}

---@param luaService? table
---@param adUnitId string
function Game.AdMobComponent:Initialize(luaService, adUnitId) end

function Game.AdMobComponent:LoadRewardedAd() end

---@param id string
function Game.AdMobComponent:ShowRewardedAd(id) end

function Game.AdMobComponent:ShowMediationTestSuite() end

---@param id string
function Game.AdMobComponent:RemovePendingAd(id) end

---@return boolean
function Game.AdMobComponent:IsRewardedAdReady() end

---@class Game.AdjustComponent : Framework.FrameworkComponent
---@field Instance Game.AdjustComponent? of the class, read-only
Game.AdjustComponent = {}

---@param appToken string
---@param secretID integer
---@param secretInfo integer[]
---@param onDefferedDeepLink? fun(link: string)
function Game.AdjustComponent:Initialize(appToken, secretID, secretInfo, onDefferedDeepLink) end

---@param eventId? any
function Game.AdjustComponent:TrackEvent(eventId) end

---@param eventId? any
---@param currency string
---@param amount number
function Game.AdjustComponent:TrackRevenue(eventId, currency, amount) end

---@param uid string
function Game.AdjustComponent:SetUID(uid) end

---@param enable boolean
function Game.AdjustComponent:SetEnabled(enable) end

---@return boolean
function Game.AdjustComponent:IsEnabled() end

---@param offline boolean
function Game.AdjustComponent:SetOfflineMode(offline) end

---@return string
function Game.AdjustComponent:GetAdid() end

---@return string
function Game.AdjustComponent:GetIdfa() end

---@return string
function Game.AdjustComponent:GetGoogleID() end

---@return integer
function Game.AdjustComponent:GetAppTrackingAuthorizationStatus() end

---@param callback? fun(status: integer)
function Game.AdjustComponent:RequestTrackingAuthorization(callback) end

---@return table<string, any>
function Game.AdjustComponent:GetAttribution() end

---@param deepLink? string
function Game.AdjustComponent:DeferredDeeplinkCallback(deepLink) end

---@param record Game.AttributionRecord
function Game.AdjustComponent:AttributionChangedCallback(record) end

---@param result Game.AttributionEventResult
function Game.AdjustComponent:EventSuccessCallback(result) end

---@param result Game.AttributionEventResult
function Game.AdjustComponent:EventFailureCallback(result) end

---@param result Game.AttributionSessionResult
function Game.AdjustComponent:SessionSuccessCallback(result) end

---@param result Game.AttributionSessionResult
function Game.AdjustComponent:SessionFailureCallback(result) end

---@class Game.AntiMask : Engine.Mask
Game.AntiMask = {}

---@class Game.AntiMaskable : Engine.Behaviour
Game.AntiMaskable = {}

---@class Game.Antirotation : Engine.Behaviour
---@field destroyOnStart boolean
Game.Antirotation = {}

---@class Game.AttributionEvent : Engine.Object
---@field eventToken string read-only
Game.AttributionEvent = {}

---@param eventToken string
---@return Game.AttributionEvent?
function Game.AttributionEvent.New(eventToken) end

---@param key string
---@param value string
function Game.AttributionEvent:AddCallbackParameter(key, value) end

---@param key string
---@param value string
function Game.AttributionEvent:AddPartnerParameter(key, value) end

---@param amount number
---@param currency string
function Game.AttributionEvent:SetRevenue(amount, currency) end

---@class Game.AttributionEventResult
---@field message string
---@field timestamp string
---@field adid string
---@field eventToken string
---@field callbackId string
---@field jsonResponse string
---@field willRetry boolean
Game.AttributionEventResult = {}

---@class Game.AttributionObject : Engine.Behaviour
---@field startManually boolean
---@field sendInBackground boolean
---@field eventBuffering boolean
---@field launchDeferredDeeplink boolean
Game.AttributionObject = {}

---@class Game.AttributionRecord
---@field trackerToken string
---@field trackerName string
---@field network string
---@field campaign string
---@field adgroup string
---@field creative string
---@field clickLabel string
---@field adid string
---@field costType string
---@field costAmount number?
---@field costCurrency string
Game.AttributionRecord = {}

---@class Game.AttributionSessionResult
---@field message string
---@field timestamp string
---@field adid string
---@field jsonResponse string
---@field willRetry boolean
Game.AttributionSessionResult = {}

---@class Game.AutoFlip : Engine.Behaviour
---@field Mode Game.FlipMode
---@field PageFlipTime number
---@field TimeBetweenPages number
---@field DelayBeforeStarting number
---@field AutoStartFlip boolean
---@field ControledBook Game.Book?
---@field AnimationFramesCount integer
Game.AutoFlip = {}

function Game.AutoFlip:StartFlipping() end

function Game.AutoFlip:FlipRightPage() end

function Game.AutoFlip:FlipLeftPage() end

---@class Game.Book : Engine.Behaviour
---@field canvas Engine.Canvas?
---@field BookPanel Engine.RectTransform?
---@field background Engine.Sprite?
---@field bookPages Engine.Sprite[]
---@field interactable boolean
---@field enableShadowEffect boolean
---@field currentPage integer
---@field ClippingPlane Engine.Image?
---@field NextPageClip Engine.Image?
---@field Shadow Engine.Image?
---@field ShadowLTR Engine.Image?
---@field Left Engine.Image?
---@field LeftNext Engine.Image?
---@field Right Engine.Image?
---@field RightNext Engine.Image?
---@field LeftShadow Engine.Image?
---@field OnFlip Engine.Listeners read-only
---@field TotalPageCount integer read-only
---@field EndBottomLeft Engine.Vector3 read-only
---@field EndBottomRight Engine.Vector3 read-only
---@field Height number read-only
Game.Book = {}

---@param handler? fun()
function Game.Book:ReqOnFlipEndFunc(handler) end

---@param mouseScreenPos Engine.Vector3
---@return Engine.Vector3
function Game.Book:transformPoint(mouseScreenPos) end

function Game.Book:UpdateBook() end

---@param followLocation Engine.Vector3
function Game.Book:UpdateBookLTRToPoint(followLocation) end

---@param followLocation Engine.Vector3
function Game.Book:UpdateBookRTLToPoint(followLocation) end

---@param point Engine.Vector3
function Game.Book:DragRightPageToPoint(point) end

function Game.Book:OnMouseDragRightPage() end

---@param point Engine.Vector3
function Game.Book:DragLeftPageToPoint(point) end

function Game.Book:OnMouseDragLeftPage() end

function Game.Book:OnMouseRelease() end

function Game.Book:ReleasePage() end

function Game.Book:TweenForward() end

function Game.Book:TweenBack() end

---@param to Engine.Vector3
---@param duration number
---@param onFinish? fun()
---@return Engine.Routine?
function Game.Book:TweenTo(to, duration, onFinish) end

---@class Game.BuglyComponent : Framework.FrameworkComponent
---@field Instance Game.BuglyComponent? of the class, read-only
Game.BuglyComponent = {}

---@param uid string
function Game.BuglyComponent:SetUserID(uid) end

---@class Game.ChipAnimationState : Engine.Object
---@field duration number
---@field time number
---@field delay number
---@field curve Engine.Curve
---@field rotationSpeed Engine.Vector3
---@field position Engine.Vector3
---@field startPosition Engine.Vector3
---@field endPosition Engine.Vector3
---@field scale number
---@field startScale number
---@field endScale number
---@field nextState Game.ChipAnimationState?
---@field isCompleted boolean read-only
Game.ChipAnimationState = {}

---@return Game.ChipAnimationState?
function Game.ChipAnimationState.New() end

---@param deltaTime number
function Game.ChipAnimationState:Update(deltaTime) end

---@class Game.ChipConvergeAnimation : Engine.Behaviour
---@field _chipTemplate Engine.SceneObject?
---@field _materials Engine.Material[]
---@field _layer Game.LayerName
---@field _stopOnDisable boolean
---@field timeScale number
---@field initRotation boolean
---@field startScale Game.RangeFloat
---@field endScale Game.RangeFloat
---@field rotationSpeed Game.RangeFloat
---@field _explodeCurve Engine.Curve
---@field explodeDirection Engine.Vector3
---@field explodeSpeed Game.RangeFloat
---@field explodeDistance Game.RangeFloat
---@field _convergeCurve Engine.Curve
---@field convergeDelay number
---@field convergeSpeed Game.RangeFloat
---@field _isPlaying boolean
Game.ChipConvergeAnimation = {}

---@param chipCountList integer[]
---@param startPostion Engine.Vector3
---@param endPosition Engine.Vector3
function Game.ChipConvergeAnimation:Play(chipCountList, startPostion, endPosition) end

---@param onFirstReach? fun()
function Game.ChipConvergeAnimation:OnFirstReach(onFirstReach) end

---@param onComplete? fun()
function Game.ChipConvergeAnimation:OnComplete(onComplete) end

---@param scale number
function Game.ChipConvergeAnimation:ScaleChip(scale) end

---@class Game.CollapseListView : Game.CollapseNodeContainer
---@field elasticity number
---@field axis integer
---@field focusOnExpand boolean
---@field uniqueExpand boolean
---@field adjustPadding boolean
Game.CollapseListView = {}

---@param node? Game.CollapseNode
---@param expanded boolean
---@param immediate? boolean
function Game.CollapseListView:OnNodeClickEventEnd(node, expanded, immediate) end

function Game.CollapseListView:CollapseOther() end

---@param isWorld boolean
---@return Engine.Vector2
function Game.CollapseListView:GetCurrNodeLeftTopCorner(isWorld) end

---@param immediate? boolean
function Game.CollapseListView:FocusToCurrNode(immediate) end

---@param nodeIndex integer
---@param immediate? boolean
function Game.CollapseListView:FocusToNode(nodeIndex, immediate) end

---@class Game.CollapseNode : Game.CollapseNodeContainer
---@field rootCtrl Game.CollapseListView?
---@field parent Game.CollapseNodeContainer?
---@field button Engine.Button?
---@field container Engine.RectTransform?
---@field startSize number
---@field endSize number
---@field beforeStatusChange (fun(expanding: boolean))?
---@field afterStatusChanged (fun(expanded: boolean))?
---@field expanded boolean read-only
Game.CollapseNode = {}

function Game.CollapseNode:InitLayoutElement() end

---@param immediate? boolean
function Game.CollapseNode:Expand(immediate) end

function Game.CollapseNode:ExpandAll() end

function Game.CollapseNode:Collapse() end

function Game.CollapseNode:CollapseAll() end

---@class Game.CollapseNodeContainer : Engine.Behaviour
---@field children Game.CollapseNode[]
Game.CollapseNodeContainer = {}

---@param go? Engine.SceneObject
---@param button? Engine.SceneObject
---@param container? Engine.SceneObject
---@return Game.CollapseNode?
function Game.CollapseNodeContainer:RegChildNode(go, button, container) end

---@class Game.CollectState : Game.FountainState
---@field _started boolean
---@field _jumped boolean
Game.CollectState = {}

---@param trans? Engine.Transform
---@param container? Engine.Transform
---@param bezierPoints Engine.Vector3[]
---@param jumpLayerPos Engine.Vector3
---@return Game.CollectState?
function Game.CollectState.New(trans, container, bezierPoints, jumpLayerPos) end

---@class Game.ConfigFileLoader : Framework.FrameworkComponent
---@field Instance Game.ConfigFileLoader? of the class, read-only
---@field ConfigFailIgnore boolean
---@field OriginConfigDict table<string, string> read-only
Game.ConfigFileLoader = {}

---@return Engine.Routine?
function Game.ConfigFileLoader:Initialize() end

---@param rootURL string
---@param manifestFileName string
---@param requiredConfigList string[]
---@param requestTimeout integer
function Game.ConfigFileLoader:InitializeParams(rootURL, manifestFileName, requiredConfigList, requestTimeout) end

---@param count integer
function Game.ConfigFileLoader:SetMaxLoadingFileCount(count) end

---@param onComplete? fun(ok: boolean, names: string[])
function Game.ConfigFileLoader:LoadManifest(onComplete) end

---@param onComplete? fun(ok: boolean)
---@param onLoadSingleConfigSuccess? fun(name: string, data: string)
function Game.ConfigFileLoader:LoadAllConfig(onComplete, onLoadSingleConfigSuccess) end

---@param fileKey string
---@param fileName string
---@param onComplete? fun(name: string, data: string)
function Game.ConfigFileLoader:UpdateConfig(fileKey, fileName, onComplete) end

---@class Game.ContentSizeFitterEx : Engine.ContentSizeFitter
Game.ContentSizeFitterEx = {}

---@class Game.CosUploader : Engine.Object
Game.CosUploader = {}

---@return Game.CosUploader?
function Game.CosUploader.New() end

---@param appID string
---@param region string
function Game.CosUploader:SetConfig(appID, region) end

---@param tmpSecretID string
---@param tmpSecretKey string
---@param keyStartTimeSecond integer
---@param tmpExpiredTime integer
---@param sessionToken string
function Game.CosUploader:SetCredential(tmpSecretID, tmpSecretKey, keyStartTimeSecond, tmpExpiredTime, sessionToken) end

---@param bucket string
---@param key string
---@param srcPath string
---@param onProgress? fun(ratio: number)
---@param onComplete? fun(ok: boolean)
function Game.CosUploader:Upload(bucket, key, srcPath, onProgress, onComplete) end

---@param bucket string
---@param key string
---@param data string
---@param onProgress? fun(ratio: number)
---@param onComplete? fun(ok: boolean)
function Game.CosUploader:UploadBytes(bucket, key, data, onProgress, onComplete) end

---@param bucket string
---@param key string
---@param texture? Engine.Texture2D
---@param onProgress? fun(ratio: number)
---@param onComplete? fun(ok: boolean)
function Game.CosUploader:UploadTexture(bucket, key, texture, onProgress, onComplete) end

---@class Game.CustomDropDown : Engine.Dropdown
---@field createItemCallBack (fun(count: integer, item: Engine.SceneObject))?
---@field onListDestroy (fun())?
Game.CustomDropDown = {}

---@class Game.DAZAComponent : Framework.FrameworkComponent
---@field Instance Game.DAZAComponent? of the class, read-only
---@field LevelIdentifierPrefix string of the class, read-only
Game.DAZAComponent = {}

---@param luaService? table
function Game.DAZAComponent:Initialize(luaService) end

---@param level integer
function Game.DAZAComponent:SetMaxLevel(level) end

---@param score integer
function Game.DAZAComponent:SetTotalScore(score) end

---@param experience integer
function Game.DAZAComponent:SetTotalExperience(experience) end

---@param key string
---@param value string
function Game.DAZAComponent:SetString(key, value) end

---@param key string
---@param value boolean
function Game.DAZAComponent:SetBoolean(key, value) end

---@param key string
---@param value integer
function Game.DAZAComponent:SetInteger(key, value) end

---@param key string
---@param value number
function Game.DAZAComponent:SetDouble(key, value) end

---@param key string
function Game.DAZAComponent:Remove(key) end

---@param grade integer
function Game.DAZAComponent.TrackLevelComplete(grade) end

function Game.DAZAComponent:SetOfferEvents() end

---@param placementAry string[]
function Game.DAZAComponent:LoadOffers(placementAry) end

---@param placementAry string[]
---@param grade integer
function Game.DAZAComponent:LoadOffersForLevel(placementAry, grade) end

---@param placementID string
function Game.DAZAComponent:TrackImpression(placementID) end

---@param placementID string
---@param identifier string
---@param productID string
---@param purchaseEventArgs? any
---@overload fun(self: Game.DAZAComponent, offer: Game.DAZAOffer, purchaseEventArgs?: any)
function Game.DAZAComponent:TrackPurchase(placementID, identifier, productID, purchaseEventArgs) end

---@class Game.DAZAOffer
---@field index integer
---@field identifier string
---@field productIdentifier string
Game.DAZAOffer = {}

---@param index integer
---@param identifier string
---@param productIdentifier string
---@return Game.DAZAOffer
function Game.DAZAOffer.New(index, identifier, productIdentifier) end

---@class Game.DeCompressionHelper
Game.DeCompressionHelper = {}

---@param bytes string
---@return string
function Game.DeCompressionHelper.CompressBytes(bytes) end

---@param bytes string
---@return string
function Game.DeCompressionHelper.Decompress(bytes) end

---@class Game.DeviceInfo
Game.DeviceInfo = {}

---@return string
function Game.DeviceInfo.GetDeviceUniqueIdentifier() end

---@return string
function Game.DeviceInfo.GetDeviceModel() end

---@return string
function Game.DeviceInfo.GetOperatingSystem() end

---@return string
function Game.DeviceInfo.GetDeviceType() end

---@return string
function Game.DeviceInfo.GetIpv4() end

---@return string
function Game.DeviceInfo.GetIpv6() end

---@return string
function Game.DeviceInfo.GetMacAddress() end

---@return boolean
function Game.DeviceInfo.IsNetworkEnabled() end

---@return boolean
function Game.DeviceInfo.IsWiFikEnabled() end

---@enum Game.DiceAxisType
Game.DiceAxisType = {
  PositiveX = 0,
  NegativeX = 1,
  PositiveY = 2,
  NegativeY = 3,
  PositiveZ = 4,
  NegativeZ = 5,
}

---@class Game.DiceController : Engine.Behaviour
---@field rig Engine.Rigidbody?
---@field diceRig Game.DiceRigidbody?
---@field diceBody Engine.Transform?
Game.DiceController = {}

---@class Game.DiceFollow : Engine.Behaviour
---@field positionX boolean
---@field positionY boolean
---@field positionZ boolean
---@field scaleX boolean
---@field scaleY boolean
---@field scaleZ boolean
---@field isChangeAlpha boolean
---@field target Engine.Transform?
---@field sprite Engine.Renderer?
Game.DiceFollow = {}

---@class Game.DiceRigidbody : Engine.Behaviour
Game.DiceRigidbody = {}

---@class Game.DiceSceneController : Engine.Behaviour
---@field dicePrefabs Engine.SceneObject[]
---@field smokePrefab Engine.SceneObject?
---@field shadowPrefab Engine.SceneObject?
---@field collisionEffectPrefab Engine.SceneObject?
---@field diceCamera Engine.Camera?
---@field collisionSoundPath string
---@field spawnPointsTrans Engine.Transform?
---@field aniSpeed number
---@field aniCurve Engine.Curve
---@field gravityY number
---@field baseMesh Engine.Mesh?
---@field specMesh Engine.Mesh?
---@field MinRandRotation Engine.Vector3
---@field MaxRandRotation Engine.Vector3
---@field diceSkinId string
Game.DiceSceneController = {}

function Game.DiceSceneController:Init() end

---@param callback? fun(dice: Game.DiceController)
function Game.DiceSceneController:SetCollisionCallback(callback) end

function Game.DiceSceneController:ResetDiceState() end

---@param rand boolean
---@param rollNum? integer[]
---@return number
function Game.DiceSceneController:SimAndPlay(rand, rollNum) end

---@param diceValueList? table
---@param normalcallback? fun()
---@param dustcallback? fun()
---@param isSpec? boolean
---@param exchangeParam? boolean
---@return number
function Game.DiceSceneController:LuaRollDice(diceValueList, normalcallback, dustcallback, isSpec, exchangeParam) end

---@param rollNum integer[]
---@param rand boolean
---@param normalcallback? fun()
---@param dustcallback? fun()
---@param isSpec? boolean
---@param exchangeParam? boolean
---@return number
function Game.DiceSceneController:RollDice(rollNum, rand, normalcallback, dustcallback, isSpec, exchangeParam) end

---@param names string[]
function Game.DiceSceneController:DicePlayAnimation(names) end

function Game.DiceSceneController:PlaySimAnim() end

function Game.DiceSceneController:StopSimAnim() end

function Game.DiceSceneController:PlayDiceHideAnim() end

---@param axis Game.DiceAxisType
---@return integer
function Game.DiceSceneController:ConvertAxisToNum(axis) end

---@param number integer
---@return Game.DiceAxisType
function Game.DiceSceneController:ConvertNumToAxis(number) end

---@param position Engine.Vector3
---@param name string
function Game.DiceSceneController:GenerateSmoke(position, name) end

---@param dice Game.DiceController
function Game.DiceSceneController:OnDiceCollision(dice) end

---@class Game.DiceSpawnPoint : Engine.Behaviour
---@field throwForce number
---@field angular Engine.Vector3
---@field angularForce number
---@field initRotation Engine.Vector3
---@field delay number
---@field remainTime number
---@field isShot boolean
---@field canChangeMesh boolean
Game.DiceSpawnPoint = {}

---@class Game.DoubleClickButton : Engine.Selectable
---@field onDoubleClick Engine.Listeners read-only
Game.DoubleClickButton = {}

---@param eventFunc? fun()
function Game.DoubleClickButton:AddDBClickEvent(eventFunc) end

---@param data Engine.PointerEventData
function Game.DoubleClickButton:OnPointerClick(data) end

---@class Game.DragEventNotifier : Engine.Behaviour
Game.DragEventNotifier = {}

---@param func? fun(position: Engine.Vector2, delta: Engine.Vector2)
function Game.DragEventNotifier:RegOnInitializePotentialDrag(func) end

---@param func? fun(position: Engine.Vector2, delta: Engine.Vector2)
function Game.DragEventNotifier:RegOnBeginDrag(func) end

---@param func? fun(position: Engine.Vector2, delta: Engine.Vector2)
function Game.DragEventNotifier:RegOnEndDrag(func) end

---@param func? fun(position: Engine.Vector2, delta: Engine.Vector2)
function Game.DragEventNotifier:RegOnDrag(func) end

---@param data Engine.PointerEventData
function Game.DragEventNotifier:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Game.DragEventNotifier:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Game.DragEventNotifier:OnDrag(data) end

---@param data Engine.PointerEventData
function Game.DragEventNotifier:OnEndDrag(data) end

---@class Game.DropdownExtend : Engine.Dropdown
---@field arrowShow (fun(shown: boolean))?
Game.DropdownExtend = {}

---@param data Engine.PointerEventData
function Game.DropdownExtend:OnPointerClick(data) end

---@param data Engine.BaseEventData
function Game.DropdownExtend:OnSelect(data) end

---@class Game.DropdownHelper : Engine.Behaviour
---@field afterValueChg (fun(id: any))?
---@field idxIdDict table<string, string>
---@field idIsxDict table<string, integer>
---@field duration number
---@field arrow Engine.Transform?
Game.DropdownHelper = {}

---@return string?
function Game.DropdownHelper:GetCurSelect() end

---@param options? any
function Game.DropdownHelper:AddOptions(options) end

---@param text? any
function Game.DropdownHelper:AddTxtList(text) end

---@param sprites? any
function Game.DropdownHelper:AddImgList(sprites) end

---@param id? string
---@param texture? Engine.Sprite
function Game.DropdownHelper:AddImgOption(id, texture) end

---@param id? string
---@param text string
function Game.DropdownHelper:AddTxtOption(id, text) end

---@param id? string
---@param txt string
---@param texture? Engine.Sprite
function Game.DropdownHelper:AddTxtAndImg(id, txt, texture) end

function Game.DropdownHelper:ClearOptions() end

---@param key string
function Game.DropdownHelper:SetValue(key) end

---@class Game.EdgeBlurCtrl : Engine.Behaviour
---@field _roundedImgName string of the class, read-only
---@field mat Engine.Material?
---@field thresholds Engine.Vector4
Game.EdgeBlurCtrl = {}

---@class Game.EditorAssetLoader : Framework.DefaultEditorAssetLoader
Game.EditorAssetLoader = {}

---@return Game.EditorAssetLoader?
function Game.EditorAssetLoader.New() end

---@class Game.EditorInspectorMenu : Engine.Behaviour
Game.EditorInspectorMenu = {}

---@class Game.EraseProgress : Engine.Behaviour
---@field Card Game.ScratchCard?
---@field OnProgress Engine.Listeners read-only
---@field OnCompleted Engine.Listeners read-only
Game.EraseProgress = {}

---@return number
function Game.EraseProgress:GetProgress() end

function Game.EraseProgress:UpdateProgress() end

function Game.EraseProgress:ResetProgress() end

---@class Game.ExtendText : Engine.Text
---@field useSuffix boolean
Game.ExtendText = {}

---@param text string
---@param suffix string
---@return string
function Game.ExtendText:StringEllipsis(text, suffix) end

---@param text string
---@return number
function Game.ExtendText:GetTextLength(text) end

---@param text string
---@param width number
---@return string
function Game.ExtendText:StripLength(text, width) end

---@class Game.FPSDisplayer : Engine.Behaviour
---@field Instance Game.FPSDisplayer? of the class, read-only
---@field text Engine.Text?
---@field deltaTime number
Game.FPSDisplayer = {}

---@class Game.FacebookComponent : Framework.FrameworkComponent
---@field Instance Game.FacebookComponent? of the class, read-only
---@field AppID string of the class, read-only
---@field ClientToken string of the class, read-only
---@field HasLoggedIn boolean
---@field pageID string
Game.FacebookComponent = {}

---@param onDeepLinkActivated? fun(link: string)
function Game.FacebookComponent:Initialize(onDeepLinkActivated) end

---@param permissions string[]
---@param callback? fun(ok: boolean, cancelled: boolean)
function Game.FacebookComponent:Login(permissions, callback) end

function Game.FacebookComponent:Logout() end

---@return string?
function Game.FacebookComponent:GetAccessToken() end

---@return string?
function Game.FacebookComponent:GetUserID() end

---@param title string
---@param message string
---@param callback? fun(ok: boolean, recipients: string[])
function Game.FacebookComponent:Invite(title, message, callback) end

---@param message string
---@param to? string[]
---@param data string
---@param title string
---@param callback? fun(ok: boolean, recipients: string[])
function Game.FacebookComponent:AppRequest(message, to, data, title, callback) end

---@param pageID string
function Game.FacebookComponent:SetPageID(pageID) end

---@param contentURL string
---@param callback? fun(result: any)
function Game.FacebookComponent:ShareToMessengerNormal(contentURL, callback) end

---@param uriString string
---@param contentTitle string
---@param contentDescription string
---@param photo string
---@param callback? fun(ok: boolean)
function Game.FacebookComponent:ShareLink(uriString, contentTitle, contentDescription, photo, callback) end

--- Checks link and picture as ShareLink does; it shares nothing and never calls callback
---@param toID string
---@param link string
---@param linkName string
---@param linkCaption string
---@param linkDescription string
---@param picture string
---@param callback? fun()
function Game.FacebookComponent:FeedShare(toID, link, linkName, linkCaption, linkDescription, picture, callback) end

---@class Game.FadeImage : Engine.Image
---@field Mode FadeMode
---@field FadeStartAlpha integer
---@field FadeEndAlpha integer
Game.FadeImage = {}

---@class Game.FirebaseComponent : Framework.FrameworkComponent
---@field Instance Game.FirebaseComponent? of the class, read-only
Game.FirebaseComponent = {}

---@param service? table
function Game.FirebaseComponent:Initialize(service) end

---@return string?
function Game.FirebaseComponent:GetMessageToken() end

---@param uid string
function Game.FirebaseComponent:SetUserID(uid) end

---@param name string
---@param property string
function Game.FirebaseComponent:SetUserProperty(name, property) end

---@param name string
---@overload fun(self: Game.FirebaseComponent, name: string, parameterName: string, parameterValue?: any)
function Game.FirebaseComponent:LogEvent(name) end

---@param ltv number
function Game.FirebaseComponent:LogLTVEvent(ltv) end

---@enum Game.FlipMode
Game.FlipMode = {
  RightToLeft = 0,
  LeftToRight = 1,
}

---@class Game.FlowTimer : Engine.Behaviour
---@field _propertyName string
Game.FlowTimer = {}

---@class Game.Fountain2DCtrl : Engine.Behaviour
---@field _object Engine.SceneObject?
---@field _materials Engine.Material[]
---@field _layer Game.LayerName
---@field timeScale number
---@field initRotation boolean
---@field _thickness number
---@field _startScale Game.RangeFloat
---@field _endScale Game.RangeFloat
---@field _rotationSpeed Game.RangeFloat
---@field _injectDuration number
---@field _injectDelay Game.RangeFloat
---@field _injectHeight Game.RangeFloat
---@field _injectDistance Game.RangeFloat
---@field _injectCurve Engine.Curve
---@field _landingDuration number
---@field _landingDistance Game.RangeFloat
---@field _landingDepth Game.RangeFloat
---@field _landingCurve Engine.Curve
---@field _collectDelay number
---@field _collectDuration number
---@field _collectCurve Engine.Curve
---@field _bezierPoints Engine.Transform[]
---@field _bezierPointsRight Engine.Transform[]
---@field _jumpLayerPos Engine.Transform?
---@field _downObjs Engine.SceneObject[]
---@field _downLayer integer
---@field _playing boolean
Game.Fountain2DCtrl = {}

---@param countList integer[]
---@param parent? Engine.SceneObject
---@param collectPos Engine.Vector3
function Game.Fountain2DCtrl:Play(countList, parent, collectPos) end

---@param onFirstReach? fun()
function Game.Fountain2DCtrl:OnFirstReach(onFirstReach) end

---@param onComplete? fun()
function Game.Fountain2DCtrl:OnComplete(onComplete) end

---@class Game.FountainState : Engine.Object
---@field _time number
---@field duration number
---@field delay number
---@field curve Engine.Curve
---@field rotationSpeed Engine.Vector3
---@field nextState Game.FountainState?
---@field startPosition Engine.Vector3
---@field endPosition Engine.Vector3
---@field position Engine.Vector3
---@field scale number
---@field startScale number
---@field endScale number
Game.FountainState = {}

---@return Game.FountainState?
function Game.FountainState.New() end

---@return boolean
function Game.FountainState:Moving() end

---@return boolean
function Game.FountainState:IsCompleted() end

---@param deltaTime number
function Game.FountainState:Update(deltaTime) end

---@class Game.FullWidthSwitcher : Engine.Behaviour
---@field reference Engine.SceneObject?
---@field obj1 Engine.SceneObject?
---@field obj2 Engine.SceneObject?
---@field obj3 Engine.SceneObject?
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field enableFastSwipe boolean
---@field fastSwipeThreshold number
---@field progressNum Engine.Text?
---@field prevBtn Engine.Button?
---@field nextBtn Engine.Button?
---@field currCount integer
---@field logicalNormalizedPosition number
---@field isDragging boolean read-only
---@field isJumping boolean read-only
Game.FullWidthSwitcher = {}

---@param totalCount integer
---@param originCount integer
function Game.FullWidthSwitcher:Setup(totalCount, originCount) end

---@param func? fun(item: integer, count: integer)
function Game.FullWidthSwitcher:RegRequestItemContentUpdate(func) end

---@param func? fun(count: integer)
function Game.FullWidthSwitcher:RegRequestAllContentUpdate(func) end

function Game.FullWidthSwitcher:NextItem() end

function Game.FullWidthSwitcher:PrevItem() end

---@param index integer
function Game.FullWidthSwitcher:JumpToIndex(index) end

---@param count integer
---@return number
function Game.FullWidthSwitcher:ConvertCountToLogicalNormalizedPosition(count) end

---@param objName string
---@return integer
function Game.FullWidthSwitcher.GetFinalCharNumber(objName) end

---@param data Engine.PointerEventData
function Game.FullWidthSwitcher:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Game.FullWidthSwitcher:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Game.FullWidthSwitcher:OnDrag(data) end

---@param data Engine.PointerEventData
function Game.FullWidthSwitcher:OnEndDrag(data) end

---@param data Engine.PointerEventData
function Game.FullWidthSwitcher:OnScroll(data) end

---@class Game.GameManager : Framework.Manager
---@field Instance Game.GameManager? of the class, read-only
Game.GameManager = {}

function Game.GameManager:RestartGame() end

function Game.GameManager:LoadMainScene() end

function Game.GameManager:HandleLogger() end

function Game.GameManager:HandleFPS() end

function Game.GameManager:HandleKQ() end

---@class Game.GameSettings : Engine.Asset
---@field environment string
---@field buildNumber integer
---@field Instance Game.GameSettings? of the class, read-only
---@field enviromentName string of the class
---@field RecordLaunchTimeEnabled boolean of the class, read-only
---@field IsCheatingUser boolean of the class, read-only
---@field CurrentLanguage string of the class
---@field CurrentLanguageCode string of the class, read-only
---@field CurrentLanguageConfigName string of the class, read-only
---@field SimulateSafeAreaInEditor boolean of the class
---@field SimulateAssetBundleInEditor boolean of the class
---@field LuaDebug boolean of the class
---@field EditorDebug boolean of the class
---@field ShadowServer boolean of the class
Game.GameSettings = {}

---@return boolean
function Game.GameSettings.IsRelease() end

---@return boolean
function Game.GameSettings.IsBeta() end

---@return boolean
function Game.GameSettings.IsReleaseOrBeta() end

---@param language string
---@return string
function Game.GameSettings.GetLanguageCode(language) end

---@param language string
---@return string
function Game.GameSettings.GetLanguageConfigName(language) end

---@param language string
---@return string
function Game.GameSettings.GetNativeLanguage(language) end

---@return string[]
function Game.GameSettings.GetSupportedLanguageList() end

---@return string
function Game.GameSettings.GetVersion() end

---@return integer
function Game.GameSettings.GetBuildNumber() end

---@return string
function Game.GameSettings.GetFullVersion() end

---@param name string
---@param number integer
function Game.GameSettings.SetBuildParamsInEditor(name, number) end

function Game.GameSettings.Save() end

---@class Game.GameplayHelper : Game.ScrollSnapHelper
---@field _pageScale number
---@field _pointArea Engine.Transform?
---@field _selected Engine.Sprite?
---@field _unselected Engine.Sprite?
Game.GameplayHelper = {}

function Game.GameplayHelper:RefreshScrollSnap() end

---@class Game.GestureListener : Engine.Behaviour
---@field AngleHorizontal number
---@field AngleVertical number
---@field TimeLimit number
Game.GestureListener = {}

---@param data Engine.PointerEventData
function Game.GestureListener:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Game.GestureListener:OnDrag(data) end

---@param data Engine.PointerEventData
function Game.GestureListener:OnEndDrag(data) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:AddBeginDragListener(handler) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:RemoveBeginDragListener(handler) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:AddDragListener(handler) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:RemoveDragListener(handler) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:AddEndDragListener(handler) end

---@param handler? fun(x: number, y: number)
function Game.GestureListener:RemoveEndDragListener(handler) end

---@param handler? fun()
function Game.GestureListener:AddLeftListener(handler) end

---@param handler? fun()
function Game.GestureListener:RemoveLeftListener(handler) end

---@param handler? fun()
function Game.GestureListener:AddRightListener(handler) end

---@param handler? fun()
function Game.GestureListener:RemoveRightListener(handler) end

---@param handler? fun()
function Game.GestureListener:AddUpListener(handler) end

---@param handler? fun()
function Game.GestureListener:RemoveUpListener(handler) end

---@param handler? fun()
function Game.GestureListener:AddDownListener(handler) end

---@param handler? fun()
function Game.GestureListener:RemoveDownListener(handler) end

---@enum Game.GestureType
Game.GestureType = {
  begin_drag = 0,
  drag = 1,
  end_drag = 2,
  left = 3,
  right = 4,
  up = 5,
  down = 6,
}

---@class Game.GifDealer : Engine.Behaviour
---@field cacheDuration integer
Game.GifDealer = {}

---@param actKey string
---@param timeStamp integer
---@param isLoop integer
---@param setNative? boolean
function Game.GifDealer:PlayAction(actKey, timeStamp, isLoop, setNative) end

---@enum Game.GradientType
Game.GradientType = {
  TowColor = 0,
  ThreeColor = 1,
}

---@class Game.GraphicsMgr.DictConfig
---@field key integer
---@field obj Engine.SceneObject[]
Game.GraphicsMgr.DictConfig = {}

---@return Game.GraphicsMgr.DictConfig
function Game.GraphicsMgr.DictConfig.New() end

---@class Game.GraphicsMgr.GraphicsCommonSetter : Engine.Behaviour
Game.GraphicsMgr.GraphicsCommonSetter = {}

---@param level integer
---@return boolean
function Game.GraphicsMgr.GraphicsCommonSetter:SetGraphics(level) end

---@class Game.GraphicsMgr.GraphicsCompObjSwitch : Engine.Behaviour
---@field isIncremental boolean
---@field configList Game.GraphicsMgr.DictConfig[]
Game.GraphicsMgr.GraphicsCompObjSwitch = {}

---@param level integer
---@return boolean
function Game.GraphicsMgr.GraphicsCompObjSwitch:SetGraphics(level) end

---@class Game.HoldableButton : Engine.Button
---@field holdSeconds integer
---@field onNormalClick Engine.Listeners read-only
---@field onHold Engine.Listeners read-only
Game.HoldableButton = {}

---@return integer
function Game.HoldableButton:GetButtonState() end

---@param data Engine.PointerEventData
function Game.HoldableButton:OnPointerDown(data) end

---@param data Engine.PointerEventData
function Game.HoldableButton:OnPointerUp(data) end

---@param func? fun()
function Game.HoldableButton:RegLuaOnNormalClickEvent(func) end

---@param func? fun()
function Game.HoldableButton:RegLuaOnHoldEvent(func) end

---@class Game.Hole : Game.AntiMask
Game.Hole = {}

---@class Game.HoleImg : Engine.Image
Game.HoleImg = {}

---@class Game.HomeScreenHelper : Game.ScrollSnapHelper
---@field _tabGroup Framework.TabGroup?
---@field _tabBar Engine.RectTransform?
---@field direction string read-only
Game.HomeScreenHelper = {}

---@param page integer
function Game.HomeScreenHelper:ChangePageDirectly(page) end

---@param value number
function Game.HomeScreenHelper:SetNormalTabWidth(value) end

---@param updateBarPosY? fun(x: number)
function Game.HomeScreenHelper:RegBarHideFunc(updateBarPosY) end

---@param handler? fun()
function Game.HomeScreenHelper:RegBeginDrag(handler) end

---@param handler? fun()
function Game.HomeScreenHelper:RegEndDrag(handler) end

---@class Game.ImgAlphaFilter : Engine.Behaviour
---@field alphaThreshold number
Game.ImgAlphaFilter = {}

---@class Game.Launcher : kq.ulib.ComLauncher
Game.Launcher = {}

---@enum Game.LayerName
Game.LayerName = {
  Scene = 0,
  Content = 1,
  Popup = 2,
  Top = 3,
  UI = 4,
}

---@class Game.LobbyFuncTask : Engine.Object
---@field startTime number
---@field startPos Engine.Vector3
---@field endPos Engine.Vector3
Game.LobbyFuncTask = {}

---@class Game.LobbyMapHelper : Engine.Behaviour
---@field minDistance number
---@field threshold number
---@field viewRect Engine.RectTransform?
---@field content Engine.RectTransform?
---@field buildingHideIndexes integer[]
---@field bgs Engine.Transform?
---@field lines Engine.Transform?
---@field unlockPoints Engine.Transform?
---@field toHideNodes Game.LobbyMapHideNode[]
---@field scrollRect Framework.InnerScrollRect?
---@field scale number
---@field scaleDuration number
---@field focusDuration number
---@field betaOptimization boolean
Game.LobbyMapHelper = {}

---@param list? table
function Game.LobbyMapHelper:InitEventPointActivation(list) end

---@param result? table
function Game.LobbyMapHelper:GetUnlockPointObjs(result) end

---@param result? table
function Game.LobbyMapHelper:GetUnlockLineObjs(result) end

---@param type integer
---@param index integer
function Game.LobbyMapHelper:ScaleBasedOnUnlockPoint(type, index) end

---@param callback? fun()
---@param immediate? boolean
function Game.LobbyMapHelper:ScaleBack(callback, immediate) end

---@param callback? fun()
---@param type integer
---@param index integer
---@param immediate boolean
---@param customD boolean
---@param duration number
---@param fitLen? number
---@param useInOutCurve? boolean
function Game.LobbyMapHelper:FocusOnUnlockPoint(callback, type, index, immediate, customD, duration, fitLen, useInOutCurve) end

function Game.LobbyMapHelper:CheckVisibility() end

---@class Game.LobbyMapHideNode : Engine.Behaviour
---@field type Game.LobbyMapHideNodeType
Game.LobbyMapHideNode = {}

---@enum Game.LobbyMapHideNodeType
Game.LobbyMapHideNodeType = {
  Self = 1,
  Container = 2,
}

---@class Game.LogViewer : Engine.Behaviour
---@field Instance Game.LogViewer? of the class, read-only
---@field content Engine.RectTransform?
---@field summary Engine.Text?
---@field maxLines integer
---@field fontSize integer
---@field lineCount integer read-only
---@field errorCount integer read-only
---@field warningCount integer read-only
Game.LogViewer = {}

---@param index integer
---@return string
function Game.LogViewer:LineAt(index) end

function Game.LogViewer:Clear() end

---@class Game.LoggerInterface
Game.LoggerInterface = {}

---@param message string
function Game.LoggerInterface.Log(message) end

---@param message string
function Game.LoggerInterface.LogWarning(message) end

---@param message string
function Game.LoggerInterface.LogError(message) end

---@class Game.MAXComponent : Framework.FrameworkComponent
---@field Instance Game.MAXComponent? of the class, read-only
---@field ADTypeReward string of the class, read-only
---@field ADTypeInterstitial string of the class, read-only
Game.MAXComponent = {}

---@param luaService? table
---@param adUnitId string
---@param interAdUnitId string
function Game.MAXComponent:Initialize(luaService, adUnitId, interAdUnitId) end

---@param uid string
function Game.MAXComponent:SetUserId(uid) end

function Game.MAXComponent:LoadRewardedAd() end

---@return boolean
function Game.MAXComponent:IsRewardedAdReady() end

---@param placement string
function Game.MAXComponent:ShowRewardedVideo(placement) end

function Game.MAXComponent:InitializeInterstitialAds() end

function Game.MAXComponent:LoadInterstitial() end

---@return boolean
function Game.MAXComponent:IsInterstitialReady() end

---@param placement string
function Game.MAXComponent:ShowInterstitialVideo(placement) end

function Game.MAXComponent:ShowMediationDebugger() end

---@class Game.MeshRenderExtend
Game.MeshRenderExtend = {}

---@param object Engine.MeshRenderer
---@param propertyName string
---@param sprite? Engine.Texture2D
function Game.MeshRenderExtend.SetMaterialsTexture(object, propertyName, sprite) end

---@class Game.MirrorImage : Engine.Image
---@field HMirror boolean
---@field VMirror boolean
---@field HPercent number
---@field VPercent number
---@field FillWithEdge boolean
Game.MirrorImage = {}

---@param shouldPreserveAspect boolean
---@return Engine.Vector4
function Game.MirrorImage:GetDrawingDimensions(shouldPreserveAspect) end

---@class Game.MistPlayComponent : Framework.FrameworkComponent
---@field Instance Game.MistPlayComponent? of the class, read-only
Game.MistPlayComponent = {}

---@class Game.NativeReceiver : Engine.Behaviour
---@field Instance Game.NativeReceiver? of the class, read-only
Game.NativeReceiver = {}

function Game.NativeReceiver.Initialize() end

---@param result string
function Game.NativeReceiver:OnSignInAppleResult(result) end

---@param result string
function Game.NativeReceiver:OnMessengerShareResult(result) end

---@class Game.PassMainHelper : Engine.Behaviour
---@field _viewport Engine.RectTransform?
---@field _content Engine.RectTransform?
---@field _scrollRect Engine.ScrollRect?
---@field _threshold integer
---@field _normalItemH number
---@field _extraItemH number
---@field _distanceTolerance number
Game.PassMainHelper = {}

---@class Game.PerformanceTester
Game.PerformanceTester = {}

function Game.PerformanceTester.Test1() end

---@class Game.PrivilegePageHelper : Engine.Behaviour
---@field _viewport Engine.RectTransform?
---@field _content Engine.RectTransform?
---@field _scrollRect Engine.ScrollRect?
---@field _itemH number
---@field _distance number
Game.PrivilegePageHelper = {}

---@class Game.RangeFloat
---@field min number
---@field max number
Game.RangeFloat = {}

---@param min? number
---@param max? number
---@return Game.RangeFloat
function Game.RangeFloat.New(min, max) end

---@return number
function Game.RangeFloat:Random() end

---@class Game.RankScrollCtrl : Engine.Behaviour
---@field _outerRect Engine.ScrollRect?
---@field _innerRect Engine.ScrollRect?
---@field _tolerance number
---@field _toFadeList Game.RankScrollCtrl.RankArcCfg[]
---@field _toMoveList Game.RankScrollCtrl.RankArcCfg[]
---@field dragType Game.RankScrollCtrl.DragType read-only
Game.RankScrollCtrl = {}

function Game.RankScrollCtrl:ResetScrollIndex() end

---@param data Engine.PointerEventData
function Game.RankScrollCtrl:OnInitializePotentialDrag(data) end

---@param data Engine.PointerEventData
function Game.RankScrollCtrl:OnBeginDrag(data) end

---@param data Engine.PointerEventData
function Game.RankScrollCtrl:OnDrag(data) end

---@param data Engine.PointerEventData
function Game.RankScrollCtrl:OnEndDrag(data) end

---@enum Game.RankScrollCtrl.DragType
Game.RankScrollCtrl.DragType = {
  OuterUp = 0,
  OuterDown = 1,
  InnerUp = 2,
  InnerDown = 3,
  OriginDown = 4,
}

---@class Game.RankScrollCtrl.RankArcCfg
---@field obj Engine.SceneObject?
---@field origin number
---@field archived number
Game.RankScrollCtrl.RankArcCfg = {}

---@class Game.RectSizeConstraint : Engine.Behaviour
---@field _target Engine.SceneObject?
---@field padding Engine.RectOffset
Game.RectSizeConstraint = {}

---@param rect? Engine.RectTransform
function Game.RectSizeConstraint:OnNotify(rect) end

---@class Game.RectTransChangeNotifier : Engine.Behaviour
Game.RectTransChangeNotifier = {}

---@param handler? fun(rect: Engine.RectTransform)
function Game.RectTransChangeNotifier:AddListener(handler) end

---@class Game.RendererLayerCheckerInEditor : Engine.Behaviour
---@field _layer Game.LayerName
---@field _layerInt integer
Game.RendererLayerCheckerInEditor = {}

---@class Game.ReviewUtility
Game.ReviewUtility = {}

function Game.ReviewUtility.ShowReview() end

---@class Game.RollingNumber : Engine.Behaviour
---@field _duration number
---@field _interval number
---@field _offset number
---@field _numberSpace number
---@field _punctuationSpace number
---@field _increment integer
---@field _bufferTime number
---@field _harmonicTime number
---@field _bufferLength number
---@field _tweakTime number
---@field usePreFix boolean
---@field preFix string
---@field numberSplit string
---@field onComplete (fun())?
---@field _isRolling boolean
Game.RollingNumber = {}

---@param toNumStr string
---@param fromNumber integer
function Game.RollingNumber:SetNumbersByString(toNumStr, fromNumber) end

---@param toNumber integer
---@param fromNumber integer
function Game.RollingNumber:SetNumbers(toNumber, fromNumber) end

---@param number integer
function Game.RollingNumber:SetNumberImmediately(number) end

---@param number integer
---@return number
function Game.RollingNumber:GetNumLength(number) end

---@param size number
function Game.RollingNumber:SetNumberSpace(size) end

---@param size number
function Game.RollingNumber:SetPunctuationSpace(size) end

function Game.RollingNumber:Test() end

---@class Game.ScratchCard : Engine.Behaviour
---@field MaskTexProperty string of the class, read-only
---@field MainTexProperty string of the class, read-only
---@field SourceTexProperty string of the class, read-only
---@field BlendOpShaderParam string of the class, read-only
---@field TouchMaxCount integer of the class, read-only
---@field ManualInitForTest boolean
---@field MainCamera Engine.Camera?
---@field Surface Engine.Transform?
---@field RenderTextureQuality Game.ScratchCard.Quality
---@field Eraser Engine.Material?
---@field Progress Engine.Material?
---@field ScratchSurface Engine.Material?
---@field RenderTexture Engine.RenderTexture?
---@field BrushScale Engine.Vector2
---@field posZ number
---@field canScratch boolean
---@field Mode Game.ScratchCard.ScratchMode
---@field IsScratching boolean read-only
Game.ScratchCard = {}

---@param startPos Engine.Vector3
---@param endPos Engine.Vector3
function Game.ScratchCard:SimulateScratch(startPos, endPos) end

function Game.ScratchCard:FillInstantly() end

function Game.ScratchCard:ClearInstantly() end

function Game.ScratchCard:Clear() end

function Game.ScratchCard:Reset() end

function Game.ScratchCard:InitScratch() end

---@enum Game.ScratchCard.Quality
Game.ScratchCard.Quality = {
  Low = 4,
  Medium = 2,
  High = 1,
}

---@enum Game.ScratchCard.ScratchMode
Game.ScratchCard.ScratchMode = {
  Erase = 0,
  Restore = 1,
}

---@class Game.ScratchCardManager : Engine.Behaviour
---@field MaskProgressCutOffField string of the class, read-only
---@field MainCamera Engine.Camera?
---@field RenderType Game.ScratchCardManager.ScratchCardRenderType
---@field ScratchSurfaceSprite Engine.Sprite?
---@field ScratchSurfaceSpriteHasAlpha boolean
---@field MaskProgressCutOffValue number
---@field EraseTexture Engine.Texture2D?
---@field EraseTextureScale Engine.Vector2
---@field Card Game.ScratchCard?
---@field Mode Game.ScratchCard.ScratchMode
---@field Progress Game.EraseProgress?
---@field MeshCard Engine.SceneObject?
---@field SpriteCard Engine.SceneObject?
---@field ImageCard Engine.SceneObject?
---@field MaskShader Engine.Shader?
---@field BrushShader Engine.Shader?
---@field MaskProgressShader Engine.Shader?
---@field MaskProgressCutOffShader Engine.Shader?
Game.ScratchCardManager = {}

---@param sprite? Engine.Sprite
function Game.ScratchCardManager:SetSprite(sprite) end

function Game.ScratchCardManager:Init() end

---@param texture? Engine.Texture2D
function Game.ScratchCardManager:SetEraseTexture(texture) end

function Game.ScratchCardManager:ResetScratchCard() end

---@enum Game.ScratchCardManager.ScratchCardRenderType
Game.ScratchCardManager.ScratchCardRenderType = {
  MeshRenderer = 0,
  SpriteRenderer = 1,
  CanvasRenderer = 2,
}

---@class Game.ScreenshotProcessor : Engine.Object
Game.ScreenshotProcessor = {}

---@return Game.ScreenshotProcessor?
function Game.ScreenshotProcessor.New() end

---@param screenRect Engine.Rect
---@param hideObjs? Engine.SceneObject[]
---@param onComplete? fun(texture: Engine.Texture2D)
function Game.ScreenshotProcessor:CaptureScreenshot(screenRect, hideObjs, onComplete) end

---@param targetSize Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ScaleTexture(targetSize) end

---@param coverTex? Engine.Texture2D
---@param coverStartPos Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ComposeTexture(coverTex, coverStartPos) end

---@param coverTex? Engine.Texture2D
---@param coverStartPos Engine.Vector2
---@param targetSize Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ComposeAndScaleTexture(coverTex, coverStartPos, targetSize) end

---@param coverTex? Engine.Texture2D
---@param coverStartPos Engine.Vector2
---@param targetSize Engine.Vector2
---@param onComplete? fun(texture: Engine.Texture2D)
function Game.ScreenshotProcessor:ComposeAndScaleTextureWithCoroutine(coverTex, coverStartPos, targetSize, onComplete) end

---@param banner? Engine.Texture2D
---@param bannerCorner Engine.Vector2
---@param targetSize Engine.Vector2
---@param onEnd? fun(texture: Engine.Texture2D)
function Game.ScreenshotProcessor:DealScreenshotInThread(banner, bannerCorner, targetSize, onEnd) end

---@class Game.ScrollRectExtend : Engine.ScrollRect
Game.ScrollRectExtend = {}

---@class Game.ScrollSnapHelper : Engine.Behaviour
---@field _scrollSnap Engine.PageSnapView?
---@field _scrollRect Engine.ScrollRect?
Game.ScrollSnapHelper = {}

---@param object? Engine.SceneObject
---@param worldPositionStays boolean
function Game.ScrollSnapHelper:AddChild(object, worldPositionStays) end

---@param object? Engine.SceneObject
---@param index integer
---@param worldPositionStays boolean
function Game.ScrollSnapHelper:AddChildAt(object, index, worldPositionStays) end

---@param go? Engine.SceneObject
---@param index integer
function Game.ScrollSnapHelper:MoveChildToIndex(go, index) end

function Game.ScrollSnapHelper:RefreshScrollSnap() end

---@param index integer
---@return Engine.SceneObject?
function Game.ScrollSnapHelper:RemoveChild(index) end

---@param func? fun(transitioning: boolean)
function Game.ScrollSnapHelper:RegOnTransitionChanged(func) end

---@param func? fun(page: integer)
function Game.ScrollSnapHelper:RegOnPageChanged(func) end

---@return boolean
function Game.ScrollSnapHelper:IsSettled() end

---@return integer
function Game.ScrollSnapHelper:GetCurrentPage() end

function Game.ScrollSnapHelper:NextScreen() end

function Game.ScrollSnapHelper:PreviousScreen() end

---@param page integer
---@param onPageNotChange? fun()
function Game.ScrollSnapHelper:ChangePage(page, onPageNotChange) end

---@param page integer
function Game.ScrollSnapHelper:ForceChangePage(page) end

---@return Engine.SceneObject[]
function Game.ScrollSnapHelper:GetChildObjects() end

---@return integer
function Game.ScrollSnapHelper:GetPageCount() end

---@param page integer
function Game.ScrollSnapHelper:ChangePageDirectly(page) end

---@param pos Engine.Vector3
---@return integer
function Game.ScrollSnapHelper:GetPageForPosition(pos) end

---@param page integer
---@return Engine.Vector3
function Game.ScrollSnapHelper:GetPositionForPage(page) end

---@class Game.SignInAppleHelper
Game.SignInAppleHelper = {}

---@param callback? any
function Game.SignInAppleHelper.SignIn(callback) end

---@param result string
function Game.SignInAppleHelper.SignInCallback(result) end

---@class Game.SkeletalPlayer : Engine.Behaviour
Game.SkeletalPlayer = {}

---@class Game.SlideExtend : Engine.Slider
---@field afterValueChg (fun())?
Game.SlideExtend = {}

---@param data Engine.PointerEventData
function Game.SlideExtend:OnPointerUp(data) end

---@class Game.StaticVirtualList : Engine.Behaviour
---@field _topInd integer
Game.StaticVirtualList = {}

---@param objs Engine.SceneObject[]
---@param margin number
---@param total integer
---@param luaCallback? fun(topIndex: integer)
function Game.StaticVirtualList:InitialList(objs, margin, total, luaCallback) end

---@class Game.ToggleHelper : Engine.Behaviour
---@field handler Engine.RectTransform?
---@field fill Engine.Image?
---@field minPosX number
---@field maxPosX number
---@field duration number
---@field handleOnImg Engine.Sprite?
---@field handleOffImg Engine.Sprite?
Game.ToggleHelper = {}

---@param on boolean
function Game.ToggleHelper:SetToggleIsOnSilently(on) end

---@class Game.TrailFlyAnim : Engine.Behaviour
---@field boom Engine.SceneObject?
---@field upTrial Engine.SceneObject?
---@field downTrail Engine.SceneObject?
---@field duration number
---@field interval number
---@field layer Game.LayerName
Game.TrailFlyAnim = {}

---@param startPos Engine.Vector3
---@param endPos Engine.Vector3
---@param data string
---@param onEnd? fun()
function Game.TrailFlyAnim:AppendTask(startPos, endPos, data, onEnd) end

---@param startPos Engine.Vector3
---@param endPoses Engine.Vector3[]
---@param datas string[]
---@param onEnd? fun()
function Game.TrailFlyAnim:AppendForkTask(startPos, endPoses, datas, onEnd) end

---@param startPoses Engine.Vector3[]
---@param endPos Engine.Vector3
---@param datas string[]
---@param onEnd? fun()
function Game.TrailFlyAnim:AppendJoinTask(startPoses, endPos, datas, onEnd) end

---@param handler? fun(data: string)
function Game.TrailFlyAnim:RegOnFuncOfTypePlayEnd(handler) end

---@return number
function Game.TrailFlyAnim:GetInterval() end

---@class Game.TripleGradient : Engine.Behaviour
---@field m_GradientType Game.GradientType
---@field m_TopColor Engine.Color32
---@field m_MiddleColor Engine.Color32
---@field m_BottomColor Engine.Color32
---@field m_ColorOffset number
---@field m_UICamera Engine.Camera?
Game.TripleGradient = {}

---@class Game.Utility
Game.Utility = {}

---@return boolean
function Game.Utility.IsAndroid() end

---@return boolean
function Game.Utility.IsiOS() end

---@return boolean
function Game.Utility.IsMacOS() end

---@return boolean
function Game.Utility.IsGoogle() end

---@return boolean
function Game.Utility.IsAmazon() end

---@return boolean
function Game.Utility.IsHuaWei() end

function Game.Utility.CheckEditorDebugFile() end

---@return Engine.Vector2
function Game.Utility.GetCanvasSize() end

---@return Engine.Vector2
function Game.Utility.GetReferenceResolution() end

---@return Engine.Vector2
function Game.Utility.GetFullScreenTargetSize() end

---@return Engine.Rect
function Game.Utility.GetReferenceSafeArea() end
