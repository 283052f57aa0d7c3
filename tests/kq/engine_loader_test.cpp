/*
 * Loads files and HTTP answers through kq and checks which engine object comes out, chosen by a
 * given type or else by the file's extension. Load starts a request, runs frames until its
 * callback has come and returns the result with the number of progress calls. Failures are checked
 * twice, by the value the callback gets and by the error lines logged.
 */
#include "kq/core/gid.h"
#include "kq/load/mload.h"
#include "kq/ulib/gif/ugif.h"
#include "kq/ulib/load/u_loader.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/frame.h"
#include "tests/kq/gif_files.h"
#include "tests/kq/kq_test.h"
#include "tests/kq/loopback.h"

using namespace kq;

namespace {

// kq's loads once the display library has launched: fetched by the engine's requests and decoded
// into engine objects.
class EngineLoaderTest : public KqTest {
 protected:
  EngineLoaderTest() {
    base::Types().Include(ulib::DescribeUlib);
    Util::RegisterModule(ulib::UlibLibrary());
    Util::Notify(GID::nb_launch);
    // Three by two, so that a swap of width and height would show.
    auto picture = std::make_shared<engine::Texture2D>(3, 2);
    png = picture->EncodeToPNG();
  }

  // kq's error lines reach the engine log too; nothing else may have failed.
  ~EngineLoaderTest() override {
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("<color=#FF4500>")));
  }

  void Step() override {
    engine::RunFrame(1.0 / 60);
    base::RunMainThreadJobs();
  }

  struct Outcome {
    base::Value result;
    int progressed = 0;
  };
  Outcome Load(const std::string& url, std::optional<std::string> type = std::nullopt) {
    Outcome outcome;
    // A flag of its own, since a finished load may give null, as the broken bundle below does.
    bool done = false;
    Util::Load(url, type, base::Function([&](const base::Value& result) {
                 outcome.result = result, done = true;
               }),
               base::Function([&](double) { ++outcome.progressed; }), nullptr, 1, 0, 30000);
    // The callbacks refer to this function's locals, so it must not return before the load has
    // ended.
    RunUntil([&] { return done; });
    return outcome;
  }

  std::string png;
};

