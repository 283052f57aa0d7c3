/*
 * Drives the UI event system in a headless window and compares the exact order of the pointer
 * events that test components write down. A test builds canvases and graphics, feeds the mouse,
 * fingers or keys through Input, runs frames to have the input handled, and then takes the notes
 * out with Heard. Input has no effect on the notes until a frame runs. Taking the notes also
 * empties the list, so an expectation covers what came since the list was last emptied. The list
 * is shared by the whole process, which is why the fixture clears it before a test begins.
 */
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Global because components are made by AddComponent without arguments and so have no way back to
// the fixture.
std::vector<std::string> heard;

// Writes down every pointer event its object hears, as "object event".
struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IInitializePotentialDragHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler,
                  IScrollHandler {
  // The tests compare these strings whole, so a change to the wording or to an object's name
  // breaks the expectations that spell it out.
  void Note(const std::string& what) { heard.push_back(Owner().Name() + " " + what); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  // The id tells the pointers apart: -1 for the left mouse button, -2 for the right one, and a
  // finger's own number for a touch.
  void OnPointerDown(PointerEventData& data) override {
    Note("down " + std::to_string(data.pointerId));
  }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& data) override {
    Note("click " + std::to_string(data.clickCount));
  }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("potential"); }
  // Writes where the press was, not where the pointer is now. A press at x 10 that becomes a drag
  // at x 70 reads "begin 10". The cast cuts off fractions.
  void OnBeginDrag(PointerEventData& data) override {
    Note("begin " + std::to_string(int(data.pressPosition.x)));
  }
  // The delta is the way since the previous frame, not since the press.
  void OnDrag(PointerEventData& data) override {
    Note("drag " + std::to_string(int(data.delta.x)));
  }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  void OnScroll(PointerEventData& data) override {
    Note("scroll " + std::to_string(int(data.scrollDelta.y)));
  }
};

// Only clicks: a press on it goes to the nearest ancestor that takes downs, or to it.
struct ClickOnly : Behaviour, IPointerClickHandler {
  void OnPointerClick(PointerEventData&) override { heard.push_back(Owner().Name() + " click"); }
};

// Lets rays through on the right half of its 20 pixels wide rectangle only.
struct RightHalf : Behaviour, ICanvasRaycastFilter {
  // Make puts the pivot in the bottom-left corner, so Position is the left edge. For a rectangle
  // that starts at x 0, a ray at 15 passes since 15 >= 10, and one at 5 does not.
  bool IsRaycastLocationValid(Vector2 point, const Ref<Camera>&) override {
    return point.x >= GetTransform().Position().x + 10;
  }
};

class PointerEventsTest : public ProcessTest {
 protected:
  // Registration is for the whole suite, not for each test. The engine's own types go in first, as
  // the test types name Behaviour as their base.
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      types.Class<Recorder, Behaviour>("Test.Recorder");
      types.Class<ClickOnly, Behaviour>("Test.ClickOnly");
      types.Class<RightHalf, Behaviour>("Test.RightHalf");
    });
  }
  // All positions in the tests are pixels of this 100 x 80 window, counted from its bottom-left
  // corner.
  PointerEventsTest() {
    heard.clear();
    Global<Window>().Open({.width = 100, .height = 80, .headless = true});
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    // With the pointer outside, the first frame of a test finds nothing under it, and the "enter"
    // notes come only once the test moves the mouse itself.
    Input::MoveMouse({-1, -1});  // off the screen
  }

  // The raycaster is what lets the event system find graphics on this canvas. The order becomes
  // part of the name, so canvases of different orders can be told apart.
  static Ref<Canvas> MakeCanvas(int order = 0) {
    auto object = SceneObject::Create("Canvas" + std::to_string(order));
    auto canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
  }
  // From the bottom-left corner of the parent, in pixels.
  template <class T = Image>
  static Ref<T> Make(const Ref<Component>& parent, const std::string& name, Rect area) {
    // Objects made later under the same parent are drawn later and so lie on top. The order of the
    // Make calls in a test therefore decides which graphic a press meets first.
    auto object = SceneObject::Create(name, &parent->GetTransform());
    auto graphic = object->AddComponent<T>();
    RectTransform& rect = graphic->GetRectTransform();
    // With both anchors and the pivot in one corner, the size delta is the size itself and the
    // anchored position is the bottom-left corner, so the area can be passed on unchanged.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Min());
    return graphic;
  }
  // Listening also changes the outcome: an object with a Recorder takes presses, drags and scrolls
  // that would otherwise go on to an ancestor.
  static Ref<Recorder> Listen(const Ref<Component>& on) {
    return on->Owner().AddComponent<Recorder>();
  }
  // A fixed step makes time countable: 20 frames are a third of a second.
  static void Frame() { RunFrame(1 / 60.0); }
  // Press and release get a frame each. The pointer stays where it clicked, so a second click at
  // the same place brings no new "enter".
  static void Click(Vector2 at) {
    Input::MoveMouse(at);
    Input::PressMouse(0);
    Frame();
    Input::ReleaseMouse(0);
    Frame();
  }
  // Hands over the notes and leaves an empty list behind in one step.
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

