// Plays one clip on its object, which may carry several. Its state and time follow the frames'
// unscaled clock, whether or not the machine has a sound device, so a script sees the same either
// way; the device, opened by the first play, only makes it heard. Main thread only.
//
//   auto source = object->AddComponent<AudioSource>();
//   source->SetClip(clip);
//   source->Play();  // isPlaying until the clip's length has passed, or for ever with `loop`
#pragma once

#include <memory>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // Stops what plays.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return _volume; }
  // Kept within 0..1.
  void SetVolume(float volume);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // Seconds into the clip; 0 when stopped. A time beyond the clip's end is its end.
  double GetTime() const { return _time; }
  void SetTime(double seconds);
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  // The device is sounding it now: never without a device, nor in the background.
  bool IsHeard() const;

  // From the time set while stopped, else from the start. Without a clip, or on a source that is
  // not active and enabled, nothing plays (the latter says so in the log).
  void Play();
  // Only while playing.
  void Pause();
  // Only while paused.
  void Resume();
  // Back to the start.
  void Stop();

  static void Describe(Registry& types);

 private:
  enum class State { Stopped, Playing, Paused };

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  // The device's side: made on the first play that has a device.
  bool Voice();
  void ApplyGain();
  void ApplyTime();
  // Lets the voice be heard, unless the application is in the background.
  void Sound();
  void ReleaseVoice();

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false, _mute = false;
  State _state = State::Stopped;
  double _time = 0;

  std::shared_ptr<AudioClip::Buffer> _buffer;  // the one the voice has
  std::shared_ptr<AudioDevice> _device;
  unsigned _voice = 0;
  int _startFrame = -1;
};

}  // namespace engine
