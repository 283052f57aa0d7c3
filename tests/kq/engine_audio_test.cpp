#include <sndfile.h>

#include <cmath>
#include <cstdlib>

#include "kq/audio/maudio.h"
#include "kq/core/gid.h"
#include "kq/ulib/audio/u_audio_player.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using engine::SceneObject;
using ulib::UAudioPlayer;

namespace {

// A power of two, so that ticks add up to a clip's length exactly.
constexpr double kTickMs = 62.5;

// kq's sounds played by the engine's sources, on the silent device, with the display library
// launched as the program launches it.
class EngineAudioTest : public KqTest {
 protected:
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }

  EngineAudioTest() {
    base::Types().Include(ulib::DescribeUlib);
    Util::RegisterModule(ulib::UlibLibrary());
    Util::Notify(GID::nb_launch);
    engine::Archive::Write(Path("sounds"), "sounds",
                           {{"click.wav", Tone(0.5)}, {"broken.ogg", "OggS and no more"}});
    bundle = engine::Bundle::Open(Path("sounds"));
  }

  // Half a second of a WAV tone, as the sound library writes it.
  std::string Tone(double seconds) {
    const std::string path = Path("tone.wav");
    SF_INFO info{.samplerate = 8000, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<short> samples(static_cast<size_t>(seconds * 8000));
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = short(6000 * std::sin(static_cast<double>(i) * 0.1));
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return base::files::Read(path);
  }

  // A frame and a kq tick of the same length, as the launcher runs them.
  static void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      engine::RunFrame(kTickMs / 1000);
      Util::Notify(GID::nb_timer, kTickMs);
    }
  }

  std::shared_ptr<UAudioPlayer> Play(const std::string& url = "click", int count = 1,
                                     int group = 0) {
    return std::dynamic_pointer_cast<UAudioPlayer>(Util::Play(
        url, group, 1, 1000, 1, 0, count,
        base::Function([this](int counted) { heard += "once" + std::to_string(counted) + " "; }),
        base::Function([this] { heard += "complete "; })));
  }

  // The source objects under the holder, and whether each is shown.
  static std::string Sources() {
    std::string names;
    const auto holder = SceneObject::Find("AudioPlayers");
    if (!holder) return names;
    auto& transform = holder->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
      const auto& child = transform.Child(i).Owner();
      names += child.Name() + (child.IsActive() ? "+ " : "- ");
    }
    return names;
  }

  std::shared_ptr<engine::Bundle> bundle;
  std::string heard;
};

TEST_F(EngineAudioTest, ASoundPlaysOnAPooledSourceForItsClipsLength) {
  const auto player = Play("click", 2);
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->source);
  EXPECT_EQ(player->source->Owner().Name(), "AudioPlayer1");
  EXPECT_TRUE(player->source->IsPlaying());
  EXPECT_TRUE(player->source->IsHeard());
  EXPECT_DOUBLE_EQ(player->clip->Length(), 0.5);
  Ticks(7);
  EXPECT_EQ(heard, "");
  Ticks(1);
  EXPECT_EQ(heard, "once1 ");
  EXPECT_TRUE(player->source->IsPlaying());  // the second play, on the source returned last

  // Paused, the source and the end of the play wait.
  Util::Pause();
  const double time = player->source->GetTime();
  Ticks(20);
  EXPECT_TRUE(player->source->IsPaused());
  EXPECT_EQ(player->source->GetTime(), time);
  Util::Resume();
  Ticks(8);
  EXPECT_EQ(heard, "once1 once2 complete ");
  EXPECT_FALSE(player->source);
  EXPECT_EQ(Sources(), "AudioPlayer1- ");

  // Two at once take two sources; a third after them takes the one returned last.
  const auto a = Play(), b = Play();
  EXPECT_EQ(Sources(), "AudioPlayer1+ AudioPlayer2+ ");
  a->Stop();
  const auto c = Play();
  EXPECT_EQ(&c->source->Owner(), &*SceneObject::Find("AudioPlayers/AudioPlayer1"));
  b->Stop();
  c->Stop();
  EXPECT_EQ(Sources(), "AudioPlayer1- AudioPlayer2- ");

  // Seven ending together keep five idle sources.
  for (int i = 0; i < 7; ++i) Play();
  Ticks(8 + 1);  // the frame after the end destroys the two
  EXPECT_EQ(Sources(), "AudioPlayer1- AudioPlayer2- AudioPlayer3- AudioPlayer4- AudioPlayer5- ");
}

TEST_F(EngineAudioTest, TheSourceGetsTheProductOfTheFactorsKeptWithin0To1) {
  Util::SetVolume(2);
  const auto player = Play("click", 0, 3);
  EXPECT_EQ(player->source->Volume(), 1);
  Util::SetVolume(0.25, 3);
  EXPECT_EQ(player->source->Volume(), 0.5);
  player->SetVolume(0);
  EXPECT_EQ(player->source->Volume(), 0);
}

TEST_F(EngineAudioTest, AMissingOrBrokenSoundCompletesAtOnceAndTheFramesGoOn) {
  Play("nothing");
  EXPECT_EQ(heard, "complete ");
  Play("broken");
  EXPECT_EQ(heard, "complete complete ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                "The sound broken cannot be played: broken.ogg: not a sound")));
  EXPECT_EQ(Sources(), "");
  Ticks(2);
  // A bundle loaded later serves the next play.
  engine::Archive::Write(Path("more"), "more", {{"late.wav", Tone(0.25)}});
  const auto more = engine::Bundle::Open(Path("more"));
  Play("late");
  Ticks(4);
  EXPECT_EQ(heard, "complete complete once1 complete ");
}

TEST_F(EngineAudioTest, ScriptsHoldAPlayingSoundThroughItsHandle) {
  script::State lua;
  lua.DoString(R"(
    heard = {}
    sound = kq.ulib.AudioPlayerToLua.New(kq.Util.Play("click", 1, 1, 1000, 0.5, 0, 0, nil,
      function() heard[#heard + 1] = "complete" end))
    sound:Pause()
  )");
  const auto player = std::dynamic_pointer_cast<UAudioPlayer>(
      Util::Instance<MAudio>()->groupMap.at(1)->Players.at(0));
  EXPECT_TRUE(player->source->IsPaused());
  lua.DoString("sound:Resume().Volume = 0.75");
  EXPECT_TRUE(player->source->IsPlaying());
  EXPECT_EQ(player->source->Volume(), 0.75f);
  lua.DoString("sound:Stop(true)");
  EXPECT_FALSE(player->source);
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')"), base::Value("complete"));
}

}  // namespace
