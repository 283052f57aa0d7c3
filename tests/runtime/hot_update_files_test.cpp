#include "runtime/patch/hot_update_files.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

const std::string kHash = "00112233445566778899aabbccddeeff";

TEST(HotUpdateFilesTest, ALineGivesItsSignSignedNamesAndVariant) {
  const auto plain = AssetBundleFileInfo::Parse("a|" + kHash + "|10");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->sign, "445566778899aabb");
  EXPECT_EQ(plain->signedFileName, "a-445566778899aabb");
  EXPECT_EQ(plain->signedFileNameWithoutVariant, plain->signedFileName);
  EXPECT_EQ(plain->variant, "");
  EXPECT_EQ(plain->size, 10u);
  EXPECT_EQ(plain->ToString(), "a|" + kHash + "|10");

  const auto variant = AssetBundleFileInfo::Parse("variants_ui.english|" + kHash + "|7|extra");
  ASSERT_TRUE(variant);
  EXPECT_EQ(variant->variant, "english");
  EXPECT_EQ(variant->signedFileName, "variants_ui-445566778899aabb.english");
  EXPECT_EQ(variant->signedFileNameWithoutVariant, "variants_ui-445566778899aabb");
  EXPECT_EQ(AssetBundleFileInfo::GetUnsignedFileName(variant->signedFileName),
            "variants_ui.english");
  EXPECT_EQ(AssetBundleFileInfo::GetUnsignedFileName("AssetBundleFiles-445566778899aabb.txt"),
            "AssetBundleFiles.txt");
}

TEST(HotUpdateFilesTest, MalformedLinesAreRefused) {
  for (const std::string& line :
       {"a|" + kHash, "a|" + kHash + "|ten", "a|" + kHash + "|-1", "a|" + kHash.substr(1) + "|1",
        "a|" + kHash.substr(0, 31) + "g|1", "../a|" + kHash + "|1", "a/b|" + kHash + "|1",
        "a\\b|" + kHash + "|1", std::string("a\0b", 3) + "|" + kHash + "|1", "|" + kHash + "|1",
        "..|" + kHash + "|1"}) {
    EXPECT_FALSE(AssetBundleFileInfo::Parse(line)) << line;
  }
  EXPECT_FALSE(AssetBundleFileInfo::IsSign("445566778899aab/"));
  EXPECT_FALSE(AssetBundleFileInfo::IsSign("445566778899aab"));
  EXPECT_TRUE(AssetBundleFileInfo::IsSign("445566778899AABB"));
}

TEST(HotUpdateFilesTest, AManifestFileInfoIsMadeFromItsSign) {
  const AssetBundleFileInfo fromSign("AssetBundleFiles.txt", "445566778899aabb", 1024);
  EXPECT_EQ(fromSign.hash128, "00000000445566778899aabb00000000");
  EXPECT_EQ(fromSign.sign, "445566778899aabb");
  EXPECT_EQ(fromSign.signedFileName, "AssetBundleFiles-445566778899aabb.txt");
  const AssetBundleFileInfo whole("x", kHash, 1);
  EXPECT_EQ(whole.hash128, kHash);
  EXPECT_EQ(whole.sign, "445566778899aabb");
}

TEST(HotUpdateFilesTest, ManifestsKeepTheirOrderAndTakeTheLaterLine) {
  const std::string text = "b|" + kHash + "|1\r\n\r\na|" + kHash + "|2\r\nb|" +
                           std::string(32, 'f') + "|3\n  \nc.french|" + kHash + "|4\n";
  AssetBundleFileManifest manifest;
  ASSERT_TRUE(manifest.Initialize(text, true));
  EXPECT_THAT(manifest.GetFileNameList([](auto&) { return true; }),
              testing::ElementsAre("b", "a", "c.french"));
  EXPECT_EQ(manifest.Find("b")->size, 3u);
  EXPECT_THAT(manifest.GetSignedFileNameList(std::vector<std::string>{"c.french", "zz", "a"}),
              testing::ElementsAre("c-445566778899aabb.french", "a-445566778899aabb"));
  EXPECT_TRUE(manifest.variantFileInfoDict.contains("c-445566778899aabb"));
  EXPECT_EQ(manifest.variantFileInfoDict.size(), 1u);
}

TEST(HotUpdateFilesTest, ABadLineRejectsADownloadedManifestAndIsSkippedInALocalOne) {
  const std::string text = "a|" + kHash + "|1\n../evil|" + kHash + "|1\nb|" + kHash + "|2\n";
  AssetBundleFileManifest downloaded;
  EXPECT_FALSE(downloaded.Initialize(text, true));
  EXPECT_TRUE(downloaded.IsEmpty());
  AssetBundleFileManifest local(text);
  EXPECT_THAT(local.GetAllSignedFileNameList(),
              testing::ElementsAre("a-445566778899aabb", "b-445566778899aabb"));
}

TEST(HotUpdateFilesTest, BuildInformationNeedsThreeFieldsOfWhichTwoAreSigns) {
  const AssetBundleBuildInfo info("20240101|445566778899aabb|0011223344556677|more\n");
  EXPECT_EQ(info.timestamp, "20240101");
  EXPECT_EQ(info.remoteConfigSign, "0011223344556677");
  EXPECT_EQ(info.ToString(), "20240101|445566778899aabb|0011223344556677");
  for (const char* text : {"20240101|445566778899aabb", "t|../../etc/passwd|0011223344556677"}) {
    const AssetBundleBuildInfo bad(text);
    EXPECT_FALSE(bad.timestamp || bad.configSign || bad.remoteConfigSign) << text;
  }
}

}  // namespace
