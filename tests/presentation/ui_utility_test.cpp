/*
 * Checks the Framework utility functions, mostly as Lua scripts call them, against the state of
 * the engine objects they change. Each test builds a small scene, publishes its objects as Lua
 * globals with Set, runs a script, and reads components back natively. Component removal, tweens,
 * particles and video need engine frames, so those tests run frames between the script and the
 * checks. Several objects are built inactive and activated last, so their components start with
 * the settings already in place.
 */
#include "presentation/util/ui_utility.h"

#include "platform/base/types/registry.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/effects/video_player.h"
#include "platform/engine/input/raycaster.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/position_constraint.h"
#include "platform/engine/ui/gradient.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "presentation/audio/click_audio.h"
#include "presentation/presentation.h"
#include "presentation/util/render_queue.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace base;
using namespace Framework;
using engine::SceneObject;

namespace {

class UIUtilityTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribePresentation); }
  UIUtilityTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<LuaManager>();
  }
  void Step() override { engine::RunFrame(0.1); }
  // Hands back the script's return value. Many tests compare it as text through ToString, which
  // covers numbers and booleans alike.
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  void Set(const std::string& name, const Value& value) {
    lua->State()->Globals().Set(name, value);
  }

  Ref<SceneObject> boot;
  Ref<LuaManager> lua;
};

TEST_F(UIUtilityTest, SettersChangeOneAxisAndKeepTheOthers) {
  auto panel = SceneObject::Create("Panel");
  panel->AddComponent<engine::RectTransform>();
  auto plain = SceneObject::Create("Plain");
  Set("panel", panel);
  Set("plain", plain);
  // The calls build on one another: the position goes (1, 2, 3), x 10, y 7, z 30, and the width of
  // 300 is overwritten by the later size of 50 by 60. The last three calls meet a plain Transform
  // or nil and must leave `plain` where it was.
  Run(R"(
    local t = panel.transform
    t:SetLocalPos(1, 2, 3)
    t:SetLocalPosX(10)
    t:SetScale(2, 3)
    t:SetAnchoredPosY(7)
    Framework.TransformUtility.SetScaleZ(panel, 4)
    Framework.TransformUtility.SetLocalPosZ(t, 30)
    Framework.TransformUtility.SetWidth(panel, 300)
    Framework.TransformUtility.SetSize(t, Engine.Vector2.New(50, 60))
    Framework.TransformUtility.SetWidth(plain, 300)
    Framework.TransformUtility.SetAnchoredPosX(plain, 5)
    Framework.TransformUtility.SetLocalPosX(nil, 5)
  )");
  // Adding a RectTransform replaced the object's plain Transform. The cast to a reference would
  // throw std::bad_cast if it had not.
  auto& rect = dynamic_cast<engine::RectTransform&>(panel->GetTransform());
  EXPECT_EQ(rect.LocalPosition(), (Vector3{10, 7, 30}));
  EXPECT_EQ(rect.LocalScale(), (Vector3{2, 3, 4}));
  EXPECT_EQ(rect.SizeDelta(), (Vector2{50, 60}));
  EXPECT_EQ(plain->GetTransform().LocalPosition(), (Vector3{}));
}

TEST_F(UIUtilityTest, SortingRemovedAndSetAgainInOneFrameKeepsANewCanvas) {
  auto popup = SceneObject::Create("Popup");
  Set("popup", popup);
  Run("Framework.Utility.SetOverrideSorting(popup, true, 5)");
  engine::RunFrame(0.1);
  // Reset marks the canvas for removal at the end of the frame, so for the rest of this frame the
  // object still carries it. Set must not reuse that doomed canvas, or order 7 would vanish with
  // it.
  Run(R"(
    Framework.Utility.ResetOverrideSorting(popup)
    Framework.Utility.SetOverrideSorting(popup, true, 7)
  )");
  engine::RunFrame(0.1);  // the first canvas and raycaster are gone now
  const auto canvas = popup->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingOrder(), 7);
  EXPECT_TRUE(popup->GetComponent<engine::GraphicRaycaster>());

  Run("Framework.Utility.ResetOverrideSorting(popup)");
  engine::RunFrame(0.1);
  EXPECT_FALSE(popup->GetComponent<engine::Canvas>());
  EXPECT_FALSE(popup->GetComponent<engine::GraphicRaycaster>());
  // Without override sorting there is no need for a raycaster, so none may appear.
  Run("Framework.Utility.SetOverrideSorting(popup, false, 1)");
  EXPECT_FALSE(popup->GetComponent<engine::GraphicRaycaster>());
}

