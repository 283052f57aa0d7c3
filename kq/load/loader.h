// A load of a resource named by an address: a promise of the decoded payload, or of an integer
// error code (382905 any failure, 1 time-out; 2 reaches OnComplete only by a stop with trigger). A
// payload is never an integer. The load module queues loaders; the classes below need no engine,
// and the display library adds its own for the same type names.
#pragma once

#include <string>

#include "kq/core/gid.h"
#include "kq/http/retrying_promise.h"
#include "kq/log/logging.h"

namespace kq {

// The decodings that the text loaders apply to the bytes, shared by kq's loaders and the display
// library's. Each throws on bytes it cannot take.
namespace decode {
base::Value Text(const std::string& encoding, const std::string& bytes);  // "UTF-8" only
base::Value Json(const std::string& text);
base::Value Xml(const std::string& text);
}  // namespace decode

// What kq's loaders and the display library's share around the download cache and decoding.
namespace load {

// The file that the download cache keeps for the address, if it has one that is still there.
std::optional<std::string> CachedFile(const std::string& url);

// Offers downloaded bytes to the cache, which keeps them only while it is open. A failure is one
// error line; the download still counts.
void OfferToCache(const std::string& url, const base::Bytes& bytes);

// Passes error codes on and decodes the rest. A decoding failure is one error line and the
// unknown error. Only the decoding is guarded: a failure of the handlers behind onOver must not
// report the load a second time.
template <class Decode>
RetryingPromise::Over Decoding(RetryingPromise::Over onOver, Decode decode) {
  return [onOver = std::move(onOver), decode = std::move(decode)](const base::Value& result) {
    if (!result.IsString()) return onOver(result);
    base::Value decoded;
    try {
      decoded = decode(result.AsString());
    } catch (const std::exception& failure) {
      Util::Error(Util::ExceptionToString(failure));
      decoded = GID::error_unknown;
    }
    onOver(decoded);
  };
}

}  // namespace load

class Loader : public RetryingPromise {
 public:
  // Runs one attempt under the time-out, as the module does.
  void StartLoad() { loadWithTimeout(); }
  void loadWithTimeout() { AttemptWithTimeout(); }

  // The class's work: calls onOver exactly once with the payload or an error code, maybe before it
  // returns, and onProgress with ratios before that.
  virtual void Load(Over onOver, Progress onProgress) = 0;

  std::string URL;
  base::Function OnProgress;  // (ratio 0..1)

 protected:
  void Attempt(Over onOver, Progress onProgress) final {
    Load(std::move(onOver), std::move(onProgress));
  }
  void Progressed(double ratio) override {
    if (OnProgress) OnProgress(ratio);
  }
};

// The bytes, from the download cache when it holds the address, else downloaded (and offered to
// the cache).
class BinaryLoader : public Loader {
 public:
  void Load(Over onOver, Progress onProgress) override;
};

// The bytes decoded as text.
class StringLoader : public BinaryLoader {
 public:
  void Load(Over onOver, Progress onProgress) override;

  std::string Encoding = "UTF-8";  // the only one known
};

// The text read by kq's JSON reader; null when it does not parse.
class JSONLoader : public StringLoader {
 public:
  void Load(Over onOver, Progress onProgress) override;
};

// The text parsed as an XmlDocument.
class XMLLoader : public StringLoader {
 public:
  void Load(Over onOver, Progress onProgress) override;
};

}  // namespace kq
