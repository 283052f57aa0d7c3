/*
 * Finds, downloads and stores the config tables that a manifest names. Initialize reads the
 * packaged manifest and InitializeParams sets the remote root and the wanted names; both come
 * before LoadManifest, which fills _configDict for LoadAllConfig. GetFileURL decides for each file
 * between the stored copy, the packaged one and the download. A Run shared with the load callbacks
 * counts the open tables and lets late answers be told apart. UpdateConfig fetches a single file
 * outside such a run.
 */
#include "game/config/config_file_loader.h"

#include "corvane/core/time/qm_stop_watch.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/net_stat_plugin.h"

#include "game/game_settings.h"
#include "kq/load/loader.h"
#include "kq/load/mload.h"
#include "kq/log/logging.h"
#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/engine/device/application.h"
#include "platform/engine/web/web_request.h"
#include "runtime/download/transfer_outcome.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/util/directory_ex.h"
#include "runtime/util/file_ex.h"
#include "runtime/util/utility.h"

namespace Game {
namespace {

namespace paths = base::paths;
using Framework::LuaFunctionHelper;

// Passed to the loads of the manifest and the tables; UpdateConfig makes one request with
// _requestTimeout instead.
constexpr int kTryCount = 10, kTryDelay = 10000, kTimeout = 300000;  // ms

// Names come from a downloaded manifest and from the scripts: none may lead out of the folder.
bool IsSafeName(const std::string& name) { return !name.empty() && paths::StaysInside(name); }

std::string CodeText(const base::Value& result) {
  // A result that is no number counts as code 0; a code without a text is shown as its digits.
  const int code = result.IsNumber() ? result.As<int>() : 0;
  return kq::Util::ErrorCodeToString(code).value_or(std::to_string(code));
}

// The key's text members; none when the text is no JSON object.
std::optional<std::map<std::string, std::string>> ParseManifest(const std::string& text,
                                                                std::string& error) {
  base::Value json;
  try {
    json = base::ParseJson(text);
  } catch (const std::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
  if (!json.Is(base::Kind::Map)) {
    error = "the manifest is no JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::string> members;
  for (const auto& [key, value] : json.As<base::Map>()) {
    if (value.IsString()) members[key] = value.AsString();
  }
  return members;
}

}  // namespace

// One LoadAllConfig: the files it keeps and the tables still outstanding. It ends once.
struct ConfigFileLoader::Run {
  // File names DeleteStaleFiles must leave in place when the run ends.
  std::vector<std::string> kept;
  size_t outstanding = 0;
  // One failed table makes the result false, while the others still load.
  bool failed = false;
  bool started = false;  // every table has been asked for
  bool ended = false;
};

void ConfigFileLoader::OnWake() {
  Instance = this;
  _persistentDataPath = paths::Join(engine::Application::Facts().persistentDataPath, "Config");
  _persistentDataURL = paths::Join(Framework::Utility::GetPersistentDataURL(), "Config");
  _streamingAssetsURL = paths::Join(Framework::Utility::GetStreamingAssetsURL(), "Config");
  Framework::DirectoryEx::CreateDirectory(_persistentDataPath);
}

engine::Routine ConfigFileLoader::Initialize() {
  const auto request =
      engine::WebRequest::Get(paths::Join(_streamingAssetsURL, "ConfigManifest.txt"));
  co_await request->Send();
  // A failed request isn't logged: _originConfigDict stays as it was, and the boot goes on.
  if (!request->Error().empty()) co_return;
  std::string error;
  auto members = ParseManifest(request->Data(), error);
  // The packaged copies are then never used; the boot goes on.
  if (!members) co_return LogError("The packaged config manifest is unreadable: {0}", error);
  _originConfigDict = std::move(*members);
}

void ConfigFileLoader::InitializeParams(const std::string& rootURL,
                                        const std::string& manifestFileName,
                                        const std::vector<std::string>& requiredConfigList,
                                        int requestTimeout) {
  _rootURL = rootURL;
  _manifestFileName = manifestFileName;
  _requiredConfigList = requiredConfigList;
  _requestTimeout = requestTimeout;
}

std::string ConfigFileLoader::PersistentFile(const std::string& fileName) const {
  return paths::Join(_persistentDataPath, fileName);
}

// Chooses by name, without a look at the content: first the stored copy, then the packaged one if
// the packaged manifest gives the key the same file name, then the download. If the packaged
// manifest has a1 for a.bytes and the current one b2, the packaged file is passed over. forceLocal
// returns nullopt in place of the download URL.
std::optional<std::string> ConfigFileLoader::GetFileURL(const std::string& fileKey,
                                                        const std::string& fileName,
                                                        bool forceLocal) const {
  // An empty file counts as no copy, so the next source is tried.
  if (Framework::FileEx::GetFileSize(PersistentFile(fileName)) > 0) {
    return paths::Join(_persistentDataURL, fileName);
  }
  if (!fileKey.empty()) {
    if (auto origin = _originConfigDict.find(fileKey);
        origin != _originConfigDict.end() && origin->second == fileName) {
      return paths::Join(_streamingAssetsURL, fileName);
    }
  }
  if (forceLocal) return std::nullopt;
  return paths::Join(_rootURL, fileName);
}

bool ConfigFileLoader::IsFileExists(const std::string& fileKey, const std::string& fileName) const {
  const auto url = GetFileURL(fileKey, fileName, true);
  return url.has_value();
}

bool ConfigFileLoader::IsDownload(const std::string& url) const {
  // Every string starts with the empty one, so without a root each local URL would pass as a
  // download and be written to the folder again.
  return !_rootURL.empty() && url.starts_with(_rootURL);
}

void ConfigFileLoader::LogSource(const std::string& url, const std::string& fileName) const {
  if (!GameSettings::IsCheatingUser()) return;
  if (url.starts_with(_streamingAssetsURL)) {
    Log("Load config from streamingAssetsPath:{0}", fileName);
  } else if (url.starts_with(_persistentDataURL)) {
    Log("Load config from persistentDataPath:{0}", fileName);
  } else {
    Log("Download config:{0}", url);
  }
}

void ConfigFileLoader::LoadManifest(const base::Function& onComplete) {
  // Cleared first: after a failure LoadAllConfig finds no tables, instead of those of an older
  // manifest.
  _configDict.clear();
  if (!IsSafeName(_manifestFileName)) {
    LogError("The config manifest name is unsafe: {0}", _manifestFileName);
    return LuaFunctionHelper::Call(onComplete, false, std::vector<std::string>());
  }
  const std::string url = GetFileURL("config_md5", _manifestFileName, false).value_or("");
  LogSource(url, _manifestFileName);
  const base::Ref<ConfigFileLoader> self(this);
  kq::Util::Load(url, "string", base::Function([self, url, onComplete](const base::Value& result) {
                   if (self) self->OnManifest(url, result, onComplete);
                 }),
                 nullptr, base::Function([](int retry) {
                   kq::Util::Warn("get config manifest retry : {0}", retry);
                 }),
                 kTryCount, kTryDelay, kTimeout);
}

// The callback is a copy: the load whose completion calls this may go during the call.
// NOLINTBEGIN(performance-unnecessary-value-param)
void ConfigFileLoader::OnManifest(const std::string& url, const base::Value& result,
                                  base::Function onComplete) {
  // NOLINTEND(performance-unnecessary-value-param)
  if (!result.IsString()) {
    kq::Util::Info("get config manifest error : {0}", result);
    return LuaFunctionHelper::Call(onComplete, false, std::vector<std::string>());
  }
  std::string error;
  auto members = ParseManifest(result.AsString(), error);
  if (!members) {
    // A bad copy must not be preferred next time: only a valid manifest is stored.
    LogError("The config manifest {0} is unreadable: {1}", _manifestFileName, error);
    if (url.starts_with(_persistentDataURL)) {
      Framework::FileEx::Delete(PersistentFile(_manifestFileName));
    }
    return LuaFunctionHelper::Call(onComplete, false, std::vector<std::string>());
  }
  if (IsDownload(url)) {
    Framework::FileEx::WriteAllBytes(PersistentFile(_manifestFileName),
                                     base::Bytes(result.AsString()), true);
  }
  _configDict = std::move(*members);
  std::vector<std::string> missing;
  // Collects the names that still need a download. A name the manifest lacks is left out, as there
  // is no file to fetch for it; StartTable fails it later. One with an unsafe file name is listed
  // as missing.
  for (const std::string& name : _requiredConfigList) {
    const auto file = _configDict.find(name + ".bytes");
    if (file == _configDict.end()) continue;
    if (!IsSafeName(file->second) || !IsFileExists(file->first, file->second)) {
      missing.push_back(name);
    }
  }
  LuaFunctionHelper::Call(onComplete, true, missing);
}

void ConfigFileLoader::LoadAllConfig(base::Function onComplete,
                                     base::Function onLoadSingleConfigSuccess) {
  // Ends an older run first; its callbacks are released without being called.
  Dispose();
  _onComplete = std::move(onComplete);
  _onLoadSingleConfigSuccess = std::move(onLoadSingleConfigSuccess);
  const auto run = std::make_shared<Run>();
  _run = run;
  run->kept.push_back(_manifestFileName);
  // Set in full before the loop, so that a table that ends at once can't bring the count to 0
  // early.
  run->outstanding = _requiredConfigList.size();
  // A callback inside the loop may change _requiredConfigList, so the loop walks a copy.
  const auto names = _requiredConfigList;
  for (const std::string& name : names) {
    if (run->ended) return;  // a callback started another run or ended this one
    StartTable(run, name);
  }
  run->started = true;
  // Also ends a run with an empty list, as a success.
  if (run->outstanding == 0) EndRun(run);
}

void ConfigFileLoader::StartTable(const std::shared_ptr<Run>& run, const std::string& name) {
  const std::string key = name + ".bytes";
  const auto file = _configDict.find(key);
  if (file == _configDict.end()) {
    kq::Util::Error("config not found : " + key);
    return EndTable(run, false);
  }
  const std::string fileName = file->second;
  if (!IsSafeName(fileName)) {
    LogError("The config file name is unsafe: {0}", fileName);
    return EndTable(run, false);
  }
  // Noted before the load, so that a failed load doesn't cost an existing file its place.
  run->kept.push_back(fileName);
  const std::string url = GetFileURL(key, fileName, false).value_or("");
  LogSource(url, fileName);
  const base::Ref<ConfigFileLoader> self(this);
  _loaders.push_back(kq::Util::Load(
      url, "binary", base::Function([self, run, name, key, fileName, url](const base::Value& r) {
        if (self) self->OnTable(run, name, key, fileName, url, r, false);
      }),
      nullptr, nullptr, kTryCount, kTryDelay, kTimeout));
}

void ConfigFileLoader::OnTable(const std::shared_ptr<Run>& run, const std::string& name,
                               const std::string& key, const std::string& fileName,
                               const std::string& url, const base::Value& result, bool fallback) {
  if (run != _run || run->ended) return;  // of a run that a newer one replaced
  // An empty answer isn't a number either, so it fails the table below with no second attempt.
  if (result.IsString() && !result.AsString().empty()) {
    // Stored before the callback runs, so the file is there even if the callback starts another
    // run.
    if (!fallback && IsDownload(url)) {
      Framework::FileEx::WriteAllBytes(PersistentFile(fileName), result.As<base::Bytes>(), true);
    }
    LuaFunctionHelper::Call(_onLoadSingleConfigSuccess, name, result.As<base::Bytes>());
    return EndTable(run, true);
  }
  if (!result.IsNumber()) return EndTable(run, false);
  if (fallback) {
    kq::Util::Error("config load local error : " + name + " " + CodeText(result));
    return EndTable(run, false);
  }
  kq::Util::Error("config load error : " + name + " " + CodeText(result));
  // A second attempt follows a failed download if ConfigFailIgnore allows it; a failed local load
  // ends the table.
  if (!IsDownload(url) || !ConfigFailIgnore) return EndTable(run, false);
  // forceLocal limits this lookup to the device, for example to a file UpdateConfig has stored
  // meanwhile.
  const auto local = GetFileURL(key, fileName, true);
  if (!local) {
    kq::Util::Error("config not found in local : " + key);
    return EndTable(run, false);
  }
  const base::Ref<ConfigFileLoader> self(this);
  _loaders.push_back(kq::Util::Load(
      *local, "binary",
      base::Function([self, run, name, key, fileName, url = *local](const base::Value& r) {
        if (self) self->OnTable(run, name, key, fileName, url, r, true);
      }),
      nullptr, nullptr, kTryCount, kTryDelay, kTimeout));
}

void ConfigFileLoader::EndTable(const std::shared_ptr<Run>& run, bool done) {
  if (!done) run->failed = true;
  // The count is unsigned and would wrap round below 0.
  if (run->outstanding > 0) --run->outstanding;
  // A load answered from the cache inside Load ends here before the loop is over: the loop ends
  // the run then.
  if (run->outstanding == 0 && run->started) EndRun(run);
}

void ConfigFileLoader::EndRun(const std::shared_ptr<Run>& run) {
  // The callback of the last table may have ended this run already, through LoadAllConfig or
  // Dispose.
  if (run->ended) return;
  run->ended = true;
  // Runs after failures too: files whose load was tried and failed are on the list and stay.
  DeleteStaleFiles(run->kept);
  // Taken out first, so that a run started from inside the callback keeps its own.
  const base::Function onComplete = std::move(_onComplete);
  const base::Function onSingle = std::move(_onLoadSingleConfigSuccess);
  _onComplete = nullptr;
  _onLoadSingleConfigSuccess = nullptr;
  if (_run == run) {
    _run = nullptr;
    _loaders.clear();
  }
  LuaFunctionHelper::Call(onComplete, !run->failed);
  LuaFunctionHelper::Dispose(onComplete);
  LuaFunctionHelper::Dispose(onSingle);
}

// Ends the run in progress with false. It is marked as ended before the callback, so that answers
// arriving from then on are ignored.
void ConfigFileLoader::FailRun() {
  const base::Function onComplete = std::move(_onComplete);
  _onComplete = nullptr;
  if (_run) _run->ended = true;
  LuaFunctionHelper::Call(onComplete, false);
  LuaFunctionHelper::Dispose(onComplete);
  Dispose();
}

// Calls onComplete on success only; a failure goes through FailRun to the callback of
// LoadAllConfig.
void ConfigFileLoader::UpdateConfig(const std::string& fileKey, const std::string& fileName,
                                    base::Function onComplete) {
  StartRoutine(Update(fileKey, fileName, std::move(onComplete)));
}

// The strings come by value, as the routine goes on after the caller's references have gone.
engine::Routine ConfigFileLoader::Update(std::string fileKey, std::string fileName,
                                         base::Function onComplete) {
  if (!IsSafeName(fileName)) {
    LogError("Download config[{0}] filed. Error: {1}", fileName, "unsafe file name");
    co_return FailRun();
  }
  const std::string url = GetFileURL(fileKey, fileName, false).value_or("");
  const auto stat = QuenMoor::CorVane::NetStat::NetStatPlugin::GetShortConnectionStat();
  const bool remote = Framework::TransferOutcome::IsReported(url);
  QuenMoor::CorVane::Core::QMStopWatch watch;
  if (remote) watch.Start();
  LogSource(url, fileName);
  const auto request = engine::WebRequest::Get(url);
  request->timeout = _requestTimeout;
  co_await request->Send();
  if (remote) {
    watch.Stop();
    const auto connSid = static_cast<int64_t>(Framework::Utility::GetNowTimestamp());
    if (request->Error().empty()) {
      stat->ReportCNDDownloadSuccess(url, static_cast<int64_t>(request->Data().size()),
                                     static_cast<int32_t>(watch.GetLastTaskTimeMillis()), connSid,
                                     0);
    } else if (request->IsTimedOut()) {
      // Never answered within the loader's limit: no status to tell.
      stat->ReportCNDDownloadFail(url, connSid, 0, 120, "timeout");
    } else {
      // Status codes are moved up by 1000, 404 becoming 1404, which keeps them apart from the 120
      // of a timeout.
      stat->ReportCNDDownloadFail(url, connSid, 0, 1000 + int64_t{request->ResponseCode()},
                                  request->Error());
    }
  }
  if (!request->Error().empty()) {
    LogError("Download config[{0}] filed. Error: {1}", fileName, request->Error());
    co_return FailRun();
  }
  // Checked before the write, since GetFileURL would pass over an empty file.
  if (request->Data().empty()) {
    LogError("The config is empty: {0}", fileName);
    co_return FailRun();
  }
  if (IsDownload(url)) {
    Framework::FileEx::WriteAllBytes(PersistentFile(fileName), request->Data(), true);
  }
  // Gives the kind of name the callback of LoadAllConfig gets: item.bytes becomes item, a.b.bytes
  // becomes a.b, and a key without a dot stays whole.
  const size_t dot = fileKey.rfind('.');
  LuaFunctionHelper::Call(onComplete, dot == std::string::npos ? fileKey : fileKey.substr(0, dot),
                          request->Data());
}

void ConfigFileLoader::Dispose() {
  const base::Function onComplete = std::move(_onComplete);
  const base::Function onSingle = std::move(_onLoadSingleConfigSuccess);
  _onComplete = nullptr;
  _onLoadSingleConfigSuccess = nullptr;
  LuaFunctionHelper::Dispose(onComplete);
  LuaFunctionHelper::Dispose(onSingle);
  // The run is closed before the loaders stop, so that OnTable ignores an answer that Stop might
  // set off.
  if (_run) _run->ended = true;
  _run = nullptr;
  // Moved out so that the loop doesn't walk a list that a callback may change.
  const auto loaders = std::move(_loaders);
  _loaders.clear();
  for (const auto& loader : loaders) {
    if (loader) loader->Stop(false);
  }
}

// Compares bare file names in the folder itself; subfolders stay. With a2 kept, an older a1 goes.
// A file stored by UpdateConfig goes too, unless the run noted its name.
void ConfigFileLoader::DeleteStaleFiles(const std::vector<std::string>& kept) const {
  if (!base::files::IsFolder(_persistentDataPath)) return;
  for (const std::string& file : base::files::List(_persistentDataPath)) {
    if (!base::files::IsFile(file)) continue;
    const std::string name = paths::FileName(file);
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) Framework::FileEx::Delete(file);
  }
}

}  // namespace Game
