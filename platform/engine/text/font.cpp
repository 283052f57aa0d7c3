/*
 * Draws glyphs with FreeType into one atlas texture and tells callers where each lies.
 * RequestCharactersInTexture is the way in: for each new combination of character, size and style,
 * AddGlyph picks a face, renders the glyph, finds room through Place and Grow and copies the
 * coverage into _pixels, which is sent to the texture once per request. GetCharacterInfo only
 * looks up what was requested before. When Grow changes the atlas, UVs handed out earlier no
 * longer hold, so the listeners are called after the new texture is applied.
 */
#include "platform/engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <utf8.h>

#include <algorithm>
#include <filesystem>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/types/errors.h"

namespace engine {
namespace {

// Sides double in turn, from 256x256 to 512x256, then 512x512, up to 4096x4096.
constexpr int kFirstSize = 256, kLargestSize = 4096;
// Empty pixels to the right of and above each glyph, so that filtering does not mix in its
// neighbour.
constexpr int kPadding = 1;
// The corner at (0, 0) stays transparent, so that a vertex with UV (0, 0) draws nothing even
// when the card blends its neighbours in.
constexpr int kClearCorner = 3;

// In the order they are tried for a character that the font lacks: Latin, Greek and Cyrillic
// first, then one that covers Chinese.
constexpr const char* kFallbackFiles[] = {"DejaVuSans.ttf", "wqy-zenhei.ttc",
                                          "NotoSansCJK-Regular.ttc", "wqy-microhei.ttc"};
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw Error("the glyph rasteriser cannot start");
  }
  ~Library() { FT_Done_FreeType(handle); }
};

}  // namespace

struct Font::Face {
  // Each face has its own library, which has to outlive it: the destructor's body closes the face
  // before the members go.
  std::shared_ptr<Library> library = std::make_shared<Library>();
  Bytes bytes;  // the face reads from these while it lives
  FT_Face face = nullptr;

  Face(Bytes data, const std::string& name) : bytes(std::move(data)) {
    Check(FT_New_Memory_Face(library->handle, reinterpret_cast<const FT_Byte*>(bytes.data()),
                             FT_Long(bytes.size()), 0, &face),
          name);
  }
  // Read from the file as glyphs are asked for, so that a large face costs only what it draws.
  struct FromPath {};
  Face(FromPath, const std::string& path, const std::string& name) {
    if (!files::IsFile(path)) throw FileError(path + ": there is no such font file");
    // Index 0 takes the first font of a collection, as .ttc files may hold several.
    Check(FT_New_Face(library->handle, path.c_str(), 0, &face), name);
  }
  void Check(FT_Error error, const std::string& name) {
    // A font of bitmaps alone opens without error but is refused, because glyphs are drawn from
    // outlines at any size.
    if (error != 0 || !(face->face_flags & FT_FACE_FLAG_SCALABLE)) {
      // A constructor that throws does not run the destructor, so the face is closed here.
      if (face) FT_Done_Face(face);
      face = nullptr;
      throw Error("the font '" + name + "' cannot be read: it is no TrueType or OpenType file");
    }
  }
  ~Face() {
    if (face) FT_Done_Face(face);
  }
  // The size is state of the face, shared by all who use it, so it is set before every measurement
  // or load. Width 0 means the same as the height.
  void SetSize(int size) const { FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(size, 1))); }
};

namespace {

// Where each of the fallback files lies, in their order, from one walk of the font folders.
std::vector<std::string> FindSystemFonts() {
  std::vector<std::string> found(std::size(kFallbackFiles));
  for (const char* folder : kFontFolders) {
    // With an error code, a folder that is missing or unreadable ends its walk instead of
    // throwing.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      const std::string file = it->path().filename().string();
      for (size_t i = 0; i < found.size(); ++i) {
        // The first match stays, so a file under /usr/share/fonts goes before its namesake under
        // /usr/local.
        if (found[i].empty() && file == kFallbackFiles[i]) found[i] = it->path().string();
      }
    }
  }
  std::erase(found, std::string());
  return found;
}

