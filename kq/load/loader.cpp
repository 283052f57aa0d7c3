/*
 * Carries out the loads: bytes come from the download cache or over HTTP, and the text loaders
 * decode them on the way back. Each derived loader wraps onOver in a decoding step and calls its
 * base class, so the calls run down to BinaryLoader and the result climbs up through the decoders.
 * Error codes pass through the same chain undecoded.
 */
#include "kq/load/loader.h"

#include "kq/cache/mloader_cache.h"
#include "kq/http/http_exchange.h"
#include "kq/load/xml_document.h"
#include "kq/log/logging.h"
#include "kq/text/json_reader.h"
#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"

namespace kq {
namespace {

using Over = RetryingPromise::Over;
using Progress = RetryingPromise::Progress;

// The parameters are taken by value because the coroutine can outlive the call that started it.
base::Task<> Download(std::string url, Over onOver, Progress onProgress) {
  const base::Value result = co_await Exchange(NewHttpExchange(url));
  // Anything but bytes is an error code, which goes to onOver as it is, without progress or
  // caching.
  if (result.Is(base::Kind::Bytes)) {
    onProgress(1.0);
    load::OfferToCache(url, result.As<base::Bytes>());
  }
  onOver(result);
}

}  // namespace

std::optional<std::string> load::CachedFile(const std::string& url) {
  std::string file = Util::LoaderCacheCheck(url);
  // An answer equal to the address means that nothing is cached; the file test covers an entry
  // whose file has gone.
  if (file == url || !base::files::IsFile(file)) return std::nullopt;
  return file;
}

void load::OfferToCache(const std::string& url, const base::Bytes& bytes) {
  try {
    Util::LoaderCacheNew(url, bytes);
  } catch (const std::exception& failure) {
    Util::Error(Util::ExceptionToString(failure));
  }
}

base::Value decode::Text(const std::string& encoding, const std::string& bytes) {
  if (encoding != "UTF-8") throw base::Error("unsupported text encoding : " + encoding);
  return base::Value(base::ToValidUtf8(bytes));
}

base::Value decode::Json(const std::string& text) { return Util::StringToJSON(text); }

base::Value decode::Xml(const std::string& text) { return base::Value(XmlDocument::Parse(text)); }

void BinaryLoader::Load(Over onOver, Progress onProgress) {
  if (const auto file = load::CachedFile(URL)) {
    base::Value bytes;
    try {
      bytes = base::files::Read(*file);
    } catch (const std::exception& failure) {
      Util::Error(Util::ExceptionToString(failure));
      // A cached file that cannot be read ends the attempt with an error code; it does not fall
      // back to a download.
      return onOver(GID::error_unknown);
    }
    onProgress(1.0);
    // Called outside the try block, so that a throwing handler is not taken for a read failure and
    // answered twice.
    return onOver(bytes);
  }
  // Nobody awaits the download: a failure of the caller's handler inside onOver goes to the log.
  Download(URL, std::move(onOver), std::move(onProgress)).LogFailure();
}

void StringLoader::Load(Over onOver, Progress onProgress) {
  BinaryLoader::Load(load::Decoding(std::move(onOver),
                                    [encoding = Encoding](const std::string& bytes) {
                                      // The encoding was copied when the load began; changing the
                                      // field later does not affect a load under way.
                                      return decode::Text(encoding, bytes);
                                    }),
                     std::move(onProgress));
}

void JSONLoader::Load(Over onOver, Progress onProgress) {
  // The wrapper added last runs first: the text decoder, then this one. If the text step fails,
  // its integer code skips the JSON step.
  StringLoader::Load(load::Decoding(std::move(onOver), decode::Json), std::move(onProgress));
}

void XMLLoader::Load(Over onOver, Progress onProgress) {
  StringLoader::Load(load::Decoding(std::move(onOver), decode::Xml), std::move(onProgress));
}

}  // namespace kq
