#include "kq/audio/audio_player.h"

#include "kq/timer/timer.h"
#include "kq/tween/tween.h"

namespace kq {
namespace {

constexpr std::string_view kFadeKey = "VolumeForTween";

}  // namespace

AudioPlayer::~AudioPlayer() = default;

std::shared_ptr<AudioPlayer> AudioPlayer::Self() {
  return std::static_pointer_cast<AudioPlayer>(shared_from_this());
}

// A player under way, or one that has ended, ignores another start: two starts would be two
// overlapping plays that both count.
void AudioPlayer::Play(double delay, double volume, double volumeTime) {
  if (_stopped || _ended || _started || delayTimer || _startOnResume) return;
  if (delay > 0) {
    const auto self = Self();
    delayTimer = Util::Delay(delay, base::Function([self, volume, volumeTime] {
                               self->delayTimer = nullptr;
                               self->OnPlay(volume, volumeTime);
                             }));
    if (delayTimer) {
      // A player of a paused group waits for the resume before its delay counts.
      if (_paused) delayTimer->Pause();
      return;
    }
  }
  OnPlay(volume, volumeTime);
}

void AudioPlayer::OnPlay(double to, double volumeTime) {
  if (_stopped) return;
  // A sound of a paused group starts when the group resumes.
  if (_paused) {
    _startOnResume = Start{to, volumeTime};
    return;
  }
  if (to != volume) {
    volumeTween = volumeTime > 0 ? Fade(to, volumeTime) : nullptr;
    if (!volumeTween) SetVolume(to);
  }
  _started = true;
  PlayOnce();
}

void AudioPlayer::PlayOnce() {
  // Weak: the engine side keeps the callback while the sound plays.
  OnPlay(std::function<void(bool)>([weak = std::weak_ptr<AudioPlayer>(Self())](bool success) {
    if (const auto player = weak.lock()) player->OnPlayOnce(success);
  }));
}

void AudioPlayer::OnPlayOnce(bool success) {
  // The engine side's word about a play that a stop has already ended.
  if (_ended) return;
  if (success) {
    ++counted;
    // A copy: a stop inside lets go of the handler while it runs.
    const base::Function once = OnOnce;
    if (once) once(counted);
    // Stopped inside OnOnce: that stop has ended the player. A fade-out, though, goes on.
    if (_ended) return;
    if (Count <= 0 || counted < Count) {
      if (_paused) {
        _playOnResume = true;
      } else {
        PlayOnce();
      }
      return;
    }
  }
  StopFade();
  _ended = true;
  CallOnStopped();
  Resolve();
  const base::Function complete = OnComplete;
  Release();
  if (complete) complete();
}

AudioPlayer& AudioPlayer::Pause() {
  if (_stopped || _paused) return *this;
  _paused = true;
  if (volumeTween) volumeTween->Pause();
  if (delayTimer) {
    delayTimer->Pause();
  } else if (_started) {
    OnPause();
  }
  return *this;
}

AudioPlayer& AudioPlayer::Resume() {
  if (!_paused || _stopped) return *this;
  _paused = false;
  if (volumeTween) volumeTween->Resume();
  if (delayTimer) {
    delayTimer->Resume();
  } else if (_startOnResume) {
    const Start start = *_startOnResume;
    _startOnResume.reset();
    OnPlay(start.volume, start.volumeTime);
  } else if (_started) {
    OnResume();
    if (_playOnResume) {
      _playOnResume = false;
      PlayOnce();
    }
  }
  return *this;
}

// A completed player ignores a stop too: it must not complete a second time.
AudioPlayer& AudioPlayer::Stop(bool trigger) {
  if (_stopped || _ended) return *this;
  _stopped = true;
  _ended = true;  // before OnStop, whose engine side may still report the play
  StopFade();
  if (delayTimer) {
    const auto timer = std::move(delayTimer);
    delayTimer = nullptr;
    timer->Stop();
  } else if (_started) {
    OnStop();
  }
  _startOnResume.reset();
  CallOnStopped();
  Reject();
  const base::Function complete = OnComplete;
  Release();
  if (trigger && complete) complete();
  return *this;
}

AudioPlayer& AudioPlayer::Stop(bool trigger, std::optional<double> to, double volumeTime) {
  if (_stopped || _ended) return *this;
  if (!to || volumeTime <= 0 || *to == volume || delayTimer || !_started) return Stop(trigger);
  StopFade();
  const auto fade = Fade(*to, volumeTime);
  if (!fade) return Stop(trigger);
  _stopped = true;
  volumeTween = fade;
  _fadeOut = fade;
  _fadeOutTrigger = trigger;
  return *this;
}

std::shared_ptr<Tween> AudioPlayer::Fade(double to, double time) {
  auto tween = Util::Tween(Self());
  if (!tween) return nullptr;
  volumeForTween = volume;
  tween->To(TweenProperties{{std::string(kFadeKey), to}}, time);
  // Ended either way, also when stopped from elsewhere (a reset of the tweens, a script): a
  // fade-out still finishes its stop, or the sound would play on with nothing left to stop it.
  const auto ended = [weak = std::weak_ptr<AudioPlayer>(Self()),
                      weakTween = std::weak_ptr<Tween>(tween)] {
    const auto player = weak.lock();
    const auto fade = weakTween.lock();
    if (!player || !fade || player->volumeTween != fade) return;
    player->volumeTween = nullptr;
    if (player->_fadeOut.lock() != fade) return;
    player->_fadeOut.reset();
    player->FinishStop(player->_fadeOutTrigger);
  };
  tween->Finally(base::Function(ended));
  tween->Then(nullptr, [ended](const kq::Reason&) { ended(); });
  return tween;
}

void AudioPlayer::StopFade() {
  _fadeOut.reset();
  if (!volumeTween) return;
  const auto tween = std::move(volumeTween);
  volumeTween = nullptr;
  tween->Stop();
}

void AudioPlayer::ClearTween() {
  const bool fadingOut = volumeTween && _fadeOut.lock() == volumeTween;
  StopFade();
  if (fadingOut) FinishStop(_fadeOutTrigger);
}

void AudioPlayer::FinishStop(bool trigger) {
  if (_ended) return;
  _ended = true;
  OnStop();
  CallOnStopped();
  Reject();
  const base::Function complete = OnComplete;
  Release();
  if (trigger && complete) complete();
}

void AudioPlayer::CallOnStopped() {
  if (!onStopped) return;
  const StoppedHandler handler = std::move(onStopped);
  onStopped = nullptr;
  handler(Self());
}

void AudioPlayer::Release() {
  OnOnce = nullptr;
  OnComplete = nullptr;
  onStopped = nullptr;
}

void AudioPlayer::SetGlobalVolume(double value) { ChangeFactor(globalVolume, value); }

void AudioPlayer::SetGroupVolume(double value) { ChangeFactor(groupVolume, value); }

void AudioPlayer::SetVolume(double value) {
  ClearTween();
  ChangeFactor(volume, value);
}

void AudioPlayer::SetVolumeForTween(double value) {
  if (value == volumeForTween) return;
  volumeForTween = value;
  volume = value;
  OnVolume(globalVolume * groupVolume * volume);
}

void AudioPlayer::ChangeFactor(double& factor, double value) {
  if (factor == value) return;
  factor = value;
  OnVolume(globalVolume * groupVolume * volume);
}

}  // namespace kq