TEST_F(EngineLoaderTest, PicturesBecomeSpritesOrTexturesByTypeOrExtension) {
  const std::string path = WriteFile("pictures/a.png", png);
  // No type is given, so the extension decides: .png makes a sprite, while the type "texture"
  // below overrides that for the same file.
  const Outcome sprite = Load(path);
  const auto made = sprite.result.As<std::shared_ptr<engine::Sprite>>();
  EXPECT_EQ(made->GetTexture()->Width(), 3);
  EXPECT_EQ(made->Pivot().x, 0.5f);
  EXPECT_EQ(sprite.progressed, 2);  // the texture's step and the sprite's

  const auto texture = Load(path, "texture").result.As<std::shared_ptr<engine::Texture2D>>();
  EXPECT_EQ(texture->Height(), 2);
  // The extension table compares exactly.
  EXPECT_EQ(Load(WriteFile("pictures/b.PNG", png)).result, base::Value(base::Bytes(png)));

  // Bytes that are no picture fail, once, instead of giving a blank texture.
  EXPECT_EQ(Load(WriteFile("pictures/broken.png", "no picture")).result, base::Value(382905));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Load Texture[")));
}

TEST_F(EngineLoaderTest, GifFilesBecomeAnimationsAndACutOneFails) {
  const std::string bytes = gif_files::Encode({});
  const auto gif = Load(WriteFile("a.gif", bytes)).result.As<std::shared_ptr<ulib::UGIF>>();
  EXPECT_EQ(gif->NumFrames(), 1);
  // The first half of a valid file: the header is intact and the data ends early.
  EXPECT_EQ(Load(WriteFile("cut.gif", bytes.substr(0, bytes.size() / 2))).result,
            base::Value(382905));
  EXPECT_EQ(Errors().size(), 1u);
}

// A mono 8 kHz 16-bit PCM file of `samples` zero samples.
std::string Wav(uint32_t samples) {
  std::string bytes;
  // Appends the low `size` bytes, lowest first, as WAV needs: 8000 in four bytes becomes 40 1F 00
  // 00.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  bytes += "RIFF";
  // The size of what follows this field: 36 bytes of headers and two per sample, so 8036 for 4000
  // samples.
  put(36 + samples * 2, 4);
  bytes += "WAVEfmt ";
  // The format chunk: its length 16, PCM, one channel, 8000 samples and 16000 bytes a second, 2
  // bytes a frame, 16 bits a sample. The byte rate and frame size must change along with the
  // others.
  put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
  bytes += "data";
  put(samples * 2, 4);
  bytes += std::string(size_t{samples} * 2, '\0');
  return bytes;
}

TEST_F(EngineLoaderTest, SoundsBecomeClipsByTheirExtension) {
  const Outcome sound = Load(WriteFile("sounds/click.wav", Wav(4000)));
  // 4000 samples at 8000 a second last 0.5 seconds.
  EXPECT_DOUBLE_EQ(sound.result.As<std::shared_ptr<engine::AudioClip>>()->Length(), 0.5);
  EXPECT_EQ(sound.progressed, 1);
  EXPECT_EQ(Load(WriteFile("sounds/broken.ogg", "OggS and no more")).result, base::Value(382905));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Load Audio[")));
}

TEST_F(EngineLoaderTest, BundlesOpenFromTheirBytes) {
  engine::Archive::Write(Path("packed"), "packed", {{"a.txt", "a"}});
  // The file name has no extension, so the type has to be given.
  const Outcome bundle = Load(Path("packed"), "asset_bundle");
  EXPECT_EQ(bundle.result.As<std::shared_ptr<engine::Bundle>>()->Name(), "packed");
  EXPECT_EQ(bundle.progressed, 2);
  const Outcome broken = Load(WriteFile("broken", "not a zip"), "asset_bundle");
  // Bytes that were read but are no bundle give null and log no line through kq; a file that
  // cannot be read gives the failure value and the one error expected at the end. The progress
  // counts differ likewise, 2 against 1.
  EXPECT_TRUE(broken.result.IsNull());
  EXPECT_EQ(broken.progressed, 2);
  const Outcome missing = Load(Path("missing"), "asset_bundle");
  EXPECT_EQ(missing.result, base::Value(382905));
  EXPECT_EQ(missing.progressed, 1);
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Load Binary[")));
}

TEST_F(EngineLoaderTest, AnHttpAnswerWithoutContentIsEmptyBytesAndAnErrorStatusFails) {
  kqtest::Loopback loopback;
  loopback.server.Get("/empty", [](const httplib::Request&, httplib::Response& response) {
    response.status = 204;
  });
  loopback.server.Get("/json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"a\": [1, 2]}", "application/json");
  });
  const std::string root = loopback.Start();
  // Empty bytes rather than a failure, unlike Util::HttpGet, which reports an error for a 204.
  EXPECT_EQ(Load(root + "/empty").result, base::Value(base::Bytes()));
  EXPECT_EQ(Load(root + "/json", "json").result.As<base::Map>().Find("a")->As<base::List>().size(),
            2u);
  // The server has no handler for this path and answers with 404.
  EXPECT_EQ(Load(root + "/gone").result, base::Value(382905));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Load Binary[" + root + "/gone]")));
  // The query is cut off and the case ignored, whereas picture extensions are compared exactly. An
  // unsupported extension gives an empty string.
  EXPECT_EQ(ulib::UAudioLoader::getAudioType(root + "/a.OGG?x=1"), "ogg");
  EXPECT_EQ(ulib::UAudioLoader::getAudioType("a.flac"), "");
}

}  // namespace
