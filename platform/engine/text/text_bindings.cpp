/*
 * Registers the font and text layout types in the type registry under their "Engine." names.
 * DescribeText is the one entry point: it runs Font::Describe, then TextGenerator::Describe, whose
 * settings have fields of the font types. Each of these describes its enums and records first,
 * then the class that uses them. Font::Describe also ties the font file endings to a decoder, so
 * that asset files turn into fonts.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/text/text_generator.h"

namespace engine {

void Font::Describe(Registry& types) {
  using T = Font;
  // The values work as bits: Bold 1 and Italic 2 make BoldAndItalic 3. The mark-up reader combines
  // styles that way, so the numbers must stay as they are.
  types.Enum<FontStyle>("Engine.FontStyle", {{"Normal", FontStyle::Normal},
                                             {"Bold", FontStyle::Bold},
                                             {"Italic", FontStyle::Italic},
                                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
  // A copy of one glyph's numbers. Its UVs hold only until the atlas is next laid out anew, as
  // that moves every glyph; after that the info has to be fetched again.
  types.Record<CharacterInfo>("Engine.CharacterInfo")
      .Constructor()
      .Field("index", &CharacterInfo::index)
      .Field("size", &CharacterInfo::size)
      .Field("style", &CharacterInfo::style)
      .Field("advance", &CharacterInfo::advance)
      .Field("minX", &CharacterInfo::minX)
      .Field("maxX", &CharacterInfo::maxX)
      .Field("minY", &CharacterInfo::minY)
      .Field("maxY", &CharacterInfo::maxY)
      .Field("uvBottomLeft", &CharacterInfo::uvBottomLeft)
      .Field("uvTopRight", &CharacterInfo::uvTopRight);
  types.Class<T, Asset>("Engine.Font");
  // Cleared although Font has a public default constructor: fonts are to come from FromFile,
  // Decode or GetDefault below, which give one that has a face.
  ClassOf<T>().construct = nullptr;
  types.Extend<T>()
      .Static("FromFile", &T::FromFile)
      .Names("path")
      .Static("Decode",
              [](const Bytes& bytes, const std::string& name) { return T::Decode(bytes, name); })
      .Names("bytes, name")
      .Static("GetDefault", &T::Default)
      .Property("fontNames", [](const T& self) { return self.fontNames; })
      .Property("texture", [](const T& self) { return self.AtlasTexture(); })
      .Method("HasCharacter", [](const T& self, int ch) { return self.HasCharacter(char32_t(ch)); })
      .Names("character")
      .Method("LineHeight", &T::LineHeight)
      .Names("size")
      .Method("RequestCharactersInTexture",
              [](T& self, const std::string& text, int size, FontStyle style) {
                // The std::string picks the UTF-8 overload over the UTF-32 one. The wrapper is
                // needed because the method is overloaded, so its name alone doesn't say which one
                // to register.
                self.RequestCharactersInTexture(text, size, style);
              },
              {0, FontStyle::Normal})
      .Names("text, size, style")
      .Method("GetCharacterInfo",
              [](const T& self, int ch, int size, FontStyle style) -> Value {
                // The native method answers through a bool and an out parameter; here both become
                // one result, the info or null. The character is a code point, such as 65 for "A".
                CharacterInfo info;
                // Null when that exact size and style isn't in the atlas. After a request for "A"
                // at 32 in Bold, asking for 32 in Normal still gives null unless that was
                // requested too.
                if (!self.GetCharacterInfo(char32_t(ch), info, size, style)) return nullptr;
                return Value(info);
              },
              {0, FontStyle::Normal})
      .Names("character, size, style");
  // Bundles and resources hold fonts in their usual files.
  AddAssetType(ClassOf<T>(), {".ttf", ".otf", ".ttc"},
               [](const AssetFile& file) -> Value { return T::Decode(file.bytes, file.name); });
}

// The enums and records come before the class, since its methods take the settings and its
// properties return the records.
void TextGenerator::Describe(Registry& types) {
  using T = TextGenerator;
  using S = TextGenerationSettings;
  // The order matters beyond the names: the layout takes the column as value % 3 and the row as
  // value / 3, so MiddleRight, 5, is row 1 and column 2.
  types.Enum<TextAnchor>("Engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                               {"UpperCenter", TextAnchor::UpperCenter},
                                               {"UpperRight", TextAnchor::UpperRight},
                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                               {"MiddleRight", TextAnchor::MiddleRight},
                                               {"LowerLeft", TextAnchor::LowerLeft},
                                               {"LowerCenter", TextAnchor::LowerCenter},
                                               {"LowerRight", TextAnchor::LowerRight}});
  types.Enum<HorizontalWrapMode>(
      "Engine.HorizontalWrapMode",
      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  types.Enum<VerticalWrapMode>(
      "Engine.VerticalWrapMode",
      {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
  types.Record<UICharInfo>("Engine.UICharInfo")
      .Constructor()
      .Field("cursorPos", &UICharInfo::cursorPos)
      .Field("charWidth", &UICharInfo::charWidth);
  types.Record<UILineInfo>("Engine.UILineInfo")
      .Constructor()
      .Field("startCharIdx", &UILineInfo::startCharIdx)
      .Field("height", &UILineInfo::height)
      .Field("topY", &UILineInfo::topY)
      .Field("leading", &UILineInfo::leading);
  // A newly constructed record has the struct's own defaults, such as size 14, wrapping,
  // truncation and a centred pivot, so a caller sets only what differs. Its font is empty at
  // first, and Populate returns false until one is set.
  types.Record<S>("Engine.TextGenerationSettings")
      .Constructor()
      .Field("font", &S::font)
      .Field("color", &S::color)
      .Field("fontSize", &S::fontSize)
      .Field("lineSpacing", &S::lineSpacing)
      .Field("richText", &S::richText)
      .Field("scaleFactor", &S::scaleFactor)
      .Field("fontStyle", &S::fontStyle)
      .Field("textAnchor", &S::textAnchor)
      .Field("alignByGeometry", &S::alignByGeometry)
      .Field("resizeTextForBestFit", &S::resizeTextForBestFit)
      .Field("resizeTextMinSize", &S::resizeTextMinSize)
      .Field("resizeTextMaxSize", &S::resizeTextMaxSize)
      .Field("updateBounds", &S::updateBounds)
      .Field("verticalOverflow", &S::verticalOverflow)
      .Field("horizontalOverflow", &S::horizontalOverflow)
      .Field("generationExtents", &S::generationExtents)
      .Field("pivot", &S::pivot)
      .Field("generateOutOfBounds", &S::generateOutOfBounds);
  // The properties show the results of the last layout. The two GetPreferred methods lay the text
  // out in the same object and replace those results, so read them right after Populate, or
  // measure with a second generator.
  types.Class<T>("Engine.TextGenerator")
      .Static("New", [] { return std::make_shared<T>(); })
      .Method("Populate", &T::Populate)
      .Names("text, settings")
      .Method("GetPreferredWidth", &T::GetPreferredWidth)
      .Names("text, settings")
      .Method("GetPreferredHeight", &T::GetPreferredHeight)
      .Names("text, settings")
      .Property("verts", &T::verts)
      .Property("characters", &T::characters)
      .Property("lines", &T::lines)
      .Property("vertexCount", &T::vertexCount)
      .Property("characterCount", &T::characterCount)
      .Property("characterCountVisible", &T::characterCountVisible)
      .Property("lineCount", &T::lineCount)
      .Property("fontSizeUsedForBestFit", &T::fontSizeUsedForBestFit)
      .Property("rectExtents", &T::rectExtents);
}

void DescribeText(Registry& types) {
  Font::Describe(types);
  TextGenerator::Describe(types);
}

}  // namespace engine
