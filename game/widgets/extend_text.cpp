/*
 * Measures a text by adding up its glyph advances and, when it is wider than the rectangle, cuts
 * it and appends the suffix. Setting a text leads to StringEllipsis, which measures the whole and
 * leaves the cutting to StripLength.
 */
#include "game/widgets/extend_text.h"

#include <cmath>

#include "platform/base/text/encodings.h"

namespace Game {
namespace {

bool IsWhiteSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
         c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

void ExtendText::SetText(const std::string& value) {
  if (value.empty()) {
    if (GetText().empty()) return;
    _prevText.clear();
    Text::SetText(value);
    return;
  }
  // Compared with the full text last set, not the shortened one shown, so setting the same long
  // text again costs no measuring.
  if (value == _prevText) return;
  _prevText = value;
  Text::SetText(useSuffix ? StringEllipsis(value, _suffix) : value);
}

// Glyphs are requested before their advances are read. A missing glyph, or no font, counts as 0.
std::vector<float> ExtendText::Advances(const std::u32string& text) {
  std::vector<float> advances(text.size(), 0.0f);
  const auto& font = GetFont();
  if (!font) return advances;
  font->RequestCharactersInTexture(text, GetFontSize(), GetFontStyle());
  for (size_t i = 0; i < text.size(); ++i) {
    engine::CharacterInfo info;
    if (font->GetCharacterInfo(text[i], info, GetFontSize(), GetFontStyle())) {
      advances[i] = info.advance;
    }
  }
  return advances;
}

float ExtendText::GetTextLength(const std::string& txt) {
  float sum = 0;
  for (float advance : Advances(base::DecodeUtf8(txt))) sum += advance;
  return sum;
}

std::string ExtendText::StringEllipsis(const std::string& txt, const std::string& suffix) {
  // Halves go to the even integer, as the default rounding mode does.
  const float width = std::nearbyint(GetRectTransform().GetRect().width);
  if (GetTextLength(txt) <= width) return txt;
  // With a width of 100 and a suffix of 8, the start gets 92. A rectangle narrower than the suffix
  // leaves the suffix alone.
  return StripLength(txt, width - GetTextLength(suffix)) + suffix;
}

std::string ExtendText::StripLength(const std::string& txt, float width) {
  const std::u32string text = base::DecodeUtf8(txt);
  const std::vector<float> advances = Advances(text);
  // Counts code points, so no UTF-8 sequence is split. Three advances of 10 fit in 35.
  size_t kept = 0;
  float sum = 0;
  while (kept < text.size() && sum + advances[kept] <= width) sum += advances[kept++];
  while (kept > 0 && IsWhiteSpace(text[kept - 1])) --kept;
  return base::EncodeUtf8(text.substr(0, kept));
}

}  // namespace Game
