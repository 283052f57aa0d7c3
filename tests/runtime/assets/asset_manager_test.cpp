#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/templates.h"
#include "tests/runtime/assets/asset_test.h"

namespace assets_test {
namespace {

using base::Value;
using engine::Bundle;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const base::Class& Template() { return base::ClassOf<engine::SceneObject>(); }
const base::Class& Text() { return base::ClassOf<engine::TextAsset>(); }

std::string TextOf(const base::Value& asset) {
  return asset.As<std::shared_ptr<engine::TextAsset>>()->Text();
}

TEST_F(AssetTest, APathLoadsWithItsDependenciesAndLeavesWithTheLastHolder) {
  LoadManifest();
  auto heard = std::make_shared<Heard>();
  const auto group = Load({"UI/Lobby/Door.template"}, Template(), heard);
  EXPECT_FALSE(group->IsLoadComplete());
  RunUntil([&] { return heard->calls > 0; });
  Frames(3);
  EXPECT_EQ(heard->calls, 1);
  const auto door = heard->assets.at(0).As<base::Ref<engine::SceneObject>>();
  EXPECT_EQ(door->Name(), "Door");
  EXPECT_EQ(group->GetAsset(0), heard->assets.at(0));
  EXPECT_TRUE(group->GetAsset(-1).IsNull());
  EXPECT_TRUE(group->GetAsset(1).IsNull());
  // The door's icon comes from the bundle that its own bundle depends on.
  const auto icon = engine::Instantiate(*door)->GetComponent<Holder>()->file;
  EXPECT_EQ(icon, Bundle::FindLoaded("ui_common")->LoadAsset("Icon.png", Text()));
  EXPECT_THAT(assets->LoadedBundleNames(),
              ElementsAre("assetbundles", "atlas_ui_common", "ui_common", "ui_lobby",
                          "variants_ui.english"));

  // A second holder of the same path is told 0.02 s later, never within the call.
  auto again = std::make_shared<Heard>();
  const auto second = Load("UI/Lobby/Door.template", again);
  EXPECT_EQ(again->calls, 0);
  Frames(3);
  EXPECT_EQ(again->calls, 1);
  EXPECT_EQ(again->assets, heard->assets);

  group->Unload();
  group->Unload();
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->AssetPaths(true), ElementsAre("UI/Lobby/Door.template"));
  second->Unload();
  EXPECT_THAT(assets->AssetPaths(false), ElementsAre("UI/Lobby/Door.template"));
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->AssetPaths(false), IsEmpty());
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("assetbundles"));
  EXPECT_FALSE(door);
  EXPECT_TRUE(icon->IsDestroyed());
  EXPECT_EQ(assets->GetTransform().ChildCount(), 0);  // the authoring tool's view is not made
}

TEST_F(AssetTest, ABatchAnswersOnceInTheOrderOfItsPaths) {
  LoadManifest();
  auto heard = std::make_shared<Heard>();
  const auto group =
      Load({"UI/Common/Icon.png", "", "Curves/Bounce.curve", "UI/Common/Icon.png"}, Text(), heard);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AssetManager] Path canot be empty.")));
  RunUntil([&] { return heard->calls > 0; });
  Frames(3);
  EXPECT_EQ(heard->calls, 1);
  ASSERT_EQ(heard->assets.size(), 3u);
  EXPECT_EQ(heard->assets[0], heard->assets[2]);
  EXPECT_THAT(TextOf(heard->assets[1]), HasSubstr("keys"));
  // One request with two holders: one release leaves it held.
  auto other = std::make_shared<Heard>();
  Load("UI/Common/Icon.png", other)->Unload();
  EXPECT_THAT(assets->AssetPaths(true), ElementsAre("Curves/Bounce.curve", "UI/Common/Icon.png"));
  group->Unload();
  EXPECT_THAT(assets->AssetPaths(false), ElementsAre("Curves/Bounce.curve", "UI/Common/Icon.png"));
  Frames(3);
  EXPECT_EQ(other->calls, 0);  // released before it was told

  // Nothing to load is told later too, with nothing.
  auto none = std::make_shared<Heard>();
  Load({}, Text(), none);
  Load({""}, Text(), none);
  TakeErrors();
  EXPECT_EQ(none->calls, 0);
  Frames(3);
  EXPECT_EQ(none->calls, 2);
  EXPECT_THAT(none->assets, IsEmpty());
}

