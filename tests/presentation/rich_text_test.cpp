/*
 * Checks rich text from its markup up to clicks on the finished mesh. The markup tests hold the
 * scanner and the glyph counter to slower versions written with regular expressions, on fixed
 * cases and on random texts. The component tests set a text, look at the displayed string in which
 * tags have become quads, then call Show to build the mesh and place the children. Nodes tie the
 * two halves together: their glyph index is a count without white space, and it addresses the mesh
 * four vertices at a time.
 */
#include <random>
#include <regex>

#include "platform/base/types/registry.h"
#include "platform/engine/input/event_data.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/text/text_generator.h"
#include "platform/engine/ui/image.h"
#include "presentation/presentation.h"
#include "presentation/text/rich_text.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/util/object_holder.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;
namespace markup = Framework::RichTextMarkup;

namespace {

// The counting rule written with regular expressions, to hold the scanner to.
int CountByExpressions(const std::string& text) {
  std::string rest;
  for (char c : text) {
    // White space goes first, since it takes no glyph. It also goes from inside the tags, so the
    // patterns below see "<quadw=1h=2/>".
    if (!engine::IsLayoutSpace(char32_t(c))) rest += c;
  }
  // A name is matched as a prefix after any number of slashes, which is why "<bold>" and "<//b>"
  // both vanish as b tags.
  static const std::regex tags[] = {std::regex("</*material[^>]*>"), std::regex("</*i[^>]*>"),
                                    std::regex("</*b[^>]*>"), std::regex("</*color[^>]*>"),
                                    std::regex("</*size[^>]*>")};
  static const std::regex quad("<quad[^>]*>");
  for (const std::regex& tag : tags) rest = std::regex_replace(rest, tag, "");
  // Quads come last and leave one character each, as a quad takes one glyph. A quad swallowed by
  // an unclosed tag, as in "<b <quad width=2 height=2 />", is already gone by now and counts
  // nothing.
  rest = std::regex_replace(rest, quad, "Q");
  // This is a count of bytes, which equals the count of characters because the random pieces fed
  // to it are plain ASCII.
  return int(rest.size());
}

TEST(RichTextMarkupTest, TagsAreFoundInOrderAndOneStartingInsideAnotherIsSkipped) {
  const std::string text =
      "a<image id=x />b<text size=3 >in</text><link id=l >go</link>"
      "<prefab id=p /><link id=outer ><image id=inner />x</link><text>no</text><image />";
  const auto tags = markup::FindTags(text);
  std::vector<std::pair<RichTextType, std::string>> found;
  for (const auto& tag : tags) found.emplace_back(tag.type, std::string(tag.inner));
  // Three pieces of the text are missing here. The inner image starts inside the outer link, and
  // "<text>" and "<image />" have nothing where the tag needs at least one character.
  EXPECT_EQ(found, (std::vector<std::pair<RichTextType, std::string>>{
                       {RichTextType::Image, ""},
                       {RichTextType::Text, "in"},
                       {RichTextType::HyperLink, "go"},
                       {RichTextType::Prefab, ""},
                       {RichTextType::HyperLink, "<image id=inner />x"}}));
  EXPECT_EQ(tags[0].whole, "<image id=x />");
  // The end is one past the last character, so end minus start is the length of the whole tag.
  EXPECT_EQ(text.substr(tags[1].start, tags[1].end - tags[1].start), "<text size=3 >in</text>");
  // Without their closings, nothing is a tag; the first closing ends a tag.
  EXPECT_TRUE(markup::FindTags("<image id=a <text a>b").empty());
  const auto two = markup::FindTags("<link a>1</link>2</link>");
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].inner, "1");
}

