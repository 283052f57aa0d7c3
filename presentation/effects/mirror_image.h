// An image for the scripts that draws its sprite once and then flipped, into two halves or four
// quarters of its rectangle, so that a symmetric picture keeps half or a quarter of its pixels in
// the texture; a band along the left and bottom edges may keep its pixel size while the rest
// stretches. Only the simple image type is mirrored; the other types draw as any image does.
#pragma once

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/mirror_mesh.h"

namespace Game {

class MirrorImage : public engine::Image {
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
  base::Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
  void GenerateSimpleSprite(engine::VertexHelper& builder, bool preserveAspect) const;

  static void Describe(base::Registry& types);

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  engine::MirrorSettings _mirror;
};

}  // namespace Game