// Found once per process; each face opens when a character first needs it.
struct Fallbacks {
  struct Fallback {
    std::string path;
    std::shared_ptr<Font::Face> face;
    bool failed = false;
  };
  std::vector<Fallback> faces;
  std::shared_ptr<Font> standard;
  bool searched = false;

  const Font::Face* Open(Fallback& fallback) {
    // A file that failed is remembered, or each character that reaches it would open it and warn
    // again.
    if (!fallback.face && !fallback.failed) {
      try {
        fallback.face = std::make_shared<Font::Face>(Font::Face::FromPath{}, fallback.path,
                                                     paths::FileName(fallback.path));
      } catch (const std::exception& error) {
        fallback.failed = true;
        Log::Warning(error.what());
      }
    }
    return fallback.face.get();
  }
};

}  // namespace

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(Bytes bytes, const std::string& name) {
  auto font = std::make_shared<Font>();
  font->name = name;
  font->_face = std::make_unique<Face>(std::move(bytes), name);
  font->Prepare();
  return font;
}

// Needs _face and name to be set. _pixels is the copy that glyphs are drawn into and must keep the
// atlas's dimensions.
void Font::Prepare() {
  if (_face->face->family_name) fontNames = {_face->face->family_name};
  _atlas = std::make_shared<Texture2D>(kFirstSize, kFirstSize);
  _atlas->name = "Font Texture (" + name + ")";
  _pixels.assign(size_t(kFirstSize) * kFirstSize, Color32{0, 0, 0, 0});
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
  auto font = std::make_shared<Font>();
  font->name = paths::FileName(path);
  font->_face = std::make_unique<Face>(Face::FromPath{}, path, font->name);
  font->Prepare();
  return font;
}

static Fallbacks& SystemFallbacks() {
  auto& fallbacks = Global<Fallbacks>();
  if (fallbacks.searched) return fallbacks;
  // Set before the walk, so that a search that finds nothing is not repeated for every missing
  // character.
  fallbacks.searched = true;
  for (const std::string& path : FindSystemFonts()) {
    fallbacks.faces.push_back({path});
    // The first font found also becomes the default. It opens a face of its own, apart from the
    // one its fallback entry may open later.
    if (!fallbacks.standard) fallbacks.standard = Font::FromFile(path);
  }
  return fallbacks;
}

std::shared_ptr<Font> Font::Default() {
  auto& fallbacks = SystemFallbacks();
  if (!fallbacks.standard) throw Error("no font was found among the system's fonts");
  return fallbacks.standard;
}

const Font::Face* Font::FaceFor(char32_t ch) const {
  // FreeType gives index 0 for a character the face lacks. The font's own face goes first;
  // fallbacks are opened one by one until one has the character.
  if (FT_Get_Char_Index(_face->face, ch) != 0) return _face.get();
  auto& fallbacks = SystemFallbacks();
  for (auto& fallback : fallbacks.faces) {
    const Face* face = fallbacks.Open(fallback);
    if (face && FT_Get_Char_Index(face->face, ch) != 0) return face;
  }
  return _face.get();  // draws the face's own sign for a missing glyph
}

bool Font::HasCharacter(char32_t ch) const { return FT_Get_Char_Index(FaceFor(ch)->face, ch) != 0; }

float Font::Ascent(int size) const {
  _face->SetSize(size);
  // FreeType measures in 64ths of a pixel: 1216 is 19 pixels.
  return float(_face->face->size->metrics.ascender) / 64;
}

int Font::LineHeight(int size) const {
  _face->SetSize(size);
  // Rounded up so that lines do not overlap: 1500 / 64 is 23.4 and gives 24.
  return int(std::ceil(float(_face->face->size->metrics.height) / 64));
}

