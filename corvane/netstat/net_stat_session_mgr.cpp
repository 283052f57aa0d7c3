#include "corvane/netstat/net_stat_session_mgr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "corvane/core/async/awaiters.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/request/qm_proto_utils.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "corvane/core/util/qm_crypto_utils.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "platform/base/system/files.h"
#include "platform/base/text/format.h"
#include "platform/net/http_client.h"
#include "platform/net/uri.h"

namespace QuenMoor::CorVane::NetStat {

namespace Proto = ::Quenmoor::Corvane::Proto;

// One request's shared result.
struct NetStatSessionMgr::Pending {
  base::TaskSource<bool> result;
};

namespace {

// An open file that the HTTP client reads on its own thread; it closes when both sides let go.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw base::FileError(path + ": " + std::strerror(errno));
    const off_t end = ::lseek(_descriptor, 0, SEEK_END);
    if (end < 0 || ::lseek(_descriptor, 0, SEEK_SET) != 0) {
      ::close(_descriptor);
      throw base::FileError(path + ": " + std::strerror(errno));
    }
    size = static_cast<uint64_t>(end);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(_descriptor); }

  size_t Read(char* buffer, size_t room) {
    for (;;) {
      const ssize_t read = ::read(_descriptor, buffer, room);
      if (read >= 0) return static_cast<size_t>(read);
      if (errno != EINTR)
        throw base::FileError(std::string("reading a statistics file: ") + std::strerror(errno));
    }
  }

  uint64_t size = 0;

 private:
  int _descriptor;
};

// What the two requests' completions write.
struct ResponseTexts {
  const char* missing;
  const char* failed;
  const char* length;
  const char* response;
};

constexpr ResponseTexts kUploadTexts{
    "[UploadLogFile] response is null", "[UploadLogFile] failed. status code: {0}, msg: {1}",
    "[UploadLogFile] response length: ", "[UploadLogFile] response:"};
constexpr ResponseTexts kReportTexts{
    "[ReportEventByHTTP] response is null",
    "[ReportEventByHTTP] failed. status code: {0}, msg: {1}",
    "[ReportEventByHTTP] response length: ", "[ReportEventByHTTP] response:"};

struct Identity {
  std::string appId, appSecret, accessToken;
};

Identity SessionIdentity() {
  const auto context = Core::CorVaneContext::Existing();
  const auto config = context ? context->config() : nullptr;
  const auto session = context ? context->sessionMgr() : nullptr;
  if (!config || !session) throw base::Error("The SDK has no configuration or session");
  return {config->appId, config->appSecret, session->accessToken().value_or("")};
}

bool IsLoggedIn() {
  const auto context = Core::CorVaneContext::Existing();
  const auto session = context ? context->sessionMgr() : nullptr;
  return session && session->isLoggedIn();
}

}  // namespace

std::shared_ptr<NetStatSessionMgr> NetStatSessionMgr::Instance() {
  return Core::QMSingleton::GetInstance<NetStatSessionMgr>();
}

NetStatSessionMgr::NetStatSessionMgr()
    : Logger(Core::QMLogger::GetLogger<NetStatSessionMgr>()->WithPrefixTag("CorVane")) {}

void NetStatSessionMgr::RaiseUploadedMaxSeq(int64_t sequence) {
  int64_t held = _uploadedMaxSeq;
  while (sequence > held && !_uploadedMaxSeq.compare_exchange_weak(held, sequence)) {
  }
}

base::Task<bool> NetStatSessionMgr::UploadLogFile(std::string logFilePath) {
  if (!IsLoggedIn()) {
    Logger->Debug("[UploadLogFile] not logged in");
    co_return false;
  }
  std::shared_ptr<Pending> pending;
  bool shared = false;
  {
    std::lock_guard lock(_lock);
    if (_uploadCompletionSource) {
      if (logFilePath != _uploadingFilePath) {
        Logger->Debug("[UploadLogFile] busy uploading another file");
        co_return false;
      }
      Logger->Debug("[UploadLogFile] reuse upload completion source");
      pending = _uploadCompletionSource;
      shared = true;
    } else {
      Logger->Debug("[UploadLogFile] create upload completion source");
      pending = std::make_shared<Pending>();
      _uploadCompletionSource = pending;
      _uploadingFilePath = logFilePath;
    }
  }
  if (!shared) {
    Logger->Debug("[UploadLogFile] send upload request...");
    // The request's task ends with the result, or with the error that kept it from being sent.
    Upload(Instance(), logFilePath, pending);
  }
  co_return co_await Finish(pending, true);
}

base::Task<> NetStatSessionMgr::Upload(std::shared_ptr<NetStatSessionMgr> self, std::string path,
                                       std::shared_ptr<Pending> pending) {
  try {
    auto file = std::make_shared<OpenFile>(path);
    const std::string deviceId = co_await Core::QMDeviceInfo::DeviceID();
    const Identity identity = SessionIdentity();
    // Read once, so that address and checksum carry the same sequence.
    const std::string sequence = std::to_string(self->nextUploadSeq());
    const std::string checkSum = Core::QMCryptoUtils::MD5EncodeString32(
        identity.appId + identity.appSecret + identity.accessToken + deviceId + sequence);

    net::HttpRequest request;
    request.method = "POST";
    // The server takes the values as they are, unescaped.
    request.url = Core::CorVaneCoreConfig::CGI_ROOT() +
                  "/log_report?AccessToken=" + identity.accessToken + "&DeviceID=" + deviceId +
                  "&UploadSeq=" + sequence + "&CheckSum=" + checkSum;
    request.headers.emplace_back("Content-Type", "application/octet-stream");
    request.bodySize = file->size;
    request.readBody = [file](char* buffer, size_t room) { return file->Read(buffer, room); };
    request.timeout = kUploadTimeoutSeconds;
    std::weak_ptr<NetStatSessionMgr> weak = self;
    const auto awaiter = Core::IEnumeratorAwaitExtensions::GetAwaiter(
        std::move(request), [weak, pending](const net::HttpResponse& response) {
          const auto found = weak.lock();
          pending->result.Succeed(found &&
                                  found->Accept<Proto::LogSrvUploadFileRsp>(response, true));
        });
    co_await awaiter->AsTask();
  } catch (...) {
    pending->result.Fail(std::current_exception());
    co_return;
  }
  // A response that never came is a failure too.
  pending->result.Succeed(false);
}

