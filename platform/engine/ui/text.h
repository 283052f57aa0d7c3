// A graphic that shows a text in a font inside its layout rectangle, laid out by a TextGenerator
// with its own settings. It draws from its font's glyph atlas, so texts of one font share a draw
// call. A subclass may change what is shown by overriding SetText. It tells the automatic layout
// its preferred size (its text on one line, and wrapped at its width) and asks for no share of
// what is left over.
#pragma once

#include "platform/engine/text/text_generator.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout.h"

namespace engine {

class Text : public Graphic, public LayoutSource {
 public:
  Text();

  const std::string& GetText() const { return _text; }
  virtual void SetText(const std::string& value);

  // The system's standard font until another is set; none draws nothing.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);
  int GetFontSize() const { return _fontSize; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor GetAlignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment);
  bool GetAlignByGeometry() const { return _alignByGeometry; }
  void SetAlignByGeometry(bool value);
  float GetLineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  bool GetSupportRichText() const { return _richText; }
  void SetSupportRichText(bool value);
  HorizontalWrapMode GetHorizontalOverflow() const { return _horizontal; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode GetVerticalOverflow() const { return _vertical; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool GetResizeTextForBestFit() const { return _bestFit; }
  void SetResizeTextForBestFit(bool value);
  int GetResizeTextMinSize() const { return _minSize; }
  void SetResizeTextMinSize(int size);
  int GetResizeTextMaxSize() const { return _maxSize; }
  void SetResizeTextMaxSize(int size);

  // Pixels per layout unit: the canvas's scale, so that glyphs are drawn at the screen's size.
  float PixelsPerUnit() const;
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // What it would need for its text with no wrapping, and wrapped at its width.
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  float MinWidth() const override { return 0; }
  float MinHeight() const override { return 0; }
  float FlexibleWidth() const override { return -1; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }
  // The layout of what it draws, and one for measuring.
  TextGenerator& CachedTextGenerator() { return _generator; }
  TextGenerator& CachedTextGeneratorForLayout() { return _forLayout; }

  std::shared_ptr<Texture2D> MainTexture() const override;
  // Its preferred size.
  void SetNativeSize() override;

  static void Describe(Registry& types);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  // After its font's atlas was laid out anew.
  virtual void FontTextureChanged();
  void OnEnable() override;
  void OnDisable() override;
  void OnRectResized() override;

 private:
  template <class T>
  void Change(T& member, T value);
  void Listen();
  // Its preferred sizes follow what it shows, so the layout it belongs to is built again.
  void SetLayoutDirty();

  std::string _text;
  std::shared_ptr<Font> _font;
  int _fontSize = 14, _minSize = 10, _maxSize = 40;
  FontStyle _fontStyle = FontStyle::Normal;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _alignByGeometry = false, _richText = true, _bestFit = false;
  bool _populating = false;
  float _lineSpacing = 1;
  HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode _vertical = VerticalWrapMode::Truncate;
  TextGenerator _generator;
  mutable TextGenerator _forLayout;  // measuring leaves what it draws alone
  // The layout asks for each size several times a rebuild: measured once for the settings, the
  // scale and (for the height) the width they were measured at.
  struct Measured {
    bool valid = false;
    float scale = 0, width = 0, size = 0;
  };
  mutable Measured _preferredWidth, _preferredHeight;
};

}  // namespace engine
