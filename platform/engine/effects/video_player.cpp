/*
 * Steps through idle, preparing, prepared and playing in OnUpdate, while _playing holds the wish
 * to play apart from the state. Stop returns to idle, which also drops a preparation under way.
 */
#include "platform/engine/effects/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/frame.h"

namespace engine {

void VideoPlayer::OnWake() {
  if (playOnAwake) Play();
}

void VideoPlayer::Prepare() {
  if (_state != State::Idle) return;
  _state = State::Preparing;
  // Never inside the call that asked: a listener added right after still hears it.
  _preparedFrame = engine::Time::FrameNumber() + 1;
}

void VideoPlayer::Play() {
  _playing = true;
  if (_state == State::Idle) Prepare();
  // While preparing, only the wish is noted; OnUpdate acts on it once prepared.
  if (_state == State::Prepared) _state = State::Playing;
}

void VideoPlayer::Pause() {
  _playing = false;
  if (_state == State::Playing) _state = State::Prepared;
}

void VideoPlayer::Stop() {
  _playing = false;
  _state = State::Idle;
  _time = 0;
}

void VideoPlayer::SetTime(double seconds) {
  // The upper bound is kept at 0 or more, since clamp needs ordered bounds.
  _time = std::clamp(seconds, 0.0, std::max(length, 0.0));
}

void VideoPlayer::OnUpdate() {
  if (_state == State::Preparing) {
    if (engine::Time::FrameNumber() < _preparedFrame) return;
    _state = _playing ? State::Playing : State::Prepared;
    prepareCompleted.Invoke(this);
    return;  // playback counts from the next frame
  }
  if (_state != State::Playing) return;
  _time += double(engine::Time::Delta()) * playbackSpeed;
  if (_time < length) return;
  if (isLooping && length > 0) {
    _time = std::fmod(_time, length);
  } else {
    _time = std::max(length, 0.0);
    _playing = false;
    _state = State::Prepared;
  }
  // State and time are settled first, so a listener may call Play or Stop.
  loopPointReached.Invoke(this);
}

}  // namespace engine
