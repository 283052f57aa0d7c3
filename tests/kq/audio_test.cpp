/*
 * Checks the audio module without an engine or real time. Util::Play creates a TestPlayer, whose
 * hooks note in `told` what the engine side was asked to do and keep the completion callback until
 * End() calls it. Tick() sends the timer notification that moves delays and fades on, while
 * `heard` collects the callbacks meant for the sound's owner. A test therefore compares three
 * views: what the engine was told, what the owner heard, and the player's own state.
 */
#include "kq/audio/maudio.h"

#include "kq/core/gid.h"
#include "kq/kq_library.h"
#include "kq/tween/tween.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using base::Value;

namespace {

// An engine side that notes what it was told and ends a play when the test says so. The url
// "missing" cannot be played.
class TestPlayer : public AudioPlayer {
 public:
  // Ends the current play as the engine would; false when nothing plays.
  bool End() {
    if (!playing) return false;
    // The callback is taken out before it is called, because it may start the next play at once,
    // and that stores a new callback in `playing`. Clearing the field afterwards would lose the
    // new one.
    std::exchange(playing, nullptr)(true);
    return true;
  }

  std::string told;  // "play pause resume stop "
  double level = 1;  // the last product the engine was given
  // Set while a play is under way, also during a pause; empty before the first play and after a
  // stop.
  std::function<void(bool)> playing;

 protected:
  void OnPlay(std::function<void(bool)> onComplete) override {
    told += "play ";
    // Reports the failure from inside the call, before anything is stored, so End() finds no play
    // to finish.
    if (URL == "missing") return onComplete(false);
    playing = std::move(onComplete);
  }
  void OnPause() override { told += "pause "; }
  void OnResume() override { told += "resume "; }
  void OnStop() override {
    told += "stop ";
    playing = nullptr;
  }
  void OnVolume(double volume) override { level = volume; }
};

void DescribeTestPlayer(base::Registry& types) {
  types.Class<TestPlayer, AudioPlayer>("Test.AudioPlayer");
}

class AudioTest : public KqTest {
 protected:
  AudioTest() {
    base::Types().Include(DescribeKq);
    base::Types().Include(DescribeTestPlayer);
    Util::SetAudioPlayer(&base::ClassOf<TestPlayer>());
  }

  // Times are in milliseconds, the same unit as a sound's delay and volumeTime.
  void Tick(double ms) { Util::Notify(GID::nb_timer, ms); }

  // The defaults give one play at full volume, with no delay and nothing to fade as volumeBegin
  // equals volume. A count of 0 repeats until stopped. Designated initializers must keep the order
  // of these fields.
  struct Sound {
    std::string url = "a";
    int group = 0;
    double volumeBegin = 1, volumeTime = 1000, volume = 1, delay = 0;
    int count = 1;
  };
  // Notes "once1", "complete" and the like in `heard`, each after the name.
  std::shared_ptr<TestPlayer> Play(const Sound& sound, const std::string& name = "") {
    return std::dynamic_pointer_cast<TestPlayer>(
        Util::Play(sound.url, sound.group, sound.volumeBegin, sound.volumeTime, sound.volume,
                   sound.delay, sound.count, base::Function([this, name](int counted) {
                     heard += name + "once" + std::to_string(counted) + " ";
                   }),
                   base::Function([this, name] { heard += name + "complete "; })));
  }
  // Returns a copy, so the list stays valid while players leave the group; a group that does not
  // exist gives an empty list.
  std::vector<std::shared_ptr<AudioPlayer>> Players(int group) {
    const auto audio = Util::Instance<MAudio>();
    const auto found = audio->groupMap.find(group);
    return found == audio->groupMap.end() ? std::vector<std::shared_ptr<AudioPlayer>>{}
                                          : found->second->Players;
  }

