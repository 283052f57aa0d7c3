/*
 * Checks text from three sides: the vertices, lines and character widths a TextGenerator computes,
 * the pixels a Text component puts on the screen, and what Lua scripts can read and set of both.
 * The generator tests call Populate with hand-made settings and read the results back, so they
 * need no window or scene. The drawing tests build a camera, a canvas and texts, run a frame, and
 * then look for lit pixels inside the boxes of the generated quads. Both kinds depend on the
 * font's atlas, which gains glyphs as texts ask for them and can grow, and that changes the UVs of
 * glyphs already made.
 */
#include <utf8.h>

#include <algorithm>

#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/text.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class TextTest : public ProcessTest {
 protected:
  // Runs once before the tests of a suite. The scripts below need it, since they reach the types
  // by their registered names. TextDrawingTest inherits it, so its suite registers them as well.
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }

  // Extents of {0, 0} stand for no limit in these tests: text made with them neither wraps nor
  // loses lines. The centred pivot puts the origin in the middle of the rectangle, so for extents
  // of 200 by 100 the edges lie at x = -100 and 100 and y = -50 and 50.
  static TextGenerationSettings Settings(Vector2 extents,
                                         TextAnchor anchor = TextAnchor::UpperLeft) {
    return {.font = Font::Default(),
            .fontSize = 20,
            .textAnchor = anchor,
            .generationExtents = extents,
            .pivot = {0.5f, 0.5f}};
  }
  // The box around the vertices.
  static Rect Bounds(const TextGenerator& generator) { return generator.rectExtents(); }
};

// The character count takes in the letters of the tags, while the visible count leaves out tags
// and white space. "<material=1>m</material>" has 12 + 1 + 11 = 24 characters and one visible
// glyph. A quad tag counts as one visible glyph, so "a<quad width=20 height=10 />b" has three.
TEST_F(TextTest, EveryVisibleCharacterHasFourVerticesAndWhiteSpaceAndTagsNone) {
  struct Case {
    std::string text;
    int visible, characters, lines;
  } cases[] = {
      {"Hello world", 10, 11, 1},
      {"two\nlines", 8, 9, 2},
      {"<b>Bold</b> <i>it</i> <color=#ff000080>red</color> <size=30>big</size>", 12, 70, 1},
      {"<material=1>m</material>", 1, 24, 1},
      {"a<quad width=20 height=10 />b", 3, 29, 1},
      {"<unknown>", 9, 9, 1},  // no tag of ours: it stays as text
      // Values that no size holds are no tags.
      {"<size=35555555555>x", 19, 19, 1},
      {"<size=nan>x", 11, 11, 1},
      {"  \t ", 0, 4, 1},
  };
  TextGenerator generator;
  // One generator serves all the cases, so each Populate has to replace the counts of the text
  // before it.
  for (const Case& c : cases) {
    ASSERT_TRUE(generator.Populate(c.text, Settings({0, 0})));
    EXPECT_EQ(generator.vertexCount(), 4 * c.visible) << c.text;
    EXPECT_EQ(generator.characterCountVisible(), c.visible) << c.text;
    EXPECT_EQ(generator.characterCount(), c.characters) << c.text;
    EXPECT_EQ(generator.lineCount(), c.lines) << c.text;
  }
  // Without rich text the tags are text.
  auto plain = Settings({0, 0});
  plain.richText = false;
  // All eight characters of "<b>x</b>" become glyphs, which makes 32 vertices instead of the 4
  // that the x alone would give.
  generator.Populate("<b>x</b>", plain);
  EXPECT_EQ(generator.vertexCount(), 4 * 8);
}