using testing::ElementsAre;

// Top covers (10, 10) to (40, 40) and is hit at (20, 20), but has no handler, so its parent Panel
// takes the press. Below lies under the same point and hears nothing, as it is a sibling and not
// an ancestor.
TEST_F(PointerEventsTest, APressGoesToTheTopGraphicAndItsAncestorsHearWhatItDoesNotTake) {
  auto canvas = MakeCanvas();
  auto below = Make(canvas, "Below", {0, 0, 30, 30});  // drawn first
  auto panel = Make(canvas, "Panel", {0, 0, 60, 60});
  auto top = Make(panel, "Top", {10, 10, 30, 30});
  Listen(panel);
  Listen(below);
  Frame();

  Click({20, 20});
  EXPECT_THAT(Heard(), ElementsAre("Panel enter", "Panel down -1", "Panel potential", "Panel up",
                                   "Panel click 1"));
  // Pointer ids from the mouse's right button, and the click count of quick repeats.
  Input::PressMouse(1);
  Frame();
  Input::ReleaseMouse(1);
  Frame();
  Click({20, 20});
  Click({20, 20});
  // Each button counts its own clicks. The right button starts at 1, and the left one goes on from
  // its earlier click to 2 and 3 although the right click came in between.
  EXPECT_THAT(Heard(),
              ElementsAre("Panel down -2", "Panel potential", "Panel up", "Panel click 1",
                          "Panel down -1", "Panel potential", "Panel up", "Panel click 2",
                          "Panel down -1", "Panel potential", "Panel up", "Panel click 3"));
  // A pause of 20 / 60 s is long enough to end the series, so the next click counts as 1 again.
  for (int i = 0; i < 20; ++i) Frame();
  Click({20, 20});
  EXPECT_THAT(Heard(),
              ElementsAre("Panel down -1", "Panel potential", "Panel up", "Panel click 1"));

  // A graphic that takes no rays lets the press through to what lies below it.
  top->raycastTarget = false;
  panel->raycastTarget = false;
  // The point (5, 5) lies in Panel and Below but outside Top, so it is Panel's flag that decides
  // here. The mouse moves and presses within one frame, and the hover changes are told before the
  // press.
  Click({5, 5});
  EXPECT_THAT(Heard(), ElementsAre("Panel exit", "Below enter", "Below down -1", "Below potential",
                                   "Below up", "Below click 1"));
}

