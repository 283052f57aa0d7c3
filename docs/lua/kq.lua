---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

kq = {}
kq.ulib = {}

---@class kq.AudioPlayer : kq.Promise
---@field URL string
---@field Group integer read-only
---@field Count integer
---@field OnOnce function?
---@field OnComplete function?
---@field Counted integer read-only
---@field GlobalVolume number
---@field GroupVolume number
---@field Volume number
---@field VolumeForTween number
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.AudioPlayer = {}

---@param arg1? number
---@param arg2? number
---@param arg3? number
function kq.AudioPlayer:Play(arg1, arg2, arg3) end

---@return kq.AudioPlayer?
function kq.AudioPlayer:Pause() end

---@return kq.AudioPlayer?
function kq.AudioPlayer:Resume() end

---@param arg1? boolean
---@param arg2? number
---@param arg3? number
---@return kq.AudioPlayer?
function kq.AudioPlayer:Stop(arg1, arg2, arg3) end

function kq.AudioPlayer:ClearTween() end

---@class kq.BinaryLoader : kq.Loader
kq.BinaryLoader = {}

---@return kq.BinaryLoader?
function kq.BinaryLoader.New() end

---@class kq.DLogger : kq.ObjectEx
---@field Level kq.LoggerLevel
---@field Content string
---@field Args any[]?
kq.DLogger = {}

---@param arg1 kq.LoggerLevel
---@param arg2 string
---@param arg3? any[]
---@return kq.DLogger?
function kq.DLogger.New(arg1, arg2, arg3) end

---@return string
function kq.DLogger:ToString() end

---@class kq.Dynamic : kq.ObjectEx
---@field OnChanged kq.Signal? read-only
kq.Dynamic = {}

---@return kq.Dynamic?
function kq.Dynamic.New() end

---@param arg1 string
---@return any
function kq.Dynamic:Get(arg1) end

---@param arg1 string
---@param arg2? any
function kq.Dynamic:Set(arg1, arg2) end

---@return kq.Dynamic?
function kq.Dynamic:Clear() end

---@return kq.Dynamic?
function kq.Dynamic:Clone() end

---@return string[]
function kq.Dynamic:Keys() end

---@class kq.Event : Engine.Object
---@field Target any
---@field Type string?
---@field Args any[]?
---@field CurrentTarget any
---@field IsStopBubble boolean read-only
---@field IsStopImmediate boolean read-only
---@field IsPreventDefault boolean read-only
kq.Event = {}

---@param arg1? any
---@param arg2? string
---@param arg3? boolean
---@param arg4? any[]
---@return kq.Event?
function kq.Event.New(arg1, arg2, arg3, arg4) end

---@return kq.Event
function kq.Event:StopBubble() end

---@return kq.Event
function kq.Event:StopImmediate() end

---@return kq.Event
function kq.Event:PreventDefault() end

---@return string
function kq.Event:ToString() end

---@class kq.EventDispatcher : kq.ObjectEx
kq.EventDispatcher = {}

---@param arg1? any
---@return kq.EventDispatcher?
function kq.EventDispatcher.New(arg1) end

---@param arg1 string
---@param arg2? function
---@param ... any
---@return kq.EventDispatcher
function kq.EventDispatcher:AddEventListener(arg1, arg2, ...) end

---@param arg1 string
---@param arg2? function
---@param ... any
---@return kq.EventDispatcher
function kq.EventDispatcher:Once(arg1, arg2, ...) end

---@param arg1? string
---@param arg2? function
---@return kq.EventDispatcher
function kq.EventDispatcher:RemoveEventListener(arg1, arg2) end

---@param arg1? string
---@param arg2? function
---@return boolean
function kq.EventDispatcher:HasEventListener(arg1, arg2) end

---@param arg1 string
---@return kq.EventPromise?
function kq.EventDispatcher:Wait(arg1) end

---@param arg1? string
---@param arg2? kq.EventPromise
---@return kq.EventDispatcher
function kq.EventDispatcher:RemoveWait(arg1, arg2) end

---@param arg1? string
---@param arg2? kq.EventPromise
---@return boolean
function kq.EventDispatcher:HasWait(arg1, arg2) end

---@param arg1 string
---@param ... any
---@return boolean
---@overload fun(self: kq.EventDispatcher, arg1?: kq.Event)
function kq.EventDispatcher:Dispatch(arg1, ...) end

---@class kq.EventPromise : kq.PromiseBase
---@field Value kq.Event? read-only
kq.EventPromise = {}

---@param arg1? function
---@param arg2? function
---@return kq.Promise?
function kq.EventPromise:Then(arg1, arg2) end

---@param arg1? function
---@return kq.Promise?
function kq.EventPromise:Catch(arg1) end

---@class kq.GID
---@field nb_launch string read-only
---@field nb_timer string read-only
---@field nb_pause string read-only
---@field nb_resume string read-only
---@field nb_status string read-only
---@field nb_reset string read-only
---@field ni_error_tostring string read-only
---@field ni_logger_level string read-only
---@field ni_logger_debug string read-only
---@field ni_logger_info string read-only
---@field ni_logger_warn string read-only
---@field ni_logger_error string read-only
---@field ni_logger_clear string read-only
---@field ng_logger_cache string read-only
---@field ni_audio_player string read-only
---@field ni_audio_play string read-only
---@field ni_audio_pause string read-only
---@field ni_audio_resume string read-only
---@field ni_audio_stop string read-only
---@field ni_audio_volume string read-only
---@field ni_http_request_class string read-only
---@field ni_http_max string read-only
---@field ni_http_get string read-only
---@field ni_http_post string read-only
---@field ni_loader_register string read-only
---@field ni_loader_default string read-only
---@field ni_loader_max string read-only
---@field ni_loader_load string read-only
---@field ni_loader_cache_setting string read-only
---@field ni_loader_cache_able string read-only
---@field ni_loader_cache_clear string read-only
---@field ni_loader_cache_new string read-only
---@field ni_loader_cache_check string read-only
---@field ni_loader_cache_exist string read-only
---@field ni_storage_init string read-only
---@field ni_storage_write string read-only
---@field ni_storage_read string read-only
---@field ni_storage_clear string read-only
---@field ni_time_sync string read-only
---@field ng_time_utc string read-only
---@field ni_timer_new string read-only
---@field ni_tween_new string read-only
---@field e_changed string read-only
---@field e_complete string read-only
---@field e_root_changed string read-only
---@field e_add string read-only
---@field e_added string read-only
---@field e_remove string read-only
---@field e_removed string read-only
---@field e_socket_changed string read-only
---@field error_unknown integer read-only
---@field error_timeout integer read-only
---@field error_manual_stopped integer read-only
---@field SOCKET_CONNECT_SUCCESS integer read-only
---@field SOCKET_CONNECT_FAILURE integer read-only
---@field SOCKET_DISCONNECTED integer read-only
---@field SOCKET_REASON_UNKNOWN integer read-only
---@field SOCKET_REASON_CONNECTING integer read-only
---@field SOCKET_REASON_CONNECTED integer read-only
---@field SOCKET_REASON_PARSE integer read-only
---@field loader_binary string read-only
---@field loader_string string read-only
---@field loader_json string read-only
---@field loader_xml string read-only
kq.GID = {}

---@class kq.GIF : kq.ObjectEx
---@field Bytes string read-only
---@field Version string read-only
---@field Width integer read-only
---@field Height integer read-only
---@field Frames kq.GIFFrame[] read-only
---@field NumFrames integer read-only
---@field GlobalBackgroundColor integer read-only
kq.GIF = {}

---@param arg1 string
---@return kq.GIF?
function kq.GIF.New(arg1) end

---@param arg1 string
---@param arg2 kq.GIFFrame
function kq.GIF.ReadImageData(arg1, arg2) end

---@class kq.GIFFrame : Engine.Object
---@field Transparency boolean read-only
---@field Delay integer read-only
---@field TransparencyColorIndex integer read-only
---@field OffsetLeft integer read-only
---@field OffsetTop integer read-only
---@field Width integer read-only
---@field Height integer read-only
---@field ColorTablePacked integer read-only
---@field ImageIndex integer read-only
---@field UseGlobalColorTable boolean read-only
---@field Interlace boolean read-only
---@field ColorTableSize integer read-only
---@field ColorTable integer[]? read-only
---@field Colors integer[]? read-only
kq.GIFFrame = {}