TEST_F(UIUtilityTest, PathsLayersAndCornersCoverTheWholeTree) {
  auto root = SceneObject::Create("Root");
  auto panel = SceneObject::Create("Panel", &root->GetTransform());
  auto icon = SceneObject::Create("Icon", &panel->GetTransform());
  icon->AddComponent<engine::RectTransform>();
  // The inactive parent makes sure the layer functions also walk through children that an
  // active-only search would skip.
  panel->SetActive(false);
  Set("root", root);
  Set("icon", icon);
  // With false the path runs from the root to the object; with true it is the object's own name
  // here.
  EXPECT_EQ(Run("return Framework.Utility.GetTransformPath(icon.transform, false)").ToString(),
            "Root/Panel/Icon");
  EXPECT_EQ(Run("return Framework.Utility.GetTransformPath(icon.transform, true)").ToString(),
            "Icon");

  Run("Framework.Utility.SetGameObjectLayer(root, 4)");
  EXPECT_EQ(icon->layer, 4);  // below an inactive parent too
  Run("Framework.Utility.SetLayerHierarchy(root.transform, 2)");
  EXPECT_EQ(panel->layer, 2);

  // Lua tables count from 1. The corners run bottom left, top left, top right, bottom right, and a
  // fresh RectTransform is 100 by 100 around its centre, hence the values of 50.
  EXPECT_EQ(Run(R"(
    local c = Framework.Utility.GetWorldCorners(icon)
    return string.format("%g,%g %g,%g %g,%g %g,%g", c[1].x, c[1].y, c[2].x, c[2].y,
                         c[3].x, c[3].y, c[4].x, c[4].y)
  )")
                .ToString(),
            "-50,-50 -50,50 50,50 50,-50");
}

