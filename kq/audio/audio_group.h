// The live players of one group number, which pause, resume, stop and take a volume factor
// together. A player leaves its group when it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kq/audio/audio_player.h"
#include "kq/core/object_ex.h"

namespace kq {

class AudioGroup : public ObjectEx {
 public:
  explicit AudioGroup(int32_t group) : Group(group) {}

  // Pauses the player first when the group is paused.
  void Add(const std::shared_ptr<AudioPlayer>& player, double globalVolume, double groupVolume);
  void Pause();
  void Resume();
  // The last added first.
  void Stop(bool trigger);
  void UpdateGlobalVolume(double volume);
  void UpdateGroupVolume(double volume);

  bool IsPaused() const { return _paused; }

  const int32_t Group;
  std::vector<std::shared_ptr<AudioPlayer>> Players;  // in order of addition

 private:
  void OnPlayerStopped(const std::shared_ptr<AudioPlayer>& player);

  bool _paused = false;
};

}  // namespace kq
