// An image that draws its sprite once and then flipped, into two halves or four quarters of its
// rectangle, so that a symmetric picture keeps half or a quarter of its pixels in the texture; a
// band along the sprite's left and bottom edges may keep its pixel size while the rest stretches.
// Only the simple image type is mirrored; the other types, and an image without a sprite, draw as
// any image does. The layers above give it to their scripts under their own names.
#pragma once

#include <string_view>

#include "platform/base/types/registry.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/mirror_mesh.h"

namespace engine {

class MirrorImage : public Image {
 public:
  bool HMirror() const { return _mirror.hMirror; }
  void SetHMirror(bool mirror);
  bool VMirror() const { return _mirror.vMirror; }
  void SetVMirror(bool mirror);
  // Fractions of the sprite's width and height; below 0 counts as 0.
  float HPercent() const { return _mirror.hPercent; }
  void SetHPercent(float percent);
  float VPercent() const { return _mirror.vPercent; }
  void SetVPercent(float percent);
  bool FillWithEdge() const { return _mirror.fillWithEdge; }
  void SetFillWithEdge(bool fill);

  // The sprite's size in texture pixels, doubled along each mirrored axis, anchors kept.
  void SetNativeSize() override;
  // (x0, y0, x1, y1) in the image's own coordinates.
  Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
  void GenerateSimpleSprite(VertexHelper& builder, bool preserveAspect) const;

  // Describes the class `T`, a mirror image, to scripts under `name`.
  template <class T>
  static void Describe(Registry& types, std::string_view name) {
    types.Class<T, Image>(name)
        .Stored("HMirror", &T::HMirror, &T::SetHMirror)
        .Stored("VMirror", &T::VMirror, &T::SetVMirror)
        .Stored("HPercent", &T::HPercent, &T::SetHPercent)
        .Stored("VPercent", &T::VPercent, &T::SetVPercent)
        .Stored("FillWithEdge", &T::FillWithEdge, &T::SetFillWithEdge)
        .Method("GetDrawingDimensions", &T::GetDrawingDimensions)
        .Names("shouldPreserveAspect");
  }

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  MirrorSettings _mirror;
};

}  // namespace engine