TEST_F(PointerEventsTest, APressAndAReleaseBetweenTwoFramesAreSpreadOverBoth) {
  auto image = Make(MakeCanvas(), "Image", {0, 0, 50, 50});
  Listen(image);
  Frame();
  Input::MoveMouse({10, 10});
  // Three changes of one button are queued before a frame runs. They come out one per frame: down,
  // up, then down again, so no press is lost however quick it was.
  Input::PressMouse(0);
  Input::ReleaseMouse(0);
  Input::PressMouse(0);
  // Keys are spread in the same way, and independently of the mouse: the first frame shows both
  // the button and the key going down.
  Keyboard::Press("a");
  Keyboard::Release("a");
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown("a"));
  EXPECT_FALSE(Input::GetKeyUp("a"));
  // The release is still waiting, so there is no "up" or click yet.
  EXPECT_THAT(Heard(), ElementsAre("Image enter", "Image down -1", "Image potential"));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp("a"));
  EXPECT_FALSE(Input::GetKey("a"));
  EXPECT_THAT(Heard(), ElementsAre("Image up", "Image click 1"));
  // The second press, queued before the first frame, arrives only now, in the third.
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The queue is empty. "Down" holds for a single frame, while the button itself stays held
  // because no release followed.
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  // A tap of a finger too, moves included.
  Input::TouchDown(1, {20, 20});
  // The first frame shows the finger where it came down, at x 20. The move and the lift then share
  // the second frame, which reports Ended at x 22.
  Input::TouchMove(1, {22, 20});
  Input::TouchUp(1, {22, 20});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{20, 20}));
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{22, 20}));
  Frame();
  // An ended touch stays in the list for the frame that reports its end and is gone in the next.
  EXPECT_EQ(Input::TouchCount(), 0);
}

// The press at (10, 10) hits Pressed, which takes clicks only, so Handle above it takes the press
// and later the drag. Handle spans x 0 to 40 and Pad x 60 to 100.
TEST_F(PointerEventsTest, ADragBeginsBeyondTheThresholdAndEndsWithADropInsteadOfAClick) {
  auto canvas = MakeCanvas();
  auto handle = Make(canvas, "Handle", {0, 0, 40, 40});
  auto pad = Make(canvas, "Pad", {60, 0, 40, 40});
  auto pressed = Make(handle, "Pressed", {0, 0, 20, 20});
  Listen(handle);
  Listen(pad);
  pressed->Owner().AddComponent<ClickOnly>();
  Frame();
  Input::MoveMouse({10, 10});
  Input::PressMouse(0);
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Handle enter", "Handle down -1", "Handle potential"));
  Input::MoveMouse({15, 10});  // within ten pixels of the press
  Frame();
  EXPECT_THAT(Heard(), ElementsAre());
  // The pointer is now 60 pixels from the press, so the drag begins. The begin event still tells
  // of x 10, and the first delta is 70 - 15 = 55, the way since the last frame.
  Input::MoveMouse({70, 10});
  Frame();
  EXPECT_THAT(Heard(),
              ElementsAre("Handle exit", "Pad enter", "Handle begin 10", "Handle drag 55"));
  // The release goes to Handle, which took the press, although the pointer is over Pad. Pad gets
  // the drop, and it comes before the end of the drag, so a drop handler runs while the drag is
  // still open.
  Input::ReleaseMouse(0);
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Handle up", "Pad drop", "Handle end"));

  // The object that took the press is told of the release when a drag starts elsewhere.
  Input::MoveMouse({5, 5});
  Input::PressMouse(0);
  Frame();
  handle->Owner().GetComponent<Recorder>()->SetEnabled(false);
  // Drops the notes of the press, so the empty list expected below speaks of the move and the
  // release alone.
  heard.clear();
  // The point (30, 30) is inside Handle but outside Pressed, which ends at 20.
  Input::MoveMouse({30, 30});
  Frame();
  Input::ReleaseMouse(0);
  Frame();
  EXPECT_THAT(Heard(), ElementsAre());  // no click for Pressed after a drag
}

