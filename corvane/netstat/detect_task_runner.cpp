#include "corvane/netstat/detect_task_runner.h"

#include <charconv>
#include <deque>
#include <map>
#include <mutex>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/core/util/qm_crypto_utils.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/proto_extensions.h"
#include "corvane/proto/enum.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/preferences.h"
#include "platform/net/http_client.h"
#include "platform/net/name_lookup.h"
#include "platform/net/tcp_stream.h"
#include "platform/net/uri.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

const std::shared_ptr<Core::IQMLogger>& Logger() {
  static const auto logger =
      Core::QMLogger::GetLogger<DetectTaskRunner>()->WithPrefixTag("CorVane");
  return logger;
}

struct RunnerState {
  std::mutex lock;  // the pending list
  std::deque<DetectTaskRunner::TaskConfig> s_detectTaskConfigs;
  // Failed runs per task id, for the whole process; only the active loop uses it.
  std::map<int32_t, int32_t> s_taskRetryTimes;
  std::atomic<bool> s_isRunning = false;
};

RunnerState& State() { return base::Global<RunnerState>(); }

std::string TextOf(const DetectTaskRunner::TaskConfig& task) { return Proto::ToJson(task); }

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

// Ends as the task does, fails with `what` once the limit has passed first, and is cancelled
// with the token.
template <class T>
base::Task<T> Within(base::Task<T> task, double seconds, base::CancelToken token,
                     std::string what) {
  base::Task<> limit = base::Delay(seconds, token);
  const size_t first = co_await base::WhenAny({task, limit});
  if (first == 1) {
    task.Cancel();
    token.ThrowIfCancelled();
    throw base::Error(what);
  }
  limit.Cancel();
  co_return co_await task;
}

base::Task<bool> Failed() { co_return false; }

int32_t ParseDecimal(const std::string& text, const char* what) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw base::ArgumentError(std::string(what) + " is no number: \"" + text + "\"");
  }
  return value;
}

// What one TCP probe hears from its stream, on the network thread. Failures come as texts, to be
// raised where the probe runs.
struct TcpExchange {
  std::mutex lock;
  base::TaskSource<std::string> connected;  // empty, or the failure
  base::TaskSource<std::string> answered;   // the expected count has come, or the peer closed
  std::string received;
  size_t wanted = 0;

  net::TcpStream::Events Events(const std::shared_ptr<TcpExchange>& self) {
    return {
        .connected = [self] { self->connected.Succeed(std::string()); },
        .connectFailed =
            [self](bool timedOut, const std::string& error) {
              self->connected.Succeed(timedOut ? "the connect timed out" : error);
            },
        .received =
            [self](const char* data, size_t size) {
              std::lock_guard guard(self->lock);
              const size_t room = self->wanted - std::min(self->wanted, self->received.size());
              self->received.append(data, std::min(size, room));
              if (self->received.size() >= self->wanted) self->answered.Succeed(std::string());
            },
        .readFailed =
            [self](const std::string& error) {
              self->answered.Succeed(error.empty() ? "the read failed" : error);
            },
        .peerClosed = [self] { self->answered.Succeed(std::string()); },
    };
  }
};

void ThrowIfFailed(const std::string& failure) {
  if (!failure.empty()) throw base::Error(failure);
}

}  // namespace

void DetectTaskRunner::AddDetectTasks(const std::vector<TaskConfig>& tasks) {
  RunnerState& state = State();
  std::lock_guard lock(state.lock);
  for (const TaskConfig& task : tasks) {
    const bool pending =
        std::ranges::any_of(state.s_detectTaskConfigs,
                            [&](const TaskConfig& other) { return other.id() == task.id(); });
    if (pending) continue;
    Logger()->Debug([&] { return "Adding task to queue -> " + TextOf(task); });
    state.s_detectTaskConfigs.push_back(task);
  }
}

void DetectTaskRunner::AddDetectTasks(const google::protobuf::RepeatedPtrField<TaskConfig>& tasks) {
  AddDetectTasks(std::vector<TaskConfig>(tasks.begin(), tasks.end()));
}

size_t DetectTaskRunner::PendingCount() {
  std::lock_guard lock(State().lock);
  return State().s_detectTaskConfigs.size();
}

