/*
 * Gives the animation types and their members the names by which the registry finds them.
 * DescribeAnimation runs the three Describe functions in turn: clips, then controllers, then the
 * animator. Within each, the plain records come before the class whose members use them.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/animation/animator.h"

namespace engine {

void AnimationClip::Describe(Registry& types) {
  types.Record<PropertyCurve>("Engine.PropertyCurve")
      .Field("path", &PropertyCurve::path)
      .Field("type", &PropertyCurve::type)
      .Field("property", &PropertyCurve::property)
      .Field("curve", &PropertyCurve::curve);
  types.Record<AnimationEvent>("Engine.AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("stringParameter", &AnimationEvent::stringParameter);
  // The member names double as the keys of the ".anim" JSON, as do those of the two records above,
  // so renaming one breaks existing clips.
  types.Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Field("events", &AnimationClip::events);
}

void AnimatorController::Describe(Registry& types) {
  types.Record<AnimatorState>("Engine.AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed);
  // `defaultState` is matched by name against `states`; an animator falls back to the first state
  // when none matches.
  types.Record<AnimatorLayer>("Engine.AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("defaultState", &AnimatorLayer::defaultState)
      .Field("states", &AnimatorLayer::states);
  types.Class<AnimatorController, Asset>("Engine.AnimatorController")
      .Field("layers", &AnimatorController::layers);
}

void Animator::Describe(Registry& types) {
  using S = PlayingState;
  types.Record<S>("Engine.PlayingState")
      .Property("name", &S::name)
      .Property("normalizedTime", &S::normalizedTime)
      .Property("length", &S::length)
      .Property("speed", &S::speed)
      .Property("loop", &S::loop)
      .Method("IsName", &S::IsName)
      .Names("stateName");
  using T = Animator;
  // Assigning `controller` runs SetController, which drops the playing states, while `speed` is a
  // plain field that the next Update reads.
  types.Class<T, Behaviour>("Engine.Animator")
      .Stored("controller", &T::Controller, &T::SetController)
      .Field("speed", &T::speed)
      .Property("layerCount", &T::LayerCount)
      .Method("GetLayerName", &T::GetLayerName)
      .Names("layer")
      .Method("HasState", &T::HasState)
      .Names("layer, stateName")
      .Method("Play",
              [](T& self, const std::string& state, int layer, std::optional<float> time) {
                // With only a state given, this plays on layer 0 and leaves that state running if
                // it is already current; an explicit time of 0 restarts it.
                self.Play(state, layer, time);
              },
              {0, std::nullopt})
      .Names("state, layer, time")
      .Method("Update", &T::Update)
      .Names("seconds")
      .Method("GetPlayingState", &T::GetPlayingState, {0})
      .Names("layer");
}

void DescribeAnimation(Registry& types) {
  AnimationClip::Describe(types);
  AnimatorController::Describe(types);
  Animator::Describe(types);
}

}  // namespace engine
