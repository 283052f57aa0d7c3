// What a script holds for one playing kq sound. It does not check its player: a handle made when no
// player could be made must not be used.
#pragma once

#include <memory>
#include <optional>

#include "kq/audio/audio_player.h"

namespace kq::ulib {

class AudioPlayerToLua : public base::Object {
 public:
  explicit AudioPlayerToLua(std::shared_ptr<AudioPlayer> player) : _player(std::move(player)) {}

  double Volume() const { return _player->Volume(); }
  void SetVolume(double volume) { _player->SetVolume(volume); }
  AudioPlayerToLua& Pause() {
    _player->Pause();
    return *this;
  }
  AudioPlayerToLua& Resume() {
    _player->Resume();
    return *this;
  }
  // The player's stop, fading to `volume` over `volumeTime` ms first when one is given.
  AudioPlayerToLua& Stop(bool trigger = false, std::optional<double> volume = std::nullopt,
                         double volumeTime = 1000) {
    _player->Stop(trigger, volume, volumeTime);
    return *this;
  }

 private:
  std::shared_ptr<AudioPlayer> _player;
};

}  // namespace kq::ulib
