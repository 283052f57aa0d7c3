// Plays named states of an animation controller on its object: each layer is in one state at a
// time and moves through that state's clip with the frames' time, writing the clip's keyed
// properties and telling its events as they pass. A controller is JSON (".controller"):
//
//   {"layers": [{"name": "Base", "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": {"asset": "Anim/Idle.anim"}},
//                           {"name": "Spin", "clip": {"asset": "Anim/Spin.anim"}, "speed": 2}]}]}
//
//   animator->Play("Spin");          // from the start, unless it is the state already
//   animator->Play("Spin", 0, 0.5);  // halfway through
//   animator->Update(0);             // the pose now, without waiting for the frame
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;
};

class AnimatorController : public Asset {
 public:
  std::vector<AnimatorLayer> layers;

  static void Describe(Registry& types);
};

// Where a layer is: its state and how far into it, in plays of the clip (1.5 is halfway through
// the second play of a looping clip).
struct PlayingState {
  std::string name;
  float normalizedTime = 0;
  float length = 0;  // of the clip, in seconds
  float speed = 1;
  bool loop = false;

  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
 public:
  // Layers go back to their default states.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }

  float speed = 1;  // times the frames' time

  int LayerCount() const;
  std::string GetLayerName(int layer) const;
  bool HasState(int layer, const std::string& stateName) const;

  // Switches the layer to the state at `normalizedTime`, or, without one, at its start unless it
  // is the state already. The pose follows at the next update. An unknown state is a warning and
  // changes nothing; a layer out of range throws.
  void Play(const std::string& stateName, int layer = 0,
            std::optional<float> normalizedTime = std::nullopt);
  // Moves every layer on by these seconds (times `speed`), writes the pose and tells the events
  // passed. 0 writes the pose of where the layers are.
  void Update(float seconds);

  // Throws for a layer out of range. Without a controller the name is empty.
  PlayingState GetPlayingState(int layer) const;

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;

 private:
  struct Playing {
    int state = -1;      // in the layer's states; -1 before the first
    double time = 0;     // seconds into the state, from its start, not wrapped
    bool fresh = false;  // entered and not yet updated: an event at the start time is due
  };

  void OnUpdate() override;
  const AnimatorLayer& LayerAt(int layer) const;
  void EnterDefaults();
  void Advance(int layer, float seconds);
  void TellEvents(const AnimationClip& clip, double from, double to, bool inclusiveFrom,
                  const std::function<bool()>& stillPlaying);
  void ApplyPose(const AnimationClip& clip, double time);
  void Write(const PropertyCurve& curve, float value);

  std::shared_ptr<AnimatorController> _controller;
  std::vector<Playing> _layers;
  std::unordered_set<std::string> _warned;  // bindings that did not resolve, said once
};

}  // namespace engine
