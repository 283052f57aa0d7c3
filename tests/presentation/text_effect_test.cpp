/*
 * Checks that TextEffect turns look names into shadow, outline, gradient and italic components
 * beside a Text, and takes them away again. The fixture builds one label; tests choose names on
 * its effect and then inspect the sibling components by exact type. Some sizes depend on the font
 * size at the time a look is applied, so a test that changes the font afterwards has to apply
 * again. Removed components can stay listed until the frame ends, which is why the lookups skip
 * doomed ones and some tests run frames.
 */
#include "presentation/text/text_effect.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/gradient.h"
#include "platform/engine/ui/shadow.h"
#include "platform/engine/ui/text.h"
#include "presentation/modifiers/italic.h"
#include "presentation/presentation.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class TextEffectTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  // The Text goes on before the effect, which needs one to apply anything to. Size 40 is the base
  // for the expected distances and slopes until a test changes it.
  TextEffectTest() {
    label = SceneObject::Create("Label");
    text = label->AddComponent<engine::Text>();
    text->SetFontSize(40);
    effect = label->AddComponent<TextEffect>();
  }
  // The components of exactly that type.
  template <class T>
  int Count() {
    int count = 0;
    for (const auto& c : label->GetComponents(ClassOf<engine::Behaviour>())) {
      // Applied to a reference to a polymorphic object, typeid gives the dynamic type. A class
      // derived from T is therefore not counted as T, which keeps shadows and outlines apart.
      const engine::Component& component = *c;
      // The condition adds 1 or 0. Doomed components are left out because removal is checked in
      // the same frame, before they are really gone.
      count += typeid(component) == typeid(T) && !component.IsDoomed();
    }
    return count;
  }
  // Returns null if there is no live match, so callers that dereference the result directly rely
  // on the look having been applied. The static_cast is valid because the typeid has just matched.
  template <class T>
  Ref<T> Exactly() {
    for (const auto& c : label->GetComponents(ClassOf<engine::Behaviour>())) {
      const engine::Component& component = *c;
      if (typeid(component) == typeid(T) && !component.IsDoomed()) return static_cast<T*>(c.Get());
    }
    return nullptr;
  }

  Ref<SceneObject> label;
  Ref<engine::Text> text;
  Ref<TextEffect> effect;
};

TEST_F(TextEffectTest, ShadowAndOutlineAreSeparateEffectsSizedByTheFont) {
  effect->SetShadowType("Black");
  effect->SetOutlineType("Black");
  ASSERT_EQ(Count<engine::Shadow>(), 1);
  ASSERT_EQ(Count<engine::Outline>(), 1);
  // The shadow's black is half transparent, the outline's opaque.
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{0, 0, 0, 128}));
  EXPECT_EQ(Color32::From(Exactly<engine::Outline>()->EffectColor()), (Color32{0, 0, 0, 255}));

  // Distances grow with the font but not in proportion: doubling 20 to 40 takes the shadow from
  // 1.8 to 2.5. Sizes 60 and 80 share their values, which pins the upper limit.
  struct Case {
    int fontSize;
    Vector2 shadow, outline;
  } cases[] = {{20, {0, -1.8f}, {1, 1}},
               {40, {0, -2.5f}, {1.6f, 1.6f}},
               {60, {0, -3.6f}, {2, 2}},
               {80, {0, -3.6f}, {2, 2}}};
  for (const Case& c : cases) {
    text->SetFontSize(c.fontSize);
    // Changing the font size is followed by an explicit apply, which updates the distances on the
    // existing components.
    effect->ApplyEffect();
    EXPECT_EQ(Exactly<engine::Shadow>()->EffectDistance(), c.shadow) << c.fontSize;
    EXPECT_NEAR(Exactly<engine::Outline>()->EffectDistance().x, c.outline.x, 1e-6) << c.fontSize;
    EXPECT_NEAR(Exactly<engine::Outline>()->EffectDistance().y, c.outline.y, 1e-6) << c.fontSize;
  }

  // Clearing the shadow leaves the outline; unknown names and nil take effects away.
  effect->SetShadowType(std::nullopt);
  // The outline was Black until here, so an unknown name does not just get ignored: it removes the
  // current look and leaves the stored name unset.
  effect->SetOutlineType("Purple");  // a shadow colour, no outline one
  EXPECT_EQ(Count<engine::Shadow>(), 0);
  EXPECT_EQ(Count<engine::Outline>(), 0);
  EXPECT_FALSE(effect->ShadowType());
  EXPECT_FALSE(effect->OutlineType());
}

TEST_F(TextEffectTest, RemovingAndChoosingAgainInOneFrameKeepsTheEffect) {
  effect->SetShadowType("Grey");
  effect->SetItalicType("Generic");
  effect->SetGradientType("Golden");
  // This frame settles the first set of components, so that the calls below remove established
  // ones rather than ones added moments ago.
  engine::RunFrame(0.1);
  effect->SetShadowType("");
  effect->SetItalicType(std::nullopt);
  effect->SetGradientType("NoSuchLook");
  effect->SetShadowType("Red");
  effect->SetItalicType("Generic");
  effect->SetGradientType("Red");
  // Pending destruction is carried out here. Had a new choice reused a component already marked
  // for removal, its count would now be 0; had the old one survived beside a new one, it would be
  // 2.
  engine::RunFrame(0.1);
  EXPECT_EQ(Count<engine::Shadow>(), 1);
  EXPECT_EQ(Count<Italic>(), 1);
  EXPECT_EQ(Count<engine::Gradient>(), 1);
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{100, 8, 10, 255}));
  EXPECT_EQ(Exactly<engine::Gradient>()->GetVertex2(), (Color32{255, 134, 134, 255}));
  // The slope is the font size times 0.083, here 3.32.
  EXPECT_FLOAT_EQ(Exactly<Italic>()->slope, 40 * 0.083f);
}

