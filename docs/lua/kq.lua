---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

kq = {}
kq.ulib = {}

---@class kq.AudioPlayer : kq.Promise
---@field URL string
---@field Group integer read-only
---@field Count integer
---@field OnOnce (fun(plays: integer))?
---@field OnComplete (fun())?
---@field Counted integer read-only
---@field GlobalVolume number
---@field GroupVolume number
---@field Volume number
---@field VolumeForTween number
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.AudioPlayer = {}

---@param delay? number
---@param volume? number
---@param volumeTime? number
function kq.AudioPlayer:Play(delay, volume, volumeTime) end

---@return kq.AudioPlayer?
function kq.AudioPlayer:Pause() end

---@return kq.AudioPlayer?
function kq.AudioPlayer:Resume() end

---@param trigger? boolean
---@param volume? number
---@param volumeTime? number
---@return kq.AudioPlayer?
function kq.AudioPlayer:Stop(trigger, volume, volumeTime) end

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

---@param level kq.LoggerLevel
---@param content string
---@param args? any[]
---@return kq.DLogger?
function kq.DLogger.New(level, content, args) end

---@return string
function kq.DLogger:ToString() end

---@class kq.Dynamic : kq.ObjectEx
---@field OnChanged kq.Signal? read-only
kq.Dynamic = {}

---@return kq.Dynamic?
function kq.Dynamic.New() end

---@param key string
---@return any
function kq.Dynamic:Get(key) end

---@param key string
---@param value? any
function kq.Dynamic:Set(key, value) end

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

---@param target? any
---@param type? string
---@param bubble? boolean
---@param args? any[]
---@return kq.Event?
function kq.Event.New(target, type, bubble, args) end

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

---@param target? any
---@return kq.EventDispatcher?
function kq.EventDispatcher.New(target) end

--- The values after the handler come first in the event's Args
---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.EventDispatcher
function kq.EventDispatcher:AddEventListener(type, handler, ...) end

---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.EventDispatcher
function kq.EventDispatcher:Once(type, handler, ...) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return kq.EventDispatcher
function kq.EventDispatcher:RemoveEventListener(type, handler) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return boolean
function kq.EventDispatcher:HasEventListener(type, handler) end

---@param type string
---@return kq.EventPromise?
function kq.EventDispatcher:Wait(type) end

---@param type? string
---@param wait? kq.EventPromise
---@return kq.EventDispatcher
function kq.EventDispatcher:RemoveWait(type, wait) end

---@param type? string
---@param wait? kq.EventPromise
---@return boolean
function kq.EventDispatcher:HasWait(type, wait) end

---@param type string
---@param ... any
---@return boolean
---@overload fun(self: kq.EventDispatcher, event?: kq.Event)
function kq.EventDispatcher:Dispatch(type, ...) end

---@class kq.EventPromise : kq.PromiseBase
---@field Value kq.Event? read-only
kq.EventPromise = {}

---@param onFulfilled? fun(event: kq.Event)
---@param onRejected? fun(reason: any)
---@return kq.Promise?
function kq.EventPromise:Then(onFulfilled, onRejected) end

---@param handler? fun(reason: any)
---@return kq.Promise?
function kq.EventPromise:Catch(handler) end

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

---@param bytes string
---@return kq.GIF?
function kq.GIF.New(bytes) end

---@param bytes string
---@param frame kq.GIFFrame
function kq.GIF.ReadImageData(bytes, frame) end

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
---@field OnProgress (fun(ratio: number))? Called with the share loaded, 0..1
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

---@param child? kq.Node
---@return kq.Node?
function kq.Node:AddChild(child) end

---@param child? kq.Node
---@param index integer
---@return kq.Node?
function kq.Node:AddChildAt(child, index) end

---@param child? kq.Node
---@return kq.Node?
function kq.Node:RemoveChild(child) end

---@param index integer
---@return kq.Node?
function kq.Node:RemoveChildAt(index) end

---@param begin? integer
---@param endValue? integer
function kq.Node:RemoveChildren(begin, endValue) end

---@param child? kq.Node
---@param index integer
---@return kq.Node?
function kq.Node:SetChildIndex(child, index) end

---@param child? kq.Node
---@return integer
function kq.Node:GetChildIndex(child) end

---@param index integer
---@return kq.Node?
function kq.Node:GetChildAt(index) end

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

---@param onFulfilled? fun()
---@param onRejected? fun(reason: any)
---@return kq.Promise?
function kq.Promise:Then(onFulfilled, onRejected) end

---@param handler? fun(reason: any)
---@return kq.Promise?
function kq.Promise:Catch(handler) end

---@class kq.PromiseBase : Engine.Object
---@field IsPending boolean read-only
---@field IsFulfilled boolean read-only
---@field IsRejected boolean read-only
---@field Reason string? read-only
kq.PromiseBase = {}

---@param reason? string
function kq.PromiseBase:Reject(reason) end

---@param handler? fun()
---@return kq.Promise?
function kq.PromiseBase:Anyway(handler) end

---@param list kq.PromiseBase[]
---@return kq.Promise?
function kq.PromiseBase.All(list) end

---@param list kq.PromiseBase[]
---@return kq.Promise?
function kq.PromiseBase.Race(list) end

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
---@field OnRetry (fun(retries: integer))?
---@field OnComplete (fun(result: any))? Called with the payload, or with the error code: 382905 any failure, 1 a time-out, 2 a stop
---@field IsStopped boolean read-only
kq.RetryingPromise = {}

---@param trigger? boolean
function kq.RetryingPromise:Stop(trigger) end

---@class kq.Signal : kq.ObjectEx
---@field Target any read-only
kq.Signal = {}

---@param target? any
---@return kq.Signal?
function kq.Signal.New(target) end

--- The values after the handler come first in the event's Args
---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.Signal
function kq.Signal:AddListener(handler, ...) end

