/*
 * Keeps the mirror settings of an image and turns them, with its sprite, rectangle and colour,
 * into a mirrored mesh. Each setter stores its value and marks the vertices dirty; OnPopulateMesh
 * later picks between the mirrored path and the plain Image one.
 */
#include "platform/engine/ui/mirror_image.h"

namespace engine {

void MirrorImage::SetHMirror(bool mirror) {
  _mirror.hMirror = mirror;
  SetVerticesDirty();
}

void MirrorImage::SetVMirror(bool mirror) {
  _mirror.vMirror = mirror;
  SetVerticesDirty();
}

// Stored as given, so a negative value reads back unchanged; BuildMirrorMesh raises it to 0 when
// drawing.
void MirrorImage::SetHPercent(float percent) {
  _mirror.hPercent = percent;
  SetVerticesDirty();
}

void MirrorImage::SetVPercent(float percent) {
  _mirror.vPercent = percent;
  SetVerticesDirty();
}

void MirrorImage::SetFillWithEdge(bool fill) {
  _mirror.fillWithEdge = fill;
  SetVerticesDirty();
}

// A 64 by 32 sprite mirrored only horizontally gives 128 by 32, so each half shows the sprite at
// its own size.
void MirrorImage::SetNativeSize() {
  const auto sprite = ActiveSprite();
  if (!sprite) return Image::SetNativeSize();
  const Vector2 size = sprite->GetRect().Size();
  RectTransform& rect = GetRectTransform();
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                 _mirror.hMirror ? size.x * 2 : size.x);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 _mirror.vMirror ? size.y * 2 : size.y);
  SetVerticesDirty();
}

Vector4 MirrorImage::GetDrawingDimensions(bool shouldPreserveAspect) const {
  const auto sprite = ActiveSprite();
  // Sprites are never trimmed when they are packed, so they have no transparent padding.
  return MirrorDrawingDimensions(DrawingRect(), sprite ? sprite->GetRect().Size() : Vector2{}, {},
                                 shouldPreserveAspect, GetRectTransform().Pivot());
}

// Can be called without a sprite: the zero size then leaves the drawing area at the whole
// rectangle and the bands at zero width.
void MirrorImage::GenerateSimpleSprite(VertexHelper& builder, bool preserveAspect) const {
  const auto sprite = ActiveSprite();
  BuildMirrorMesh(builder,
                  {.drawing = GetDrawingDimensions(preserveAspect),
                   .uv = sprite ? sprite->OuterUV() : Vector4{},
                   .spriteSize = sprite ? sprite->GetRect().Size() : Vector2{},
                   .color = VertexColor()},
                  _mirror);
}

void MirrorImage::OnPopulateMesh(VertexHelper& mesh) {
  if (!ActiveSprite() || GetImageType() != ImageType::Simple) {
    return Image::OnPopulateMesh(mesh);
  }
  GenerateSimpleSprite(mesh, GetPreserveAspect());
}

}  // namespace engine
