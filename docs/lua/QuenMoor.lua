---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

QuenMoor = {}
QuenMoor.CorVane = {}
QuenMoor.CorVane.Core = {}
QuenMoor.CorVane.Core.AsyncUtils = {}
QuenMoor.CorVane.Logger = {}
QuenMoor.CorVane.NetStat = {}
QuenMoor.CorVane.NetStat.Test = {}

---@class QuenMoor.AcivityDataReportInfo
---@field sceneId string?
---@field activityId string?
---@field action string?
---@field progress string?
QuenMoor.AcivityDataReportInfo = {}

---@return QuenMoor.AcivityDataReportInfo
function QuenMoor.AcivityDataReportInfo.New() end

---@class QuenMoor.AdvertReportInfo
---@field sceneId string?
---@field adType string?
---@field advertStep QuenMoor.AdvertStepType
---@field result QuenMoor.AdvertResultType
---@field advertChannel string?
---@field income number
QuenMoor.AdvertReportInfo = {}

---@return QuenMoor.AdvertReportInfo
function QuenMoor.AdvertReportInfo.New() end

---@enum QuenMoor.AdvertResultType
QuenMoor.AdvertResultType = {
  AdvertResultSuccess = 1,
  AdvertResultSDKNotCallBack = 2,
  AdvertResultCacheFail = 3,
  AdvertResultResError = 4,
}

---@enum QuenMoor.AdvertStepType
QuenMoor.AdvertStepType = {
  AdvertiseStepExposure = 1,
  AdvertiseStepClick = 2,
  AdvertiseStepPlayStart = 3,
  AdvertiseStepPlayEnd = 4,
  AdvertiseStepSkip = 5,
  AdvertRevenuePaid = 7,
}

---@class QuenMoor.CorVane.Core.AsyncUtils.AsyncUtilsUpdateProxy : Engine.Behaviour
QuenMoor.CorVane.Core.AsyncUtils.AsyncUtilsUpdateProxy = {}

---@class QuenMoor.CorVane.Core.CancelSource
---@field isCancelled boolean read-only
QuenMoor.CorVane.Core.CancelSource = {}

---@class QuenMoor.CorVane.Core.CorVaneContext : Engine.Object
---@field Instance QuenMoor.CorVane.Core.CorVaneContext? of the class, read-only
---@field mainCancellationTokenSource QuenMoor.CorVane.Core.CancelSource read-only
---@field config QuenMoor.CorVane.Core.CorVaneCoreConfig? read-only
---@field sessionMgr QuenMoor.CorVane.Core.CorVaneSessionMgr? read-only
---@field pluginMgr QuenMoor.CorVane.Core.CorVanePluginMgr? read-only
---@field lifecycleObserver QuenMoor.CorVane.Core.CorVaneLifecycleObserver? read-only
QuenMoor.CorVane.Core.CorVaneContext = {}

---@param arg1? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVaneContext:AddPlugin(arg1) end

---@param arg1? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVaneContext:GetPlugin(arg1) end

---@param arg1? function
function QuenMoor.CorVane.Core.CorVaneContext.RunOnMainThreadLimited(arg1) end

function QuenMoor.CorVane.Core.CorVaneContext:StartUp() end

---@param arg1 string
---@param arg2? table<string, string>
function QuenMoor.CorVane.Core.CorVaneContext:OnGamePlayerLogin(arg1, arg2) end

function QuenMoor.CorVane.Core.CorVaneContext:OnGamePlayerLogout() end

function QuenMoor.CorVane.Core.CorVaneContext:OnUpdate() end

---@class QuenMoor.CorVane.Core.CorVaneCoreConfig : Engine.Object
QuenMoor.CorVane.Core.CorVaneCoreConfig = {}

---@class QuenMoor.CorVane.Core.CorVaneLifecycleObserver : Engine.Behaviour
QuenMoor.CorVane.Core.CorVaneLifecycleObserver = {}

---@class QuenMoor.CorVane.Core.CorVanePluginMgr : Engine.Object
QuenMoor.CorVane.Core.CorVanePluginMgr = {}

---@param arg1? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVanePluginMgr:AddPlugin(arg1) end

---@param arg1? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVanePluginMgr:GetPlugin(arg1) end

function QuenMoor.CorVane.Core.CorVanePluginMgr:InitializePlugins() end

function QuenMoor.CorVane.Core.CorVanePluginMgr:StartUpPlugins() end

function QuenMoor.CorVane.Core.CorVanePluginMgr:StartUpPluginsIfRequested() end