  std::string heard;
};

TEST_F(AudioTest, ASoundPlaysItsCountThenCompletesAndLeavesItsGroup) {
  for (const int count : {1, 3}) {
    SCOPED_TRACE(count);
    heard.clear();
    auto player = Play({.count = count});
    EXPECT_EQ(Players(0), std::vector<std::shared_ptr<AudioPlayer>>{player});
    EXPECT_EQ(player->level, 1);
    EXPECT_EQ(player->URL, "a");
    int plays = 0;
    while (player->End()) ++plays;
    EXPECT_EQ(plays, count);
    EXPECT_EQ(heard, count == 1 ? "once1 complete " : "once1 once2 once3 complete ");
    EXPECT_TRUE(player->IsFulfilled());
    EXPECT_TRUE(player->IsFinished());
    EXPECT_FALSE(player->IsStopped());
    EXPECT_TRUE(Players(0).empty());
    // Ended: a stop does not complete it again.
    player->Stop(true);
    // One "play " for each repetition and no "stop ": a sound that ran out by itself needs no
    // stopping.
    std::string told;
    for (int i = 0; i < count; ++i) told += "play ";
    EXPECT_EQ(player->told, told);
  }

  heard.clear();
  auto endless = Play({.count = 0});
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(endless->End());
  EXPECT_EQ(endless->Counted(), 50);
  endless->Stop();
  EXPECT_FALSE(endless->End());
  EXPECT_TRUE(endless->IsRejected());
  // A stop completes a sound just when asked to by its first argument, which is left out here.
  EXPECT_EQ(heard.find("complete"), std::string::npos);
}

TEST_F(AudioTest, WithoutAPlayerClassNothingPlaysAndAFailedPlayCompletesAtOnce) {
  // Three plays were asked for, but the first failure ends the sound: no retry and no "once". It
  // counts as fulfilled, yet not as finished.
  auto failed = Play({.url = "missing", .count = 3});
  EXPECT_EQ(failed->told, "play ");
  EXPECT_EQ(heard, "complete ");
  EXPECT_TRUE(failed->IsFulfilled());
  EXPECT_FALSE(failed->IsStopped());
  EXPECT_FALSE(failed->IsFinished());
  EXPECT_TRUE(Players(0).empty());

  Util::SetAudioPlayer(nullptr);
  EXPECT_EQ(Util::Play("a"), nullptr);
}

TEST_F(AudioTest, ADelayedSoundStartsSilentAndFadesInLinearly) {
  auto player = Play({.volumeBegin = 0, .volumeTime = 1000, .volume = 1, .delay = 500});
  std::vector<double> levels;
  for (int i = 0; i < 16; ++i) {
    Tick(100);
    if (!player->told.empty()) levels.push_back(player->level);
    // The test player's level begins at 1, so a 0 here shows that the engine side was given the
    // volume before it was told to play.
    if (i < 4) EXPECT_EQ(player->level, 0);
  }
  EXPECT_EQ(player->told, "play ");
  // The fade is made in the tick in which the delay ends, and takes that tick's time too.
  ASSERT_EQ(levels.size(), 12u);
  // The delay of 500 ends in the fifth tick, so 12 of the 16 ticks are noted. The first gives 0.1,
  // the tenth reaches 1, and the last two stay there.
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_NEAR(levels[i], std::min(1.0, 0.1 * static_cast<double>(i + 1)), 1e-9);
  }
  EXPECT_EQ(player->Volume(), 1);
}

TEST_F(AudioTest, TheLevelIsTheProductOfTheGlobalGroupAndOwnFactors) {
  Util::SetVolume(0.5);
  Util::SetVolume(0.5, 2);  // before the group exists
  auto player = Play({.group = 2});
  auto other = Play({.group = 1, .volumeBegin = 0.5, .volumeTime = 0, .volume = 0.5});
  // Here 0.5 global * 0.5 group * 1 own gives 0.25, and the other sound gets the same from 0.5 * 1
  // * 0.5. Each later change alters one factor, and sounds already playing follow at once.
  EXPECT_EQ(player->level, 0.25);
  EXPECT_EQ(other->level, 0.25);
  Util::SetVolume(1);
  EXPECT_EQ(player->level, 0.5);
  EXPECT_EQ(other->level, 0.5);
  Util::SetVolume(1, 2);
  EXPECT_EQ(player->level, 1);
  EXPECT_EQ(other->level, 0.5);
  player->SetVolume(3);  // not clamped here
  EXPECT_EQ(player->level, 3);

  Util::Notify(GID::nb_status);
  using testing::EndsWith;
  EXPECT_THAT(Logged(LoggerLevel::INFO),
              testing::IsSupersetOf({EndsWith("audio global volume : (1)"),
                                     EndsWith("audio group[1] : volume - 1, count - 1"),
                                     EndsWith("audio group[2] : volume - 1, count - 1")}));
}