TEST_F(AssetTest, ALoadStartedFromACallbackWaitsForTheQueueToMoveOn) {
  LoadManifest();
  auto inner = std::make_shared<Heard>();
  auto outer = std::make_shared<Heard>();
  assets->LoadAsset(
      {"UI/Common/Panel.template"}, Template(),
      [&](const List& loaded) {
        ++outer->calls;
        outer->assets = loaded;
        Load("Scenes/Lobby.scene", inner);
      },
      nullptr);
  RunUntil([&] { return inner->calls > 0; });
  EXPECT_EQ(outer->calls, 1);
  EXPECT_EQ(inner->assets.at(0).As<base::Ref<engine::SceneObject>>()->GetTransform().ChildCount(),
            1);
}

// A request raises its bundle's count only once it has loaded from it, so only then may its
// eviction lower that count.
TEST_F(AssetTest, EvictingAQueuedRequestSparesABundleThatOthersHold) {
  LoadManifest();
  auto panel = std::make_shared<Heard>();
  const auto panelGroup = Load({"UI/Common/Panel.template"}, Template(), panel);
  RunUntil([&] { return panel->calls > 0; });

  auto door = std::make_shared<Heard>();
  Load({"UI/Lobby/Door.template"}, Template(), door);
  auto icon = std::make_shared<Heard>();
  Load("UI/Common/Icon.png", icon)->Unload();  // waits behind the door, then nobody holds it
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->AssetPaths(false), IsEmpty());
  RunUntil([&] { return door->calls > 0; });
  Frames(3);
  EXPECT_EQ(icon->calls, 0);

  panelGroup->Unload();
  assets->UnloadCachedUnusedAssets();
  // The door's bundle still depends on the common one, and what the door refers to lives on.
  ASSERT_TRUE(Bundle::FindLoaded("ui_common"));
  const auto doorObject = door->assets.at(0).As<base::Ref<engine::SceneObject>>();
  ASSERT_TRUE(doorObject);
  EXPECT_FALSE(engine::Instantiate(*doorObject)->GetComponent<Holder>()->file->IsDestroyed());
  // The icon loads again now, as a new request.
  Load("UI/Common/Icon.png", icon);
  RunUntil([&] { return icon->calls > 0; });
  EXPECT_EQ(icon->assets.at(0), Bundle::FindLoaded("ui_common")->LoadAsset("Icon.png", Text()));
}

TEST_F(AssetTest, TheRequestThatIsLoadingIsNeverEvicted) {
  LoadManifest();
  auto door = std::make_shared<Heard>();
  Load({"UI/Lobby/Door.template"}, Template(), door)->Unload();
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->AssetPaths(false), ElementsAre("UI/Lobby/Door.template"));
  assets->SetMaxCacheTime(0);
  // It is told nothing, since nobody holds it.
  RunUntil([&] { return Bundle::FindLoaded("ui_lobby") != nullptr; });
  Frames(10);
  EXPECT_EQ(door->calls, 0);
  // Once it has loaded it is an idle request like any other, and its bundles go with it.
  RunUntil([&] { return assets->AssetPaths(false).empty(); });
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("assetbundles"));
}

TEST_F(AssetTest, AFailedBundleNeverCallsBackAndIsRetriedOnlyAfterEviction) {
  LoadManifest();
  const std::string file = FileOf("ui_common");
  const std::string good = base::files::Read(file);
  std::string bad = good;
  bad[bad.size() / 2] ^= 1;
  base::files::Write(file, bad);

  auto first = std::make_shared<Heard>();
  const auto group = Load("UI/Common/Icon.png", first);
  auto next = std::make_shared<Heard>();
  Load("Curves/Bounce.curve", next);
  RunUntil([&] { return next->calls > 0; });  // the queue moved on
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("[AssetManager] Load AssetBundle failed. BundleName: "
                                         "ui_common Error: ")));
  EXPECT_THAT(errors, Contains(HasSubstr("URL: file://" + file)));
  EXPECT_THAT(errors, Contains(HasSubstr("[AssetManager] Load bundle failed:ui_common")));
  // What the failed bundle depends on was given back.
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("assetbundles", "curves"));

  // Asked again while it is known, it only gains a holder; mended, it still waits for eviction.
  base::files::Write(file, good);
  auto second = std::make_shared<Heard>();
  const auto again = Load("UI/Common/Icon.png", second);
  // Another path loads the bundle meanwhile; evicting the failed request must not unload it.
  auto panel = std::make_shared<Heard>();
  Load({"UI/Common/Panel.template"}, Template(), panel);
  RunUntil([&] { return panel->calls > 0; });
  Frames(3);
  EXPECT_EQ(first->calls + second->calls, 0);
  group->Unload();
  again->Unload();
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->LoadedBundleNames(),
              ElementsAre("assetbundles", "atlas_ui_common", "curves", "ui_common"));
  const auto panelObject = panel->assets.at(0).As<base::Ref<engine::SceneObject>>();
  ASSERT_TRUE(panelObject);
  EXPECT_FALSE(engine::Instantiate(*panelObject)->GetComponent<Holder>()->file->IsDestroyed());
  Load("UI/Common/Icon.png", second);
  RunUntil([&] { return second->calls > 0; });
  EXPECT_EQ(first->calls, 0);
}

