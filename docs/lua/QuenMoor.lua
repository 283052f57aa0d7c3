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

---@param type? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVaneContext:AddPlugin(type) end

---@param type? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVaneContext:GetPlugin(type) end

---@param action? fun()
function QuenMoor.CorVane.Core.CorVaneContext.RunOnMainThreadLimited(action) end

function QuenMoor.CorVane.Core.CorVaneContext:StartUp() end

---@param uid string
---@param extraParams? table<string, string>
function QuenMoor.CorVane.Core.CorVaneContext:OnGamePlayerLogin(uid, extraParams) end

function QuenMoor.CorVane.Core.CorVaneContext:OnGamePlayerLogout() end

function QuenMoor.CorVane.Core.CorVaneContext:OnUpdate() end

---@class QuenMoor.CorVane.Core.CorVaneCoreConfig : Engine.Object
QuenMoor.CorVane.Core.CorVaneCoreConfig = {}

---@class QuenMoor.CorVane.Core.CorVaneLifecycleObserver : Engine.Behaviour
QuenMoor.CorVane.Core.CorVaneLifecycleObserver = {}

---@class QuenMoor.CorVane.Core.CorVanePluginMgr : Engine.Object
QuenMoor.CorVane.Core.CorVanePluginMgr = {}

---@param type? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVanePluginMgr:AddPlugin(type) end

---@param type? table
---@return QuenMoor.CorVane.Core.QMPlugin?
function QuenMoor.CorVane.Core.CorVanePluginMgr:GetPlugin(type) end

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

---@param focusState boolean
function QuenMoor.CorVane.Core.QMPlugin:OnApplicationFocus(focusState) end

---@param pauseStatus boolean
function QuenMoor.CorVane.Core.QMPlugin:OnApplicationPause(pauseStatus) end

--- encoded: the message as protobuf bytes
---@param encoded string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVaneLoginParam(encoded) end

---@param encoded string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVaneLoginRsp(encoded) end

---@param encoded string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVanePullParam(encoded) end

---@param encoded string
---@return QuenMoor.CorVane.Core.QMPluginHookRun?
function QuenMoor.CorVane.Core.QMPlugin:OnCorVanePullRsp(encoded) end

---@param uid string
---@param extraParams? table<string, string>
function QuenMoor.CorVane.Core.QMPlugin:OnGamePlayerLogin(uid, extraParams) end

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

---@param uid string
---@param extraParams? table<string, string>
function QuenMoor.CorVane.Logger.QMLoggerPlugin:OnGamePlayerLogin(uid, extraParams) end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:OnGamePlayerLogout() end

function QuenMoor.CorVane.Logger.QMLoggerPlugin:ForceUploadAllLogs() end

---@class QuenMoor.CorVane.NetStat.NetStat4LongConn : Engine.Object
QuenMoor.CorVane.NetStat.NetStat4LongConn = {}

---@param id integer
---@param domain string
---@param port integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4LongConn, id: integer, domain: string, ip: string, port: integer, dnsTime: integer)
function QuenMoor.CorVane.NetStat.NetStat4LongConn:SetDestination(id, domain, port) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnStartConnect(id) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnConnected(id) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnConnectError(id) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:OnDisconnected(id) end

---@param id integer
---@param ms integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportHeartBeatSuccess(id, ms) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportHeartBeatTimeOut(id) end

---@param id integer
---@param ms integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportAPISuccess(id, ms) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportAPITimeOut(id) end

---@param id integer
function QuenMoor.CorVane.NetStat.NetStat4LongConn:ReportSinglePacketSent(id) end

---@class QuenMoor.CorVane.NetStat.NetStat4ShortConn : Engine.Object
QuenMoor.CorVane.NetStat.NetStat4ShortConn = {}

---@param url string
---@param fileSize integer
---@param costTime integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, url: string, fileSize: integer, costTime: integer, connSid: integer, retriedTimes: integer)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportCNDDownloadSuccess(url, fileSize, costTime) end

---@param url string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, url: string, connSid: integer, retriedTimes: integer, errorCode: integer, errorString?: string)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportCNDDownloadFail(url) end

---@param url string
---@param fileSize integer
---@param costTime integer
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, url: string, fileSize: integer, costTime: integer, connSid: integer, retriedTimes: integer)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportAPICallSuccess(url, fileSize, costTime) end

---@param url string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStat4ShortConn, url: string, connSid: integer, retriedTimes: integer, errorCode: integer, errorString?: string)
function QuenMoor.CorVane.NetStat.NetStat4ShortConn:ReportAPICallFail(url) end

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

---@param focusState boolean
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnApplicationFocus(focusState) end

---@param pauseStatus boolean
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnApplicationPause(pauseStatus) end

---@return QuenMoor.CorVane.NetStat.NetStat4LongConn?
function QuenMoor.CorVane.NetStat.NetStatPlugin.GetLongConnectionStat() end

---@return QuenMoor.CorVane.NetStat.NetStat4ShortConn?
function QuenMoor.CorVane.NetStat.NetStatPlugin.GetShortConnectionStat() end

---@param uid string
---@param extraParams? table<string, string>
function QuenMoor.CorVane.NetStat.NetStatPlugin:OnGamePlayerLogin(uid, extraParams) end

