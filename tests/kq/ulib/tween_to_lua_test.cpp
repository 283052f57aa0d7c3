// Every member of the scripts' tween wrapper, made through the facade as a screen makes it, and
// judged by what it does to its target's members: a step that builds and moves nothing fails here.
#include <regex>
#include <set>

#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;

namespace {

// The target `o` is a child of `parent`, which stands at x = 100 and is turned by 10 degrees
// around z, so that a world member and its local twin read apart. It has a layout rectangle, an
// image and a canvas group; `a` and `b` are two plain objects.
constexpr std::string_view kScene = R"(
  U = kq.ulib.UtilToLua
  parent = Engine.SceneObject.New("parent")
  parent:AddComponent(Engine.Image)
  parent.transform.position = Engine.Vector3.New(100, 0, 0)
  parent.transform.localEulerAngles = Engine.Vector3.New(0, 0, 10)
  o = Engine.SceneObject.New("o")
  image = o:AddComponent(Engine.Image)
  group = o:AddComponent(Engine.CanvasGroup)
  o.transform:SetParent(parent.transform, false)
  rect = o:GetRectTransform()
  a = Engine.SceneObject.New("a")
  b = Engine.SceneObject.New("b")
  function lx() return o.transform.localPosition.x end
  function ly() return o.transform.localPosition.y end
  heard = ""
  function hear(word) return function() heard = heard .. word .. " " end end
  -- Numbers to three places, so that a case reads as it would be written.
  function show(...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[i] = type(v) == "number" and string.format("%g", math.floor(v * 1000 + 0.5) / 1000)
                 or tostring(v)
    end
    return table.concat(parts, " ")
  end
)";

class TweenToLuaTest : public LauncherTest {
 public:
  TweenToLuaTest() {
    Frame();
    Run(kScene);
  }

  base::Value Run(std::string_view script) { return lua.DoString(script); }
  double Number(const std::string& expression) { return Run("return " + expression).As<double>(); }
  std::string Show(const std::string& expression) {
    return Run("return show(" + expression + ")").As<std::string>();
  }

  // A script's chain of steps, then what it must see: each check may first run a script, then
  // lets `ms` of frames pass (none for 0), then reads an expression.
  struct Check {
    std::string run;
    double ms;
    std::string read, seen;
  };
  struct Case {
    std::string chain;
    std::vector<Check> checks;
  };
  void RunCases(std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.chain);
      Run(kScene);
      Run(c.chain);
      for (const Check& check : c.checks) {
        if (!check.run.empty()) Run(check.run);
        if (check.ms > 0) Frame(check.ms);
        EXPECT_EQ(Show(check.read), check.seen) << check.run << " then " << check.ms << " ms";
      }
    }
  }

  script::State lua;
};

using Case = TweenToLuaTest::Case;

// The names called as members in a script: "t:MoveTo(" gives MoveTo.
void Called(const std::string& script, std::set<std::string>& names) {
  static const std::regex member(R"([:.]([A-Za-z0-9]+)\s*[\(=])");
  for (std::sregex_iterator at(script.begin(), script.end(), member), end; at != end; ++at) {
    names.insert((*at)[1]);
  }
}

using Values = std::vector<std::optional<double>>;

// A family of member steps: how a script reads each value it drives, and the values that its To
// and SetTo forms, and its By and SetBy forms, are given. A value left out is not driven.
struct Family {
  std::string name;
  std::vector<std::string> readers;  // one per value; Alpha's one value drives two members
  Values to, by;
};

