/*
 * Turns marked-up text into lines, character positions and vertices. Populate and the two
 * measuring methods read the mark-up and pass the result to Lay, which does all the work: it
 * requests the glyphs, measures the characters, breaks lines, drops those that don't fit, and
 * aligns and emits the rest. Lay overwrites the generator's vertices, characters, lines and
 * extents on each call. A best-fit search therefore calls it repeatedly and ends with one more
 * call at the chosen size.
 */
#include "platform/engine/text/text_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/engine/text/text_markup.h"

namespace engine {

// 0xA0 is the no-break space and 0x3000 the ideographic space of Chinese and Japanese text.
bool IsLayoutSpace(char32_t ch) {
  return ch == U' ' || ch == U'\t' || ch == U'\n' || ch == U'\r' || ch == 0xA0 || ch == 0x3000;
}

namespace {

bool IsSpace(char32_t ch) { return IsLayoutSpace(ch); }

// Chinese, Japanese and Korean text may break before any of its characters.
bool BreaksAnywhere(char32_t ch) {
  // In order: radicals, kana and the main ideographs; Hangul syllables; compatibility ideographs;
  // half-width and full-width forms.
  return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xAC00 && ch <= 0xD7AF) ||
         (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF);
}

// A character as placed: its glyph and where its pen starts, in layout units.
struct Placed {
  // Points into the MarkedText passed to Lay, which has to outlive the placed characters.
  const MarkedCharacter* mark;
  CharacterInfo glyph;
  bool hasGlyph = false;
  float advance = 0, ascent = 0, lineHeight = 0;
};

// `first` and `end` are a half-open range of placed characters, while `start` counts code points
// of the source text. The two drift apart as soon as the text has a tag.
struct Line {
  size_t first = 0, end = 0;  // placed characters
  int start = 0;              // its first character in the text, a tag that opens it included
  float width = 0, ascent = 0, height = 0;
};

}  // namespace

