// kq's loaders on the engine's side: they fetch through the engine's web requests, which read
// local files and "file://" addresses as well as HTTP, and decode into engine objects: textures,
// sprites, asset bundles and audio clips. Queueing, time-outs, retries and results are kq's.
#pragma once

#include <memory>
#include <string>

#include "kq/load/loader.h"

namespace kq::ulib {

// The type names of the engine-side payloads, beside kq's own "binary", "string", "json", "xml".
namespace LoaderType {
inline constexpr std::string_view loader_texture = "texture";
inline constexpr std::string_view loader_sprite = "sprite";
inline constexpr std::string_view loader_asset_bundle = "asset_bundle";
inline constexpr std::string_view loader_gif = "gif";
inline constexpr std::string_view loader_audio = "audio";
}  // namespace LoaderType

class ULoader : public Loader {
 public:
  void Load(Over onOver, Progress onProgress) final;
  // The class's work, run on the main thread; it may wait for frames.
  virtual void ULoad(Over onOver, Progress onProgress) = 0;
};

class UBinaryLoader : public ULoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;

 private:
  static base::Task<> Fetch(std::string url, Over onOver, Progress onProgress);
};

class UStringLoader : public UBinaryLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
  std::string Encoding = "UTF-8";
};

class UJSONLoader : public UStringLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class UXMLLoader : public UStringLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class UTextureLoader : public UBinaryLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class USpriteLoader : public UTextureLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class UAssetBundleLoader : public UBinaryLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class UGIFLoader : public UBinaryLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
};

class UAudioLoader : public UBinaryLoader {
 public:
  void ULoad(Over onOver, Progress onProgress) override;
  // By the extension of the address, lower-cased: "mpeg", "ogg", "wav", "aiff", or empty for one
  // the engine is left to recognise.
  static std::string getAudioType(const std::string& url);

 private:
  static base::Task<> Fetch(std::shared_ptr<UAudioLoader> self, Over onOver, Progress onProgress);
};

}  // namespace kq::ulib
