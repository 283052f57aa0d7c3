/*
 * Moves records from MsgQueue into the `out` file and renames that file when it is too old, too
 * large or from other versions. RunLoop starts Loop on the pool; each pass checks the file,
 * prepares a header if a new one is due, takes the files and appends, then pauses until the delay
 * ends or WriteSoon wakes it. Destroy makes one last write on the calling thread and then cancels
 * the loop. `_lock` guards the loop's task, `_filesLock` the wake and ownership flags. The files
 * are owned through `_inFiles`, not by a held mutex, because a pass can suspend while it has them.
 */
#include "corvane/netstat/net_stat_info_writer.h"

#include "corvane/core/async/async_utils.h"
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/core/pool/qm_singleton.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/device_info_collector.h"
#include "corvane/netstat/file_record_stream.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/files.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/text/format.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/preferences.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

using Core::QMTimeUtils;
using engine::Preferences;

// A new "out" is written here whole and then renamed, so "out" never holds half a header.
constexpr const char* kNewOutFileName = "out.new";

base::Task<> QueueRuntimeInfo() {
  MsgQueue::Instance()->AddRuntimeInfo(co_await DeviceInfoCollector::GetRuntimeInfo());
}

}  // namespace

std::shared_ptr<NetStatInfoWriter> NetStatInfoWriter::Instance() {
  return Core::QMSingleton::GetInstance<NetStatInfoWriter>([](std::type_index) {
    auto writer = std::make_shared<NetStatInfoWriter>();
    // The handler holds only a weak pointer, so the subscription does not keep the writer alive,
    // and a change reported after its end does nothing.
    std::weak_ptr<NetStatInfoWriter> weak = writer;
    writer->_reachabilityHandler = Core::QMNetworkWatcher::Instance()->ReachabilityChangeEvent.Add(
        [weak](engine::Reachability reachability) {
          if (const auto found = weak.lock()) {
            found->OnNetworkReachabilityChangeHandler(reachability);
          }
        });
    return writer;
  });
}

void NetStatInfoWriter::DestroyInstance() {
  if (const auto writer = Core::QMSingleton::DestroySingleton<NetStatInfoWriter>()) {
    writer->Destroy();
  }
}

void NetStatInfoWriter::WriteSoonIfAny() {
  // Instance() would create a writer and subscribe it to network changes, so its existence is
  // asked first.
  if (Core::QMSingleton::HasInstance<NetStatInfoWriter>()) Instance()->WriteSoon();
}

std::string NetStatInfoWriter::StorageDir() {
  const std::string root = Core::CorVaneCoreConfig::APPLICATION_PERSISTENT_DATA_PATH().value_or(
      engine::Application::Facts().persistentDataPath);
  return base::paths::Join(root, "corvane/netstat");
}

NetStatInfoWriter::NetStatInfoWriter()
    : _logger(Core::QMLogger::GetLogger<NetStatInfoWriter>()->WithPrefixTag("CorVane")) {}

NetStatInfoWriter::~NetStatInfoWriter() { _cancel.Cancel(); }

base::Task<> NetStatInfoWriter::RunLoop() {
  // One loop per writer: a later call gets the same task, even when that loop has already ended.
  std::lock_guard lock(_lock);
  if (!_loop) _loop = Loop(shared_from_this(), _cancel.Token());
  return *_loop;
}

void NetStatInfoWriter::Destroy() {
  _running = false;
  // While the loop still runs: once cancelled, it may end at any moment.
  WriteQueuedBeforeTheEnd();
  _cancel.Cancel();
  if (_reachabilityHandler != 0) {
    Core::QMNetworkWatcher::Instance()->ReachabilityChangeEvent.Remove(_reachabilityHandler);
    _reachabilityHandler = 0;
  }
}

