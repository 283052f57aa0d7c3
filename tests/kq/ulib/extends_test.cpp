/*
 * Checks the helper functions added to scene objects and transforms, called directly and from
 * scripts. Direct calls show which component a value is read from or written to when several could
 * hold it. Script calls show that setters return their object for chaining and that getters add a
 * missing component only on request. Events, asset holders and the graphic without a mesh are
 * tested through the components behind them.
 */
#include "kq/event/event.h"
#include "kq/log/dlogger.h"
#include "kq/ulib/components/com_empty.h"
#include "kq/ulib/extends/game_object_extends.h"
#include "kq/ulib/extends/transform_extends.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/script/state.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using engine::SceneObject;
using kq::ulib::ComHolder;
using kq::ulib::GameObjectExtends;

namespace {

// The script state is a member of the derived class, so it is destroyed before the launcher and
// clock in the base, and objects held by scripts are released while those still exist.
class ExtendsTest : public LauncherTest {
 protected:
  script::State lua;
};

TEST_F(ExtendsTest, AlphaAndColourComeFromTheGroupThenTheGraphicThenTheMaterials) {
  const auto both = SceneObject::Create("both");
  const auto image = both->AddComponent<engine::Image>();
  both->AddComponent<engine::CanvasGroup>();
  GameObjectExtends::SetAlpha(*both, 0.5f);
  EXPECT_FLOAT_EQ(GameObjectExtends::GetAlpha(*both), 0.5f);
  // The group took the alpha, so the image keeps its own at 1 and the two are not multiplied into
  // one another.
  EXPECT_FLOAT_EQ(image->GetColor().a, 1);
  // A group has no colour, so this falls through to the image. Channels are divided by 255, which
  // makes 128 about 0.502, and the image's alpha stays as it was.
  GameObjectExtends::SetColor255(*both, 255, 128, 0);
  EXPECT_EQ(image->GetColor(), (base::Color{1, 128.f / 255, 0, 1}));

  const auto bare = SceneObject::Create("bare");
  // With no group, graphic or renderer the getters answer opaque black and the setter is a silent
  // no-op.
  EXPECT_FLOAT_EQ(GameObjectExtends::GetAlpha(*bare), 1);
  EXPECT_EQ(GameObjectExtends::GetColor(*bare), (base::Color{0, 0, 0, 1}));
  GameObjectExtends::SetAlpha(*bare, 0.2f);  // nothing to change

  const auto mesh = SceneObject::Create("mesh");
  const auto renderer = mesh->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterials = {std::make_shared<engine::Material>(),
                               std::make_shared<engine::Material>()};
  GameObjectExtends::SetColor(*mesh, 0, 1, 0);
  // Colour and alpha are written separately and must not reset each other: (0, 1, 0) followed by
  // 0.25 leaves (0, 1, 0, 0.25). Both shared materials receive the change, not just the first.
  GameObjectExtends::SetAlpha(*mesh, 0.25f);
  for (const auto& material : renderer->sharedMaterials) {
    EXPECT_EQ(material->GetMainColor(), (base::Color{0, 1, 0, 0.25f}));
  }
  EXPECT_FLOAT_EQ(GameObjectExtends::GetAlpha(*mesh), 0.25f);
}

TEST_F(ExtendsTest, ScriptsCallTheFamiliesOnObjectsTransformsAndChainTheSetters) {
  // The parent is scaled before it is placed, and o is attached without keeping its world
  // position, so its local x of 1 is measured in the parent's doubled units.
  lua.DoString(R"(
    o = Engine.SceneObject.New("o")
    p = Engine.SceneObject.New("p")
    o.transform:SetParent(p.transform, false)
    p:SetScale(2, 2, 2):SetWorld(10, 0, 0)
    same = o:SetX(1):SetY(2):SetRotationZ(90)
  )");
  EXPECT_EQ(lua.DoString("return same == o"), base::Value(true));
  // World x is 10 + 2 * 1 = 12. After the turn by 90 degrees the local point (1, 0, 0) lies along
  // y, so its world x is 12 as well.
  EXPECT_EQ(lua.DoString(R"(
    return string.format("%g %g %g %g", o:GetWorldX(), o.transform:GetWorldScaleX(),
                         o.transform:GetRotationZ(), o:LocalToWorld(1, 0, 0).x)
  )")
                .ToString(),
            "12 2 90 12");
  // With false the getter reports nil, with true it adds the image, and the call without an
  // argument then finds that same image.
  EXPECT_EQ(lua.DoString(R"(
    local image = o:GetImage(false)
    local added = o:GetImage(true)
    return tostring(image) .. " " .. tostring(added == o:GetImage())
  )"),
            base::Value("nil true"));
  // Every typed getter: none without autoAdd, then the one it added.
  EXPECT_EQ(lua.DoString(R"(
    local kinds = {}
    for _, name in ipairs({"GetButton", "GetInput", "GetScroll", "GetSlider", "GetToggle",
                           "GetCanvasGroup", "GetGIF", "GetView", "GetScaler", "GetAnimator"}) do
      local w, bare = Engine.SceneObject.New(name), Engine.SceneObject.New("bare")
      w:AddComponent(Engine.RectTransform)
      local added = w[name](w, true)
      if not added or w[name](w) ~= added or bare[name](bare) ~= nil then
        kinds[#kinds + 1] = name
      end
    end
    return table.concat(kinds, " ")
  )"),
            base::Value(""));
  EXPECT_EQ(lua.DoString("return o:SetVisible(false):GetVisible()"), base::Value(false));
  // An object without a holder gives an empty key table and nil for a lookup, not an error.
  EXPECT_EQ(lua.DoString("return #o:GetHolderKeys()"), base::Value(0.0));
  EXPECT_EQ(lua.DoString("return o:GetFromHolder('x')"), base::Value());
}

TEST_F(ExtendsTest, ExtensionMethodsAreNoPropertyPaths) {
  const auto object = SceneObject::Create("o");
  lua.Globals().Set("o", base::Ref<SceneObject>(object));
  // "alpha" would otherwise resolve to GetAlpha and SetAlpha.
  lua.DoString("t = kq.Util.Tween(o); t:To({alpha = 0}, 100)");
  // The two frames make 116 ms, more than the tween's 100.
  Frame();
  Frame(100);
  EXPECT_FLOAT_EQ(GameObjectExtends::GetAlpha(*object), 1);
}

TEST_F(ExtendsTest, ObjectEventsAddTheDispatcherAndDeliverCachedArgumentsFirst) {
  const auto object = SceneObject::Create("o");
  lua.Globals().Set("o", base::Ref<SceneObject>(object));
  EXPECT_EQ(lua.DoString("return o:HasEventListener('button_click', nil)"), base::Value(false));
  // Even asking for a listener adds the dispatcher, although the answer is false.
  EXPECT_TRUE(object->GetComponent<kq::ulib::ComEventDispatcher>());
  // Arguments stored with the listener come before those of the dispatch: "x", "y" and "!" give
  // "xy!", then "go" and the target check follow. The second dispatch is unheard because Once has
  // used up its listener. The last one gives "12?" and returns false, as nobody prevented it.
  EXPECT_EQ(lua.DoString(R"(
    local heard = {}
    local function f(e)
      heard[#heard + 1] = table.concat(e.Args) .. e.Type .. tostring(e.Target == o)
    end
    o:Once("go", f, "x", "y")
    o:Dispatch("go", "!")
    o:Dispatch("go")
    o:AddEventListener("go", f, "1", "2")
    local prevented = o:Dispatch("go", "?")
    o:RemoveEventListener("go", f)
    return table.concat(heard, " ") .. " " .. tostring(prevented) .. " " ..
           tostring(o:HasEventListener("go"))
  )"),
            base::Value("xy!gotrue 12?gotrue false false"));
}

TEST_F(ExtendsTest, AHolderExpandsItsAtlasIntoPrefixedKeysAndWarnsOfACoveredOne) {
  const auto atlas = std::make_shared<engine::SpriteAtlas>();
  atlas->SetTexture(std::make_shared<engine::Texture2D>(8, 8));
  // The key is cleaned before it is prefixed: "A-b(Clone)" loses the hyphen and the clone suffix
  // and is lowered to "ab", which under "icons" becomes "icons_ab".
  atlas->Add("A-b(Clone)", {0, 0, 4, 4});
  atlas->Add("c", {4, 4, 4, 4});
  const auto icon = std::make_shared<engine::Texture2D>(2, 2);
  const auto parent = SceneObject::Create("Panel(Clone)");
  const auto object = SceneObject::Create("Holder");
  // Kept inactive so that the component does not wake until Keys and Values are filled; activating
  // the object below is what expands the atlas.
  object->SetActive(false);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  const auto holder = object->AddComponent<ComHolder>();
  holder->Keys = {"icons", "icons_c"};
  holder->Values = {atlas, icon};
  object->SetActive(true);
  // The sprite "c" collides with the existing "icons_c" and replaces its value in place, so three
  // keys remain and not four.
  EXPECT_THAT(holder->Keys, testing::ElementsAre("icons", "icons_c", "icons_ab"));
  EXPECT_EQ(holder->Retrieve("icons_c"), atlas->GetSprite("c"));
  EXPECT_EQ(holder->Retrieve<engine::Sprite>("icons_ab"), atlas->GetSprite("A-b(Clone)"));
  // A typed lookup of a value of another type gives null.
  EXPECT_FALSE(holder->Retrieve<engine::Texture2D>("icons_ab"));
  EXPECT_EQ(GameObjectExtends::GetFromHolder<engine::SpriteAtlas>(*object, "icons"), atlas);
  EXPECT_EQ(GameObjectExtends::GetHolderValues(*object).size(), 3u);
  bool warned = false;
  using Entries = std::vector<std::shared_ptr<kq::DLogger>>;
  // The log entries are collected by a notice. The warning names the holder by its object path, in
  // which "Panel(Clone)" appears as "Panel".
  for (const auto& entry : kq::Util::Notify<Entries>("ng_logger_cache")) {
    warned |= entry->ToString().find(
                  "SpriteAtlas.[c] conflicts to Panel.Holder.ComHolder.icons_c => covered") !=
              std::string::npos;
  }
  EXPECT_TRUE(warned);
}

TEST_F(ExtendsTest, AnEmptyGraphicBuildsNoMesh) {
  const auto object = SceneObject::Create("empty");
  const auto empty = object->AddComponent<kq::ulib::ComEmpty>();
  empty->Rebuild();
  EXPECT_EQ(empty->BuiltMesh().CurrentVertCount(), 0);
  // Adding the graphic gave the object a layout rectangle; an object without one yields null.
  EXPECT_TRUE(GameObjectExtends::GetRectTransform(*object));
  EXPECT_FALSE(GameObjectExtends::GetRectTransform(*SceneObject::Create("plain")));
}

}  // namespace
