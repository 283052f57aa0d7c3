// The characters of a text with the mark-up taken out: <b>, <i>, <color=#rrggbb[aa] or a name>,
// <size=N>, <material=N> and their closing tags, and <quad width=W height=H />, which stands for
// one empty glyph of that size. A tag that is none of these stays as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/text/font.h"

namespace engine {

struct MarkedCharacter {
  char32_t ch = 0;
  int source = 0;  // its index among the text's code points
  FontStyle style = FontStyle::Normal;
  std::optional<Color32> color;
  int size = 0;  // 0: the text's
  int material = 0;
  bool quad = false;
  float quadWidth = 0, quadHeight = 0;
};

struct MarkedText {
  std::vector<MarkedCharacter> characters;
  int codePoints = 0;
};

// Without `richText` every character stays, tags too. Invalid UTF-8 becomes U+FFFD.
MarkedText ReadMarkup(const std::string& text, bool richText, FontStyle style);

}  // namespace engine
