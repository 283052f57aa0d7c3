// kq's player made audible: each play of a kq sound takes an engine audio source from a small
// shared pool, plays the clip that the player's URL names in the loaded bundles, and ends when a
// kq timer of the clip's length fires, so the end pauses and resumes with the player.
#pragma once

#include <memory>
#include <vector>

#include "kq/audio/audio_player.h"
#include "platform/engine/audio/audio_source.h"

namespace kq {
class Timer;
}

namespace kq::ulib {

class UAudioPlayer : public AudioPlayer {
 public:
  ~UAudioPlayer() override;

  // The idle sources kept for later plays, at most.
  static constexpr size_t maxCahces = 5;

  float volume = 1;  // the level of the source, within 0..1
  std::shared_ptr<engine::AudioClip> clip;
  base::Ref<engine::AudioSource> source;
  std::shared_ptr<Timer> playTimer;

  // A source to play on: the idle one returned last, else a new object "AudioPlayer<n>" under the
  // holder "AudioPlayers".
  static base::Ref<engine::AudioSource> RetrieveSource();
  // Back to the idle ones, rewound and hidden; past the limit its object is destroyed.
  static void RestoreSource(const base::Ref<engine::AudioSource>& source);

 protected:
  void OnPlay(std::function<void(bool)> onComplete) override;
  void OnPause() override;
  void OnResume() override;
  void OnStop() override;
  void OnVolume(double volume) override;

 private:
  void Play(std::function<void(bool)> onComplete);
  void ReturnSource();
};

}  // namespace kq::ulib