// The four glyphs A, B, C and the quad take four vertices each, so they start at indices 0, 4, 8
// and 12. The y axis points up: the top corners have the larger y.
TEST_F(TextTest, QuadsAreCornersInOrderAndMarkupColoursAndSizesThem) {
  TextGenerator generator;
  generator.Populate("A<color=#00ff00>B</color><size=40>C</size><quad width=20 height=10 />",
                     Settings({0, 0}));
  const auto& v = generator.verts();
  ASSERT_EQ(v.size(), 16u);
  // top-left, top-right, bottom-right, bottom-left
  EXPECT_EQ(v[0].position.y, v[1].position.y);
  EXPECT_LT(v[0].position.x, v[1].position.x);
  EXPECT_EQ(v[1].position.x, v[2].position.x);
  EXPECT_GT(v[1].position.y, v[2].position.y);
  EXPECT_EQ(v[3].position.x, v[0].position.x);
  EXPECT_EQ(v[0].color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(v[4].color, (Color32{0, 255, 0, 255}));
  const float heightA = v[0].position.y - v[3].position.y;
  const float heightC = v[8].position.y - v[11].position.y;
  // The size doubles from 20 to 40, but A and C are different letters, so their heights need not
  // differ by exactly 2.
  EXPECT_GT(heightC, 1.7f * heightA);
  // The quad is one empty glyph of its size, on the baseline.
  EXPECT_FLOAT_EQ(v[13].position.x - v[12].position.x, 20);
  EXPECT_FLOAT_EQ(v[12].position.y - v[15].position.y, 10);
  // The empty glyph points all its corners at UV (0, 0), where the atlas is transparent, so it
  // takes up room without showing anything.
  for (int i = 12; i < 16; ++i) EXPECT_EQ(v[i].uv0, (Vector2{0, 0}));
  // Tags have no width; the characters' widths add up to the preferred width.
  const auto& characters = generator.characters();
  EXPECT_EQ(characters[1].charWidth, 0);  // '<' of <color>
  // The last entry is the '>' that closes the quad tag.
  EXPECT_EQ(characters.back().charWidth, 0);
  float sum = 0;
  for (const UICharInfo& c : characters) sum += c.charWidth;
  const std::string text = "A<color=#00ff00>B</color><size=40>C</size><quad width=20 height=10 />";
  // This measures the text afresh from the string, so it checks the measuring path against the
  // layout that Populate left behind.
  EXPECT_FLOAT_EQ(generator.GetPreferredWidth(text, Settings({0, 0})), sum);
}

TEST_F(TextTest, LinesWrapAtWordsTruncateAtTheHeightAndGiveTheirFirstCharacters) {
  TextGenerator generator;
  const std::string text = "alpha beta gamma";
  const float width = generator.GetPreferredWidth("alpha beta", Settings({0, 0}));
  // The extra unit keeps rounding from pushing "beta" to the next line. "gamma" does not fit and
  // wraps.
  auto settings = Settings({width + 1, 1000});
  generator.Populate(text, settings);
  ASSERT_EQ(generator.lineCount(), 2);
  EXPECT_EQ(generator.lines()[0].startCharIdx, 0);
  // The space before the break belongs to the first line: "alpha beta " takes the indices 0 to 10.
  EXPECT_EQ(generator.lines()[1].startCharIdx, 11);  // "gamma"
  const int lineHeight = generator.lines()[0].height;
  EXPECT_EQ(lineHeight, Font::Default()->LineHeight(20));
  EXPECT_FLOAT_EQ(generator.GetPreferredHeight(text, settings), 2.f * lineHeight);

  // One line's height keeps one line; overflow keeps both.
  settings.generationExtents.y = float(lineHeight) + 0.5f;
  generator.Populate(text, settings);
  EXPECT_EQ(generator.lineCount(), 1);
  EXPECT_EQ(generator.characterCountVisible(), 9);
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  generator.Populate(text, settings);
  EXPECT_EQ(generator.lineCount(), 2);
  // Without wrapping one long line passes the width.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  // With both overflows on, neither the width nor the height limits the text, and all three words
  // stand on one line.
  generator.Populate(text, settings);
  EXPECT_EQ(generator.lineCount(), 1);
  EXPECT_GT(Bounds(generator).width, width + 1);
  // A word longer than the width is broken inside it, and Chinese between any characters.
  generator.Populate("abcdefghijklmnop", Settings({40, 1000}));
  EXPECT_GT(generator.lineCount(), 2);
  // Ten characters with no space among them. If each is about as wide as the font size of 20, a
  // width of 45 holds two, which gives five lines; the check leaves room for other widths.
  generator.Populate("我們一起玩骰子遊戲吧", Settings({45, 1000}));
  EXPECT_GE(generator.lineCount(), 4);
  // Ten glyphs of four vertices: wrapping dropped none of them.
  EXPECT_EQ(generator.vertexCount(), 40);
}

TEST_F(TextTest, NineAlignmentsPlaceTheTextAgainstTheirEdgesOfTheRectangle) {
  TextGenerator generator;
  const float w = 200, h = 100;
  // The anchors are numbered row by row from the upper left, so 5 gives column 5 % 3 = 2 and row 5
  // / 3 = 1, the right end of the middle row.
  for (int anchor = 0; anchor < 9; ++anchor) {
    generator.Populate("Mm", Settings({w, h}, TextAnchor(anchor)));
    const Rect box = Bounds(generator);
    const int column = anchor % 3, row = anchor / 3;
    const float lineHeight = float(generator.lines()[0].height);
    SCOPED_TRACE(anchor);
    // The box follows the drawn glyphs, which may stand a little off the edge of the character's
    // cell, hence the tolerance of 3.
    if (column == 0) EXPECT_NEAR(box.x, -w / 2, 3);
    if (column == 1) EXPECT_NEAR(box.x + box.width / 2, 0, 3);
    if (column == 2) EXPECT_NEAR(box.x + box.width, w / 2, 3);
    const float top = generator.lines()[0].topY;
    if (row == 0) EXPECT_FLOAT_EQ(top, h / 2);
    // A single line centred on y = 0 has its top half a line height above it.
    if (row == 1) EXPECT_NEAR(top, lineHeight / 2, 1);
    // The bottom of the line rests on y = -50, so its top is one line height above that.
    if (row == 2) EXPECT_NEAR(top, -h / 2 + lineHeight, 1);
    EXPECT_LE(box.y + box.height, top);
  }
}

TEST_F(TextTest, AllSevenLanguagesDrawFromTheFontOrItsFallbacks) {
  const std::string samples[] = {"Good luck!",     "Glückwunsch, Größe", "Très bien, garçon",
                                 "Però città",     "Işık ğüşöç İ",       "恭喜發財，骰子遊戲",
                                 "¡Señor, mañana!"};
  auto font = Font::Default();
  TextGenerator generator;
  for (const std::string& text : samples) {
    generator.Populate(text, Settings({0, 0}));
    int visible = 0;
    // Spaces have a width too, so this counts them along with the letters; they are taken off
    // again below, as they have no quad. "Good luck!" has 10 characters with a width and one
    // space, so 9 * 4 = 36 vertices.
    for (const UICharInfo& c : generator.characters()) visible += c.charWidth > 0;
    // Counting bytes is right here even for the Chinese sample: in UTF-8 no byte of a longer
    // character equals the ASCII space.
    const int spaces = int(std::count(text.begin(), text.end(), ' '));
    EXPECT_EQ(generator.vertexCount(), 4 * (visible - spaces)) << text;
    EXPECT_EQ(visible, generator.characterCount()) << text;  // every character has a glyph
  }
  EXPECT_TRUE(font->HasCharacter(U'發'));
  EXPECT_TRUE(font->HasCharacter(U'ğ'));
  EXPECT_EQ(font->AtlasTexture()->GetPixel32(0, 0).a, 0);  // UV (0, 0) is transparent
}

TEST_F(TextTest, AFullAtlasGrowsKeepingItsGlyphsAndTellsItsTexts) {
  // A font of its own, not the default one, so that the atlas starts at the size checked next and
  // holds no glyphs of other texts.
  auto font = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(font->AtlasTexture()->Width(), 256);
  // This glyph is placed before the atlas grows; the test follows it through the growth.
  font->RequestCharactersInTexture(U"A", 48);
  CharacterInfo before;
  ASSERT_TRUE(font->GetCharacterInfo(U'A', before, 48));
  int heard = 0;
  auto holder = SceneObject::Create("Holder");
  // The callback counts into a local by reference, so it must not be called after this test
  // returns.
  font->OnTextureRebuilt(Ref<Object>(holder.Get()), [&] { ++heard; });
  std::u32string many;
  // 300 glyphs of about 48 by 48 pixels need some 690,000 pixels, while an atlas of 256 by 256 has
  // 65,536.
  for (char32_t ch = 0x4E00; ch < 0x4E00 + 300; ++ch) many += ch;
  font->RequestCharactersInTexture(many, 48);
  // The area is compared because the growth may be in width, in height or in both.
  EXPECT_GT(font->AtlasTexture()->Width() * font->AtlasTexture()->Height(), 256 * 256);
  // The atlas may grow in more than one step on the way to its final size, so more than one call
  // is fine.
  EXPECT_GE(heard, 1);
  CharacterInfo after;
  ASSERT_TRUE(font->GetCharacterInfo(U'A', after, 48));
  // UVs are fractions of the atlas. A corner at pixel 64 has u = 0.25 in an atlas 256 wide and
  // 0.125 in one 512 wide, so infos and vertices taken before the growth no longer fit.
  EXPECT_LT(after.uvTopRight.x, before.uvTopRight.x);  // the same pixels, in a larger atlas
  const auto& atlas = *font->AtlasTexture();
  float alpha = 0;
  // Walks across the middle of the glyph and keeps the strongest alpha. A nearly opaque value
  // shows that the pixels came along to the new atlas and that the new UVs point at them. The step
  // is about half a pixel at a width of 512.
  for (float u = after.uvBottomLeft.x; u < after.uvTopRight.x; u += 0.001f) {
    alpha = std::max(alpha,
                     atlas.GetPixelBilinear(u, (after.uvBottomLeft.y + after.uvTopRight.y) / 2).a);
  }
  EXPECT_GT(alpha, 0.9f);
}

TEST_F(TextTest, ABrokenFontIsAnErrorThatNamesIt) {
  EXPECT_ERROR(MakeAsset({"UI/Fonts/Title.ttf", "not a font at all"}, ClassOf<Font>()),
               "UI/Fonts/Title.ttf");
  const Bytes good = files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  const Value loaded = MakeAsset({"UI/Fonts/Body.ttf", good}, ClassOf<Font>());
  ASSERT_NE(loaded.ObjectIf<Font>(), nullptr);
  // The name comes from the font data, not from the asset path, which says "Body".
  EXPECT_EQ(loaded.ObjectIf<Font>()->fontNames, std::vector<std::string>{"DejaVu Sans"});
  EXPECT_ERROR(Font::FromFile(Path("missing.ttf")), "missing.ttf");
  // The length is given because the data starts with a zero byte, where a plain C string would
  // end: 4 bytes and the 7 letters make 11.
  files::Write(Path("Broken.ttf"), Bytes("\0\1\0\0garbage", 11));
  EXPECT_ERROR(Font::FromFile(Path("Broken.ttf")), "Broken.ttf");
  // An unloaded font lays nothing out.
  auto font = Font::FromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  font->Unload();
  TextGenerator generator;
  // Populate reports the failure through its return value and leaves no vertices behind.
  EXPECT_FALSE(generator.Populate("gone", {.font = font}));
  EXPECT_EQ(generator.vertexCount(), 0);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  TextGenerator generator;
  auto settings = Settings({120, 30});
  settings.resizeTextForBestFit = true;
  settings.resizeTextMinSize = 6;
  settings.resizeTextMaxSize = 60;
  generator.Populate("Fit me", settings);
  const int size = generator.fontSizeUsedForBestFit();
  // A size strictly between the limits shows that the search stopped because of the rectangle and
  // not at the minimum or maximum.
  EXPECT_GT(size, 6);
  EXPECT_LT(size, 60);
  EXPECT_LE(Bounds(generator).width, 120);
  // The size found is the largest only if the next one fails. Best fit goes off so that fontSize
  // counts, and both overflows go on so that the measurements are not bent to the rectangle. One
  // side being too large is enough.
  settings.resizeTextForBestFit = false;
  settings.fontSize = size + 1;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  const bool tooWide = generator.GetPreferredWidth("Fit me", settings) > 120;
  const bool tooHigh = generator.GetPreferredHeight("Fit me", settings) > 30;
  EXPECT_TRUE(tooWide || tooHigh);
}

// What a script reads of a vertex is the generator's own: corners, colour from the mark-up and
// the glyph's place in the atlas.
TEST_F(TextTest, ScriptsReadEveryPartOfTheGeneratorsVertices) {
  script::State lua;
  // The script copies 14 numbers of each vertex into the global `read`, which stays in the Lua
  // state for the later calls. It returns the generator as a shared pointer, so the C++ side
  // compares against the very object the script read.
  const auto generator = lua.DoString(R"(
    local settings = Engine.TextGenerationSettings.New()
    settings.font = Engine.Font.GetDefault()
    settings.fontSize = 20
    settings.generationExtents = Engine.Vector2.New(200, 50)
    local generator = Engine.TextGenerator.New()
    generator:Populate("A<color=#ff000080>b</color>", settings)
    read = {}
    for i, v in ipairs(generator.verts) do
      read[i] = {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g, v.color.b,
                 v.color.a, v.uv0.x, v.uv0.y, v.uv1.x, v.uv1.y, v.normal.z, v.tangent.x,
                 v.tangent.w}
    end
    return generator
  )")
                             .As<std::shared_ptr<TextGenerator>>();
  const auto& verts = generator->verts();
  ASSERT_EQ(verts.size(), 8u);
  ASSERT_EQ(lua.DoString("return #read"), Value(8));
  for (size_t i = 0; i < verts.size(); ++i) {
    const UIVertex& v = verts[i];
    // The order must match the script's table. The colour channels are integers and need the cast,
    // since a braced list of doubles does not accept them unconverted.
    const std::vector<double> expected = {
        v.position.x,      v.position.y,      v.position.z, double(v.color.r), double(v.color.g),
        double(v.color.b), double(v.color.a), v.uv0.x,      v.uv0.y,           v.uv1.x,
        v.uv1.y,           v.normal.z,        v.tangent.x,  v.tangent.w};
    // Lua counts from 1, so read[1] belongs to verts[0].
    EXPECT_EQ(lua.DoString("return read[" + std::to_string(i + 1) + "]").As<std::vector<double>>(),
              expected)
        << i;
  }
  // Not some default vertex: the second glyph is red and half transparent, and the quads differ.
  EXPECT_EQ(verts[4].color, (Color32{255, 0, 0, 128}));
  EXPECT_NE(verts[0].uv0, verts[4].uv0);
  EXPECT_LT(verts[0].position.x, verts[1].position.x);

  // A script builds one too, as the mesh effects take them.
  lua.DoString(R"(
    made = Engine.UIVertex.New()
    made.position = Engine.Vector3.New(1, 2, 3)
    made.color = Engine.Color32.New(10, 20, 30, 40)
  )");
  EXPECT_EQ(lua.DoString("return made.position.y"), Value(2.0));
  EXPECT_EQ(lua.DoString("return made.color.b"), Value(30));
  // The script did not set the normal, so this is the value a new vertex starts with.
  EXPECT_EQ(lua.DoString("return made.normal.z"), Value(-1.0));
}

// Adds a headless window of 200 by 60 pixels to the text tests. It opens in the constructor,
// before the test body builds its scene.
class TextDrawingTest : public TextTest {
 protected:
  TextDrawingTest() { Global<Window>().Open({.width = 200, .height = 60, .headless = true}); }
  static Color32 At(int x, int y) { return Screen::ReadPixels()->GetPixel32(x, y); }
  // Lit pixels inside the box of the glyph whose vertices start at `first`.
  static int LitInGlyph(const TextGenerator& generator, int first) {
    const auto& v = generator.verts();
    auto shot = Screen::ReadPixels();
    int lit = 0;
    // Vertex `first` is the top left corner and `first + 3` the bottom left, so the rows run
    // upwards, as row 0 of the screen is the bottom one.
    for (int y = int(v[first + 3].position.y); y < int(v[first].position.y); ++y)
      for (int x = int(v[first].position.x); x < int(v[first + 1].position.x); ++x)
        lit += shot->GetPixel32(x, y).g > 128;
    return lit;
  }
};

TEST_F(TextDrawingTest, LatinAndChineseTextDrawThroughTheCanvas) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 1};
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  auto text = SceneObject::Create("Text", &canvas->GetTransform())->AddComponent<Text>();
  // Anchors, pivot and position at zero with a size of 200 by 60 make the rectangle cover the
  // window exactly, with its origin at the lower left pixel.
  RectTransform& rect = text->GetRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({200, 60});
  rect.SetAnchoredPosition({0, 0});
  text->SetFontSize(32);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor({0, 1, 0, 1});
  text->SetText("Hi <b>OK</b> 你好");
  RunFrame(1 / 60.0);
  // Setting this environment variable to a path keeps a picture of the frame for looking at by
  // eye.
  if (const char* keep = std::getenv("KEEP_TEXT_SCREENSHOT")) Screen::Capture(keep);
  const TextGenerator& generator = text->CachedTextGenerator();
  // The glyphs are H, i, O, K and the two Chinese characters; the tags and the spaces add nothing.
  ASSERT_EQ(generator.vertexCount(), 6 * 4);
  for (int glyph = 0; glyph < 6; ++glyph) {
    EXPECT_GT(LitInGlyph(generator, glyph * 4), 12) << glyph;
  }
  // Only the glyphs are lit: the corners of the rectangle stay clear.
  EXPECT_EQ(At(1, 1), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(At(198, 58), (Color32{0, 0, 0, 255}));
  // Plain, bold and Chinese glyphs go out together in one batch.
  EXPECT_EQ(canvas->BatchCount(), 1);

  // On a canvas of twice the scale the glyphs are made at twice the size, in the same place.
  const Vector3 firstCorner = generator.verts()[0].position;
  canvas->SetScaleFactor(2);
  EXPECT_TRUE(text->IsDirty());
  RunFrame(1 / 60.0);
  CharacterInfo large;
  // Font size 32 at scale 2 asks the atlas for size 64. The vertices stay in canvas units, so the
  // first corner moves by no more than rounding.
  EXPECT_TRUE(text->GetFont()->GetCharacterInfo(U'H', large, 64));
  EXPECT_NEAR(text->CachedTextGenerator().verts()[0].position.x, firstCorner.x, 1);
  // Back to 1, or the vertices would no longer match the pixels that LitInGlyph reads.
  canvas->SetScaleFactor(1);

  // Glyphs that join the atlas after it reached the card reach it too.
  text->SetText("Zq");
  RunFrame(1 / 60.0);
  for (int glyph = 0; glyph < 2; ++glyph) {
    EXPECT_GT(LitInGlyph(text->CachedTextGenerator(), glyph * 4), 12) << glyph;
  }

  // A change of text rebuilds it; the same text again does not.
  text->SetText("");
  RunFrame(1 / 60.0);
  EXPECT_EQ(text->CachedTextGenerator().vertexCount(), 0);
  // The middle of the window, where centred text would be: the glyphs of the last frame are gone.
  EXPECT_EQ(At(100, 30), (Color32{0, 0, 0, 255}));
}

