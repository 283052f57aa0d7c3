// A text that shortens what does not fit its width on one line and ends it with a suffix, "..".
// The width is measured from the font's advances of every code point, mark-up included, so a
// text with tags is shortened as the characters it holds. The shortened form is worked out when
// the text is set: a later change of the rectangle's width leaves it as it is.
#pragma once

#include <string>

#include "platform/engine/ui/text.h"

namespace Game {

class ExtendText : public engine::Text {
 public:
  // Shows `value`, shortened when `useSuffix` is set and it does not fit.
  void SetText(const std::string& value) override;

  // The text, or its longest start that fits with the suffix after it.
  std::string StringEllipsis(const std::string& txt, const std::string& suffix);
  // In pixels at the font size, on one line.
  float GetTextLength(const std::string& txt);
  // The longest start of `txt` whose advances add up to at most `width`, without trailing white
  // space.
  std::string StripLength(const std::string& txt, float width);

  bool useSuffix = true;

 private:
  // Asks the font for the glyphs of `text` and returns each code point's advance.
  std::vector<float> Advances(const std::u32string& text);

  std::string _prevText;
  std::string _suffix = "..";
};

}  // namespace Game
