/*
 * Tests how asset addresses and bundle names lead to files and how loaded bundles are counted.
 * Most tests write a small catalogue to disk and speak to the modules through notifications.
 * Starting the catalogue reads an index, the record files it names and a manifest of dependencies.
 * A load by name then picks the current variant, takes the dependencies and the bundle itself, and
 * counts each file in the cache that MBundle holds. An unload has to give back exactly those
 * counts, which the tests read as text from Counts().
 */
#include "kq/core/gid.h"
#include "kq/ulib/assets/asset_cfg.h"
#include "kq/ulib/assets/massets.h"
#include "kq/ulib/assets/mbundle.h"
#include "kq/ulib/assets/mvariant.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using ulib::AssetCfg;
using ulib::MAssets;
using ulib::MBundle;
using ulib::PackageAsset;

namespace {

class CatalogueTest : public KqTest {
 protected:
  CatalogueTest() {
    base::Types().Include(ulib::DescribeUlib);
    Util::RegisterModule(ulib::UlibLibrary());
    auto& device = base::Settings<engine::DeviceSettings>();
    device.persistentDataPath = Path("persistent");
    device.streamingDataPath = Path("streaming");
  }

  // Asynchronous loads move on with engine frames, so one step is one frame of a sixtieth of a
  // second.
  void Step() override { engine::RunFrame(1.0 / 60); }

  // A bundle file below a root, holding one asset named after it.
  void WriteBundle(const std::string& root, const std::string& file, const std::string& name,
                   std::vector<engine::Archive::Entry> entries = {}) {
    if (entries.empty()) entries = {{name + ".txt", "content of " + name}};
    WriteFile(root + "/" + file, "");
    engine::Archive::Write(Path(root + "/" + file), name, std::move(entries));
  }

  // The catalogue folder of the streaming root: an index, one configuration file, the manifest
  // bundle, and bundles: ui needs common and base, common needs base; scene comes in en and zh.
  void WriteCatalogue(const std::string& extraConfig = "") {
    // A line is name, hash and size. The first leads to bundles_v1.txt written below; the second
    // names a file that is never written, which must give a warning and not stop the start. Blank
    // lines are mixed in to be skipped.
    WriteFile("streaming/AssetsBundles/kq.txt", "bundles|v1|64\n  \n\nmissing|00|1\n");
    // Records turn ui and common into the files ui_aa and common_bb. base and the scenes have no
    // record, so their files carry the plain bundle name. Any extra text is added as further
    // record lines.
    WriteFile("streaming/AssetsBundles/bundles_v1.txt",
              "ui|aa|10\r\ncommon|bb|20\n\t\n" + extraConfig);
    base::OrderedMap<std::string, engine::BundleManifest::Entry> bundles;
    // base is listed here and again under common, so loading ui takes it twice.
    bundles["ui"].dependencies = {"common", "base"};
    bundles["common"].dependencies = {"base"};
    bundles["base"] = {};
    bundles["scene.en"] = {};
    bundles["scene.zh"] = {};
    WriteBundle("streaming", "AssetsBundles/AssetsBundles", "AssetsBundles",
                {{"AssetBundleManifest.json", engine::BundleManifest::Write(bundles)}});
    WriteBundle("streaming", "AssetsBundles/ui_aa", "ui", {{"assets/res/ui/Icon.png", "png"}});
    WriteBundle("streaming", "AssetsBundles/common_bb", "common");
    WriteBundle("streaming", "AssetsBundles/base", "base");
    WriteBundle("streaming", "AssetsBundles/scene.en", "scene.en");
    WriteBundle("streaming", "AssetsBundles/scene.zh", "scene.zh");
  }