---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.Signal
function kq.Signal:Once(handler, ...) end

---@param handler? fun(event: kq.Event)
---@return kq.Signal
function kq.Signal:RemoveListener(handler) end

---@param handler? fun(event: kq.Event)
---@return boolean
function kq.Signal:HasListener(handler) end

---@return kq.EventPromise?
function kq.Signal:Wait() end

---@param wait? kq.EventPromise
---@return kq.Signal
function kq.Signal:RemoveWait(wait) end

---@param wait? kq.EventPromise
---@return boolean
function kq.Signal:HasWait(wait) end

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

---@param url string
---@overload fun(self: kq.Socket, ip: string, port: integer)
function kq.Socket:Connect(url) end

function kq.Socket:Disconnect() end

---@param data string
function kq.Socket:Send(data) end

---@return string?
function kq.Socket:Retrieve() end

---@class kq.StringExtend
kq.StringExtend = {}

---@param text string
---@return string
function kq.StringExtend.ToLowerENUS(text) end

---@param text string
---@return string
function kq.StringExtend.ToUpperENUS(text) end

---@class kq.StringLoader : kq.BinaryLoader
---@field Encoding string
kq.StringLoader = {}

---@return kq.StringLoader?
function kq.StringLoader.New() end

---@class kq.Timer : kq.Promise
---@field Interval number read-only
---@field Count integer read-only
---@field Rate number
---@field OnOnce (fun(elapsed: number, count: integer))? Called at each tick with the ms since the last one and the ticks so far
---@field OnComplete (fun())?
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.Timer = {}

---@param time number
function kq.Timer:Update(time) end

---@return kq.Timer?
function kq.Timer:Pause() end

---@return kq.Timer?
function kq.Timer:Resume() end

---@param trigger? boolean
---@return kq.Timer?
function kq.Timer:Stop(trigger) end

---@class kq.Tween : kq.Promise
---@field Rate number
---@field Targets any[] read-only
---@field StepIndex integer read-only
---@field IsPaused boolean read-only
---@field IsStopped boolean read-only
---@field IsFinished boolean read-only
kq.Tween = {}

---@param targets? any[]
---@return kq.Tween?
function kq.Tween.New(targets) end

--- A step to the values of the property paths in duration ms; a list of numbers is a curve
---@param properties? table<string, number|number[]>
---@param duration number
---@param playback? boolean
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param onPlayback? fun()
---@return kq.Tween?
function kq.Tween:To(properties, duration, playback, ease, onPlayback) end

--- A step by the values of the property paths in duration ms; a list of numbers is a curve
---@param properties? table<string, number|number[]>
---@param duration number
---@param playback? boolean
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param onPlayback? fun()
---@return kq.Tween?
function kq.Tween:By(properties, duration, playback, ease, onPlayback) end

---@param properties table<string, number>
---@return kq.Tween?
function kq.Tween:SetTo(properties) end

---@param properties table<string, number>
---@return kq.Tween?
function kq.Tween:SetBy(properties) end

---@param rate number
---@return kq.Tween?
function kq.Tween:RateTo(rate) end

---@param rate number
---@return kq.Tween?
function kq.Tween:RateBy(rate) end

--- A step that waits time ms
---@param time number
---@return kq.Tween?
function kq.Tween:Sleep(time) end

--- A step that waits count frames
---@param count? integer
---@return kq.Tween?
function kq.Tween:Frame(count) end

---@param handler? fun()
---@return kq.Tween?
function kq.Tween:Callback(handler) end

--- A step that calls onUpdate with a value going from from to to in duration ms
---@param onUpdate? fun(value: number)
---@param from number
---@param to number
---@param duration number
---@param playback? boolean
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param onPlayback? fun()
---@return kq.Tween?
function kq.Tween:Value(onUpdate, from, to, duration, playback, ease, onPlayback) end

---@param handler? fun()
---@return kq.Tween?
function kq.Tween:Finally(handler) end

--- Repeats the steps up to EndLoop count times; 0 repeats them for ever
---@param count? integer
---@return kq.Tween?
function kq.Tween:BeginLoop(count) end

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

--- Advances by time ms
---@param time? number
---@return kq.Tween?
function kq.Tween:Update(time) end

---@return kq.Tween?
function kq.Tween:Pause() end

---@return kq.Tween?
function kq.Tween:Resume() end

---@param trigger? boolean
---@param toEnd? boolean
---@return kq.Tween?
function kq.Tween:Stop(trigger, toEnd) end

