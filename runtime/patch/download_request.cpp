#include "runtime/patch/download_request.h"

#include <cstring>

#include "platform/base/data/digest.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/engine/assets/bundle_naming.h"

namespace Framework {
namespace {

// Filled on the HTTP client's thread while the body arrives, read on the main one after it ended.
struct Sink {
  std::string path;
  std::optional<uint64_t> limit;
  std::optional<base::files::AtomicWriter> writer;
  base::Digest digest{base::Digest::Kind::Sha256};
  uint64_t size = 0;

  void Take(std::string_view piece) {
    size += piece.size();
    // Anything beyond the listed size is already wrong; stop before it fills the disk.
    if (limit && size > *limit) throw base::Error("the body is longer than its list says");
    digest.Add(piece);
    File().Write(piece);
  }
  base::files::AtomicWriter& File() { return writer ? *writer : writer.emplace(path); }
};

std::string FaultOf(const net::HttpResponse& response) {
  if (response.outcome != net::HttpOutcome::Answered) {
    return response.error.empty() ? "aborted" : response.error;
  }
  if (response.IsSuccess()) return "";
  return response.statusLine.empty() ? "HTTP status " + std::to_string(response.status)
                                     : response.statusLine;
}

base::Task<std::string> Land(net::HttpTransfer transfer, std::shared_ptr<Sink> sink,
                             ExpectedFile expected,
                             std::shared_ptr<DownloadRequest::Exchange> exchange) {
  const net::HttpResponse response = co_await transfer.Response();
  std::string fault = FaultOf(response);
  *exchange = {response.outcome, response.status, fault};
  if (fault.empty()) fault = expected.Judge(sink->size, sink->digest.Finish());
  if (fault.empty()) {
    // On the pool: its writing back starts now, while other files still arrive, so that the sync
    // before an update's commit finds little left to wait for.
    fault = co_await base::RunOnPool([sink] {
      try {
        sink->File().StartWriteback();
        sink->File().Commit(false);
        return std::string();
      } catch (const std::exception& error) {
        return std::string(error.what());
      }
    });
  }
  sink->writer.reset();  // takes an uncommitted temporary file with it
  co_return fault;
}

}  // namespace

ExpectedFile ExpectedFile::Of(const AssetBundleFileInfo& info) {
  ExpectedFile expected;
  if (info.fileName == engine::naming::kBundleFiles ||
      info.fileName == engine::naming::kRemoteBundleFiles) {
    expected.sign = info.sign;
  } else {
    expected.size = info.size;
    expected.hash = engine::Hash128::Parse(info.hash128);
  }
  return expected;
}

std::string ExpectedFile::Judge(uint64_t actualSize, std::string_view sha256) const {
  engine::Hash128 actual;
  std::memcpy(actual.bytes.data(), sha256.data(), std::min(sha256.size(), actual.bytes.size()));
  if (size && actualSize != *size) {
    return "the file has " + std::to_string(actualSize) + " bytes, not " + std::to_string(*size);
  }
  if (!hash && sign.empty()) return "the file has no hash to be checked against";
  if (hash && actual != *hash) return "the file's hash differs from its list";
  if (!sign.empty() && !base::EqualsIgnoringCase(actual.ToString().substr(8, 16), sign)) {
    return "the file's hash does not give its sign";
  }
  return "";
}

std::string ExpectedFile::JudgeFile(const std::string& path) const {
  try {
    base::Digest digest(base::Digest::Kind::Sha256);
    uint64_t actualSize = 0;
    base::files::ReadInChunks(path, [&](std::string_view chunk) {
      actualSize += chunk.size();
      digest.Add(chunk);
    });
    return Judge(actualSize, digest.Finish());
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::shared_ptr<DownloadRequest> DownloadRequest::Start(const std::string& url,
                                                        std::string stagedPath,
                                                        ExpectedFile expected, double now) {
  auto sink = std::make_shared<Sink>();
  sink->path = std::move(stagedPath);
  sink->limit = expected.size;
  net::HttpRequest request{.url = url};
  request.onData = [sink](std::string_view piece) { sink->Take(piece); };
  request.keepBody = false;
  auto transfer = std::make_shared<DownloadRequest>();
  auto& webRequest = transfer->webRequest.emplace(net::HttpTransfer::Start(std::move(request)));
  transfer->landed = Land(webRequest, std::move(sink), std::move(expected), transfer->exchange);
  transfer->startTime = transfer->lastProgressChangeTime = now;
  return transfer;
}

void DownloadRequest::AbortAsStalled() {
  stalled = true;
  if (webRequest) webRequest->Abort();
}

}  // namespace Framework