base::Task<> DetectTaskRunner::RunTasks(base::CancelToken token) {
  RunnerState& state = State();
  if (state.s_isRunning.exchange(true)) co_return;
  Logger()->Info("Detect tasks started...");
  try {
    while (state.s_isRunning && !token.IsCancelled()) {
      std::optional<TaskConfig> task;
      {
        std::lock_guard lock(state.lock);
        if (state.s_detectTaskConfigs.empty()) break;
        task = std::move(state.s_detectTaskConfigs.front());
        state.s_detectTaskConfigs.pop_front();
      }
      const int32_t id = task->id();
      Logger()->Debug([&] { return "Run task -> " + TextOf(*task); });
      const bool ok = co_await RunTask(*task, token);
      Logger()->Debug(
          [&] { return "Task[" + std::to_string(id) + "] run " + (ok ? "success" : "fail"); });
      if (ok) {
        co_await Finish(id);
      } else {
        // A task the server sends again after it was given up is given up at its next failure.
        const int32_t count = ++state.s_taskRetryTimes[id];
        if (count < kMaxRuns) {
          {
            std::lock_guard lock(state.lock);
            state.s_detectTaskConfigs.push_back(*task);
          }
          Logger()->Debug([&] {
            return "Task[" + std::to_string(id) + "] schedule retry ..." + std::to_string(count);
          });
        } else {
          Logger()->Debug(
              [&] { return "Task[" + std::to_string(id) + "] fail 3 times, stop retry"; });
          co_await Finish(id);
        }
      }
      co_await base::Delay(kTaskGapSeconds, token);
    }
  } catch (const base::Cancelled&) {
    // The plugin is going: the loop ends here.
  } catch (...) {
    state.s_isRunning = false;
    throw;
  }
  state.s_isRunning = false;
}

base::Task<> DetectTaskRunner::Finish(int32_t id) {
  if (co_await GetMaxCompletedTaskID() < id) co_await UpdateMaxCompletedTaskID(id);
}

base::Task<bool> DetectTaskRunner::RunTask(TaskConfig task, base::CancelToken token) {
  auto runner = std::make_shared<DetectTaskRunner>(std::move(task));
  try {
    co_return co_await runner->Run(token);
  } catch (const base::Cancelled&) {
    co_return false;
  } catch (const std::exception& error) {
    Logger()->Error("The detection task failed", error);
    co_return false;
  }
}

base::Task<int32_t> DetectTaskRunner::GetMaxCompletedTaskID() {
  if (!Core::AsyncUtils::IsInMainThread()) co_await Core::Awaiters::WaitForMainThread();
  co_return engine::Preferences::GetInt(kMaxCompletedTaskIDKey).value_or(0);
}

base::Task<> DetectTaskRunner::UpdateMaxCompletedTaskID(int32_t id) {
  if (!Core::AsyncUtils::IsInMainThread()) co_await Core::Awaiters::WaitForMainThread();
  Logger()->Debug([id] { return "update max completed task id " + std::to_string(id); });
  engine::Preferences::SetInt(kMaxCompletedTaskIDKey, id);
}

DetectTaskRunner::DetectTaskRunner(TaskConfig task)
    : _task(std::move(task)), _destList(SplitAtCommas(_task.dstlist())) {}

base::Task<bool> DetectTaskRunner::Run(base::CancelToken token) {
  if (_isRan) co_return false;
  _isRan = true;
  _token = token;
  bool result = false;
  for (const std::string& destination : _destList) {
    for (int32_t attempt = 1; attempt <= _task.retrytimes(); ++attempt) {
      result = co_await Probe(destination);
      if (result) break;
      if (_task.detectinterval() > 0) {
        co_await base::Delay(_task.detectinterval() / 1000.0, token);
      }
      token.ThrowIfCancelled();
    }
    token.ThrowIfCancelled();
  }
  co_return result;
}

base::Task<bool> DetectTaskRunner::Probe(std::string destination) {
  switch (_task.detecttype()) {
    case Proto::DetectTypeTCPConnect:
      return TCPConnect(std::move(destination));
    case Proto::DetectTypeTCPData:
      return TCPData(std::move(destination));
    case Proto::DetectTypeHTTPHead:
      return DoHTTPRequest(std::move(destination), "HEAD");
    case Proto::DetectTypeHTTPGet:
      return DoHTTPRequest(std::move(destination), "GET");
    case Proto::DetectTypeHTTPPost:
      return DoHTTPRequest(std::move(destination), "POST");
    case Proto::DetectTypeDNSResolve:
      return DNSResolve(std::move(destination));
    default:
      // No probe exists for the others: the attempt fails without a record.
      return Failed();
  }
}