function QuenMoor.CorVane.Core.CorVanePluginMgr:Destroy() end

---@class QuenMoor.CorVane.Core.CorVaneSessionMgr : Engine.Object
---@field accessToken string read-only
---@field isLoggedIn boolean read-only
QuenMoor.CorVane.Core.CorVaneSessionMgr = {}

---@class QuenMoor.CorVane.Core.QMPlugin : Engine.Object
---@field ctx QuenMoor.CorVane.Core.CorVaneContext? read-only
QuenMoor.CorVane.Core.QMPlugin = {}

---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.QMPlugin.New() end

function QuenMoor.CorVane.Core.QMPlugin:Initialize() end

function QuenMoor.CorVane.Core.QMPlugin:Destroy() end

function QuenMoor.CorVane.Core.QMPlugin:OnStartUp() end

function QuenMoor.CorVane.Core.QMPlugin:OnUpdate() end

---@param arg1 boolean
function QuenMoor.CorVane.Core.QMPlugin:OnApplicationFocus(arg1) end

---@param arg1 boolean
function QuenMoor.CorVane.Core.QMPlugin:OnApplicationPause(arg1) end

---@param arg1 string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVaneLoginParam(arg1) end

---@param arg1 string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVaneLoginRsp(arg1) end

---@param arg1 string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVanePullParam(arg1) end

---@param arg1 string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVanePullRsp(arg1) end

---@param arg1 string
---@param arg2? table<string, string>
function QuenMoor.CorVane.Core.QMPlugin:OnGamePlayerLogin(arg1, arg2) end

function QuenMoor.CorVane.Core.QMPlugin:OnGamePlayerLogout() end

---@class QuenMoor.CorVane.Core.QMPluginHookRun : Engine.Object
---@field isDone boolean read-only
---@field message string read-only
QuenMoor.CorVane.Core.QMPluginHookRun = {}

---@class QuenMoor.CorVane.Logger.QMLoggerPlugin : QuenMoor.CorVane.Core.QMPlugin
QuenMoor.CorVane.Logger.QMLoggerPlugin = {}

---@return QuenMoor.CorVane.Logger.QMLoggerPlugin?
function QuenMoor.CorVane.Logger.QMLoggerPlugin.New() end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:Initialize() end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:Destroy() end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:OnStartUp() end

---@param arg1 string
---@param arg2? table<string, string>
function QuenMoor.CorVane.Logger.QMLoggerPlugin:OnGamePlayerLogin(arg1, arg2) end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:OnGamePlayerLogout() end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:ForceUploadAllLogs() end

---@class QuenMoor.CorVane.NetStat.NetStat4LongConn : Engine.Object
QuenMoor.CorVane.NetStat.NetStat4LongConn = {}

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4LongConn, arg1: integer, arg2: string, arg3: string, arg4: integer, arg5: integer)
function QuenMoor.CorVane.NetStat.NetStat4LongConn:SetDestination(arg1, arg2, arg3) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnStartConnect(arg1) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnConnected(arg1) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnConnectError(arg1) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnDisconnected(arg1) end

---@param arg1 integer
---@param arg2 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportHeartBeatSuccess(arg1, arg2) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportHeartBeatTimeOut(arg1) end

---@param arg1 integer
---@param arg2 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportAPISuccess(arg1, arg2) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportAPITimeOut(arg1) end

---@param arg1 integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportSinglePacketSent(arg1) end

---@class QuenMoor.CorVane.NetStat.NetStat4ShortConn : Engine.Object
QuenMoor.CorVane.NetStat.NetStat4ShortConn = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, arg1: string, arg2: integer, arg3: integer, arg4: integer, arg5: integer)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportCNDDownloadSuccess(arg1, arg2, arg3) end

---@param arg1 string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, arg1: string, arg2: integer, arg3: integer, arg4: integer, arg5?: string)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportCNDDownloadFail(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, arg1: string, arg2: integer, arg3: integer, arg4: integer, arg5: integer)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportAPICallSuccess(arg1, arg2, arg3) end

---@param arg1 string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, arg1: string, arg2: integer, arg3: integer, arg4: integer, arg5?: string)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportAPICallFail(arg1) end

---@class QuenMoor.CorVane.NetStat.NetStatPlugin : QuenMoor.CorVane.Core.QMPlugin
---@field VERSION_NAME string of the class, read-only
---@field VERSION_CODE integer of the class, read-only
QuenMoor.CorVane.NetStat.NetStatPlugin = {}

---@return QuenMoor.CorVane.NetStat.NetStatPlugin?
function QuenMoor.CorVane.NetStat.NetStatPlugin.New() end