TEST_F(UIUtilityTest, MeshColoursGoToTheTintWhenTheShaderHasOne) {
  // The shader declares _TintColor, so the colour must go there. The second material uses no such
  // shader and takes its colour in _Color.
  auto tinted = std::make_shared<engine::Shader>("FX/Tinted", R"(
uniform mat4 _MatrixMVP;
uniform vec4 _TintColor;
#ifdef VERTEX
layout(location = 0) in vec3 position;
void main() { gl_Position = _MatrixMVP * vec4(position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragment;
void main() { fragment = _TintColor; }
#endif
)");
  auto object = SceneObject::Create("Chip");
  auto renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterials = {std::make_shared<engine::Material>(tinted),
                               std::make_shared<engine::Material>()};
  Set("chip", object);
  Run(R"(
    Framework.Utility.SetMeshRenderColor(chip, { Engine.Color.New(1, 0, 0, 0.5),
                                                 Engine.Color.New(0, 1, 0, 0.25) })
  )");
  const auto materials = renderer->Materials();
  EXPECT_EQ(materials[0]->GetColor("_TintColor"), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(materials[1]->GetColor("_Color"), (Color{0, 1, 0, 0.25f}));
  // The returned table holds one alpha per material, not whole colours. 0.5 and 0.25 are exact in
  // binary, so their text form is exact too.
  EXPECT_EQ(Run(R"(
    local a = Framework.Utility.GetMeshMaterialColors(chip)
    return #a .. " " .. a[1] .. " " .. a[2]
  )")
                .ToString(),
            "2 0.5 0.25");
  // An object without a renderer yields an empty table rather than nil, on which # would raise an
  // error.
  Set("bare", SceneObject::Create("Bare"));
  EXPECT_EQ(Run("return #Framework.Utility.GetMeshMaterialColors(bare)").ToString(), "0");
}

TEST_F(UIUtilityTest, AMeshFadeTweensEachMaterialsAlphaAndCompletesOncePerMaterial) {
  auto object = SceneObject::Create("Glow");
  auto renderer = object->AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>();
  shared->SetMainColor({1, 0.5f, 0, 1});
  renderer->sharedMaterials = {shared, std::make_shared<engine::Material>()};
  Set("glow", object);
  Run(R"(
    done = 0
    Framework.Utility.MeshRendererFade(glow, nil, 0.4, function() done = done + 1 end)
  )");
  engine::RunFrame(0.2);
  // These are the renderer's own copies, not the shared materials. The vector holds pointers, so
  // the later checks see the values that further frames write.
  const auto materials = renderer->Materials();
  const float halfway = materials[0]->GetMainColor().a;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  // Together with the first frame this makes 0.8 seconds, twice the fade's length, so the result
  // does not hang on rounding at the end. Red, green and blue must come through unchanged.
  for (int i = 0; i < 3; ++i) engine::RunFrame(0.2);
  EXPECT_EQ(materials[0]->GetMainColor(), (Color{1, 0.5f, 0, 0}));
  EXPECT_EQ(materials[1]->GetMainColor().a, 0);
  EXPECT_EQ(Run("return done").ToString(), "2");
  EXPECT_EQ(shared->GetMainColor().a, 1);  // the shared material is left alone

  // A table gives every material its own target alpha, and the completion may be left out.
  Run("Framework.Utility.MeshRendererFade(glow, {0.5, 0.25}, 0.1)");
  for (int i = 0; i < 2; ++i) engine::RunFrame(0.1);
  EXPECT_FLOAT_EQ(materials[0]->GetMainColor().a, 0.5f);
  EXPECT_FLOAT_EQ(materials[1]->GetMainColor().a, 0.25f);
}

TEST_F(UIUtilityTest, AnIconSheetLaysItsRowsOutFromTheTop) {
  auto base = std::make_shared<engine::Texture2D>(600, 400);
  base->SetPixels32(std::vector<Color32>(size_t{600} * 400, Color32{0, 0, 255, 255}));
  auto picture = std::make_shared<engine::Texture2D>(100, 100);
  picture->SetPixels32(std::vector<Color32>(size_t{100} * 100, Color32{255, 0, 0, 128}));
  auto baseSprite = engine::Sprite::Create(base, {0, 0, 600, 400});
  auto iconSprite = engine::Sprite::Create(picture, {0, 0, 100, 100});

  // Four icons of 100 in a width of 600 leave 200 for five gaps of 40, so columns start every 140
  // pixels. Six icons fill one row of four and two places of the next. Rows start every 130
  // pixels, counted from the top although y grows upwards.
  const auto sheet = UIUtility::CreateSprite(baseSprite, iconSprite, 6);
  EXPECT_THAT(LogLines(), testing::Contains(testing::EndsWith(":2")));
  const auto& pixels = *sheet->GetTexture();
  ASSERT_EQ(pixels.Width(), 600);
  EXPECT_EQ(sheet->Pivot(), (Vector2{0.5f, 0.5f}));
  // An alpha of 128 keeps 128/255 of the red icon and 127/255 of the blue base: red 128, blue 127.
  // The base is opaque, so the result is too.
  const Color32 blended{128, 0, 127, 255}, plain{0, 0, 255, 255};
  // Top row at y 280: x 40, 180, 320, 460; middle row at y 150: x 40, 180; no bottom row.
  for (const auto& [x, y] : {std::pair{40, 280}, {460, 280}, {559, 379}, {40, 150}, {279, 249}}) {
    EXPECT_EQ(pixels.GetPixel32(x, y), blended) << x << "," << y;
  }
  // Just left of the first icon, the empty third place of the middle row, the unused bottom row,
  // and the first pixel above the top row, which ends at 379.
  for (const auto& [x, y] : {std::pair{39, 280}, {320, 150}, {40, 20}, {40, 379 + 1}}) {
    EXPECT_EQ(pixels.GetPixel32(x, y), plain) << x << "," << y;
  }
  EXPECT_EQ(base->GetPixel32(40, 280), plain);  // the base is copied, not changed

  // Thirteen icons exceed three rows of four, so a fifth column is used. Its gaps are (600 - 500)
  // / 6, cut to 16, which makes a step of 116.
  const auto thirteen = UIUtility::CreateSprite(baseSprite, iconSprite, 13);
  // Five columns of 100 leave gaps of 16: rows of 5, 5 and 3 icons, the last at y 20.
  EXPECT_EQ(thirteen->GetTexture()->GetPixel32(16 + 2 * 116, 20), blended);
  EXPECT_EQ(thirteen->GetTexture()->GetPixel32(16 + 3 * 116, 20), plain);
  // With no icons the result must be a pixel-for-pixel copy of the base.
  const auto none = UIUtility::CreateSprite(baseSprite, iconSprite, 0);
  EXPECT_EQ(none->GetTexture()->GetPixels32(), base->GetPixels32());
}

TEST_F(UIUtilityTest, ParticlePlaybackCallsBackOnceTheLongestLifetimeHasPassed) {
  auto burst = SceneObject::Create("Burst");
  burst->SetActive(false);
  auto first = burst->AddComponent<engine::ParticleSystem>();
  first->main.startLifetime = 0.3f;
  auto child = SceneObject::Create("Child", &burst->GetTransform());
  auto second = child->AddComponent<engine::ParticleSystem>();
  second->main.startLifetime = 0.5f;
  auto hidden = SceneObject::Create("Hidden", &burst->GetTransform());
  // The lifetime of 9 belongs to an inactive object and must not count, so the longest one is the
  // child's 0.5.
  hidden->AddComponent<engine::ParticleSystem>()->main.startLifetime = 9;
  hidden->SetActive(false);
  burst->SetActive(true);
  Set("burst", burst);
  EXPECT_EQ(Run("return Framework.Utility.GetParticleSystemLifeTime(burst)").ToString(), "0.5");
  // The child's duration of 2 does not delay the callback, which depends on the lifetime of 0.5.
  // It must be silent after four frames, 0.4 seconds, and have run once after seven.
  Run(R"(
    ended = 0
    Framework.ParticleUtility.SetLoop(burst, false)
    Framework.ParticleUtility.SetDuration(burst.transform:Find('Child'):GetComponent(Engine.ParticleSystem), 2)
    Framework.Utility.PlayParticles(burst, function() ended = ended + 1 end)
    Framework.Utility.Set3DParticlesOrder(burst, 12)
  )");
  EXPECT_FALSE(first->main.loop);
  EXPECT_EQ(second->main.duration, 2);
  EXPECT_EQ(second->GetRenderer()->sortingOrder, 12);
  for (int i = 0; i < 4; ++i) engine::RunFrame(0.1);
  EXPECT_EQ(Run("return ended").ToString(), "0");
  for (int i = 0; i < 3; ++i) engine::RunFrame(0.1);
  EXPECT_EQ(Run("return ended").ToString(), "1");
  // nil is answered with false instead of an error; "False" is how the value's text form spells
  // it.
  EXPECT_EQ(Run("return Framework.ParticleUtility.GetLoop(nil)").ToString(), "False");
}

TEST_F(UIUtilityTest, VideoEventsReachTheScriptsEachTime) {
  auto screen = SceneObject::Create("Intro");
  screen->SetActive(false);
  auto player = screen->AddComponent<engine::VideoPlayer>();
  player->length = 0.5;
  player->isLooping = true;
  screen->SetActive(true);
  Set("intro", screen);
  // The end handler notes its mark before it raises an error, so the text shows that it ran again
  // after the first failure.
  Run(R"(
    heard = ""
    Framework.Utility.SetPlayVideoStart(intro, function() heard = heard .. "start;" end)
    Framework.Utility.SetPlayVideoEnd(intro, function() heard = heard .. "end;" error("once") end)
  )");
  // A looping video of 0.5 seconds ends at 0.5 and 1.0. The eleventh frame keeps the second end
  // from depending on how ten steps of 0.1 add up.
  for (int i = 0; i < 11; ++i) engine::RunFrame(0.1);
  EXPECT_EQ(Run("return heard").ToString(), "start;end;end;");
  EXPECT_EQ(TakeErrors().size(), 2u);  // each failure is logged, and the player goes on
}

TEST_F(UIUtilityTest, BehavioursConstraintsAndTextsAreFoundByTheirObject) {
  auto label = SceneObject::Create("Label");
  auto text = label->AddComponent<engine::Text>();
  auto target = SceneObject::Create("Target");
  // The empty source gives the constraint an entry at index 0, which the script's
  // SetPosConstraintSource then points at the target.
  label->AddComponent<engine::PositionConstraint>()->AddSource({});
  Set("label", label);
  Set("target", target);
  // The behaviour is looked up by its type name, and an unknown name must not stop the calls after
  // it. Alignment 5 is MiddleRight.
  Run(R"(
    Framework.Utility.SetBehaviourEnabled(label, "Engine.PositionConstraint", false)
    Framework.Utility.SetBehaviourEnabled(label, "NoSuchType", false)
    Framework.Utility.SetTextAlignment(label, 5)
    Framework.Utility.SetTextMeshPro(label, "Win!")
    Framework.Utility.SetPosConstraintSource(label, target.transform)
  )");
  const auto constraint = label->GetComponent<engine::PositionConstraint>();
  EXPECT_FALSE(constraint->IsEnabled());
  EXPECT_EQ(constraint->GetSource(0).sourceTransform.Get(), &target->GetTransform());
  EXPECT_EQ(text->GetAlignment(), engine::TextAnchor::MiddleRight);
  EXPECT_EQ(text->GetText(), "Win!");
  // Measuring must not alter the label: its text is still "Win!" afterwards. An object without a
  // text measures 0.
  const float wide =
      Run("return Framework.Utility.GetTextPreferredWidth(label, 'WWWW')").As<float>();
  const float narrow =
      Run("return Framework.Utility.GetTextPreferredWidth(label, 'ii')").As<float>();
  EXPECT_GT(wide, narrow);
  EXPECT_GT(narrow, 0);
  EXPECT_EQ(text->GetText(), "Win!");
  EXPECT_EQ(Run("return Framework.Utility.GetTextPreferredWidth(target, 'WWWW')").ToString(), "0");

  const auto gradient = label->AddComponent<engine::Gradient>();
  Run("Framework.Utility.SetGradientColor(label, Engine.Color.New(1, 0, 0, 1), "
      "Engine.Color.New(0, 0, 1, 0.5))");
  EXPECT_EQ(gradient->GetVertex1(), (Color32{255, 0, 0, 255}));
  // Half alpha is 127.5 of 255 and rounds up to 128.
  EXPECT_EQ(gradient->GetVertex2(), (Color32{0, 0, 255, 128}));
}

TEST_F(UIUtilityTest, AClickSoundTakenAwayAndGivenAgainInOneFrameStays) {
  auto button = SceneObject::Create("Button");
  Set("button", button);
  Run(R"(
    Framework.Utility.DealClickAudio(button, true)
    Framework.Utility.DealClickAudio(button, true)
  )");
  EXPECT_EQ(button->GetComponents(ClassOf<ClickAudio>()).size(), 1u);
  // The first sound is still attached until the frame ends. Giving the sound again must add a new
  // one, or the button would be silent after the removal.
  Run(R"(
    Framework.Utility.DealClickAudio(button, false)
    Framework.Utility.DealClickAudio(button, true)
  )");
  engine::RunFrame(0.1);
  EXPECT_EQ(button->GetComponents(ClassOf<ClickAudio>()).size(), 1u);
  Run("Framework.Utility.DealClickAudio(button, false)");
  engine::RunFrame(0.1);
  EXPECT_FALSE(button->GetComponent<ClickAudio>());
}

TEST_F(UIUtilityTest, AnAnimatorFollowsAnotherOnlyInTheStatesNamed) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 2;
  // The empty path means the animator's own object. The clip moves x by 10 per second, from 0 to
  // 20 over its 2 seconds.
  clip->curves.push_back({"", "Engine.Transform", "localPosition.x",
                          engine::Curve{{{0, 0, 10, 10}, {2, 20, 10, 10}}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->layers.push_back({"Base", "Idle", {{"Idle", nullptr}, {"Roll", clip}}});
  std::vector<Ref<engine::Animator>> animators;
  for (const char* name : {"Source", "Target"}) {
    auto animator = SceneObject::Create(name)->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animators.push_back(animator);
  }
  Set("source", animators[0]);
  Set("target", animators[1]);
  // A quarter of the 2-second clip is 0.5 seconds, so the source stands near x = 5.
  animators[0]->Play("Roll", 0, 0.25f);
  engine::RunFrame(0.01);
  // The function returns 0 when it has synchronised and 1 when it has not. An empty list, or one
  // without the source's current state Roll, leaves the target in Idle.
  EXPECT_EQ(Run("return Framework.Utility.SyncAnimatorState(source, target, {}, 0)").ToString(),
            "1");
  EXPECT_EQ(
      Run("return Framework.Utility.SyncAnimatorState(source, target, {'Idle'}, 0)").ToString(),
      "1");
  EXPECT_EQ(animators[1]->GetPlayingState(0).name, "Idle");
  EXPECT_EQ(Run("return Framework.Utility.SyncAnimatorState(source, target, {'Idle', 'Roll'}, "
                "0)")
                .ToString(),
            "0");
  // At once, at the source's point: a little past a quarter of the way.
  EXPECT_EQ(animators[1]->GetPlayingState(0).name, "Roll");
  EXPECT_NEAR(animators[1]->GetTransform().LocalPosition().x,
              animators[0]->GetTransform().LocalPosition().x, 1e-3);
  EXPECT_GT(animators[1]->GetTransform().LocalPosition().x, 4.9f);
}

TEST_F(UIUtilityTest, ANativeSizeComponentSizesItsImageOnceAndGoes) {
  auto picture = std::make_shared<engine::Texture2D>(64, 32);
  auto object = SceneObject::Create("Badge");
  auto image = object->AddComponent<engine::Image>();
  // The sprite covers 48 by 20 of a 64 by 32 texture. The native size must come from the sprite's
  // rectangle, not the texture.
  image->SetSprite(engine::Sprite::Create(picture, {0, 0, 48, 20}));
  object->AddComponent<SetNativeSize>();
  EXPECT_EQ(image->GetRectTransform().SizeDelta(), (Vector2{100, 100}));  // not before it starts
  engine::RunFrame(0.1);
  EXPECT_EQ(image->GetRectTransform().SizeDelta(), (Vector2{48, 20}));
  engine::RunFrame(0.1);
  EXPECT_FALSE(object->GetComponent<SetNativeSize>());
}

TEST_F(UIUtilityTest, ARenderQueueOfMinusOneHandsTheQueueBackToTheShader) {
  auto queued = std::make_shared<engine::Shader>("FX/Queued", "#pragma queue 2450\n");
  auto shared = std::make_shared<engine::Material>(queued);
  auto object = SceneObject::Create("Coin");
  object->SetActive(false);
  object->AddComponent<engine::MeshRenderer>()->sharedMaterials = {shared};
  object->AddComponent<RenderQueue>();
  object->SetActive(true);
  // The field holds the material's own setting, where -1 means none. The method gives the queue in
  // effect, here the shader's 2450.
  EXPECT_EQ(shared->renderQueue, -1);
  EXPECT_EQ(shared->RenderQueue(), 2450);

  auto other = SceneObject::Create("Other");
  other->SetActive(false);
  other->AddComponent<engine::MeshRenderer>()->sharedMaterials = {shared};
  auto own = other->AddComponent<RenderQueue>();
  own->_renderQueue = 3100;
  // Instance makes the component set the queue on the renderer's own copy, so other users of the
  // shared material keep 2450.
  own->_targetMaterial = MaterialType::Instance;
  other->SetActive(true);
  EXPECT_EQ(shared->RenderQueue(), 2450);  // only its own copy
  EXPECT_EQ(other->GetComponent<engine::MeshRenderer>()->Materials()[0]->RenderQueue(), 3100);
}

}  // namespace
