/*
 * Keeps the mirror settings in _mirror and turns them into vertices when the graphic is next
 * populated. Setters only store a value and mark the vertices dirty; OnPopulateMesh then chooses
 * between the mirrored mesh and the plain Image one. The drawing rectangle and the mesh both take
 * their sizes from the active sprite, so they agree on its proportions.
 */
#include "kq/ulib/components/com_mirror_image.h"

namespace kq::ulib {

using engine::RectTransform;

void ComMirrorImage::SetHMirror(bool mirror) {
  _mirror.hMirror = mirror;
  SetVerticesDirty();
}

void ComMirrorImage::SetVMirror(bool mirror) {
  _mirror.vMirror = mirror;
  SetVerticesDirty();
}

void ComMirrorImage::SetHPercent(float percent) {
  _mirror.hPercent = percent;
  SetVerticesDirty();
}

void ComMirrorImage::SetVPercent(float percent) {
  _mirror.vPercent = percent;
  SetVerticesDirty();
}

void ComMirrorImage::SetFillWithEdge(bool fill) {
  _mirror.fillWithEdge = fill;
  SetVerticesDirty();
}

// A mirrored axis shows the sprite twice, so its native length doubles: a 100 by 50 sprite with
// only hMirror set gives 200 by 50. Without a sprite the Image rule applies.
void ComMirrorImage::SetNativeSize() {
  const auto sprite = ActiveSprite();
  if (!sprite) return Image::SetNativeSize();
  const base::Vector2 size = sprite->GetRect().Size();
  RectTransform& rect = GetRectTransform();
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                 _mirror.hMirror ? size.x * 2 : size.x);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 _mirror.vMirror ? size.y * 2 : size.y);
  SetVerticesDirty();
}

base::Vector4 ComMirrorImage::GetDrawingDimensions(bool shouldPreserveAspect) const {
  const auto sprite = ActiveSprite();
  // Sprites are never trimmed when they are packed, so they have no transparent padding.
  return engine::MirrorDrawingDimensions(DrawingRect(),
                                         sprite ? sprite->GetRect().Size() : base::Vector2{}, {},
                                         shouldPreserveAspect, GetRectTransform().Pivot());
}

// Tolerates a missing sprite by passing zero UVs and a zero size, though OnPopulateMesh doesn't
// come here without one.
void ComMirrorImage::GenerateSimpleSprite(engine::VertexHelper& builder,
                                          bool preserveAspect) const {
  const auto sprite = ActiveSprite();
  engine::BuildMirrorMesh(builder,
                          {.drawing = GetDrawingDimensions(preserveAspect),
                           .uv = sprite ? sprite->OuterUV() : base::Vector4{},
                           .spriteSize = sprite ? sprite->GetRect().Size() : base::Vector2{},
                           .color = VertexColor()},
                          _mirror);
}

void ComMirrorImage::OnPopulateMesh(engine::VertexHelper& mesh) {
  // Mirroring covers only the Simple type; the other image types, and an image without a sprite,
  // are drawn by Image and ignore the mirror settings.
  if (!ActiveSprite() || GetImageType() != engine::ImageType::Simple) {
    return Image::OnPopulateMesh(mesh);
  }
  GenerateSimpleSprite(mesh, GetPreserveAspect());
}

}  // namespace kq::ulib
