#include "runtime/download/texture_downloader.h"

#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/host/manager.h"
#include "runtime/runtime.h"
#include "runtime/util/utility.h"
#include "tests/runtime/cdn_server.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

constexpr std::string_view kPngMagic = "\x89PNG";
constexpr std::string_view kJpegMagic = "\xFF\xD8\xFF";

// Three by two, every pixel different, fully opaque so that a PNG gives them back exactly.
std::shared_ptr<engine::Texture2D> Picture() {
  auto texture = std::make_shared<engine::Texture2D>(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      texture->SetPixel(x, y, base::Color{static_cast<float>(x) / 2.0f, float(y), 0.5f, 1});
    }
  }
  return texture;
}

class TextureDownloaderTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeRuntime); }

  TextureDownloaderTest() {
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    WriteFile("cdn/a.png", Picture()->EncodeToPNG());
    WriteFile("cdn/a.jpg", Picture()->EncodeToJPG());
    WriteFile("cdn/notes.txt", "not a picture");
    auto boot = engine::SceneObject::Create("boot");
    boot->AddComponent<Manager>()->AddComponent<DownloaderManager>();
    lua.Globals().Set("root", cdn.Address());
    lua.Globals().Set("persistent", Path("data"));
  }
  ~TextureDownloaderTest() override { base::ResetProcess(); }
  void Step() override { engine::RunFrame(1.0 / 60); }

  // Downloads to the end and gives the outcome.
  bool Fetch(const std::shared_ptr<TextureDownloader>& downloader) {
    std::optional<bool> result;
    downloader->Download(base::Function([&](bool ok) { result = ok; }), {});
    RunUntil([&] { return result.has_value(); });
    return *result;
  }

  std::string Saved(const std::string& name) const {
    return base::files::IsFile(Path("data/" + name)) ? base::files::Read(Path("data/" + name)) : "";
  }

  testing_cdn::CdnServer cdn{Path("cdn")};
  script::State lua;
};

TEST_F(TextureDownloaderTest, APictureIsDecodedKeptAndReadBackWithoutTheNetwork) {
  auto first = std::make_shared<TextureDownloader>(cdn.Address() + "/a.png", "pics/a.png.bytes");
  std::optional<bool> result;
  first->Download(base::Function([&](bool ok) { result = ok; }), {});
  EXPECT_EQ(first->GetSprite(), nullptr);
  Step();
  // Nothing before the download has ended, however fast loopback is.
  if (!result) EXPECT_EQ(first->GetSprite(), nullptr);
  RunUntil([&] { return result.has_value(); });
  ASSERT_TRUE(*result);
  EXPECT_FALSE(first->GetBytes());
  ASSERT_TRUE(first->GetTexture());
  EXPECT_EQ(first->GetTexture()->GetPixels32(), Picture()->GetPixels32());
  EXPECT_TRUE(Saved("pics/a.png.bytes").starts_with(kPngMagic));

  const std::shared_ptr<engine::Sprite> sprite = first->GetSprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->GetTexture(), first->GetTexture());
  EXPECT_EQ(sprite->GetRect().Size(), (base::Vector2{3, 2}));
  EXPECT_EQ(sprite->GetRect().Min(), (base::Vector2{0, 0}));
  EXPECT_EQ(sprite->Pivot(), (base::Vector2{0.5f, 0.5f}));
  EXPECT_NE(first->GetSprite(), sprite);  // a new one each time

  auto second = std::make_shared<TextureDownloader>("http://127.0.0.1:9/gone", "pics/a.png.bytes");
  EXPECT_TRUE(second->GetURL().starts_with("file://"));
  ASSERT_TRUE(Fetch(second));
  EXPECT_EQ(second->GetTexture()->GetPixels32(), Picture()->GetPixels32());
  EXPECT_EQ(cdn.AllRequests(), 1);

  first->Destroy();
  EXPECT_FALSE(first->GetTexture());
  EXPECT_FALSE(first->GetSprite());
}

