/*
 * Drives the view components from Lua, as a screen's scripts would, and checks the effect on the
 * engine objects. The fixture builds a script state and a small screen, and the scripts and the
 * C++ side then act on the same objects. Script callbacks note what they hear in a Lua table,
 * which is joined to one string so that order and count are compared together. Sounds are observed
 * through the global OnPlaySound, and removed components are counted only after a frame has run.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/runtime.h"
#include "runtime/ui/lua_behaviour.h"
#include "runtime/ui/show_sound.h"
#include "runtime/ui/view_options.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A screen with a label, an input, an image and a button, and the scripts' "OnPlaySound", which
// writes down names in `played`.
class ViewComponentsTest : public ProcessTest {
 protected:
  // The scripts name types such as Framework.LuaBehaviour, so the descriptions have to be in place
  // before the first state is used.
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
  ViewComponentsTest() {
    // The manager comes first because every global and every Run below goes through its state.
    lua = SceneObject::Create("boot")->AddComponent<LuaManager>();
    screen = SceneObject::Create("screen");
    // "bare" gets no component, so it stands for an element that lacks what a setter looks for.
    for (const char* name : {"label", "input", "image", "button", "bare"}) {
      SceneObject::Create(name, &screen->GetTransform());
    }
    Child("label")->AddComponent<engine::Text>();
    Child("input")->AddComponent<engine::InputField>();
    Child("image")->AddComponent<engine::Image>();
    Child("button")->AddComponent<engine::Button>();
    lua->State()->Globals().Set(Value("screen"), Value(screen));
    // The button's click, as the engine would give it.
    lua->State()->Globals().Set(Value("click"), Value(Function([this] {
                                  Child("button")->GetComponent<engine::Button>()->onClick.Invoke();
                                })));
    Run(R"(
      played = {}
      function OnPlaySound(name) played[#played + 1] = name end
      function child(name) return screen.transform:Find(name).sceneObject end
    )");
  }
  // The result of Find is dereferenced unchecked, so the name must be one of the children made in
  // the constructor.
  Ref<SceneObject> Child(const std::string& name) const {
    return &screen->GetTransform().Find(name)->Owner();
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Reading also empties the list, so each call reports just the sounds since the call before it.
  std::string Played() {
    return Run("local text = table.concat(played, ' ') played = {} return text").ToString();
  }

  Ref<LuaManager> lua;
  Ref<SceneObject> screen;
};

// A second listener for the same name and object replaces the first, so the first click is heard
// as "second" alone. An empty name or a nil object registers nothing. After the removal a click is
// silent, and the pair can then be used again for "third".
TEST_F(ViewComponentsTest, ABehaviourTellsItsScriptOfEnablingAndKeepsOneListenerPerPair) {
  EXPECT_EQ(Run(R"(
    local b = screen:AddComponent(Framework.LuaBehaviour)
    b.stringData = "main"
    local heard = {}
    b:RegOnActiveChanged(function(active) heard[#heard + 1] = tostring(active) end)
    b.enabled = false
    b.enabled = true
    local button = child("button")
    local name = Framework.EngineEventListenerType.ButtonOnClick
    b:AddEngineEventListener(name, button, function() heard[#heard + 1] = "first" end)
    b:AddEngineEventListener(name, button, function() heard[#heard + 1] = "second" end)
    b:AddEngineEventListener("", button, function() heard[#heard + 1] = "unnamed" end)
    b:AddEngineEventListener(name, nil, function() end)
    click()
    b:RemoveEngineEventListener(name, child("label"))  -- never added: nothing
    b:RemoveEngineEventListener(name, button)
    click()
    b:AddEngineEventListener(name, button, function() heard[#heard + 1] = "third" end)
    click()
    return table.concat(heard, " ") .. " " .. b.stringData
  )"),
            Value("false true second third main"));
  // Destroyed, it unsubscribes: the button calls nobody.
  Run("Engine.Object.DestroyNow(screen:GetComponent(Framework.LuaBehaviour))");
  // The "third" listener was still registered when the behaviour was destroyed, so a count of 0
  // shows that destruction removed it.
  EXPECT_EQ(Child("button")->GetComponent<engine::Button>()->onClick.Count(), 0u);
}

// The callback raises an error while the object is being switched off. The error must end up in
// the log and not travel into SetActive, or the object could be left half changed.
TEST_F(ViewComponentsTest, AFailingEnableFunctionIsLoggedAndTheObjectStillChanges) {
  Run(R"(
    b = screen:AddComponent(Framework.LuaBehaviour)
    b:RegOnActiveChanged(function(active) error("broken " .. tostring(active)) end)
    screen:SetActive(false)
  )");
  EXPECT_FALSE(screen->IsActive());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken false")));
}

// The numbers trace the calls: alpha 0.25 is what SetAlpha wrote, 8x4 is the texture's size taken
// over because the last argument of SetSprite is true, and 0.5 is the alpha inside the label's
// color. A nil texture clears the sprite. GetAlpha falls back to 1 for nil and for an object
// without a graphic.
TEST_F(ViewComponentsTest, SettersReachTheElementsAndSkipWhatIsMissing) {
  EXPECT_EQ(Run(R"(
    local b = screen:AddComponent(Framework.LuaBehaviour)
    b:SetText(child("label"), "hello")
    b:SetText(child("bare"), "nothing")
    b:SetText(nil, "nothing")
    b:SetInputText(child("input"), "typed")
    b:SetAlpha(child("image"), 0.25)
    b:SetColor(child("label"), Engine.Color.New(1, 0, 0, 0.5))
    local texture = Engine.Texture2D.New(8, 4)
    b:SetSprite(child("image"), texture, true)
    local image = child("image"):GetComponent(Engine.Image)
    local size = image.rectTransform.sizeDelta
    local first = string.format("%s %s %g %gx%g %g", child("label"):GetComponent(Engine.Text).text,
                                child("input"):GetComponent(Engine.InputField).text,
                                b:GetAlpha(child("image")), size.x, size.y,
                                b:GetAlpha(child("label")))
    b:SetSprite(child("image"), nil, false)
    local list = b:CreateStringList({"a", "b"})
    return first .. " " .. tostring(image.sprite) .. " " .. table.concat(list, ",") .. " " ..
           b:GetAlpha(nil) .. " " .. b:GetAlpha(child("bare"))
  )"),
            Value("hello typed 0.25 8x4 0.5 nil a,b 1 1"));
  // An object without a graphic leaves a log line with its name, while the script that asked
  // carries on.
  EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("There is no graphic on bare")));
}

// One function is kept for each name, so "hit2" takes the place of "hit". Dispatching a name that
// nobody registered does nothing.
TEST_F(ViewComponentsTest, AnimationEventsCallTheFunctionRegisteredUnderTheirName) {
  Run(R"(
    stub = screen:AddComponent(Framework.AnimationEventStub)
    heard = {}
    stub:AddListener("hit", function() heard[#heard + 1] = "hit" end)
    stub:AddListener("hit", function() heard[#heard + 1] = "hit2" end)
    stub:AddListener("end", function() heard[#heard + 1] = "end" end)
    stub:RemoveListener("end")
    stub:DispatchEvent("nothing")
  )");
  // The animator tells its clip's events to the described method.
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1;
  // Each event carries its time, the method to call and the text passed to it. Both lie within the
  // clip's length of 1.
  clip->events = {{0.5f, "DispatchEvent", "hit"}, {0.6f, "DispatchEvent", "end"}};
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers = {{"Base", "Show", {{"Show", clip, 1}}}};
  const auto animator = screen->AddComponent<engine::Animator>();
  animator->SetController(controller);
  // One update passes both events. "end" lost its listener above, so only "hit2" is heard.
  animator->Update(1);
  EXPECT_EQ(Run("return table.concat(heard, ' ')"), Value("hit2"));
}

// Setting the switch to true twice must add one component and play one sound. The explicit check
// after switching off must not bring the component back.
TEST_F(ViewComponentsTest, TheSoundSwitchAddsTheShowSoundOnceAndRemovesIt) {
  EXPECT_EQ(Run(R"(
    local options = screen:AddComponent(Framework.ViewOptions)
    options.showSound = true
    options.showSound = true
    local count = #screen:GetComponents(Framework.ShowSound)
    options.showSound = false
    options:CheckShowSoundComponent()
    return count .. " " .. tostring(options.showSound)
  )"),
            Value("1 false"));
  EXPECT_EQ(Played(), "show_common");
  // The removed component is looked for after a frame, since removal need not be complete when the
  // switch is set.
  engine::RunFrame(0.1);
  EXPECT_FALSE(screen->GetComponent<ShowSound>());

  // Off then on in one frame gives a new one, which plays again.
  Run(R"(
    local options = screen:GetComponent(Framework.ViewOptions)
    options.showSound = true
    options.showSound = false
    options.showSound = true
  )");
  engine::RunFrame(0.1);
  // Only the last component survives the frame, yet two sounds are heard because each switch to on
  // made a component that played.
  EXPECT_EQ(screen->GetComponents(ClassOf<ShowSound>()).size(), 1u);
  EXPECT_EQ(Played(), "show_common show_common");
}

TEST_F(ViewComponentsTest, AShowSoundPlaysItsCustomNameAndATemplateSwitchTakesEffect) {
  const auto object = SceneObject::Create("view");
  // The object is inactive while it is set up, so nothing plays until every field has its value.
  object->SetActive(false);
  const auto sound = object->AddComponent<ShowSound>();
  sound->useCustom = true;
  sound->customSoundID = "show_reward";
  const auto options = object->AddComponent<ViewOptions>();
  // Writing the field directly, not the showSound property, imitates a value that came with a
  // template; it must take effect at activation.
  options->_showSound = true;
  EXPECT_EQ(Played(), "");
  object->SetActive(true);
  EXPECT_EQ(Played(), "show_reward");
  // The options found the existing custom sound and added no second one, which would have played
  // the common sound too.
  EXPECT_EQ(object->GetComponents(ClassOf<ShowSound>()).size(), 1u);

  // With no sound component of its own, the object gets one from its options, and that one plays
  // the common name.
  const auto other = SceneObject::Create("other");
  other->SetActive(false);
  other->AddComponent<ViewOptions>()->_showSound = true;
  other->SetActive(true);
  EXPECT_EQ(Played(), "show_common");
}

TEST_F(ViewComponentsTest, ALayerPublishesItsNameAndCameraDepth) {
  const auto layer = SceneObject::Create("Popup");
  // The camera is assigned before the layer is first activated, so that activation already finds
  // it.
  layer->SetActive(false);
  const auto camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->depth = 3;
  const auto component = layer->AddComponent<ViewLayer>();
  component->layerCamera = camera;
  layer->SetActive(true);
  lua->State()->Globals().Set(Value("layer"), Value(component));
  // The camera is read twice and compared, so two reads of one object must be equal in Lua.
  EXPECT_EQ(Run("return layer.layerName .. ' ' .. layer.cameraDepth .. ' ' .. "
                "tostring(layer.layerCamera == layer.layerCamera)"),
            Value("Popup 3 true"));
  // Scripts can read the name but not write it.
  EXPECT_ANY_THROW(Run("layer.layerName = 'x'"));
}

}  // namespace
