/*
 * Lays out a string with a font and turns the result into quads, and measures the same string for
 * the automatic layout. The setters drop the cached sizes and ask for new vertices or material and
 * a new layout. Drawing and measuring build their settings in GetGenerationSettings but use
 * separate generators, so a measurement doesn't disturb what is drawn.
 */
#include "platform/engine/ui/text.h"

#include "platform/engine/ui/canvas.h"

namespace engine {

Text::Text() {
  // Without the system's fonts a text still works; it draws nothing.
  try {
    _font = Font::Default();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
  }
}

template <class T>
void Text::Change(T& member, T value) {
  // Setting an equal value costs nothing: no mesh or layout is built again.
  if (member == value) return;
  member = std::move(value);
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(const std::string& value) { Change(_text, value); }

void Text::SetFont(std::shared_ptr<Font> font) {
  if (font == _font) return;
  _font = std::move(font);
  SetMaterialDirty();  // another atlas: another batch
  SetLayoutDirty();
}

void Text::SetLayoutDirty() {
  // The sizes are dropped even while the text is inactive, or a change made then would leave stale
  // ones behind. Only the request to the layout waits, and OnEnable makes it.
  _preferredWidth.valid = _preferredHeight.valid = false;
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Text::OnEnable() {
  Graphic::OnEnable();
  SetLayoutDirty();
}

void Text::OnDisable() {
  Graphic::OnDisable();
  // Asked for directly, because SetLayoutDirty makes the request only for an active text, and the
  // layout must close up around one that is going away.
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Its preferred height is that of its text wrapped at its width.
void Text::OnRectResized() {
  Graphic::OnRectResized();
  SetLayoutDirty();
}

void Text::SetFontSize(int size) { Change(_fontSize, size); }
void Text::SetFontStyle(FontStyle style) { Change(_fontStyle, style); }
void Text::SetAlignment(TextAnchor alignment) { Change(_alignment, alignment); }
void Text::SetAlignByGeometry(bool value) { Change(_alignByGeometry, value); }
void Text::SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }
void Text::SetSupportRichText(bool value) { Change(_richText, value); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { Change(_horizontal, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { Change(_vertical, mode); }
void Text::SetResizeTextForBestFit(bool value) { Change(_bestFit, value); }
void Text::SetResizeTextMinSize(int size) { Change(_minSize, size); }
void Text::SetResizeTextMaxSize(int size) { Change(_maxSize, size); }

float Text::PixelsPerUnit() const {
  auto canvas = GetCanvas();
  // Without a canvas, or with a scale of zero or less, one unit counts as one pixel.
  return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  return {.font = _font,
          .color = GetColor(),
          .fontSize = _fontSize,
          .lineSpacing = _lineSpacing,
          .richText = _richText,
          .scaleFactor = PixelsPerUnit(),
          .fontStyle = _fontStyle,
          .textAnchor = _alignment,
          .alignByGeometry = _alignByGeometry,
          .resizeTextForBestFit = _bestFit,
          .resizeTextMinSize = _minSize,
          .resizeTextMaxSize = _maxSize,
          .verticalOverflow = _vertical,
          .horizontalOverflow = _horizontal,
          .generationExtents = extents,
          .pivot = GetRectTransform().Pivot()};
}

float Text::PreferredWidth() const {
  const float scale = PixelsPerUnit();
  Measured& m = _preferredWidth;
  // A null or destroyed font never uses the cache, so the size is measured again on each call.
  if (m.valid && m.scale == scale && _font && !_font->IsDestroyed()) return m.size;
  m = {true, scale, 0, _forLayout.GetPreferredWidth(_text, GetGenerationSettings({0, 0}))};
  return m.size;
}

float Text::PreferredHeight() const {
  const float scale = PixelsPerUnit(), width = GetRectTransform().GetRect().width;
  Measured& m = _preferredHeight;
  // The width is part of the key because wrapping depends on it: a height measured at 200 is not
  // reused at 150.
  if (m.valid && m.scale == scale && m.width == width && _font && !_font->IsDestroyed()) {
    return m.size;
  }
  m = {true, scale, width, _forLayout.GetPreferredHeight(_text, GetGenerationSettings({width, 0}))};
  return m.size;
}

std::shared_ptr<Texture2D> Text::MainTexture() const {
  return _font ? _font->AtlasTexture() : nullptr;
}

void Text::SetNativeSize() {
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the size delta is the size itself, not an addition to the
  // parent's stretch.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

void Text::Listen() {
  if (_font) _font->OnTextureRebuilt(Ref<Object>(this), Bind(this, &Text::FontTextureChanged));
}

void Text::FontTextureChanged() {
  // Generating the text can itself cause the atlas to be laid out anew. That notice is ignored,
  // since OnPopulateMesh reads the vertices only after Populate returns.
  if (!_populating) SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  if (!_font || _font->IsDestroyed()) return;
  Listen();
  const Rect rect = DrawingRect();
  _populating = true;
  _generator.Populate(_text, GetGenerationSettings(rect.Size()));
  _populating = false;
  // The generator's positions are from the pivot; the rectangle's own coordinates are too.
  const auto& verts = _generator.verts();
  // Each glyph is four vertices and two triangles; an incomplete group at the end is left out.
  // Indices start from the mesh's current count, so a second quad in an empty mesh uses 4, 5, 6
  // and 6, 7, 4.
  for (size_t i = 0; i + 3 < verts.size(); i += 4) {
    const int first = mesh.CurrentVertCount();
    for (size_t k = 0; k < 4; ++k) mesh.AddVert(verts[i + k]);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
  }
}

}  // namespace engine
