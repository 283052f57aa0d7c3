/*
 * Builds small trees of rectangles, runs the layout and compares where the children end up with
 * positions worked out by hand. The helpers make plain rectangles and elements that ask for given
 * sizes, while Placed turns a child's position into one measured from its parent's lower-left
 * corner. A change to a size or a setting shows after the next frame, or at once after a forced
 * rebuild, so the order of setters, frames and checks matters throughout. The count of rebuilt
 * layouts shows that an unchanged tree is left alone.
 */
#include "platform/engine/ui/layout.h"
#include "platform/base/data/json.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Where a child stands in its parent: x and y from the parent's lower-left corner.
Rect Placed(const RectTransform& child) {
  const auto& parent = static_cast<const RectTransform&>(*child.Parent());
  const Rect own = child.GetRect(), area = parent.GetRect();
  // The local position belongs to the child's pivot, and both rectangles are relative to their own
  // pivots. With centre pivots, a 60 x 30 child at local (20, 5) in a 300 x 100 parent has its
  // corner at 20 - 30 + 150 = 140 and 5 - 15 + 50 = 40. The parent has to exist and be a
  // RectTransform, as the cast does not check.
  const Vector2 at = child.LocalPosition().XY() + own.Min() - area.Min();
  return {at.x, at.y, own.width, own.height};
}

// The tolerance covers expected thirds written to three decimals: 93.333 is about 0.0003 short of
// the exact value.
void ExpectPlaced(const RectTransform& child, Rect expected, const std::string& what) {
  const Rect placed = Placed(child);
  EXPECT_NEAR(placed.x, expected.x, 1e-3) << what << " x";
  EXPECT_NEAR(placed.y, expected.y, 1e-3) << what << " y";
  EXPECT_NEAR(placed.width, expected.width, 1e-3) << what << " width";
  EXPECT_NEAR(placed.height, expected.height, 1e-3) << what << " height";
}

class LayoutTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
  LayoutTest() { Global<Window>().Open({.width = 64, .height = 64, .headless = true}); }

  // Inside the fixture and its tests this function hides the type of the same name, which
  // therefore has to be written ::Rect there. A null parent makes the object a root.
  static Ref<RectTransform> Rect(const std::string& name, const Ref<Transform>& parent,
                                 Vector2 size) {
    auto object = SceneObject::Create(name, parent);
    auto rect = object->AddComponent(ClassOf<RectTransform>()).As<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  // A child that asks for those minimum and preferred sizes.
  static Ref<LayoutElement> Element(const Ref<Transform>& parent, Vector2 min, Vector2 preferred) {
    // Starts at 1 x 1, so a different size seen later came from a group or from the test.
    auto element = Rect("Element", parent, {1, 1})->Owner().AddComponent<LayoutElement>();
    element->SetMinWidth(min.x);
    element->SetMinHeight(min.y);
    element->SetPreferredWidth(preferred.x);
    element->SetPreferredHeight(preferred.y);
    return element;
  }
  static RectTransform& RectOf(const Ref<LayoutElement>& element) {
    return static_cast<RectTransform&>(element->GetTransform());
  }
  static void Frame() { RunFrame(1 / 60.0); }
  // Covers the last layout phase and is no running total: a frame without changes brings it back
  // to 0.
  static int Rebuilt() { return Global<LayoutRebuilder>().RebuiltLayouts(); }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildrenByPaddingSpacingAlignmentAndFlags) {
  // The padding leaves 270 x 80 of the parent, x 10 to 280 and y 15 to 95. In the first row the
  // preferred widths 50, 30 and 40 with two gaps of 10 take 140, and the other 130 gives each
  // child 43.333 more. In the squeezed column the minimums with gaps take 50 and the preferred
  // sizes 90, so 80 lies at (80 - 50) / (90 - 50) = 0.75, and b gets 10 + 0.75 * 30 = 32.5.
  struct Case {
    const char* what;
    bool vertical, control, expandWidth, expandHeight;
    TextAnchor alignment;
    ::Rect a, b, c;  // from the parent's lower-left corner
  } cases[] = {
      // clang-format off
      // Room to spare, shared out evenly above the preferred widths; the height fills the row.
      {"row, expanding", false, true, true, true, TextAnchor::UpperLeft,
       {10, 15, 93.333f, 80}, {113.333f, 15, 73.333f, 80}, {196.667f, 15, 83.333f, 80}},
      // Preferred sizes, the whole row centred and each child on the lower padding.
      {"row, centred", false, true, false, false, TextAnchor::LowerCenter,
       {75, 15, 50, 20}, {135, 15, 30, 40}, {175, 15, 40, 10}},
      // Their own sizes, in the middle of the right padding.
      {"row, own sizes", false, false, false, false, TextAnchor::MiddleRight,
       {140, 40, 60, 30}, {210, 30, 20, 50}, {240, 50, 40, 10}},
      // Too little height for the preferred sizes: three quarters of the way up from the minimums.
      {"column, squeezed", true, true, true, false, TextAnchor::UpperCenter,
       {10, 77.5f, 270, 17.5f}, {10, 35, 270, 32.5f}, {10, 15, 270, 10}},
      // Too tall: the column runs down from the upper padding whatever the alignment says; across,
      // each child stands at the right.
      {"column, own sizes", true, false, false, false, TextAnchor::LowerRight,
       {220, 65, 60, 30}, {260, 5, 20, 50}, {240, -15, 40, 10}},
      // clang-format on
  };
  for (const Case& c : cases) {
    auto parent = Rect("Parent", nullptr, {300, 100});
    Ref<HorizontalOrVerticalLayoutGroup> group;
    if (c.vertical) {
      group = parent->Owner().AddComponent<VerticalLayoutGroup>();
    } else {
      group = parent->Owner().AddComponent<HorizontalLayoutGroup>();
    }
    // The order is left, right, top, bottom.
    group->SetPadding({10, 20, 5, 15});
    group->SetSpacing(10);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.control);
    group->SetChildControlHeight(c.control);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    auto a = Element(parent, {10, 10}, {50, 20});
    // Larger than the parent, so that counting this inactive child, or the ignored one below,
    // would visibly shift the other three.
    auto skipped = Element(parent, {500, 500}, {500, 500});
    skipped->Owner().SetActive(false);
    auto b = Element(parent, {10, 10}, {30, 40});
    auto ignored = Element(parent, {500, 500}, {500, 500});
    ignored->SetIgnoreLayout(true);
    RectOf(ignored).SetAnchoredPosition({7, 8});
    auto c3 = Element(parent, {10, 10}, {40, 10});
    // These sizes count in the cases where the group does not control its children; where it does,
    // it overwrites them.
    RectOf(a).SetSizeDelta({60, 30});
    RectOf(b).SetSizeDelta({20, 50});
    RectOf(c3).SetSizeDelta({40, 10});
    Frame();
    ExpectPlaced(RectOf(a), c.a, std::string(c.what) + ": a");
    ExpectPlaced(RectOf(b), c.b, std::string(c.what) + ": b");
    ExpectPlaced(RectOf(c3), c.c, std::string(c.what) + ": c");
    EXPECT_EQ(RectOf(ignored).AnchoredPosition(), (Vector2{7, 8})) << c.what;
    // Takes the whole tree away, so that the next case lays out its own alone.
    DestroyNow(Value(Ref<SceneObject>(&parent->Owner())));
  }
}

