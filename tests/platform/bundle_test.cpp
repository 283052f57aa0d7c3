/*
 * Tests asset bundles from packing to unloading. The fixture runs the packer on a sample game for
 * every test, and the tests find the packed files by bundle name, open them and load assets from
 * them. Open bundles are shared by the whole process under their names, so a test must open what a
 * template refers to before loading it, and must unload a bundle before opening it again. The
 * asynchronous tests run frames until a request is done and read failures from the request. The
 * last test checks the naming rules alone, without the packer.
 */
#include "platform/engine/assets/bundle.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/bundle_cache.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/scenes.h"
#include "platform/engine/scene/curve.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/looper.h"
#include "platform/engine/scene/templates.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

namespace tests {
std::span<const base::EmbeddedFile> TestResources();
}

using namespace engine;

namespace {

// Has one reference of each kind that a template can fill: an asset, which the holder shares in
// owning, and another scene object.
struct Holder : Behaviour {
  std::shared_ptr<TextAsset> file;
  Ref<SceneObject> next;
};

// An asset type that the engine does not know by itself; it shows that a resource can be read into
// any registered class.
struct Tuning : Asset {
  int speed = 0;
};

// Runs on bundles that the packer made of the fixture.
class BundleTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      // Templates and error messages use these registered names, as in "type": "Test.Holder" and
      // "Door:Test.Holder.file", so renaming one here breaks the packed fixtures and the expected
      // texts.
      types.Class<Holder, Behaviour>("Test.Holder")
          .Field("file", &Holder::file)
          .Field("next", &Holder::next);
      types.Class<Tuning, Asset>("Test.Tuning").Field("speed", &Tuning::speed);
    });
  }

  // The test framework builds a new fixture for each test, so each gets freshly packed files and
  // may delete them, as the cache test does. A constructor cannot use the ASSERT macros, which
  // return; a failed packer run is therefore recorded with its error output, and the test goes on.
  BundleTest() {
    const ProgramRun run =
        RunProgram({PACK_PROGRAM, std::string(FIXTURES) + "/game", Path("package")}, Path(""));
    EXPECT_EQ(run.status, 0) << run.err;
  }

  void Step() override { RunFrame(1.0 / 60); }

  // The packaged file of a bundle.
  std::string FileOf(const std::string& bundle) {
    // The packer may put a signature into a file name, so the names are compared without it: a
    // file "ui_lobby-S" would serve the bundle "ui_lobby".
    for (const std::string& file : files::List(Path("package/AssetBundles"))) {
      if (naming::UnsignedFileName(paths::FileName(file)) == bundle) return file;
    }
    throw Error("no bundle " + bundle);
  }

  std::shared_ptr<Bundle> Open(const std::string& bundle) { return Bundle::Open(FileOf(bundle)); }

  // Fits assets that are held by shared_ptr. Scene objects come out as Ref<SceneObject> and curves
  // as plain values, so the tests load those through LoadAsset directly.
  template <class T>
  static std::shared_ptr<T> Load(Bundle& bundle, const std::string& name) {
    return bundle.LoadAsset(name, ClassOf<T>()).template As<std::shared_ptr<T>>();
  }
};

