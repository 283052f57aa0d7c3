#include "corvane/netstat/net_stat_worker.h"

#include <algorithm>
#include <charconv>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/session/cor_vane_session_mgr.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/netstat/net_stat_info_writer.h"
#include "corvane/netstat/net_stat_session_mgr.h"
#include "corvane/netstat/realtime_reporter.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/text/format.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

// Raised once per process by the first successful login that the plugin has handled.
struct LoginState {
  base::TaskSource<> handled;
};

// Waits for a task that others share, so that a cancellation ends only this wait.
base::Task<> WaitFor(base::Task<> shared) { co_await shared; }

}  // namespace

const std::shared_ptr<Core::IQMLogger>& NetStatWorker::s_logger() {
  static const auto logger = Core::QMLogger::GetLogger<NetStatWorker>()->WithPrefixTag("CorVane");
  return logger;
}

std::shared_ptr<NetStatWorker> NetStatWorker::Instance() {
  return Core::QMSingleton::GetInstance<NetStatWorker>();
}

void NetStatWorker::DestroyInstance() {
  if (const auto worker = Core::QMSingleton::DestroySingleton<NetStatWorker>()) {
    worker->_isRunning = false;
    worker->CTS.Cancel();
  }
}

void NetStatWorker::LoginHandled() { base::Global<LoginState>().handled.Succeed(); }

NetStatWorker::NetStatWorker() = default;
NetStatWorker::~NetStatWorker() { CTS.Cancel(); }

void NetStatWorker::Start() {
  std::lock_guard lock(_lock);
  if (_isRunning || _run) return;
  _isRunning = true;
  const base::CancelToken token = CTS.Token();
  _run = Core::AsyncUtils::RunAsync([self = shared_from_this(), token] { return Run(self, token); },
                                    token);
}

std::optional<base::Task<>> NetStatWorker::runTask() const {
  std::lock_guard lock(_lock);
  return _run;
}

base::Task<> NetStatWorker::Run(std::shared_ptr<NetStatWorker> self, base::CancelToken token) {
  try {
    co_await base::Delay(kStartDelaySeconds, token);
    s_logger()->Info("Main worker started");
    const auto session = NetStatSessionMgr::Instance();
    if (self->_isRunning && !token.IsCancelled()) {
      co_await token.Attach(Core::QMNetworkWatcher::Instance()->WaitAvaliable(token));
      // A worker destroyed while it waited for the network goes no further.
      token.ThrowIfCancelled();
      const auto context = Core::CorVaneContext::Existing();
      const auto sdkSession = context ? context->sessionMgr() : nullptr;
      if (!sdkSession) throw base::Error("The statistics worker needs the SDK's session");
      co_await token.Attach(sdkSession->WaitForCorVaneLoggedInTillDeath(token));
      co_await token.Attach(WaitFor(base::Global<LoginState>().handled.GetTask()));
      token.ThrowIfCancelled();

      if (!NetStatConfig::IsStatEnabled()) {
        s_logger()->Info("Network statistis is disabled!!");
        co_return;
      }
      if (const auto config = NetStatConfig::ReportCfg()) {
        RealtimeReporter::Start(config);
      } else {
        Core::TaskExtensions::CaptureErrors(NetStatInfoWriter::Instance()->RunLoop());
        while (self->_isRunning) {
          try {
            co_await self->Pass(token);
          } catch (const std::exception& error) {
            s_logger()->Warn(error);
          }
          s_logger()->Debug("zzzZZZ .. 10s");
          co_await base::Delay(kPassPauseSeconds, token);
        }
      }
    }
  } catch (const base::Cancelled&) {
    s_logger()->Debug("Cancelled");
  }
  s_logger()->Info("worker exit.");
}

std::string NetStatWorker::PrepareStorageDir() {
  const std::string folder = NetStatInfoWriter::StorageDir();
  if (!base::files::IsFolder(folder)) {
    if (base::files::IsFile(folder)) {
      s_logger()->Debug("ReCreate directory " + folder);
      base::files::Remove(folder);
    } else {
      s_logger()->Debug("Create directory " + folder);
    }
    base::files::CreateFolders(folder);
  } else if (!_isStoragePathPrinted) {
    s_logger()->Info("Storage directory " + folder);
  }
  _isStoragePathPrinted = true;
  return folder;
}

