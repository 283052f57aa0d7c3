/*
 * Plays a clip by keeping a state and a time of its own and steering an OpenAL source, the voice,
 * alongside them. Play sets the state first and then asks Voice for the device's side; OnUpdate
 * moves the time on and ends or wraps the play. Nothing is read back from the device into the
 * state, so a play without a voice runs the same course.
 */
#include "platform/engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/base/system/log.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  // Stopped before the change, so the time never refers to a clip other than the one it was set
  // for.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // NaN is caught first, because clamp would let it through.
  _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_voice) alSourcei(_voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyGain();
}

void AudioSource::SetTime(double seconds) {
  const double length = _clip && !_clip->IsDestroyed() ? _clip->Length() : 0;
  _time = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, length);
  ApplyTime();
}

bool AudioSource::IsHeard() const {
  if (!_voice || !_device->IsCurrent()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(_voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioSource::Play() {
  if (!_clip || _clip->IsDestroyed()) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning(ToString() + ": a source that is not active and enabled cannot play");
    return;
  }
  // A stopped source keeps the time given by SetTime. A play while playing or paused starts over,
  // and so does one from the end: a 3 second clip set to 3 starts at 0.
  if (_state != State::Stopped || _time >= _clip->Length()) _time = 0;
  _state = State::Playing;
  _startFrame = Time::FrameNumber();
  if (!Voice()) return;
  ApplyTime();
  Sound();
}

void AudioSource::Pause() {
  if (_state != State::Playing) return;
  _state = State::Paused;
  if (_voice) alSourcePause(_voice);
}

void AudioSource::Resume() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  _startFrame = Time::FrameNumber();
  Sound();
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _time = 0;
  if (_voice) alSourceStop(_voice);
}

// The frame that started the play has already had its time.
void AudioSource::OnUpdate() {
  // Frames are compared because Play may run before this update in the same frame, and the clip
  // would then lose that frame's time.
  if (_state != State::Playing || Time::FrameNumber() == _startFrame) return;
  if (!_clip || _clip->IsDestroyed()) return Stop();
  const double length = _clip->Length();
  _time += Time::UnscaledDelta();
  if (_time < length) return;
  if (_loop) {
    // Keeps the overshoot, so a loop does not drift: in a 2 second clip, 1.9 plus a frame of 0.3
    // gives 2.2, which becomes 0.2.
    _time = std::fmod(_time, length);
  } else {
    Stop();
  }
}

void AudioSource::OnDisable() { Stop(); }

// In the background nothing is heard, while the play goes on as the frames go on; back in front,
// the sound resumes where the play has got to.
void AudioSource::OnPause(bool paused) {
  if (!_voice || _state != State::Playing) return;
  if (paused) {
    alSourcePause(_voice);
  } else {
    // The clock ran on while the voice was paused, so the voice is moved to it before it sounds.
    ApplyTime();
    Sound();
  }
}

void AudioSource::Sound() {
  if (_voice && !Application::IsPaused()) alSourcePlay(_voice);
}

void AudioSource::OnDestroy() { ReleaseVoice(); }

// Readies a voice that holds the clip's current buffer, and returns false when there can be none.
// The caller checks the clip for null first.
bool AudioSource::Voice() {
  auto buffer = _clip->DeviceBuffer();
  if (!buffer) return false;
  // A voice of a device that is no longer current is forgotten, not deleted, as its number may now
  // belong to another device's source.
  if (_voice && !_device->IsCurrent()) {
    _voice = 0;
    _buffer = nullptr;
  }
  if (!_voice) {
    alGetError();
    alGenSources(1, &_voice);
    // The device has no voice left: this one plays silently.
    if (alGetError() != AL_NO_ERROR) return _voice = 0, false;
    _device = buffer->device;
    alSourcei(_voice, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  if (buffer != _buffer) {
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(_voice);
    alSourcei(_voice, AL_BUFFER, static_cast<ALint>(buffer->id));
    _buffer = std::move(buffer);
  }
  alSourcei(_voice, AL_LOOPING, _loop ? AL_TRUE : AL_FALSE);
  ApplyGain();
  return true;
}

void AudioSource::ApplyGain() {
  if (_voice) alSourcef(_voice, AL_GAIN, _mute ? 0.0f : _volume);
}

void AudioSource::ApplyTime() {
  if (_voice) alSourcef(_voice, AL_SEC_OFFSET, static_cast<float>(_time));
}

// The voice goes before the samples it plays, and both before the device.
void AudioSource::ReleaseVoice() {
  // Runs from both OnDestroy and the destructor; the zeroed voice makes the second run do nothing.
  if (_voice && _device->IsCurrent()) alDeleteSources(1, &_voice);
  _voice = 0;
  _buffer = nullptr;
  _device = nullptr;
}

}  // namespace engine