TEST_F(TextEffectTest, GreyModeShowsTheGreyLookAndLeavingItRestoresTheNames) {
  // The name comes first, because custom colours are refused while another type is chosen.
  effect->SetGradientType(TextEffect::Custom);
  effect->SetCustomGradientColor({1, 0, 0, 1}, {0, 0, 1, 1});
  effect->SetShadowType("Blue");
  // The size changes before the italic is chosen, so its slope comes from 36: 36 * 0.083 = 2.988.
  text->SetFontSize(36);
  effect->SetItalicType("Generic");
  // This reference is held through both mode changes below, so the checks also show that the same
  // gradient component is recoloured rather than replaced.
  const auto gradient = Exactly<engine::Gradient>();
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->GetVertex1(), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(gradient->GetMode(), engine::GradientMode::Local);
  EXPECT_EQ(gradient->GetDirection(), engine::GradientDirection::Vertical);
  EXPECT_NEAR(Exactly<Italic>()->slope, 2.988f, 1e-5);

  // Grey mode overrides only the colours on the components. The slope stays, and the getters go on
  // reporting the chosen names, which is what makes the way back possible.
  effect->SetGreyEffect(true);
  EXPECT_EQ(gradient->GetVertex1(), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(gradient->GetVertex2(), (Color32{160, 160, 160, 255}));
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{69, 69, 69, 128}));
  EXPECT_NEAR(Exactly<Italic>()->slope, 2.988f, 1e-5);
  EXPECT_EQ(effect->GradientType(), "Custom");
  EXPECT_EQ(effect->ShadowType(), "Blue");

  effect->SetGreyEffect(false);
  // The custom colours were not overwritten by the grey ones: the second colour is blue again.
  EXPECT_EQ(gradient->GetVertex2(), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{0, 56, 125, 255}));
}

TEST_F(TextEffectTest, CustomColoursNeedTheNameCustom) {
  effect->SetShadowType("Grey");
  effect->SetCustomShadowColor({1, 0, 0, 1});
  effect->SetCustomOutlineColor({1, 0, 0, 1});
  effect->SetCustomGradientColor({1, 0, 0, 1}, {1, 0, 0, 1});
  const auto lines = LogLines();
  // Matching the end of a line tolerates a prefix before the message. It also shows that nothing
  // follows the colon when no type has been chosen.
  const auto has = [&](const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& l) { return l.ends_with(text); });
  };
  EXPECT_TRUE(has("Shadow type must be custom:Grey"));
  EXPECT_TRUE(has("Outline type must be custom:"));
  EXPECT_TRUE(has("Gradient type must be custom:"));
  // The refused call left the shadow in its Grey look, and the other two created no component.
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{69, 69, 69, 128}));
  EXPECT_EQ(Count<engine::Outline>(), 0);
  EXPECT_EQ(Count<engine::Gradient>(), 0);

  effect->SetShadowType(TextEffect::Custom);
  effect->SetCustomShadowColor({0, 1, 0, 1});
  EXPECT_EQ(Color32::From(Exactly<engine::Shadow>()->EffectColor()), (Color32{0, 255, 0, 255}));
}

TEST_F(TextEffectTest, NamesSetInTheSceneApplyOnWakeAndScriptsChooseLooks) {
  const auto object = SceneObject::Create("Title");
  object->SetActive(false);
  object->AddComponent<engine::Text>();
  const auto titled = object->AddComponent<TextEffect>();
  // The fields are written directly while the object is inactive, as scene data would be, so no
  // setter runs. Waking then applies the valid name and clears the unknown one.
  titled->_outlineType = "Red";
  titled->_italicType = "Bogus";
  object->SetActive(true);
  EXPECT_TRUE(object->GetComponent<engine::Outline>());
  EXPECT_FALSE(titled->ItalicType());

  // Without a text there is nothing to apply to.
  const auto bare = SceneObject::Create("Bare")->AddComponent<TextEffect>();
  bare->ApplyEffect();
  EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const std::string& l) {
    return l.ends_with("The TextEffect component is not awake.");
  }));

  const auto lua = SceneObject::Create("boot")->AddComponent<LuaManager>();
  // Scripts reach the label through a global and find the effect by its class in the Framework
  // table.
  lua->State()->Globals().Set(Value("label"), Value(label));
  // The shadow name is read before grey mode begins: an unknown name arrives in Lua as nil. The
  // other two names are read afterwards and must be unchanged, while the gradient checked below
  // already shows the grey look's white.
  EXPECT_EQ(lua->State()->DoString(R"(
    local effect = label:GetComponent(Framework.TextEffect)
    effect:SetGradientType("Bronze")
    effect:SetItalicType("Generic")
    effect:SetShadowType("Nope")
    local before = tostring(effect.shadowType)
    effect:SetGreyEffect(true)
    return effect.gradientType .. " " .. effect.italicType .. " " .. before
  )"),
            Value("Bronze Generic nil"));
  EXPECT_EQ(Exactly<engine::Gradient>()->GetVertex1(), (Color32{255, 255, 255, 255}));

  // Destroying the component takes its effects away.
  engine::Destroy(Value(effect));
  // Destruction takes effect within a frame. The counts go through the label, which outlives the
  // effect.
  engine::RunFrame(0.1);
  EXPECT_EQ(Count<engine::Gradient>() + Count<Italic>(), 0);
}

}  // namespace
