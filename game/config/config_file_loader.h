// Fetches the game's configuration tables, byte files from which the scripts build their data.
// A manifest maps each table's key ("Items.bytes") to the file name of its current version; a
// file is read from the persistent "Config" folder when a copy of exactly that name is there,
// else from the package when the packaged manifest names the same file, else from the CDN, and
// every download is kept. Files the current manifest no longer names are deleted after a run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/routine.h"
#include "runtime/host/framework_component.h"

namespace kq {
class Loader;
}

namespace Game {

class ConfigFileLoader : public Framework::FrameworkComponent {
 public:
  static inline base::Ref<ConfigFileLoader> Instance;

  // Reads the packaged manifest; the boot waits for it.
  engine::Routine Initialize();
  void InitializeParams(const std::string& rootURL, const std::string& manifestFileName,
                        const std::vector<std::string>& requiredConfigList, int requestTimeout);
  void SetMaxLoadingFileCount(int count) { _maxLoadingFileCount = count; }
  // onComplete(success, names of the required tables that must be downloaded).
  void LoadManifest(const base::Function& onComplete);
  // onLoadSingleConfigSuccess(tableName, bytes) for each table, then onComplete(success) once.
  void LoadAllConfig(base::Function onComplete, base::Function onLoadSingleConfigSuccess);
  // onComplete(fileKey without its extension, bytes) on success; a failure ends the run in flight.
  void UpdateConfig(const std::string& fileKey, const std::string& fileName,
                    base::Function onComplete);

  // None when the file may only come from a local copy and there is none.
  std::optional<std::string> GetFileURL(const std::string& fileKey, const std::string& fileName,
                                        bool forceLocal) const;
  bool IsFileExists(const std::string& fileKey, const std::string& fileName) const;

  void Restart() override { Dispose(); }

  bool ConfigFailIgnore = true;  // a table that cannot be downloaded is looked for locally again

  const std::map<std::string, std::string>& OriginConfigDict() const { return _originConfigDict; }
  const std::map<std::string, std::string>& ConfigDict() const { return _configDict; }

 protected:
  void OnWake() override;
  void OnDestroy() override { Dispose(); }

 private:
  struct Run;

  engine::Routine Update(std::string fileKey, std::string fileName, base::Function onComplete);
  void OnManifest(const std::string& url, const base::Value& result, base::Function onComplete);
  void StartTable(const std::shared_ptr<Run>& run, const std::string& name);
  void OnTable(const std::shared_ptr<Run>& run, const std::string& name, const std::string& key,
               const std::string& fileName, const std::string& url, const base::Value& result,
               bool fallback);
  void EndTable(const std::shared_ptr<Run>& run, bool done);
  void EndRun(const std::shared_ptr<Run>& run);
  // Ends the run in flight as failed, as a failed update does.
  void FailRun();
  void Dispose();
  void DeleteStaleFiles(const std::vector<std::string>& kept) const;
  void LogSource(const std::string& url, const std::string& fileName) const;
  bool IsDownload(const std::string& url) const;
  std::string PersistentFile(const std::string& fileName) const;

  std::string _persistentDataPath, _persistentDataURL, _streamingAssetsURL;
  base::Function _onLoadSingleConfigSuccess, _onComplete;
  std::string _rootURL, _manifestFileName;
  std::vector<std::string> _requiredConfigList;
  int _maxLoadingFileCount = 6;  // kept for the scripts; kq's queue decides how many run
  int _requestTimeout = 10;      // seconds
  std::vector<std::shared_ptr<kq::Loader>> _loaders;
  std::map<std::string, std::string> _originConfigDict, _configDict;
  std::shared_ptr<Run> _run;
};

// GZip for the scripts.
class DeCompressionHelper {
 public:
  static base::Bytes CompressBytes(const base::Bytes& bytes);
  // Damaged or cut input throws.
  static base::Bytes Decompress(const base::Bytes& bytes);
};

}  // namespace Game