const Family kFamilies[] = {
    {"Move",
     {"o.transform.position.x", "o.transform.position.y", "o.transform.position.z"},
     {5, {}, 7},
     {{}, 4, {}}},
    {"LocalMove",
     {"o.transform.localPosition.x", "o.transform.localPosition.y", "o.transform.localPosition.z"},
     {5, {}, 7},
     {{}, 4, {}}},
    {"Scale",
     {"o.transform.localScale.x", "o.transform.localScale.y", "o.transform.localScale.z"},
     {2, {}, 3},
     {{}, 0.5, {}}},
    {"Rotate",
     {"o.transform.eulerAngles.x", "o.transform.eulerAngles.y", "o.transform.eulerAngles.z"},
     {{}, {}, 40},
     {20, {}, {}}},
    {"LocalRotate",
     {"o.transform.localEulerAngles.x", "o.transform.localEulerAngles.y",
      "o.transform.localEulerAngles.z"},
     {{}, {}, 40},
     {{}, 30, {}}},
    {"Pivot", {"rect.pivot.x", "rect.pivot.y"}, {0.2, {}}, {{}, 0.3}},
    {"AnchorMin", {"rect.anchorMin.x", "rect.anchorMin.y"}, {0.1, {}}, {{}, -0.2}},
    {"AnchorMax", {"rect.anchorMax.x", "rect.anchorMax.y"}, {0.9, {}}, {{}, 0.25}},
    {"OffsetMin", {"rect.offsetMin.x", "rect.offsetMin.y"}, {-80, {}}, {{}, 12}},
    {"OffsetMax", {"rect.offsetMax.x", "rect.offsetMax.y"}, {{}, 70}, {-6, {}}},
    {"Anchored", {"rect.anchoredPosition.x", "rect.anchoredPosition.y"}, {30, {}}, {{}, -20}},
    {"SizeDelta", {"rect.sizeDelta.x", "rect.sizeDelta.y"}, {40, {}}, {{}, 60}},
    {"Alpha", {"group.alpha", "image.color.a"}, {0.2}, {-0.6}},
    // The three-number form; the packed one is below.
    {"Color", {"image.color.r", "image.color.g", "image.color.b"}, {0.2, {}, 0.6}, {{}, -0.5, 0.1}},
    {"FillAmount", {"image.fillAmount"}, {0.3}, {-0.4}},
};

std::string Arguments(const Values& values, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += (i ? ", " : "") + (values[i] ? base::Value(*values[i]).ToString() : "nil");
  }
  return text;
}

// Each form of each family moves what it names, by the given values or to them, over its time
// or at once, and leaves alone the members whose value it was not given.
TEST_F(TweenToLuaTest, EveryFamilyFormMovesItsMembersAndOnlyThose) {
  for (const Family& family : kFamilies) {
    for (const std::string form : {"To", "By", "SetTo", "SetBy"}) {
      const bool isTo = form.ends_with("To"), timed = !form.starts_with("Set");
      // The packed form takes the colour's one-number Set calls; they are tested below.
      if (family.name == "Color" && !timed) continue;
      const Values& values = isTo ? family.to : family.by;
      const size_t count = family.name == "Alpha" ? 1 : family.readers.size();
      SCOPED_TRACE(family.name + form);
      Run(kScene);
      std::vector<double> start;
      for (const std::string& reader : family.readers) start.push_back(Number(reader));
      const std::string call = "U.Tween(o):" + family.name + form + "(" + Arguments(values, count) +
                               (timed ? ", 100)" : ")");
      Run(call);
      // The end each member reaches: what it was when no value was given.
      const auto end = [&](size_t i) {
        const auto& value = values[family.name == "Alpha" ? 0 : i];
        if (!value) return start[i];
        return isTo ? *value : start[i] + *value;
      };
      if (timed) {
        Frame(50);
        for (size_t i = 0; i < start.size(); ++i) {
          EXPECT_NEAR(Number(family.readers[i]), (start[i] + end(i)) / 2, 1e-3)
              << family.readers[i] << " half way";
        }
        Frame(50);
      } else {
        Frame();
      }
      for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_NEAR(Number(family.readers[i]), end(i), 1e-3) << family.readers[i];
      }
    }
  }
}