// The tags as the four expressions find them (a dot matching line breaks too), in order, each
// skipped when it starts inside the one before.
std::vector<std::pair<size_t, size_t>> TagsByExpressions(const std::string& text) {
  static const std::regex expressions[] = {std::regex("<image ([\\s\\S]+?)/>"),
                                           std::regex("<prefab ([\\s\\S]+?)/>"),
                                           std::regex("<text[^>]+>([\\s\\S]*?)(</text>)"),
                                           std::regex("<link[^>]+>([\\s\\S]*?)(</link>)")};
  std::vector<std::pair<size_t, size_t>> found;
  for (const std::regex& pattern : expressions) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
      found.emplace_back(size_t(it->position()), size_t(it->position() + it->length()));
    }
  }
  // The matches were gathered one kind at a time. They have to be in order of position before
  // overlaps can be resolved from left to right.
  std::sort(found.begin(), found.end());
  std::vector<std::pair<size_t, size_t>> kept;
  for (const auto& tag : found) {
    // A tag that starts exactly where the last kept one ends does not overlap it and is kept.
    if (kept.empty() || tag.first >= kept.back().second) kept.push_back(tag);
  }
  return kept;
}

TEST(RichTextMarkupTest, TheScannerFindsWhatTheTagExpressionsFind) {
  // The seed is fixed, so each execution goes through the same texts and a failure can be
  // repeated.
  std::mt19937 random(11);
  // Openings, closings and loose fragments are mixed, so that many texts hold unclosed, nested or
  // broken tags.
  const std::string pieces[] = {"<image ", "<prefab ", "<text", "<link", "/>", ">", "</text>",
                                "</link>", " ",        "a",     "\n",    "/",  "<", "id=x "};
  for (int run = 0; run < 3000; ++run) {
    std::string text;
    const int count = int(random() % 10);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    std::vector<std::pair<size_t, size_t>> scanned;
    for (const auto& tag : markup::FindTags(text)) scanned.emplace_back(tag.start, tag.end);
    ASSERT_EQ(scanned, TagsByExpressions(text)) << text;
  }
}