TEST_F(PointerEventsTest, RaysMeetRectanglesThatTheirFiltersLetThrough) {
  // Builds a mesh without vertices, which shows that a ray is tested against the rectangle and not
  // against what is drawn.
  struct Empty : Graphic {
    void OnPopulateMesh(VertexHelper&) override {}
  };
  auto canvas = MakeCanvas();
  auto back = Make(canvas, "Back", {0, 0, 100, 80});
  auto empty = Make<Empty>(canvas, "Empty", {0, 0, 20, 20});
  auto masked = Make(canvas, "Mask", {40, 0, 20, 20});
  masked->Owner().AddComponent<Mask>();
  auto inMask = Make(masked, "InMask", {0, 0, 40, 40});  // sticks out of its mask
  auto grouped = Make(canvas, "Grouped", {70, 0, 20, 20});
  auto group = grouped->Owner().AddComponent<CanvasGroup>();
  auto filtered = Make(canvas, "Filtered", {0, 50, 20, 20});
  filtered->Owner().AddComponent<RightHalf>();
  // Mask is left out on purpose of the expectations: it is no child of Back, so a ray that stopped
  // at it would give "nothing" instead of a name.
  for (const Ref<Component>& each :
       std::initializer_list<Ref<Component>>{back, empty, inMask, grouped, filtered}) {
    Listen(each);
  }
  Frame();
  EXPECT_EQ(empty->BuiltMesh().CurrentVertCount(), 0);
  // Clicks and returns the name of the object that noted the click, by cutting the line before "
  // click". Taking the notes on each call keeps one click from leaking into the next.
  const auto target = [](Vector2 at) {
    Click(at);
    const auto seen = Heard();
    for (const std::string& line : seen) {
      if (const size_t click = line.find(" click"); click != std::string::npos) {
        return line.substr(0, click);
      }
    }
    return std::string("nothing");
  };
  EXPECT_EQ(target({10, 10}), "Empty");
  EXPECT_EQ(target({45, 5}), "InMask");
  EXPECT_EQ(target({45, 30}), "Back");  // outside its mask
  EXPECT_EQ(target({75, 5}), "Grouped");
  group->blocksRaycasts = false;
  // InMask's own rectangle reaches to x 80 and covers this point too. That Back is hit needs both
  // the group to let rays through and the mask, which ends at x 60, to hold InMask back.
  EXPECT_EQ(target({75, 5}), "Back");
  EXPECT_EQ(target({15, 55}), "Filtered");
  EXPECT_EQ(target({5, 55}), "Back");
}

// Entering tells the object under the pointer and then its ancestors, up to the first one that was
// already entered. Leaving goes the same way, from the inside out.
TEST_F(PointerEventsTest, EnteringASiblingLeavesOnlyWhatTheTwoDoNotShare) {
  auto canvas = MakeCanvas();
  auto row = Make(canvas, "Row", {0, 0, 100, 40});
  auto left = Make(row, "Left", {0, 0, 40, 40});
  auto right = Make(row, "Right", {50, 0, 40, 40});
  auto inner = Make(right, "Inner", {10, 10, 10, 10});
  for (const Ref<Component>& each :
       std::initializer_list<Ref<Component>>{row, left, right, inner}) {
    Listen(each);
  }
  Frame();
  Input::MoveMouse({10, 10});
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Left enter", "Row enter"));
  // Inner spans (60, 10) to (70, 20). Row holds both Left and Right, so it hears neither an exit
  // nor an enter.
  Input::MoveMouse({65, 15});
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Left exit", "Inner enter", "Right enter"));
  // Still inside Right but no longer in Inner. Right was entered already as Inner's parent and is
  // not entered again.
  Input::MoveMouse({52, 5});
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Inner exit"));
  Input::MoveMouse({10, 70});
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Right exit", "Row exit"));
}