TEST_F(AssetTest, AMissingVariantFailsLikeAFailedBundle) {
  LoadManifest();
  std::vector<std::string> variants = {"German"};
  assets->SetActiveVariants(variants);
  EXPECT_THAT(variants, ElementsAre("german"));
  auto title = std::make_shared<Heard>();
  Load("Variants/UI/English/Title.txt", title);
  // The door's bundle depends on the variant, so it loads but fails the loaded test.
  auto door = std::make_shared<Heard>();
  const auto doorGroup = Load({"UI/Lobby/Door.template"}, Template(), door);
  auto curve = std::make_shared<Heard>();
  Load("Curves/Bounce.curve", curve);
  RunUntil([&] { return curve->calls > 0; });
  Frames(3);
  EXPECT_EQ(title->calls + door->calls, 0);
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("[AssetManager] There was no matching active variant: "
                                         "variants_ui.english")));
  EXPECT_THAT(errors, Contains(HasSubstr("Load bundle failed:Variants/UI/English/Title.txt")));
  EXPECT_THAT(errors, Contains(HasSubstr("Load bundle failed:ui_lobby")));
  EXPECT_TRUE(Bundle::FindLoaded("ui_lobby"));
  doorGroup->Unload();
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("assetbundles", "curves"));
}

TEST_F(AssetTest, TheActiveVariantServesEveryVariantFolder) {
  std::vector<std::string> early = {"French"};
  assets->SetActiveVariants(early);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AssetManager] Manifest is not loaded.")));
  EXPECT_THAT(early, ElementsAre("French"));
  LoadManifest();
  // Before a selection nothing is remapped; a name that is not a variant bundle never is.
  EXPECT_EQ(assets->RemapVariantName("variants_ui.english"), "variants_ui.english");
  std::vector<std::string> variants = {"English", "FRENCH"};
  assets->SetActiveVariants(variants);
  // Both exist; the manifest lists French last, so it wins.
  EXPECT_EQ(assets->RemapVariantName("variants_ui.english"), "variants_ui.french");
  EXPECT_EQ(assets->RemapVariantName("variants_ui.german"), "variants_ui.german");
  EXPECT_EQ(assets->RemapVariantName("ui_lobby"), "ui_lobby");

  auto title = std::make_shared<Heard>();
  Load({"Variants/UI/English/Title.txt", "Variants/UI/French/Title.txt"}, Text(), title);
  auto sign = std::make_shared<Heard>();
  Load({"UI/Lobby/Sign.template"}, Template(), sign);
  RunUntil([&] { return sign->calls > 0; });
  EXPECT_EQ(TextOf(title->assets.at(0)), "Bienvenue");
  EXPECT_EQ(title->assets.at(0), title->assets.at(1));
  const auto signObject = sign->assets.at(0).As<base::Ref<engine::SceneObject>>();
  EXPECT_EQ(engine::Instantiate(*signObject)->GetComponent<Holder>()->file->Text(), "Bienvenue");
  EXPECT_FALSE(Bundle::FindLoaded("variants_ui.english"));
}

