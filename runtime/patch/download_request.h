// One transfer of a content file from the CDN into the staging folder, which every batch that
// wants the same address follows. The body streams to disk and is hashed as it arrives, on the
// HTTP client's thread, so neither the memory nor the main thread sees the whole file; the file
// appears under its signed name only once its size and hash are those that its list gives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/tasks/task.h"
#include "platform/engine/assets/hash128.h"
#include "platform/net/http_client.h"
#include "runtime/patch/hot_update_files.h"

namespace Framework {

// What a file must be to be taken. A bundle is judged by its listed size and hash; a manifest,
// whose listed size is only nominal, by its sign, which its own hash gives.
struct ExpectedFile {
  std::optional<uint64_t> size;
  std::optional<engine::Hash128> hash;
  std::string sign;  // when not empty: characters 8 to 23 of the file's hash

  static ExpectedFile Of(const AssetBundleFileInfo& info);
  // The fault, or empty. `sha256` is the digest of the whole file.
  std::string Judge(uint64_t size, std::string_view sha256) const;
  // Reads the file; for the pool, since a bundle may be large.
  std::string JudgeFile(const std::string& path) const;
};

struct DownloadRequest {
  // How the exchange itself ended, apart from the check of the file; set before `landed` ends.
  struct Exchange {
    net::HttpOutcome outcome = net::HttpOutcome::Failed;
    int status = 0;
    std::string error;
  };

  // Starts the transfer at once. `stagedPath` is where the checked file goes.
  static std::shared_ptr<DownloadRequest> Start(const std::string& url, std::string stagedPath,
                                                ExpectedFile expected, double now);

  uint64_t ReceivedBytes() const {
    if (!webRequest) return 0;
    return webRequest->Progress().received;
  }
  // Aborts it as stalled; the followers then fail it as a time-out.
  void AbortAsStalled();

  std::optional<net::HttpTransfer> webRequest;
  // Ends on the main thread with the fault, or empty once the file lies checked under its name.
  base::Task<std::string> landed;
  std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
  double startTime = 0;               // uptime in seconds
  double lastProgressChangeTime = 0;  // uptime in seconds
  uint64_t lastProgress = 0;          // bytes received
  bool stalled = false;
};

}  // namespace Framework