std::shared_ptr<SharedNetworkEvent> DetectTaskRunner::CreateNetworkEvent() const {
  auto event = SharedNetworkEvent::Make();
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_timestamp(Core::QMTimeUtils::GetUptime());
    fields.set_taskid(_task.id());
    fields.set_iscdn(false);
  });
  return event;
}

std::optional<base::Bytes> DetectTaskRunner::DecodeData(int32_t encodeType,
                                                        const std::string& text) {
  if (text.empty()) return std::nullopt;
  switch (encodeType) {
    case Proto::DataEncodeTypeRaw:
      return base::Bytes(text);
    case Proto::DataEncodeTypeBase64:
      return Core::QMCryptoUtils::Base64Decode(text);
    case Proto::DataEncodeTypeHex:
      return Core::QMCryptoUtils::HexStringDecode(text);
    default:
      return std::nullopt;
  }
}

bool DetectTaskRunner::IsIPAddressFormat(const std::string& text) {
  return net::IsIPv4Literal(text);
}

base::Task<std::optional<std::string>> DetectTaskRunner::Host2IPAddress(std::string host) {
  const std::vector<std::string> addresses = co_await net::LookUpHost(host);
  for (const std::string& address : addresses) {
    if (net::IsIPv4Literal(address)) co_return address;
  }
  co_return std::nullopt;
}

base::Task<std::pair<std::string, uint16_t>> DetectTaskRunner::TcpAddress(std::string endPoint) {
  const size_t colon = endPoint.find(':');
  if (colon == std::string::npos) {
    throw base::ArgumentError("The destination \"" + endPoint + "\" has no port");
  }
  std::string host = endPoint.substr(0, colon);
  const size_t next = endPoint.find(':', colon + 1);
  const int32_t port = ParseDecimal(endPoint.substr(colon + 1, next - colon - 1), "The port");
  if (port < 1 || port > 65535) throw base::ArgumentError("The port is out of range");
  if (!IsIPAddressFormat(host)) {
    if (auto address = co_await Host2IPAddress(host); address && !address->empty()) {
      host = *address;
    }
  }
  const std::optional<std::string> address = net::ParseIpLiteral(host);
  if (!address) throw base::ArgumentError("\"" + host + "\" has no IPv4 address");
  co_return std::pair{*address, static_cast<uint16_t>(port)};
}

double DetectTaskRunner::TcpLimitSeconds() const {
  return _task.timeout() > 0 ? _task.timeout() / 1000.0 : kTcpLimitSeconds;
}

base::Task<bool> DetectTaskRunner::TCPConnect(std::string endPoint) {
  Logger()->Debug("TCP Connect to ... " + endPoint);
  return Tcp(std::move(endPoint), false);
}

base::Task<bool> DetectTaskRunner::TCPData(std::string endPoint) {
  Logger()->Debug("TCP Connect to ... " + endPoint + " with data");
  return Tcp(std::move(endPoint), true);
}

base::Task<bool> DetectTaskRunner::Tcp(std::string endPoint, bool withData) {
  const auto [address, port] = co_await TcpAddress(endPoint);
  // Decoded first: undecodable data fails the probe before anything is sent.
  const std::optional<base::Bytes> sent =
      withData ? DecodeData(_task.senddatatype(), _task.senddata()) : std::nullopt;
  const std::optional<base::Bytes> expected =
      withData ? DecodeData(_task.expectdatatype(), _task.expectdata()) : std::nullopt;

  auto exchange = std::make_shared<TcpExchange>();
  exchange->wanted = expected ? expected->size() : 0;
  const std::shared_ptr<net::TcpStream> stream = net::TcpStream::Create(address, port);
  net::TcpStreamOptions options;
  options.noDelay = true;
  if (_task.timeout() > 0) options.sendTimeout = options.receiveTimeout = _task.timeout();
  Core::QMStopWatch watch;
  watch.Start();
  bool success = false;
  try {
    stream->Connect(options, kTcpLimitSeconds, exchange->Events(exchange));
    ThrowIfFailed(co_await Within(exchange->connected.GetTask(), kTcpLimitSeconds + 1, _token,
                                  "the connect timed out"));
    success = true;
    if (sent && !sent->empty()) {
      co_await Within(stream->Write(*sent, 0, sent->size()), TcpLimitSeconds(), _token,
                      "the send timed out");
    }
    if (expected && !expected->empty()) {
      ThrowIfFailed(co_await Within(exchange->answered.GetTask(), TcpLimitSeconds(), _token,
                                    "the answer did not come in time"));
      std::lock_guard lock(exchange->lock);
      success = exchange->received == *expected;
    }
  } catch (...) {
    stream->Close();
    throw;
  }
  watch.Stop();
  stream->Close();

  const auto event = CreateNetworkEvent();
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_srvdomain(address);
    fields.set_srvip(address);
    fields.set_success(success);
    fields.set_connecttime(watch.GetLastTaskTimeMillis());
  });
  MsgQueue::Instance()->AddNetworkEvent(event);
  co_return success;
}