---@class kq.HttpRequest : kq.RetryingPromise
---@field URL string
---@field Data string?
---@field Method string
---@field Headers string[]?
kq.HttpRequest = {}

function kq.HttpRequest:Send() end

---@class kq.JSONLoader : kq.StringLoader
kq.JSONLoader = {}

---@return kq.JSONLoader?
function kq.JSONLoader.New() end

---@class kq.Loader : kq.RetryingPromise
---@field URL string
---@field OnProgress function?
kq.Loader = {}

function kq.Loader:StartLoad() end

---@enum kq.LoggerLevel
kq.LoggerLevel = {
  ALL = 0,
  DEBUG = 1,
  INFO = 2,
  WARN = 3,
  ERROR = 4,
  NONE = 5,
}

---@class kq.Node : kq.EventDispatcher
---@field Parent kq.Node? read-only
---@field Root kq.Node
---@field NumChildren integer read-only
kq.Node = {}

---@return kq.Node?
function kq.Node.New() end

---@param arg1? kq.Node
---@return kq.Node?
function kq.Node:AddChild(arg1) end

---@param arg1? kq.Node
---@param arg2 integer
---@return kq.Node?
function kq.Node:AddChildAt(arg1, arg2) end

---@param arg1? kq.Node
---@return kq.Node?
function kq.Node:RemoveChild(arg1) end

---@param arg1 integer
---@return kq.Node?
function kq.Node:RemoveChildAt(arg1) end

---@param arg1? integer
---@param arg2? integer
function kq.Node:RemoveChildren(arg1, arg2) end

---@param arg1? kq.Node
---@param arg2 integer
---@return kq.Node?
function kq.Node:SetChildIndex(arg1, arg2) end

---@param arg1? kq.Node
---@return integer
function kq.Node:GetChildIndex(arg1) end

---@param arg1 integer
---@return kq.Node?
function kq.Node:GetChildAt(arg1) end

function kq.Node:RemoveSelf() end

---@class kq.ObjectEx : Engine.Object
---@field KQID string read-only
kq.ObjectEx = {}

---@return kq.ObjectEx?
function kq.ObjectEx.New() end

---@return string
function kq.ObjectEx:ToString() end

---@class kq.Promise : kq.PromiseBase
kq.Promise = {}

---@return kq.Promise?
function kq.Promise.New() end

function kq.Promise:Resolve() end

---@param arg1? function
---@param arg2? function
---@return kq.Promise?
function kq.Promise:Then(arg1, arg2) end

---@param arg1? function
---@return kq.Promise?
function kq.Promise:Catch(arg1) end

---@class kq.PromiseBase : Engine.Object
---@field IsPending boolean read-only
---@field IsFulfilled boolean read-only
---@field IsRejected boolean read-only
---@field Reason string? read-only
kq.PromiseBase = {}

---@param arg1? string
function kq.PromiseBase:Reject(arg1) end

---@param arg1? function
---@return kq.Promise?
function kq.PromiseBase:Anyway(arg1) end

---@param arg1 kq.PromiseBase[]
---@return kq.Promise?
function kq.PromiseBase.All(arg1) end

---@param arg1 kq.PromiseBase[]
---@return kq.Promise?
function kq.PromiseBase.Race(arg1) end

---@enum kq.PromiseState
kq.PromiseState = {
  PENDING = 0,
  FULFILLED = 1,
  REJECTED = 2,
}

---@enum kq.ProtocolType
kq.ProtocolType = {
  TCP = 6,
  UDP = 17,
}

---@class kq.RetryingPromise : kq.ValuePromise
---@field KQID string read-only
---@field TryCount integer
---@field TryDelay integer
---@field Timeout integer
---@field OnRetry function?
---@field OnComplete function?
---@field IsStopped boolean read-only
kq.RetryingPromise = {}

---@param arg1? boolean
function kq.RetryingPromise:Stop(arg1) end

---@class kq.Signal : kq.ObjectEx
---@field Target any read-only
kq.Signal = {}

---@param arg1? any
---@return kq.Signal?
function kq.Signal.New(arg1) end

---@param arg1? function
---@param ... any
---@return kq.Signal
function kq.Signal:AddListener(arg1, ...) end

---@param arg1? function
---@param ... any
---@return kq.Signal
function kq.Signal:Once(arg1, ...) end

---@param arg1? function
---@return kq.Signal
function kq.Signal:RemoveListener(arg1) end

---@param arg1? function
---@return boolean
function kq.Signal:HasListener(arg1) end

---@return kq.EventPromise?
function kq.Signal:Wait() end

---@param arg1? kq.EventPromise
---@return kq.Signal
function kq.Signal:RemoveWait(arg1) end

---@param arg1? kq.EventPromise
---@return boolean
function kq.Signal:HasWait(arg1) end

---@param ... any
---@return boolean
function kq.Signal:Trigger(...) end

---@class kq.Socket : kq.EventDispatcher
---@field NoDelay boolean
---@field Blocking boolean
---@field SendTimeout integer
---@field ReceiveTimeout integer
---@field SendBufferSize integer
---@field ReceiveBufferSize integer
---@field Type kq.ProtocolType read-only
---@field IPAddress string? read-only
---@field Port integer read-only
---@field IsConnected boolean read-only
---@field IsDataReceived boolean read-only
kq.Socket = {}

---@return kq.Socket?
function kq.Socket.TCP() end

---@return kq.Socket?
function kq.Socket.UDP() end

---@param arg1 string
---@overload fun(self: kq.Socket, arg1: string, arg2: integer)
function kq.Socket:Connect(arg1) end

function kq.Socket:Disconnect() end

---@param arg1 string
function kq.Socket:Send(arg1) end

---@return string?
function kq.Socket:Retrieve() end

---@class kq.StringExtend
kq.StringExtend = {}

---@param arg1 string
---@return string
function kq.StringExtend.ToLowerENUS(arg1) end

---@param arg1 string
---@return string
function kq.StringExtend.ToUpperENUS(arg1) end

---@class kq.StringLoader : kq.BinaryLoader
---@field Encoding string
kq.StringLoader = {}

---@return kq.StringLoader?
function kq.StringLoader.New() end

---@class kq.Timer : kq.Promise
---@field Interval number read-only
---@field Count integer read-only
---@field Rate number
---@field OnOnce function?
---@field OnComplete function?
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.Timer = {}

---@param arg1 number
function kq.Timer:Update(arg1) end

---@return kq.Timer?
function kq.Timer:Pause() end

---@return kq.Timer?
function kq.Timer:Resume() end

---@param arg1? boolean
---@return kq.Timer?
function kq.Timer:Stop(arg1) end

---@class kq.Tween : kq.Promise
---@field Rate number
---@field Targets any[] read-only
---@field StepIndex integer read-only
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.Tween = {}

---@param arg1? any[]
---@return kq.Tween?
function kq.Tween.New(arg1) end