TEST_F(TextureDownloaderTest, TheSavedFormatFollowsTheNameWithoutBytes) {
  const struct {
    std::string saveAs;
    std::string_view magic;
  } cases[] = {
      {"b.jpg", kJpegMagic}, {"c.jpg.bytes", kJpegMagic}, {"d.bytes", kPngMagic},
      {"e.JPG", kPngMagic},  {"f.jpeg", kPngMagic},       {"g", kPngMagic},
  };
  for (const auto& [saveAs, magic] : cases) {
    SCOPED_TRACE(saveAs);
    auto downloader = std::make_shared<TextureDownloader>(cdn.Address() + "/a.jpg", saveAs);
    ASSERT_TRUE(Fetch(downloader));
    EXPECT_EQ(downloader->GetTexture()->Width(), 3);
    EXPECT_TRUE(Saved(saveAs).starts_with(magic));
  }
  // A copy that is there already is never written again.
  WriteFile("data/kept.png", Picture()->EncodeToJPG());
  const std::string before = Saved("kept.png");
  ASSERT_TRUE(Fetch(std::make_shared<TextureDownloader>(cdn.Address() + "/a.png", "kept.png")));
  EXPECT_EQ(Saved("kept.png"), before);
  EXPECT_EQ(cdn.Requests("/a.png"), 0);
}

TEST_F(TextureDownloaderTest, ABodyThatIsNoPictureFailsTheDownloadAndKeepsNothing) {
  auto downloader = std::make_shared<TextureDownloader>(cdn.Address() + "/notes.txt", "n.png");
  downloader->retryTimes = 1;
  EXPECT_FALSE(Fetch(downloader));
  EXPECT_EQ(cdn.Requests("/notes.txt"), 2);
  EXPECT_FALSE(downloader->GetTexture());
  EXPECT_FALSE(downloader->GetSprite());
  EXPECT_FALSE(base::files::IsFile(Path("data/n.png")));
  EXPECT_THAT(LogLines(), testing::Contains(testing::AllOf(
                              testing::HasSubstr("/notes.txt], Error:the image 'notes'"),
                              testing::HasSubstr("cannot be read"))));
}

TEST_F(TextureDownloaderTest, ScriptsDownloadPicturesMakeSpritesAndSaveTextures) {
  WriteFile("data/blocked", "a file where a folder should be");
  lua.DoString(R"(
    d = Framework.TextureDownloader.New(root .. '/a.png', '')
    d:Download(function(ok) done = ok end, nil)
    early = d:GetSprite()
  )");
  RunUntil([&] { return !lua.DoString("return done").IsNull(); });
  lua.DoString(R"(
    local sprite = d:GetSprite()
    size = sprite.texture.width .. 'x' .. sprite.texture.height
    same = sprite.texture == d:GetTexture()
    bytes = d:GetBytes()
    Framework.Utility.SaveTexture2D(persistent .. '/x.bin', d:GetTexture(), '.jpg')
    Framework.Utility.SaveTexture2D(persistent .. '/y.jpg', d:GetTexture())
    Framework.Utility.SaveTexture2D(persistent .. '/blocked/z.png', d:GetTexture())
    d:Destroy()
    gone = d:GetTexture()
  )");
  EXPECT_TRUE(lua.DoString("return done").As<bool>());
  EXPECT_TRUE(lua.DoString("return early").IsNull());
  EXPECT_EQ(lua.DoString("return size"), base::Value("3x2"));
  EXPECT_TRUE(lua.DoString("return same").As<bool>());
  EXPECT_TRUE(lua.DoString("return bytes").IsNull());
  EXPECT_TRUE(lua.DoString("return gone").IsNull());
  EXPECT_TRUE(Saved("x.bin").starts_with(kJpegMagic));
  EXPECT_TRUE(Saved("y.jpg").starts_with(kJpegMagic));
  // The write below a file is logged, not raised.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cannot write a file")));
  EXPECT_FALSE(base::files::IsFile(Path("data/blocked/z.png")));
}

}  // namespace