TEST_F(LayoutTest, PreferredSizesFlowUpThroughNestedGroupsToAFitter) {
  auto content = Rect("Content", nullptr, {10, 10});
  // Groups control their children's sizes unless told otherwise, so rows and items take their
  // preferred sizes here.
  auto column = content->Owner().AddComponent<VerticalLayoutGroup>();
  column->SetPadding({10, 10, 10, 10});
  column->SetSpacing(5);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  auto fitter = content->Owner().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<Ref<LayoutElement>> items;
  for (int row = 0; row < 2; ++row) {
    // The rows carry no LayoutElement; the sizes the column reads from them come from their own
    // groups.
    auto line = Rect("Row", content, {1, 1});
    auto group = line->Owner().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(2);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    if (row == 0) {
      items.push_back(Element(line, {0, 0}, {20, 10}));
      items.push_back(Element(line, {0, 0}, {30, 15}));
    } else {
      items.push_back(Element(line, {0, 0}, {40, 25}));
    }
  }
  Frame();
  // The wider first row, 20 + 2 + 30 = 52, sets the width, and the padding adds 10 on each side.
  EXPECT_EQ(content->GetRect().Size(), (Vector2{72, 65}));  // 52 wide rows, 15 + 5 + 25 high
  ExpectPlaced(RectOf(items[1]), {22, 0, 30, 15}, "second item");
  ExpectPlaced(static_cast<RectTransform&>(*RectOf(items[2]).Parent()), {10, 10, 40, 25},
               "second row");

  // One item grows: its row, the column and the fitter follow in the next layout phase.
  items[2]->SetPreferredWidth(100);
  // The minimum of 30 exceeds the preferred height of 25 and wins, so the total height grows from
  // 65 to 70.
  items[2]->SetMinHeight(30);
  EXPECT_EQ(content->GetRect().Size(), (Vector2{72, 65}));
  Frame();
  // The column, its nested rows and the fitter are rebuilt together and count as a single layout.
  EXPECT_EQ(Rebuilt(), 1);
  EXPECT_EQ(content->GetRect().Size(), (Vector2{120, 70}));
  ExpectPlaced(RectOf(items[2]), {0, 0, 100, 30}, "grown item");
  Frame();
  EXPECT_EQ(Rebuilt(), 0);

  // A min-size fit takes the minimums: the items ask for none wide, so the padding and the spacing.
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_EQ(content->GetRect().width, 10 + 2 + 10);
}

TEST_F(LayoutTest, ALayoutRebuildsInTheFrameAfterAChangeOrAtOnceWhenForced) {
  auto parent = Rect("Parent", nullptr, {200, 50});
  auto row = parent->Owner().AddComponent<HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  auto a = Element(parent, {0, 0}, {40, 10});
  auto b = Element(parent, {0, 0}, {60, 10});
  Frame();
  EXPECT_EQ(Rebuilt(), 1);
  // The row still expands its children in height, so b gets all 50 and not its preferred 10.
  ExpectPlaced(RectOf(b), {40, 0, 60, 50}, "b");
  Frame();
  EXPECT_EQ(Rebuilt(), 0);  // nothing changed

  a->SetPreferredWidth(50);
  EXPECT_EQ(Placed(RectOf(b)).x, 40);  // not yet
  Frame();
  EXPECT_EQ(Rebuilt(), 1);
  EXPECT_EQ(Placed(RectOf(b)).x, 50);

  a->SetPreferredWidth(70);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
  EXPECT_EQ(Placed(RectOf(b)).x, 70);

  // An inactive child makes room; a plain child moved in takes a place by its own size.
  a->Owner().SetActive(false);
  Frame();
  EXPECT_EQ(Placed(RectOf(b)).x, 0);
  auto plain = Rect("Plain", nullptr, {25, 5});
  plain->SetParent(parent, false);
  // First in the row, so that its width shows up in the x of b.
  plain->SetSiblingIndex(0);
  Frame();
  EXPECT_EQ(Placed(RectOf(b)).x, 0);  // a plain child asks for nothing
  row->SetChildControlWidth(false);
  // Set again because the row, while it controlled widths, had shrunk this child to 0.
  plain->SetSizeDelta({25, 5});
  Frame();
  EXPECT_EQ(Placed(RectOf(b)).x, 25);
  a->Owner().SetActive(true);
  Frame();
  EXPECT_EQ(Placed(RectOf(b)).x, 25 + 70);  // a keeps the width it was last given
  // The row against the right edge, also when the group is resized.
  row->SetChildAlignment(TextAnchor::UpperRight);
  Frame();
  // b is the last child, so its right edge meets the parent's, and x is the parent's width less
  // its own 60.
  EXPECT_EQ(Placed(RectOf(b)).x, 200 - 60);
  // Resizing the group is enough to bring on a rebuild; neither the row's settings nor a child
  // changes here.
  parent->SetSizeDelta({300, 50});
  Frame();
  EXPECT_EQ(Placed(RectOf(b)).x, 300 - 60);
  Frame();
  EXPECT_EQ(Rebuilt(), 0);
}