TEST_F(BundleTest, AssetsAreFoundByNameInAnyCaseAndStayOneObject) {
  const auto scripts = Open("lua_common");
  EXPECT_EQ(scripts->Name(), "lua_common");
  EXPECT_THAT(scripts->AssetNames(), testing::ElementsAre("Main.lua.bytes", "Util.lua.bytes"));
  const auto main = Load<TextAsset>(*scripts, "main.LUA.bytes");
  ASSERT_TRUE(main);
  EXPECT_THAT(main->Text(), testing::HasSubstr("function Main()"));
  // The asset's own name drops only the last extension, so "Main.lua.bytes" becomes "Main.lua".
  // That shorter name finds the asset too, and gives the very same object rather than a second
  // copy.
  EXPECT_EQ(main->name, "Main.lua");
  EXPECT_EQ(Load<TextAsset>(*scripts, "Main.lua"), main);
  // Asking for an existing name with the wrong class gives null, just like a name that does not
  // exist; neither is an error.
  EXPECT_TRUE(scripts->LoadAsset("Main.lua.bytes", ClassOf<SceneObject>()).IsNull());
  EXPECT_TRUE(scripts->LoadAsset("Nothing", ClassOf<Object>()).IsNull());
  EXPECT_EQ(Load<TextAsset>(*Open("lua_baselib"), "Boot.lua.bytes")->Text(),
            "return { kind = \"boot\" }\n");
  EXPECT_EQ(Load<TextAsset>(*Open("lua_framework"), "UI_List.lua.bytes")->name, "UI_List.lua");
  const Curve curve = Open("curves")->LoadAsset("bounce", ClassOf<Curve>()).As<Curve>();
  EXPECT_EQ(curve.Evaluate(1), 2);

  // The bundle in scripts still holds the name, so a second one is refused until the Unload
  // further down.
  EXPECT_ERROR(Open("lua_common"), "another bundle named \"lua_common\" is loaded");
  // The first 50 bytes do not make a whole archive. With no path to report, the error speaks of "a
  // bundle in memory".
  EXPECT_ERROR(Bundle::OpenBytes(files::Read(FileOf("ui_common")).substr(0, 50)),
               "a bundle in memory");
  EXPECT_ERROR(Bundle::Open(Path("none")), "none");
  // Bytes in memory have no file name to fall back on, so an archive that does not name itself is
  // refused there. Opened from disk, the same archive is called after its file: Loose.zip gives
  // "Loose".
  Archive::Write(Path("Loose.zip"), "", {{"a.txt", "x"}});
  EXPECT_ERROR(Bundle::OpenBytes(files::Read(Path("Loose.zip"))), "has no name");
  EXPECT_EQ(Bundle::Open(Path("Loose.zip"))->Name(), "Loose");
  // Unloading frees the name, which lets the same bundle open again, this time from memory.
  scripts->Unload(true);
  EXPECT_EQ(Bundle::OpenBytes(files::Read(FileOf("lua_common")))->Name(), "lua_common");
}

TEST_F(BundleTest, TemplatesReferToAssetsOfLoadedBundlesAndTheActiveVariant) {
  const auto lobby = Open("ui_lobby");
  // A bundle opens without its dependencies; the missing one shows only when an asset needs it.
  // The message leads from the template through object, component and field to the bundle to open.
  // The failure does not stick, since the same Door loads further down.
  EXPECT_ERROR(lobby->LoadAsset("Door", ClassOf<SceneObject>()),
               "Door.template: Door:Test.Holder.file: \"UI/Common/Icon.png\" is in the bundle "
               "\"ui_common\", which is not loaded");
  const auto common = Open("ui_common");
  // The returned pointer is dropped, yet the bundle stays loaded: FindLoaded still finds it below,
  // and only Unload ends it.
  Open("variants_ui.english");
  const auto door =
      lobby->LoadAsset("door.template", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
  ASSERT_TRUE(door);
  EXPECT_EQ(lobby->LoadAsset("Door", ClassOf<Object>()).As<Ref<SceneObject>>(), door);
  // The clone gets its own scene object, but its asset references are not cloned: its file is the
  // very object that ui_common hands out.
  const auto copy = Instantiate(*door);
  EXPECT_EQ(copy->Name(), "Door(Clone)");
  EXPECT_EQ(copy->GetComponent<Holder>()->file, Load<TextAsset>(*common, "Icon.png"));

  // The sign refers to the English title; the variant that is loaded serves.
  Bundle::FindLoaded("variants_ui.english")->Unload(true);
  Open("variants_ui.french");
  const auto sign = lobby->LoadAsset("Sign", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->Name(), "Sign");
  EXPECT_EQ(Instantiate(*sign)->GetComponent<Holder>()->file->Text(), "Bienvenue");

  // Builds a template whose Holder points at another template of the same bundle. The folder
  // "Loop" maps to the bundle name "loop" given to the archive below, so the reference resolves
  // inside it.
  auto refersTo = [](const char* other) {
    return R"({"components": [{"type": "Test.Holder", "next": {"asset": "Loop/)" +
           std::string(other) + R"(.template"}}]})";
  };
  Archive::Write(Path("loop"), "loop",
                 {{"A.template", refersTo("B")}, {"B.template", refersTo("A")}});
  // Loading A needs B, which needs A again; this must end in an error and not in endless
  // recursion.
  EXPECT_ERROR(Bundle::Open(Path("loop"))->LoadAsset("A", ClassOf<SceneObject>()),
               "round in a circle");
}