// A paused loop has left a source in `_wake`, which is taken and completed. Without one the
// request is remembered and the next pause returns at once, so several requests during a pass lead
// to one more pass.
void NetStatInfoWriter::WriteSoon() {
  std::optional<base::TaskSource<>> wake;
  {
    std::lock_guard lock(_filesLock);
    wake = std::exchange(_wake, std::nullopt);
    if (!wake) _wakeRequested = true;
  }
  // Completed outside the lock, because the loop it resumes takes `_filesLock` next.
  if (wake) wake->Succeed();
}

// Takes the files if nobody has them and the last write has not been made. A pass is turned away
// without waiting; the last write waits up to one second for a pass to leave. Entered or not,
// `last` shuts the files to later callers.
bool NetStatInfoWriter::EnterFiles(bool last) {
  std::unique_lock lock(_filesLock);
  if (last) _filesLeft.wait_for(lock, std::chrono::seconds(1), [this] { return !_inFiles; });
  // Worked out before `_lastWriteDone` changes, or the last write would shut itself out.
  const bool entered = !_inFiles && !_lastWriteDone;
  _inFiles = _inFiles || entered;
  _lastWriteDone = _lastWriteDone || last;
  return entered;
}

void NetStatInfoWriter::LeaveFiles() {
  {
    std::lock_guard lock(_filesLock);
    _inFiles = false;
  }
  _filesLeft.notify_all();
}

// What the loop's next pass would have written, written now, since no pass comes after this.
// A pass under way keeps the files, and what it has not written by the end of the process stays
// unwritten.
void NetStatInfoWriter::WriteQueuedBeforeTheEnd() {
  {
    std::lock_guard lock(_lock);
    // Without a running loop the queue is not this writer's: the realtime reporter's, or nobody's.
    if (!_loop || _loop->IsDone()) return;
  }
  if (!EnterFiles(true)) return;
  try {
    // The loop's first pass sets up the folder and the versions; before it, nothing is written.
    if (_versionCheckDone && MsgQueue::Instance()->count() > 0) {
      const std::string out = base::paths::Join(StorageDir(), kOutFileName);
      if (RotateIfDue(out)) {
        // On the main thread the descriptions are made at once.
        const auto device = Core::QMDeviceInfo::GetDeviceInfo();
        const auto app = Core::QMDeviceInfo::GetAppInfo();
        const auto runtime = DeviceInfoCollector::GetRuntimeInfo();
        if (!device.IsDone() || !app.IsDone() || !runtime.IsDone()) {
          // Nothing here waits for an unfinished task. The throw leaves the records in the queue,
          // since a file must not begin without its header.
          throw base::Error("the header of a new out file is not at hand");
        }
        WriteHeaderRecords({MsgToWrite::From(device.Result()), MsgToWrite::From(app.Result()),
                            MsgToWrite::From(runtime.Result())});
      } else if (_firstRuntime) {
        const auto runtime = DeviceInfoCollector::GetRuntimeInfo();
        if (runtime.IsDone()) {
          _logger->Debug("write networkInfo");
          MsgQueue::Instance()->UnshiftRuntimeInfo(runtime.Result());
          _firstRuntime = false;
        }
      }
      AppendQueuedNow(out);
    }
  } catch (const std::exception& error) {
    _logger->Warn("The queued statistics records were not all written", error);
  }
  LeaveFiles();
}

void NetStatInfoWriter::OnNetworkReachabilityChangeHandler(engine::Reachability reachability) {
  _logger->Info(std::string("Network changed -> ") + Core::QMNetworkWatcher::Name(reachability));
  Core::TaskExtensions::CaptureErrors(QueueRuntimeInfo());
}

base::Task<> NetStatInfoWriter::Loop(std::shared_ptr<NetStatInfoWriter> self,
                                     base::CancelToken token) {
  co_await base::SwitchToPool();
  self->_logger->Info("disk cache worker started.");
  self->_firstRuntime = true;
  while (self->_running && !token.IsCancelled()) {
    co_await self->Pass(token);
    ++self->_passes;
    co_await self->PauseBetweenPasses(token);
  }
}

