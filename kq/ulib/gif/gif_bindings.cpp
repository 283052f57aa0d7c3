/*
 * Registers UGIF and ComGIF with the type registry under their kq.ulib names, together with
 * parameter names and default arguments. UGIF's methods are bound directly, while ComGIF's go
 * through lambdas, so that those returning the component for chaining hand back a base::Ref
 * instead of a C++ reference. Playback state such as `time` and `frame` is not registered here.
 */
#include "kq/ulib/gif/com_gif.h"
#include "kq/ulib/gif/ugif.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeGifComponents(base::Registry& types) {
  // Default arguments are no part of a C++ function's type, so the lists in braces repeat the
  // headers' defaults and must change with them. A nullptr also fills the place of a parameter
  // that has no default there.
  types.Class<UGIF, GIF>("kq.ulib.UGIF")
      .Constructor<base::Bytes>()
      .Names("bytes")
      .Method("Destroy", &UGIF::Destroy)
      .Method("ApplyTexture", &UGIF::ApplyTexture, {nullptr, nullptr, true})
      .Names("texture, frame, superimpose")
      .Method("GetTexture", &UGIF::GetTexture, {nullptr, true, false})
      .Names("frame, superimpose, alpha")
      .Method("GetSprite", &UGIF::GetSprite, {nullptr, true, false})
      .Names("frame, superimpose, alpha");
  using Self = ComGIF&;
  // Captured by value below, so that the registered lambdas do not depend on this local.
  const auto same = [](Self self) { return base::Ref<ComGIF>(self); };
  types.Class<ComGIF, engine::RawImage>("kq.ulib.ComGIF")
      .Field("Asset", &ComGIF::Asset)
      .Field("Loop", &ComGIF::Loop)
      .Field("FramesPerSec", &ComGIF::FramesPerSec)
      .Field("Superimpose", &ComGIF::Superimpose)
      .Field("AlphaEnable", &ComGIF::AlphaEnable)
      .Property("GIF", [](Self self) { return self.GIF(); })
      .Method("SetGIF",
              [same](Self self, std::shared_ptr<UGIF> gif, bool setNative) {
                return same(self.SetGIF(std::move(gif), setNative));
              },
              {nullptr, true})
      .Names("gif, setNative")
      .Method("SetNativeSize", [](Self self) { self.SetNativeSize(); })
      .Method("Pause", [same](Self self) { return same(self.Pause()); })
      .Method("Resume", [same](Self self) { return same(self.Resume()); })
      .Method("ShowFrame", [same](Self self, int frame) { return same(self.ShowFrame(frame)); },
              {-1})
      .Names("frame")
      .Method("AddFrameListener",
              [same](Self self, const base::Function& handler, int frame) {
                return same(self.AddFrameListener(handler, frame));
              },
              {nullptr, -1})
      .Names("handler: fun(), frame")
      .Method("RemoveFrameListener",
              [same](Self self, const base::Function& handler, std::optional<int> frame) {
                return same(self.RemoveFrameListener(handler, frame));
              },
              {nullptr, nullptr})
      .Names("handler: fun(), frame");
}

}  // namespace kq::ulib