function QuenMoor.CorVane.NetStat.NetStatPlugin:Initialize() end

function QuenMoor.CorVane.NetStat.NetStatPlugin:Destroy() end

function QuenMoor.CorVane.NetStat.NetStatPlugin:OnStartUp() end

function QuenMoor.CorVane.NetStat.NetStatPlugin:OnUpdate() end

---@param arg1 boolean
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnApplicationFocus(arg1) end

---@param arg1 boolean
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnApplicationPause(arg1) end

---@return QuenMoor.CorVane.NetStat.NetStat4LongConn?
function QuenMoor.CorVane.NetStat.NetStatPlugin.GetLongConnectionStat() end

---@return QuenMoor.CorVane.NetStat.NetStat4ShortConn?
function QuenMoor.CorVane.NetStat.NetStatPlugin.GetShortConnectionStat() end

---@param arg1 string
---@param arg2? table<string, string>
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnGamePlayerLogin(arg1, arg2) end

function QuenMoor.CorVane.NetStat.NetStatPlugin:OnGamePlayerLogout() end

---@param arg1? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEventBegin(arg1) end

---@param arg1? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEventEnd(arg1) end

---@param arg1? string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, arg1?: string, arg2: integer)
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, arg1?: string, arg2?: string)
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, arg1?: string, arg2?: string, arg3: integer)
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEvent(arg1) end

---@param arg1? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogSuccEvent(arg1) end

---@param arg1? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogErrorEvent(arg1) end

---@class QuenMoor.CorVane.NetStat.Test.TestMain : Engine.Behaviour
---@field Threads integer
QuenMoor.CorVane.NetStat.Test.TestMain = {}

---@class QuenMoor.FBAccessTokenInfo
---@field access_token string?
---@field expiration_timestamp string?
---@field user_id string?
---@field permissions string[]
---@field granted_permissions string[]
---@field declined_permissions string[]
---@field last_refresh string?
---@field auth_token_string string?
---@field auth_nonce string?
---@field graph_domain string?
---@field isExpired boolean
QuenMoor.FBAccessTokenInfo = {}

---@return QuenMoor.FBAccessTokenInfo
function QuenMoor.FBAccessTokenInfo.New() end

---@class QuenMoor.FBAppRequestInfo
---@field message string?
---@field actionType string?
---@field objectId string?
---@field to string[]
---@field length integer
---@field filter string?
---@field data string?
---@field title string?
QuenMoor.FBAppRequestInfo = {}

---@return QuenMoor.FBAppRequestInfo
function QuenMoor.FBAppRequestInfo.New() end

---@class QuenMoor.FBBridgeFailRes
---@field errCode integer
---@field message string?
QuenMoor.FBBridgeFailRes = {}

---@return QuenMoor.FBBridgeFailRes
function QuenMoor.FBBridgeFailRes.New() end

---@class QuenMoor.InitUserData
---@field uid string?
---@field adjustId string?
---@field registerTime integer
---@field isNewUser boolean
---@field loginType QuenMoor.QMLoginType
QuenMoor.InitUserData = {}

---@return QuenMoor.InitUserData
function QuenMoor.InitUserData.New() end

---@class QuenMoor.PaymentReportInfo
---@field orderId string?
---@field extraParam string?
---@field option QuenMoor.QMPayType
---@field itemId string?
---@field productName string?
---@field productCount integer
---@field sceneId integer
---@field payAmount integer
QuenMoor.PaymentReportInfo = {}

---@return QuenMoor.PaymentReportInfo
function QuenMoor.PaymentReportInfo.New() end

---@class QuenMoor.PublicParam
---@field appid string?
---@field version string?
---@field qm_uid string?
---@field qm_deviceid string?
---@field zoneid string?
---@field roleid string?
---@field is_gs boolean
---@field token string?
---@field os string?
---@field ts integer
---@field tz string?
---@field network_type string?
---@field manufacturer string?
---@field lang string?
---@field os_v string?
---@field model string?
---@field adjustId string?
---@field hash string?
---@field idfv string?
QuenMoor.PublicParam = {}

---@return QuenMoor.PublicParam
function QuenMoor.PublicParam.New() end

---@enum QuenMoor.QMLoginType
QuenMoor.QMLoginType = {
  UnknownType = 0,
  GuestLoginType = 1,
  WxLoginType = 2,
  QQLoginType = 3,
  TelLoginType = 4,
  QuickLoginType = 5,
  FbLoginType = 6,
  AppleLoginType = 7,
}

