/*
 * Opens, closes and focuses sections of a collapsible list inside a scroll view, then checks their
 * sizes, the order of their callbacks and the scroll position. Build must run first in a test,
 * because it creates the view for the chosen axis and registers the three nodes from Lua. Tests
 * then act through button clicks or Lua calls and step frames, since both the animation and the
 * layout need them. Positions are compared as the gap between a node's leading edge and the
 * viewport's.
 */
#include "game/widgets/collapse_list.h"

#include <cmath>

#include "game/game.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace engine;
using base::Value;
using Game::CollapseListView;
using Game::CollapseNode;

namespace {

// A 200 x 300 screen that a scroll view fills. Its content stacks three sections (headers 50 long,
// bodies 300 when open) after a padding of 10, along the list's axis; the scripts register them
// as `nodes[1..3]` of `list` and note their functions' calls in `heard`.
class CollapseListTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(Game::DescribeGame); }
  CollapseListTest() {
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    Global<Window>().Open({.width = 200, .height = 300, .headless = true});
    root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
  }
  // An axis of 1 stacks the sections downwards and 0 places them side by side. The bottom padding
  // is used just for the vertical list.
  void Build(int axis = 1, int bottomPadding = 0) {
    auto view = SceneObject::Create("View", &root->GetTransform());
    // The view is assembled while inactive, so the scroll view and the list have their content and
    // axis before they start.
    view->SetActive(false);
    Fill(view->AddComponent<Image>()->GetRectTransform());
    scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = axis == 0;
    scroll->vertical = axis == 1;
    // Clamped movement without inertia keeps the content inside its limits and stops it from
    // drifting on, so the list's own scrolling decides the final position.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    list = view->AddComponent<CollapseListView>();
    list->axis = axis;
    auto content = SceneObject::Create("Content", &view->GetTransform());
    scroll->content = content->AddComponent<RectTransform>();
    RectTransform& rect = *scroll->content;
    // The content is pinned to the view's leading edge and stretched across the other axis. With
    // the pivot at the top left it grows down or to the right, and an anchored position of zero
    // means the start of the list.
    rect.SetAnchorMin(axis == 1 ? Vector2{0, 1} : Vector2{0, 0});
    rect.SetAnchorMax({axis == 1 ? 1.f : 0.f, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, 0});
    Ref<HorizontalOrVerticalLayoutGroup> group;
    if (axis == 1) {
      group = content->AddComponent<VerticalLayoutGroup>();
    } else {
      group = content->AddComponent<HorizontalLayoutGroup>();
    }
    // The group sets the sections' sizes from their layout elements. Forced expansion is off, as
    // it would share spare room among the sections and a closed one would no longer measure 50.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetPadding(axis == 1 ? RectOffset{0, 0, 10, bottomPadding} : RectOffset{10, 0, 0, 0});
    // The content's length follows the sections as they open and close, and with it the distance
    // that can be scrolled.
    auto fitter = content->AddComponent<ContentSizeFitter>();
    if (axis == 1) {
      fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    } else {
      fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    for (int i = 1; i <= 3; ++i) {
      auto section = SceneObject::Create("Section" + std::to_string(i), &content->GetTransform());
      section->AddComponent<RectTransform>()->SetSizeDelta({200, 300});
      SceneObject::Create("Header", &section->GetTransform())->AddComponent<Button>();
    }
    view->SetActive(true);
    lua->State()->Globals().Set(Value("list"), Value(list));
    lua->State()->Globals().Set(Value("content"), Value(content));
    // The section serves as both the node and its container, and its header is the object that is
    // clicked. Both sizes are set before InitLayoutElement. Lua makes a new `i` for each turn of
    // the loop, so every function reports its own number.
    Run(R"(
      heard = ""
      nodes = {}
      for i = 1, 3 do
        local section = content.transform:GetChild(i - 1).sceneObject
        local node = list:RegChildNode(section, section.transform:GetChild(0).sceneObject, section)
        node.startSize = 50
        node.endSize = 300
        node:InitLayoutElement()
        node.beforeStatusChange = function(on) heard = heard .. "before" .. i .. tostring(on) .. " " end
        node.afterStatusChanged = function(on) heard = heard .. "after" .. i .. tostring(on) .. " " end
        nodes[i] = node
      end
    )");
    // One frame lets the layout settle before a test reads any size.
    Frames();
  }
  static void Fill(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  static void Frames(int count = 1, double seconds = 1 / 60.0) {
    for (int i = 0; i < count; ++i) RunFrame(seconds);
  }
  // Counts from 1, like `nodes` in the scripts.
  Ref<CollapseNode> Node(int i) const { return list->children[static_cast<size_t>(i - 1)]; }
  float Size(int i, int axis = 1) const { return Node(i)->container->GetRect().Size()[axis]; }
  void Click(int i) { Node(i)->button->onClick.Invoke(); }
  // How far the node's leading edge lies from the viewport's, in the world.
  float EdgeGap(int i, int axis = 1) const {
    // World y grows upwards, so a node 10 below the view's top gives -10, while one 10 to the
    // right of its left edge gives +10.
    const int corner = 1;  // top-left
    return Node(i)->container->GetWorldCorners()[corner][axis] -
           scroll->ViewRect().GetWorldCorners()[corner][axis];
  }

  Ref<SceneObject> root;
  Ref<Framework::LuaManager> lua;
  Ref<ScrollRect> scroll;
  Ref<CollapseListView> list;
};

TEST_F(CollapseListTest, AClickOpensOneSectionClosesItsSiblingsAndEndsOnTheExactSize) {
  Build();
  EXPECT_FLOAT_EQ(Size(1), 50);
  Click(1);
  // Both functions have run within the click itself, before the size animation gets its first
  // frame.
  EXPECT_EQ(Heard(), "before1true after1true ");
  // At ten frames a second the animation ends on its last frame's lerp, and then on the target.
  Frames(8, 0.1);
  EXPECT_FLOAT_EQ(Size(1), 300);
  Click(2);
  // The opened node reports first, and then the sibling that closes because of it.
  EXPECT_EQ(Heard(), "before2true after2true before1false after1false ");
  Frames(8, 0.1);
  EXPECT_FLOAT_EQ(Size(1), 50);
  EXPECT_FLOAT_EQ(Size(2), 300);
  // A closing click leaves no current node and closes nothing else.
  Click(2);
  EXPECT_EQ(Heard(), "before2false after2false ");
  EXPECT_FALSE(list->CurrentNode());
  // Already in the asked state: no calls.
  Run("nodes[3]:Collapse(); nodes[1]:Expand(); nodes[1]:Expand(false)");
  EXPECT_EQ(Heard(), "before1true after1true ");
}

TEST_F(CollapseListTest, WithoutElasticityTheSizeChangesAtTheNextFrame) {
  Build();
  list->elasticity = 0;
  Run("nodes[2]:Expand()");
  Frames();
  EXPECT_FLOAT_EQ(Size(2), 300);
  Run("nodes[2]:Collapse()");
  Frames();
  EXPECT_FLOAT_EQ(Size(2), 50);
}

TEST_F(CollapseListTest, AnOpenedSectionScrollsToTheTopOfTheView) {
  Build();
  // With section 3 open the content is 10 + 50 + 50 + 300 = 410 long and can scroll by 110. The
  // section starts at 110, so a scroll of 100 leaves it 10 below the top.
  Click(3);
  Frames(60);
  // The content's padding stays in view above it.
  EXPECT_NEAR(EdgeGap(3), -10, 0.5);
  // Once there, a focus again does nothing; one to the first section goes back at once.
  Run("list:FocusToCurrNode(); list:FocusToNode(1, true); list:FocusToNode(4, true)");
  // There is no fourth node, so the last call changes neither the position nor the current node.
  EXPECT_NEAR(EdgeGap(1), -10, 0.5);
  EXPECT_NEAR(scroll->content->AnchoredPosition().y, 0, 0.5);
  EXPECT_EQ(list->CurrentNode(), Node(1));
}

TEST_F(CollapseListTest, ASidewaysListFocusesWithoutAJumpAndEndsWithTheNodeAtTheLeft) {
  Build(0);
  // With the first section open at once there is something to scroll from the start.
  Run("nodes[1]:Expand(true)");
  Frames();
  // Section 1 shrinks while section 3 grows, so the target of the scroll moves during the
  // animation.
  Click(3);
  // The animation starts from the node's own place: the view glides, it never jumps.
  float x = scroll->content->AnchoredPosition().x;
  for (int i = 0; i < 3; ++i) {
    Frames();
    const float now = scroll->content->AnchoredPosition().x;
    // Scrolling to the right moves the content to the left, so x may fall or stay but not rise,
    // and it falls by less than 15 units a frame.
    EXPECT_LE(now, x);
    EXPECT_LT(x - now, 15);
    x = now;
  }
  Frames(60);
  EXPECT_FLOAT_EQ(Size(3, 0), 300);
  EXPECT_NEAR(EdgeGap(3, 0), 10, 0.5);
}

TEST_F(CollapseListTest, AContentAsLongAsTheViewKeepsItsPosition) {
  Build(1, 140);  // 10 + 3 x 50 + 140 = 300
  ASSERT_FLOAT_EQ(scroll->content->GetRect().height, 300);
  const Vector2 before = scroll->content->AnchoredPosition();
  Run("list:FocusToNode(3, true); list:FocusToNode(2)");
  Frames(60);
  EXPECT_EQ(scroll->content->AnchoredPosition(), before);
  // The normalized position is a share of the length that sticks out of the view, here 300 - 300 =
  // 0, and a plain division by that would not be finite.
  EXPECT_TRUE(std::isfinite(scroll->NormalizedPosition().y));
}

TEST_F(CollapseListTest, RegistrationNeedsAllThreeObjectsAndFocusNeedsAScrollView) {
  Build();
  // A missing object gives nil back and adds no child, so the count stays at three.
  EXPECT_EQ(Run("return list:RegChildNode(nil, content, content)"), Value());
  EXPECT_EQ(Run("return #list.children"), Value(3));
  // For a top-level node the list is both root and parent; a nested one, registered below, keeps
  // the list as its root but has the node as its parent.
  EXPECT_EQ(Run("return nodes[1].rootCtrl == list and nodes[1].parent == list"), Value(true));
  Run(R"(
    local inner = Engine.SceneObject.New("Inner", nodes[1].transform)
    inner:AddComponent(Engine.RectTransform)
    child = nodes[1]:RegChildNode(inner, inner, inner)
  )");
  EXPECT_EQ(Run("return child.rootCtrl == list and child.parent == nodes[1]"), Value(true));
  // The error comes as soon as the component is added to an object without a scroll view, with no
  // frame run in between.
  SceneObject::Create("Bare")->AddComponent<CollapseListView>();
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr(
                  "FocusOnExpand is set true but there is no ScrollView on current game object!")));
}

}  // namespace
