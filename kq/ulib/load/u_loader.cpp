/*
 * Loads bytes from the cache or the network and turns them into text, JSON, XML, textures,
 * sprites, bundles, animations or audio clips. Most loaders wrap the caller's onOver in a decoding
 * step and pass it to their base, so requests run down to UBinaryLoader::Fetch and results climb
 * back up: JSON goes from bytes to text to a value. Audio differs, using the binary load just to
 * fill the cache before a request of its own. Failures come through the same onOver as results, so
 * a receiver must check what it was given.
 */
#include "kq/ulib/load/u_loader.h"

#include "kq/cache/mloader_cache.h"
#include "kq/core/gid.h"
#include "kq/load/loader.h"
#include "kq/load/xml_document.h"
#include "kq/log/logging.h"
#include "kq/text/json_reader.h"
#include "kq/text/text_util.h"
#include "kq/ulib/gif/ugif.h"
#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/web/web_request.h"

namespace kq::ulib {
namespace {

using Over = Loader::Over;
using Progress = Loader::Progress;

// Throws when the bytes do not decode, so it belongs inside a load::Decoding step, as in
// UTextureLoader::ULoad.
std::shared_ptr<engine::Texture2D> DecodeTexture(const std::string& url, std::string_view bytes) {
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  // Only pictures are textures: anything else is a failure, not a 2 x 2 blank.
  if (!texture->LoadImage(bytes)) {
    throw base::Error("Load Texture[" + url + "] the bytes are no PNG or JPEG picture");
  }
  return texture;
}

}  // namespace

void ULoader::Load(Over onOver, Progress onProgress) {
  ULoad(std::move(onOver), std::move(onProgress));
}

// Nobody awaits the task; the outcome reaches the caller through onOver. Fetch gets its own copy
// of the URL and reads no member, so it does not need the loader while the request is under way.
void UBinaryLoader::ULoad(Over onOver, Progress onProgress) {
  Fetch(URL, std::move(onOver), std::move(onProgress)).LogFailure();
}

base::Task<> UBinaryLoader::Fetch(std::string url, Over onOver, Progress onProgress) {
  if (const auto file = load::CachedFile(url)) {
    // Declared outside the try so that onOver runs after it: an exception from the callback is not
    // mistaken for an unreadable file.
    base::Value bytes;
    try {
      bytes = base::files::Read(*file);
    } catch (const std::exception& failure) {
      // An unreadable cache file ends the load like any other failure.
      Util::Error("Load Binary[" + url + "] " + failure.what());
      onOver(kq::GID::error_unknown);
      co_return;
    }
    onProgress(1);
    onOver(bytes);
    co_return;
  }
  const auto request = engine::WebRequest::Get(url);
  co_await request->Send();
  // Error text alone is not a failure: it counts when the response code is 0. With code 200 and
  // some error text, the data is still delivered.
  if (request->IsNetworkError() || request->IsHttpError() ||
      (!request->Error().empty() && request->ResponseCode() == 0)) {
    Util::Error("Load Binary[" + url + "] " + request->Error());
    onOver(kq::GID::error_unknown);
    co_return;
  }
  const base::Bytes bytes = request->Data();
  // Offered before onOver runs, because UAudioLoader::Fetch looks for the stored copy once that
  // callback has fired.
  load::OfferToCache(url, bytes);
  onProgress(1);
  onOver(bytes);
}

void UStringLoader::ULoad(Over onOver, Progress onProgress) {
  // The base is named explicitly here and in the loaders below; a plain ULoad call would come
  // straight back to this override. Encoding is copied into the step, so changing the field later
  // does not affect a load already started.
  UBinaryLoader::ULoad(load::Decoding(std::move(onOver),
                                      [encoding = Encoding](const std::string& bytes) {
                                        return decode::Text(encoding, bytes);
                                      }),
                       std::move(onProgress));
}

void UJSONLoader::ULoad(Over onOver, Progress onProgress) {
  UStringLoader::ULoad(load::Decoding(std::move(onOver), decode::Json), std::move(onProgress));
}

void UXMLLoader::ULoad(Over onOver, Progress onProgress) {
  UStringLoader::ULoad(load::Decoding(std::move(onOver), decode::Xml), std::move(onProgress));
}

void UTextureLoader::ULoad(Over onOver, Progress onProgress) {
  UBinaryLoader::ULoad(load::Decoding(std::move(onOver),
                                      [url = URL, onProgress](const std::string& bytes) {
                                        auto texture = DecodeTexture(url, bytes);
                                        // Reported after decoding, so a picture that fails to
                                        // decode never reports completion.
                                        onProgress(1);
                                        return base::Value(texture);
                                      }),
                       // The picture's step reports; the bytes' step is part of it.
                       [](double) {});
}

void USpriteLoader::ULoad(Over onOver, Progress onProgress) {
  UTextureLoader::ULoad(
      [onOver = std::move(onOver), onProgress](const base::Value& result) {
        // A result that is no texture is the failure from a lower step and goes on unchanged.
        const auto texture = result.ObjectIf<engine::Texture2D>();
        if (!texture) return onOver(result);
        // The texture step has already reported 1 by now, so a progress callback must accept the
        // same value twice.
        onProgress(1);
        // Covers the full picture: a 64 x 32 texture gives {0, 0, 64, 32}.
        const engine::Rect whole{0, 0, static_cast<float>(texture->Width()),
                                 static_cast<float>(texture->Height())};
        onOver(engine::Sprite::Create(result.As<std::shared_ptr<engine::Texture2D>>(), whole,
                                      {0.5f, 0.5f}));
      },
      onProgress);
}

void UAssetBundleLoader::ULoad(Over onOver, Progress onProgress) {
  UBinaryLoader::ULoad(
      [onOver = std::move(onOver), onProgress](const base::Value& result) {
        onProgress(1);
        // Bytes arrive as a string value; anything else is the binary step's failure, passed on as
        // it is.
        if (!result.IsString()) return onOver(result);
        std::shared_ptr<engine::Bundle> bundle;
        try {
          bundle = engine::Bundle::OpenBytes(result.As<base::Bytes>());
        } catch (const std::exception& failure) {
          Util::Warn(failure.what());  // bytes that are no bundle give none, as the engine says
        }
        // Bytes that do not open as a bundle give an empty value, whereas a failed fetch gives the
        // error id, so receivers have two cases to tell apart.
        onOver(bundle ? base::Value(bundle) : base::Value());
      },
      onProgress);
}

void UGIFLoader::ULoad(Over onOver, Progress onProgress) {
  // A cut or oversized file is one error line and the unknown error, like any decoding failure.
  UBinaryLoader::ULoad(load::Decoding(std::move(onOver),
                                      [](const std::string& bytes) {
                                        auto gif = std::make_shared<UGIF>(base::Bytes(bytes));
                                        // Frames are prepared inside the decoding step, so an
                                        // exception in any of them fails the whole load and no
                                        // half-prepared animation reaches onOver.
                                        for (int i = 0; i < gif->NumFrames(); ++i) {
                                          gif->InitFrameColors(i, true);
                                        }
                                        return base::Value(gif);
                                      }),
                       std::move(onProgress));
}

std::string UAudioLoader::getAudioType(const std::string& url) {
  const std::string path = Util::GetUrlRaw(url);
  // Lower-casing makes the comparison ignore case: an extension of ".MP3" gives "mpeg". An
  // extension not listed gives an empty string.
  const std::string extension = Util::ToLowerENUS(base::paths::Extension(path));
  if (extension == ".mp3") return "mpeg";
  if (extension == ".ogg") return "ogg";
  if (extension == ".wav") return "wav";
  if (extension == ".aiff") return "aiff";
  return "";
}

void UAudioLoader::ULoad(Over onOver, Progress onProgress) {
  // Unlike the binary Fetch, this one reads the loader's URL again after its waits, so it holds a
  // shared pointer to the loader. URL should keep its value until onOver is called.
  Fetch(base::Shared(this), std::move(onOver), std::move(onProgress)).LogFailure();
}

base::Task<> UAudioLoader::Fetch(std::shared_ptr<UAudioLoader> self, Over onOver,
                                 Progress onProgress) {
  std::string source = self->URL;
  if (Util::IsLoaderCachable()) {
    if (!Util::IsLoaderCacheExist(self->URL)) {
      // Turns the callback into something to await. The lambda holds a copy, which has to complete
      // the same task that is awaited below.
      const base::TaskSource<base::Value> fetched;
      // Must name UBinaryLoader: the audio ULoad would start this Fetch again. Its progress is
      // dropped because completion is reported after the clip is decoded.
      self->UBinaryLoader::ULoad([fetched](const base::Value& result) { fetched.Succeed(result); },
                                 [](double) {});
      const base::Value bytes = co_await fetched.GetTask();
      // The binary load has already logged its failure, so the result is just passed on.
      if (!bytes.IsString()) {
        onOver(bytes);
        co_return;
      }
    }
    // With caching on, the request below goes to the stored copy; with it off, source is still the
    // URL.
    source = Util::LoaderCacheCheck(self->URL);
  }
  const auto request = engine::WebRequest::Get(source);
  co_await request->Send();
  if (request->IsNetworkError() || request->IsHttpError() ||
      (!request->Error().empty() && request->ResponseCode() == 0)) {
    Util::Error("Load Audio[" + self->URL + "] " + request->Error());
    onOver(kq::GID::error_unknown);
    co_return;
  }
  std::shared_ptr<engine::AudioClip> clip;
  try {
    // The stored file has no extension: the name carries the address's, for the decoder's sake.
    clip = engine::AudioClip::Decode(request->Data(), base::paths::FileName(self->URL));
  } catch (const std::exception& failure) {
    Util::Error("Load Audio[" + self->URL + "] " + failure.what());
    onOver(kq::GID::error_unknown);
    co_return;
  }
  onProgress(1);
  onOver(clip);
}

}  // namespace kq::ulib