TEST_F(LayoutTest, AnImageAsksForItsSpritesSizeUnlessAnElementSaysOtherwise) {
  auto parent = Rect("Parent", nullptr, {300, 100});
  auto row = parent->Owner().AddComponent<HorizontalLayoutGroup>();
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  auto image = SceneObject::Create("Image", parent)->AddComponent<Image>();
  auto after = Element(parent, {0, 0}, {10, 10});
  auto texture = std::make_shared<Texture2D>(64, 32);
  // At 200 pixels per unit the sprite asks for half of what it would at 100: 64 * 100 / 200 = 32.
  image->SetSprite(Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, 200));
  Frame();
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), (Vector2{32, 16}));
  EXPECT_EQ(Placed(RectOf(after)).x, 32);

  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 100));
  Frame();
  EXPECT_EQ(Placed(RectOf(after)).x, 40);
  // An element outranks the image; where it says nothing, the image still counts.
  auto element = image->Owner().AddComponent<LayoutElement>();
  element->SetPreferredWidth(12);
  Frame();
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), (Vector2{12, 20}));
  image->SetEnabled(false);
  // -1 withdraws the element's wish; with the image disabled too, nothing asks for a size and both
  // sides become 0.
  element->SetPreferredWidth(-1);
  Frame();
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), (Vector2{0, 0}));
}

TEST_F(LayoutTest, ATextAsksForItsLineAndForItsHeightWrappedAtTheWidthItIsGiven) {
  auto column = Rect("Column", nullptr, {120, 400});
  auto group = column->Owner().AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  auto text = SceneObject::Create("Text", column)->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("short");
  auto after = Element(column, {0, 0}, {10, 10});
  // Its own fitter sizes a second text to its line.
  auto label = Rect("Label", nullptr, {1, 1})->Owner().AddComponent<Text>();
  label->SetFontSize(20);
  label->SetText("a label");
  auto fitter = label->Owner().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frame();
  // Zero extents leave the text unwrapped, which gives the size of a single line independently of
  // the layout under test.
  const auto oneLine = [](const Text& t) {
    TextGenerator measure;
    return Vector2{measure.GetPreferredWidth(t.GetText(), t.GetGenerationSettings({0, 0})),
                   measure.GetPreferredHeight(t.GetText(), t.GetGenerationSettings({0, 0}))};
  };
  const Vector2 line = oneLine(*text);
  // Ends the test if the font measured next to nothing, as sizes of 0 could let the comparisons
  // below pass without meaning.
  ASSERT_GT(line.x, 20);
  ASSERT_GT(line.y, 15);
  EXPECT_EQ(text->GetRectTransform().GetRect().Size(), (Vector2{120, line.y}));
  EXPECT_EQ(Placed(RectOf(after)).y, 400 - line.y - 10);
  EXPECT_EQ(label->GetRectTransform().GetRect().Size(), oneLine(*label));
  EXPECT_EQ(label->MinWidth(), 0);
  EXPECT_EQ(label->FlexibleWidth(), -1);
  Frame();
  EXPECT_EQ(Rebuilt(), 0);

  // Longer texts: the column's text wraps at the column's width, the label grows; both layouts
  // follow in the next layout phase, and then rest again.
  text->SetText("a text that is far too long for one line of this column");
  label->SetText("a longer label");
  Frame();
  // The column and the label with its own fitter are separate roots, so they count as two layouts.
  EXPECT_EQ(Rebuilt(), 2);
  const float wrapped = text->GetRectTransform().GetRect().height;
  EXPECT_GE(wrapped, 3 * line.y);
  // The preferred height depends on the width the column has given, so widths have to be settled
  // before heights within one rebuild.
  EXPECT_EQ(text->PreferredHeight(), wrapped);
  EXPECT_GT(text->PreferredWidth(), 120);  // on one line
  EXPECT_EQ(Placed(RectOf(after)).y, 400 - wrapped - 10);
  EXPECT_EQ(label->GetRectTransform().GetRect().Size(), oneLine(*label));
  Frame();
  // A height that follows from the width must not mark the layout again, or it would never come to
  // rest.
  EXPECT_EQ(Rebuilt(), 0);

  // A wider column wraps it into fewer lines; a larger size and a disabled text count too.
  column->SetSizeDelta({400, 400});
  Frame();
  EXPECT_LT(text->GetRectTransform().GetRect().height, wrapped);
  const float before = label->GetRectTransform().GetRect().width;
  label->SetFontSize(40);
  Frame();
  // The font size went from 20 to 40, so the width roughly doubles; 1.5 leaves slack for glyph
  // rounding.
  EXPECT_GT(label->GetRectTransform().GetRect().width, 1.5f * before);
  text->SetEnabled(false);
  Frame();
  EXPECT_EQ(text->GetRectTransform().GetRect().height, 0);
}