function QuenMoor.CorVane.NetStat.NetStatPlugin:OnGamePlayerLogout() end

---@param evtName? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEventBegin(evtName) end

---@param evtName? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEventEnd(evtName) end

---@param evtName? string
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, evtName?: string, value: integer)
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, evtName?: string, value?: string)
---@overload fun(self: QuenMoor.CorVane.NetStat.NetStatPlugin, evtName?: string, strValue?: string, numValue: integer)
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogEvent(evtName) end

---@param evtName? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogSuccEvent(evtName) end

---@param evtName? string
function QuenMoor.CorVane.NetStat.NetStatPlugin:LogErrorEvent(evtName) end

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
---@field AppDeferedLink (fun(link: string))?
---@field publicParam QuenMoor.PublicParam
QuenMoor.QuenMoorSDK = {}

function QuenMoor.QuenMoorSDK:startInit() end

---@param uid? string
---@param loginType QuenMoor.QMLoginType
---@param registerTime integer
---@param isNewUser boolean
---@param adjustId? string
---@overload fun(self: QuenMoor.QuenMoorSDK, record: QuenMoor.InitUserData)
function QuenMoor.QuenMoorSDK:InitUserinfo(uid, loginType, registerTime, isNewUser, adjustId) end

---@param orderId? string
---@param itemId? string
---@param option QuenMoor.QMPayType
---@param productName? string
---@param productCount integer
---@param sceneId integer
---@param payAmount integer
---@overload fun(self: QuenMoor.QuenMoorSDK, record: QuenMoor.PaymentReportInfo)
function QuenMoor.QuenMoorSDK:ReportPay(orderId, itemId, option, productName, productCount, sceneId, payAmount) end

---@param zoneId integer
---@param roleId? string
---@param userId? string
---@param level integer
---@param roleName? string
---@param avatar? string
---@param adjustId? string
---@overload fun(self: QuenMoor.QuenMoorSDK, record: QuenMoor.RoleDataReportInfo)
function QuenMoor.QuenMoorSDK:OnLogin(zoneId, roleId, userId, level, roleName, avatar, adjustId) end

---@param sceneId? string
---@param adType? string
---@param advertStep QuenMoor.AdvertStepType
---@param result QuenMoor.AdvertResultType
---@param advertChannel? string
---@param income number
---@overload fun(self: QuenMoor.QuenMoorSDK, record: QuenMoor.AdvertReportInfo)
function QuenMoor.QuenMoorSDK:ReportAdData(sceneId, adType, advertStep, result, advertChannel, income) end

---@param step integer
function QuenMoor.QuenMoorSDK:OnLogEvent(step) end

---@param record QuenMoor.AcivityDataReportInfo
function QuenMoor.QuenMoorSDK:OnActivityProgress(record) end

---@param permissions string[]
---@param onSuccess? fun(token: QuenMoor.FBAccessTokenInfo)
---@param onFail? fun(message: string?, code: integer)
function QuenMoor.QuenMoorSDK:FBLogInWithReadPermissions(permissions, onSuccess, onFail) end

---@return QuenMoor.FBAccessTokenInfo?
function QuenMoor.QuenMoorSDK:FBCurrentAccessToken() end

function QuenMoor.QuenMoorSDK:FBLogOut() end

---@param link? string
---@param onSuccess? fun()
---@param onFail? fun(message: string?, code: integer)
---@param onCancel? fun()
function QuenMoor.QuenMoorSDK:FBShareLink(link, onSuccess, onFail, onCancel) end

---@param contentUrl? string
---@param pageId? string
---@param onSuccess? fun()
---@param onFail? fun(message: string?, code: integer)
function QuenMoor.QuenMoorSDK:FBShareToMessengerNormal(contentUrl, pageId, onSuccess, onFail) end

---@param info QuenMoor.FBAppRequestInfo
---@param onSuccess? fun(userIds: string[])
---@param onFail? fun(message: string?, code: integer)
function QuenMoor.QuenMoorSDK:FBAppRequest(info, onSuccess, onFail) end

---@param action? fun(link: string?)
function QuenMoor.QuenMoorSDK:FBFetchDeferredAppLink(action) end

---@param action? fun(link: string?)
function QuenMoor.QuenMoorSDK:FBGetAppLink(action) end

---@param displayName? string
function QuenMoor.QuenMoorSDK:FBSetDisplayName(displayName) end

---@param enabled boolean
function QuenMoor.QuenMoorSDK:FBAdvertiserTrackingEnabled(enabled) end

---@param loginParams? string
function QuenMoor.QuenMoorSDK:FBLoginSuccess(loginParams) end

---@param message? string
function QuenMoor.QuenMoorSDK:FBLoginFail(message) end

function QuenMoor.QuenMoorSDK:FBShareSuccess() end

---@param msg? string
function QuenMoor.QuenMoorSDK:FBShareFail(msg) end

function QuenMoor.QuenMoorSDK:FBShareCancel() end

---@param to? string
function QuenMoor.QuenMoorSDK:FBRequestSuccess(to) end

---@param link? string
function QuenMoor.QuenMoorSDK:FBAppDeferedLink(link) end

---@param paramStr? string
function QuenMoor.QuenMoorSDK:recivePublicParam(paramStr) end

---@param id? string
function QuenMoor.QuenMoorSDK:getAdjustId(id) end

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
