// A UI image that plays a GIF frame by frame into one texture of its own: loops, a fixed or the
// file's frame timing, pause, and listeners on frames. A GIF decoded from `Asset` belongs to the
// component; one given through SetGIF stays the caller's.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "kq/ulib/gif/ugif.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/ui/image.h"

namespace kq::ulib {

class ComGIF : public engine::RawImage {
 public:
  // The shown GIF, decoding Asset first when it changed.
  std::shared_ptr<UGIF> GIF();
  ComGIF& SetGIF(std::shared_ptr<UGIF> gif, bool setNative = true);
  // A negative frame counts from the end: -1 is the last.
  ComGIF& ShowFrame(int frame = -1);
  void SetNativeSize() override;
  ComGIF& Pause();
  ComGIF& Resume();
  ComGIF& AddFrameListener(const base::Function& handler, int frame = -1);
  // Without a frame every listener goes; with one, the handler or, for null, the whole key.
  ComGIF& RemoveFrameListener(const base::Function& handler = nullptr,
                              std::optional<int> frame = std::nullopt);

  std::shared_ptr<engine::TextAsset> Asset;
  uint32_t Loop = 0;          // 0 plays for ever
  uint32_t FramesPerSec = 0;  // 0 uses each frame's delay
  bool Superimpose = true;
  bool AlphaEnable = false;  // read when the texture is made

  float time = 0;  // ms towards the next frame
  int frame = 0;
  uint32_t counted = 0;
  bool isPaused = false;
  std::map<int, std::vector<base::Function>> frameHandlerMap;
  std::shared_ptr<engine::TextAsset> cachedAsset;

 protected:
  void OnStart() override { ShowFrame(0); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool HasFrames() const { return _gif && _gif->NumFrames() > 0; }
  void SetNewGIF(std::shared_ptr<UGIF> gif, bool owned);
  void TryTriggerHandler(int reached);
  void Draw(int index);

  std::shared_ptr<UGIF> _gif;
  std::shared_ptr<UGIF> gifDestroyable;
  std::shared_ptr<engine::Texture2D> _texture;
};

}  // namespace kq::ulib