TEST_F(BundleTest, TheManifestListsDependenciesAndVariants) {
  const auto manifest = Load<BundleManifest>(*Open("assetbundles"), "BundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_THAT(manifest->DirectDependencies("ui_lobby"),
              testing::ElementsAre("ui_common", "variants_ui.english"));
  // Direct dependencies come first, then the indirect ones. The atlas is no direct dependency of
  // the lobby; it comes in through a bundle that the lobby needs, as ui_common does for its Panel.
  EXPECT_THAT(manifest->AllDependencies("ui_lobby"),
              testing::ElementsAre("ui_common", "variants_ui.english", "atlas_ui_common"));
  EXPECT_THAT(manifest->AllDependencies("nothing"), testing::IsEmpty());
  EXPECT_THAT(manifest->AllBundlesWithVariant(),
              testing::ElementsAre("variants_ui.english", "variants_ui.french"));
  // The hash covers the packed file as a whole, so it can be recomputed from the bytes on disk.
  EXPECT_EQ(manifest->HashOf("ui_common"), Hash128::Of(files::Read(FileOf("ui_common"))));
  EXPECT_FALSE(manifest->HashOf("nothing").IsValid());

  const auto cycle = BundleManifest::Read(
      {"m.json",
       Bytes(R"({"bundles": {"a": {"dependencies": ["b"]}, "b": {"dependencies": ["a"]}}})")});
  // Following the dependencies from a leads to b and back to a; the walk stops there and does not
  // list a as its own dependency.
  EXPECT_THAT(cycle->AllDependencies("a"), testing::ElementsAre("b"));
  // Two digits are too short for a hash, and reading the manifest fails with the path of the bad
  // entry instead of leaving the hash invalid.
  EXPECT_ERROR(BundleManifest::Read({"m.json", Bytes(R"({"bundles": {"a": {"hash": "12"}}})")}),
               "bundles.a.hash");
}