TEST_F(PointerEventsTest, FingersArePointersOfTheirOwnThatLeaveWhenTheyLift) {
  auto canvas = MakeCanvas();
  auto left = Make(canvas, "Left", {0, 0, 40, 40});
  auto right = Make(canvas, "Right", {50, 0, 40, 40});
  Listen(left);
  Listen(right);
  Frame();
  // Both fingers land in one frame and are handled one after the other, so the notes for Left are
  // complete before those for Right begin.
  Input::TouchDown(3, {10, 10});
  Input::TouchDown(4, {60, 10});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_THAT(Heard(), ElementsAre("Left enter", "Left down 3", "Left potential", "Right enter",
                                   "Right down 4", "Right potential"));
  // Finger 3 stays in the list at index 0 for the frame of its end, which is why finger 4 is still
  // at index 1 below.
  Input::TouchUp(3, {10, 10});
  Input::TouchMove(4, {62, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{2, 0}));
  // Unlike the mouse, a lifted finger hovers over nothing, so an exit follows the click. Finger 4
  // moved 2 pixels, too little to begin a drag.
  EXPECT_THAT(Heard(), ElementsAre("Left up", "Left click 1", "Left exit"));
  Input::TouchCancel(4);
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Right up", "Right click 1", "Right exit"));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerEventsTest, TheCanvasSortedLastTakesThePointerAndScrollingReachesAnAncestor) {
  auto low = Make(MakeCanvas(5), "Low", {0, 0, 50, 50});
  auto high = MakeCanvas(7);
  auto panel = Make(high, "Panel", {0, 0, 50, 50});
  auto child = Make(panel, "Child", {0, 0, 20, 20});
  Listen(low);
  Listen(panel);
  Frame();
  // Low, Panel and Child all cover (10, 10). The canvas of order 7 wins over that of order 5, and
  // Child has no scroll handler, so the scroll climbs to Panel.
  Input::MoveMouse({10, 10});
  Input::ScrollMouse({0, -2});
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Panel enter", "Panel scroll -2"));
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject());
  // Order 3 now puts this canvas below the other. The mouse does not move, so the exit and enter
  // show that the hover is worked out anew each frame.
  high->SetSortingOrder(3);
  Frame();
  EXPECT_THAT(Heard(), ElementsAre("Panel exit", "Low enter"));
  // A caller can cast rays with data of its own that holds just a position. The hits come topmost
  // first: by canvas order, then within a canvas the child before the parent it is drawn over.
  PointerEventData data;
  data.position = {10, 10};
  const auto results = EventSystem::Current()->RaycastAll(data);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].gameObject->Name(), "Low");
  EXPECT_EQ(results[1].gameObject->Name(), "Child");
  EXPECT_EQ(results[2].gameObject->Name(), "Panel");
}

TEST_F(PointerEventsTest, ScriptsHearPointerEventsThroughATriggerAndReadTheirData) {
  script::State lua;
  // The heard in this script is a Lua global, separate from the C++ list. The script sets only a
  // size, so Spot stays in the middle of the canvas.
  lua.DoString(R"(
    local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
    canvas.sceneObject:AddComponent(Engine.GraphicRaycaster)
    local object = Engine.SceneObject.New("Spot", canvas.transform)
    local image = object:AddComponent(Engine.Image)
    image.rectTransform.sizeDelta = Engine.Vector2.New(40, 40)
    local trigger = object:AddComponent(Engine.EventTrigger)
    heard = {}
    trigger:AddEntry(Engine.EventTriggerType.PointerClick).callback:AddListener(function(data)
      heard[#heard + 1] = string.format("click %s %d at %d,%d by %d over %s", data.pointerPress.name,
        data.clickCount, data.position.x, data.position.y, data.pointerId,
        data.pointerCurrentRaycast.gameObject.name)
    end)
    trigger:AddEntry(Engine.EventTriggerType.PointerDown).callback:AddListener(function(data)
      heard[#heard + 1] = "down " .. tostring(Engine.Input.GetMouseButtonDown(0))
      data:Use()
    end)
  )",
               "events");
  Frame();
  Click({50, 40});  // the middle of the screen
  // "down true" shows that Input already reports the button as down while the handlers of that
  // frame run.
  EXPECT_EQ(lua.DoString("return table.concat(heard, '; ')"),
            Value("down true; click Spot 1 at 50,40 by -1 over Spot"));
  // The script marked the data as used in its down handler. The mark does not outlast that event,
  // since the same pointer's data reads unused after the click.
  EXPECT_TRUE(EventSystem::Current()->GetPointerData(-1)->used == false);
}

}  // namespace