TEST_F(AudioTest, StoppingGroupsOrAllAndResettingEndEveryPlayer) {
  auto a = Play({.group = 1}, "a");
  auto b = Play({.group = 2}, "b");
  auto c = Play({.group = 2}, "c");
  Util::Stop(2);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(b->IsRejected() && c->IsRejected());
  EXPECT_EQ(b->told, "play stop ");
  EXPECT_FALSE(a->IsStopped());

  auto d = Play({.group = 1}, "d");
  // No group means all of them, and true asks for the completion callbacks, which the stop of
  // group 2 above did not run.
  Util::Stop(std::nullopt, true);
  EXPECT_EQ(heard, "dcomplete acomplete ");  // the last added first

  heard.clear();
  Util::SetVolume(0.5);
  Util::SetVolume(0.25, 3);
  auto e = Play({.group = 3}, "e");
  auto delayed = Play({.delay = 100}, "delayed");
  // A reset rejects the players silently and also forgets the volumes: the global one returns to 1
  // and the group ones are dropped, even those set before a sound used them.
  Util::Notify(GID::nb_reset);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(e->IsRejected() && delayed->IsRejected());
  EXPECT_EQ(Util::Instance<MAudio>()->volume, 1);
  EXPECT_TRUE(Util::Instance<MAudio>()->groupVolumeMap.empty());
  EXPECT_TRUE(Util::Instance<MAudio>()->groupMap.empty());
  // Stopped during its delay, the sound never starts and its engine side is never told.
  Tick(1000);
  EXPECT_EQ(delayed->told, "");
}

TEST_F(AudioTest, AFadingStopKeepsPlayingUntilTheFadeEnds) {
  auto player = Play({.count = 0}, "p");
  // Asks for completion, a target volume of 0 and a fade of 1000 ms. The player counts as stopped
  // from now on, but is settled only when the fade is over.
  player->Stop(true, 0, 1000);
  EXPECT_TRUE(player->IsStopped());
  EXPECT_TRUE(player->IsPending());
  // Still audible: plays go on being counted, and pauses and stops do nothing.
  ASSERT_TRUE(player->End());
  player->Pause();
  player->Stop();
  Tick(500);
  // Halfway through the fade from 1 to 0.
  EXPECT_NEAR(player->level, 0.5, 1e-9);
  EXPECT_EQ(player->told, "play play ");
  Tick(500);
  EXPECT_EQ(player->told, "play play stop ");
  EXPECT_EQ(player->level, 0);
  // Completion and outcome are separate: the callback ran because the stop asked for it, while the
  // player is still rejected.
  EXPECT_TRUE(player->IsRejected());
  EXPECT_EQ(heard, "ponce1 pcomplete ");
  EXPECT_TRUE(Players(0).empty());

  // Nothing to fade: the stop is at once.
  struct Case {
    std::optional<double> volume;
    double volumeTime;
  };
  // In turn: the target equals the current volume, the fade takes no time, and no target is given.
  for (const Case& c : {Case{1, 1000}, Case{0, 0}, Case{std::nullopt, 1000}}) {
    auto now = Play({});
    now->Stop(false, c.volume, c.volumeTime);
    EXPECT_EQ(now->told, "play stop ");
    EXPECT_TRUE(now->IsRejected());
  }
}

// Whatever ends a fade-out early finishes its stop, so that no sound plays on unstoppable.
TEST_F(AudioTest, AFadeOutEndedEarlyFinishesTheStopAtOnce) {
  // Three ways to end the tween at 300 of its 1000 ms. Each must carry out the pending stop,
  // including the completion that stop asked for, even when a reset is the cause.
  const std::vector<std::pair<std::string, std::function<void(TestPlayer&)>>> enders = {
      {"volume", [](TestPlayer& p) { p.SetVolume(0.7); }},
      {"clear", [](TestPlayer& p) { p.ClearTween(); }},
      {"reset", [](TestPlayer&) { Util::Notify(GID::nb_reset); }},
  };
  for (const auto& [name, end] : enders) {
    SCOPED_TRACE(name);
    heard.clear();
    auto player = Play({}, "p");
    player->Stop(true, 0, 1000);
    Tick(300);
    end(*player);
    EXPECT_EQ(player->told, "play stop ");
    EXPECT_TRUE(player->IsRejected());
    EXPECT_EQ(heard, "pcomplete ");
    EXPECT_TRUE(Players(0).empty());
    // Runs past the time at which the fade would have ended, to show that the stop is not made
    // twice.
    Tick(1000);
    EXPECT_EQ(player->told, "play stop ");
  }
}

