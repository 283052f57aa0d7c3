/*
 * Rolls numbers on RollingNumber frame by frame and checks what its wheels show. Make builds a
 * configured component and publishes it to Lua as `number`; a test then starts a roll, Roll steps
 * it to its end while noting one wheel's values, and Reading puts the resting row together. Wheels
 * are counted from the right, so index 0 is the units wheel, and separators and the prefix take a
 * wheel of their own. Other tests cover refused input, an increment that is too large and a roll
 * cut short.
 */
#include <cmath>

#include "game/anim/rolling_number.h"
#include "game/game.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using base::Ref, base::Value;
using engine::SceneObject;

namespace {

class RollingNumberTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  RollingNumberTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<Framework::LuaManager>();
    // The fixed step is as long as the frames these tests run, 0.02 s.
    engine::Time::SetFixedDelta(0.02f);
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }

  Ref<RollingNumber> Make(int increment = 5, bool prefix = true) {
    auto object = SceneObject::Create("number");
    // The object is switched on only after its two text children and all settings are in place.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 40});
    for (const char* name : {"Origin", "ToShow"}) {
      auto text = SceneObject::Create(name, &object->GetTransform());
      text->AddComponent<engine::RectTransform>();
      text->AddComponent<engine::Text>();
      text->SetActive(false);
    }
    auto number = object->AddComponent<RollingNumber>();
    number->_increment = increment;
    number->_duration = 0.5f;
    number->_interval = 0.05f;
    number->usePreFix = prefix;
    number->preFix = "$";
    object->SetActive(true);
    // Each call replaces the global, so scripts act on the number made last.
    lua->State()->Globals().Set(Value("number"), Value(number));
    return number;
  }
  static float Y(const Ref<engine::Text>& text) {
    return text->Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().y;
  }
  // Steps until the roll and its settling are over; the values that wheel `watched` showed, in
  // the order they appeared.
  static std::string Roll(RollingNumber& number, int watched = 0) {
    std::string seen;
    // A wheel has two texts that take turns. The last value of each is kept apart, so a text is
    // noted when it changes and not again on every frame it stays.
    std::string last[2];
    const auto watch = [&] {
      const Ref<engine::Text> texts[2] = {number._numberList1.at(watched),
                                          number._numberList2.at(watched)};
      for (int i = 0; i < 2; ++i) {
        if (texts[i]->GetText() == last[i]) continue;
        last[i] = texts[i]->GetText();
        seen += last[i] + " ";
      }
    };
    watch();
    // The limit of 500 frames, 10 s of game time, makes a roll that never ends fail a check
    // instead of hanging the test.
    for (int i = 0; i < 500 && number._isRolling; ++i) {
      engine::RunFrame(0.02);
      watch();
    }
    for (int i = 0; i < 50; ++i) engine::RunFrame(0.02);  // the settle tweens
    return seen;
  }
  // What the row reads at rest, left to right: per wheel the text at the baseline.
  static std::string Reading(const RollingNumber& number) {
    std::string reading;
    for (size_t i = 0; i < number._numberList1.size(); ++i) {
      const auto& a = number._numberList1[i];
      const auto& b = number._numberList2[i];
      // One of the two texts must rest at y 0, and the nearer one is read. EXPECT is usable here,
      // whereas ASSERT would not compile in a function that returns a value.
      EXPECT_TRUE(std::abs(Y(a)) < 1e-3f || std::abs(Y(b)) < 1e-3f) << "wheel " << i;
      reading.insert(0, std::abs(Y(a)) < std::abs(Y(b)) ? a->GetText() : b->GetText());
    }
    return reading;
  }

  Ref<SceneObject> boot;
  Ref<Framework::LuaManager> lua;
};

