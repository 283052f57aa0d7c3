/*
 * Exercises the asset manager from Lua in a single test, going from naming helpers and constants
 * through the manifest to bundles, variants and callbacks. The chunks pass state to one another
 * through Lua globals such as booting, title, signs and prefabs, and the C++ side polls these
 * while frames run. The manifest has to finish first, because the second chunk selects a variant
 * and loads paths through it.
 */
#include "platform/script/state.h"
#include "tests/runtime/assets/asset_test.h"

namespace assets_test {
namespace {

using base::Value;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AssetTest, ScriptsLoadThroughTheManager) {
  // The local reference hides the fixture's member of the same name, so the member has to be
  // reached through this.
  script::State& lua = *this->lua->State();
  lua.DoString(R"(
    local Manager = Framework.AssetManager
    assert(Manager.GetBundleNameByPath("UI/Lobby/Main.png") == "ui_lobby")
    assert(Manager.GetBundleNameByFloderPath("Remote/Dealer/10001") == "remote_dealer_10001")
    assert(Manager.GetAssetNameByPath("Variants/UI/English/Title.png") == "Title.png")
    assert(not pcall(Manager.GetBundleNameByPath, "Variants/UI/Title.png"))
    assert(Framework.AssetBundleConst.BundleManifestName == "assetbundles")
    assert(#Framework.AssetBundleConst.PackedRemoteBundle == 19)
    assert(Framework.BundleLoadType.Manifeset == 2)

    assets = Manager.Instance
    assert(assets.editorAssetLoader == assets.editorAssetLoader)
    local loader = Framework.DefaultEditorAssetLoader.New()
    assets.editorAssetLoader = loader
    assert(assets.editorAssetLoader == loader and loader:LoadAsset("UI/x.png", nil) == nil)

    local ok, message = pcall(assets.LoadAsset, assets, 7, nil, nil)
    assert(not ok and message:find("Framework.AssetManager.LoadAsset", 1, true), message)
    booting = assets:StartRoutine(assets:LoadManifest()))");
  RunUntil([&] { return lua.DoString("return booting.isDone").As<bool>(); });
  lua.DoString(R"(
    booting = assets:StartRoutine(assets:LoadLuaBundle())
    variants = { "French" }
    assets:SetActiveVariants(variants)
    assert(variants[1] == "french")
    assets:LoadAsset("Curves/Bounce.curve", nil, function() error("a broken callback") end)
    prefabs = assets:LoadPrefab({ "UI/Lobby/Sign.template", "UI/Common/Panel.template" },
      function(objects) signs = objects end)
    assets:LoadAsset("Variants/UI/English/Title.txt", Engine.TextAsset,
      function(objects) title = objects[1].text end))");
  RunUntil([&] { return !lua.DoString("return title").IsNull(); });
  // The callback that raises an error costs one logged error, and the loads queued after it still
  // deliver title and signs.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a broken callback")));
  EXPECT_EQ(lua.DoString("return title"), Value("Bienvenue"));
  EXPECT_EQ(lua.DoString("return #signs .. signs[1].name .. signs[2].name"), Value("2SignPanel"));
  // GetAsset counts from 0 and Lua tables from 1, so GetAsset(1) is signs[2]. GetAsset(2) lies
  // past the end and gives nil, which becomes the value of the whole expression.
  EXPECT_EQ(lua.DoString("return prefabs:GetAsset(1) == signs[2] and prefabs:GetAsset(2)"),
            Value());
  EXPECT_THAT(SearchBundles(), Contains("framework=lua_framework"));
  lua.DoString("prefabs:Unload()");
  // Unloading drops the holder but leaves both requests cached. The curve and the title are absent
  // because their groups were not unloaded.
  EXPECT_THAT(assets->AssetPaths(false),
              ElementsAre("UI/Common/Panel.template", "UI/Lobby/Sign.template"));
}

}  // namespace
}  // namespace assets_test