TEST_F(AssetTest, TheIdleCheckEvictsTheOldestOncePerSecond) {
  LoadManifest();
  assets->SetMaxCacheCount(1);
  const std::vector<std::string> paths = {"UI/Common/Icon.png", "Curves/Bounce.curve",
                                          "Scenes/Lobby.scene"};
  std::vector<AssetManager::Group> groups;
  auto heard = std::make_shared<Heard>();
  for (const std::string& path : paths) {
    groups.push_back(Load(path, heard));
    RunUntil([&] { return heard->calls == static_cast<int>(groups.size()); });
  }
  // Released in this order, a frame apart: the icon is the oldest.
  double released = 0;
  for (const auto& group : groups) {
    group->Unload();
    released = engine::Time::Now();
    Step();
  }
  // Three idle, one tolerated: one goes per check, oldest first, until one is left.
  RunUntil([&] { return assets->AssetPaths(false).size() == 2; });
  EXPECT_THAT(assets->AssetPaths(false), ElementsAre("Curves/Bounce.curve", "Scenes/Lobby.scene"));
  EXPECT_FALSE(Bundle::FindLoaded("ui_common"));
  const double evicted = engine::Time::Now();
  RunUntil([&] { return assets->AssetPaths(false).size() == 1; });
  EXPECT_NEAR(engine::Time::Now() - evicted, 1, 0.05);
  EXPECT_THAT(assets->AssetPaths(false), ElementsAre("Scenes/Lobby.scene"));
  // The last one stays until it has been idle for more than ten seconds.
  RunUntil([&] { return assets->AssetPaths(false).empty(); });
  EXPECT_GT(engine::Time::Now() - released, 10);
  EXPECT_LT(engine::Time::Now() - released, 11.05);
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("assetbundles"));
}

TEST_F(AssetTest, TheSweepRunsAtMostOncePerInterval) {
  LoadManifest();
  auto heard = std::make_shared<Heard>();
  Load("UI/Common/Icon.png", heard);
  RunUntil([&] { return heard->calls > 0; });
  const std::weak_ptr<engine::Asset> icon =
      heard->assets.at(0).As<std::shared_ptr<engine::Asset>>();
  heard->assets.clear();
  // A restart lets go of the bundles but not of what was loaded from them, until the sweep.
  manager->RestartAllComponents();
  EXPECT_THAT(Bundle::AllLoaded(), IsEmpty());
  ASSERT_FALSE(icon.expired());
  assets->SetUnloadUnusedAssetsInterval(1000);
  Step();
  assets->TryUnloadUnusedAssets();
  EXPECT_FALSE(icon.expired());
  assets->ForceUnloadUnusedAssets();
  EXPECT_TRUE(icon.expired());
}

TEST_F(AssetTest, ARestartForgetsWaitingGroupsAndLoadsAgain) {
  LoadManifest();
  auto held = std::make_shared<Heard>();
  Load({"UI/Common/Panel.template"}, Template(), held);
  RunUntil([&] { return held->calls > 0; });
  auto waiting = std::make_shared<Heard>();
  Load({"UI/Lobby/Door.template"}, Template(), waiting);
  Step();
  manager->RestartAllComponents();
  Frames(30);
  EXPECT_EQ(waiting->calls, 0);
  EXPECT_THAT(assets->LoadedBundleNames(), IsEmpty());
  EXPECT_THAT(Bundle::AllLoaded(), IsEmpty());  // the door's bundle, which came too late, too
  EXPECT_THAT(assets->AssetPaths(true), IsEmpty());
  EXPECT_FALSE(assets->Manifest());
  const auto panel = held->assets.at(0).As<base::Ref<engine::SceneObject>>();
  EXPECT_TRUE(panel);

  LoadManifest();
  auto again = std::make_shared<Heard>();
  Load({"UI/Common/Panel.template"}, Template(), again);
  RunUntil([&] { return again->calls > 0; });
  EXPECT_NE(again->assets.at(0), held->assets.at(0));
  EXPECT_TRUE(Bundle::FindLoaded("ui_common"));
}