TEST_F(RollingNumberTest, WheelsCountDownToTheTargetAndSettle) {
  struct Case {
    const char* to;
    int from;
    int wheels;
    const char* units;
    const char* reading;
  };
  // The wheel count is the length of the reading, so "$150,000" needs 8. The units wheel shows the
  // start's last digit, then the target's digit plus the increment of 5, counting down: for 1 to 3
  // that is 1, then 8 to 3.
  for (const Case& c :
       {Case{"150000", 75000, 8, "0 5 4 3 2 1 0 ", "$150,000"},
        Case{"3", 1, 2, "1 8 7 6 5 4 3 ", "$3"}, Case{"1234", 0, 6, "0 9 8 7 6 5 4 ", "$1,234"}}) {
    auto number = Make();
    Run("done = 0; number.onComplete = function() done = done + 1 end");
    number->SetNumbersByString(c.to, c.from);
    EXPECT_EQ(int(number->_numberList1.size()), c.wheels) << c.to;
    EXPECT_EQ(Roll(*number), c.units) << c.to;
    EXPECT_EQ(Reading(*number), c.reading) << c.to;
    EXPECT_EQ(Run("return done").As<int>(), 1);
  }
}

TEST_F(RollingNumberTest, AShorterTargetKeepsALeadingZeroAndRecentres) {
  auto number = Make();
  number->SetNumbersByString("999", 1000);
  Roll(*number);
  EXPECT_EQ(Reading(*number), "0,999");  // the prefix wheel empties
  // Digits and the prefix are 30 wide and a separator 10. "$1,000" takes 160 and "$999" takes 120,
  // and half of the 40 lost is the shift.
  EXPECT_NEAR(number->Owner().GetTransform().LocalPosition().x, -(30.0f + 10.0f) / 2, 1e-3);
}

TEST_F(RollingNumberTest, SeparatorWheelsEndAfterOneStep) {
  auto number = Make(5, false);
  number->SetNumbersByString("5000", 4000);
  // 8 units a step, a wheel step is 40 units, the separator starts after 0.15 s and the units
  // wheel needs 6 steps.
  for (int i = 0; i < 20; ++i) engine::RunFrame(0.02);
  EXPECT_LT(number->_restRollingTimes.at(3), 0);
  EXPECT_GE(number->_restRollingTimes.at(0), 0);
  Roll(*number);
  EXPECT_EQ(Reading(*number), "5,000");
}

TEST_F(RollingNumberTest, BadTargetsAndStartsChangeNothing) {
  auto number = Make();
  number->SetNumberImmediately(1234567);
  // Six digits and the prefix at 30 each, plus one separator of 10, make 220.
  EXPECT_EQ(Run("return number:GetNumLength(100000)").As<float>(), 220);
  for (const char* call :
       {"number:SetNumbersByString('12a', 5)", "number:SetNumbersByString('', 5)",
        "number:SetNumbersByString('12', -1)", "number:SetNumbers(-5, 0)"}) {
    EXPECT_ERROR(Run(call), "RollingNumber") << call;
  }
  EXPECT_FALSE(number->_isRolling);
  std::string shown;
  // The list starts at the units, so walking it backwards gives the text as it is read.
  for (auto it = number->_numberList2.rbegin(); it != number->_numberList2.rend(); ++it) {
    shown += (*it)->GetText();
  }
  EXPECT_EQ(shown, "$1,234,567");
}

TEST_F(RollingNumberTest, ATooLargeIncrementIsReportedAndStillRolls) {
  auto number = Make(10);
  // The report comes from making the number, before a roll is asked for.
  EXPECT_EQ(TakeErrors().size(), 1u);
  Run("number:Test()");
  Roll(*number);
  EXPECT_FALSE(number->_isRolling);
  EXPECT_EQ(Reading(*number), "$150,000");
}

TEST_F(RollingNumberTest, ShowingANumberAtOnceEndsARoll) {
  auto number = Make();
  number->SetNumbersByString("150000", 75000);
  for (int i = 0; i < 10; ++i) engine::RunFrame(0.02);
  number->SetNumberImmediately(42);
  EXPECT_FALSE(number->_isRolling);
  // Two more seconds give anything left over from the roll time to disturb the row.
  for (int i = 0; i < 100; ++i) engine::RunFrame(0.02);
  EXPECT_TRUE(number->_numberList1.empty());
  // "$42" takes three wheels, and a number shown at once uses the second list alone.
  EXPECT_EQ(number->_numberList2.size(), 3u);
}

}  // namespace