TEST_F(AudioTest, AStopInsideOnOnceEndsThePlayer) {
  // Endless, last play and play with one to follow: the stop wins in each case. With a count of 1
  // the sound is rejected although its only play had ended.
  for (const int count : {0, 1, 2}) {
    SCOPED_TRACE(count);
    // Captured by reference, since the callback needs the player that Play has yet to return. That
    // works because no play ends before End() is called.
    std::shared_ptr<TestPlayer> player;
    int completes = 0;
    player = std::dynamic_pointer_cast<TestPlayer>(
        Util::Play("a", 0, 1, 1000, 1, 0, count, base::Function([&](int) { player->Stop(); }),
                   base::Function([&] { ++completes; })));
    // A copy taken before End() empties the field, so the old callback can be called again after
    // the stop.
    const auto late = player->playing;
    ASSERT_TRUE(player->End());
    EXPECT_FALSE(player->End());  // no further play
    EXPECT_EQ(player->told, "play stop ");
    EXPECT_TRUE(player->IsRejected());
    // Neither the engine's late word about the stopped play nor another stop completes it.
    late(true);
    late(false);
    player->Stop(true);
    EXPECT_EQ(player->told, "play stop ");
    EXPECT_EQ(completes, 0);
    player.reset();
  }
}

TEST_F(AudioTest, ASoundInAPausedGroupStartsOnResume) {
  auto first = Play({.group = 3});
  Util::Pause(3);
  EXPECT_EQ(first->told, "play pause ");
  auto later = Play({.group = 3});
  auto delayed = Play({.group = 3, .delay = 200});
  EXPECT_TRUE(later->IsPaused());
  EXPECT_EQ(later->told, "");
  Tick(1000);
  EXPECT_EQ(delayed->told, "");  // its delay counts only once the group resumes

  Util::Pause();  // every group; 3 is paused already
  Util::Resume(4);
  Util::Resume();
  // The second pause was not passed on to a group already paused. The sound that had been playing
  // is resumed, while the one added during the pause gets its first "play " instead.
  EXPECT_EQ(first->told, "play pause resume ");
  EXPECT_EQ(later->told, "play ");
  // The delay of 200 starts from nothing here; the 1000 ms spent in the pause did not shorten it.
  Tick(100);
  EXPECT_EQ(delayed->told, "");
  Tick(100);
  EXPECT_EQ(delayed->told, "play ");

  // A pause inside OnOnce holds the next play back too.
  std::shared_ptr<TestPlayer> twice;
  twice = std::dynamic_pointer_cast<TestPlayer>(
      Util::Play("a", 5, 1, 1000, 1, 0, 2, base::Function([&](int) { twice->Pause(); })));
  ASSERT_TRUE(twice->End());
  EXPECT_EQ(twice->told, "play pause ");
  // The first play is over and the second waits for the resume, so there is nothing to end.
  EXPECT_FALSE(twice->End());
  twice->Resume();
  EXPECT_EQ(twice->told, "play pause resume play ");
  twice.reset();
}

TEST_F(AudioTest, ScriptsPlayAndControlSounds) {
  script::State lua;
  // The fade time of 0 puts the sound straight at its own volume of 0.5, although it begins at 0.
  // The group volume set afterwards halves that to 0.25.
  lua.DoString(R"(
    heard = {}
    player = kq.Util.Play("tap", 2, 0, 0, 0.5, 0, 2,
                          function(n) heard[#heard + 1] = "once" .. n end,
                          function() heard[#heard + 1] = "complete" end)
    kq.Util.SetVolume(0.5, 2)
  )");
  auto player = lua.DoString("return player").As<std::shared_ptr<TestPlayer>>();
  EXPECT_EQ(player->level, 0.25);
  EXPECT_EQ(lua.DoString("return player.URL .. player.Group .. player.Volume"), Value("tap20.5"));
  player->End();
  lua.DoString("player.Volume = 1 kq.Util.Pause(2)");
  EXPECT_EQ(player->level, 0.5);
  EXPECT_EQ(lua.DoString("return player.IsPaused"), Value(true));
  // In Lua nil stands for no group, so this stops every sound and asks for completion. One of the
  // two plays had ended, hence a single "once1".
  lua.DoString("kq.Util.Resume() kq.Util.Stop(nil, true)");
  EXPECT_EQ(lua.DoString("return table.concat(heard, ' ')"), Value("once1 complete"));
  EXPECT_EQ(player->told, "play play pause resume stop ");
  EXPECT_EQ(lua.DoString("return player.IsStopped and player.IsRejected"), Value(true));

  lua.DoString(R"(
    fading = kq.Util.Play("loop", 0, 1, 1000, 1, 0, 0)
    fading:Stop(false, 0, 100)
  )");
  Tick(100);
  // Lua's `and` yields its last operand when the first is true, so one value checks both the
  // rejection and the final volume of 0.
  EXPECT_EQ(lua.DoString("return fading.IsRejected and fading.VolumeForTween"), Value(0));
}

}  // namespace
