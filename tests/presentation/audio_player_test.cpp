/*
 * Plays short silent sounds through the audio player and checks plays, end callbacks, delays,
 * source reuse, volumes and preloading. The fixture packs two WAV files into a package, starts the
 * services over it and loads both clips once, so that later requests depend on game time alone.
 * Tests then step frames of 1/60 s and look at the player's table of playing entries, while Lua
 * closures append their names to a list when a sound ends. Reading that list also clears it, so
 * each check sees only what was heard since the last one.
 */
#include "presentation/audio/audio_player.h"

#include "platform/base/types/registry.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/presentation.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/assets/bundle_locator.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

namespace {

using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;

// A mono 16-bit WAV file of silence at 8000 samples a second.
std::string Wav(double seconds) {
  const auto samples = static_cast<uint32_t>(seconds * 8000);
  const uint32_t data = samples * 2;
  std::string bytes;
  // Appends the lowest byte first, as WAV requires: word(8000, 4) gives the bytes 40 1f 00 00.
  const auto word = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes. For 0.1 s there are 800 samples, so data is
  // 1600, this field is 1636 and the whole file has 1644 bytes.
  word(36 + data, 4);
  bytes += "WAVEfmt ";
  word(16, 4);
  word(1, 2);  // PCM
  word(1, 2);  // mono
  word(8000, 4);
  // Bytes per second: 8000 samples of 2 bytes each.
  word(16000, 4);
  word(2, 2);
  word(16, 2);
  bytes += "data";
  word(data, 4);
  bytes.append(data, '\0');
  return bytes;
}

// The boot's services over a package with two sounds: Short lasts 0.1 s and Long 1 s. Scripts
// write down the end callbacks they hear in `ended`.
class AudioPlayerTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribePresentation); }

  AudioPlayerTest() {
    WriteFile("game/Lua/Common/Main.lua", "function Main() end");
    WriteFile("game/GameAssets/Sound/Short.wav", Wav(0.1));
    WriteFile("game/GameAssets/Sound/Long.wav", Wav(1));
    // The packer needs the files written above, and the locator below needs the package, so this
    // order is fixed.
    const ProgramRun run = RunProgram({PACK_PROGRAM, Path("game"), Path("package")}, Path(""));
    EXPECT_EQ(run.status, 0) << run.err;
    IBundleLocator::Install(std::make_shared<PackageBundleLocator>(Path("package")));
    auto boot = engine::SceneObject::Create("boot");
    manager = boot->AddComponent<Manager>();
    manager->AddComponent<ThreadLoom>();
    lua = manager->AddComponent<LuaManager>();
    assets = manager->AddComponent<AssetManager>();
    player = manager->AddComponent<AudioPlayer>();
    const auto loading = assets->StartRoutine(assets->LoadManifest());
    RunUntil([&] { return !loading; });
    // Bundles are read on other threads: once the clips are here, every request for them is
    // answered 0.02 s of game time later, so frames alone decide what the tests see.
    bool loaded = false;
    // The callback sets a local by reference, which is sound only because the wait below does not
    // end before it has run. The group kept in clips holds both clips until a test unloads it.
    clips = assets->LoadAsset<engine::AudioClip>({"Sound/Short.wav", "Sound/Long.wav"},
                                                 [&](const base::List&) { loaded = true; });
    RunUntil([&] { return loaded; });
    Run(R"(
      ended = {}
      function Ended(name) return function() ended[#ended + 1] = name end end
      function Ended_() local text = table.concat(ended, " ") ended = {} return text end
    )");
  }

  base::Value Run(std::string_view source) { return lua->State()->DoString(source); }
  void Step() override { engine::RunFrame(1.0 / 60); }
  // Rounds up to whole frames: Frames(0.02) takes two steps.
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Step();
  }
  std::string Ended() { return Run("return Ended_()").ToString(); }
  // The name is pasted into Lua source, so it must not contain a quote.
  base::Function EndCallback(const std::string& name) {
    return Run("return Ended('" + name + "')").As<base::Function>();
  }
  // Null once the sound has ended or was stopped. The returned pointer shares ownership, so an
  // entry in hand stays valid even if the player drops it meanwhile.
  static std::shared_ptr<PlayingAudio> Entry(int id) {
    const auto& playing = AudioPlayer::PlayingAudios();
    const auto found = playing.find(id);
    return found == playing.end() ? nullptr : found->second;
  }
  size_t Sources() const {
    return engine::SceneObject::Find("boot/AudioPlayer")
        ->GetComponents(base::ClassOf<engine::AudioSource>())
        .size();
  }

  base::Ref<Manager> manager;
  base::Ref<LuaManager> lua;
  base::Ref<AssetManager> assets;
  base::Ref<AudioPlayer> player;
  AssetManager::Group clips;
};

