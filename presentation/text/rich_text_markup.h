// Reading the tags of rich text: inline images, inline object templates, inline texts and links.
// The text may come from players, so everything here is one pass forward over the text, with no
// recursion and no backtracking, and a tag that is cut off or malformed is only text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

enum class RichTextType { Image = 1, Prefab = 2, Text = 3, HyperLink = 4 };

namespace RichTextMarkup {

struct Tag {
  RichTextType type;
  size_t start = 0, end = 0;  // bytes of the text: [start, end)
  std::string_view whole;     // the tag as written, inner text included
  std::string_view inner;     // between the opening and the closing tag (texts and links)
};

// "<image ATTRIBUTES/>", "<prefab ATTRIBUTES/>", "<textATTRIBUTES>INNER</text>" and
// "<linkATTRIBUTES>INNER</link>", each ending at the first closing that completes it, in the order
// they start. A tag that starts inside one before it is skipped.
std::vector<Tag> FindTags(std::string_view text);

// The value written as "key=value" followed by white space, at the first "key=" of the tag (also
// the end of a longer name); none when that "key=" is not followed by white space, or the value is
// empty. Values are not quoted.
std::optional<std::string> ReadAttribute(std::string_view tag, std::string_view key);
// Numbers with a "." whatever the language; none unless the whole value is a finite number.
std::optional<float> ReadFloat(std::string_view value);
std::optional<int> ReadInt(std::string_view value);
// The shortest text that reads back as the same float, with a ".".
std::string WriteFloat(float value);

// Counts what a text shows as glyphs, as it grows: its characters without white space, without
// the tags <b>, <i>, <color>, <size> and <material> (and what begins like them, up to the next
// ">"), and with each <quad> as one. Texts are UTF-8; a tag that is still open counts as text
// until its ">" arrives.
class GlyphCounter {
 public:
  GlyphCounter();
  void Append(std::string_view utf8);
  int Count() const;

 private:
  // Removes the tags of one name from what passes through it.
  struct Stage {
    std::u32string name;
    bool keepsOne = false;  // a removed tag leaves one character
    bool open = false;      // a "<" has been read
    size_t slashes = 0, matched = 0, length = 0;
    // Takes one character and appends what goes on to `out`.
    void Take(char32_t ch, std::u32string& out);
  };
  std::vector<Stage> _stages;
  int _passed = 0;
  std::u32string _carry, _next;
};

// GlyphCounter's count of a whole text.
int CountGlyphs(std::string_view utf8);

}  // namespace RichTextMarkup
}  // namespace Framework