const Case kColours[] = {
    {"U.Tween(o):ColorTo(0xFF8000, 100)",
     {{"", 50, "image.color.r, image.color.g, image.color.b", "1 0.751 0.5"},
      {"", 50, "image.color.r, image.color.g, image.color.b", "1 0.502 0"}}},
    {"U.Tween(o):ColorSetTo(0x7F00FF33)",  // bits above the 24 are ignored
     {{"", 16, "image.color.r, image.color.g, image.color.b", "0 1 0.2"}}},
    {"image.color = Engine.Color.New(0.1, 0.2, 0.3, 1) U.Tween(o):ColorBy(0x330066, 100)",
     {{"", 100, "image.color.r, image.color.g, image.color.b", "0.3 0.2 0.7"}}},
    {"image.color = Engine.Color.New(0.1, 0.2, 0.3, 1) U.Tween(o):ColorSetBy(0x003300)",
     {{"", 16, "image.color.r, image.color.g, image.color.b", "0.1 0.4 0.3"}}},
    {"U.Tween(o):ColorTo256(255, 128, nil, 100)",
     {{"", 50, "image.color.r, image.color.g, image.color.b", "1 0.751 1"},
      {"", 50, "image.color.r, image.color.g, image.color.b", "1 0.502 1"}}},
    {"image.color = Engine.Color.New(0.1, 0.2, 0.3, 1) U.Tween(o):ColorBy256(255, 0, 0, 100)",
     {{"", 100, "image.color.r, image.color.g, image.color.b", "1.1 0.2 0.3"}}},
    {"U.Tween(o):ColorSetTo256(nil, 51, 0)",
     {{"", 16, "image.color.r, image.color.g, image.color.b", "1 0.2 0"}}},
    {"image.color = Engine.Color.New(0.1, 0.2, 0.3, 1) U.Tween(o):ColorSetBy256(nil, 51, nil)",
     {{"", 16, "image.color.r, image.color.g, image.color.b", "0.1 0.4 0.3"}}},
};

TEST_F(TweenToLuaTest, ThePackedAnd256ColourFormsPaintTheirChannels) { RunCases(kColours); }

// From (0, 0) through (0, 10), (10, 10) to (10, 0), half way is (5, 7.5); as a By curve the
// points are counted from where the member starts.
const Case kCurves[] = {
    {"U.Tween(o):BeginMoveTo(100):BezierMoveTo(100, 10):BezierMoveTo(110, 10)"
     ":BezierMoveTo(110, 0):EndMoveTo()",
     {{"", 50, "o.transform.position.x, o.transform.position.y", "105 7.5"},
      {"", 50, "o.transform.position.x, o.transform.position.y, o.transform.position.z",
       "110 0 0"}}},
    {"U.Tween(o):BeginMoveBy(100):BezierMoveBy(0, 10):BezierMoveBy(10, 10, 4)"
     ":BezierMoveBy(10, 0, 4):EndMoveBy()",
     {{"", 50, "o.transform.position.x, o.transform.position.y, o.transform.position.z",
       "105 7.5 3"},  // z has two points: a quadratic curve
      {"", 50, "o.transform.position.x, o.transform.position.y", "110 0"}}},
    {"U.Tween(o):BeginLocalMoveTo(100):BezierLocalMoveTo(0, 10):BezierLocalMoveTo(10, 10)"
     ":BezierLocalMoveTo(10, 0):EndLocalMoveTo()",
     {{"", 50, "o.transform.localPosition.x, o.transform.localPosition.y", "5 7.5"}}},
    {"o.transform.localPosition = Engine.Vector3.New(1, 2, 3)"
     " U.Tween(o):BeginLocalMoveBy(100):BezierLocalMoveBy(0, 10):BezierLocalMoveBy(10, 10)"
     ":BezierLocalMoveBy(10, 0):EndLocalMoveBy()",
     {{"", 50, "o.transform.localPosition.x, o.transform.localPosition.y", "6 9.5"},
      {"", 50, "o.transform.localPosition.x, o.transform.localPosition.y", "11 2"}}},
    {"U.Tween(o):BeginAnchoredTo(100):BezierAnchoredTo(0, 10):BezierAnchoredTo(10, 10)"
     ":BezierAnchoredTo(10, 0):EndAnchoredTo()",
     {{"", 50, "rect.anchoredPosition.x, rect.anchoredPosition.y", "5 7.5"}}},
    {"rect.anchoredPosition = Engine.Vector2.New(-4, 4)"
     " U.Tween(o):BeginAnchoredBy(100, nil, true):BezierAnchoredBy(0, 10):BezierAnchoredBy(10, 10)"
     ":BezierAnchoredBy(10, 0):EndAnchoredBy()",
     {{"", 50, "rect.anchoredPosition.x, rect.anchoredPosition.y", "6 4"},
      {"", 50, "rect.anchoredPosition.x, rect.anchoredPosition.y", "-4 4"}}},
};