TEST_F(AudioPlayerTest, LoopCountsDecideThePlaysAndWhetherTheEndIsHeard) {
  struct Case {
    int loopTimes;
    int plays;          // -1: still playing after all the frames
    std::string ended;  // what the end callback said
  };
  // Zero and one both play once, but only one reports its end; -1 repeats until it is stopped.
  const Case cases[] = {{0, 1, ""}, {1, 1, "one"}, {3, 3, "three"}, {-1, -1, ""}};
  for (const Case& c : cases) {
    const std::string name = c.loopTimes == 1 ? "one" : c.loopTimes == 3 ? "three" : "other";
    const int id = player->PlaySound("Sound/Short.wav", c.loopTimes, 0, 1, EndCallback(name));
    std::vector<float> starts;
    // 90 frames are 1.5 s. Three plays of 0.1 s fit in easily, and an endless sound starts about
    // twelve times even at seven frames a play.
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      const auto entry = Entry(id);
      if (!entry) break;
      // A start time of 0 means that it has not begun yet. A changed one marks a new play, so
      // starts gets one value for each play, not for each frame.
      if (entry->startTime != 0 && (starts.empty() || starts.back() != entry->startTime)) {
        starts.push_back(entry->startTime);
        EXPECT_TRUE(entry->source->IsPlaying());
      }
    }
    if (c.plays < 0) {
      EXPECT_TRUE(Entry(id)) << c.loopTimes;
      EXPECT_GT(starts.size(), 5u);
      player->Stop(id);  // ends it without its callback
      EXPECT_FALSE(Entry(id));
    } else {
      EXPECT_FALSE(Entry(id)) << c.loopTimes;
      EXPECT_EQ(starts.size(), size_t(c.plays)) << c.loopTimes;
      // Back to back: each play starts when the one before has lasted the clip's length.
      for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 0.1f);
    }
    EXPECT_EQ(Ended(), c.ended) << c.loopTimes;
  }
  // Four requests were made, and the repeats of a looping sound take no further number.
  EXPECT_EQ(PlayingAudio::increment(), 4);
}