TEST_F(TextDrawingTest, GlyphsMadeAfterTheFirstDrawShowAndAGrownAtlasRebuildsItsTextsAtOnce) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 1};
  auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  // Both texts cover the whole window as LitInGlyph needs, and neither sets a font, so they share
  // one atlas. Horizontal overflow keeps the long filler text on a single line.
  const auto make = [&](Color colour, int size) {
    auto text = SceneObject::Create("Text", &canvas->GetTransform())->AddComponent<Text>();
    RectTransform& rect = text->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 60});
    text->SetFontSize(size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetColor(colour);
    return text;
  };
  // The last line makes a generator without vertices fail, as otherwise the loop would pass with
  // nothing checked.
  const auto allLit = [&](const Ref<Text>& text) {
    const TextGenerator& generator = text->CachedTextGenerator();
    for (int first = 0; first < generator.vertexCount(); first += 4) {
      if (LitInGlyph(generator, first) <= 12) return false;
    }
    return generator.vertexCount() > 0;
  };
  auto shown = make({0, 1, 0, 1}, 32);
  shown->SetText("Hi");
  RunFrame(1 / 60.0);
  EXPECT_TRUE(allLit(shown));

  // New glyphs in an atlas that the card already holds.
  shown->SetText("Hi Qz");
  RunFrame(1 / 60.0);
  EXPECT_TRUE(allLit(shown));

  // A later text fills the atlas, which grows and moves every glyph's UVs: the first text, built
  // before it in the same frame, is built again before the frame is drawn.
  const int width = shown->GetFont()->AtlasTexture()->Width();
  // The filler is fully transparent, so it uses up the atlas without lighting pixels that would
  // count for the first text.
  auto filler = make({0, 0, 0, 0}, 60);
  std::string many;
  // 40 different characters at size 60 need about 40 * 3,600 = 144,000 pixels of atlas.
  for (char32_t ch = U'\u4e00'; ch < U'\u4e00' + 40; ++ch) utf8::append(ch, many);
  filler->SetText(many);
  RunFrame(1 / 60.0);
  EXPECT_GT(shown->GetFont()->AtlasTexture()->Width() * shown->GetFont()->AtlasTexture()->Height(),
            width * width);
  // Growing marks the first text for a rebuild; being clean after one frame means the rebuild
  // happened within it.
  EXPECT_FALSE(shown->IsDirty());
  TextGenerator fresh;
  // A new layout with the same text and settings looks up the UVs of the grown atlas. A mesh still
  // built on the smaller atlas would differ from it in the loop below.
  fresh.Populate(shown->GetText(), shown->GetGenerationSettings({200, 60}));
  ASSERT_EQ(shown->BuiltMesh().CurrentVertCount(), fresh.vertexCount());
  for (int i = 0; i < fresh.vertexCount(); ++i) {
    EXPECT_EQ(shown->BuiltMesh().PopulateUIVertex(i).uv0, fresh.verts()[i].uv0) << i;
  }
  EXPECT_TRUE(allLit(shown));
}