TEST(RichTextMarkupTest, AttributesRunToWhiteSpaceAndNumbersUseAPoint) {
  struct Case {
    std::string tag, key;
    std::optional<std::string> value;
  } cases[] = {
      {"<image id=a asset=coin />", "asset", "coin"},
      {"<image id=a asset=coin/>", "asset", std::nullopt},  // last, with no space after
      {"<image grid=3 id=a />", "id", "3"},                 // the end of a longer name
      {"<image id= asset=x />", "id", std::nullopt},        // empty
      {"<link id=a\tcontent=x\n>t</link>", "id", "a"},
      {"<image id=\xe4\xbd\xa0\xe3\x80\x80/>", "id", "\xe4\xbd\xa0"},  // ideographic space
      {"<image scale=0.5 />", "margin", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(markup::ReadAttribute(c.tag, c.key), c.value) << c.tag;

  EXPECT_EQ(markup::ReadFloat("0.5"), 0.5f);
  EXPECT_EQ(markup::ReadFloat("-2"), -2.f);
  // A number must use up the whole text, and it must be finite and fit a float: 1e99 is too large
  // for one.
  for (const char* bad : {"0,5", "", "1x", "inf", "nan", "1e99"})
    EXPECT_FALSE(markup::ReadFloat(bad)) << bad;
  EXPECT_EQ(markup::ReadInt("+24"), 24);
  EXPECT_FALSE(markup::ReadInt("2.5"));
  EXPECT_EQ(markup::WriteFloat(32.5f), "32.5");
  EXPECT_EQ(markup::WriteFloat(12), "12");
}

TEST(RichTextMarkupTest, GlyphsAreCountedAsTheRuleSaysForEveryPrefix) {
  struct Case {
    std::string text;
    int glyphs;
  } cases[] = {
      {"Hello world", 10},
      {"<b>Bold</b> <i>it</i> <color=#ff0000>red</color> <size=30>big</size>", 12},
      {"<material=1>m</material>", 1},
      {"a<quad width=20 height=10 />b", 3},
      {"<bold>x", 1},  // what begins like a tag goes with it
      {"<//b>x<b", 3},
      {"<b <quad width=2 height=2 />", 0},
      {"<quad/x>", 1},
      {"\xe4\xbd\xa0\xe3\x80\x80\xe5\xa5\xbd", 2},
  };
  // Spaces and complete tags count nothing, so the second case is 4 + 2 + 3 + 3 = 12. In
  // "<//b>x<b" the last two characters have no closing bracket and count as glyphs, which makes 3.
  // The last case has three characters in nine bytes, one of them a space, and gives 2.
  for (const Case& c : cases) EXPECT_EQ(markup::CountGlyphs(c.text), c.glyphs) << c.text;

  // Random texts of tag pieces, fed in random slices, against the expressions.
  std::mt19937 random(7);
  const std::string pieces[] = {"<",     ">",        "/", "b", "i",   "quad", "size",
                                "color", "material", " ", "x", "<b>", "</i>", "<quad w=1 h=2 />",
                                "m",     "q"};
  for (int run = 0; run < 3000; ++run) {
    std::string text;
    const int count = int(random() % 12);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    markup::GlyphCounter counter;
    size_t at = 0;
    while (at < text.size()) {
      // A slice has 0 to 4 characters, so tags are cut at any point and empty slices occur too.
      const size_t slice = std::min(text.size() - at, size_t(random() % 5));
      counter.Append(std::string_view(text).substr(at, slice));
      at += slice;
      // The count must be right after every slice, not just at the end. An open tag counts as
      // plain characters until it is closed: "<b" gives 2, and the ">" that follows takes the
      // count back to 0.
      ASSERT_EQ(counter.Count(), CountByExpressions(text.substr(0, at))) << text.substr(0, at);
    }
  }
}

class RichTextTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  RichTextTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
    object = SceneObject::Create("Rich");
    holder = object->AddComponent<AssetHolder>();
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    // Keys and objects are matched by position, so both lists must keep the same order. The two
    // sprites have the same size on purpose: swapping one for the other leaves the displayed text
    // as it was.
    holder->_keys = {"coin", "gem", "label"};
    labelTemplate = SceneObject::Create("LabelTemplate");
    const auto label = labelTemplate->AddComponent<engine::Text>();
    // Differs from the font size of the rich text, so a test can tell whether a label took its
    // size from the tag, the parent or the template.
    label->SetFontSize(12);
    holder->_objects = {Value(engine::Sprite::Create(texture, {0, 0, 64, 32})),
                        Value(engine::Sprite::Create(texture, {0, 0, 64, 32})),
                        Value(labelTemplate)};
    rich = object->AddComponent<RichText>();
    // This size turns up as the height of the quads in the expected texts.
    rich->SetFontSize(21);
    rich->GetRectTransform().SetSizeDelta({400, 100});
    rich->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    lua->State()->Globals().Set(Value("rich"), Value(rich));
  }
  // The mesh is built and a frame ends, so the children are placed.
  void Show() {
    // RichText has a Rebuild of its own, which makes the children anew from the markup. The cast
    // reaches the one of Graphic, which builds the mesh.
    static_cast<engine::Graphic&>(*rich).Rebuild();
    engine::RunFrame(1 / 60.0);
  }
  engine::Rect Glyph(int index) const {
    // Vertex 3 of a glyph is its bottom-left corner and vertex 1 its top-right. The mesh must have
    // been built, and the index counts glyphs without white space.
    const auto& v = rich->BuiltMesh().Vertices();
    return {v[size_t(4 * index) + 3].position.x, v[size_t(4 * index) + 3].position.y,
            v[size_t(4 * index) + 1].position.x - v[size_t(4 * index) + 3].position.x,
            v[size_t(4 * index) + 1].position.y - v[size_t(4 * index) + 3].position.y};
  }
  // Calls the handler directly with the position, so no canvas or event system is needed.
  void Click(Vector2 at) {
    engine::PointerEventData data;
    data.position = at;
    rich->OnPointerClick(data);
  }
  // The script must have set heard beforehand.
  std::string Heard() { return lua->State()->DoString("return heard").ToString(); }

  Ref<SceneObject> boot, object, labelTemplate;
  Ref<LuaManager> lua;
  Ref<AssetHolder> holder;
  Ref<RichText> rich;
};

