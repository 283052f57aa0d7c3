/*
 * Registers the audio player class and the static audio functions for the scripts. The player is
 * described on top of Promise<>, so it also counts as a promise there, while the statics under
 * "kq.Util" work by group instead of on one player.
 */
#include "kq/audio/maudio.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeAudio(base::Registry& types) {
  using Self = AudioPlayer&;
  // Pause, Resume and Stop return a reference to the player; this turns it into a shared handle to
  // the same object, so a script can chain calls on it.
  const auto same = [](Self self) { return base::Shared(&self); };
  types.Class<AudioPlayer, Promise<>>("kq.AudioPlayer")
      .Field("URL", &AudioPlayer::URL)
      .Property("Group", &AudioPlayer::Group)
      .Field("Count", &AudioPlayer::Count)
      .Field("OnOnce", &AudioPlayer::OnOnce)
      .Callback("plays: integer")
      .Field("OnComplete", &AudioPlayer::OnComplete)
      .Callback("")
      .Property("Counted", &AudioPlayer::Counted)
      .Property("GlobalVolume", &AudioPlayer::GlobalVolume, &AudioPlayer::SetGlobalVolume)
      .Property("GroupVolume", &AudioPlayer::GroupVolume, &AudioPlayer::SetGroupVolume)
      .Property("Volume", &AudioPlayer::Volume, &AudioPlayer::SetVolume)
      .Property("VolumeForTween", &AudioPlayer::VolumeForTween, &AudioPlayer::SetVolumeForTween)
      .Property("IsPaused", &AudioPlayer::IsPaused)
      .Property("IsStopped", &AudioPlayer::IsStopped)
      .Property("IsFinished", &AudioPlayer::IsFinished)
      .Method("Play", &AudioPlayer::Play, {0, 1, 1000})
      .Names("delay, volume, volumeTime")
      .Method("Pause", [same](Self self) { return same(self.Pause()); })
      .Method("Resume", [same](Self self) { return same(self.Resume()); })
      .Method("Stop",
              [same](Self self, bool trigger, std::optional<double> volume, double volumeTime) {
                // Called without arguments, Stop gets false, no volume and 1000; the null default
                // arrives as an empty optional, which differs from a volume of 0.
                return same(self.Stop(trigger, volume, volumeTime));
              },
              {false, nullptr, 1000})
      .Names("trigger, volume, volumeTime")
      .Method("ClearTween", &AudioPlayer::ClearTween);
  // Play has nine parameters and eight defaults, so only `url` is required: Play(url) means group
  // 0, both volumes 1, volumeTime 1000, delay 0, count 1 and no callbacks.
  types.Statics("kq.Util")
      .Static("SetAudioPlayer", &Util::SetAudioPlayer)
      .Names("playerClass")
      .Static("Play", &Util::Play, {0, 1, 1000, 1, 0, 1, nullptr, nullptr})
      .Names(
          "url, group, volumeBegin, volumeTime, volume, delay, count, onOnce: fun(plays: integer), "
          "onComplete: fun()")
      .Doc("volumeTime and delay are in ms")
      .Static("Pause", &Util::Pause, {nullptr})
      .Names("group")
      .Static("Resume", &Util::Resume, {nullptr})
      .Names("group")
      .Static("Stop", &Util::Stop, {nullptr, false})
      .Names("group, trigger")
      .Static("SetVolume", &Util::SetVolume, {nullptr})
      .Names("volume, group");
}

}  // namespace kq