// Expects a font that is set and not destroyed, which the callers check. `fontSize` is used in
// place of the one in the settings, so that best fit can try several. The size returned covers
// only the lines kept.
TextGenerator::Size TextGenerator::Lay(const MarkedText& text,
                                       const TextGenerationSettings& settings, int fontSize) {
  _verts.clear();
  _lines.clear();
  // One zeroed entry per code point. Tags and the characters of truncated lines are never written
  // below and stay zero.
  _characters.assign(size_t(text.codePoints), UICharInfo{});
  Font& font = *settings.font;
  // Pixel measures are divided by the scale further down, so zero or less counts as 1.
  const float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1;
  auto pixels = [&](const MarkedCharacter& c) {
    // A size of 0 on the character means no size tag, so the base size applies. Size 14 at scale
    // 1.5 gives 21 pixels; the result is at least 1.
    return std::max(1, int(std::lround(static_cast<float>(c.size ? c.size : fontSize) * scale)));
  };
  // One request per size and style, since each one that adds glyphs copies the atlas.
  std::map<std::pair<int, FontStyle>, std::u32string> wanted;
  for (const MarkedCharacter& c : text.characters) {
    if (!c.quad) wanted[{pixels(c), c.style}] += c.ch;
  }
  // All sizes and styles are requested before the first glyph is copied below: growing the atlas
  // moves its glyphs, which would leave the UVs of earlier copies stale.
  for (const auto& [key, characters] : wanted) {
    font.RequestCharactersInTexture(std::u32string_view(characters), key.first, key.second);
  }

  // Widths and heights, in layout units.
  std::vector<Placed> placed;
  placed.reserve(text.characters.size());
  const int basePixels = std::max(1, int(std::lround(static_cast<float>(fontSize) * scale)));
  const float baseAscent = font.Ascent(basePixels) / scale;
  const float baseHeight = float(font.LineHeight(basePixels)) / scale;
  for (const MarkedCharacter& c : text.characters) {
    Placed p{.mark = &c};
    if (c.quad) {
      // A quad's sizes are in layout units already, so they aren't divided by the scale. Its
      // ascent is its full height: it stands on the baseline.
      p.advance = c.quadWidth;
      p.ascent = c.quadHeight;
      p.lineHeight = c.quadHeight;
    } else {
      const int size = pixels(c);
      p.ascent = font.Ascent(size) / scale;
      p.lineHeight = float(font.LineHeight(size)) / scale;
      if (c.ch == U'\t') {
        CharacterInfo space;
        // A tab is as wide as four spaces. The space is requested here because the text may hold
        // none at this size and style.
        font.RequestCharactersInTexture(U" ", size, c.style);
        if (font.GetCharacterInfo(U' ', space, size, c.style))
          p.advance = 4 * space.advance / scale;
      } else if (c.ch >= 0x20 && font.GetCharacterInfo(c.ch, p.glyph, size, c.style)) {
        p.advance = p.glyph.advance / scale;
        // Glyphs with an empty box, like white space, keep their advance but get no vertices.
        p.hasGlyph = !IsSpace(c.ch) && p.glyph.maxX > p.glyph.minX;
      }
    }
    placed.push_back(p);
  }

  // Lines: at each line break, and where a word would pass the width when wrapping.
  const bool wrap =
      settings.horizontalOverflow == HorizontalWrapMode::Wrap && settings.generationExtents.x > 0;
  // The small tolerance keeps float rounding from wrapping a line that fits exactly. Infinity
  // makes the width test below fail for any finite advance, so nothing wraps.
  const float maxWidth =
      wrap ? settings.generationExtents.x + 0.001f : std::numeric_limits<float>::infinity();
  std::vector<Line> lines;
  Line line;
  auto finish = [&](size_t end) {
    line.end = end;
    line.width = 0;
    line.ascent = 0;
    line.height = 0;
    float x = 0;
    for (size_t i = line.first; i < end; ++i) {
      x += placed[i].advance;
      // The width ends at the last visible character, so trailing spaces don't shift centred or
      // right-aligned lines. With advances of 8, 8 and 4, "ab " is 16 wide. A quad carries a space
      // as its character, hence the extra test.
      if (!IsSpace(placed[i].mark->ch) || placed[i].mark->quad) line.width = x;
      line.ascent = std::max(line.ascent, placed[i].ascent);
      line.height = std::max(line.height, placed[i].lineHeight);
    }
    // An empty line, as after a final line break, gets the height of the base size.
    if (line.height == 0) line.height = baseHeight, line.ascent = baseAscent;
    lines.push_back(line);
    // After a line break the next line starts at the very next code point, so tags that open it
    // belong to it. In "a\n<b>b" the second line starts at 2, though its first placed character
    // comes from 5.
    const bool broken = end > 0 && end <= placed.size() && placed[end - 1].mark->ch == U'\n';
    line = Line{.first = end,
                .start = broken                ? placed[end - 1].mark->source + 1
                         : end < placed.size() ? placed[end].mark->source
                                               : text.codePoints};
  };
  float x = 0;
  size_t lastBreak = 0;  // a place after which the line may end; 0: none yet
  for (size_t i = 0; i < placed.size(); ++i) {
    const MarkedCharacter& c = *placed[i].mark;
    // The break character belongs to the line it ends. As a last line is always finished after the
    // loop, "a\n" has two lines and an empty text one.
    if (c.ch == U'\n' && !c.quad) {
      finish(i + 1);
      x = 0;
      lastBreak = 0;
      continue;
    }
    // White space never wraps; it hangs past the edge. The test on `line.first` gives each line at
    // least one character, even one wider than the rectangle.
    if (!IsSpace(c.ch) && x + placed[i].advance > maxWidth && i > line.first) {
      // Without a break place the word is cut right here. Otherwise the characters since that
      // place move down and their advances are summed again. With width 30 and advances of 10, "ab
      // cd" overflows at "c": the line ends at 3, after the space, and "c" starts the next.
      const size_t at = lastBreak > line.first ? lastBreak : i;
      finish(at);
      x = 0;
      for (size_t j = at; j < i; ++j) x += placed[j].advance;
      lastBreak = 0;
    }
    x += placed[i].advance;
    if (IsSpace(c.ch)) lastBreak = i + 1;
    // Looks one character ahead, so that a Latin word may be followed by a break when an ideograph
    // comes next.
    if (i + 1 < placed.size() && BreaksAnywhere(placed[i + 1].mark->ch)) lastBreak = i + 1;
    if (BreaksAnywhere(c.ch)) lastBreak = std::max(lastBreak, i + 1);
  }
  finish(placed.size());

  // Truncation: the lines that fit the height whole.
  Size size;
  const bool truncate =
      settings.verticalOverflow == VerticalWrapMode::Truncate && settings.generationExtents.y > 0;
  float total = 0;
  size_t kept = 0;
  for (const Line& l : lines) {
    const float height = l.height * settings.lineSpacing;
    // A line is tested without its extra spacing, which may pass the bottom edge. With lines of
    // 20, spacing 1.5 and a height of 80, the third line fits, as 60 + 20 is 80.
    if (truncate && total + l.height > settings.generationExtents.y + 0.001f) break;
    total += height;
    ++kept;
    size.width = std::max(size.width, l.width);
  }
  size.height = total;
  size.fits = kept == lines.size() && (settings.generationExtents.x <= 0 ||
                                       size.width <= settings.generationExtents.x + 0.001f);

  // Alignment within the rectangle, on whole pixels.
  const Vector2 extents = settings.generationExtents;
  // The pivot is the origin: a 200 by 100 rectangle with a centred pivot has its left at -100 and
  // its bottom at -50.
  const float left = -settings.pivot.x * extents.x, bottom = -settings.pivot.y * extents.y;
  const int anchor = int(settings.textAnchor);
  const int column = anchor % 3, row = anchor / 3;
  float top = row == 0   ? bottom + extents.y
              : row == 1 ? bottom + extents.y / 2 + total / 2
                         : bottom + total;
  // Rounds to whole pixels, not whole units: at scale 2, 10.3 becomes 10.5.
  auto snap = [&](float value) { return std::round(value * scale) / scale; };
  top = snap(top);
  for (size_t n = 0; n < kept; ++n) {
    const Line& l = lines[n];
    float start = 0;
    // Aligns by the first drawn glyph's left edge instead of the pen, by taking its offset out of
    // both the width and the start.
    if (settings.alignByGeometry) {
      for (size_t i = l.first; i < l.end; ++i) {
        if (placed[i].hasGlyph) {
          start = float(placed[i].glyph.minX) / scale;
          break;
        }
      }
    }
    const float width = l.width - start;
    float penX = column == 0   ? left
                 : column == 1 ? left + extents.x / 2 - width / 2
                               : left + extents.x - width;
    penX = snap(penX - start);
    const float baseline = snap(top - l.ascent);
    // Rounded up, less a little, so that float noise such as 20.0001 doesn't become 21.
    const int pixelHeight = int(std::ceil(l.height * settings.lineSpacing * scale - 0.001f));
    _lines.push_back({.startCharIdx = l.start,
                      .height = pixelHeight,
                      .topY = top,
                      .leading = l.height * (settings.lineSpacing - 1)});
    for (size_t i = l.first; i < l.end; ++i) {
      const Placed& p = placed[i];
      _characters[size_t(p.mark->source)] = {.cursorPos = {penX, top}, .charWidth = p.advance};
      const Color32 color = p.mark->color ? *p.mark->color : Color32::From(settings.color);
      if (p.mark->quad) {
        // The atlas is transparent at (0, 0), so a quad has four vertices but draws nothing from
        // the atlas.
        const Vector2 none{0, 0};
        for (Vector3 corner :
             {Vector3{penX, baseline + p.mark->quadHeight, 0},
              Vector3{penX + p.advance, baseline + p.mark->quadHeight, 0},
              Vector3{penX + p.advance, baseline, 0}, Vector3{penX, baseline, 0}}) {
          _verts.push_back({.position = corner, .color = color, .uv0 = none});
        }
      } else if (p.hasGlyph) {
        const CharacterInfo& g = p.glyph;
        const float x0 = penX + float(g.minX) / scale, x1 = penX + float(g.maxX) / scale;
        const float y0 = baseline + float(g.minY) / scale, y1 = baseline + float(g.maxY) / scale;
        const Vector2 uv0 = g.uvBottomLeft, uv1 = g.uvTopRight;
        _verts.push_back({.position = {x0, y1, 0}, .color = color, .uv0 = {uv0.x, uv1.y}});
        _verts.push_back({.position = {x1, y1, 0}, .color = color, .uv0 = uv1});
        _verts.push_back({.position = {x1, y0, 0}, .color = color, .uv0 = {uv1.x, uv0.y}});
        _verts.push_back({.position = {x0, y0, 0}, .color = color, .uv0 = uv0});
      }
      penX += p.advance;
    }
    // The exact height is subtracted and each baseline snapped by itself, so rounding errors don't
    // add up from line to line.
    top -= l.height * settings.lineSpacing;
  }
  _extents = {};
  if (!_verts.empty()) {
    Vector2 low{_verts[0].position.x, _verts[0].position.y}, high = low;
    for (const UIVertex& v : _verts) {
      low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
      high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    _extents = {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  return size;
}

// The old vertices, characters and lines are cleared before the font is checked, so a false result
// leaves none of them behind.
bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
  _verts.clear();
  _characters.clear();
  _lines.clear();
  _fontSizeUsed = settings.fontSize;
  if (!settings.font || settings.font->IsDestroyed()) return false;
  const MarkedText marked = ReadMarkup(text, settings.richText, settings.fontStyle);
  if (!settings.resizeTextForBestFit) {
    Lay(marked, settings, settings.fontSize);
    return true;
  }
  // The largest size that fits, found by halving.
  int low = std::max(1, settings.resizeTextMinSize);
  int high = std::max(low, settings.resizeTextMaxSize);
  while (low < high) {
    // Rounds up, or the search would never end: with 10 and 11 left, rounding down would try 10
    // again and again. The range 10 to 40 tries 25 first. The lowest size is used even when it
    // doesn't fit.
    const int middle = (low + high + 1) / 2;
    if (Lay(marked, settings, middle).fits)
      low = middle;
    else
      high = middle - 1;
  }
  _fontSizeUsed = low;
  // The last size tried may be another one, so the text is laid out once more at the chosen size.
  Lay(marked, settings, low);
  return true;
}

float TextGenerator::GetPreferredWidth(const std::string& text,
                                       const TextGenerationSettings& settings) {
  if (!settings.font || settings.font->IsDestroyed()) return 0;
  TextGenerationSettings unbounded = settings;
  // Zero extents switch off wrapping and truncation in Lay, so only line breaks in the text end a
  // line.
  unbounded.generationExtents = {0, 0};
  unbounded.horizontalOverflow = HorizontalWrapMode::Overflow;
  unbounded.verticalOverflow = VerticalWrapMode::Overflow;
  unbounded.resizeTextForBestFit = false;
  const MarkedText marked = ReadMarkup(text, settings.richText, settings.fontStyle);
  return Lay(marked, unbounded, settings.fontSize).width;
}

float TextGenerator::GetPreferredHeight(const std::string& text,
                                        const TextGenerationSettings& settings) {
  if (!settings.font || settings.font->IsDestroyed()) return 0;
  TextGenerationSettings unbounded = settings;
  // Only the height is unbounded. The width and the wrap mode stay, so the lines break as they
  // would in the real rectangle.
  unbounded.generationExtents.y = 0;
  unbounded.verticalOverflow = VerticalWrapMode::Overflow;
  unbounded.resizeTextForBestFit = false;
  const MarkedText marked = ReadMarkup(text, settings.richText, settings.fontStyle);
  return Lay(marked, unbounded, settings.fontSize).height;
}

}  // namespace engine