---@param arg1? any
---@param arg2 number
---@param arg3? boolean
---@param arg4? any
---@param arg5? function
---@return kq.Tween?
function kq.Tween:To(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? any
---@param arg2 number
---@param arg3? boolean
---@param arg4? any
---@param arg5? function
---@return kq.Tween?
function kq.Tween:By(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 table<string, number>
---@return kq.Tween?
function kq.Tween:SetTo(arg1) end

---@param arg1 table<string, number>
---@return kq.Tween?
function kq.Tween:SetBy(arg1) end

---@param arg1 number
---@return kq.Tween?
function kq.Tween:RateTo(arg1) end

---@param arg1 number
---@return kq.Tween?
function kq.Tween:RateBy(arg1) end

---@param arg1 number
---@return kq.Tween?
function kq.Tween:Sleep(arg1) end

---@param arg1? integer
---@return kq.Tween?
function kq.Tween:Frame(arg1) end

---@param arg1? function
---@return kq.Tween?
function kq.Tween:Callback(arg1) end

---@param arg1? function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5? boolean
---@param arg6? any
---@param arg7? function
---@return kq.Tween?
function kq.Tween:Value(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? function
---@return kq.Tween?
function kq.Tween:Finally(arg1) end

---@param arg1? integer
---@return kq.Tween?
function kq.Tween:BeginLoop(arg1) end

---@return kq.Tween?
function kq.Tween:EndLoop() end

---@return kq.Tween?
function kq.Tween:BeginConcurrent() end

---@return kq.Tween?
function kq.Tween:EndConcurrent() end

---@return kq.Tween?
function kq.Tween:BeginSequence() end

---@return kq.Tween?
function kq.Tween:EndSequence() end

---@param arg1? number
---@return kq.Tween?
function kq.Tween:Update(arg1) end

---@return kq.Tween?
function kq.Tween:Pause() end

---@return kq.Tween?
function kq.Tween:Resume() end

---@param arg1? boolean
---@param arg2? boolean
---@return kq.Tween?
function kq.Tween:Stop(arg1, arg2) end

---@class kq.TweenEase : Engine.Object
---@field BACK number of the class, read-only
---@field Linear function? of the class, read-only
---@field QuadraticIn function? of the class, read-only
---@field QuadraticOut function? of the class, read-only
---@field QuadraticInOut function? of the class, read-only
---@field CubicIn function? of the class, read-only
---@field CubicOut function? of the class, read-only
---@field CubicInOut function? of the class, read-only
---@field QuarticIn function? of the class, read-only
---@field QuarticOut function? of the class, read-only
---@field QuarticInOut function? of the class, read-only
---@field QuinticIn function? of the class, read-only
---@field QuinticOut function? of the class, read-only
---@field QuinticInOut function? of the class, read-only
---@field SineIn function? of the class, read-only
---@field SineOut function? of the class, read-only
---@field SineInOut function? of the class, read-only
---@field ExponentialIn function? of the class, read-only
---@field ExponentialOut function? of the class, read-only
---@field ExponentialInOut function? of the class, read-only
---@field CircularIn function? of the class, read-only
---@field CircularOut function? of the class, read-only
---@field CircularInOut function? of the class, read-only
---@field BackIn function? of the class, read-only
---@field BackOut function? of the class, read-only
---@field BackInOut function? of the class, read-only
---@field ElasticIn function? of the class, read-only
---@field ElasticOut function? of the class, read-only
---@field ElasticInOut function? of the class, read-only
---@field BounceIn function? of the class, read-only
---@field BounceOut function? of the class, read-only
---@field BounceInOut function? of the class, read-only
kq.TweenEase = {}

---@return kq.TweenEase?
function kq.TweenEase.New() end

---@class kq.Util
---@field TimeRunning number read-only
---@field Name string read-only
---@field Verison string read-only
---@field UUIDLength integer read-only
---@field UTCTime number read-only
---@field TimeZone number read-only
kq.Util = {}

---@param arg1 string
---@param ... any
---@return any
function kq.Util.Notify(arg1, ...) end

---@return string
function kq.Util.NewID() end

---@param arg1 string
---@param ... any
function kq.Util.Debug(arg1, ...) end

---@param arg1 string
---@param ... any
function kq.Util.Info(arg1, ...) end

---@param arg1 string
---@param ... any
function kq.Util.Warn(arg1, ...) end

---@param arg1 string
---@param ... any
function kq.Util.Error(arg1, ...) end

---@param arg1 kq.LoggerLevel
function kq.Util.LoggerLevel(arg1) end

---@param arg1 integer
---@return string?
function kq.Util.ErrorCodeToString(arg1) end

---@param arg1? string
---@return string
function kq.Util.GetCallStack(arg1) end

---@param arg1 string
---@return any
function kq.Util.StringToJSON(arg1) end

---@param arg1 string
---@return string
function kq.Util.GetUrlRaw(arg1) end

---@param arg1 string
---@param arg2 string
---@return string?
function kq.Util.GetUrlParam(arg1, arg2) end

---@param ... any
---@return string
function kq.Util.ToUrlParamStr(...) end

---@return string
function kq.Util.GetIPV4() end

---@return string
function kq.Util.GetIPV6() end

---@param arg1 string
---@return integer
function kq.Util.GetPort(arg1) end

---@param arg1 string
---@return string
function kq.Util.ToLowerENUS(arg1) end

---@param arg1 string
---@return string
function kq.Util.ToUpperENUS(arg1) end

---@param arg1 string
---@param arg2 string[]
---@return boolean
function kq.Util.StartsWith(arg1, arg2) end

---@param arg1 string
---@param arg2 string[]
---@return boolean
function kq.Util.EndsWith(arg1, arg2) end

---@param arg1 string
---@return string
function kq.Util.StrBeginUpperCase(arg1) end

---@param arg1 string
---@return string
function kq.Util.StrBeginLowerCase(arg1) end

---@param arg1 string
---@return string
function kq.Util.ToUnderscoreCase(arg1) end

---@param arg1 string
---@param arg2 string
---@return integer
function kq.Util.CompareVersion(arg1, arg2) end

---@param arg1 any[][]
---@return any[]
function kq.Util.MergeObjects(arg1) end

---@return string
function kq.Util.NewUUID() end

---@return number
function kq.Util.Timestamp() end

---@param arg1 string
---@return string
function kq.Util.MD5(arg1) end

---@param arg1 string
---@return string
function kq.Util.MD516(arg1) end

---@param arg1 string
---@return string
function kq.Util.MD532(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function kq.Util.XOR(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return string?
function kq.Util.AESEncrypt(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return string?
function kq.Util.AESDecrypt(arg1, arg2, arg3) end

---@param arg1 string
---@return boolean
function kq.Util.InitStorage(arg1) end

---@param arg1 string
---@param arg2? string
---@return boolean
function kq.Util.WriteStorage(arg1, arg2) end

---@param arg1 string
---@return string?
function kq.Util.ReadStorage(arg1) end

---@param arg1? string
function kq.Util.ClearStorage(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return boolean
function kq.Util.OpenLoaderCache(arg1, arg2, arg3) end

function kq.Util.CloseLoaderCache() end

---@return boolean
function kq.Util.IsLoaderCachable() end

---@param arg1 string
---@param arg2? string
function kq.Util.LoaderCacheNew(arg1, arg2) end

---@param arg1? string
function kq.Util.LoaderCacheClear(arg1) end

---@param arg1 string
---@return string
function kq.Util.LoaderCacheCheck(arg1) end

---@param arg1 string
---@return boolean
function kq.Util.IsLoaderCacheExist(arg1) end

---@param arg1 number
---@param arg2? function
---@return kq.Timer?
function kq.Util.Delay(arg1, arg2) end

---@param arg1? function
---@return kq.Timer?
function kq.Util.Later(arg1) end

---@param arg1? function
---@param arg2? number
---@param arg3? integer
---@param arg4? function
---@return kq.Timer?
function kq.Util.Loop(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? function
---@param arg3? string[]
---@param arg4? function
---@param arg5? integer
---@param arg6? integer
---@param arg7? integer
---@return kq.HttpRequest?
function kq.Util.HttpGet(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 string
---@param arg2? string
---@param arg3? function
---@param arg4? string[]
---@param arg5? function
---@param arg6? integer
---@param arg7? integer
---@param arg8? integer
---@return kq.HttpRequest?
function kq.Util.HttpPost(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 integer
function kq.Util.HttpRequestMax(arg1) end

---@param arg1 string
---@param arg2? string
---@param arg3? function
---@param arg4? function
---@param arg5? function
---@param arg6? integer
---@param arg7? integer
---@param arg8? integer
---@return kq.Loader?
function kq.Util.Load(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 string
---@param arg2? table
function kq.Util.LoaderClass(arg1, arg2) end

---@param arg1 string
---@param arg2? string
function kq.Util.LoaderDefault(arg1, arg2) end

---@param arg1 integer
function kq.Util.LoaderMax(arg1) end

function kq.Util.SyncUTCTime() end

---@param arg1? table
function kq.Util.SetAudioPlayer(arg1) end

---@param arg1 string
---@param arg2? integer
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@param arg6? number
---@param arg7? integer
---@param arg8? function
---@param arg9? function
---@return kq.AudioPlayer?
function kq.Util.Play(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1? integer
function kq.Util.Pause(arg1) end

---@param arg1? integer
function kq.Util.Resume(arg1) end

---@param arg1? integer
---@param arg2? boolean
function kq.Util.Stop(arg1, arg2) end

---@param arg1 number
---@param arg2? integer
function kq.Util.SetVolume(arg1, arg2) end

---@param ... any
---@return kq.Tween?
function kq.Util.Tween(...) end

---@param arg1 number
---@param arg2 number[]
---@return number
function kq.Util.Bezier(arg1, arg2) end

---@class kq.ValuePromise : kq.PromiseBase
---@field Value any read-only
kq.ValuePromise = {}

---@return kq.ValuePromise?
function kq.ValuePromise.New() end

---@param arg1? any
function kq.ValuePromise:Resolve(arg1) end

---@param arg1? function
---@param arg2? function
---@return kq.ValuePromise?
function kq.ValuePromise:Then(arg1, arg2) end

---@param arg1? function
---@return kq.ValuePromise?
function kq.ValuePromise:Catch(arg1) end

---@class kq.XMLLoader : kq.StringLoader
kq.XMLLoader = {}

---@return kq.XMLLoader?
function kq.XMLLoader.New() end

---@class kq.XmlDocument : Engine.Object
---@field DocumentElement kq.XmlElement? read-only
kq.XmlDocument = {}

---@param arg1 string
---@return kq.XmlDocument?
function kq.XmlDocument.Parse(arg1) end

---@class kq.XmlElement : Engine.Object
---@field Name string read-only
---@field Attributes table<string, any> read-only
---@field Text string read-only
---@field Children kq.XmlElement[] read-only
kq.XmlElement = {}

---@param arg1 string
---@return string?
function kq.XmlElement:GetAttribute(arg1) end

---@param arg1 string
---@return kq.XmlElement?
function kq.XmlElement:Child(arg1) end

---@enum kq.ulib.Align
kq.ulib.Align = {
  NONE = 0,
  TOP_LEFT = 1,
  TOP_CENTER = 2,
  TOP_RIGHT = 3,
  MIDDLE_LEFT = 4,
  MIDDLE_CENTER = 5,
  MIDDLE_RIGHT = 6,
  BOTTOM_LEFT = 7,
  BOTTOM_CENTER = 8,
  BOTTOM_RIGHT = 9,
}

---@class kq.ulib.AssetCfg : Engine.Object
---@field Name string read-only
---@field MD5 string read-only
---@field Size integer read-only
---@field ConfigName string read-only
---@field BundleName string read-only
kq.ulib.AssetCfg = {}

---@return kq.ulib.AssetCfg?
---@overload fun(arg1: string): kq.ulib.AssetCfg?
function kq.ulib.AssetCfg.New() end

---@param arg1 string
function kq.ulib.AssetCfg:ParseLine(arg1) end

---@class kq.ulib.AudioPlayerToLua : Engine.Object
---@field Volume number
kq.ulib.AudioPlayerToLua = {}

---@param arg1? kq.AudioPlayer
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua.New(arg1) end

---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Pause() end

---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Resume() end

---@param arg1? boolean
---@param arg2? number
---@param arg3? number
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Stop(arg1, arg2, arg3) end

---@class kq.ulib.Bounds
---@field center Engine.Vector3
---@field extents Engine.Vector3
---@field min Engine.Vector3 read-only
---@field max Engine.Vector3 read-only
---@field size Engine.Vector3 read-only
kq.ulib.Bounds = {}

---@class kq.ulib.ComEmpty : Engine.Graphic
kq.ulib.ComEmpty = {}

---@class kq.ulib.ComEventDispatcher : Engine.Component
---@field PointEventTypes string[] of the class, read-only
---@field Proxy kq.EventDispatcher? read-only
kq.ulib.ComEventDispatcher = {}

---@param arg1 string
---@param arg2? function
---@param ... any
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:AddEventListener(arg1, arg2, ...) end

---@param arg1 string
---@param arg2? function
---@param ... any
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:Once(arg1, arg2, ...) end

---@param arg1? string
---@param arg2? function
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:RemoveEventListener(arg1, arg2) end

---@param arg1? string
---@param arg2? function
---@return boolean
function kq.ulib.ComEventDispatcher:HasEventListener(arg1, arg2) end

---@param arg1 string
---@param ... any
---@return boolean
---@overload fun(self: kq.ulib.ComEventDispatcher, arg1?: kq.Event)
function kq.ulib.ComEventDispatcher:Dispatch(arg1, ...) end

---@param arg1 string
---@return boolean
function kq.ulib.ComEventDispatcher:DispatchEvent(arg1) end

---@class kq.ulib.ComGIF : Engine.RawImage
---@field Asset Engine.TextAsset?
---@field Loop integer
---@field FramesPerSec integer
---@field Superimpose boolean
---@field AlphaEnable boolean
---@field GIF kq.ulib.UGIF? read-only
kq.ulib.ComGIF = {}

---@param arg1? kq.ulib.UGIF
---@param arg2? boolean
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:SetGIF(arg1, arg2) end

function kq.ulib.ComGIF:SetNativeSize() end

---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:Pause() end

---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:Resume() end

---@param arg1? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:ShowFrame(arg1) end

---@param arg1? function
---@param arg2? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:AddFrameListener(arg1, arg2) end

---@param arg1? function
---@param arg2? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:RemoveFrameListener(arg1, arg2) end

---@class kq.ulib.ComHolder : Engine.Behaviour
---@field Keys string[]
---@field Values Engine.Asset[]
---@field AtlasToKeys boolean
---@field AtlasKeyPrefix boolean
---@field ClassPrefix string
---@field FolderToAssets boolean
---@field FolderRecursive boolean
---@field FromSelections boolean
kq.ulib.ComHolder = {}

---@param arg1 string
---@return Engine.Asset?
function kq.ulib.ComHolder:Retrieve(arg1) end

---@class kq.ulib.ComLauncher : Engine.Behaviour
---@field SplashGO Engine.SceneObject?
---@field DesignedSize Engine.Vector2
---@field SafeAreaSize Engine.Vector2
---@field FirstZ number
---@field PlaneDistance number
---@field FieldOfView number
---@field SpacingOfStages number
---@field MainCameraDepth integer
---@field MaxInterval number
---@field Frame integer
---@field SyncUTC boolean
---@field MainFileName string
---@field Packages kq.ulib.PackageAsset[]
---@field EncryptKey string
kq.ulib.ComLauncher = {}

---@class kq.ulib.ComMirrorImage : Engine.Image
---@field HMirror boolean
---@field VMirror boolean
---@field HPercent number
---@field VPercent number
---@field FillWithEdge boolean
kq.ulib.ComMirrorImage = {}

---@param arg1 boolean
---@return Engine.Vector4
function kq.ulib.ComMirrorImage:GetDrawingDimensions(arg1) end

---@class kq.ulib.ComPointHandler : Engine.Behaviour
kq.ulib.ComPointHandler = {}

---@class kq.ulib.ComScaler : Engine.Behaviour
---@field UpdatePerFrame boolean
---@field ToScreen boolean
---@field CorrectRotationToScreen boolean
---@field Target Engine.RectTransform?
---@field DesignedWidth number
---@field DesignedHeight number
---@field ScaleMode kq.ulib.ScaleMode
---@field Align kq.ulib.Align
---@field paddingLeftFixed number
---@field paddingRightFixed number
---@field paddingTopFixed number
---@field paddingBottomFixed number
---@field paddingLeftPercent number
---@field paddingRightPercent number
---@field paddingTopPercent number
---@field paddingBottomPercent number
---@field dirty boolean read-only
kq.ulib.ComScaler = {}

function kq.ulib.ComScaler:Refresh() end

function kq.ulib.ComScaler:OnWake() end

function kq.ulib.ComScaler:OnStart() end

function kq.ulib.ComScaler:OnUpdate() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeNone() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeFull() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeFit() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleShowAll() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeNoBorder() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitShowAll() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitNoBorder() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitWidth() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitHeight() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitNarrow() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:ScaleModeExpandFitWide() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignNone() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignTopLeft() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignTopCenter() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignTopRight() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignMiddleLeft() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignMiddleCenter() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignMiddleRight() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignBottomLeft() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignBottomCenter() end

---@return kq.ulib.ComScaler?
function kq.ulib.ComScaler:AlignBOTTOM_RIGHT() end

---@class kq.ulib.ComView : Engine.Behaviour
---@field ViewID integer
---@field Backable boolean
---@field BackHide boolean
---@field Emptyable boolean
---@field EmptyHide boolean
---@field AutoDestroy boolean
---@field DestroyDelay integer
kq.ulib.ComView = {}

---@class kq.ulib.GID
---@field nb_launch string read-only
---@field nb_timer string read-only
---@field nb_pause string read-only
---@field nb_resume string read-only
---@field nb_status string read-only
---@field nb_reset string read-only
---@field ni_error_tostring string read-only
---@field ni_logger_level string read-only
---@field ni_logger_debug string read-only
---@field ni_logger_info string read-only
---@field ni_logger_warn string read-only
---@field ni_logger_error string read-only
---@field ni_logger_clear string read-only
---@field ng_logger_cache string read-only
---@field ni_audio_player string read-only
---@field ni_audio_play string read-only
---@field ni_audio_pause string read-only
---@field ni_audio_resume string read-only
---@field ni_audio_stop string read-only
---@field ni_audio_volume string read-only
---@field ni_http_request_class string read-only
---@field ni_http_max string read-only
---@field ni_http_get string read-only
---@field ni_http_post string read-only
---@field ni_loader_register string read-only
---@field ni_loader_default string read-only
---@field ni_loader_max string read-only
---@field ni_loader_load string read-only
---@field ni_loader_cache_setting string read-only
---@field ni_loader_cache_able string read-only
---@field ni_loader_cache_clear string read-only
---@field ni_loader_cache_new string read-only
---@field ni_loader_cache_check string read-only
---@field ni_loader_cache_exist string read-only
---@field ni_storage_init string read-only
---@field ni_storage_write string read-only
---@field ni_storage_read string read-only
---@field ni_storage_clear string read-only
---@field ni_time_sync string read-only
---@field ng_time_utc string read-only
---@field ni_timer_new string read-only
---@field ni_tween_new string read-only
---@field e_changed string read-only
---@field e_complete string read-only
---@field e_root_changed string read-only
---@field e_add string read-only
---@field e_added string read-only
---@field e_remove string read-only
---@field e_removed string read-only
---@field e_socket_changed string read-only
---@field error_unknown integer read-only
---@field error_timeout integer read-only
---@field error_manual_stopped integer read-only
---@field SOCKET_CONNECT_SUCCESS integer read-only
---@field SOCKET_CONNECT_FAILURE integer read-only
---@field SOCKET_DISCONNECTED integer read-only
---@field SOCKET_REASON_UNKNOWN integer read-only
---@field SOCKET_REASON_CONNECTING integer read-only
---@field SOCKET_REASON_CONNECTED integer read-only
---@field SOCKET_REASON_PARSE integer read-only
---@field loader_binary string read-only
---@field loader_string string read-only
---@field loader_json string read-only
---@field loader_xml string read-only
---@field e_click string read-only
---@field e_enter string read-only
---@field e_exit string read-only
---@field e_down string read-only
---@field e_up string read-only
---@field e_drag string read-only
---@field e_drag_begin string read-only
---@field e_drag_end string read-only
---@field nb_key_down string read-only
---@field nb_key_up string read-only
---@field nb_button_down string read-only
---@field nb_button_move string read-only
---@field nb_button_up string read-only
---@field nb_button_click string read-only
---@field ni_assets_to_absolute_url string read-only
---@field ni_assets_bundle_init_manifest string read-only
---@field ni_assets_bundle_get_names string read-only
---@field ni_assets_bundle_load_name string read-only
---@field nia_assets_bundle_load_name string read-only
---@field ni_assets_bundle_unload_name string read-only
---@field ni_assets_bundle_load_asset_url string read-only
---@field nia_assets_bundle_load_asset_url string read-only
---@field ni_assets_bundle_unload_asset_url string read-only
---@field ni_bundle_load string read-only
---@field nia_bundle_load string read-only
---@field ni_bundle_unload string read-only
---@field ni_bundle_retrieve string read-only
---@field ni_variant_set_group string read-only
---@field ni_variant_set_current string read-only
---@field ni_variant_get_current string read-only
---@field ni_variant_to_current string read-only
---@field ni_ui_stage string read-only
---@field loader_asset_bundle string read-only
---@field loader_sprite string read-only
---@field loader_texture string read-only
---@field loader_gif string read-only
---@field loader_audio string read-only
---@field hide_from_default integer read-only
---@field hide_from_back integer read-only
---@field hide_from_empty integer read-only
---@field TWEEN_KEY_POSITION_X string read-only
---@field TWEEN_KEY_POSITION_Y string read-only
---@field TWEEN_KEY_POSITION_Z string read-only
---@field TWEEN_KEY_LOCAL_POSITION_X string read-only
---@field TWEEN_KEY_LOCAL_POSITION_Y string read-only
---@field TWEEN_KEY_LOCAL_POSITION_Z string read-only
---@field TWEEN_KEY_LOCAL_SCALE_X string read-only
---@field TWEEN_KEY_LOCAL_SCALE_Y string read-only
---@field TWEEN_KEY_LOCAL_SCALE_Z string read-only
---@field TWEEN_KEY_ROTATION_X string read-only
---@field TWEEN_KEY_ROTATION_Y string read-only
---@field TWEEN_KEY_ROTATION_Z string read-only
---@field TWEEN_KEY_LOCAL_ROTATION_X string read-only
---@field TWEEN_KEY_LOCAL_ROTATION_Y string read-only
---@field TWEEN_KEY_LOCAL_ROTATION_Z string read-only
---@field TWEEN_KEY_PIVOT_X string read-only
---@field TWEEN_KEY_PIVOT_Y string read-only
---@field TWEEN_KEY_ANCHOR_MIN_X string read-only
---@field TWEEN_KEY_ANCHOR_MIN_Y string read-only
---@field TWEEN_KEY_ANCHOR_MAX_X string read-only
---@field TWEEN_KEY_ANCHOR_MAX_Y string read-only
---@field TWEEN_KEY_OFFSET_MIN_X string read-only
---@field TWEEN_KEY_OFFSET_MIN_Y string read-only
---@field TWEEN_KEY_OFFSET_MAX_X string read-only
---@field TWEEN_KEY_OFFSET_MAX_Y string read-only
---@field TWEEN_KEY_ANCHORED_POSITION_X string read-only
---@field TWEEN_KEY_ANCHORED_POSITION_Y string read-only
---@field TWEEN_KEY_SIZE_DELTA_X string read-only
---@field TWEEN_KEY_SIZE_DELTA_Y string read-only
---@field TWEEN_KEY_ALPHA string read-only
---@field TWEEN_KEY_COLOR_R string read-only
---@field TWEEN_KEY_COLOR_G string read-only
---@field TWEEN_KEY_COLOR_B string read-only
---@field TWEEN_KEY_COLOR_A string read-only
---@field TWEEN_KEY_FILL_AMOUNT string read-only
kq.ulib.GID = {}

---@class kq.ulib.PackageAsset : Engine.Object
---@field Path string
---@field Prefix string
---@field SubFolders boolean
---@field SubWithParent boolean
---@field LuaMinify boolean
---@field LuaEncrypt boolean
---@field ProtoEncrypt boolean
---@field Nest integer read-only
---@field BundleName string read-only
---@field VariantName string? read-only
kq.ulib.PackageAsset = {}

---@return kq.ulib.PackageAsset?
function kq.ulib.PackageAsset.New() end

---@param arg1 string
---@return boolean
function kq.ulib.PackageAsset:ContainsURL(arg1) end

---@param arg1 string
---@return string?
function kq.ulib.PackageAsset:GetBundleName(arg1) end

---@param arg1 string
---@return string?
function kq.ulib.PackageAsset:GetVariantName(arg1) end

---@class kq.ulib.Root : kq.ulib.Sprite3D
---@field Launcher kq.ulib.ComLauncher? read-only
---@field Lounge Engine.Transform? read-only
kq.ulib.Root = {}

function kq.ulib.Root:SortLayers() end

---@enum kq.ulib.ScaleMode
kq.ulib.ScaleMode = {
  NONE = 0,
  FULL = 1,
  FIT = 2,
  SHOW_ALL = 3,
  NO_BORDER = 4,
  EXPAND_FIT_SHOW_ALL = 5,
  EXPAND_FIT_NO_BORDER = 6,
  EXPAND_FIT_WIDTH = 7,
  EXPAND_FIT_HEIGHT = 8,
  EXPAND_FIT_NARROW = 9,
  EXPAND_FIT_WIDE = 10,
}

---@class kq.ulib.Sprite3D : kq.Node
---@field GameObject Engine.SceneObject? read-only
---@field Transform Engine.Transform? read-only
---@field IsDestroyed boolean read-only
---@field DisplayID integer
---@field IsIndexHosting boolean
---@field IsOnStage boolean read-only
kq.ulib.Sprite3D = {}

---@param arg1? any
---@param arg2? boolean
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D.New(arg1, arg2) end

function kq.ulib.Sprite3D:RefreshIndex() end

function kq.ulib.Sprite3D:OnShow() end

function kq.ulib.Sprite3D:OnHide() end

function kq.ulib.Sprite3D:Destroy() end

---@param arg1? Engine.Object
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D:BindRunnable(arg1) end

---@param arg1? Engine.Object
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D:unbindRunnable(arg1) end

---@param arg1? function
---@return kq.Timer?
function kq.ulib.Sprite3D:Later(arg1) end

---@param arg1 number
---@param arg2? function
---@return kq.Timer?
function kq.ulib.Sprite3D:Delay(arg1, arg2) end

---@param arg1? function
---@param arg2? number
---@param arg3? integer
---@param arg4? function
---@return kq.Timer?
function kq.ulib.Sprite3D:Loop(arg1, arg2, arg3, arg4) end

---@param ... any
---@return kq.Tween?
function kq.ulib.Sprite3D:Tween(...) end

---@return number
function kq.ulib.Sprite3D:GetWorldX() end

---@return number
function kq.ulib.Sprite3D:GetWorldY() end

---@return number
function kq.ulib.Sprite3D:GetWorldZ() end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldX(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldY(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function kq.ulib.Sprite3D:SetWorld(arg1, arg2, arg3) end

---@return number
function kq.ulib.Sprite3D:GetX() end

---@return number
function kq.ulib.Sprite3D:GetY() end

---@return number
function kq.ulib.Sprite3D:GetZ() end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetX(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetY(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function kq.ulib.Sprite3D:Set(arg1, arg2, arg3) end

---@return number
function kq.ulib.Sprite3D:GetWorldScaleX() end

---@return number
function kq.ulib.Sprite3D:GetWorldScaleY() end

---@return number
function kq.ulib.Sprite3D:GetWorldScaleZ() end

---@return number
function kq.ulib.Sprite3D:GetScaleX() end

---@return number
function kq.ulib.Sprite3D:GetScaleY() end

---@return number
function kq.ulib.Sprite3D:GetScaleZ() end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetScaleX(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetScaleY(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetScaleZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function kq.ulib.Sprite3D:SetScale(arg1, arg2, arg3) end

---@return number
function kq.ulib.Sprite3D:GetWorldRotationX() end

---@return number
function kq.ulib.Sprite3D:GetWorldRotationY() end

---@return number
function kq.ulib.Sprite3D:GetWorldRotationZ() end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationX(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationY(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function kq.ulib.Sprite3D:SetWorldRotation(arg1, arg2, arg3) end

---@return number
function kq.ulib.Sprite3D:GetRotationX() end

---@return number
function kq.ulib.Sprite3D:GetRotationY() end

---@return number
function kq.ulib.Sprite3D:GetRotationZ() end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetRotationX(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetRotationY(arg1) end

---@param arg1 number
---@return self
function kq.ulib.Sprite3D:SetRotationZ(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return self
function kq.ulib.Sprite3D:SetRotation(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function kq.ulib.Sprite3D:LocalToWorld(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Engine.Vector3
function kq.ulib.Sprite3D:WorldToLocal(arg1, arg2, arg3) end

---@return boolean
function kq.ulib.Sprite3D:GetVisible() end

---@param arg1 boolean
---@return any
function kq.ulib.Sprite3D:SetVisible(arg1) end

---@return number
function kq.ulib.Sprite3D:GetAlpha() end

---@param arg1 number
---@return any
function kq.ulib.Sprite3D:SetAlpha(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return any
function kq.ulib.Sprite3D:SetColor(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@return any
function kq.ulib.Sprite3D:SetColor255(arg1, arg2, arg3) end

---@param arg1? boolean
---@return Engine.Animator?
function kq.ulib.Sprite3D:GetAnimator(arg1) end

---@param arg1? boolean
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.Sprite3D:GetEventDispatcher(arg1) end

---@return string[]
function kq.ulib.Sprite3D:GetHolderKeys() end

---@return Engine.Asset[]
function kq.ulib.Sprite3D:GetHolderValues() end

---@param arg1 string
---@return Engine.Asset?
function kq.ulib.Sprite3D:GetFromHolder(arg1) end

---@class kq.ulib.Stage : kq.ulib.Sprite3D
---@field Layer integer read-only
---@field Overlay boolean read-only
---@field Canvas Engine.Canvas? read-only
---@field CanvasTransform Engine.Transform? read-only
---@field CanvasScaler Engine.CanvasScaler? read-only
---@field Camera Engine.Camera? read-only
---@field GraphicRaycaster Engine.GraphicRaycaster? read-only
---@field CameraLength number read-only
---@field Distance number? read-only
---@field FieldOfView number? read-only
---@field DesignedWidth number? read-only
---@field DesignedHeight number? read-only
kq.ulib.Stage = {}

---@return kq.ulib.Stage?
function kq.ulib.Stage:FullScreen() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:CanvasScreenSpaceOverlay() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:CanvasScreenSpaceCamera() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:CanvasWorldSpace() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:BlockingNone() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:Blocking2D() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:Blocking3D() end

---@return kq.ulib.Stage?
function kq.ulib.Stage:BlockingAll() end

---@param arg1 number
---@param arg2 number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ScaleExpand(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ScaleShrink(arg1, arg2) end

---@param arg1 number
---@return kq.ulib.Stage?
function kq.ulib.Stage:TwoD(arg1) end

---@param arg1 number
---@param arg2 number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ThreeD(arg1, arg2) end

---@class kq.ulib.TweenToLua : Engine.Object
---@field Tween kq.Tween? read-only
---@field Rate number
kq.ulib.TweenToLua = {}

---@param arg1? kq.Tween
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua.New(arg1) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Pause() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Resume() end

---@param arg1? boolean
---@param arg2? boolean
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Stop(arg1, arg2) end

---@param arg1? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Update(arg1) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginConcurrent() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndConcurrent() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginSequence() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndSequence() end

---@param arg1? integer
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLoop(arg1) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLoop() end

---@param arg1? function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Value(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RateTo(arg1) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RateBy(arg1) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Sleep(arg1) end

---@param arg1? integer
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Frame(arg1) end

---@param arg1? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Callback(arg1) end

---@param arg1? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Finally(arg1) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredSetBy(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaTo(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@param arg3 number
---@param arg4? any
---@param arg5? boolean
---@param arg6? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaBy(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaSetTo(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaSetBy(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3? any
---@param arg4? boolean
---@param arg5? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaTo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2 number
---@param arg3? any
---@param arg4? boolean
---@param arg5? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaBy(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaSetTo(arg1) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaSetBy(arg1) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, arg1: integer, arg2: number, arg3?: any, arg4?: boolean, arg5?: function): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, arg1: integer, arg2: number, arg3?: any, arg4?: boolean, arg5?: function): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorBy(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, arg1: integer): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetTo(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, arg1: integer): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetBy(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorTo256(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4 number
---@param arg5? any
---@param arg6? boolean
---@param arg7? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorBy256(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetTo256(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetBy256(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
---@param arg3? any
---@param arg4? boolean
---@param arg5? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountTo(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2 number
---@param arg3? any
---@param arg4? boolean
---@param arg5? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountBy(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountSetTo(arg1) end

---@param arg1 number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountSetBy(arg1) end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginMoveTo(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierMoveTo(arg1, arg2, arg3) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndMoveTo() end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginMoveBy(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierMoveBy(arg1, arg2, arg3) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndMoveBy() end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLocalMoveTo(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierLocalMoveTo(arg1, arg2, arg3) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLocalMoveTo() end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLocalMoveBy(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierLocalMoveBy(arg1, arg2, arg3) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLocalMoveBy() end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginAnchoredTo(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierAnchoredTo(arg1, arg2) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndAnchoredTo() end

---@param arg1 number
---@param arg2? any
---@param arg3? boolean
---@param arg4? function
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginAnchoredBy(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierAnchoredBy(arg1, arg2) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndAnchoredBy() end

---@class kq.ulib.UAssetBundleLoader : kq.ulib.UBinaryLoader
kq.ulib.UAssetBundleLoader = {}

---@return kq.ulib.UAssetBundleLoader?
function kq.ulib.UAssetBundleLoader.New() end

---@class kq.ulib.UAudioLoader : kq.ulib.UBinaryLoader
kq.ulib.UAudioLoader = {}

---@return kq.ulib.UAudioLoader?
function kq.ulib.UAudioLoader.New() end

---@param arg1 string
---@return string
function kq.ulib.UAudioLoader.getAudioType(arg1) end

---@class kq.ulib.UAudioPlayer : kq.AudioPlayer
---@field volume number read-only
---@field clip Engine.AudioClip? read-only
---@field source Engine.AudioSource? read-only
kq.ulib.UAudioPlayer = {}

---@class kq.ulib.UBinaryLoader : kq.ulib.ULoader
kq.ulib.UBinaryLoader = {}

---@return kq.ulib.UBinaryLoader?
function kq.ulib.UBinaryLoader.New() end

---@class kq.ulib.UGIF : kq.GIF
kq.ulib.UGIF = {}

---@param arg1 string
---@return kq.ulib.UGIF?
function kq.ulib.UGIF.New(arg1) end

function kq.ulib.UGIF:Destroy() end

---@param arg1? Engine.Texture2D
---@param arg2? integer
---@param arg3? boolean
function kq.ulib.UGIF:ApplyTexture(arg1, arg2, arg3) end

---@param arg1? integer
---@param arg2? boolean
---@param arg3? boolean
---@return Engine.Texture2D?
function kq.ulib.UGIF:GetTexture(arg1, arg2, arg3) end

---@param arg1? integer
---@param arg2? boolean
---@param arg3? boolean
---@return Engine.Sprite?
function kq.ulib.UGIF:GetSprite(arg1, arg2, arg3) end

---@class kq.ulib.UGIFLoader : kq.ulib.UBinaryLoader
kq.ulib.UGIFLoader = {}

---@return kq.ulib.UGIFLoader?
function kq.ulib.UGIFLoader.New() end

---@class kq.ulib.UHttpRequest : kq.HttpRequest
kq.ulib.UHttpRequest = {}

---@return kq.ulib.UHttpRequest?
function kq.ulib.UHttpRequest.New() end

---@class kq.ulib.UJSONLoader : kq.ulib.UStringLoader
kq.ulib.UJSONLoader = {}

---@return kq.ulib.UJSONLoader?
function kq.ulib.UJSONLoader.New() end

---@class kq.ulib.ULoader : kq.Loader
kq.ulib.ULoader = {}

---@class kq.ulib.USpriteLoader : kq.ulib.UTextureLoader
kq.ulib.USpriteLoader = {}

---@return kq.ulib.USpriteLoader?
function kq.ulib.USpriteLoader.New() end

---@class kq.ulib.UStringLoader : kq.ulib.UBinaryLoader
---@field Encoding string
kq.ulib.UStringLoader = {}

---@return kq.ulib.UStringLoader?
function kq.ulib.UStringLoader.New() end

---@class kq.ulib.UTextureLoader : kq.ulib.UBinaryLoader
kq.ulib.UTextureLoader = {}

---@return kq.ulib.UTextureLoader?
function kq.ulib.UTextureLoader.New() end

---@class kq.ulib.UXMLLoader : kq.ulib.UStringLoader
kq.ulib.UXMLLoader = {}

---@return kq.ulib.UXMLLoader?
function kq.ulib.UXMLLoader.New() end

---@class kq.ulib.UtilEngine
---@field AppVersion string read-only
---@field EngineVersion string read-only
---@field SystemLanguage integer read-only
---@field IsNetworkEnabled boolean read-only
---@field IsNetworkDataEnabled boolean read-only
---@field DeviceModel string read-only
---@field DeviceName string read-only
---@field DeviceUniqueIdentifier string read-only
---@field GraphicsDeviceID integer read-only
---@field GraphicsDeviceName string read-only
---@field GraphicsDeviceVendor string read-only
---@field GraphicsDeviceVendorID integer read-only
---@field GraphicsDeviceVersion string read-only
---@field GraphicsMemorySize integer read-only
---@field OperatingSystem string read-only
---@field ProcessorType string read-only
---@field ProcessorCount integer read-only
---@field SystemMemorySize integer read-only
---@field ScreenWidth integer read-only
---@field ScreenHeight integer read-only
---@field FrameMS integer read-only
---@field IsEditor boolean read-only
---@field IsAndroid boolean read-only
---@field IsIPhone boolean read-only
---@field IsMac boolean read-only
---@field IsWin boolean read-only
---@field IsLinux boolean read-only
---@field IsCtrlDown boolean read-only
---@field IsShiftDown boolean read-only
---@field IsAltDown boolean read-only
---@field DataPath string read-only
---@field StreamingPath string read-only
---@field TemporaryPath string read-only
---@field PersistentPath string read-only
---@field ConfigName string read-only
---@field RegUncompress string read-only
---@field RegAtlas string read-only
---@field Root kq.ulib.Root? read-only
---@field Launcher kq.ulib.ComLauncher? read-only
---@field Lounge Engine.Transform? read-only
---@field ManualSafeArea Engine.Vector2?
---@field SafeArea Engine.Rect read-only
kq.ulib.UtilEngine = {}

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.GetDataUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.GetStreamingUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.GetTemporaryUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.GetPersistentUrl(arg1) end

---@param arg1 string
function kq.ulib.UtilEngine.OpenURL(arg1) end

function kq.ulib.UtilEngine.Quit() end

function kq.ulib.UtilEngine.Vibrate() end

---@param arg1? function
---@param ... any
function kq.ulib.UtilEngine.CallByMainThread(arg1, ...) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.ValidateVarName(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.ValidatePath(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.ValidatePropertyName(arg1) end

---@param arg1 string
---@return integer
function kq.ulib.UtilEngine.GetPathNest(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilEngine.PathToBundleName(arg1) end

---@param arg1 string
---@return string?
function kq.ulib.UtilEngine.PathToVariantName(arg1) end

---@param arg1 string
---@param arg2 string[]
function kq.ulib.UtilEngine.SetVariants(arg1, arg2) end

---@param arg1 string
function kq.ulib.UtilEngine.ClearVariants(arg1) end

---@param arg1 string
---@param arg2 string
function kq.ulib.UtilEngine.SetCurVariant(arg1, arg2) end

---@param arg1 string
---@return string?
function kq.ulib.UtilEngine.GetCurVariant(arg1) end

---@param arg1 string
---@return string?
function kq.ulib.UtilEngine.ValidateVariantName(arg1) end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundle(arg1) end

---@param arg1? string
function kq.ulib.UtilEngine.UnloadBundle(arg1) end

---@param arg1 string
---@return any
function kq.ulib.UtilEngine.RetrieveFromLoadedBundle(arg1) end

---@return boolean
function kq.ulib.UtilEngine.InitManifest() end

---@return string[]
function kq.ulib.UtilEngine.GetAllBundleNames() end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundleByName(arg1) end

---@param arg1? string
function kq.ulib.UtilEngine.UnloadBundleByName(arg1) end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundleByAssetURL(arg1) end

---@param arg1? string
function kq.ulib.UtilEngine.UnloadBundleByAssetURL(arg1) end

---@param arg1 integer
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen(arg1) end

---@param arg1 integer
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen2D(arg1, arg2) end

---@param arg1 number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand2D(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink2D(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen3D(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand3D(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink3D(arg1, arg2, arg3, arg4, arg5) end

---@class kq.ulib.UtilToLua
---@field Timestamp number read-only
---@field TimeZone number read-only
---@field UTCTime number read-only
---@field TimeRunning number read-only
---@field IPV4 string read-only
---@field IPV6 string read-only
---@field AppVersion string read-only
---@field EngineVersion string read-only
---@field SystemLanguage integer read-only
---@field IsNetworkEnabled boolean read-only
---@field IsNetworkDataEnabled boolean read-only
---@field DeviceModel string read-only
---@field DeviceName string read-only
---@field DeviceUniqueIdentifier string read-only
---@field GraphicsDeviceID integer read-only
---@field GraphicsDeviceName string read-only
---@field GraphicsDeviceVendor string read-only
---@field GraphicsDeviceVendorID integer read-only
---@field GraphicsDeviceVersion string read-only
---@field GraphicsMemorySize integer read-only
---@field OperatingSystem string read-only
---@field ProcessorType string read-only
---@field ProcessorCount integer read-only
---@field SystemMemorySize integer read-only
---@field ScreenWidth integer read-only
---@field ScreenHeight integer read-only
---@field FrameMS integer read-only
---@field IsEditor boolean read-only
---@field IsAndroid boolean read-only
---@field IsIPhone boolean read-only
---@field IsMac boolean read-only
---@field IsWin boolean read-only
---@field IsLinux boolean read-only
---@field IsCtrlDown boolean read-only
---@field IsShiftDown boolean read-only
---@field IsAltDown boolean read-only
---@field DataPath string read-only
---@field StreamingPath string read-only
---@field TemporaryPath string read-only
---@field PersistentPath string read-only
---@field RootGO Engine.SceneObject? read-only
---@field Lounge Engine.Transform? read-only
kq.ulib.UtilToLua = {}

function kq.ulib.UtilToLua.LoggerDebug() end

function kq.ulib.UtilToLua.LoggerInfo() end

function kq.ulib.UtilToLua.LoggerWarn() end

function kq.ulib.UtilToLua.LoggerError() end

---@param arg1 string
---@param arg2? any
function kq.ulib.UtilToLua.Debug(arg1, arg2) end

---@param arg1 string
---@param arg2? any
function kq.ulib.UtilToLua.Info(arg1, arg2) end

---@param arg1 string
---@param arg2? any
function kq.ulib.UtilToLua.Warn(arg1, arg2) end

---@param arg1 string
---@param arg2? any
function kq.ulib.UtilToLua.Error(arg1, arg2) end

---@param arg1 string
---@param arg2? any[]
---@return any
function kq.ulib.UtilToLua.Notify(arg1, arg2) end

---@param arg1 integer
---@return string?
function kq.ulib.UtilToLua.ErrorCodeToString(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.MD5(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.MD516(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.MD532(arg1) end

---@param arg1 string
---@param arg2 string
---@return string
function kq.ulib.UtilToLua.XOR(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return string?
function kq.ulib.UtilToLua.AESEncrypt(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return string?
function kq.ulib.UtilToLua.AESDecrypt(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? function
---@param arg3? string
---@param arg4? function
---@param arg5? integer
---@param arg6? integer
---@param arg7? integer
function kq.ulib.UtilToLua.HttpGet(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 string
---@param arg2? string
---@param arg3? function
---@param arg4? string
---@param arg5? function
---@param arg6? integer
---@param arg7? integer
---@param arg8? integer
function kq.ulib.UtilToLua.HttpPost(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@return kq.Socket?
function kq.ulib.UtilToLua.TCP() end

---@return kq.Socket?
function kq.ulib.UtilToLua.UDP() end

---@param arg1 string
---@return boolean
function kq.ulib.UtilToLua.InitStorage(arg1) end

---@param arg1 string
---@param arg2? string
---@return boolean
function kq.ulib.UtilToLua.WriteStorage(arg1, arg2) end

---@param arg1 string
---@return string?
function kq.ulib.UtilToLua.ReadStorage(arg1) end

---@param arg1? string
function kq.ulib.UtilToLua.ClearStorage(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return boolean
function kq.ulib.UtilToLua.OpenLoaderCache(arg1, arg2, arg3) end

function kq.ulib.UtilToLua.CloseLoaderCache() end

---@return boolean
function kq.ulib.UtilToLua.IsLoaderCachable() end

---@param arg1 string
---@param arg2? string
function kq.ulib.UtilToLua.LoaderCacheNew(arg1, arg2) end

---@param arg1? string
function kq.ulib.UtilToLua.LoaderCacheClear(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.LoaderCacheCheck(arg1) end

---@param arg1 string
---@return boolean
function kq.ulib.UtilToLua.IsLoaderCacheExist(arg1) end

---@param arg1 string
---@param arg2? function
---@param arg3? string
---@param arg4? function
---@param arg5? function
---@param arg6? integer
---@param arg7? integer
---@param arg8? integer
function kq.ulib.UtilToLua.Load(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end

---@param arg1 string
---@param arg2 string[]
function kq.ulib.UtilToLua.SetVariants(arg1, arg2) end

---@param arg1 string
function kq.ulib.UtilToLua.ClearVariants(arg1) end

---@param arg1 string
---@param arg2 string
function kq.ulib.UtilToLua.SetCurVariant(arg1, arg2) end

---@param arg1 string
---@return string?
function kq.ulib.UtilToLua.GetCurVariant(arg1) end

---@param arg1 string
---@return string?
function kq.ulib.UtilToLua.ValidateVariantName(arg1) end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundle(arg1) end

---@param arg1? string
function kq.ulib.UtilToLua.UnloadBundle(arg1) end

---@param arg1 string
---@return any
function kq.ulib.UtilToLua.RetrieveFromLoadedBundle(arg1) end

---@return boolean
function kq.ulib.UtilToLua.InitManifest() end

---@return string[]
function kq.ulib.UtilToLua.GetAllBundleNames() end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundleByName(arg1) end

---@param arg1? string
function kq.ulib.UtilToLua.UnloadBundleByName(arg1) end

---@param arg1 string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundleByAssetURL(arg1) end

---@param arg1? string
function kq.ulib.UtilToLua.UnloadBundleByAssetURL(arg1) end

---@param arg1 string
---@param arg2? function
function kq.ulib.UtilToLua.LoadBundleAsync(arg1, arg2) end

---@param arg1 string
---@param arg2? function
---@param arg3? any
function kq.ulib.UtilToLua.LoadBundleByNameAsync(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2? function
---@param arg3? any
function kq.ulib.UtilToLua.LoadBundleByAssetURLAsync(arg1, arg2, arg3) end

---@param arg1? function
function kq.ulib.UtilToLua.CallByMainThread(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.GetDataUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.GetStreamingUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.GetTemporaryUrl(arg1) end

---@param arg1 string
---@return string
function kq.ulib.UtilToLua.GetPersistentUrl(arg1) end

---@param arg1 string
function kq.ulib.UtilToLua.OpenURL(arg1) end

function kq.ulib.UtilToLua.Quit() end

function kq.ulib.UtilToLua.Vibrate() end

---@param ... any
---@return kq.ulib.TweenToLua?
function kq.ulib.UtilToLua.Tween(...) end

---@param arg1 string
---@param arg2? integer
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@param arg6? number
---@param arg7? integer
---@param arg8? function
---@param arg9? function
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.UtilToLua.Play(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1? integer
function kq.ulib.UtilToLua.Pause(arg1) end

---@param arg1? integer
function kq.ulib.UtilToLua.Resume(arg1) end

---@param arg1? integer
---@param arg2? boolean
function kq.ulib.UtilToLua.Stop(arg1, arg2) end

---@param arg1 number
---@param arg2? integer
function kq.ulib.UtilToLua.SetVolume(arg1, arg2) end

function kq.ulib.UtilToLua.ShowSplash() end

function kq.ulib.UtilToLua.HideSplash() end

---@param arg1? integer
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen(arg1) end

---@param arg1? integer
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand(arg1, arg2, arg3) end

---@param arg1? integer
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen2D(arg1, arg2) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand2D(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink2D(arg1, arg2, arg3, arg4) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen3D(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand3D(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink3D(arg1, arg2, arg3, arg4, arg5) end
