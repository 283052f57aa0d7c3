// The upload loop of the log manager: finished files inside the server's window go to the log
// server one at a time; each accepted one is deleted, and failures are counted per file.
#include <algorithm>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/core/util/qm_crypto_utils.h"
#include "corvane/logger/qm_log_manager.h"
#include "corvane/logger/qm_waits.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/messages.h"
#include "platform/base/system/files.h"
#include "platform/engine/device/preferences.h"
#include "platform/net/multipart_form.h"

namespace QuenMoor::CorVane::Logger {
namespace {

using Core::AsyncUtils;
using Core::QMTimeUtils;
using engine::Preferences;
namespace Proto = ::Quenmoor::Corvane::Proto;

constexpr int kAttemptsPerPass = 9;
constexpr int kMaxFailures = 10;
constexpr double kUploadTimeoutSeconds = 300;
constexpr double kForcedPassPauseSeconds = 15;

}  // namespace

base::Task<> QMLogManager::CheckUploadWorkerLoop(base::CancelToken token) {
  const auto self = shared_from_this();
  for (;;) {
    if (token.IsCancelled()) co_return;
    if (!forceUploadAllLogsTrigger->IsRaised()) {
      const auto trigger = uploadFilesTrigger.Load();
      co_await token.Attach(trigger->Wait());
    }
    s_logger()->Debug("checking upload ..");
    if (uploadFilesTrigger.Load()->IsRaised()) uploadFilesTrigger.Store(QMSignal::Make());
    try {
      co_await UploadPass(token);
    } catch (const base::Cancelled&) {
      s_logger()->Debug("task cancelled");
    } catch (const std::exception& error) {
      s_logger()->Warn(error);
    }
    if (forceUploadAllLogsTrigger->IsRaised())
      co_await SecondsOnPool(kForcedPassPauseSeconds, token);
  }
}

base::Task<> QMLogManager::UploadPass(base::CancelToken token) {
  const bool forced = forceUploadAllLogsTrigger->IsRaised();
  if (!forced) {
    const Text uid = gamePlayerUID.Load();
    if (!uid || uid->empty()) {
      s_logger()->Debug("player not login");
      co_return;
    }
    if (uploadTimeStart <= 0 || uploadTimeEnd <= 0) {
      s_logger()->Debug("upload time not set");
      co_return;
    }
  }
  const int64_t first = ToCompareNumber(std::min<int64_t>(uploadTimeStart, uploadTimeEnd));
  const int64_t last = ToCompareNumber(std::max<int64_t>(uploadTimeStart, uploadTimeEnd));
  const std::string logDir = QMLoggerConfig::LOG_STORAGE_DIR();
  if (!base::files::IsFolder(logDir)) throw base::FileError("There is no log folder " + logDir);

  for (const std::string& folder : base::files::ListFolders(logDir)) {
    const std::string uid = base::paths::FileName(folder);
    for (const std::string& file : base::files::List(folder)) {
      const std::string name = base::paths::FileName(file);
      if (base::paths::Extension(name) != ".q7" || !base::files::IsFile(file)) continue;
      if (name == writingFileName.Load()) continue;
      co_await NextFrameOnPool(token);
      if (!base::files::IsFile(file)) continue;
      if (base::files::Size(file) == 0) {
        DeleteLogFileForReason(file, "empty");
        continue;
      }
      int64_t hour = 0;
      int index = 0;
      if (!ParseLoggerFileName(name, hour, index) || hour < first || hour > last) continue;

      s_logger()->Info("Upload log file -> " + file);
      const std::string countKey = PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ + name;
      int failures = 0;
      co_await AsyncUtils::BgThreadRunOnMainThreadTemporarily(
          [&failures, &countKey] { failures = Preferences::GetInt(countKey).value_or(0); });
      for (int attempts = kAttemptsPerPass; attempts > 0; --attempts) {
        if (token.IsCancelled()) break;
        if (co_await UploadSingleLogFileAsync(uid, file, token)) {
          DeleteLogFileForReason(file, "uploaded");
          break;
        }
        ++failures;
        co_await AsyncUtils::BgThreadRunOnMainThreadTemporarily(
            [failures, &countKey] { Preferences::SetInt(countKey, failures); });
        if (failures >= kMaxFailures) {
          s_logger()->Info("total retried " + std::to_string(failures) + ", skip..");
          break;
        }
        const int retried = failures % 3;
        if (retried == 0) {
          s_logger()->Info("out of session retry times, skip..");
          break;
        }
        s_logger()->Info("session retried " + std::to_string(retried) + ", waitting " +
                         std::to_string(retried + 2) + "s");
        co_await SecondsOnPool(retried + 2, token);
        co_await SecondsOnPool(1, token);
      }
    }
  }
}

base::Task<bool> QMLogManager::UploadSingleLogFileAsync(Text uid, std::string file,
                                                        base::CancelToken cancellationToken) {
  const auto self = shared_from_this();
  try {
    const std::string checkSum = Core::QMCryptoUtils::MD5File16(file);
    const base::Bytes bytes = base::files::Read(file);
    const Text token = _accessToken ? _accessToken() : std::nullopt;

    net::HttpRequest request;
    request.method = "POST";
    // The server takes the token as it is, unencoded.
    request.url = Core::CorVaneCoreConfig::CGI_ROOT() +
                  "/client_log_report?AccessToken=" + token.value_or("");
    request.timeout = kUploadTimeoutSeconds;
    auto succeeded = std::make_shared<std::atomic<bool>>(false);
    auto onComplete = [succeeded](const net::HttpResponse& response) {
      const bool answered =
          response.outcome == net::HttpOutcome::Answered &&
          ((response.status >= 200 && response.status < 300) || response.status == 304);
      if (!answered || response.body.empty()) {
        s_logger()->Debug([&] {
          return "upload failed: " + (response.outcome == net::HttpOutcome::Answered
                                          ? response.statusLine
                                          : response.error);
        });
        return;
      }
      const auto parsed = Proto::Parse<Proto::LogSrvClientLogReportRsp>(response.body);
      s_logger()->Debug([&] { return "upload response: " + Proto::ToJson(parsed); });
      // Any code but 0 fails, "already reported" among them.
      *succeeded = Proto::Succeeded(parsed);
    };

    net::MultipartForm form;
    const std::string name = base::paths::FileName(file);
    const Text platform = gamePlatform.Load(), environment = gameEnvironment.Load();
    co_await AsyncUtils::BgThreadRunOnMainThreadTemporarily([&] {
      const Text lastUid = uid ? uid : Preferences::GetString(PERSIST_KEY_LAST_LOGIN_PLAYER_UID);
      const Text lastPlatform =
          platform ? platform : Preferences::GetString(PERSIST_KEY_LAST_LOGIN_PLATFORM);
      const Text lastEnvironment =
          environment ? environment : Preferences::GetString(PERSIST_KEY_LAST_LOGIN_ENV);
      form.AddText("UID", Proto::ValidText(lastUid.value_or("")));
      form.AddText("Platform", Proto::ValidText(lastPlatform.value_or("unknown")));
      form.AddText("Env", Proto::ValidText(lastEnvironment.value_or("unknown")));
      form.AddText("FileCheckSum", checkSum);
      form.AddFile("LogFile", name, bytes);
    });
    request.headers.emplace_back("Content-Type", form.ContentType());
    request.body = form.Body();
    const auto awaiter =
        Core::IEnumeratorAwaitExtensions::GetAwaiter(std::move(request), std::move(onComplete));
    co_await cancellationToken.Attach(awaiter->AsTask()).ResumeOn(false);
    co_return succeeded->load();
  } catch (const base::Cancelled&) {
    s_logger()->Debug("task cancelled");
  } catch (const std::exception& error) {
    s_logger()->Debug(error);
  }
  co_return false;
}

}  // namespace QuenMoor::CorVane::Logger
