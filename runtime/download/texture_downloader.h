// A downloader of pictures: the engine decodes the answer into a texture, and a save path keeps
// the picture as a PNG, or as a JPEG when the file's name ends in ".jpg" (".bytes" aside).
#pragma once

#include "platform/engine/render/sprite.h"
#include "runtime/download/file_downloader.h"

namespace Framework {

class TextureDownloader : public FileDownloader {
 public:
  TextureDownloader(std::string url, const std::string& savePath);

  // Null until a download succeeded, and after Destroy.
  const std::shared_ptr<engine::Texture2D>& GetTexture() const { return _texture; }
  // A new sprite of the whole texture, pivot at its centre; null without a texture.
  std::shared_ptr<engine::Sprite> GetSprite() const;

  void Destroy() override;

  std::string ToString() const override { return "TextureDownloader " + GetURL(); }

 protected:
  std::shared_ptr<engine::WebRequest> GetWebRequest() override;
  void SaveData(const engine::WebRequest& request) override;

 private:
  std::shared_ptr<engine::Texture2D> _texture;
};

}  // namespace Framework
