// One sound that kq plays: a promise that a number of plays resolves and a stop rejects, with a
// start delay, volume fades and three volume factors (global, group, own) whose product is what
// the engine plays at. The engine side derives from it and does the actual playing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kq/promise/promise.h"
#include "kq/promise/runnable.h"
#include "platform/base/types/value.h"

namespace kq {

class Timer;
class Tween;

class AudioPlayer : public Promise<>, public IRunnable {
 public:
  using StoppedHandler = std::function<void(const std::shared_ptr<AudioPlayer>& player)>;

  ~AudioPlayer() override;

  // Starts after `delay` ms; the own factor then fades to `volume` over `volumeTime` ms.
  void Play(double delay, double volume, double volumeTime);

  bool IsFinished() const { return Count > 0 && counted >= Count; }
  bool IsPaused() const override { return _paused; }
  bool IsStopped() const override { return _stopped; }
  AudioPlayer& Pause() override;
  AudioPlayer& Resume() override;
  // Only the first stop acts: the promise is rejected, and `trigger` still calls OnComplete.
  AudioPlayer& Stop(bool trigger = false) override;
  // Fades the own factor to `volume` over `volumeTime` ms first, while the sound goes on; without
  // a fade to make it is the plain stop.
  AudioPlayer& Stop(bool trigger, std::optional<double> volume, double volumeTime = 1000);
  // Ends a running fade without its end; a fade-out that ends so finishes its stop at once.
  void ClearTween();

  double GlobalVolume() const { return globalVolume; }
  double GroupVolume() const { return groupVolume; }
  double Volume() const { return volume; }
  double VolumeForTween() const { return volumeForTween; }
  void SetGlobalVolume(double value);
  void SetGroupVolume(double value);
  // Ends a running fade first, as ClearTween does.
  void SetVolume(double value);
  // What a fade drives: the own factor, without ending the fade.
  void SetVolumeForTween(double value);
  int32_t Counted() const { return counted; }

  std::string URL;  // an asset name or address, as the engine side reads it
  int32_t Group = 0;
  int32_t Count = 1;          // plays wanted; 0 or less is endless
  base::Function OnOnce;      // (plays so far), after each successful play
  base::Function OnComplete;  // when it completes, or is stopped with trigger
  StoppedHandler onStopped;   // the group's, when the player ends

 protected:
  // The engine side. `onComplete(true)` ends a play, `onComplete(false)` says nothing was played.
  virtual void OnPlay(std::function<void(bool)> onComplete) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnStop() = 0;
  // The product of the three factors, unclamped.
  virtual void OnVolume(double volume) = 0;

 private:
  struct Start {
    double volume;
    double volumeTime;
  };

  std::shared_ptr<AudioPlayer> Self();
  // The start step, once the delay is over: the fade in, then the first play.
  void OnPlay(double volume, double volumeTime);
  void PlayOnce();
  void OnPlayOnce(bool success);
  std::shared_ptr<Tween> Fade(double to, double time);
  // Ends a running fade and forgets it, finishing nothing.
  void StopFade();
  // The end of a stop that a fade-out put off.
  void FinishStop(bool trigger);
  void CallOnStopped();
  // Lets go of the callbacks once the player has ended, so that no cycle through a script keeps it.
  void Release();
  void ChangeFactor(double& factor, double value);

  int32_t counted = 0;
  double globalVolume = 1;
  double groupVolume = 1;
  double volume = 1;
  double volumeForTween = 1;
  std::shared_ptr<Timer> delayTimer;
  std::shared_ptr<Tween> volumeTween;

  bool _paused = false;
  bool _stopped = false;
  bool _ended = false;                  // completed, or stopped with nothing left to finish
  bool _started = false;                // the engine has been asked to play
  std::optional<Start> _startOnResume;  // a start that a pause held back
  bool _playOnResume = false;           // the next play, held back by a pause in OnOnce
  // The fade that ends a stop, and the stop's trigger.
  std::weak_ptr<Tween> _fadeOut;
  bool _fadeOutTrigger = false;
};

}  // namespace kq