base::Task<> NetStatInfoWriter::PauseBetweenPasses(base::CancelToken token) {
  base::Task<> woken;
  {
    std::lock_guard lock(_filesLock);
    // Check and emplace share one lock, so a WriteSoon call falls either before them and is seen
    // in the flag, or after them and finds the source.
    if (std::exchange(_wakeRequested, false)) co_return;
    woken = _wake.emplace().GetTask();
  }
  co_await base::WhenAny({base::Delay(kPassPauseSeconds, token), woken});
  {
    std::lock_guard lock(_filesLock);
    _wake.reset();
  }
  token.ThrowIfCancelled();
}

base::Task<> NetStatInfoWriter::Pass(base::CancelToken token) {
  const std::string folder = StorageDir();
  // A fresh installation has no folder yet.
  base::files::CreateFolders(folder);
  const std::string out = base::paths::Join(folder, kOutFileName);
  // Until the versions are checked, the last write writes nothing, so the first pass has the files
  // to itself this far.
  if (!_cutDone) {
    // Must come before the first append, which would otherwise put whole records behind a broken
    // one.
    CutHalfWrittenRecords(out);
    _cutDone = true;
  }
  if (!_versionCheckDone) {
    co_await CheckSavedVersion();
    // Set only after the await has succeeded, since the last write takes this flag as its leave to
    // write.
    _versionCheckDone = true;
  }

  // What needs the main thread is made before the files are taken.
  std::vector<std::shared_ptr<MsgToWrite>> header;
  std::shared_ptr<::Quenmoor::Corvane::Proto::RuntimeInfo> runtime;
  // Only a forecast, made without holding the files; it decides which descriptions to fetch, and
  // RotateIfDue gives the verdict below.
  if (WouldStartFile(out)) {
    header = co_await BuildHeader();
  } else if (_firstRuntime) {
    runtime = co_await DeviceInfoCollector::GetRuntimeInfo();
  }
  if (!EnterFiles()) co_return;  // the last write has been made
  // Gives the files back on every way out of the pass, exceptions included. It is declared after
  // EnterFiles has succeeded, so a refused pass does not free files that another holds.
  struct Leave {
    NetStatInfoWriter* writer;
    ~Leave() { writer->LeaveFiles(); }
  } const leave{this};

  const bool startFile = RotateIfDue(out);
  if (!startFile && _firstRuntime) {
    _logger->Debug("write networkInfo");
    // Null when the forecast expected a new file but none was due, for instance because the size
    // limit was raised in between.
    if (!runtime) runtime = co_await DeviceInfoCollector::GetRuntimeInfo();
    MsgQueue::Instance()->UnshiftRuntimeInfo(runtime);
    _firstRuntime = false;
  }
  if (startFile) {
    // Only a file that came of age meanwhile makes the pass wait for the main thread here.
    if (header.empty()) header = co_await BuildHeader();
    WriteHeaderRecords(header);
  }
  co_await AppendQueued(token);
}

// Returns whether a header must be written, that is, whether `out` is now missing or empty. Age
// must exceed its limit, while size need only reach it: with a limit of 3000, a file of 2999 bytes
// is continued and one of 3000 is moved away. A file moved for its age is gone by the second
// IsFile check, which then returns true.
bool NetStatInfoWriter::RotateIfDue(const std::string& out) {
  if (base::files::IsFile(out) && base::files::Size(out) > 0) {
    const int64_t age = AgeOfOut(out);
    const int64_t limit = NetStatConfig::UploadPeriodLimit();
    if (age > limit) {
      _logger->Debug([&] {
        return base::Format("cur out file is too old({0}/{1}), recreate it", age, limit);
      });
      RecreateWriteOutFile();
    }
  }
  if (!base::files::IsFile(out)) return true;
  const uint64_t size = base::files::Size(out);
  if (static_cast<int64_t>(size) >= NetStatConfig::SingleFileSizeLimit()) {
    _logger->Debug("Exists out file out of file size limit, so recreate it.");
    RecreateWriteOutFile();
    return true;
  }
  return size == 0;
}