TEST_F(AudioPlayerTest, CallbacksThatWillNotRunAreReleased) {
  // A weak table sees each function go once nothing holds it any more.
  Run(R"(
    local player = Framework.AudioPlayer.Instance
    weak = setmetatable({}, {__mode = "v"})
    local function Held(name)
      local f = function() ended[#ended + 1] = name end
      weak[name] = f
      return f
    end
    player:PlaySound("Sound/Short.wav", 0, 0, 1, Held("once"))
    endless = player:PlaySound("Sound/Short.wav", -1, 0, 1, Held("endless"))
    player:PlaySound("", 1, 0, 1, Held("empty"))
    stopped = player:PlaySound("Sound/Long.wav", 1, 0, 1, Held("stopped"))
    player:Stop(stopped)
  )");
  // All four must be gone while "once" and "endless" are still in the player, so it may not hold
  // on to a callback it will not call. The second pass can collect what a finalizer in the first
  // one let go.
  EXPECT_EQ(Run(R"(
    collectgarbage()
    collectgarbage()
    return tostring(weak.once) .. " " .. tostring(weak.endless) .. " " .. tostring(weak.empty) ..
           " " .. tostring(weak.stopped)
  )")
                .ToString(),
            "nil nil nil nil");
  TakeErrors();  // the empty path's
  Frames(0.3);
  EXPECT_EQ(Ended(), "");
}

TEST_F(AudioPlayerTest, ADelayCountsFromTheRequest) {
  const float asked = static_cast<float>(engine::Time::Now());
  const int id = player->PlaySound("Sound/Long.wav", 1, 0.5f, 1, nullptr);
  Frames(0.3);
  ASSERT_TRUE(Entry(id)->source);  // loaded, and waiting
  EXPECT_EQ(Entry(id)->startTime, 0);
  EXPECT_FALSE(Entry(id)->source->IsPlaying());
  Frames(0.3);
  // A start can only fall on a frame, so two frames of slack are allowed.
  EXPECT_NEAR(Entry(id)->startTime - asked, 0.5, 1.0 / 30);
  EXPECT_TRUE(Entry(id)->source->IsPlaying());
}

TEST_F(AudioPlayerTest, SourcesAreKeptUpToEightAndAStopBeforeTheClipComesTakesNone) {
  std::vector<int> ids;
  for (int i = 0; i < 9; ++i) ids.push_back(player->PlaySound("Sound/Short.wav", 1, 0, 1, nullptr));
  // Long enough for the clips to be answered after 0.02 s and too short for any to end after 0.1
  // s, so all nine sources are in use at once.
  Frames(0.05);
  EXPECT_EQ(Sources(), 9u);
  Frames(0.3);  // all nine end in one frame
  for (const int id : ids) EXPECT_FALSE(Entry(id));
  Step();
  EXPECT_EQ(Sources(), 8u);

  const int early = player->PlaySound("Sound/Long.wav", 1, 0, 1, EndCallback("early"));
  // No frame has passed since the request, so its clip has not been handed over yet.
  player->Stop(early);
  player->Stop(early);  // gone already: nothing
  // 0 is the id that a refused request returns, so stopping it must do no harm.
  player->Stop(0);
  Frames(0.3);
  EXPECT_FALSE(Entry(early));
  EXPECT_EQ(Sources(), 8u);
  EXPECT_EQ(Ended(), "");
}

TEST_F(AudioPlayerTest, GlobalVolumesScaleTheRequestsOwnFactorAlsoWhilePlaying) {
  const int sound = player->PlaySound("Sound/Long.wav", 1, 0, 0.5f, nullptr);
  const int music = player->PlayMusic("Sound/Long.wav", 1, 0, 0.8f, nullptr);
  Frames(0.1);
  EXPECT_FLOAT_EQ(Entry(sound)->source->Volume(), 0.5f);
  player->SetSoundVolume(0.5f);
  // The global volume is multiplied with the request's own: 0.5 * 0.5 gives 0.25 at once, while
  // music keeps its 0.8 until its own volume makes that 0.4.
  EXPECT_FLOAT_EQ(Entry(sound)->source->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(Entry(music)->source->Volume(), 0.8f);
  player->SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(Entry(music)->source->Volume(), 0.4f);
  // What starts later gets the same product.
  const int later = player->PlaySound("Sound/Long.wav", 1, 0, 0.6f, nullptr);
  Frames(0.1);
  EXPECT_FLOAT_EQ(Entry(later)->source->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(AudioPlayer::SoundVolume(), 0.5f);
}

TEST_F(AudioPlayerTest, AnEndCallbackMayPlayAndStopOthers) {
  // The callback removes one entry and adds another while the player is handling the ends of that
  // frame, so its pass over the entries must survive both. The ids are globals because the
  // callback reads second, which is set only after first was requested.
  Run(R"(
    player = Framework.AudioPlayer.Instance
    first = player:PlaySound("Sound/Short.wav", 1, 0, 1, function()
      ended[#ended + 1] = "first"
      player:Stop(second)
      again = player:PlaySound("Sound/Short.wav", 1, 0, 1, Ended("again"))
    end)
    second = player:PlaySound("Sound/Short.wav", 1, 0, 1, Ended("second"))
  )");
  Frames(0.5);
  // The second one ended in the same frame as the first, which stopped it first.
  EXPECT_EQ(Ended(), "first again");
  EXPECT_TRUE(AudioPlayer::PlayingAudios().empty());
}

TEST_F(AudioPlayerTest, AnEmptyPathIsRefusedAndPreloadingHoldsClipsUntilTheRestart) {
  EXPECT_EQ(Run("return Framework.AudioPlayer.Instance:PlayMusic('', 1, 0, 1, nil)"),
            base::Value(0));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AudioPlayer] Audio path cannot be empty.")));

  Run("Framework.AudioPlayer.Instance:PreloadAudio({'Sound/Short.wav', 'Sound/Long.wav'})");
  player->PreloadAudio({"Sound/Short.wav"});  // one batch only
  // Time for the batch to finish, so a second batch would have logged its own line by now.
  Frames(0.3);
  const auto lines = LogLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find(
                                       "[AudioPlayer] Audio preload completed. Loaded "
                                       "count: 2") != std::string::npos;
                          }),
            1);
  const int playing = player->PlaySound("Sound/Long.wav", -1, 0, 1, nullptr);
  Frames(0.1);
  // Drops the fixture's own hold. Short is not playing, so only the preload can keep it through
  // the unloading that follows.
  clips->Unload();
  assets->UnloadCachedUnusedAssets();
  EXPECT_THAT(assets->AssetPaths(true), ElementsAre("Sound/Long.wav", "Sound/Short.wav"));
  // Ends the endless sound and gives up the preloaded clips; they leave the cache with the next
  // unloading of unused assets.
  player->Restart();
  EXPECT_FALSE(Entry(playing));
  EXPECT_TRUE(assets->AssetPaths(true).empty());
  assets->UnloadCachedUnusedAssets();
  EXPECT_TRUE(assets->AssetPaths(false).empty());
}

}  // namespace
