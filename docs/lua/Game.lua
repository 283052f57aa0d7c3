---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Game = {}
Game.GraphicsMgr = {}

---@class Game.AIHelpComponent : Framework.FrameworkComponent
---@field Instance Game.AIHelpComponent? of the class, read-only
---@field isInitialized boolean
Game.AIHelpComponent = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
function Game.AIHelpComponent:Initialize(arg1, arg2, arg3) end

---@param arg1? function
function Game.AIHelpComponent:SetOnMessageCountArriveCallback(arg1) end

---@param arg1? function
function Game.AIHelpComponent:SetOnAIHelpSessionOpenCallback(arg1) end

---@param arg1? function
function Game.AIHelpComponent:SetOnAIHelpSessionCloseCallback(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
---@param arg6 boolean
function Game.AIHelpComponent:UpdateUserInfo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
function Game.AIHelpComponent:UpdateSDKLanguage(arg1) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 string
function Game.AIHelpComponent:ShowRobot(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
function Game.AIHelpComponent:ShowHumanSupport(arg1, arg2) end

function Game.AIHelpComponent:ShowAllFAQSections() end

---@param arg1 string
function Game.AIHelpComponent:ShowFAQSection(arg1) end

---@param arg1 string
function Game.AIHelpComponent:ShowSingleFAQ(arg1) end

---@class Game.AdMobComponent : Framework.FrameworkComponent
---@field Instance Game.AdMobComponent? of the class, read-only
Game.AdMobComponent = {}

---@param arg1? table
---@param arg2 string
function Game.AdMobComponent:Initialize(arg1, arg2) end

function Game.AdMobComponent:LoadRewardedAd() end

---@param arg1 string
function Game.AdMobComponent:ShowRewardedAd(arg1) end

function Game.AdMobComponent:ShowMediationTestSuite() end

---@param arg1 string
function Game.AdMobComponent:RemovePendingAd(arg1) end

---@return boolean
function Game.AdMobComponent:IsRewardedAdReady() end

---@class Game.AdjustComponent : Framework.FrameworkComponent
---@field Instance Game.AdjustComponent? of the class, read-only
Game.AdjustComponent = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 integer[]
---@param arg4? function
function Game.AdjustComponent:Initialize(arg1, arg2, arg3, arg4) end

---@param arg1? any
function Game.AdjustComponent:TrackEvent(arg1) end

---@param arg1? any
---@param arg2 string
---@param arg3 number
function Game.AdjustComponent:TrackRevenue(arg1, arg2, arg3) end

---@param arg1 string
function Game.AdjustComponent:SetUID(arg1) end

---@param arg1 boolean
function Game.AdjustComponent:SetEnabled(arg1) end

---@return boolean
function Game.AdjustComponent:IsEnabled() end

---@param arg1 boolean
function Game.AdjustComponent:SetOfflineMode(arg1) end

---@return string
function Game.AdjustComponent:GetAdid() end

---@return string
function Game.AdjustComponent:GetIdfa() end

---@return string
function Game.AdjustComponent:GetGoogleID() end

---@return integer
function Game.AdjustComponent:GetAppTrackingAuthorizationStatus() end

---@param arg1? function
function Game.AdjustComponent:RequestTrackingAuthorization(arg1) end

---@return table<string, any>
function Game.AdjustComponent:GetAttribution() end

---@param arg1? string
function Game.AdjustComponent:DeferredDeeplinkCallback(arg1) end

---@param arg1 Game.AttributionRecord
function Game.AdjustComponent:AttributionChangedCallback(arg1) end

---@param arg1 Game.AttributionEventResult
function Game.AdjustComponent:EventSuccessCallback(arg1) end

---@param arg1 Game.AttributionEventResult
function Game.AdjustComponent:EventFailureCallback(arg1) end

---@param arg1 Game.AttributionSessionResult
function Game.AdjustComponent:SessionSuccessCallback(arg1) end

---@param arg1 Game.AttributionSessionResult
function Game.AdjustComponent:SessionFailureCallback(arg1) end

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

---@param arg1 string
---@return Game.AttributionEvent?
function Game.AttributionEvent.New(arg1) end

---@param arg1 string
---@param arg2 string
function Game.AttributionEvent:AddCallbackParameter(arg1, arg2) end

---@param arg1 string
---@param arg2 string
function Game.AttributionEvent:AddPartnerParameter(arg1, arg2) end

---@param arg1 number
---@param arg2 string
function Game.AttributionEvent:SetRevenue(arg1, arg2) end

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

---@param arg1? function
function Game.Book:ReqOnFlipEndFunc(arg1) end

---@param arg1 Engine.Vector3
---@return Engine.Vector3
function Game.Book:transformPoint(arg1) end

function Game.Book:UpdateBook() end

---@param arg1 Engine.Vector3
function Game.Book:UpdateBookLTRToPoint(arg1) end

---@param arg1 Engine.Vector3
function Game.Book:UpdateBookRTLToPoint(arg1) end

---@param arg1 Engine.Vector3
function Game.Book:DragRightPageToPoint(arg1) end

function Game.Book:OnMouseDragRightPage() end

---@param arg1 Engine.Vector3
function Game.Book:DragLeftPageToPoint(arg1) end

function Game.Book:OnMouseDragLeftPage() end

function Game.Book:OnMouseRelease() end

function Game.Book:ReleasePage() end

function Game.Book:TweenForward() end

function Game.Book:TweenBack() end

---@param arg1 Engine.Vector3
---@param arg2 number
---@param arg3? function
---@return Engine.Routine?
function Game.Book:TweenTo(arg1, arg2, arg3) end

---@class Game.BuglyComponent : Framework.FrameworkComponent
---@field Instance Game.BuglyComponent? of the class, read-only
Game.BuglyComponent = {}

---@param arg1 string
function Game.BuglyComponent:SetUserID(arg1) end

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

---@param arg1 number
function Game.ChipAnimationState:Update(arg1) end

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

---@param arg1 integer[]
---@param arg2 Engine.Vector3
---@param arg3 Engine.Vector3
function Game.ChipConvergeAnimation:Play(arg1, arg2, arg3) end

---@param arg1? function
function Game.ChipConvergeAnimation:OnFirstReach(arg1) end

---@param arg1? function
function Game.ChipConvergeAnimation:OnComplete(arg1) end

---@param arg1 number
function Game.ChipConvergeAnimation:ScaleChip(arg1) end

---@class Game.CollapseListView : Game.CollapseNodeContainer
---@field elasticity number
---@field axis integer
---@field focusOnExpand boolean
---@field uniqueExpand boolean
---@field adjustPadding boolean
Game.CollapseListView = {}

---@param arg1? Game.CollapseNode
---@param arg2 boolean
---@param arg3? boolean
function Game.CollapseListView:OnNodeClickEventEnd(arg1, arg2, arg3) end

function Game.CollapseListView:CollapseOther() end

---@param arg1 boolean
---@return Engine.Vector2
function Game.CollapseListView:GetCurrNodeLeftTopCorner(arg1) end

---@param arg1? boolean
function Game.CollapseListView:FocusToCurrNode(arg1) end

---@param arg1 integer
---@param arg2? boolean
function Game.CollapseListView:FocusToNode(arg1, arg2) end

---@class Game.CollapseNode : Game.CollapseNodeContainer
---@field rootCtrl Game.CollapseListView?
---@field parent Game.CollapseNodeContainer?
---@field button Engine.Button?
---@field container Engine.RectTransform?
---@field startSize number
---@field endSize number
---@field beforeStatusChange function?
---@field afterStatusChanged function?
---@field expanded boolean read-only
Game.CollapseNode = {}

function Game.CollapseNode:InitLayoutElement() end

---@param arg1? boolean
function Game.CollapseNode:Expand(arg1) end

function Game.CollapseNode:ExpandAll() end

function Game.CollapseNode:Collapse() end

function Game.CollapseNode:CollapseAll() end

---@class Game.CollapseNodeContainer : Engine.Behaviour
---@field children Game.CollapseNode[]
Game.CollapseNodeContainer = {}

---@param arg1? Engine.SceneObject
---@param arg2? Engine.SceneObject
---@param arg3? Engine.SceneObject
---@return Game.CollapseNode?
function Game.CollapseNodeContainer:RegChildNode(arg1, arg2, arg3) end

---@class Game.CollectState : Game.FountainState
---@field _started boolean
---@field _jumped boolean
Game.CollectState = {}

---@param arg1? Engine.Transform
---@param arg2? Engine.Transform
---@param arg3 Engine.Vector3[]
---@param arg4 Engine.Vector3
---@return Game.CollectState?
function Game.CollectState.New(arg1, arg2, arg3, arg4) end

---@class Game.ConfigFileLoader : Framework.FrameworkComponent
---@field Instance Game.ConfigFileLoader? of the class, read-only
---@field ConfigFailIgnore boolean
---@field OriginConfigDict table<string, string> read-only
Game.ConfigFileLoader = {}

---@return Engine.Routine?
function Game.ConfigFileLoader:Initialize() end

---@param arg1 string
---@param arg2 string
---@param arg3 string[]
---@param arg4 integer
function Game.ConfigFileLoader:InitializeParams(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function Game.ConfigFileLoader:SetMaxLoadingFileCount(arg1) end

---@param arg1? function
function Game.ConfigFileLoader:LoadManifest(arg1) end

---@param arg1? function
---@param arg2? function
function Game.ConfigFileLoader:LoadAllConfig(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3? function
function Game.ConfigFileLoader:UpdateConfig(arg1, arg2, arg3) end

---@class Game.ContentSizeFitterEx : Engine.ContentSizeFitter
Game.ContentSizeFitterEx = {}

---@class Game.CosUploader : Engine.Object
Game.CosUploader = {}

---@return Game.CosUploader?
function Game.CosUploader.New() end

---@param arg1 string
---@param arg2 string
function Game.CosUploader:SetConfig(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@param arg5 string
function Game.CosUploader:SetCredential(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? function
---@param arg5? function
function Game.CosUploader:Upload(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? function
---@param arg5? function
function Game.CosUploader:UploadBytes(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3? Engine.Texture2D
---@param arg4? function
---@param arg5? function
function Game.CosUploader:UploadTexture(arg1, arg2, arg3, arg4, arg5) end

---@class Game.CustomDropDown : Engine.Dropdown
---@field createItemCallBack function?
---@field onListDestroy function?
Game.CustomDropDown = {}

---@class Game.DAZAComponent : Framework.FrameworkComponent
---@field Instance Game.DAZAComponent? of the class, read-only
---@field LevelIdentifierPrefix string of the class, read-only
Game.DAZAComponent = {}

---@param arg1? table
function Game.DAZAComponent:Initialize(arg1) end

---@param arg1 integer
function Game.DAZAComponent:SetMaxLevel(arg1) end

---@param arg1 integer
function Game.DAZAComponent:SetTotalScore(arg1) end

---@param arg1 integer
function Game.DAZAComponent:SetTotalExperience(arg1) end

---@param arg1 string
---@param arg2 string
function Game.DAZAComponent:SetString(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function Game.DAZAComponent:SetBoolean(arg1, arg2) end

---@param arg1 string
---@param arg2 integer
function Game.DAZAComponent:SetInteger(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Game.DAZAComponent:SetDouble(arg1, arg2) end

---@param arg1 string
function Game.DAZAComponent:Remove(arg1) end

---@param arg1 integer
function Game.DAZAComponent.TrackLevelComplete(arg1) end

function Game.DAZAComponent:SetOfferEvents() end

---@param arg1 string[]
function Game.DAZAComponent:LoadOffers(arg1) end

---@param arg1 string[]
---@param arg2 integer
function Game.DAZAComponent:LoadOffersForLevel(arg1, arg2) end

---@param arg1 string
function Game.DAZAComponent:TrackImpression(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? any
---@overload fun(self: Game.DAZAComponent, arg1: Game.DAZAOffer, arg2?: any)
function Game.DAZAComponent:TrackPurchase(arg1, arg2, arg3, arg4) end

---@class Game.DAZAOffer
---@field index integer
---@field identifier string
---@field productIdentifier string
Game.DAZAOffer = {}

---@param arg1 integer
---@param arg2 string
---@param arg3 string
---@return Game.DAZAOffer
function Game.DAZAOffer.New(arg1, arg2, arg3) end

---@class Game.DeCompressionHelper
Game.DeCompressionHelper = {}

---@param arg1 string
---@return string
function Game.DeCompressionHelper.CompressBytes(arg1) end

---@param arg1 string
---@return string
function Game.DeCompressionHelper.Decompress(arg1) end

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

---@param arg1? function
function Game.DiceSceneController:SetCollisionCallback(arg1) end

function Game.DiceSceneController:ResetDiceState() end

---@param arg1 boolean
---@param arg2? integer[]
---@return number
function Game.DiceSceneController:SimAndPlay(arg1, arg2) end

---@param arg1? table
---@param arg2? function
---@param arg3? function
---@param arg4? boolean
---@param arg5? boolean
---@return number
function Game.DiceSceneController:LuaRollDice(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer[]
---@param arg2 boolean
---@param arg3? function
---@param arg4? function
---@param arg5? boolean
---@param arg6? boolean
---@return number
function Game.DiceSceneController:RollDice(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string[]
function Game.DiceSceneController:DicePlayAnimation(arg1) end

function Game.DiceSceneController:PlaySimAnim() end

function Game.DiceSceneController:StopSimAnim() end

function Game.DiceSceneController:PlayDiceHideAnim() end

---@param arg1 Game.DiceAxisType
---@return integer
function Game.DiceSceneController:ConvertAxisToNum(arg1) end

---@param arg1 integer
---@return Game.DiceAxisType
function Game.DiceSceneController:ConvertNumToAxis(arg1) end

---@param arg1 Engine.Vector3
---@param arg2 string
function Game.DiceSceneController:GenerateSmoke(arg1, arg2) end

---@param arg1 Game.DiceController
function Game.DiceSceneController:OnDiceCollision(arg1) end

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

---@param arg1? function
function Game.DoubleClickButton:AddDBClickEvent(arg1) end

---@param arg1 Engine.PointerEventData
function Game.DoubleClickButton:OnPointerClick(arg1) end

---@class Game.DragEventNotifier : Engine.Behaviour
Game.DragEventNotifier = {}

---@param arg1? function
function Game.DragEventNotifier:RegOnInitializePotentialDrag(arg1) end

---@param arg1? function
function Game.DragEventNotifier:RegOnBeginDrag(arg1) end

---@param arg1? function
function Game.DragEventNotifier:RegOnEndDrag(arg1) end

---@param arg1? function
function Game.DragEventNotifier:RegOnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.DragEventNotifier:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.DragEventNotifier:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.DragEventNotifier:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.DragEventNotifier:OnEndDrag(arg1) end

---@class Game.DropdownExtend : Engine.Dropdown
---@field arrowShow function?
Game.DropdownExtend = {}

---@param arg1 Engine.PointerEventData
function Game.DropdownExtend:OnPointerClick(arg1) end

---@param arg1 Engine.BaseEventData
function Game.DropdownExtend:OnSelect(arg1) end

---@class Game.DropdownHelper : Engine.Behaviour
---@field afterValueChg function?
---@field idxIdDict table<string, string>
---@field idIsxDict table<string, integer>
---@field duration number
---@field arrow Engine.Transform?
Game.DropdownHelper = {}

---@return string?
function Game.DropdownHelper:GetCurSelect() end

---@param arg1? any
function Game.DropdownHelper:AddOptions(arg1) end

---@param arg1? any
function Game.DropdownHelper:AddTxtList(arg1) end

---@param arg1? any
function Game.DropdownHelper:AddImgList(arg1) end

---@param arg1? string
---@param arg2? Engine.Sprite
function Game.DropdownHelper:AddImgOption(arg1, arg2) end

---@param arg1? string
---@param arg2 string
function Game.DropdownHelper:AddTxtOption(arg1, arg2) end

---@param arg1? string
---@param arg2 string
---@param arg3? Engine.Sprite
function Game.DropdownHelper:AddTxtAndImg(arg1, arg2, arg3) end

function Game.DropdownHelper:ClearOptions() end

---@param arg1 string
function Game.DropdownHelper:SetValue(arg1) end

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

---@param arg1 string
---@param arg2 string
---@return string
function Game.ExtendText:StringEllipsis(arg1, arg2) end

---@param arg1 string
---@return number
function Game.ExtendText:GetTextLength(arg1) end

---@param arg1 string
---@param arg2 number
---@return string
function Game.ExtendText:StripLength(arg1, arg2) end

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

---@param arg1? function
function Game.FacebookComponent:Initialize(arg1) end

---@param arg1 string[]
---@param arg2? function
function Game.FacebookComponent:Login(arg1, arg2) end

function Game.FacebookComponent:Logout() end

---@return string?
function Game.FacebookComponent:GetAccessToken() end

---@return string?
function Game.FacebookComponent:GetUserID() end

---@param arg1 string
---@param arg2 string
---@param arg3? function
function Game.FacebookComponent:Invite(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? string[]
---@param arg3 string
---@param arg4 string
---@param arg5? function
function Game.FacebookComponent:AppRequest(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
function Game.FacebookComponent:SetPageID(arg1) end

---@param arg1 string
---@param arg2? function
function Game.FacebookComponent:ShareToMessengerNormal(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5? function
function Game.FacebookComponent:ShareLink(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
---@param arg6 string
---@param arg7? function
function Game.FacebookComponent:FeedShare(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@class Game.FadeImage : Engine.Image
---@field Mode FadeMode
---@field FadeStartAlpha integer
---@field FadeEndAlpha integer
Game.FadeImage = {}

---@class Game.FirebaseComponent : Framework.FrameworkComponent
---@field Instance Game.FirebaseComponent? of the class, read-only
Game.FirebaseComponent = {}

---@param arg1? table
function Game.FirebaseComponent:Initialize(arg1) end

---@return string?
function Game.FirebaseComponent:GetMessageToken() end

---@param arg1 string
function Game.FirebaseComponent:SetUserID(arg1) end

---@param arg1 string
---@param arg2 string
function Game.FirebaseComponent:SetUserProperty(arg1, arg2) end

---@param arg1 string
---@overload fun(self: Game.FirebaseComponent, arg1: string, arg2: string, arg3?: any)
function Game.FirebaseComponent:LogEvent(arg1) end

---@param arg1 number
function Game.FirebaseComponent:LogLTVEvent(arg1) end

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

---@param arg1 integer[]
---@param arg2? Engine.SceneObject
---@param arg3 Engine.Vector3
function Game.Fountain2DCtrl:Play(arg1, arg2, arg3) end

---@param arg1? function
function Game.Fountain2DCtrl:OnFirstReach(arg1) end

---@param arg1? function
function Game.Fountain2DCtrl:OnComplete(arg1) end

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

---@param arg1 number
function Game.FountainState:Update(arg1) end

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

---@param arg1 integer
---@param arg2 integer
function Game.FullWidthSwitcher:Setup(arg1, arg2) end

---@param arg1? function
function Game.FullWidthSwitcher:RegRequestItemContentUpdate(arg1) end

---@param arg1? function
function Game.FullWidthSwitcher:RegRequestAllContentUpdate(arg1) end

function Game.FullWidthSwitcher:NextItem() end

function Game.FullWidthSwitcher:PrevItem() end

---@param arg1 integer
function Game.FullWidthSwitcher:JumpToIndex(arg1) end

---@param arg1 integer
---@return number
function Game.FullWidthSwitcher:ConvertCountToLogicalNormalizedPosition(arg1) end

---@param arg1 string
---@return integer
function Game.FullWidthSwitcher.GetFinalCharNumber(arg1) end

---@param arg1 Engine.PointerEventData
function Game.FullWidthSwitcher:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.FullWidthSwitcher:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.FullWidthSwitcher:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.FullWidthSwitcher:OnEndDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.FullWidthSwitcher:OnScroll(arg1) end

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

---@param arg1 string
---@return string
function Game.GameSettings.GetLanguageCode(arg1) end

---@param arg1 string
---@return string
function Game.GameSettings.GetLanguageConfigName(arg1) end

---@param arg1 string
---@return string
function Game.GameSettings.GetNativeLanguage(arg1) end

---@return string[]
function Game.GameSettings.GetSupportedLanguageList() end

---@return string
function Game.GameSettings.GetVersion() end

---@return integer
function Game.GameSettings.GetBuildNumber() end

---@return string
function Game.GameSettings.GetFullVersion() end

---@param arg1 string
---@param arg2 integer
function Game.GameSettings.SetBuildParamsInEditor(arg1, arg2) end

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

---@param arg1 Engine.PointerEventData
function Game.GestureListener:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.GestureListener:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.GestureListener:OnEndDrag(arg1) end

---@param arg1? function
function Game.GestureListener:AddBeginDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveBeginDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddEndDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveEndDragListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddLeftListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveLeftListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddRightListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveRightListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddUpListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveUpListener(arg1) end

---@param arg1? function
function Game.GestureListener:AddDownListener(arg1) end

---@param arg1? function
function Game.GestureListener:RemoveDownListener(arg1) end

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

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4? boolean
function Game.GifDealer:PlayAction(arg1, arg2, arg3, arg4) end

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

---@param arg1 integer
---@return boolean
function Game.GraphicsMgr.GraphicsCommonSetter:SetGraphics(arg1) end

---@class Game.GraphicsMgr.GraphicsCompObjSwitch : Engine.Behaviour
---@field isIncremental boolean
---@field configList Game.GraphicsMgr.DictConfig[]
Game.GraphicsMgr.GraphicsCompObjSwitch = {}

---@param arg1 integer
---@return boolean
function Game.GraphicsMgr.GraphicsCompObjSwitch:SetGraphics(arg1) end

---@class Game.HoldableButton : Engine.Button
---@field holdSeconds integer
---@field onNormalClick Engine.Listeners read-only
---@field onHold Engine.Listeners read-only
Game.HoldableButton = {}

---@return integer
function Game.HoldableButton:GetButtonState() end

---@param arg1 Engine.PointerEventData
function Game.HoldableButton:OnPointerDown(arg1) end

---@param arg1 Engine.PointerEventData
function Game.HoldableButton:OnPointerUp(arg1) end

---@param arg1? function
function Game.HoldableButton:RegLuaOnNormalClickEvent(arg1) end

---@param arg1? function
function Game.HoldableButton:RegLuaOnHoldEvent(arg1) end

---@class Game.Hole : Game.AntiMask
Game.Hole = {}

---@class Game.HoleImg : Engine.Image
Game.HoleImg = {}

---@class Game.HomeScreenHelper : Game.ScrollSnapHelper
---@field _tabGroup Framework.TabGroup?
---@field _tabBar Engine.RectTransform?
---@field direction string read-only
Game.HomeScreenHelper = {}

---@param arg1 integer
function Game.HomeScreenHelper:ChangePageDirectly(arg1) end

---@param arg1 number
function Game.HomeScreenHelper:SetNormalTabWidth(arg1) end

---@param arg1? function
function Game.HomeScreenHelper:RegBarHideFunc(arg1) end

---@param arg1? function
function Game.HomeScreenHelper:RegBeginDrag(arg1) end

---@param arg1? function
function Game.HomeScreenHelper:RegEndDrag(arg1) end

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

---@param arg1? table
function Game.LobbyMapHelper:InitEventPointActivation(arg1) end

---@param arg1? table
function Game.LobbyMapHelper:GetUnlockPointObjs(arg1) end

---@param arg1? table
function Game.LobbyMapHelper:GetUnlockLineObjs(arg1) end

---@param arg1 integer
---@param arg2 integer
function Game.LobbyMapHelper:ScaleBasedOnUnlockPoint(arg1, arg2) end

---@param arg1? function
---@param arg2? boolean
function Game.LobbyMapHelper:ScaleBack(arg1, arg2) end

---@param arg1? function
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
---@param arg5 boolean
---@param arg6 number
---@param arg7? number
---@param arg8? boolean
function Game.LobbyMapHelper:FocusOnUnlockPoint(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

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

---@param arg1 integer
---@return string
function Game.LogViewer:LineAt(arg1) end

function Game.LogViewer:Clear() end

---@class Game.LoggerInterface
Game.LoggerInterface = {}

---@param arg1 string
function Game.LoggerInterface.Log(arg1) end

---@param arg1 string
function Game.LoggerInterface.LogWarning(arg1) end

---@param arg1 string
function Game.LoggerInterface.LogError(arg1) end

---@class Game.MAXComponent : Framework.FrameworkComponent
---@field Instance Game.MAXComponent? of the class, read-only
---@field ADTypeReward string of the class, read-only
---@field ADTypeInterstitial string of the class, read-only
Game.MAXComponent = {}

---@param arg1? table
---@param arg2 string
---@param arg3 string
function Game.MAXComponent:Initialize(arg1, arg2, arg3) end

---@param arg1 string
function Game.MAXComponent:SetUserId(arg1) end

function Game.MAXComponent:LoadRewardedAd() end

---@return boolean
function Game.MAXComponent:IsRewardedAdReady() end

---@param arg1 string
function Game.MAXComponent:ShowRewardedVideo(arg1) end

function Game.MAXComponent:InitializeInterstitialAds() end

function Game.MAXComponent:LoadInterstitial() end

---@return boolean
function Game.MAXComponent:IsInterstitialReady() end

---@param arg1 string
function Game.MAXComponent:ShowInterstitialVideo(arg1) end

function Game.MAXComponent:ShowMediationDebugger() end

---@class Game.MeshRenderExtend
Game.MeshRenderExtend = {}

---@param arg1 Engine.MeshRenderer
---@param arg2 string
---@param arg3? Engine.Texture2D
function Game.MeshRenderExtend.SetMaterialsTexture(arg1, arg2, arg3) end

---@class Game.MirrorImage : Engine.Image
---@field HMirror boolean
---@field VMirror boolean
---@field HPercent number
---@field VPercent number
---@field FillWithEdge boolean
Game.MirrorImage = {}

---@param arg1 boolean
---@return Engine.Vector4
function Game.MirrorImage:GetDrawingDimensions(arg1) end

---@class Game.MistPlayComponent : Framework.FrameworkComponent
---@field Instance Game.MistPlayComponent? of the class, read-only
Game.MistPlayComponent = {}

---@class Game.NativeReceiver : Engine.Behaviour
---@field Instance Game.NativeReceiver? of the class, read-only
Game.NativeReceiver = {}

function Game.NativeReceiver.Initialize() end

---@param arg1 string
function Game.NativeReceiver:OnSignInAppleResult(arg1) end

---@param arg1 string
function Game.NativeReceiver:OnMessengerShareResult(arg1) end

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

---@param arg1? number
---@param arg2? number
---@return Game.RangeFloat
function Game.RangeFloat.New(arg1, arg2) end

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

---@param arg1 Engine.PointerEventData
function Game.RankScrollCtrl:OnInitializePotentialDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.RankScrollCtrl:OnBeginDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.RankScrollCtrl:OnDrag(arg1) end

---@param arg1 Engine.PointerEventData
function Game.RankScrollCtrl:OnEndDrag(arg1) end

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

---@param arg1? Engine.RectTransform
function Game.RectSizeConstraint:OnNotify(arg1) end

---@class Game.RectTransChangeNotifier : Engine.Behaviour
Game.RectTransChangeNotifier = {}

---@param arg1? function
function Game.RectTransChangeNotifier:AddListener(arg1) end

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
---@field onComplete function?
---@field _isRolling boolean
Game.RollingNumber = {}

---@param arg1 string
---@param arg2 integer
function Game.RollingNumber:SetNumbersByString(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function Game.RollingNumber:SetNumbers(arg1, arg2) end

---@param arg1 integer
function Game.RollingNumber:SetNumberImmediately(arg1) end

---@param arg1 integer
---@return number
function Game.RollingNumber:GetNumLength(arg1) end

---@param arg1 number
function Game.RollingNumber:SetNumberSpace(arg1) end

---@param arg1 number
function Game.RollingNumber:SetPunctuationSpace(arg1) end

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

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
function Game.ScratchCard:SimulateScratch(arg1, arg2) end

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

---@param arg1? Engine.Sprite
function Game.ScratchCardManager:SetSprite(arg1) end

function Game.ScratchCardManager:Init() end

---@param arg1? Engine.Texture2D
function Game.ScratchCardManager:SetEraseTexture(arg1) end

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

---@param arg1 Engine.Rect
---@param arg2? Engine.SceneObject[]
---@param arg3? function
function Game.ScreenshotProcessor:CaptureScreenshot(arg1, arg2, arg3) end

---@param arg1 Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ScaleTexture(arg1) end

---@param arg1? Engine.Texture2D
---@param arg2 Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ComposeTexture(arg1, arg2) end

---@param arg1? Engine.Texture2D
---@param arg2 Engine.Vector2
---@param arg3 Engine.Vector2
---@return Engine.Texture2D?
function Game.ScreenshotProcessor:ComposeAndScaleTexture(arg1, arg2, arg3) end

---@param arg1? Engine.Texture2D
---@param arg2 Engine.Vector2
---@param arg3 Engine.Vector2
---@param arg4? function
function Game.ScreenshotProcessor:ComposeAndScaleTextureWithCoroutine(arg1, arg2, arg3, arg4) end

---@param arg1? Engine.Texture2D
---@param arg2 Engine.Vector2
---@param arg3 Engine.Vector2
---@param arg4? function
function Game.ScreenshotProcessor:DealScreenshotInThread(arg1, arg2, arg3, arg4) end

---@class Game.ScrollRectExtend : Engine.ScrollRect
Game.ScrollRectExtend = {}

---@class Game.ScrollSnapHelper : Engine.Behaviour
---@field _scrollSnap Engine.PageSnapView?
---@field _scrollRect Engine.ScrollRect?
Game.ScrollSnapHelper = {}

---@param arg1? Engine.SceneObject
---@param arg2 boolean
function Game.ScrollSnapHelper:AddChild(arg1, arg2) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
---@param arg3 boolean
function Game.ScrollSnapHelper:AddChildAt(arg1, arg2, arg3) end

---@param arg1? Engine.SceneObject
---@param arg2 integer
function Game.ScrollSnapHelper:MoveChildToIndex(arg1, arg2) end

function Game.ScrollSnapHelper:RefreshScrollSnap() end

---@param arg1 integer
---@return Engine.SceneObject?
function Game.ScrollSnapHelper:RemoveChild(arg1) end

---@param arg1? function
function Game.ScrollSnapHelper:RegOnTransitionChanged(arg1) end

---@param arg1? function
function Game.ScrollSnapHelper:RegOnPageChanged(arg1) end

---@return boolean
function Game.ScrollSnapHelper:IsSettled() end

---@return integer
function Game.ScrollSnapHelper:GetCurrentPage() end

function Game.ScrollSnapHelper:NextScreen() end

function Game.ScrollSnapHelper:PreviousScreen() end

---@param arg1 integer
---@param arg2? function
function Game.ScrollSnapHelper:ChangePage(arg1, arg2) end

---@param arg1 integer
function Game.ScrollSnapHelper:ForceChangePage(arg1) end

---@return Engine.SceneObject[]
function Game.ScrollSnapHelper:GetChildObjects() end

---@return integer
function Game.ScrollSnapHelper:GetPageCount() end

---@param arg1 integer
function Game.ScrollSnapHelper:ChangePageDirectly(arg1) end

---@param arg1 Engine.Vector3
---@return integer
function Game.ScrollSnapHelper:GetPageForPosition(arg1) end

---@param arg1 integer
---@return Engine.Vector3
function Game.ScrollSnapHelper:GetPositionForPage(arg1) end

---@class Game.SignInAppleHelper
Game.SignInAppleHelper = {}

---@param arg1? any
function Game.SignInAppleHelper.SignIn(arg1) end

---@param arg1 string
function Game.SignInAppleHelper.SignInCallback(arg1) end

---@class Game.SkeletalPlayer : Engine.Behaviour
Game.SkeletalPlayer = {}

---@class Game.SlideExtend : Engine.Slider
---@field afterValueChg function?
Game.SlideExtend = {}

---@param arg1 Engine.PointerEventData
function Game.SlideExtend:OnPointerUp(arg1) end

---@class Game.StaticVirtualList : Engine.Behaviour
---@field _topInd integer
Game.StaticVirtualList = {}

---@param arg1 Engine.SceneObject[]
---@param arg2 number
---@param arg3 integer
---@param arg4? function
function Game.StaticVirtualList:InitialList(arg1, arg2, arg3, arg4) end

---@class Game.ToggleHelper : Engine.Behaviour
---@field handler Engine.RectTransform?
---@field fill Engine.Image?
---@field minPosX number
---@field maxPosX number
---@field duration number
---@field handleOnImg Engine.Sprite?
---@field handleOffImg Engine.Sprite?
Game.ToggleHelper = {}

---@param arg1 boolean
function Game.ToggleHelper:SetToggleIsOnSilently(arg1) end

---@class Game.TrailFlyAnim : Engine.Behaviour
---@field boom Engine.SceneObject?
---@field upTrial Engine.SceneObject?
---@field downTrail Engine.SceneObject?
---@field duration number
---@field interval number
---@field layer Game.LayerName
Game.TrailFlyAnim = {}

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3
---@param arg3 string
---@param arg4? function
function Game.TrailFlyAnim:AppendTask(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector3
---@param arg2 Engine.Vector3[]
---@param arg3 string[]
---@param arg4? function
function Game.TrailFlyAnim:AppendForkTask(arg1, arg2, arg3, arg4) end

---@param arg1 Engine.Vector3[]
---@param arg2 Engine.Vector3
---@param arg3 string[]
---@param arg4? function
function Game.TrailFlyAnim:AppendJoinTask(arg1, arg2, arg3, arg4) end

---@param arg1? function
function Game.TrailFlyAnim:RegOnFuncOfTypePlayEnd(arg1) end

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