bool NetStatInfoWriter::WouldStartFile(const std::string& out) {
  if (!base::files::IsFile(out)) return true;
  const uint64_t size = base::files::Size(out);
  // Passing false keeps AgeOfOut from noting a first-seen time, so the forecast changes nothing.
  return size == 0 || static_cast<int64_t>(size) >= NetStatConfig::SingleFileSizeLimit() ||
         AgeOfOut(out, false) > NetStatConfig::UploadPeriodLimit();
}

void NetStatInfoWriter::CutHalfWrittenRecords(const std::string& out) {
  if (!base::files::IsFile(out)) return;
  const uint64_t before = base::files::Size(out);
  const uint64_t kept = FileRecordStream::CutToWholeRecords(out);
  if (kept != before) {
    _logger->Warn([&] {
      return "Cut the out file back to its whole records: " + std::to_string(before) + " -> " +
             std::to_string(kept) + " bytes";
    });
  }
}

base::Task<> NetStatInfoWriter::CheckSavedVersion() {
  _logger->Debug("Check saved sdk and app version...");
  if (co_await IsSavedLogVersionMatched()) {
    _logger->Debug("NetStat SDK and App version not change");
    co_return;
  }
  _logger->Debug("NetStat SDK or App version changed");
  const std::string out = base::paths::Join(StorageDir(), kOutFileName);
  // The old file goes before the new versions are saved: if the process ends in between, the next
  // start still sees a difference and repeats the step.
  if (base::files::IsFile(out)) RecreateWriteOutFile();
  co_await UpdateSavedVersion();
}

// Also fills `_versionName` and `_appVersion`, which UpdateSavedVersion saves, so this has to run
// first. A missing key reads as an empty text.
base::Task<bool> NetStatInfoWriter::IsSavedLogVersionMatched() {
  std::string savedSdk, savedApp;
  co_await Core::AsyncUtils::BgThreadRunOnMainThreadTemporarily([&savedSdk, &savedApp] {
    savedSdk = Preferences::GetString(kSdkVersionKey).value_or("");
    savedApp = Preferences::GetString(kAppVersionKey).value_or("");
  });
  _versionName = NetStatPlugin::VERSION_NAME;
  _appVersion = (co_await Core::QMDeviceInfo::ApplicationVersionName()).value_or("");
  co_return savedSdk == _versionName&& savedApp == _appVersion;
}

base::Task<> NetStatInfoWriter::UpdateSavedVersion() {
  _logger->Debug([&] {
    return base::Format("Update saved sdk version: {0}, app version:{1}", _versionName,
                        _appVersion);
  });
  const std::string sdk = _versionName, app = _appVersion;
  co_await Core::AsyncUtils::BgThreadRunOnMainThreadTemporarily([sdk, app] {
    Preferences::SetString(kSdkVersionKey, sdk);
    Preferences::SetString(kAppVersionKey, app);
  });
}

void NetStatInfoWriter::RecreateWriteOutFile() {
  _logger->Debug("Recreate out file.");
  const std::string folder = StorageDir();
  // Two rotations within one millisecond must not replace the first file.
  int64_t stamp = QMTimeUtils::CurrentUnixMs();
  std::string target;
  do {
    // If the name for stamp 1000 is taken, 1001 is tried next, and so on until one is free.
    target = base::paths::Join(folder, std::to_string(stamp++) + kTempExtension);
  } while (base::files::IsFile(target));
  _logger->Debug("Move old out file to " + target);
  base::files::Move(base::paths::Join(folder, kOutFileName), target);
  base::files::Sync(folder);
  // The next `out` is another file, so its age must be noted afresh.
  _outFirstSeenMs = 0;
}

base::Task<std::vector<std::shared_ptr<MsgToWrite>>> NetStatInfoWriter::BuildHeader() {
  // All three are built before any is written, so a failure leaves no header half made.
  const auto device = co_await Core::QMDeviceInfo::GetDeviceInfo();
  const auto app = co_await Core::QMDeviceInfo::GetAppInfo();
  const auto runtime = co_await DeviceInfoCollector::GetRuntimeInfo();
  co_return std::vector{MsgToWrite::From(device), MsgToWrite::From(app), MsgToWrite::From(runtime)};
}

