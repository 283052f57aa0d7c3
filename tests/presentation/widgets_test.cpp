/*
 * Tests tab groups, button groups and a progress bar, both through C++ references and from Lua.
 * The fixture starts a Lua state with a global string `heard`, to which script callbacks append,
 * so its text shows which callbacks ran and in what order. Widgets are put together on an inactive
 * object, given their fields and then activated, because they read those fields when they wake.
 * Destruction and animation need engine::RunFrame before their results can be checked.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "presentation/presentation.h"
#include "presentation/text/text_effect.h"
#include "presentation/widgets/button_group.h"
#include "presentation/widgets/size_delta_progress.h"
#include "presentation/widgets/tab_group.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class WidgetsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  // The manager comes first because Run goes through it. `heard` must start as a string, since
  // appending to nil is an error in Lua.
  WidgetsTest() {
    lua = SceneObject::Create("boot")->AddComponent<LuaManager>();
    Run("heard = ''");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Reads without clearing, so a test resets `heard` itself before checking a new phase.
  std::string Heard() { return Run("return heard").ToString(); }

  Ref<LuaManager> lua;
};

TEST_F(WidgetsTest, ATabGroupSelectsOneTabAndReportsClicksBeforeChanges) {
  // Built by a script as a template would be: inactive until the slots are set.
  Run(R"(
    bar = Engine.SceneObject.New("Tabs")
    bar:SetActive(false)
    group = bar:AddComponent(Framework.TabGroup)
    local slots = {}
    for i = 1, 3 do
      local tab = Engine.SceneObject.New("Tab" .. i, bar.transform)
      local button = tab:AddComponent(Engine.Button)
      local kind = i == 3 and Framework.SwapTabButton or Framework.TabButton
      slots[i] = tab:AddComponent(kind)
      slots[i]._button = button
    end
    normal = Engine.SceneObject.New("Normal")
    selected = Engine.SceneObject.New("Selected")
    slots[3]._normalTarget = normal
    slots[3]._selectedTarget = selected
    slots[4] = nil
    group._buttons = slots
    bar:SetActive(true)
    group:OnTabClicked(function(i) heard = heard .. "click" .. i .. " " end)
    group:OnChanged(function(i) heard = heard .. "change" .. i .. " " end)
  )");
  const auto group = Run("return group").As<Ref<TabGroup>>();
  ASSERT_EQ(group->ButtonCount(), 3);
  // Lua fills slots 1 to 3, but the group counts from 0, so slots[3], the swapping tab, is
  // GetButton(2). Nothing is selected at first, which shows as -1, and that tab displays its
  // normal object.
  EXPECT_EQ(group->SelectedIndex(), -1);
  EXPECT_EQ(Run("return tostring(normal.active) .. tostring(selected.active)"), Value("truefalse"));

  // The click reaches the click function first, then changes the selection and calls the change
  // function. The selected tab's button stops being interactable while the others stay usable.
  group->GetButton(2)->GetButton()->onClick.Invoke();
  EXPECT_EQ(Heard(), "click2 change2 ");
  EXPECT_FALSE(group->GetButton(2)->GetButton()->Interactable());
  EXPECT_TRUE(group->GetButton(0)->GetButton()->Interactable());
  EXPECT_EQ(Run("return tostring(normal.active) .. tostring(selected.active)"), Value("falsetrue"));

  // The same again calls nothing; past the last slot or below 0 selects none, reported as -1.
  Run(R"(
    heard = ""
    group:Select(2)
    group:Select(7)
    group:Select(-1)
    group:SelectFromHigh(0)
    heard = heard .. group.selectedIndex .. " " .. tostring(group:GetButton(3)) .. " " ..
            tostring(group:GetButton(-1))
  )");
  // Select(2) is no change, Select(7) clears the selection and reports -1, and Select(-1) finds it
  // already cleared. SelectFromHigh(0) selects tab 0, as the 0 in the text shows, but adds no
  // "change0".
  EXPECT_EQ(Heard(), "change-1 0 nil nil");
  EXPECT_FALSE(group->GetButton(0)->GetButton()->Interactable());
  EXPECT_TRUE(group->GetButton(2)->GetButton()->Interactable());
  EXPECT_EQ(Run("return tostring(normal.active)"), Value("true"));

  // Destroyed, the group lets its functions go: a later click reaches nobody.
  const auto tab = group->GetButton(1);
  // Destroys the group component, not the tabs, so the tab fetched beforehand can still be
  // clicked. The frame lets the destruction take effect before the click.
  engine::Destroy(Value(group));
  engine::RunFrame(0.1);
  Run("heard = ''");
  tab->GetButton()->onClick.Invoke();
  EXPECT_EQ(Heard(), "");
}

TEST_F(WidgetsTest, AButtonGroupGreysTheButtonItsLabelAndItsIcon) {
  const auto object = SceneObject::Create("Buy");
  // Inactive while it is being put together, so that the group does not wake before its text and
  // icon are set.
  object->SetActive(false);
  const auto image = object->AddComponent<engine::Image>();
  const auto button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  const auto label = SceneObject::Create("Label", &object->GetTransform());
  label->AddComponent<engine::Text>();
  const auto effect = label->AddComponent<TextEffect>();
  effect->_gradientType = "Golden";
  const auto icon =
      SceneObject::Create("Icon", &object->GetTransform())->AddComponent<engine::Image>();
  const auto group = object->AddComponent<ButtonGroup>();
  group->_text = label->GetComponent<engine::Text>();
  group->_icon = icon;

  // Before it wakes it says so and changes nothing.
  group->SetGreyStatus(true);
  EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const std::string& l) {
    return l.ends_with("The ButtonGroup component is not awake.");
  }));
  EXPECT_TRUE(button->Interactable());

  object->SetActive(true);
  lua->State()->Globals().Set(Value("group"), Value(group));
  const auto grey = std::make_shared<engine::Material>();
  // The material is static and so shared by all button groups. It is set before greying, and reset
  // at the end so that it does not carry over into other tests.
  ButtonGroup::SetGreyMaterial(grey);
  Run(R"(group:SetGreyStatus(true))");
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(image->GetMaterial(), grey);
  EXPECT_EQ(icon->GetMaterial(), grey);
  EXPECT_TRUE(effect->IsGrey());
  EXPECT_EQ(Run("return group.textEffect == group.text.sceneObject:GetComponent(Framework."
                "TextEffect) and group.button ~= nil and group.icon ~= nil"),
            Value(true));

  // The same call with false undoes each effect: the button reacts again, both images drop the
  // grey material, and the label's effect is no longer grey.
  group->SetGreyStatus(false);
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(image->GetMaterial(), nullptr);
  EXPECT_EQ(icon->GetMaterial(), nullptr);
  EXPECT_FALSE(effect->IsGrey());
  ButtonGroup::SetGreyMaterial(nullptr);
}

class ProgressTest : public WidgetsTest {
 protected:
  // With sizes from 10 to 110 the width is 10 + 100 * value, so 0.5 gives 60. Value 0 is special
  // and gives width 0, not 10. The bar's initial width of 50 is replaced when the component wakes.
  ProgressTest() {
    const auto object = SceneObject::Create("Progress");
    object->SetActive(false);
    bar = SceneObject::Create("Bar")->AddComponent<engine::Image>();
    bar->GetRectTransform().SetSizeDelta({50, 12});
    progress = object->AddComponent<SizeDeltaProgress>();
    progress->_target = &bar->GetRectTransform();
    progress->_minSize = 10;
    progress->_maxSize = 110;
    object->SetActive(true);
    lua->State()->Globals().Set(Value("progress"), Value(progress));
  }
  float Width() const { return bar->GetRectTransform().SizeDelta().x; }

  Ref<engine::Image> bar;
  Ref<SizeDeltaProgress> progress;
};

TEST_F(ProgressTest, ABarStartsCollapsedAndSetsSmallChangesAtOnce) {
  EXPECT_EQ(Width(), 0);  // woken with value 0: no size at all
  EXPECT_EQ(bar->GetRectTransform().SizeDelta().y, 12);
  EXPECT_EQ(progress->GetValue(), 0);

  // A change made at once returns a duration of 0, yet it still calls its callback, before
  // SetValue returns.
  EXPECT_EQ(Run("return progress:SetValue(0.5, false, function() heard = heard .. 'done' end)"),
            Value(0));
  EXPECT_EQ(Width(), 60);
  EXPECT_EQ(Heard(), "done");
  EXPECT_FLOAT_EQ(progress->GetValue(), 0.5f);

  // 0.01 of 100 units is less than 2: at once, even when animation is asked for.
  EXPECT_EQ(progress->SetValue(0.51f), 0);
  EXPECT_FLOAT_EQ(Width(), 61);
  EXPECT_EQ(progress->SetValue(0, false), 0);
  EXPECT_EQ(Width(), 0);
  EXPECT_EQ(progress->SetValue(7, false), 0);  // clamped to 1
  EXPECT_EQ(Width(), 110);
  EXPECT_EQ(progress->GetDestValue(), 1);

  // Equal sizes leave no range to measure in.
  progress->_minSize = progress->_maxSize = 110;
  // With both sizes at 110, working the value back from the width would divide by zero, so
  // GetValue answers 0. Setting 0.5 gives 110 + 0.5 * 0 = 110.
  EXPECT_EQ(progress->GetValue(), 0);
  progress->SetValue(0.5f);
  EXPECT_EQ(Width(), 110);
}

TEST_F(ProgressTest, AnAnimatedChangeTakesLongerTheMoreChangesAndANewOneStopsIt) {
  progress->SetValue(0.2f, false);  // 30 units
  Run(R"(
    duration = progress:SetValue(0.7, function() heard = heard .. "first" end)
  )");
  // The duration is 0.1 plus 0.9 times the change in value: from 0.2 to 0.7 that is 0.1 + 0.9 *
  // 0.5 = 0.55 seconds. The function stands in second place here, with the animation flag left
  // out.
  EXPECT_FLOAT_EQ(Run("return duration").As<float>(), 0.1f + 0.9f * 0.5f);
  EXPECT_TRUE(progress->IsAnimating());
  // 0.2 of the 0.55 seconds have passed, so the width lies strictly between 30, for value 0.2, and
  // 80, for 0.7.
  engine::RunFrame(0.2);
  const float midway = Width();
  EXPECT_GT(midway, 30);
  EXPECT_LT(midway, 80);
  EXPECT_EQ(bar->GetRectTransform().SizeDelta().y, 12);

  // Stopped where it is, its callback never called.
  Run(R"(second = progress:SetValue(0.2, true, function() heard = heard .. "second" end))");
  EXPECT_EQ(Width(), midway);
  // Two seconds in all, more than the 1.0 second that a change over the whole range would take, so
  // the second animation has surely ended.
  for (int i = 0; i < 20; ++i) engine::RunFrame(0.1);
  EXPECT_EQ(Width(), 30);
  EXPECT_EQ(Heard(), "second");
  EXPECT_FALSE(progress->IsAnimating());

  // Without a target nothing happens.
  progress->_target = nullptr;
  // SetValue returns 0 as for an immediate change and GetValue reads 0, while the configured sizes
  // can still be read.
  EXPECT_EQ(progress->SetValue(1), 0);
  EXPECT_EQ(progress->GetValue(), 0);
  EXPECT_EQ(Run("return progress.maxSize"), Value(110));
}

}  // namespace