void Font::RequestCharactersInTexture(std::u32string_view text, int size, FontStyle style) {
  // After OnUnload there is no face, and requests do nothing.
  if (!_face) return;
  const int version = _atlasVersion;
  bool added = false;
  for (char32_t ch : text) {
    // Control characters, line breaks among them, get no glyph.
    if (ch < 0x20 || _glyphs.contains({ch, size, style})) continue;
    AddGlyph({ch, size, style});
    added = true;
  }
  // A full atlas starts again empty; what this text asked for before then must come back.
  if (_atlasVersion != version) {
    for (char32_t ch : text) {
      if (ch >= 0x20 && !_glyphs.contains({ch, size, style})) AddGlyph({ch, size, style});
    }
  }
  // The card's copy follows at the next draw; without Apply it would keep the glyphs it had.
  if (added) {
    _atlas->SetPixels32(_pixels);
    _atlas->Apply();
  }
  // Comes last, since callbacks will read the new UVs. A mere doubling counts too, because it
  // changes the UVs of every glyph that has an area.
  if (_atlasVersion != version) Rebuilt();
}

void Font::RequestCharactersInTexture(const std::string& text, int size, FontStyle style) {
  std::string valid;
  // utf8to32 throws on malformed input, so broken sequences are replaced first.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string points;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(points));
  RequestCharactersInTexture(std::u32string_view(points), size, style);
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
  auto it = _glyphs.find({ch, size, style});
  if (it == _glyphs.end()) return false;
  info = it->second.info;
  return true;
}

void Font::AddGlyph(const Key& key) {
  const Face& face = *FaceFor(key.ch);
  face.SetSize(key.size);
  CharacterInfo info{.index = int(key.ch), .size = key.size, .style = key.style};
  const bool bold = key.style == FontStyle::Bold || key.style == FontStyle::BoldAndItalic;
  const bool italic = key.style == FontStyle::Italic || key.style == FontStyle::BoldAndItalic;
  // The face has a single slot, overwritten by its next load, so the bitmap must be copied out
  // before then.
  FT_GlyphSlot slot = face.face->glyph;
  if (FT_Load_Char(face.face, key.ch, FT_LOAD_NO_BITMAP) != 0) {
    // An empty entry is stored as well, so that later requests do not try the character again.
    _glyphs[key] = {info, 0, 0};
    return;
  }
  // A 24th of the em, in 64ths of a pixel: at size 24 the em is 1536, so the strength is 64, one
  // pixel.
  const FT_Pos strength =
      bold ? FT_MulFix(face.face->units_per_EM, face.face->size->metrics.y_scale) / 24 : 0;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (bold) FT_Outline_Embolden(&slot->outline, strength);
    if (italic) {
      // In 16.16 fixed point 0x0366A is about 0.2126, so a point 20 pixels above the baseline
      // moves about 4.25 to the right and the baseline itself stays.
      FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
      FT_Outline_Transform(&slot->outline, &shear);
    }
  }
  // Emboldening the outline leaves the slot's advance as it was, so the added width is included
  // here.
  info.advance = float(slot->advance.x + strength) / 64;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
    _glyphs[key] = {info, 0, 0};
    return;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  const int width = int(bitmap.width), height = int(bitmap.rows);
  // Bounds are relative to the pen on the baseline, with y upwards: a top of 10 and a height of 13
  // give a minY of -3.
  info.minX = slot->bitmap_left;
  info.maxX = slot->bitmap_left + width;
  info.maxY = slot->bitmap_top;
  info.minY = slot->bitmap_top - height;
  int x = 0, y = 0;
  // Keeps the loop below finite: an empty atlas of the largest size must take whatever passes. A
  // width of 4092 just fits, as 3 + 4092 + 1 is 4096.
  if (width + kClearCorner >= kLargestSize || height + kPadding >= kLargestSize) {
    info.maxX = info.minX;  // no atlas holds it: it takes its room and draws nothing
  } else if (width > 0 && height > 0) {
    while (!Place(width, height, x, y)) Grow();
    // FreeType's rows run from the top; the atlas's row 0 is its bottom.
    const int atlasWidth = _atlas->Width();
    // With y 10 and height 5, source row 0 lands in atlas row 14 and row 4 in row 10. The atlas
    // width is read after Grow, which may have changed it.
    for (int row = 0; row < height; ++row) {
      const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      Color32* target =
          _pixels.data() + static_cast<ptrdiff_t>(y + height - 1 - row) * atlasWidth + x;
      for (int column = 0; column < width; ++column) {
        target[column] = {255, 255, 255, source[column]};
      }
    }
  }
  _glyphs[key] = {info, x, y};
  SetUV(_glyphs[key]);
}

