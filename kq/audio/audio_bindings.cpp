#include "kq/audio/maudio.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeAudio(base::Registry& types) {
  using Self = AudioPlayer&;
  const auto same = [](Self self) { return base::Shared(&self); };
  types.Class<AudioPlayer, Promise<>>("kq.AudioPlayer")
      .Field("URL", &AudioPlayer::URL)
      .Property("Group", &AudioPlayer::Group)
      .Field("Count", &AudioPlayer::Count)
      .Field("OnOnce", &AudioPlayer::OnOnce)
      .Field("OnComplete", &AudioPlayer::OnComplete)
      .Property("Counted", &AudioPlayer::Counted)
      .Property("GlobalVolume", &AudioPlayer::GlobalVolume, &AudioPlayer::SetGlobalVolume)
      .Property("GroupVolume", &AudioPlayer::GroupVolume, &AudioPlayer::SetGroupVolume)
      .Property("Volume", &AudioPlayer::Volume, &AudioPlayer::SetVolume)
      .Property("VolumeForTween", &AudioPlayer::VolumeForTween, &AudioPlayer::SetVolumeForTween)
      .Property("IsPaused", &AudioPlayer::IsPaused)
      .Property("IsStopped", &AudioPlayer::IsStopped)
      .Property("IsFinished", &AudioPlayer::IsFinished)
      .Method("Play", &AudioPlayer::Play, {0, 1, 1000})
      .Method("Pause", [same](Self self) { return same(self.Pause()); })
      .Method("Resume", [same](Self self) { return same(self.Resume()); })
      .Method("Stop",
              [same](Self self, bool trigger, std::optional<double> volume, double volumeTime) {
                return same(self.Stop(trigger, volume, volumeTime));
              },
              {false, nullptr, 1000})
      .Method("ClearTween", &AudioPlayer::ClearTween);
  types.Statics("kq.Util")
      .Static("SetAudioPlayer", &Util::SetAudioPlayer)
      .Static("Play", &Util::Play, {0, 1, 1000, 1, 0, 1, nullptr, nullptr})
      .Static("Pause", &Util::Pause, {nullptr})
      .Static("Resume", &Util::Resume, {nullptr})
      .Static("Stop", &Util::Stop, {nullptr, false})
      .Static("SetVolume", &Util::SetVolume, {nullptr});
}

}  // namespace kq