TEST_F(BundleTest, UnloadingDestroysOrKeepsObjectsAndTheSweepFreesTheUnheld) {
  auto common = Open("ui_common");
  const auto icon = Load<TextAsset>(*common, "Icon.png");
  common->Unload(true);
  // Holding a shared_ptr keeps the memory alive but not the asset: Unload(true) marks it destroyed
  // for every holder, and the bundle object as well.
  EXPECT_TRUE(icon->IsDestroyed());
  EXPECT_TRUE(common->IsDestroyed());
  EXPECT_FALSE(Bundle::FindLoaded("ui_common"));
  EXPECT_ERROR(common->LoadAsset("Icon.png", ClassOf<Object>()), "destroyed");

  common = Open("ui_common");
  auto kept = Load<TextAsset>(*common, "Icon.png");
  EXPECT_ERROR(common->LoadAsset("Panel", ClassOf<SceneObject>()), "\"atlas_ui_common\"");
  Open("atlas_ui_common");
  Ref<SceneObject> template_ =
      common->LoadAsset("Panel", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
  // Unlike Unload(true), this lets go of the bundle and leaves the loaded objects usable, so from
  // here on only their holders keep them.
  common->Unload(false);
  EXPECT_EQ(kept->Text().substr(1, 3), "PNG");  // the file as it stands
  EXPECT_EQ(UnloadUnusedAssets(), 0);           // this test holds both
  // A Ref does not keep its object: once kept is cleared, the sweep frees the icon and watched
  // turns false.
  const Ref<TextAsset> watched = kept.get();
  kept = nullptr;
  template_ = nullptr;
  // The two freed are the icon and the panel template, which lost their last holders just above.
  EXPECT_EQ(UnloadUnusedAssets(), 2);
  EXPECT_FALSE(watched);
  // The panel held the image of the atlas, whose bundle is still loaded, until the frame's end.
  Step();
  EXPECT_EQ(UnloadUnusedAssets(), 1);
  EXPECT_EQ(UnloadUnusedAssets(), 0);
}

TEST_F(BundleTest, AsynchronousWorkEndsInALaterFrame) {
  const auto request = Bundle::OpenAsync(FileOf("lua_common"));
  int heard = 0;
  request->completed.Add([&] { ++heard; });
  const int frame = Time::FrameNumber();
  // The pause gives work in the background time to finish. Even then, running the main thread's
  // jobs without a frame must not complete the request.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  RunMainThreadJobs();
  EXPECT_FALSE(request->IsDone());
  RunUntil([&] { return request->IsDone(); });
  EXPECT_GT(Time::FrameNumber(), frame);
  // The handler was added after the request began, yet cannot have missed the end, because that
  // comes in a later frame at the earliest.
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(request->assetBundle);
  EXPECT_EQ(request->Error(), "");

  const auto asset = request->assetBundle->LoadAssetAsync("Util.lua", ClassOf<TextAsset>());
  const int assetFrame = Time::FrameNumber();
  RunUntil([&] { return asset->IsDone(); });
  EXPECT_GT(Time::FrameNumber(), assetFrame);
  EXPECT_THAT(asset->asset.As<std::shared_ptr<TextAsset>>()->Text(),
              testing::HasSubstr("Greeting"));

  // The bundle of the first request is still open, so this one fails over its name. Both failures
  // arrive as text in Error(), and awaiting the requests does not throw.
  const auto twice = Bundle::OpenAsync(FileOf("lua_common"));
  const auto missing = Bundle::OpenBytesAsync(Bytes("not a zip"));
  Await(WhenAll({twice->Completion(), missing->Completion()}));
  EXPECT_THAT(twice->Error(), testing::HasSubstr("another bundle named"));
  EXPECT_THAT(missing->Error(), testing::HasSubstr("a bundle in memory"));
  EXPECT_FALSE(missing->assetBundle);
}

TEST_F(BundleTest, VersionsComeFromTheCacheByNameAndHash) {
  Settings<BundleSettings>().cacheFolder = Path("cache");
  const std::string file = FileOf("ui_common"), name = paths::FileName(file);
  const Hash128 hash = Hash128::Of(files::Read(file));
  // Thirty-two times "a" is a well-formed hash, but not the hash of this file, so the bytes are
  // read and then refused.
  const auto wrong = Bundle::OpenVersionAsync(file, *Hash128::Parse(std::string(32, 'a')));
  Await(wrong->Completion());
  EXPECT_THAT(wrong->Error(), testing::HasSubstr("is not the version"));

  // The address may be a file URL or, as in the calls around it, a plain path.
  auto request = Bundle::OpenVersionAsync("file://" + file, hash);
  Await(request->Completion());
  ASSERT_TRUE(request->assetBundle) << request->Error();
  EXPECT_TRUE(BundleCache::IsVersionCached(name, hash));
  // Without this, the next opening would fail because the name is taken. With the packed file
  // removed as well, only the cache can serve it.
  request->assetBundle->Unload(true);
  files::Remove(file);
  request = Bundle::OpenVersionAsync(file, hash);
  Await(request->Completion());
  ASSERT_TRUE(request->assetBundle) << request->Error();

  const Hash128 other = *Hash128::Parse(std::string(32, 'b'));
  // Plants a second version by hand: the cache has a folder for each file name and in it a file
  // for each hash. The listing counts it although its content is no bundle.
  files::Write(Path("cache/" + name + "/" + other.ToString()), "older");
  EXPECT_EQ(BundleCache::CachedVersions(name).size(), 2u);
  EXPECT_TRUE(BundleCache::ClearOtherCachedVersions(name, hash));
  EXPECT_THAT(BundleCache::CachedVersions(name), testing::ElementsAre(hash));
  // The result tells whether there was anything to clear, so the same call gives false the second
  // time.
  EXPECT_TRUE(BundleCache::ClearAllCachedVersions(name));
  EXPECT_FALSE(BundleCache::ClearAllCachedVersions(name));
  // Names become folders in the cache, so one that contains a path is an error and not merely "not
  // cached".
  EXPECT_ERROR(BundleCache::IsVersionCached("../x", hash), "no bundle name");
}

TEST_F(BundleTest, ResourcesAndScenesAreFoundByName) {
  Resources::AddEmbedded(tests::TestResources());
  EXPECT_EQ(Resources::Load("builtin/HELLO", ClassOf<TextAsset>())
                .As<std::shared_ptr<TextAsset>>()
                ->Text(),
            "built in");
  EXPECT_EQ(Resources::Load("UI/Banner", ClassOf<SceneObject>()).As<Ref<SceneObject>>()->Name(),
            "BuiltInBanner");
  const auto tuning = Resources::Load("tuning", ClassOf<Tuning>()).As<std::shared_ptr<Tuning>>();
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->speed, 3);
  EXPECT_EQ(tuning->name, "Tuning");
  Resources::AddFolder(Path("package/Resources"));
  // Nobody holds the Banner loaded above, so the sweep can drop it before the same path is asked
  // for again with the folder added.
  Resources::SweepUnused();
  const auto banner = Resources::Load("UI/Banner", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
  EXPECT_EQ(banner->GetTransform().Child(0).Name(), "Text");
  EXPECT_TRUE(Resources::Load("UI/Nothing", ClassOf<Object>()).IsNull());

  const auto old = SceneObject::Create("Old");
  const auto kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();
  // The scene lies in the bundle "scenes", so it cannot be found by name until that is open.
  EXPECT_ERROR(Scenes::Load("Lobby"), "there is no scene \"Lobby\"");
  Open("scenes");
  const auto loading = Scenes::LoadAsync("lobby");
  // Starting the load changes nothing yet: the old scene stands until the request completes. Then
  // Old is gone, while Kept survives because of KeepAcrossScenes.
  EXPECT_TRUE(SceneObject::Find("Old"));
  Await(loading->Completion());
  EXPECT_EQ(loading->Error(), "");
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(SceneObject::Find("Hall/Lamp"));
}

TEST_F(BundleTest, ScriptsOpenBundlesAndLoadAssets) {
  script::State lua;
  lua.Globals().Set("path", FileOf("lua_common"));
  // A class may be passed as a table (Engine.TextAsset) or by its name ("Engine.SceneObject"), and
  // a wrong class gives nil. The names text and request are globals on purpose: later chunks read
  // request, while the local bundle ends with this chunk. OpenAsync can reuse the path only
  // because Unload came first.
  lua.DoString(R"(
    local bundle = Engine.Bundle.Open(path)
    assert(bundle:Contains("MAIN.lua"))
    text = bundle:LoadAsset("Main.lua.bytes", Engine.TextAsset)
    assert(text.text:find("function Main"))
    assert(bundle:LoadAsset("Main.lua.bytes", "Engine.SceneObject") == nil)
    assert(#bundle:LoadAllAssets(Engine.TextAsset) == 2 and #bundle:LoadAllAssets(Engine.Curve) == 0)
    bundle:Unload(true)
    assert(Engine.IsNull(text) and Engine.IsNull(bundle))
    request = Engine.Bundle.OpenAsync(path))");
  EXPECT_EQ(lua.DoString("return request.isDone"), Value(false));
  RunUntil([&] { return lua.DoString("return request.isDone").As<bool>(); });
  // Script lists count from 1, so the second name is Util.
  EXPECT_EQ(lua.DoString("return request.bundle.assetNames[2]"), Value("Util.lua.bytes"));

  Looper::OpenWaiting(lua, *SceneObject::Create("host")->AddComponent<Looper>());
  lua.DoString(R"(
    Engine.Start(function()
      local loading = request.bundle:LoadAssetAsync("Util.lua", Engine.TextAsset)
      Engine.WaitFor(loading)
      util = loading.asset
    end))");
  // The global util is set only after the wait inside the script's function has ended, so a
  // non-null value shows that it resumed.
  RunUntil([&] { return !lua.DoString("return util").IsNull(); });
  EXPECT_EQ(lua.DoString("return util.name"), Value("Util.lua"));
  // Parse accepts capital digits and ToString writes small ones. A text of the wrong length gives
  // nil, not an error.
  EXPECT_EQ(lua.DoString("return Engine.Hash128.Parse(string.rep('0A', 16)):ToString()"),
            Value("0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"));
  EXPECT_EQ(lua.DoString("return Engine.Hash128.Parse('0A')"), Value());
}

}  // namespace

namespace {

TEST(BundleNamingTest, PathsNameTheirBundles) {
  // Folders are joined with underscores in lower case, and the file name is dropped unless there
  // is no folder. Under Atlas the last part counts as well. Under Remote at most three folders
  // count, so everything below Remote/Dealer/10001 shares one bundle. Under Variants the third
  // folder becomes the suffix: Variants/UI/English/Lobby gives "variants_ui_lobby.english". Atlas2
  // and RemoteX follow the rules of Atlas and Remote.
  const std::pair<const char*, const char*> cases[] = {
      {"Main.png", "Main.png"},
      {"UI/Lobby/Main.png", "ui_lobby"},
      {"UI/Lobby/Icons/Gem.png", "ui_lobby_icons"},
      {"Atlas/UI/Common", "atlas_ui_common"},
      {"Atlas2/UI/Common", "atlas2_ui_common"},
      {"Variants/UI/English/Lobby/Title.png", "variants_ui_lobby.english"},
      {"Variants/UI/English/Title.png", "variants_ui.english"},
      {"Remote/Dealer/10001/Idle/Body.png", "remote_dealer_10001"},
      {"Remote/Dealer/10001/Body.png", "remote_dealer_10001"},
      {"RemoteX/a/b/c/d.png", "remotex_a_b"},
      {"Remote/Badge/Gold.png", "remote_badge"},
  };
  for (const auto& [path, bundle] : cases) EXPECT_EQ(naming::BundleNameOfPath(path), bundle);
  EXPECT_EQ(naming::AssetNameOfPath("Variants/UI/English/Title.png"), "Title.png");
  EXPECT_EQ(naming::BundleNameOfFile("Atlas/UI/Common.atlas"), "atlas_ui_common");
  EXPECT_EQ(naming::BundleNameOfFolder("Remote/Dealer/10001/"), "remote_dealer_10001");
  EXPECT_EQ(naming::BundleNameOfFolder("Atlas/UI"), "atlas_ui_any");
  // The file stands where the variant's folder should be, so there is no variant to name.
  EXPECT_ERROR(naming::BundleNameOfPath("Variants/UI/Title.png"), "variant path");
  // The signature goes before the extension, and a variant counts as one: "ui.english" becomes
  // "ui-S.english". UnsignedFileName undoes this, with or without an extension.
  EXPECT_EQ(naming::SignedFileName("AssetBundleFiles.txt", "S"), "AssetBundleFiles-S.txt");
  EXPECT_EQ(naming::SignedFileName("ui.english", "S"), "ui-S.english");
  EXPECT_EQ(naming::UnsignedFileName("AssetBundleFiles-S.txt"), "AssetBundleFiles.txt");
  EXPECT_EQ(naming::UnsignedFileName("ui_lobby-S"), "ui_lobby");
}

}  // namespace