namespace {

TEST_F(PointerEventsTest, AnImageWithAnAlphaThresholdLetsRaysThroughItsClearPixels) {
  // Opaque in its left border, clear elsewhere.
  auto texture = std::make_shared<Texture2D>(8, 8);
  texture->bilinear = false;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {1, 1, 1, x < 2 ? 1.0f : 0.0f});
  auto canvas = MakeCanvas();
  auto back = Make(canvas, "Back", {0, 0, 100, 80});
  auto shape = Make(canvas, "Shape", {0, 0, 40, 40});
  // The last argument gives a border of two pixels on each side. It plays no part until the image
  // is switched to Sliced.
  shape->SetSprite(Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2}));
  Listen(back);
  Listen(shape);
  Frame();
  // Reads the hovered object without a null check. That holds because Back covers the whole
  // screen, so there is something under any point the test uses.
  const auto over = [](Vector2 at) {
    Input::MoveMouse(at);
    Frame();
    return EventSystem::Current()->GetPointerData(-1)->pointerEnter->Name();
  };
  EXPECT_EQ(over({30, 10}), "Shape");  // no threshold: the whole rectangle
  // Stretched over 40 pixels, each of the 8 texels is 5 pixels wide. At x 5 the ray meets texel 1
  // with alpha 1, at x 30 texel 6 with alpha 0, which is under the threshold.
  shape->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_EQ(over({5, 10}), "Shape");  // stretched, the border is ten pixels wide
  EXPECT_EQ(over({30, 10}), "Back");
  // Sliced, the border keeps its two pixels.
  shape->SetImageType(ImageType::Sliced);
  // x 1 falls in the left border. x 5 falls in the middle part, where the clear texels 2 to 5 are
  // stretched over the remaining 36 pixels.
  EXPECT_EQ(over({1, 10}), "Shape");
  EXPECT_EQ(over({5, 10}), "Back");
}

}  // namespace

namespace {

TEST_F(PointerEventsTest, ACameraCanvasIsHitAlongTheCamerasRaysAndNotFromBehind) {
  auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  // Off the origin on all three axes, so positions must really be worked out from the camera. With
  // a plane distance of 10 the canvas stands at z = -5 + 10 = 5.
  camera->GetTransform().SetLocalPosition({3, 2, -5});
  auto canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 10;
  auto front = Make(canvas, "Front", {10, 10, 30, 30});
  auto back = Make(canvas, "Back", {60, 10, 30, 30});
  // Turns about the pivot, which Make put on the left edge, so the rectangle swings from x 60 ..
  // 90 over to x 30 .. 60 and shows its back.
  back->GetTransform().SetLocalRotation(Quaternion::Euler({0, 180, 0}));
  Listen(front);
  Listen(back);
  Frame();
  Click({20, 20});
  EXPECT_THAT(Heard(), ElementsAre("Front enter", "Front down -1", "Front potential", "Front up",
                                   "Front click 1"));
  const auto data = EventSystem::Current()->GetPointerData(-1);
  EXPECT_EQ(data->PressEventCamera(), Ref<Camera>(camera));
  // The canvas stands ten units ahead; the ray to it runs slantwise, so it is longer.
  const Vector3 hit = data->pointerPressRaycast.worldPosition;
  EXPECT_NEAR(hit.z, 5, 0.01);
  // The distance is measured along the ray from the ray's own origin, so that origin is the point
  // to compare with.
  const Vector3 from = camera->ScreenPointToRay({20, 20, 0}).origin;
  EXPECT_NEAR(data->pointerPressRaycast.distance, Distance(hit, from), 0.01);
  EXPECT_GT(data->pointerPressRaycast.distance, 10);
  // Turned about its left edge, the other one covers 30 .. 60 seen from behind, and lets the ray
  // through unless it is asked not to.
  Click({50, 20});
  EXPECT_THAT(Heard(), ElementsAre("Front exit"));
  canvas->Owner().GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
  Click({50, 20});
  EXPECT_THAT(Heard(), testing::Contains("Back click 1"));
  // x 75 lies where Back would be without its turn. No click there shows that the hit follows the
  // turned rectangle.
  Click({75, 20});
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("Back click 1")));
}

}  // namespace
