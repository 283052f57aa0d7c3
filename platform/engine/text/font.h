// A typeface from a TrueType or OpenType file, and the texture that holds the glyphs drawn from it
// so far. A character the face lacks is taken from the fallback faces found among the system's
// fonts, so that Latin, Turkish and Chinese texts draw with any font. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph at one size, in pixels from the pen on the baseline, y up.
struct CharacterInfo {
  int index = 0;  // the code point
  int size = 0;
  FontStyle style = FontStyle::Normal;
  float advance = 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  Vector2 uvBottomLeft, uvTopRight;  // in the atlas; (0, 0) is transparent
};

class Font : public Asset {
 public:
  Font();
  ~Font() override;
  // A TrueType, OpenType or collection file. A broken one throws an error that names `name`.
  static std::shared_ptr<Font> Decode(Bytes bytes, const std::string& name);
  // Reads the file at `path`; an error names the file.
  static std::shared_ptr<Font> FromFile(const std::string& path);
  // The first of the system's fallback faces, for texts without a font of their own.
  static std::shared_ptr<Font> Default();

  // Puts the glyphs of `text` at that size and style into the atlas, growing it when full.
  void RequestCharactersInTexture(std::u32string_view text, int size,
                                  FontStyle style = FontStyle::Normal);
  void RequestCharactersInTexture(const std::string& text, int size,
                                  FontStyle style = FontStyle::Normal);  // UTF-8
  // The glyph when it is in the atlas.
  bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size,
                        FontStyle style = FontStyle::Normal) const;
  // False only when neither the face nor a fallback has it.
  bool HasCharacter(char32_t ch) const;

  // Of the face at that size, in pixels: above the baseline, below it (negative), and from one
  // baseline to the next.
  float Ascent(int size) const;
  int LineHeight(int size) const;

  const std::shared_ptr<Texture2D>& AtlasTexture() const { return _atlas; }
  // Counts the times the atlas was laid out anew, which moves every glyph in it.
  // Called after the atlas was laid out anew, while `holder` lives; one call per holder.
  void OnTextureRebuilt(Ref<Object> holder, std::function<void()> callback);

  std::vector<std::string> fontNames;

  static void Describe(Registry& types);

 protected:
  void OnUnload() override;

 public:
  struct Face;  // a loaded face and its data

 private:
  struct Key {
    char32_t ch;
    int size;
    FontStyle style;
    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    CharacterInfo info;
    int x = 0, y = 0;  // of its bottom-left pixel in the atlas
  };

  const Face* FaceFor(char32_t ch) const;
  // Its names and an empty atlas, once it has a face.
  void Prepare();
  void AddGlyph(const Key& key);
  bool Place(int width, int height, int& x, int& y);
  void Grow();
  void SetUV(Glyph& glyph) const;
  void Rebuilt();

  std::unique_ptr<Face> _face;
  std::map<Key, Glyph> _glyphs;
  std::shared_ptr<Texture2D> _atlas;
  std::vector<Color32> _pixels;  // the atlas's, kept here so that a glyph is a cheap write
  int _shelfX = 3, _shelfY = 0, _shelfHeight = 0, _atlasVersion = 0;
  std::vector<std::pair<Ref<Object>, std::function<void()>>> _listeners;
};

}  // namespace engine