TEST_F(TweenToLuaTest, ACurveDescribedPointByPointCarriesItsMember) {
  RunCases(kCurves);
  EXPECT_ERROR(Run("U.Tween(o):BeginMoveTo(100):BeginAnchoredBy(100)"), "there is bezier no end");
  EXPECT_ERROR(Run("U.Tween(o):EndLocalMoveBy()"), "there is no bezier begin");
  EXPECT_ERROR(Run("U.Tween(o):BezierMoveTo(1, 2)"), "there is no bezier begin");
}

// `lx` is o's local x, which the steps below drive by 10 over 100 ms.
const Case kControl[] = {
    // Made over a tween of kq's, and handing that tween on: a second wrapper adds to it.
    {"t = kq.ulib.TweenToLua.New(kq.Util.Tween(o)):LocalMoveBy(10, nil, nil, 100)"
     " kq.ulib.TweenToLua.New(t.Tween):LocalMoveBy(nil, 10, nil, 100)",
     {{"", 100, "lx(), ly()", "10 0"}, {"", 100, "lx(), ly()", "10 10"}}},
    {"t = U.Tween(o):LocalMoveBy(10, nil, nil, 100):Pause()",
     {{"", 50, "lx()", "0"}, {"t:Resume()", 50, "lx()", "5"}}},
    {"t = U.Tween(o):LocalMoveBy(10, nil, nil, 100):Finally(hear('finally'))",
     {{"", 50, "lx()", "5"}, {"t:Stop()", 100, "lx(), heard", "5 "}}},
    {"t = U.Tween(o):LocalMoveBy(10, nil, nil, 100):Finally(hear('finally'))",
     {{"", 20, "lx()", "2"}, {"t:Stop(true, true)", 0, "lx(), heard", "10 finally "}}},
    {"t = U.Tween(o):LocalMoveBy(10, nil, nil, 100):Pause():Update(30)",
     {{"", 0, "lx()", "3"}, {"t:Update(30)", 50, "lx()", "6"}}},
    {"U.Tween(o):BeginConcurrent():LocalMoveBy(10, nil, nil, 100):ScaleBy(1, nil, nil, 100)"
     ":EndConcurrent():LocalMoveBy(nil, 10, nil, 100)",
     {{"", 50, "lx(), o.transform.localScale.x, ly()", "5 1.5 0"},
      {"", 100, "lx(), o.transform.localScale.x, ly()", "10 2 5"}}},
    {"U.Tween(o):BeginConcurrent():BeginSequence():LocalMoveBy(10, nil, nil, 100)"
     ":LocalMoveBy(nil, 10, nil, 100):EndSequence():ScaleBy(1, nil, nil, 200):EndConcurrent()",
     {{"", 150, "lx(), ly(), o.transform.localScale.x", "10 5 1.75"}}},
    {"U.Tween(o):BeginLoop(2):LocalMoveBy(10, nil, nil, 100):EndLoop():Callback(hear('looped'))",
     {{"", 150, "lx(), heard", "15 "}, {"", 150, "lx(), heard", "20 looped "}}},
    {"U.Tween(o):Value(function(v) seen = v end, 2, 4, 100)",
     {{"", 50, "seen", "3"}, {"", 50, "seen", "4"}}},
    // An ease as a script function: quadratic in, a quarter of the way at half the time.
    {"U.Tween(o):Value(function(v) seen = v end, 0, 8, 100,"
     " function(t, b, c, d) return b + c * (t / d) ^ 2 end)",
     {{"", 50, "seen", "2"}}},
    {"U.Tween(o):LocalMoveTo(10, nil, nil, 100, nil, true, hear('turned')):Finally(hear('end'))",
     {{"", 25, "lx(), heard", "5 "},
      {"", 25, "lx(), heard", "10 turned "},
      {"", 25, "lx(), heard", "5 turned "},
      {"", 25, "lx(), heard", "0 turned end "}}},
    // An update's time is scaled by the rate it begins with.
    {"U.Tween(o):RateTo(2):LocalMoveBy(10, nil, nil, 100):RateBy(-1.5)"
     ":LocalMoveBy(nil, 10, nil, 100)",
     {{"", 25, "lx(), ly()", "2.5 0"},
      {"", 25, "lx(), ly()", "7.5 0"},
      {"", 50, "lx(), ly()", "10 7.5"},
      {"", 20, "lx(), ly()", "10 8.5"}}},
    {"U.Tween(o):Sleep(100):LocalMoveBy(10, nil, nil, 100)",
     {{"", 50, "lx()", "0"}, {"", 100, "lx()", "5"}}},
    // It holds the program for three updates and passes at the one after.
    {"U.Tween(o):Frame(3):LocalMoveSetTo(7)",
     {{"", 16, "lx()", "0"}, {"", 16, "lx()", "0"}, {"", 16, "lx()", "0"}, {"", 16, "lx()", "7"}}},
    {"U.Tween(o):LocalMoveBy(10, nil, nil, 100):Callback(function() at = lx() end)"
     ":LocalMoveBy(10, nil, nil, 100)",
     {{"", 50, "tostring(at)", "nil"}, {"", 100, "at, lx()", "10 15"}}},
    {"t = U.Tween(o):LocalMoveBy(10, nil, nil, 100) t.Rate = 2", {{"", 25, "lx(), t.Rate", "5 2"}}},
    // Several targets, and a component or a sprite standing for its object.
    {"U.Tween(a, b):MoveBy(10, nil, nil, 100)",
     {{"", 100, "a.transform.position.x, b.transform.position.x", "10 10"}}},
    {"U.Tween(image, kq.ulib.Sprite3D.New(a)):ScaleSetTo(2)",
     {{"", 16, "o.transform.localScale.x, a.transform.localScale.x", "2 2"}}},
};

TEST_F(TweenToLuaTest, ControlStepsShapeWhenAndHowTheMembersMove) {
  RunCases(kControl);
  EXPECT_ERROR(Run("U.Tween(o):EndLoop()"), "tween loop not end correct");
}

// Every member that the wrapper describes is called by some case above.
TEST_F(TweenToLuaTest, EveryMemberHasACase) {
  std::set<std::string> covered;
  for (const Family& family : kFamilies) {
    for (const std::string form : {"To", "By", "SetTo", "SetBy"})
      covered.insert(family.name + form);
  }
  for (const auto& cases : {std::span<const Case>(kColours), std::span<const Case>(kCurves),
                            std::span<const Case>(kControl)}) {
    for (const Case& c : cases) {
      Called(c.chain, covered);
      for (const auto& check : c.checks) Called(check.run + " " + check.read, covered);
    }
  }
  const base::Class* wrapper = base::Types().Find("kq.ulib.TweenToLua");
  ASSERT_TRUE(wrapper);
  std::vector<std::string> missing;
  for (const auto& member : wrapper->members) {  // its own; those of every object are elsewhere
    if (!covered.contains(member->name)) missing.push_back(member->name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