---@class kq.TweenEase : Engine.Object
---@field BACK number of the class, read-only
---@field Linear (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuadraticIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuadraticOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuadraticInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CubicIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CubicOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CubicInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuarticIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuarticOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuarticInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuinticIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuinticOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field QuinticInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field SineIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field SineOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field SineInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ExponentialIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ExponentialOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ExponentialInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CircularIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CircularOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field CircularInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BackIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BackOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BackInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ElasticIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ElasticOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field ElasticInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BounceIn (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BounceOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
---@field BounceInOut (fun(time: number, begin: number, change: number, duration: number): number)? of the class, read-only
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

---@param notice string
---@param ... any
---@return any
function kq.Util.Notify(notice, ...) end

---@return string
function kq.Util.NewID() end

---@param content string
---@param ... any
function kq.Util.Debug(content, ...) end

---@param content string
---@param ... any
function kq.Util.Info(content, ...) end

---@param content string
---@param ... any
function kq.Util.Warn(content, ...) end

---@param content string
---@param ... any
function kq.Util.Error(content, ...) end

---@param level kq.LoggerLevel
function kq.Util.LoggerLevel(level) end

---@param code integer
---@return string?
function kq.Util.ErrorCodeToString(code) end

---@param prefix? string
---@return string
function kq.Util.GetCallStack(prefix) end

---@param text string
---@return any
function kq.Util.StringToJSON(text) end

---@param url string
---@return string
function kq.Util.GetUrlRaw(url) end

---@param url string
---@param key string
---@return string?
function kq.Util.GetUrlParam(url, key) end

---@param ... any
---@return string
function kq.Util.ToUrlParamStr(...) end

---@return string
function kq.Util.GetIPV4() end

---@return string
function kq.Util.GetIPV6() end

---@param url string
---@return integer
function kq.Util.GetPort(url) end

---@param text string
---@return string
function kq.Util.ToLowerENUS(text) end

---@param text string
---@return string
function kq.Util.ToUpperENUS(text) end

---@param text string
---@param tests string[]
---@return boolean
function kq.Util.StartsWith(text, tests) end

---@param text string
---@param tests string[]
---@return boolean
function kq.Util.EndsWith(text, tests) end

---@param text string
---@return string
function kq.Util.StrBeginUpperCase(text) end

---@param text string
---@return string
function kq.Util.StrBeginLowerCase(text) end

---@param text string
---@return string
function kq.Util.ToUnderscoreCase(text) end

---@param a string
---@param b string
---@return integer
function kq.Util.CompareVersion(a, b) end

---@param lists any[][]
---@return any[]
function kq.Util.MergeObjects(lists) end

---@return string
function kq.Util.NewUUID() end

---@return number
function kq.Util.Timestamp() end

---@param bytes string
---@return string
function kq.Util.MD5(bytes) end

---@param bytes string
---@return string
function kq.Util.MD516(bytes) end

---@param bytes string
---@return string
function kq.Util.MD532(bytes) end

---@param bytes string
---@param key string
---@return string
function kq.Util.XOR(bytes, key) end

---@param bytes string
---@param key string
---@param iv? string
---@return string?
function kq.Util.AESEncrypt(bytes, key, iv) end

---@param bytes string
---@param key string
---@param iv? string
---@return string?
function kq.Util.AESDecrypt(bytes, key, iv) end

---@param path string
---@return boolean
function kq.Util.InitStorage(path) end

---@param name string
---@param data? string
---@return boolean
function kq.Util.WriteStorage(name, data) end

---@param name string
---@return string?
function kq.Util.ReadStorage(name) end

---@param name? string
function kq.Util.ClearStorage(name) end

---@param path string
---@param capacity integer
---@param overLimit integer
---@return boolean
function kq.Util.OpenLoaderCache(path, capacity, overLimit) end

function kq.Util.CloseLoaderCache() end

---@return boolean
function kq.Util.IsLoaderCachable() end

---@param url string
---@param bytes? string
function kq.Util.LoaderCacheNew(url, bytes) end

---@param url? string
function kq.Util.LoaderCacheClear(url) end

---@param url string
---@return string
function kq.Util.LoaderCacheCheck(url) end

---@param url string
---@return boolean
function kq.Util.IsLoaderCacheExist(url) end

--- Calls handler once after time ms
---@param time number
---@param handler? fun()
---@return kq.Timer?
function kq.Util.Delay(time, handler) end

--- Calls handler at the next tick
---@param handler? fun()
---@return kq.Timer?
function kq.Util.Later(handler) end

--- Calls onOnce every interval ms, count times (0 for ever), then onComplete
---@param onOnce? fun(elapsed: number, count: integer)
---@param interval? number
---@param count? integer
---@param onComplete? fun()
---@return kq.Timer?
function kq.Util.Loop(onOnce, interval, count, onComplete) end

--- onComplete gets the body, or an error code; tryDelay and timeout are in ms
---@param url string
---@param onComplete? fun(result: any)
---@param headers? string[]
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
---@return kq.HttpRequest?
function kq.Util.HttpGet(url, onComplete, headers, onRetry, tryCount, tryDelay, timeout) end

---@param url string
---@param data? string
---@param onComplete? fun(result: any)
---@param headers? string[]
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
---@return kq.HttpRequest?
function kq.Util.HttpPost(url, data, onComplete, headers, onRetry, tryCount, tryDelay, timeout) end

---@param max integer
function kq.Util.HttpRequestMax(max) end

--- tryDelay and timeout are in ms; onComplete gets the content, or an error code
---@param url string
---@param type? string
---@param onComplete? fun(result: any)
---@param onProgress? fun(ratio: number)
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
---@return kq.Loader?
function kq.Util.Load(url, type, onComplete, onProgress, onRetry, tryCount, tryDelay, timeout) end

---@param type string
---@param loaderClass? table
function kq.Util.LoaderClass(type, loaderClass) end

---@param extension string
---@param type? string
function kq.Util.LoaderDefault(extension, type) end

---@param max integer
function kq.Util.LoaderMax(max) end

function kq.Util.SyncUTCTime() end

---@param playerClass? table
function kq.Util.SetAudioPlayer(playerClass) end

--- volumeTime and delay are in ms
---@param url string
---@param group? integer
---@param volumeBegin? number
---@param volumeTime? number
---@param volume? number
---@param delay? number
---@param count? integer
---@param onOnce? fun(plays: integer)
---@param onComplete? fun()
---@return kq.AudioPlayer?
function kq.Util.Play(url, group, volumeBegin, volumeTime, volume, delay, count, onOnce, onComplete) end

---@param group? integer
function kq.Util.Pause(group) end

---@param group? integer
function kq.Util.Resume(group) end

---@param group? integer
---@param trigger? boolean
function kq.Util.Stop(group, trigger) end

---@param volume number
---@param group? integer
function kq.Util.SetVolume(volume, group) end

--- A new tween over the targets
---@param ... any
---@return kq.Tween?
function kq.Util.Tween(...) end

---@param percent number
---@param values number[]
---@return number
function kq.Util.Bezier(percent, values) end

---@class kq.ValuePromise : kq.PromiseBase
---@field Value any read-only
kq.ValuePromise = {}

---@return kq.ValuePromise?
function kq.ValuePromise.New() end

---@param value? any
function kq.ValuePromise:Resolve(value) end

---@param onFulfilled? fun(value: any)
---@param onRejected? fun(reason: any)
---@return kq.ValuePromise?
function kq.ValuePromise:Then(onFulfilled, onRejected) end

---@param handler? fun(reason: any)
---@return kq.ValuePromise?
function kq.ValuePromise:Catch(handler) end

---@class kq.XMLLoader : kq.StringLoader
kq.XMLLoader = {}

---@return kq.XMLLoader?
function kq.XMLLoader.New() end

---@class kq.XmlDocument : Engine.Object
---@field DocumentElement kq.XmlElement? read-only
kq.XmlDocument = {}

---@param text string
---@return kq.XmlDocument?
function kq.XmlDocument.Parse(text) end

---@class kq.XmlElement : Engine.Object
---@field Name string read-only
---@field Attributes table<string, any> read-only
---@field Text string read-only
---@field Children kq.XmlElement[] read-only
kq.XmlElement = {}

---@param name string
---@return string?
function kq.XmlElement:GetAttribute(name) end

---@param name string
---@return kq.XmlElement?
function kq.XmlElement:Child(name) end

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
---@overload fun(line: string): kq.ulib.AssetCfg?
function kq.ulib.AssetCfg.New() end

---@param line string
function kq.ulib.AssetCfg:ParseLine(line) end

---@class kq.ulib.AudioPlayerToLua : Engine.Object
---@field Volume number
kq.ulib.AudioPlayerToLua = {}

---@param player? kq.AudioPlayer
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua.New(player) end

---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Pause() end

---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Resume() end

---@param trigger? boolean
---@param volume? number
---@param volumeTime? number
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.AudioPlayerToLua:Stop(trigger, volume, volumeTime) end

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

--- The values after the handler come first in the event's Args
---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:AddEventListener(type, handler, ...) end

---@param type string
---@param handler? fun(event: kq.Event)
---@param ... any
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:Once(type, handler, ...) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.ComEventDispatcher:RemoveEventListener(type, handler) end

---@param type? string
---@param handler? fun(event: kq.Event)
---@return boolean
function kq.ulib.ComEventDispatcher:HasEventListener(type, handler) end

---@param type string
---@param ... any
---@return boolean
---@overload fun(self: kq.ulib.ComEventDispatcher, event?: kq.Event)
function kq.ulib.ComEventDispatcher:Dispatch(type, ...) end

---@param type string
---@return boolean
function kq.ulib.ComEventDispatcher:DispatchEvent(type) end

---@class kq.ulib.ComGIF : Engine.RawImage
---@field Asset Engine.TextAsset?
---@field Loop integer
---@field FramesPerSec integer
---@field Superimpose boolean
---@field AlphaEnable boolean
---@field GIF kq.ulib.UGIF? read-only
kq.ulib.ComGIF = {}

---@param gif? kq.ulib.UGIF
---@param setNative? boolean
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:SetGIF(gif, setNative) end

function kq.ulib.ComGIF:SetNativeSize() end

---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:Pause() end

---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:Resume() end

---@param frame? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:ShowFrame(frame) end

---@param handler? fun()
---@param frame? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:AddFrameListener(handler, frame) end

---@param handler? fun()
---@param frame? integer
---@return kq.ulib.ComGIF?
function kq.ulib.ComGIF:RemoveFrameListener(handler, frame) end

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

---@param key string
---@return Engine.Asset?
function kq.ulib.ComHolder:Retrieve(key) end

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

---@param shouldPreserveAspect boolean
---@return Engine.Vector4
function kq.ulib.ComMirrorImage:GetDrawingDimensions(shouldPreserveAspect) end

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

---@param address string
---@return boolean
function kq.ulib.PackageAsset:ContainsURL(address) end

---@param address string
---@return string?
function kq.ulib.PackageAsset:GetBundleName(address) end

---@param address string
---@return string?
function kq.ulib.PackageAsset:GetVariantName(address) end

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

--- A sprite around an object or a transform, or with a new object of that name; a boolean alone is isIndexHosting
---@param source? string|boolean|Engine.SceneObject|Engine.Transform
---@param isIndexHosting? boolean
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D.New(source, isIndexHosting) end

function kq.ulib.Sprite3D:RefreshIndex() end

function kq.ulib.Sprite3D:OnShow() end

function kq.ulib.Sprite3D:OnHide() end

function kq.ulib.Sprite3D:Destroy() end

---@param runnable? Engine.Object
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D:BindRunnable(runnable) end

---@param runnable? Engine.Object
---@return kq.ulib.Sprite3D?
function kq.ulib.Sprite3D:unbindRunnable(runnable) end

---@param handler? fun()
---@return kq.Timer?
function kq.ulib.Sprite3D:Later(handler) end

---@param time number
---@param handler? fun()
---@return kq.Timer?
function kq.ulib.Sprite3D:Delay(time, handler) end

---@param onOnce? fun(elapsed: number, count: integer)
---@param interval? number
---@param count? integer
---@param onComplete? fun()
---@return kq.Timer?
function kq.ulib.Sprite3D:Loop(onOnce, interval, count, onComplete) end

---@param ... any
---@return kq.Tween?
function kq.ulib.Sprite3D:Tween(...) end

---@return number
function kq.ulib.Sprite3D:GetWorldX() end

---@return number
function kq.ulib.Sprite3D:GetWorldY() end

---@return number
function kq.ulib.Sprite3D:GetWorldZ() end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldX(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldY(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function kq.ulib.Sprite3D:SetWorld(x, y, z) end

---@return number
function kq.ulib.Sprite3D:GetX() end

---@return number
function kq.ulib.Sprite3D:GetY() end

---@return number
function kq.ulib.Sprite3D:GetZ() end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetX(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetY(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function kq.ulib.Sprite3D:Set(x, y, z) end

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

---@param value number
---@return self
function kq.ulib.Sprite3D:SetScaleX(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetScaleY(value) end

---@param value number
---@return self
function kq.ulib.Sprite3D:SetScaleZ(value) end

---@param x number
---@param y number
---@param z number
---@return self
function kq.ulib.Sprite3D:SetScale(x, y, z) end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetWorldRotationX() end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetWorldRotationY() end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetWorldRotationZ() end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationX(value) end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationY(value) end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetWorldRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function kq.ulib.Sprite3D:SetWorldRotation(x, y, z) end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetRotationX() end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetRotationY() end

--- In degrees
---@return number
function kq.ulib.Sprite3D:GetRotationZ() end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetRotationX(value) end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetRotationY(value) end

--- In degrees
---@param value number
---@return self
function kq.ulib.Sprite3D:SetRotationZ(value) end

--- In degrees
---@param x number
---@param y number
---@param z number
---@return self
function kq.ulib.Sprite3D:SetRotation(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function kq.ulib.Sprite3D:LocalToWorld(x, y, z) end

---@param x number
---@param y number
---@param z number
---@return Engine.Vector3
function kq.ulib.Sprite3D:WorldToLocal(x, y, z) end

---@return boolean
function kq.ulib.Sprite3D:GetVisible() end

---@param visible boolean
---@return any
function kq.ulib.Sprite3D:SetVisible(visible) end

---@return number
function kq.ulib.Sprite3D:GetAlpha() end

---@param alpha number
---@return any
function kq.ulib.Sprite3D:SetAlpha(alpha) end

---@param r number
---@param g number
---@param b number
---@return any
function kq.ulib.Sprite3D:SetColor(r, g, b) end

---@param r integer
---@param g integer
---@param b integer
---@return any
function kq.ulib.Sprite3D:SetColor255(r, g, b) end

---@param autoAdd? boolean
---@return Engine.Animator?
function kq.ulib.Sprite3D:GetAnimator(autoAdd) end

---@param autoAdd? boolean
---@return kq.ulib.ComEventDispatcher?
function kq.ulib.Sprite3D:GetEventDispatcher(autoAdd) end

---@return string[]
function kq.ulib.Sprite3D:GetHolderKeys() end

---@return Engine.Asset[]
function kq.ulib.Sprite3D:GetHolderValues() end

---@param key string
---@return Engine.Asset?
function kq.ulib.Sprite3D:GetFromHolder(key) end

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

---@param width number
---@param height number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ScaleExpand(width, height) end

---@param width number
---@param height number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ScaleShrink(width, height) end

---@param distance number
---@return kq.ulib.Stage?
function kq.ulib.Stage:TwoD(distance) end

---@param distance number
---@param fieldOfView number
---@return kq.ulib.Stage?
function kq.ulib.Stage:ThreeD(distance, fieldOfView) end

---@class kq.ulib.TweenToLua : Engine.Object
---@field Tween kq.Tween? read-only
---@field Rate number
kq.ulib.TweenToLua = {}

---@param tween? kq.Tween
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua.New(tween) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Pause() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Resume() end

--- Stops for good: toEnd runs the rest at once, trigger calls the Finally handlers
---@param trigger? boolean
---@param toEnd? boolean
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Stop(trigger, toEnd) end

--- Advances by time ms
---@param time? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Update(time) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginConcurrent() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndConcurrent() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginSequence() end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndSequence() end

--- Repeats the steps up to EndLoop count times; 0 repeats them for ever
---@param count? integer
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLoop(count) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLoop() end

--- A step that calls onUpdate with a value going from from to to in duration ms
---@param onUpdate? fun(value: number)
---@param from number
---@param to number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Value(onUpdate, from, to, duration, ease, playback, onPlayback) end

---@param rate number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RateTo(rate) end

---@param rate number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RateBy(rate) end

--- A step that waits time ms
---@param time number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Sleep(time) end

--- A step that waits count frames
---@param count? integer
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Frame(count) end

---@param handler? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Callback(handler) end

--- Called once the tween completes or is stopped with trigger
---@param handler? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:Finally(handler) end

--- A step that goes to x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveTo(x, y, z, duration, ease, playback, onPlayback) end

--- A step that goes by x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveBy(x, y, z, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveSetTo(x, y, z) end

--- A step that at once adds x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:MoveSetBy(x, y, z) end

--- A step that goes to x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveTo(x, y, z, duration, ease, playback, onPlayback) end

--- A step that goes by x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveBy(x, y, z, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveSetTo(x, y, z) end

--- A step that at once adds x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalMoveSetBy(x, y, z) end

--- A step that goes to scaleX, scaleY, scaleZ (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param scaleX? number
---@param scaleY? number
---@param scaleZ? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleTo(scaleX, scaleY, scaleZ, duration, ease, playback, onPlayback) end

--- A step that goes by scaleX, scaleY, scaleZ (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param scaleX? number
---@param scaleY? number
---@param scaleZ? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleBy(scaleX, scaleY, scaleZ, duration, ease, playback, onPlayback) end

--- A step that at once sets scaleX, scaleY, scaleZ (an absent one is not driven)
---@param scaleX? number
---@param scaleY? number
---@param scaleZ? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleSetTo(scaleX, scaleY, scaleZ) end

--- A step that at once adds scaleX, scaleY, scaleZ (an absent one is not driven)
---@param scaleX? number
---@param scaleY? number
---@param scaleZ? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ScaleSetBy(scaleX, scaleY, scaleZ) end

--- A step that goes to x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateTo(x, y, z, duration, ease, playback, onPlayback) end

--- A step that goes by x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateBy(x, y, z, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateSetTo(x, y, z) end

--- A step that at once adds x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:RotateSetBy(x, y, z) end

--- A step that goes to x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateTo(x, y, z, duration, ease, playback, onPlayback) end

--- A step that goes by x, y, z (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param z? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateBy(x, y, z, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateSetTo(x, y, z) end

--- A step that at once adds x, y, z (an absent one is not driven)
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:LocalRotateSetBy(x, y, z) end

--- A step that goes to pivotX, pivotY (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param pivotX? number
---@param pivotY? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotTo(pivotX, pivotY, duration, ease, playback, onPlayback) end

--- A step that goes by pivotX, pivotY (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param pivotX? number
---@param pivotY? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotBy(pivotX, pivotY, duration, ease, playback, onPlayback) end

--- A step that at once sets pivotX, pivotY (an absent one is not driven)
---@param pivotX? number
---@param pivotY? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotSetTo(pivotX, pivotY) end

--- A step that at once adds pivotX, pivotY (an absent one is not driven)
---@param pivotX? number
---@param pivotY? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:PivotSetBy(pivotX, pivotY) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMinSetBy(x, y) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchorMaxSetBy(x, y) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMinSetBy(x, y) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:OffsetMaxSetBy(x, y) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AnchoredSetBy(x, y) end

--- A step that goes to x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaTo(x, y, duration, ease, playback, onPlayback) end

--- A step that goes by x, y (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param x? number
---@param y? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaBy(x, y, duration, ease, playback, onPlayback) end

--- A step that at once sets x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaSetTo(x, y) end

--- A step that at once adds x, y (an absent one is not driven)
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:SizeDeltaSetBy(x, y) end

--- A step that goes to alpha in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param alpha number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaTo(alpha, duration, ease, playback, onPlayback) end

--- A step that goes by alpha in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param alpha number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaBy(alpha, duration, ease, playback, onPlayback) end

--- A step that at once sets alpha
---@param alpha number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaSetTo(alpha) end

--- A step that at once adds alpha
---@param alpha number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:AlphaSetBy(alpha) end

--- A step that goes to color as a packed 0xRRGGBB in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param r? number
---@param g? number
---@param b? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, color: integer, duration: number, ease?: string|fun(time: number, begin: number, change: number, duration: number): number, playback?: boolean, onPlayback?: fun()): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorTo(r, g, b, duration, ease, playback, onPlayback) end

--- A step that goes by color as a packed 0xRRGGBB in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param r? number
---@param g? number
---@param b? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, color: integer, duration: number, ease?: string|fun(time: number, begin: number, change: number, duration: number): number, playback?: boolean, onPlayback?: fun()): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorBy(r, g, b, duration, ease, playback, onPlayback) end

--- A step that at once sets color as a packed 0xRRGGBB
---@param r? number
---@param g? number
---@param b? number
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, color: integer): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetTo(r, g, b) end

--- A step that at once adds color as a packed 0xRRGGBB
---@param r? number
---@param g? number
---@param b? number
---@return kq.ulib.TweenToLua?
---@overload fun(self: kq.ulib.TweenToLua, color: integer): kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetBy(r, g, b) end

--- A step that goes to r, g, b in 0..255 (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param r? number
---@param g? number
---@param b? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorTo256(r, g, b, duration, ease, playback, onPlayback) end

--- A step that goes by r, g, b in 0..255 (an absent one is not driven) in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param r? number
---@param g? number
---@param b? number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorBy256(r, g, b, duration, ease, playback, onPlayback) end

--- A step that at once sets r, g, b in 0..255 (an absent one is not driven)
---@param r? number
---@param g? number
---@param b? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetTo256(r, g, b) end

--- A step that at once adds r, g, b in 0..255 (an absent one is not driven)
---@param r? number
---@param g? number
---@param b? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:ColorSetBy256(r, g, b) end

--- A step that goes to fillAmount in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param fillAmount number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountTo(fillAmount, duration, ease, playback, onPlayback) end

--- A step that goes by fillAmount in duration ms; ease is a curve's name in kq.TweenEase or a function, and playback goes out and back, calling onPlayback at the turn
---@param fillAmount number
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountBy(fillAmount, duration, ease, playback, onPlayback) end

--- A step that at once sets fillAmount
---@param fillAmount number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountSetTo(fillAmount) end

--- A step that at once adds fillAmount
---@param fillAmount number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:FillAmountSetBy(fillAmount) end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginMoveTo(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierMoveTo(x, y, z) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndMoveTo() end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginMoveBy(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierMoveBy(x, y, z) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndMoveBy() end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLocalMoveTo(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierLocalMoveTo(x, y, z) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLocalMoveTo() end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginLocalMoveBy(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@param z? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierLocalMoveBy(x, y, z) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndLocalMoveBy() end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginAnchoredTo(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierAnchoredTo(x, y) end

---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:EndAnchoredTo() end

--- Opens a curve that takes duration ms; its points follow, and its End closes it
---@param duration number
---@param ease? string|fun(time: number, begin: number, change: number, duration: number): number
---@param playback? boolean
---@param onPlayback? fun()
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BeginAnchoredBy(duration, ease, playback, onPlayback) end

--- Adds a point of the open curve; an absent coordinate keeps its axis where it is
---@param x? number
---@param y? number
---@return kq.ulib.TweenToLua?
function kq.ulib.TweenToLua:BezierAnchoredBy(x, y) end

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

---@param url string
---@return string
function kq.ulib.UAudioLoader.getAudioType(url) end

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

---@param bytes string
---@return kq.ulib.UGIF?
function kq.ulib.UGIF.New(bytes) end

function kq.ulib.UGIF:Destroy() end

---@param texture? Engine.Texture2D
---@param frame? integer
---@param superimpose? boolean
function kq.ulib.UGIF:ApplyTexture(texture, frame, superimpose) end

---@param frame? integer
---@param superimpose? boolean
---@param alpha? boolean
---@return Engine.Texture2D?
function kq.ulib.UGIF:GetTexture(frame, superimpose, alpha) end

---@param frame? integer
---@param superimpose? boolean
---@param alpha? boolean
---@return Engine.Sprite?
function kq.ulib.UGIF:GetSprite(frame, superimpose, alpha) end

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

---@param path string
---@return string
function kq.ulib.UtilEngine.GetDataUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilEngine.GetStreamingUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilEngine.GetTemporaryUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilEngine.GetPersistentUrl(path) end

---@param url string
function kq.ulib.UtilEngine.OpenURL(url) end

function kq.ulib.UtilEngine.Quit() end

function kq.ulib.UtilEngine.Vibrate() end

---@param handler? fun()
---@param ... any
function kq.ulib.UtilEngine.CallByMainThread(handler, ...) end

---@param key string
---@return string
function kq.ulib.UtilEngine.ValidateVarName(key) end

---@param path string
---@return string
function kq.ulib.UtilEngine.ValidatePath(path) end

---@param name string
---@return string
function kq.ulib.UtilEngine.ValidatePropertyName(name) end

---@param path string
---@return integer
function kq.ulib.UtilEngine.GetPathNest(path) end

---@param path string
---@return string
function kq.ulib.UtilEngine.PathToBundleName(path) end

---@param path string
---@return string?
function kq.ulib.UtilEngine.PathToVariantName(path) end

---@param group string
---@param variants string[]
function kq.ulib.UtilEngine.SetVariants(group, variants) end

---@param group string
function kq.ulib.UtilEngine.ClearVariants(group) end

---@param group string
---@param variant string
function kq.ulib.UtilEngine.SetCurVariant(group, variant) end

---@param group string
---@return string?
function kq.ulib.UtilEngine.GetCurVariant(group) end

---@param variant string
---@return string?
function kq.ulib.UtilEngine.ValidateVariantName(variant) end

---@param url string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundle(url) end

---@param url? string
function kq.ulib.UtilEngine.UnloadBundle(url) end

---@param nameOrURL string
---@return any
function kq.ulib.UtilEngine.RetrieveFromLoadedBundle(nameOrURL) end

---@return boolean
function kq.ulib.UtilEngine.InitManifest() end

---@return string[]
function kq.ulib.UtilEngine.GetAllBundleNames() end

---@param name string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundleByName(name) end

---@param name? string
function kq.ulib.UtilEngine.UnloadBundleByName(name) end

---@param assetURL string
---@return Engine.Bundle?
function kq.ulib.UtilEngine.LoadBundleByAssetURL(assetURL) end

---@param assetURL? string
function kq.ulib.UtilEngine.UnloadBundleByAssetURL(assetURL) end

---@param layer integer
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen(layer) end

---@param layer integer
---@param designedWidth? number
---@param designedHeight? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand(layer, designedWidth, designedHeight) end

---@param layer integer
---@param designedWidth? number
---@param designedHeight? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink(layer, designedWidth, designedHeight) end

---@param layer number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen2D(layer, distance) end

---@param layer number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand2D(layer, designedWidth, designedHeight, distance) end

---@param layer number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink2D(layer, designedWidth, designedHeight, distance) end

---@param layer number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageFullScreen3D(layer, distance, fieldOfView) end

---@param layer number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageExpand3D(layer, designedWidth, designedHeight, distance, fieldOfView) end

---@param layer number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilEngine.GetStageShrink3D(layer, designedWidth, designedHeight, distance, fieldOfView) end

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

---@param content string
---@param args? any[]
function kq.ulib.UtilToLua.Debug(content, args) end

---@param content string
---@param args? any[]
function kq.ulib.UtilToLua.Info(content, args) end

---@param content string
---@param args? any[]
function kq.ulib.UtilToLua.Warn(content, args) end

---@param content string
---@param args? any[]
function kq.ulib.UtilToLua.Error(content, args) end

---@param notice string
---@param args? any[]
---@return any
function kq.ulib.UtilToLua.Notify(notice, args) end

---@param code integer
---@return string?
function kq.ulib.UtilToLua.ErrorCodeToString(code) end

---@param data string
---@return string
function kq.ulib.UtilToLua.MD5(data) end

---@param data string
---@return string
function kq.ulib.UtilToLua.MD516(data) end

---@param data string
---@return string
function kq.ulib.UtilToLua.MD532(data) end

---@param data string
---@param keys string
---@return string
function kq.ulib.UtilToLua.XOR(data, keys) end

---@param data string
---@param key string
---@param iv? string
---@return string?
function kq.ulib.UtilToLua.AESEncrypt(data, key, iv) end

---@param data string
---@param key string
---@param iv? string
---@return string?
function kq.ulib.UtilToLua.AESDecrypt(data, key, iv) end

--- onComplete gets the body, or an error code; tryDelay and timeout are in ms
---@param url string
---@param onComplete? fun(result: any)
---@param headers? string
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
function kq.ulib.UtilToLua.HttpGet(url, onComplete, headers, onRetry, tryCount, tryDelay, timeout) end

---@param url string
---@param data? string
---@param onComplete? fun(result: any)
---@param headers? string
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
function kq.ulib.UtilToLua.HttpPost(url, data, onComplete, headers, onRetry, tryCount, tryDelay, timeout) end

---@return kq.Socket?
function kq.ulib.UtilToLua.TCP() end

---@return kq.Socket?
function kq.ulib.UtilToLua.UDP() end

---@param path string
---@return boolean
function kq.ulib.UtilToLua.InitStorage(path) end

---@param name string
---@param data? string
---@return boolean
function kq.ulib.UtilToLua.WriteStorage(name, data) end

---@param name string
---@return string?
function kq.ulib.UtilToLua.ReadStorage(name) end

---@param name? string
function kq.ulib.UtilToLua.ClearStorage(name) end

---@param path string
---@param capacity integer
---@param overLimit integer
---@return boolean
function kq.ulib.UtilToLua.OpenLoaderCache(path, capacity, overLimit) end

function kq.ulib.UtilToLua.CloseLoaderCache() end

---@return boolean
function kq.ulib.UtilToLua.IsLoaderCachable() end

---@param url string
---@param bytes? string
function kq.ulib.UtilToLua.LoaderCacheNew(url, bytes) end

---@param url? string
function kq.ulib.UtilToLua.LoaderCacheClear(url) end

---@param url string
---@return string
function kq.ulib.UtilToLua.LoaderCacheCheck(url) end

---@param url string
---@return boolean
function kq.ulib.UtilToLua.IsLoaderCacheExist(url) end

--- tryDelay and timeout are in ms; onComplete gets the content, or an error code
---@param url string
---@param onComplete? fun(result: any)
---@param type? string
---@param onProgress? fun(ratio: number)
---@param onRetry? fun(retries: integer)
---@param tryCount? integer
---@param tryDelay? integer
---@param timeout? integer
function kq.ulib.UtilToLua.Load(url, onComplete, type, onProgress, onRetry, tryCount, tryDelay, timeout) end

---@param group string
---@param variants string[]
function kq.ulib.UtilToLua.SetVariants(group, variants) end

---@param group string
function kq.ulib.UtilToLua.ClearVariants(group) end

---@param group string
---@param variant string
function kq.ulib.UtilToLua.SetCurVariant(group, variant) end

---@param group string
---@return string?
function kq.ulib.UtilToLua.GetCurVariant(group) end

---@param variant string
---@return string?
function kq.ulib.UtilToLua.ValidateVariantName(variant) end

---@param url string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundle(url) end

---@param url? string
function kq.ulib.UtilToLua.UnloadBundle(url) end

---@param nameOrURL string
---@return any
function kq.ulib.UtilToLua.RetrieveFromLoadedBundle(nameOrURL) end

---@return boolean
function kq.ulib.UtilToLua.InitManifest() end

---@return string[]
function kq.ulib.UtilToLua.GetAllBundleNames() end

---@param name string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundleByName(name) end

---@param name? string
function kq.ulib.UtilToLua.UnloadBundleByName(name) end

---@param assetURL string
---@return Engine.Bundle?
function kq.ulib.UtilToLua.LoadBundleByAssetURL(assetURL) end

---@param assetURL? string
function kq.ulib.UtilToLua.UnloadBundleByAssetURL(assetURL) end

---@param url string
---@param onComplete? fun(bundle: Engine.Bundle?)
function kq.ulib.UtilToLua.LoadBundleAsync(url, onComplete) end

---@param name string
---@param onComplete? fun(bundle: Engine.Bundle?)
---@param onProgress? fun(loaded: integer, total: integer)
function kq.ulib.UtilToLua.LoadBundleByNameAsync(name, onComplete, onProgress) end

---@param assetURL string
---@param onComplete? fun(bundle: Engine.Bundle?)
---@param onProgress? fun(loaded: integer, total: integer)
function kq.ulib.UtilToLua.LoadBundleByAssetURLAsync(assetURL, onComplete, onProgress) end

---@param handler? fun()
function kq.ulib.UtilToLua.CallByMainThread(handler) end

---@param path string
---@return string
function kq.ulib.UtilToLua.GetDataUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilToLua.GetStreamingUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilToLua.GetTemporaryUrl(path) end

---@param path string
---@return string
function kq.ulib.UtilToLua.GetPersistentUrl(path) end

---@param url string
function kq.ulib.UtilToLua.OpenURL(url) end

function kq.ulib.UtilToLua.Quit() end

function kq.ulib.UtilToLua.Vibrate() end

---@param ... any
---@return kq.ulib.TweenToLua?
function kq.ulib.UtilToLua.Tween(...) end

---@param url string
---@param group? integer
---@param volumeBegin? number
---@param volumeTime? number
---@param volume? number
---@param delay? number
---@param count? integer
---@param onOnce? fun(plays: integer)
---@param onComplete? fun()
---@return kq.ulib.AudioPlayerToLua?
function kq.ulib.UtilToLua.Play(url, group, volumeBegin, volumeTime, volume, delay, count, onOnce, onComplete) end

---@param group? integer
function kq.ulib.UtilToLua.Pause(group) end

---@param group? integer
function kq.ulib.UtilToLua.Resume(group) end

---@param group? integer
---@param trigger? boolean
function kq.ulib.UtilToLua.Stop(group, trigger) end

---@param volume number
---@param group? integer
function kq.ulib.UtilToLua.SetVolume(volume, group) end

function kq.ulib.UtilToLua.ShowSplash() end

function kq.ulib.UtilToLua.HideSplash() end

---@param layer? integer
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen(layer) end

---@param layer? integer
---@param designedWidth? number
---@param designedHeight? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand(layer, designedWidth, designedHeight) end

---@param layer? integer
---@param designedWidth? number
---@param designedHeight? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink(layer, designedWidth, designedHeight) end

---@param layer? number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen2D(layer, distance) end

---@param layer? number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand2D(layer, designedWidth, designedHeight, distance) end

---@param layer? number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink2D(layer, designedWidth, designedHeight, distance) end

---@param layer? number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageFullScreen3D(layer, distance, fieldOfView) end

---@param layer? number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageExpand3D(layer, designedWidth, designedHeight, distance, fieldOfView) end

---@param layer? number
---@param designedWidth? number
---@param designedHeight? number
---@param distance? number
---@param fieldOfView? number
---@return kq.ulib.Stage?
function kq.ulib.UtilToLua.GetStageShrink3D(layer, designedWidth, designedHeight, distance, fieldOfView) end