base::Task<bool> NetStatSessionMgr::ReportByHTTP(base::Bytes data, std::string endPoint,
                                                 base::CancelToken /*token*/) {
  std::shared_ptr<Pending> pending;
  bool shared = false;
  {
    std::lock_guard lock(_lock);
    if (_evtReportCompletionSource) {
      pending = _evtReportCompletionSource;
      shared = true;
    } else {
      pending = std::make_shared<Pending>();
      _evtReportCompletionSource = pending;
    }
  }
  if (!shared) Report(Instance(), std::move(data), std::move(endPoint), pending);
  co_return co_await Finish(pending, false);
}

base::Task<> NetStatSessionMgr::Report(std::shared_ptr<NetStatSessionMgr> self, base::Bytes data,
                                       std::string endPoint, std::shared_ptr<Pending> pending) {
  try {
    // The log server names the endpoint; only its own kinds of address are spoken.
    const net::AbsoluteUri uri = net::AbsoluteUri::Parse(endPoint);
    if (uri.scheme != "http" && uri.scheme != "https") {
      throw net::UriError("A realtime endpoint must be an http or https address");
    }
    const std::string deviceId = co_await Core::QMDeviceInfo::DeviceID();
    const Identity identity = SessionIdentity();
    const std::string checkSum = Core::QMCryptoUtils::MD5EncodeString32(
        identity.appId + identity.appSecret + identity.accessToken + deviceId);
    net::HttpRequest request;
    request.method = "POST";
    request.url = endPoint + "?AccessToken=" + identity.accessToken + "&DeviceID=" + deviceId +
                  "&CheckSum=" + checkSum;
    request.body = std::move(data);
    std::weak_ptr<NetStatSessionMgr> weak = self;
    const auto awaiter = Core::IEnumeratorAwaitExtensions::GetAwaiter(
        std::move(request), [weak, pending](const net::HttpResponse& response) {
          const auto found = weak.lock();
          pending->result.Succeed(found &&
                                  found->Accept<Proto::LogSrvEventReportRsp>(response, false));
        });
    co_await awaiter->AsTask();
  } catch (...) {
    pending->result.Fail(std::current_exception());
    co_return;
  }
  pending->result.Succeed(false);
}

base::Task<bool> NetStatSessionMgr::Finish(std::shared_ptr<Pending> pending, bool upload) {
  const base::Task<bool> result = pending->result.GetTask();
  const auto clear = [&] {
    std::lock_guard lock(_lock);
    auto& slot = upload ? _uploadCompletionSource : _evtReportCompletionSource;
    if (slot == pending) slot = nullptr;
  };
  bool accepted = false;
  try {
    accepted = co_await result;
  } catch (...) {
    clear();
    throw;
  }
  clear();
  Logger->Debug(std::string(upload ? "[UploadLogFile] async upload return: "
                                   : "[ReportEventByHTTP] async return: ") +
                (accepted ? "True" : "False"));
  co_return accepted;
}

template <class Response>
bool NetStatSessionMgr::Accept(const net::HttpResponse& response, bool upload) {
  const ResponseTexts& texts = upload ? kUploadTexts : kReportTexts;
  try {
    if (response.outcome != net::HttpOutcome::Answered) {
      Logger->Warn(texts.missing);
      return false;
    }
    if (!Core::QMProtoUtils::IsSuccessStatus(response.status) || response.body.empty()) {
      Logger->Warn(base::Format(texts.failed, response.status,
                                Core::QMProtoUtils::StatusMessage(response.statusLine)));
      return false;
    }
    Logger->Debug([&] { return std::string(texts.length) + std::to_string(response.body.size()); });
    const auto parsed = Proto::Parse<Response>(response.body);
    Logger->Debug([&] { return std::string(texts.response) + Proto::ToJson(parsed); });
    // A response without a head reads as code 0, but it is no success.
    if (!Proto::Succeeded(parsed)) return false;
    RaiseUploadedMaxSeq(parsed.seq());
    return true;
  } catch (const std::exception& error) {
    Logger->Warn(error);
    return false;
  }
}

void NetStatSessionMgr::OnUploadFinished(const net::HttpResponse& response) {
  const bool accepted = Accept<Proto::LogSrvUploadFileRsp>(response, true);
  std::lock_guard lock(_lock);
  if (_uploadCompletionSource) _uploadCompletionSource->result.Succeed(accepted);
}

void NetStatSessionMgr::OnReportByHTTPFinished(const net::HttpResponse& response) {
  const bool accepted = Accept<Proto::LogSrvEventReportRsp>(response, false);
  std::lock_guard lock(_lock);
  if (_evtReportCompletionSource) _evtReportCompletionSource->result.Succeed(accepted);
}

}  // namespace QuenMoor::CorVane::NetStat