  static std::shared_ptr<MBundle> Cache() { return Util::Instance<MBundle>(); }
  // The cached files by their names under the catalogue folder, with their counts.
  static std::string Counts() {
    std::string text;
    for (const auto& [path, count] : Cache()->countMap) {
      // The part after the last slash; a path without one is kept whole, since npos + 1 is 0.
      text += path.substr(path.rfind('/') + 1) + "=" + std::to_string(count) + " ";
    }
    return text;
  }
  static std::string NameOf(const base::Value& bundle) {
    return bundle.IsNull() ? "none" : bundle.As<std::shared_ptr<engine::Bundle>>()->Name();
  }
};

TEST_F(CatalogueTest, RecordLinesNameTheirFiles) {
  struct Case {
    std::string line, name, md5;
    int32_t size;
    std::string config, bundle;
  } cases[] = {
      {"ui|0a1b|1024", "ui", "0a1b", 1024, "ui_0a1b.txt", "ui_0a1b"},
      {"ui", "ui", "", 0, "ui_.txt", "ui_"},
      {"ui|0a1b|-7|more|fields", "ui", "0a1b", -7, "ui_0a1b.txt", "ui_0a1b"},
      {" ui |h", " ui ", "h", 0, " ui _h.txt", " ui _h"},
  };
  for (const Case& c : cases) {
    const AssetCfg record(c.line);
    EXPECT_EQ(record.Name(), c.name) << c.line;
    EXPECT_EQ(record.MD5(), c.md5) << c.line;
    EXPECT_EQ(record.Size(), c.size) << c.line;
    EXPECT_EQ(record.ConfigName(), c.config) << c.line;
    EXPECT_EQ(record.BundleName(), c.bundle) << c.line;
  }
  // Trailing letters, an empty third field and a number beyond 32 bits. An empty size is an error,
  // although a size left out altogether counts as 0.
  for (const char* bad : {"ui|h|12x", "ui|h|", "ui|h|99999999999"}) {
    EXPECT_ERROR(AssetCfg{bad}, "not a 32-bit decimal integer");
  }
  const auto records = ulib::catalogue::ParseAssetConfig("a|1\n \t\n\r\nb|2|3\r\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->BundleName(), "b_2");
}

TEST_F(CatalogueTest, PackagesNameTheBundlesOfTheirAddresses) {
  using ulib::catalogue::ValidatePath;
  // Backslashes become slashes, repeated ones shrink to one, and those at either end go. The
  // nesting below counts the slashes that remain, so "A/B/C/" gives 2.
  EXPECT_EQ(ValidatePath("\\a//b\\\\c//"), "a/b/c");
  EXPECT_EQ(ValidatePath("a//"), "a");
  EXPECT_EQ(ulib::catalogue::GetPathNest("A/B/C/"), 2);

  auto package = std::make_shared<PackageAsset>();
  package->Path = "A/UI";
  EXPECT_EQ(package->BundleName(), "asset_ui");
  // The folder directly below the package names the bundle in lower case, and the part after @ is
  // its variant. A file lying in the package folder itself falls to the package's own bundle.
  EXPECT_EQ(package->GetBundleName("A/UI/Shop@en/Main.png"), "asset_shop");
  EXPECT_EQ(package->GetVariantName("A/UI/Shop@en/Main.png"), "en");
  EXPECT_EQ(package->GetBundleName("A/UI/Main.png"), "asset_ui");
  EXPECT_EQ(package->GetVariantName("A/UI/Main.png"), std::nullopt);
  EXPECT_EQ(package->GetBundleName("B/Main.png"), std::nullopt);
  package->SubWithParent = true;
  // With the parent's name included, HotShop is split at its capital and joined to it:
  // asset_ui_hot_shop. Once subfolders are switched off below, the same address belongs to the
  // package's bundle.
  EXPECT_EQ(package->GetBundleName("A/UI/HotShop/x.png"), "asset_ui_hot_shop");
  package->SubFolders = false;
  EXPECT_EQ(package->GetBundleName("A/UI/HotShop/x.png"), "asset_ui");
  package->Path = "A/Lang@zh";
  package->Prefix = "";
  EXPECT_EQ(package->BundleName(), "lang");
  EXPECT_EQ(package->VariantName(), "zh");

  // The deepest package holds an address; of equal depth the earlier one.
  auto assets = Util::Instance<MAssets>();
  for (const char* path : {"A/B", "A/B/C", "X/B/C"}) {
    assets->Packages.push_back(std::make_shared<PackageAsset>());
    assets->Packages.back()->Path = path;
  }
  // Both A/B and A/B/C contain this address, and the deeper one wins. X/B/C is as deep but does
  // not contain it.
  EXPECT_EQ(assets->GetPackage("A/B/C/D/e.png")->Path, "A/B/C");
  EXPECT_EQ(assets->GetPackage("A/B/e.png")->Path, "A/B");
  // Bundle and variant are joined with a dot, the form in which the manifest lists variants.
  EXPECT_EQ(assets->BundleOfAddress("A/B/C/D@en/e.png"), "asset_d.en");
  EXPECT_EQ(assets->BundleOfAddress("Q/e.png"), std::nullopt);
}

TEST_F(CatalogueTest, VariantGroupsHaveOneCurrentVariant) {
  const auto current = [](const std::string& variant) {
    return Util::Notify("ni_variant_to_current", variant).As<std::string>();
  };
  // The first name in the list becomes the current one, so asking for zh gives en until the group
  // is switched.
  Util::Notify("ni_variant_set_group", "lang", std::vector<std::string>{"en", "zh"});
  EXPECT_EQ(current("zh"), "en");
  Util::Notify("ni_variant_set_current", "lang", "zh");
  EXPECT_EQ(current("zh"), "zh");
  // A name that belongs to no group comes back unchanged.
  EXPECT_EQ(current("fr"), "fr");
  // Neither request takes effect: fr is not a member of lang, and no group is called other.
  Util::Notify("ni_variant_set_current", "lang", "fr");
  Util::Notify("ni_variant_set_current", "other", "en");
  EXPECT_EQ(Util::Notify("ni_variant_get_current", "lang").As<std::string>(), "zh");

  Util::Notify("ni_variant_set_group", "region", std::vector<std::string>{"cn", "zh"});
  EXPECT_EQ(LastLine(LoggerLevel::WARN, "multiple"),
            "multiple variant name : zh in groups [lang,region]");
  // With zh in both groups, the group set last decides, and its current variant is cn.
  EXPECT_EQ(current("zh"), "cn");
  EXPECT_EQ(current("en"), "zh");  // lang keeps zh as its current one

  // An empty list removes the group. en then belongs to no group and stands for itself, while zh
  // is still held by region.
  Util::Notify("ni_variant_set_group", "lang", std::vector<std::string>{});
  EXPECT_TRUE(Util::Notify("ni_variant_get_current", "lang").IsNull());
  EXPECT_EQ(current("en"), "en");
  EXPECT_EQ(current("zh"), "cn");
}

TEST_F(CatalogueTest, TheCacheCountsEveryLoadOfAFile) {
  WriteBundle("streaming", "one", "one", {{"assets/res/ui/icon.txt", "text"}});
  const std::string one = Path("streaming/one");
  EXPECT_EQ(NameOf(Util::Notify("ni_bundle_load", one)), "one");
  Util::Notify("ni_bundle_load", one);
  Util::Notify("ni_bundle_unload", one);
  EXPECT_EQ(Counts(), "one=1 ");
  // An asset is found by its bare file name, without its folder and whatever the case of its
  // letters.
  EXPECT_FALSE(Util::Notify("ni_bundle_retrieve", "ICON.TXT").IsNull());
  EXPECT_TRUE(Util::Notify("ni_bundle_retrieve", "other.txt").IsNull());
  Util::Notify(GID::nb_status);
  EXPECT_THAT(Logged(LoggerLevel::DEBUG).back(),
              testing::HasSubstr("\turl : " + one + ", count : 1\n"));
  // The first of these takes the count to 0 and frees the bundle; the second finds nothing and
  // must not push the count below 0.
  Util::Notify("ni_bundle_unload", one);
  Util::Notify("ni_bundle_unload", one);
  EXPECT_EQ(Counts(), "");
  EXPECT_FALSE(engine::Bundle::FindLoaded("one"));

  // A load that fails leaves no entry, so there is nothing to unload afterwards.
  EXPECT_TRUE(Util::Notify("ni_bundle_load", Path("streaming/none")).IsNull());
  EXPECT_EQ(Counts(), "");

  // Two waits in one frame share one read of the file.
  auto first = Util::NotifyAsync("nia_bundle_load", one);
  auto second = Util::NotifyAsync("nia_bundle_load", one);
  EXPECT_EQ(Cache()->urlLoadingMap.size(), 1u);
  EXPECT_EQ(NameOf(Await(first)), "one");
  EXPECT_EQ(NameOf(Await(second)), "one");
  // One read of the file, but two counts: each waiter has to unload for itself.
  EXPECT_EQ(Counts(), "one=2 ");
  EXPECT_TRUE(Cache()->urlLoadingMap.empty());
  // A null path empties the whole cache, whatever the counts are.
  Util::Notify("ni_bundle_unload", base::Value());
  EXPECT_EQ(Counts(), "");
  EXPECT_FALSE(engine::Bundle::FindLoaded("one"));

  // A direct load while one is under way finishes at once, and the waiter shares its bundle.
  auto waiting = Util::NotifyAsync("nia_bundle_load", one);
  const auto direct = Util::Notify("ni_bundle_load", one);
  EXPECT_EQ(NameOf(direct), "one");
  EXPECT_EQ(Await(waiting), direct);
  // Gives the overtaken read some frames to end. The count must stay at 2, one for the waiter and
  // one for the direct load.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Counts(), "one=2 ");
}

TEST_F(CatalogueTest, ABundleLoadsAfterItsDependenciesAndUnloadsWithThem) {
  WriteCatalogue();
  EXPECT_TRUE(Util::Notify("ni_assets_bundle_load_name", "ui").IsNull());  // not started yet
  EXPECT_TRUE(Util::Notify<bool>("ni_assets_bundle_init_manifest"));
  EXPECT_EQ(LastLine(LoggerLevel::WARN, "not found"),
            "not found file AssetsBundles/missing_00.txt");
  EXPECT_EQ(Util::Notify<std::vector<std::string>>("ni_assets_bundle_get_names").size(), 5u);

  EXPECT_EQ(NameOf(Util::Notify("ni_assets_bundle_load_name", "ui")), "ui");
  // ui, common and base are taken for ui, and base once more for common. One unload of ui gives
  // back all four.
  EXPECT_EQ(Counts(), "base=2 common_bb=1 ui_aa=1 ");
  Util::Notify("ni_assets_bundle_unload_name", "ui");
  EXPECT_EQ(Counts(), "");

  // The persistent root wins over the streaming one.
  WriteBundle("persistent", "AssetsBundles/base", "base");
  EXPECT_EQ(Util::Notify("ni_assets_to_absolute_url", "AssetsBundles/base").As<std::string>(),
            Path("persistent/AssetsBundles/base"));
  EXPECT_TRUE(Util::Notify("ni_assets_to_absolute_url", "AssetsBundles/nothing").IsNull());
  // The file exists, but an address that climbs out of its root with ".." is refused.
  EXPECT_TRUE(
      Util::Notify("ni_assets_to_absolute_url", "../streaming/AssetsBundles/base").IsNull());
}

TEST_F(CatalogueTest, AnUnloadReleasesWhatItsLoadTookWhateverTheVariantIsNow) {
  WriteCatalogue();
  Util::Notify("ni_variant_set_group", "lang", std::vector<std::string>{"en", "zh"});
  Util::Notify("ni_assets_bundle_init_manifest");
  EXPECT_EQ(NameOf(Util::Notify("ni_assets_bundle_load_name", "scene")), "scene.en");
  Util::Notify("ni_variant_set_current", "lang", "zh");
  // Even a name with its variant spelled out is turned into the current one, so asking for
  // scene.en loads scene.zh.
  EXPECT_EQ(NameOf(Util::Notify("ni_assets_bundle_load_name", "scene.en")), "scene.zh");
  // What a load took is remembered under the name that was asked for. This releases scene.en,
  // although scene would now mean scene.zh.
  Util::Notify("ni_assets_bundle_unload_name", "scene");
  EXPECT_EQ(Counts(), "scene.zh=1 ");
  Util::Notify("ni_assets_bundle_unload_name", "scene.en");
  EXPECT_EQ(Counts(), "");

  // Asked without a name, everything goes, and nothing stays remembered.
  Util::Notify("ni_assets_bundle_load_name", "scene");
  Util::Notify("ni_assets_bundle_unload_name", base::Value());
  EXPECT_EQ(Counts(), "");
  Util::Notify("ni_assets_bundle_load_name", "common");
  // If the earlier load of scene were still remembered, this would release something again; the
  // counts of common and base show that it does nothing.
  Util::Notify("ni_assets_bundle_unload_name", "scene");
  EXPECT_EQ(Counts(), "base=1 common_bb=1 ");
}

TEST_F(CatalogueTest, AMissingOrEscapingBundleFileLoadsNothing) {
  // ghost's own file is missing; sneak's name would lead out of the catalogue folder.
  WriteCatalogue("sneak|/../../persistent/x|1\n");
  WriteBundle("persistent", "x", "x");
  base::OrderedMap<std::string, engine::BundleManifest::Entry> bundles;
  bundles["ghost"].dependencies = {"base"};
  bundles["sneak"].dependencies = {"base"};
  bundles["base"] = {};
  // Replaces the manifest bundle just written, so the catalogue now knows ghost, sneak and base
  // alone.
  WriteBundle("streaming", "AssetsBundles/AssetsBundles", "AssetsBundles",
              {{"AssetBundleManifest.json", engine::BundleManifest::Write(bundles)}});
  Util::Notify("ni_assets_bundle_init_manifest");
  for (const char* name : {"ghost", "sneak"}) {
    EXPECT_TRUE(Util::Notify("ni_assets_bundle_load_name", name).IsNull()) << name;
    // base is there and can be loaded, so an empty cache shows that a dependency does not stay
    // counted when the bundle that needs it fails.
    EXPECT_EQ(Counts(), "") << name;
  }
}

TEST_F(CatalogueTest, AnAsynchronousLoadReportsItsProgress) {
  WriteCatalogue();
  auto assets = Util::Instance<MAssets>();
  assets->Packages.push_back(std::make_shared<PackageAsset>());
  assets->Packages.back()->Path = "Game/UI";
  assets->Packages.back()->Prefix = "";
  Util::Notify("ni_assets_bundle_init_manifest");
  std::string heard;
  const base::Function progress([&](int loaded, int count) {
    heard += std::to_string(loaded) + "/" + std::to_string(count) + " ";
  });
  // The package holds Game/UI, and the folder Ui below it names the bundle ui.
  auto load =
      Util::NotifyAsync("nia_assets_bundle_load_asset_url", "Game/UI/Ui/Icon.png", progress);
  EXPECT_FALSE(load.IsDone());
  EXPECT_EQ(NameOf(Await(load)), "ui");
  // The total is the number of loads, not of different files: ui and common once each and base
  // twice make 4. The first report comes before anything has loaded.
  EXPECT_EQ(heard, "0/4 1/4 2/4 3/4 4/4 ");
  EXPECT_EQ(Counts(), "base=2 common_bb=1 ui_aa=1 ");
  // Another file in the same folder belongs to the same bundle, so its address releases what
  // Icon.png loaded.
  Util::Notify("ni_assets_bundle_unload_asset_url", "Game/UI/Ui/Other.png");
  EXPECT_EQ(Counts(), "");
}

TEST_F(CatalogueTest, ABadSizeFailsTheStartForItsSender) {
  WriteCatalogue("bad|cc|big\n");
  // The sender gets the error itself, with the bad text in it. Records read before the bad line
  // are kept, as common shows.
  EXPECT_ERROR(Util::Notify("ni_assets_bundle_init_manifest"), "big");
  EXPECT_TRUE(Util::Instance<MAssets>()->nameCfgMap.contains("common"));
  // Without the manifest bundle the start answers false and loads do nothing.
  WriteCatalogue();
  base::files::Remove(Path("streaming/AssetsBundles/AssetsBundles"));
  EXPECT_FALSE(Util::Notify<bool>("ni_assets_bundle_init_manifest"));
  EXPECT_TRUE(Util::Notify("ni_assets_bundle_load_name", "ui").IsNull());
  EXPECT_TRUE(Util::Notify<std::vector<std::string>>("ni_assets_bundle_get_names").empty());
}

TEST_F(CatalogueTest, ScriptsReadRecordsAndPackages) {
  script::State lua;
  // Record fields are read as properties with a dot, while package methods need a colon. Size
  // joins the text as 1024, without a decimal part.
  EXPECT_EQ(lua.DoString(R"(
    local record = kq.ulib.AssetCfg.New("ui|0a1b|1024")
    local package = kq.ulib.PackageAsset.New()
    package.Path = "A/UI"
    return record.ConfigName .. " " .. record.Size .. " " ..
        package:GetBundleName("A/UI/Shop@en/x.png") .. " " .. package:GetVariantName("A/UI/Shop@en/x.png")
  )"),
            base::Value("ui_0a1b.txt 1024 asset_shop en"));
}

}  // namespace