TEST_F(LayoutTest, ScriptsAndTemplatesBuildLayouts) {
  script::State lua;
  // The height adds up to 3 + 10 + 6 + 20 + 4 = 43, with the upper and lower padding included. The
  // asserts run inside Lua, so a failed one is an error of the script.
  lua.DoString(R"(
    local content = Engine.SceneObject.New("Content")
    local column = content:AddComponent(Engine.VerticalLayoutGroup)
    column.padding = Engine.RectOffset.New(1, 2, 3, 4)
    column.spacing = 6
    column.childAlignment = Engine.TextAnchor.MiddleCenter
    column.childForceExpandHeight = false
    assert(column.padding.bottom == 4 and column.padding.horizontal == 3)
    local fitter = content:AddComponent(Engine.ContentSizeFitter)
    fitter.verticalFit = Engine.FitMode.PreferredSize
    for i = 1, 2 do
      local item = Engine.SceneObject.New("Item", content.transform):AddComponent(Engine.LayoutElement)
      item.preferredHeight = 10 * i
      item.flexibleWidth = 1
    end
    local rect = content.transform
    Engine.LayoutRebuilder.ForceRebuildLayoutImmediate(rect)
    assert(rect.rect.height == 3 + 10 + 6 + 20 + 4, rect.rect.height)
    assert(Engine.LayoutUtility.GetPreferredHeight(rect) == 43)
    assert(Engine.LayoutUtility.GetFlexibleSize(rect, 0) == 1)
    assert(column.preferredHeight == 43)
    Engine.LayoutRebuilder.MarkLayoutForRebuild(rect))");
  EXPECT_ERROR(lua.DoString("Engine.LayoutRebuilder.ForceRebuildLayoutImmediate(nil)"),
               "rectangle");

  // Enums are given by name, and padding sides left out become 0. With childControlWidth false,
  // the preferred width of 20 on A has no effect on the row's width.
  const auto original = ReadTemplate(ParseJson(R"({"name": "Row",
      "components": [{"type": "HorizontalLayoutGroup", "padding": {"left": 5}, "spacing": 3,
                      "childAlignment": "LowerRight", "childControlWidth": false},
                     {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}],
      "children": [{"name": "A", "components": [{"type": "LayoutElement", "preferredWidth": 20}]},
                   {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [7, 7]}]}]})"),
                                     nullptr);
  const auto copy = Instantiate(*original);
  const auto row = copy->GetComponent<HorizontalLayoutGroup>();
  EXPECT_EQ(row->Padding(), (RectOffset{5, 0, 0, 0}));
  EXPECT_EQ(row->ChildAlignment(), TextAnchor::LowerRight);
  EXPECT_FALSE(row->ChildControlWidth());
  Frame();
  // Uncontrolled, A keeps its size of 100 and B its 7.
  EXPECT_EQ(static_cast<RectTransform&>(copy->GetTransform()).GetRect().width, 5 + 100 + 3 + 7);
}

}  // namespace