std::optional<int64_t> NetStatWorker::NumberOf(const std::string& fileName,
                                               const std::string& extension) {
  if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) return std::nullopt;
  const std::string_view digits(fileName.data(), fileName.size() - extension.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::vector<std::pair<int64_t, std::string>> NetStatWorker::Numbered(const std::string& folder,
                                                                     const std::string& extension) {
  std::vector<std::pair<int64_t, std::string>> files;
  for (const std::string& path : base::files::List(folder)) {
    const std::string name = base::paths::FileName(path);
    if (!name.ends_with(extension) || !base::files::IsFile(path)) continue;
    if (const auto number = NumberOf(name, extension)) {
      files.emplace_back(*number, path);
    } else {
      // Nothing of ours makes such a name; one stray file must not stop every pass.
      s_logger()->Warn("Skipping a statistics file with a name that is no number: " + name);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

base::Task<> NetStatWorker::Pass(base::CancelToken token) {
  const std::string folder = PrepareStorageDir();
  const auto session = NetStatSessionMgr::Instance();

  const auto uploads = Numbered(folder, kUploadExtension);
  int64_t maxSeq = std::max(uploads.empty() ? 0 : uploads.back().first, session->uploadedMaxSeq());
  if (maxSeq != _lastMaxSeq) {
    _lastMaxSeq = maxSeq;
    s_logger()->Debug("Current max sequence is " + std::to_string(maxSeq));
  }

  const auto finished = Numbered(folder, kTempExtension);
  if (!finished.empty()) {
    s_logger()->Debug(
        [&] { return base::Format("there is {0} temp file to rename to bin", finished.size()); });
  }
  for (const auto& [number, path] : finished) {
    if (base::files::Size(path) == 0) {
      s_logger()->Debug([&] { return base::Format("Delete empty file {0}", path); });
      base::files::Remove(path);
      continue;
    }
    const std::string target =
        base::paths::Join(folder, std::to_string(++maxSeq) + kUploadExtension);
    s_logger()->Debug([&] { return base::Format("Rename temp file {0} -> {1}", path, target); });
    base::files::Move(path, target);
  }
  if (!finished.empty()) base::files::Sync(folder);

  std::vector<std::pair<int64_t, std::string>> pending, uploaded;
  for (auto& file : Numbered(folder, kUploadExtension)) {
    (file.first <= session->uploadedMaxSeq() ? uploaded : pending).push_back(std::move(file));
  }
  if (!uploaded.empty()) {
    s_logger()->Debug(
        [&] { return base::Format("there is {0} uploaded bin file to delete", uploaded.size()); });
  }
  for (const auto& [number, path] : uploaded) {
    base::files::Remove(path);
    s_logger()->Info("Delete uploaded file -> " + base::paths::FileName(path));
  }

  if (!pending.empty()) {
    s_logger()->Debug(
        [&] { return base::Format("there is {0} bin file to upload", pending.size()); });
  }
  for (const auto& [number, path] : pending) {
    if (base::files::Size(path) == 0) {
      s_logger()->Debug([&] { return base::Format("Delete empty file {0}", path); });
      base::files::Remove(path);
      continue;
    }
    // 64 bits: the doubling never wraps, however long the server keeps refusing.
    int64_t delayMs = kFirstRetryMs;
    for (;;) {
      const int64_t before = session->uploadedMaxSeq();
      if (co_await session->UploadLogFile(path)) {
        s_logger()->Info("Upload success -> " + path);
        // Taken under a lower sequence than its name: the server holds it, and no later pass
        // would delete it until the sequence caught up.
        const int64_t after = session->uploadedMaxSeq();
        if (after > before && number > after) base::files::Remove(path);
        break;
      }
      s_logger()->Debug(
          [&] { return base::Format("Upload failed, sleep {0}s before retry", delayMs / 1000); });
      co_await base::Delay(static_cast<double>(delayMs) / 1000, token);
      if (delayMs <= INT64_MAX / 2) delayMs *= 2;
    }
  }
}

}  // namespace QuenMoor::CorVane::NetStat