// What the engine's text is for a subclass: one that shows its text in capitals.
struct Shouting : Text {
  // Works byte by byte. The cast matters because std::toupper is undefined for negative values,
  // which the bytes of non-ASCII characters can be where char is signed.
  void SetText(const std::string& value) override {
    std::string upper = value;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // The call names the base class; without that it would call itself without end.
    Text::SetText(upper);
  }
};

TEST_F(TextDrawingTest, ScriptsMakeTextsMeasureThemAndReachTheirGenerators) {
  // Registered with Text as its base, so a script can add it by name and use the properties of
  // Text on it.
  Types().Include([](Registry& types) { types.Class<Shouting, Text>("Test.Shouting"); });
  script::State lua;
  // Names without `local` are globals that the checks below read in later calls. In this raw
  // string "\n" reaches Lua as an escape, and Lua turns it into the line break.
  lua.DoString(R"(
    local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
    local text = Engine.SceneObject.New("Label", canvas.transform):AddComponent(Engine.Text)
    text.rectTransform.sizeDelta = Engine.Vector2.New(300, 100)
    text.fontSize = 24
    text.fontStyle = Engine.FontStyle.Bold
    text.alignment = Engine.TextAnchor.LowerRight
    text.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
    text.verticalOverflow = Engine.VerticalWrapMode.Overflow
    text.lineSpacing = 1.5
    text.supportRichText = true
    text.text = "one\n<color=red>two</color>"
    width, height = text.preferredWidth, text.preferredHeight
    alignment = text.alignment
    measured = text.cachedTextGeneratorForLayout.lineCount
    local settings = text:GetGenerationSettings(Engine.Vector2.New(300, 100))
    local generator = Engine.TextGenerator.New()
    generator:Populate(text.text, settings)
    lines, visible = generator.lineCount, generator.characterCountVisible
    second = generator.lines[2].startCharIdx
    font = Engine.Font.GetDefault()
    ok, message = pcall(Engine.Font.Decode, "nonsense", "Bad.ttf")
    local shouting = Engine.SceneObject.New("Loud", canvas.transform):AddComponent("Test.Shouting")
    shouting.text = "quiet"
    loud = shouting.text
  )",
               "text");
  EXPECT_GT(lua.DoString("return width").As<double>(), 30);
  // Two lines of size 24 are at least 48 high, and the line spacing of 1.5 adds to that.
  EXPECT_GT(lua.DoString("return height").As<double>(), 2 * 24);
  // Enum values reach C++ from Lua as plain integers.
  EXPECT_EQ(lua.DoString("return alignment"), Value(int(TextAnchor::LowerRight)));
  EXPECT_EQ(lua.DoString("return lines"), Value(2));
  EXPECT_EQ(lua.DoString("return measured"), Value(2));
  EXPECT_EQ(lua.DoString("return visible"), Value(6));
  // "one" and the line break take the indices 0 to 3. The list counts from 1 in Lua, but the index
  // stored in it counts from 0.
  EXPECT_EQ(lua.DoString("return second").As<double>(), 4);
  EXPECT_EQ(lua.DoString("return font ~= nil"), Value(true));
  // pcall turns the failed decoding into false and a message, and the message carries the name
  // given to Decode.
  EXPECT_EQ(lua.DoString("return ok"), Value(false));
  EXPECT_THAT(lua.DoString("return message").As<std::string>(), testing::HasSubstr("Bad.ttf"));
  // Assigning the `text` property reaches the override of SetText, not just the one in Text.
  EXPECT_EQ(lua.DoString("return loud"), Value("QUIET"));
}

}  // namespace
