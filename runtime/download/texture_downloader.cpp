#include "runtime/download/texture_downloader.h"

#include "platform/base/system/files.h"
#include "runtime/util/utility.h"

namespace Framework {

TextureDownloader::TextureDownloader(std::string url, const std::string& savePath)
    : FileDownloader(std::move(url), savePath) {}

std::shared_ptr<engine::Sprite> TextureDownloader::GetSprite() const {
  if (!_texture) return nullptr;
  const base::Rect whole{0, 0, float(_texture->Width()), float(_texture->Height())};
  return engine::Sprite::Create(_texture, whole, {0.5f, 0.5f});
}

void TextureDownloader::Destroy() {
  _texture.reset();
  FileDownloader::Destroy();
}

std::shared_ptr<engine::WebRequest> TextureDownloader::GetWebRequest() {
  return engine::WebRequest::GetTexture(GetURL());
}

void TextureDownloader::SaveData(const engine::WebRequest& request) {
  _texture = request.Texture();
  const std::string& savePath = SavePath();
  if (!_texture || savePath.empty() || base::files::IsFile(savePath)) return;
  // "a.jpg" and "a.jpg.bytes" are both kept as JPEG.
  std::string name = base::paths::FileName(savePath);
  for (size_t at; (at = name.find(".bytes")) != name.npos;) name.erase(at, 6);
  Utility::SaveTexture2D(savePath, _texture, base::paths::Extension(name));
}

}  // namespace Framework