base::Task<bool> DetectTaskRunner::DoHTTPRequest(std::string dest, std::string method) {
  Logger()->Debug("HTTP " + method + " to ... " + dest);
  // The server's destination could name any scheme the HTTP library knows; only the web is
  // probed, and the client follows redirects to nothing else either.
  const std::string scheme = base::ToLower(net::AbsoluteUri::Parse(dest).scheme);
  if (scheme != "http" && scheme != "https") {
    throw base::ArgumentError("A detection probe goes to http or https, not to " + scheme);
  }
  net::HttpRequest request{.url = dest, .method = method};
  request.headers.emplace_back("Connection", "close");
  if (auto body = DecodeData(_task.senddatatype(), _task.senddata()); body && !body->empty()) {
    request.body = std::move(*body);
  }
  request.timeout = _task.timeout() > 0 ? _task.timeout() / 1000.0 : kHttpLimitSeconds;
  std::optional<int32_t> expectedStatus;
  if (!_task.excepthttpcode().empty()) {
    expectedStatus = ParseDecimal(_task.excepthttpcode(), "The expected HTTP status");
  }
  const std::optional<base::Bytes> expected =
      DecodeData(_task.expectdatatype(), _task.expectdata());

  const auto event = CreateNetworkEvent();
  ProtoExtensions::SetUrlInfo(event, dest);
  Core::QMStopWatch watch;
  watch.Start();
  const net::HttpResponse response = co_await _token.Attach(net::Fetch(std::move(request)));
  watch.Stop();

  bool success = false;
  if (response.outcome == net::HttpOutcome::Answered) {
    bool ok = response.status / 100 == 2 || response.status == 304;
    if (expectedStatus && *expectedStatus > 0) ok = response.status == *expectedStatus;
    if (expected && !expected->empty() && response.body != *expected) ok = false;
    success = ok;
    if (!response.body.empty()) {
      const auto length = static_cast<int64_t>(response.body.size());
      const int64_t elapsed = watch.GetLastTaskTimeMillis();
      event->With([&](Proto::NetworkEvent& fields) {
        fields.set_filesize(length);
        fields.set_downloadtime(elapsed);
        fields.set_downloadspeed(elapsed > 0 ? length * 1000 / elapsed : 0);
      });
    }
  }
  event->With([&](Proto::NetworkEvent& fields) { fields.set_success(success); });
  MsgQueue::Instance()->AddNetworkEvent(event);
  co_return success;
}

base::Task<bool> DetectTaskRunner::DNSResolve(std::string host) {
  if (!Core::AsyncUtils::IsInMainThread()) co_await Core::Awaiters::WaitForMainThread();
  const auto event = CreateNetworkEvent();
  event->With([&](Proto::NetworkEvent& fields) {
    fields.set_url(Proto::ValidText(host));
    fields.set_srvdomain(Proto::ValidText(host));
  });
  bool success = false;
  if (IsIPAddressFormat(host)) {
    event->With([&](Proto::NetworkEvent& fields) { fields.set_srvip(host); });
    success = true;
  } else {
    Core::QMStopWatch watch;
    watch.Start();
    Logger()->Debug("DNS query " + host);
    const std::vector<std::string> addresses =
        co_await _token.Attach(net::LookUpHost(host, net::AddressFamily::Any));
    watch.Stop();
    for (const std::string& address : addresses) {
      if (!net::IsIPv4Literal(address)) continue;
      event->With([&](Proto::NetworkEvent& fields) {
        fields.set_srvip(address);
        fields.set_dnsresolvetime(watch.GetLastTaskTimeMillis());
      });
      success = true;
      break;
    }
  }
  event->With([&](Proto::NetworkEvent& fields) { fields.set_success(success); });
  MsgQueue::Instance()->AddNetworkEvent(event);
  co_return success;
}

}  // namespace QuenMoor::CorVane::NetStat
