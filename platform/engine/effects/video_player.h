// A video player that keeps the time of a clip without decoding it: nothing is drawn or heard. It
// tells when it has prepared (a frame after Prepare or Play) and each time playback reaches the
// clip's end, by game time, so that screens that wait for those events run as they would.
#pragma once

#include <string>

#include "platform/base/types/listeners.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class VideoPlayer : public Behaviour {
 public:
  std::string url;
  // The clip's length in seconds, as the scene gives it, since no file is read.
  double length = 0;
  bool isLooping = false;
  bool playOnAwake = true;
  float playbackSpeed = 1;

  void Prepare();
  // Prepares first when needed; playback starts once prepared.
  void Play();
  void Pause();
  // Back to the start, unprepared.
  void Stop();
  bool IsPrepared() const { return _state == State::Prepared || _state == State::Playing; }
  bool IsPlaying() const { return _playing; }
  // Seconds into the clip.
  double Time() const { return _time; }
  void SetTime(double seconds);

  // With the player itself, as scripts expect.
  base::Listeners<Ref<VideoPlayer>> prepareCompleted, loopPointReached;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;

 private:
  enum class State { Idle, Preparing, Prepared, Playing };

  void OnUpdate() override;

  State _state = State::Idle;
  bool _playing = false;  // asked to play, perhaps still preparing
  int _preparedFrame = 0;
  double _time = 0;
};

}  // namespace engine