TEST_F(AssetTest, TheBootLoadsTheManifestAndTheScriptBundles) {
  const std::string manifestFile = FileOf("assetbundles");
  const std::string frameworkFile = FileOf("lua_framework");
  base::files::Remove(frameworkFile);
  Run(assets->LoadLuaBundle());
  EXPECT_THAT(SearchBundles(), ElementsAre("baselib=lua_baselib", "common=lua_common"));
  EXPECT_EQ(lua->State()->DoString("return require('Common/Util').Greeting()"), Value("hello"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BundleName: lua_framework")));
  LoadManifest();
  ASSERT_TRUE(assets->Manifest());
  EXPECT_THAT(assets->Manifest()->AllDependencies("ui_common"), ElementsAre("atlas_ui_common"));
  // Reloading replaces it; a manifest that cannot be read leaves none, and no dependencies.
  base::files::Remove(manifestFile);
  LoadManifest();
  EXPECT_FALSE(assets->Manifest());
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("BundleName: assetbundles")));
  EXPECT_THAT(LogLines(), Contains(HasSubstr("[AssetManager] Load bundle failed:assetbundles")));
  auto door = std::make_shared<Heard>();
  Load({"UI/Common/Icon.png"}, Text(), door);
  RunUntil([&] { return door->calls > 0; });
  EXPECT_THAT(assets->LoadedBundleNames(), ElementsAre("lua_baselib", "lua_common", "ui_common"));

  // An asset that its bundle lacks, or cannot make, fails like its bundle would.
  auto missing = std::make_shared<Heard>();
  Load({"UI/Common/None.png", "UI/Lobby/Door.template"}, Text(), missing);
  Load({"UI/Lobby/Sign.template"}, base::ClassOf<engine::SceneObject>(), missing);
  auto probe = std::make_shared<Heard>();
  Load("Curves/Bounce.curve", probe);  // the queue is first in, first out
  RunUntil([&] { return probe->calls > 0; });
  EXPECT_EQ(missing->calls, 0);
  // Without the manifest nothing brought the variant that the sign refers to.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("[AssetManager] Load asset failed:UI/Common/None.png"),
                          AllOf(HasSubstr("[AssetManager] Load asset failed:UI/Lobby/Sign.template "
                                          "("),
                                HasSubstr("\"variants_ui.english\", which is not loaded)"))));

  // A bundle that the content does not list is no file of the working folder.
  base::files::Write("Unlisted.png", "x");
  Load("Unlisted.png", door);
  Load("Scenes/Lobby.scene", probe);
  RunUntil([&] { return probe->calls > 1; });
  base::files::Remove("Unlisted.png");
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("BundleName: Unlisted.png Error: the content does "
                                               "not list it URL: Unlisted.png")));
}

TEST_F(AssetTest, TheAuthoringToolShowsWhatIsLoaded) {
  base::Settings<engine::DeviceSettings>().editor = true;  // before the manager starts
  LoadManifest();
  assets->LoadAsset({"UI/Common/Icon.png"}, Text(), nullptr, nullptr)->Unload();
  RunUntil([&] { return Bundle::FindLoaded("ui_common") != nullptr; });
  Frames(70);
  const auto shown = assets->GetTransform().Find(AssetDisplay::kObjectName);
  ASSERT_TRUE(shown);
  const auto display = shown->Owner().GetComponent<AssetDisplay>();
  ASSERT_TRUE(display);
  EXPECT_THAT(display->loadedBundles, ElementsAre("assetbundles", "atlas_ui_common", "ui_common"));
  EXPECT_THAT(display->unreferencedAssets, ElementsAre("UI/Common/Icon.png"));
  EXPECT_THAT(display->referencedAssets, IsEmpty());
  // A restart keeps the one view.
  manager->RestartAllComponents();
  Frames(70);
  EXPECT_EQ(assets->GetTransform().ChildCount(), 1);
  EXPECT_THAT(display->loadedBundles, IsEmpty());
}

TEST_F(AssetTest, ThePackageLocatorSkipsLinesItCannotTrust) {
  const std::string hash = "00112233445566778899aabbccddeeff";
  WriteFile("own/AssetBundles/AssetBundleBuildInfo.txt", "1|0123456789abcdef|../../../etc/x\n");
  WriteFile("own/AssetBundles/AssetBundleFiles-0123456789abcdef.txt",
            "lua_a|" + hash + "|10\r\n../lua_b|" + hash + "|10\nlua_c|0011|10\nlua_d|" + hash +
                "\n\nui_e|" + hash + "|10\n");
  PackageBundleLocator locator(Path("own"));
  EXPECT_THAT(locator.GetAllLuaFileNames(), ElementsAre("lua_a"));
  EXPECT_EQ(locator.GetFileLocalURL("ui_e"),
            "file://" + Path("own/AssetBundles/ui_e-445566778899aabb"));
  EXPECT_EQ(locator.GetFileHash128("ui_e").ToString(), hash);
  EXPECT_EQ(locator.GetFileLocalURL("../lua_b"), "../lua_b");
  EXPECT_FALSE(locator.GetFileHash128("lua_c").IsValid());
}

}  // namespace
}  // namespace assets_test