void NetStatInfoWriter::WriteHeaderRecords(const std::vector<std::shared_ptr<MsgToWrite>>& header) {
  _logger->Debug("Write header packages for new out file.");
  const std::string folder = StorageDir();
  const std::string fresh = base::paths::Join(folder, kNewOutFileName);
  FileRecordStream stream(fresh, FileRecordStream::Mode::Create);
  // Header records carry no server address, so none waits.
  for (const auto& record : header) record->WriteToNow(stream);
  stream.Flush();
  _logger->Debug("Flush header packages");
  stream.Close();
  // Renamed only after the flush and close, so the name appears on a complete header. The folder
  // is synced next because a rename is a change to the folder.
  base::files::Move(fresh, base::paths::Join(folder, kOutFileName));
  base::files::Sync(folder);
  _outFirstSeenMs = QMTimeUtils::CurrentUnixMs();
}

base::Task<> NetStatInfoWriter::AppendQueued(base::CancelToken token) {
  const auto queue = MsgQueue::Instance();
  if (queue->count() == 0) co_return;
  _logger->Debug([&] { return "Flushing " + std::to_string(queue->count()) + " msg"; });
  const std::string out = base::paths::Join(StorageDir(), kOutFileName);
  auto stream = std::make_shared<FileRecordStream>(out, FileRecordStream::Mode::Append);
  const int64_t limit = NetStatConfig::SingleFileSizeLimit();
  // The limit is tested before each record, so the last one may go past it: at 2900 of 3000 bytes
  // a record of 500 is still written, and the loop stops at 3400. The rest stays queued for a
  // later pass, which finds the file too large and starts a new one.
  while (queue->count() > 0 && static_cast<int64_t>(stream->Position()) <= limit &&
         !token.IsCancelled()) {
    const auto record = queue->Shift();
    if (!record) break;
    co_await record->WriteTo(stream);
  }
  stream->Flush();
  _logger->Debug([&] { return "Flush done. cur size: " + std::to_string(stream->Position()); });
  stream->Close();
}

// The same steps as AppendQueued without a suspension or a cancel token, so the write is finished
// on the calling thread before Destroy cancels the loop.
void NetStatInfoWriter::AppendQueuedNow(const std::string& out) {
  const auto queue = MsgQueue::Instance();
  if (queue->count() == 0) return;
  _logger->Debug([&] { return "Flushing " + std::to_string(queue->count()) + " msg"; });
  FileRecordStream stream(out, FileRecordStream::Mode::Append);
  const int64_t limit = NetStatConfig::SingleFileSizeLimit();
  while (queue->count() > 0 && static_cast<int64_t>(stream.Position()) <= limit) {
    const auto record = queue->Shift();
    if (!record) break;
    record->WriteToNow(stream);
  }
  stream.Flush();
  _logger->Debug([&] { return "Flush done. cur size: " + std::to_string(stream.Position()); });
  stream.Close();
}

// Milliseconds since the file was created or, where no birth time is available, since this writer
// first noted it: noted at 5000, a call at 12000 gives 7000. With nothing noted and `note` false
// the answer is 0, so the file counts as new. Both ways use the wall clock, so setting it back can
// make the age negative.
int64_t NetStatInfoWriter::AgeOfOut(const std::string& out, bool note) {
  const int64_t now = QMTimeUtils::CurrentUnixMs();
  if (const auto birth = base::files::BirthTime(out)) {
    return now - QMTimeUtils::DateTimeToUnixMs(*birth, true);
  }
  if (_outFirstSeenMs == 0) {
    if (!note) return 0;
    _outFirstSeenMs = now;
  }
  return now - _outFirstSeenMs;
}

}  // namespace QuenMoor::CorVane::NetStat