TEST_F(RichTextTest, AnImageTagBecomesAQuadOfItsScaledWidthWithTheImageCentredOnIt) {
  rich->SetText("Pay <image id=c asset=coin scale=0.5 /> now");
  // The sprite is 64 wide, and at scale 0.5 the quad gets 32. Its height is the font size.
  EXPECT_EQ(rich->GetText(), "Pay <quad width=32 height=21 /> now");
  EXPECT_EQ(rich->GetOriginalText(), "Pay <image id=c asset=coin scale=0.5 /> now");
  const auto coin = rich->GetGameObject("c");
  ASSERT_TRUE(coin);
  // The child stays hidden until the mesh is built and a frame has ended, because its place is not
  // known before.
  EXPECT_FALSE(coin->IsActive());
  EXPECT_EQ(coin->GetTransform().LocalScale(), (Vector3{0.5f, 0.5f, 1}));
  EXPECT_FALSE(coin->GetComponent<engine::Image>()->raycastTarget);

  Show();
  const auto& node = *rich->Nodes()[0];
  // P, a and y are glyphs 0 to 2 and the space has none, so the quad is glyph 3.
  EXPECT_EQ(node.index, 3);
  ASSERT_TRUE(node.visible);
  const engine::Rect quad = Glyph(3);
  EXPECT_EQ(quad.width, 32);
  // Vertex 12 is the first of glyph 3, as each glyph has four.
  EXPECT_EQ(rich->BuiltMesh().Vertices()[12].uv0, (Vector2{0, 0}));
  EXPECT_TRUE(coin->IsActive());
  const Vector3 at = coin->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(at.x, quad.Center().x);
  EXPECT_FLOAT_EQ(at.y, quad.Center().y - 3);  // lowered by a seventh of the font size

  // The same text again does nothing; Rebuild alone makes new hidden children but keeps the text.
  rich->SetText("Pay <image id=c asset=coin scale=0.5 /> now");
  EXPECT_EQ(rich->GetGameObject("c"), coin);
  rich->Rebuild();
  const auto fresh = rich->GetGameObject("c");
  EXPECT_NE(fresh, coin);
  EXPECT_FALSE(fresh->IsActive());
  // The frame completes the destruction of the old child, and its reference turns false. The new
  // child stays hidden, since the mesh was not built again.
  engine::RunFrame(1 / 60.0);
  EXPECT_FALSE(coin);
  EXPECT_FALSE(fresh->IsActive());
  // The displayed text did not change, so the mesh has to be marked dirty by hand before the new
  // child is placed.
  rich->SetVerticesDirty();
  Show();
  EXPECT_TRUE(fresh->IsActive());
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RichTextTest, ANewTextWithTheSameDisplayPlacesItsNewChildren) {
  rich->SetText("<image id=a asset=coin />");
  Show();
  EXPECT_TRUE(rich->GetGameObject("a")->IsActive());
  rich->SetText("<image id=b asset=gem />");  // as wide: the same text is shown
  // Both sprites give the same quad, and comparing displayed texts alone would find nothing to do.
  // The text must be dirty all the same, or the new child would stay hidden.
  EXPECT_TRUE(rich->IsDirty());
  Show();
  ASSERT_TRUE(rich->GetGameObject("b"));
  EXPECT_TRUE(rich->GetGameObject("b")->IsActive());
}

TEST_F(RichTextTest, MissingAssetsKeepTheTextAndAMissingHolderWarnsOnce) {
  rich->SetText("a<image id=x asset=none margin=7.5 />b<image id=y asset=coin/>");
  // With no sprite found, the first quad is as wide as its margin of 7.5. The second has neither
  // sprite nor margin and gets 0.
  EXPECT_EQ(rich->GetText(), "a<quad width=7.5 height=21 />b<quad width=0 height=21 />");
  EXPECT_FALSE(rich->GetGameObject("x"));
  EXPECT_FALSE(rich->GetGameObject("y"));  // "asset=coin/>" has no space after it
  EXPECT_FALSE(rich->GetGameObject(""));

  const auto bare = SceneObject::Create("Bare")->AddComponent<RichText>();
  bare->SetText("plain <b>text</b>");
  // Formatting tags are no rich text tags and pass through unchanged. As nothing asks for an
  // asset, the lack of a holder is not reported yet.
  EXPECT_EQ(bare->GetText(), "plain <b>text</b>");
  const auto warned = [&] {
    return std::ranges::count_if(
        LogLines(), [](const std::string& l) { return l.find("Missing `AssetHolder`") != l.npos; });
  };
  EXPECT_EQ(warned(), 0);
  // Two tags in one text and a third in the next all miss the holder, yet the log must have a
  // single warning.
  bare->SetText("<image id=a asset=k /><prefab id=b asset=k />");
  bare->SetText("<image id=a asset=j />");
  EXPECT_EQ(warned(), 1);
  EXPECT_EQ(bare->GetText(), "<quad width=0 height=14 />");
}