// Fills shelves from left to right and stacks them upwards. The open shelf is as high as its
// tallest glyph so far; it can still rise because nothing lies above it.
bool Font::Place(int width, int height, int& x, int& y) {
  const int atlasWidth = _atlas->Width(), atlasHeight = _atlas->Height();
  // In a 256 wide atlas, a glyph of width 10 at 250 would end at 261 with its padding, so it opens
  // a new shelf at x 0.
  if (_shelfX + width + kPadding > atlasWidth) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  // Failing here may leave a new shelf already opened. That does no harm: its height is 0, so a
  // retry after Grow does not skip any rows.
  if (_shelfX + width + kPadding > atlasWidth || _shelfY + height + kPadding > atlasHeight) {
    return false;
  }
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + kPadding;
  _shelfHeight = std::max(_shelfHeight, height + kPadding);
  return true;
}

// Doubles the atlas, keeping every glyph where it is; at the largest size it starts again empty.
void Font::Grow() {
  const int width = _atlas->Width(), height = _atlas->Height();
  // Raised for a doubling and for a fresh start alike; RequestCharactersInTexture compares it to
  // know that earlier results are void.
  ++_atlasVersion;
  if (width >= kLargestSize && height >= kLargestSize) {
    _glyphs.clear();
    std::fill(_pixels.begin(), _pixels.end(), Color32{0, 0, 0, 0});
    _shelfX = kClearCorner;
    _shelfY = _shelfHeight = 0;
    return;
  }
  const int newWidth = width <= height ? width * 2 : width;
  const int newHeight = width <= height ? height : height * 2;
  std::vector<Color32> pixels(size_t(newWidth) * newHeight, Color32{0, 0, 0, 0});
  // Copied row by row, because a wider atlas moves the start of each row.
  for (int row = 0; row < height; ++row) {
    std::copy_n(_pixels.begin() + static_cast<ptrdiff_t>(row) * width, width,
                pixels.begin() + static_cast<ptrdiff_t>(row) * newWidth);
  }
  _pixels = std::move(pixels);
  _atlas->Resize(newWidth, newHeight);
  // Pixel positions stay but their share of the atlas shrinks: x 64 is 0.25 of 256 and 0.125 of
  // 512.
  for (auto& [key, glyph] : _glyphs) SetUV(glyph);
}

void Font::SetUV(Glyph& glyph) const {
  const float width = float(_atlas->Width()), height = float(_atlas->Height());
  CharacterInfo& info = glyph.info;
  // Spaces and glyphs too large for the atlas have no area; they point at the clear corner.
  if (info.maxX == info.minX || info.maxY == info.minY) {
    info.uvBottomLeft = info.uvTopRight = {0, 0};
    return;
  }
  info.uvBottomLeft = {float(glyph.x) / width, float(glyph.y) / height};
  info.uvTopRight = {float(glyph.x + info.maxX - info.minX) / width,
                     float(glyph.y + info.maxY - info.minY) / height};
}

void Font::OnTextureRebuilt(Ref<Object> holder, std::function<void()> callback) {
  // A holder has one callback, and a new one replaces it. Entries whose holder is gone are dropped
  // on the way.
  std::erase_if(_listeners,
                [&](const auto& entry) { return !entry.first || entry.first == holder; });
  _listeners.emplace_back(std::move(holder), std::move(callback));
}

void Font::Rebuilt() {
  const auto listeners = _listeners;  // a callback may ask for characters again
  for (const auto& [holder, callback] : listeners) {
    // Checked at each turn, as an earlier callback may have destroyed this holder.
    if (holder) callback();
  }
}

void Font::OnUnload() {
  _face.reset();
  _glyphs.clear();
  // The swap gives the memory back; clear() would keep the capacity.
  std::vector<Color32>().swap(_pixels);
  _listeners.clear();
  if (_atlas) _atlas->Unload();
}

}  // namespace engine
