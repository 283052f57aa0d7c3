/*
 * Plays a GIF by composing one frame at a time into a single texture that the image shows. GIF()
 * notices a changed Asset and decodes it, and SetNewGIF swaps the GIF, its ownership and the
 * texture's size. OnUpdate adds up elapsed milliseconds, draws the frames that have come due and
 * calls their listeners, which may replace the GIF in mid-loop.
 */
#include "kq/ulib/gif/com_gif.h"

#include <algorithm>

#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {

std::shared_ptr<UGIF> ComGIF::GIF() {
  if (Asset && (!_gif || Asset != cachedAsset)) {
    time = 0;
    frame = 0;
    counted = 0;
    cachedAsset = Asset;
    SetNewGIF(std::make_shared<UGIF>(Asset->bytes), true);
  }
  return _gif;
}

void ComGIF::SetNewGIF(std::shared_ptr<UGIF> gif, bool owned) {
  // The same GIF again is neither freed nor shown after being freed.
  if (gifDestroyable && gifDestroyable != gif) gifDestroyable->Destroy();
  if (gifDestroyable != gif || owned) gifDestroyable = owned ? gif : nullptr;
  _gif = std::move(gif);
  if (!_gif) return;
  if (int64_t(_gif->Width) > UGIF::kMaxTextureSide ||
      int64_t(_gif->Height) > UGIF::kMaxTextureSide) {
    throw base::ArgumentError("the GIF is larger than a texture may be");
  }
  // ApplyTexture refuses a texture of another size, so the reused one must follow the new GIF
  // before Draw.
  if (!_texture) {
    _texture = std::make_shared<engine::Texture2D>(_gif->Width, _gif->Height);
  } else if (_texture->Width() != _gif->Width || _texture->Height() != _gif->Height) {
    _texture->Resize(_gif->Width, _gif->Height);
  }
  if (HasFrames()) Draw(0);
}

void ComGIF::Draw(int index) {
  _gif->ApplyTexture(*_texture, index, Superimpose);
  // The alpha is forced on pixels read back from the texture, so the frame kept in the UGIF keeps
  // its transparency.
  if (!AlphaEnable) {
    auto pixels = _texture->GetPixels32();
    for (auto& pixel : pixels) pixel.a = 255;
    _texture->SetPixels32(std::move(pixels));
    _texture->Apply();
  }
  SetTexture(_texture);
}

ComGIF& ComGIF::SetGIF(std::shared_ptr<UGIF> gif, bool setNative) {
  // Both are cleared before ShowFrame, whose call of GIF() would otherwise decode the old Asset
  // over the given GIF.
  Asset = nullptr;
  cachedAsset = nullptr;
  time = 0;
  frame = 0;
  counted = 0;
  SetNewGIF(std::move(gif), false);
  ShowFrame(0);
  if (setNative) SetNativeSize();
  return *this;
}

// Leaves the playback position alone, so the next frame that comes due replaces the one shown.
// With 5 frames, -1 gives 4 and -7 gives 3, while 5 is ignored.
ComGIF& ComGIF::ShowFrame(int index) {
  const auto gif = GIF();
  if (!HasFrames()) {
    SetTexture(nullptr);
    return *this;
  }
  while (index < 0) index += gif->NumFrames();
  if (index >= gif->NumFrames()) return *this;
  Draw(index);
  return *this;
}

void ComGIF::SetNativeSize() {
  const auto gif = GIF();
  GetRectTransform().SetSizeDelta(gif ? engine::Vector2{float(gif->Width), float(gif->Height)}
                                      : engine::Vector2{0, 0});
}

ComGIF& ComGIF::Pause() {
  isPaused = true;
  return *this;
}

ComGIF& ComGIF::Resume() {
  isPaused = false;
  return *this;
}

ComGIF& ComGIF::AddFrameListener(const base::Function& handler, int index) {
  if (!GIF() || !HasFrames()) return *this;
  auto& list = frameHandlerMap[index];
  std::erase(list, handler);
  list.push_back(handler);
  return *this;
}

ComGIF& ComGIF::RemoveFrameListener(const base::Function& handler, std::optional<int> index) {
  if (!index) {
    frameHandlerMap.clear();
    return *this;
  }
  if (!GIF() || !HasFrames()) return *this;
  if (!handler) {
    frameHandlerMap.erase(*index);
  } else if (auto list = frameHandlerMap.find(*index); list != frameHandlerMap.end()) {
    std::erase(list->second, handler);
  }
  return *this;
}

void ComGIF::OnUpdate() {
  // Held for the whole call: a listener may replace the GIF while `current` still refers into its
  // frames.
  const auto gif = GIF();
  if (!HasFrames() || isPaused || (Loop > 0 && counted >= Loop)) return;
  // At 10 frames a second the delay is 100 ms, so from zero a step of 250 ms draws two frames and
  // carries 50 ms over.
  time += engine::Time::Delta() * 1000;
  while (true) {
    const auto& current = *gif->Frames[static_cast<size_t>(frame)];
    // A frame of no delay lasts one frame of the engine, so that the loop always ends.
    float delay = FramesPerSec > 0 ? 1000.0f / float(FramesPerSec) : float(current.Delay);
    if (delay <= 0) delay = std::max(time, 1e-3f);
    if (time < delay) break;
    time -= delay;
    ++frame;
    if (frame < gif->NumFrames()) {
      Draw(frame);
    } else {
      frame = 0;
      ++counted;
      // After the last loop frame 0 is not drawn, so the picture rests on the final frame, though
      // listeners on frame 0 are still called.
      if (Loop == 0 || counted < Loop) Draw(0);
    }
    TryTriggerHandler(frame);
    if (_gif != gif) return;  // a listener put another GIF in
    if (Loop > 0 && counted >= Loop) return;
    if (current.Delay <= 0 && FramesPerSec == 0) break;
  }
}

void ComGIF::TryTriggerHandler(int reached) {
  const auto gif = _gif;
  // Of 5 frames, reaching 4 calls the listeners kept under -1 and then those under 4.
  for (const int key : {reached - gif->NumFrames(), reached}) {
    const auto found = frameHandlerMap.find(key);
    if (found == frameHandlerMap.end()) continue;
    // A copy, since a handler may change the list; the lookup below skips those removed meanwhile.
    const auto handlers = found->second;
    for (const auto& handler : handlers) {
      const auto now = frameHandlerMap.find(key);
      if (now == frameHandlerMap.end() ||
          std::find(now->second.begin(), now->second.end(), handler) == now->second.end()) {
        continue;
      }
      handler();
      if (_gif != gif) return;
    }
  }
}

void ComGIF::OnDestroy() {
  if (gifDestroyable) gifDestroyable->Destroy();
  gifDestroyable = nullptr;
  _gif = nullptr;
  SetTexture(nullptr);
  _texture = nullptr;
}

}  // namespace kq::ulib