TEST_F(RichTextTest, TextTagsFillATemplateWithTheirInnerText) {
  rich->SetText(
      "<text id=t asset=label size=0 >Hi</text>|<text id=u asset=label size=30 >Yo</text>");
  const auto t = rich->GetGameObject("t");
  const auto u = rich->GetGameObject("u");
  ASSERT_TRUE(t && u);
  EXPECT_EQ(t->GetComponent<engine::Text>()->GetText(), "Hi");
  // A size of 0 stands for the size of the rich text itself, 21, whereas the second label takes
  // its own 30.
  EXPECT_EQ(t->GetComponent<engine::Text>()->GetFontSize(), 21);
  EXPECT_EQ(u->GetComponent<engine::Text>()->GetFontSize(), 30);
  EXPECT_EQ(t->GetComponent<engine::Text>()->GetAlignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(t->Name(), "t");
  // The width is measured on the label after its text and size are set, then rounded up to a whole
  // number for the quad.
  const float width = t->GetComponent<engine::Text>()->PreferredWidth();
  EXPECT_EQ(rich->GetText(),
            "<quad width=" + markup::WriteFloat(std::ceil(width)) + " height=21 />|<quad width=" +
                markup::WriteFloat(std::ceil(u->GetComponent<engine::Text>()->PreferredWidth())) +
                " height=21 />");
  // The first quad is glyph 0 and the bar between them glyph 1.
  EXPECT_EQ(rich->Nodes()[1]->index, 2);
}

TEST_F(RichTextTest, ALinkCoversOnlyItsOwnGlyphsAndAClickCallsTheHandler) {
  lua->State()->DoString(R"(
    heard = ""
    rich:RegHyperLinkHandler(function(id, inner, content)
      heard = heard .. id .. "|" .. inner .. "|" .. content .. " "
    end)
    rich.text = "Read <link id=tos content=https://x.invalid/t >the <b>terms</b></link> now"
  )");
  // A link leaves no quad: its tags are dropped and its inner text stays, formatting included.
  EXPECT_EQ(rich->GetText(), "Read the <b>terms</b> now");
  Show();
  const auto& node = *rich->Nodes()[0];
  // "Read" takes glyphs 0 to 3. The link then covers "the" at 4 to 6 and "terms" at 7 to 11, and
  // "now" begins at 12. Counting the letters of the b tags would push the end of the link into
  // "now".
  EXPECT_EQ(node.index, 4);
  ASSERT_EQ(node.hyperLinkBoundRects.size(), 1u);
  const engine::Rect link = node.hyperLinkBoundRects[0];
  // From "t" to "s", not into "now".
  EXPECT_EQ(link.x, Glyph(4).x);
  EXPECT_EQ(link.Max().x, Glyph(11).Max().x);
  EXPECT_LT(link.Max().x, Glyph(12).x);

  // Two misses, one on the word after the link and one 20 units to the left of it.
  Click(Glyph(12).Center());
  Click({link.x - 20, link.Center().y});
  EXPECT_EQ(Heard(), "");
  Click(link.Center());
  // The handler gets the id, the inner text with its markup, and the content. The link runs once
  // for one click.
  EXPECT_EQ(Heard(), "tos|the <b>terms</b>|https://x.invalid/t ");
}

TEST_F(RichTextTest, ALinkOnTwoLinesHasTwoRectanglesAndOneCutOffOrEmptyNone) {
  rich->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  // Narrow enough to break the link's text across two lines.
  rich->GetRectTransform().SetSizeDelta({120, 100});
  rich->SetText("Go <link id=far >over the hills and far away</link>!");
  Show();
  const auto& rects = rich->Nodes()[0]->hyperLinkBoundRects;
  // A single box around both lines would also cover places beside the link, so each line has its
  // own. The first line has the larger y.
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_GT(rects[0].y, rects[1].y);
  lua->State()->DoString(R"(
    heard = ""
    rich:RegHyperLinkHandler(function(id) heard = heard .. id end)
  )");
  // Right of the first line's end, above the second: nothing.
  Click({rects[0].Max().x + 1, rects[1].Max().y + 1});
  EXPECT_EQ(Heard(), "");
  Click(rects[1].Center());
  EXPECT_EQ(Heard(), "far");

  // A link on a line that is cut off, and one with nothing to show, get no rectangle.
  rich->GetRectTransform().SetSizeDelta({400, 30});
  rich->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  rich->SetText("top\n<link id=cut >below</link> <link id=empty >  <i></i></link>");
  Show();
  EXPECT_TRUE(rich->Nodes()[0]->hyperLinkBoundRects.empty());
  EXPECT_TRUE(rich->Nodes()[1]->hyperLinkBoundRects.empty());
  // With no rectangles left to hit, a click must simply pass through.
  Click({0, -20});
}

TEST_F(RichTextTest, AQuadThatIsCutOffLeavesItsChildHiddenAndScriptsReachTheNodes) {
  rich->GetRectTransform().SetSizeDelta({400, 30});
  rich->SetText("line\n<image id=low asset=coin />");
  Show();
  // The node still exists for a quad that was not drawn. Its visible flag is what keeps the child
  // from being shown at a place that does not exist.
  EXPECT_FALSE(rich->Nodes()[0]->visible);
  EXPECT_FALSE(rich->GetGameObject("low")->IsActive());

  // The original text is read before ClearNodes, and the child is looked up before and after it,
  // so the script sees the nodes disappear.
  EXPECT_EQ(lua->State()->DoString(R"(
    rich.text = "x<prefab id=p asset=label />"
    local made = rich:GetGameObject("p") ~= nil
    local original = rich:GetOriginalText()
    rich:ClearNodes()
    return tostring(made) .. " " .. original .. " " .. tostring(rich:GetGameObject("p") == nil)
  )"),
            Value("true x<prefab id=p asset=label /> true"));
  // The template's text is empty, so its placeholder is; the shown text stays.
  EXPECT_EQ(rich->GetText(), "x<quad width=0 height=21 />");
  // Destroys the component after its nodes were cleared. The frame that follows lets the
  // destruction take effect.
  engine::Destroy(Value(rich));
  engine::RunFrame(1 / 60.0);
}

TEST_F(RichTextTest, ATextSetBeforeWakingIsReadOnWakeAndCopiesKeepTheMarkup) {
  const auto hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  // One key against three objects: coin is at index 0 in both lists, and the further objects have
  // no name here.
  hidden->AddComponent<AssetHolder>()->_keys = {"coin"};
  hidden->GetComponent<AssetHolder>()->_objects = holder->_objects;
  const auto later = hidden->AddComponent<RichText>();
  later->SetText("a<image id=c asset=coin />");
  // While the object is inactive the text is merely kept. Nodes and children come with waking,
  // when the holder on the same object is already filled.
  EXPECT_TRUE(later->Nodes().empty());
  EXPECT_EQ(hidden->Children().size(), 0u);
  hidden->SetActive(true);
  ASSERT_EQ(later->Nodes().size(), 1u);
  // The sprite is unscaled, so the quad is 64 wide. The font size was not set here, and the height
  // shows the default of 14.
  EXPECT_EQ(later->GetText(), "a<quad width=64 height=14 />");

  // A copy gets the marked-up text and makes children of its own.
  rich->SetText("x<image id=c asset=coin />");
  const auto copy = engine::Instantiate(*object);
  const auto copied = copy->GetComponent<RichText>();
  EXPECT_EQ(copied->GetOriginalText(), "x<image id=c asset=coin />");
  EXPECT_EQ(copied->GetText(), rich->GetText());
  ASSERT_TRUE(copied->GetGameObject("c"));
  // Sharing a child would let a change to one text move or destroy the image of the other.
  EXPECT_NE(copied->GetGameObject("c"), rich->GetGameObject("c"));
  // The copies of the original's children go at the end of the frame.
  engine::RunFrame(1 / 60.0);
  int named = 0;
  // Adds one for each child named c. Two would mean that the child copied along with the object
  // had outlived the frame beside the newly made one.
  for (const SceneObject* child : copy->Children()) named += child->Name() == "c";
  EXPECT_EQ(named, 1);
}

}  // namespace
