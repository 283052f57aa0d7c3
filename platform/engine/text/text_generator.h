// Lays a text out in a rectangle: lines, alignment, wrapping and truncation, mark-up, and four
// vertices for every visible character (top-left, top-right, bottom-right, bottom-left). White
// space and tags take room but have no vertices. Positions are in layout units relative to the
// rectangle's pivot, y up.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/vertex.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/text_anchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// White space as the layout sees it: it takes room and may end a line, but has no vertices.
bool IsLayoutSpace(char32_t ch);

struct TextGenerationSettings {
  std::shared_ptr<Font> font;
  Color color = kWhite;
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;  // pixels per layout unit: glyphs are drawn at size x this
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10, resizeTextMaxSize = 40;
  bool updateBounds = false;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  Vector2 generationExtents;  // the rectangle's size; 0 leaves that direction unbounded
  Vector2 pivot{0.5f, 0.5f};
  bool generateOutOfBounds = false;
};

// One per character of the text, tags included, in code points.
struct UICharInfo {
  Vector2 cursorPos;    // left end of the character on its line's top
  float charWidth = 0;  // its advance; 0 for a tag or a character that is not shown
};

struct UILineInfo {
  int startCharIdx = 0;  // the first character of the line
  int height = 0;        // a whole number of pixels
  float topY = 0;
  float leading = 0;
};

class TextGenerator : public Object {
 public:
  // Lays `text` out; false when the settings have no font, or one that was unloaded.
  bool Populate(const std::string& text, const TextGenerationSettings& settings);

  // The widest line with no wrapping, and the height of all lines wrapped at the extents' width.
  float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
  float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

  const std::vector<UIVertex>& verts() const { return _verts; }
  const std::vector<UICharInfo>& characters() const { return _characters; }
  const std::vector<UILineInfo>& lines() const { return _lines; }
  int vertexCount() const { return int(_verts.size()); }
  int characterCount() const { return int(_characters.size()); }
  // Characters with vertices, of the lines that were not truncated.
  int characterCountVisible() const { return int(_verts.size()) / 4; }
  int lineCount() const { return int(_lines.size()); }
  int fontSizeUsedForBestFit() const { return _fontSizeUsed; }
  Rect rectExtents() const { return _extents; }

  static void Describe(Registry& types);

 private:
  struct Size {
    bool fits = true;             // nothing was truncated and no line is wider than the extents
    float width = 0, height = 0;  // of the widest line and of all lines
  };
  Size Lay(const struct MarkedText& text, const TextGenerationSettings& settings, int fontSize);

  std::vector<UIVertex> _verts;
  std::vector<UICharInfo> _characters;
  std::vector<UILineInfo> _lines;
  int _fontSizeUsed = 0;
  Rect _extents;
};

}  // namespace engine
