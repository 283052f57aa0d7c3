/*
 * Registers the audio player and its script handle, so that scripts can create the handle, set its
 * volume and chain its calls.
 */
#include "kq/ulib/audio/audio_player_to_lua.h"
#include "kq/ulib/audio/u_audio_player.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeAudio(base::Registry& types) {
  types.Class<UAudioPlayer, AudioPlayer>("kq.ulib.UAudioPlayer")
      .Property("volume", &UAudioPlayer::volume)
      .Property("clip", &UAudioPlayer::clip)
      .Property("source", &UAudioPlayer::source);
  using Self = AudioPlayerToLua&;
  // The handle's methods return a reference to itself; this turns it into a shared pointer to the
  // same object, so a chained call acts on the same handle.
  const auto same = [](Self self) { return base::Shared(&self); };
  types.Class<AudioPlayerToLua>("kq.ulib.AudioPlayerToLua")
      .Constructor<std::shared_ptr<AudioPlayer>>()
      .Names("player")
      .Property("Volume", &AudioPlayerToLua::Volume, &AudioPlayerToLua::SetVolume)
      .Method("Pause", [same](Self self) { return same(self.Pause()); })
      .Method("Resume", [same](Self self) { return same(self.Resume()); })
      .Method("Stop",
              [same](Self self, bool trigger, std::optional<double> volume, double volumeTime) {
                // Called without arguments, this stops with trigger false and no volume, hence
                // without a fade.
                return same(self.Stop(trigger, volume, volumeTime));
              },
              {false, nullptr, 1000})
      .Names("trigger, volume, volumeTime");
}

}  // namespace kq::ulib