---@enum QuenMoor.QMPayType
QuenMoor.QMPayType = {
  googlePay = 0,
  applePay = 1,
  payermaxPay = 2,
  myCardPay = 3,
}

---@class QuenMoor.QuenMoorSDK : Engine.Behaviour
---@field Instance QuenMoor.QuenMoorSDK? of the class, read-only
---@field AppDeferedLink function?
---@field publicParam QuenMoor.PublicParam
QuenMoor.QuenMoorSDK = {}

function QuenMoor.QuenMoorSDK:startInit() end

---@param arg1? string
---@param arg2 QuenMoor.QMLoginType
---@param arg3 integer
---@param arg4 boolean
---@param arg5? string
---@overload fun(self: QuenMoor.QuenMoorSDK, arg1: QuenMoor.InitUserData)
function QuenMoor.QuenMoorSDK:InitUserinfo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? string
---@param arg2? string
---@param arg3 QuenMoor.QMPayType
---@param arg4? string
---@param arg5 integer
---@param arg6 integer
---@param arg7 integer
---@overload fun(self: QuenMoor.QuenMoorSDK, arg1: QuenMoor.PaymentReportInfo)
function QuenMoor.QuenMoorSDK:ReportPay(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2? string
---@param arg3? string
---@param arg4 integer
---@param arg5? string
---@param arg6? string
---@param arg7? string
---@overload fun(self: QuenMoor.QuenMoorSDK, arg1: QuenMoor.RoleDataReportInfo)
function QuenMoor.QuenMoorSDK:OnLogin(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? string
---@param arg2? string
---@param arg3 QuenMoor.AdvertStepType
---@param arg4 QuenMoor.AdvertResultType
---@param arg5? string
---@param arg6 number
---@overload fun(self: QuenMoor.QuenMoorSDK, arg1: QuenMoor.AdvertReportInfo)
function QuenMoor.QuenMoorSDK:ReportAdData(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 integer
function QuenMoor.QuenMoorSDK:OnLogEvent(arg1) end

---@param arg1 QuenMoor.AcivityDataReportInfo
function QuenMoor.QuenMoorSDK:OnActivityProgress(arg1) end

---@param arg1 string[]
---@param arg2? function
---@param arg3? function
function QuenMoor.QuenMoorSDK:FBLogInWithReadPermissions(arg1, arg2, arg3) end

---@return QuenMoor.FBAccessTokenInfo?
function QuenMoor.QuenMoorSDK:FBCurrentAccessToken() end

function QuenMoor.QuenMoorSDK:FBLogOut() end

---@param arg1? string
---@param arg2? function
---@param arg3? function
---@param arg4? function
function QuenMoor.QuenMoorSDK:FBShareLink(arg1, arg2, arg3, arg4) end

---@param arg1? string
---@param arg2? string
---@param arg3? function
---@param arg4? function
function QuenMoor.QuenMoorSDK:FBShareToMessengerNormal(arg1, arg2, arg3, arg4) end

---@param arg1 QuenMoor.FBAppRequestInfo
---@param arg2? function
---@param arg3? function
function QuenMoor.QuenMoorSDK:FBAppRequest(arg1, arg2, arg3) end

---@param arg1? function
function QuenMoor.QuenMoorSDK:FBFetchDeferredAppLink(arg1) end

---@param arg1? function
function QuenMoor.QuenMoorSDK:FBGetAppLink(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBSetDisplayName(arg1) end

---@param arg1 boolean
function QuenMoor.QuenMoorSDK:FBAdvertiserTrackingEnabled(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBLoginSuccess(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBLoginFail(arg1) end

function QuenMoor.QuenMoorSDK:FBShareSuccess() end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBShareFail(arg1) end

function QuenMoor.QuenMoorSDK:FBShareCancel() end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBRequestSuccess(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:FBAppDeferedLink(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:recivePublicParam(arg1) end

---@param arg1? string
function QuenMoor.QuenMoorSDK:getAdjustId(arg1) end

---@return QuenMoor.PublicParam
function QuenMoor.QuenMoorSDK:getPublicParamFromClient() end

---@class QuenMoor.RoleDataReportInfo
---@field level integer
---@field zoneId integer
---@field isGs boolean
---@field roleId string?
---@field userId string?
---@field roleName string?
---@field avatar string?
---@field openZoneTime integer
---@field adjustId string?
QuenMoor.RoleDataReportInfo = {}

---@return QuenMoor.RoleDataReportInfo
function QuenMoor.RoleDataReportInfo.New() end
