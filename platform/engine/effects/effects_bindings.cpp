/*
 * Registers the effect components and the structs they hold with the type registry, under names
 * that start with "Engine.". Each Describe chains member pointers for one component: fields are
 * reached directly, while properties go through getters, and through a setter where one is given.
 * DescribeEffects runs them and is what the engine's own registration calls, so a component added
 * here also needs its line there.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/effects/skeleton_graphic.h"
#include "platform/engine/effects/video_player.h"
#include "platform/engine/scene/position_constraint.h"

namespace engine {

void ParticleSystemRenderer::Describe(Registry& types) {
  types.Class<ParticleSystemRenderer, MeshRenderer>("Engine.ParticleSystemRenderer")
      .Field("trailMaterial", &ParticleSystemRenderer::trailMaterial);
}

void ParticleSystem::Describe(Registry& types) {
  using T = ParticleSystem;
  using Main = MainModule;
  // The modules are records, plain values inside the system, described ahead of the class whose
  // fields hold them.
  types.Record<Main>("Engine.ParticleMainModule")
      .Field("duration", &Main::duration)
      .Field("loop", &Main::loop)
      .Field("startLifetime", &Main::startLifetime)
      .Field("startSpeed", &Main::startSpeed)
      .Field("startSize", &Main::startSize)
      .Field("startColor", &Main::startColor)
      .Field("maxParticles", &Main::maxParticles)
      .Field("playOnAwake", &Main::playOnAwake);
  types.Record<EmissionModule>("Engine.ParticleEmissionModule")
      .Field("rateOverTime", &EmissionModule::rateOverTime);
  types.Record<ShapeModule>("Engine.ParticleShapeModule").Field("scale", &ShapeModule::scale);
  // A member pointer carries no default argument, so the false of Stop's declaration is given
  // again here; the two have to be changed together. State such as isPlaying has a getter only, so
  // it changes through the methods.
  types.Class<T, Behaviour>("Engine.ParticleSystem")
      .Field("main", &T::main)
      .Field("emission", &T::emission)
      .Field("shape", &T::shape)
      .Property("isPlaying", &T::IsPlaying)
      .Property("isAlive", &T::IsAlive)
      .Property("particleCount", &T::ParticleCount)
      .Property("time", &T::Time)
      .Method("Play", &T::Play)
      .Method("Stop", &T::Stop, {false})
      .Names("clear")
      .Method("Clear", &T::Clear)
      .Method("Simulate", &T::Simulate)
      .Names("seconds");
}

void VideoPlayer::Describe(Registry& types) {
  using T = VideoPlayer;
  // Time is written through SetTime, which keeps it within the clip: with a length of 10, setting
  // 12 gives 10. The two events are handed out as pointers to the player's own lists, seen as
  // their base type, so listeners are added to the very lists that OnUpdate invokes.
  types.Class<T, Behaviour>("Engine.VideoPlayer")
      .Field("url", &T::url)
      .Field("length", &T::length)
      .Field("isLooping", &T::isLooping)
      .Field("playOnAwake", &T::playOnAwake)
      .Field("playbackSpeed", &T::playbackSpeed)
      .Property("isPrepared", &T::IsPrepared)
      .Property("isPlaying", &T::IsPlaying)
      .Property("time", &T::Time, &T::SetTime)
      .Property("prepareCompleted",
                [](T& self) { return static_cast<ListenerList*>(&self.prepareCompleted); })
      .Property("loopPointReached",
                [](T& self) { return static_cast<ListenerList*>(&self.loopPointReached); })
      .Method("Prepare", &T::Prepare)
      .Method("Play", &T::Play)
      .Method("Pause", &T::Pause)
      .Method("Stop", &T::Stop);
}

void SkeletonGraphic::Describe(Registry& types) {
  using T = SkeletonGraphic;
  // The starting fields are read when the component wakes; after that the animation changes
  // through SetAnimation, since animationName and loop have no setter. The false for its loop
  // argument exists only here, as the C++ declaration has no default.
  types.Class<T, Graphic>("Engine.SkeletonGraphic")
      .Field("animationLengths", &T::animationLengths)
      .Field("startingAnimation", &T::startingAnimation)
      .Field("startingLoop", &T::startingLoop)
      .Field("timeScale", &T::timeScale)
      .Property("animationName", &T::CurrentAnimation)
      .Property("loop", &T::IsLooping)
      .Property("animationTime", &T::AnimationTime)
      .Property("isComplete", &T::IsComplete)
      .Property("onComplete", [](T& self) { return static_cast<ListenerList*>(&self.onComplete); })
      .Method("SetAnimation", &T::SetAnimation, {false})
      .Names("name, loop");
}

void PositionConstraint::Describe(Registry& types) {
  using T = PositionConstraint;
  // The constructor's 1.0 belongs to the last argument, the weight, so a source can be made from
  // its transform alone.
  types.Record<ConstraintSource>("Engine.ConstraintSource")
      .Constructor<Ref<Transform>, float>({1.0f})
      .Names("sourceTransform, weight")
      .Field("sourceTransform", &ConstraintSource::sourceTransform)
      .Field("weight", &ConstraintSource::weight);
  // The list of sources goes through Sources and SetSources instead of a field pointer, and
  // sourceCount is only read.
  types.Class<T, Behaviour>("Engine.PositionConstraint")
      .Field("constraintActive", &T::constraintActive)
      .Field("weight", &T::weight)
      .Field("translationOffset", &T::translationOffset)
      .Stored("sources", &T::Sources, &T::SetSources)
      .Property("sourceCount", &T::SourceCount)
      .Method("GetSource", &T::GetSource)
      .Names("index")
      .Method("SetSource", &T::SetSource)
      .Names("index, source")
      .Method("AddSource", &T::AddSource)
      .Names("source")
      .Method("RemoveSource", &T::RemoveSource)
      .Names("index");
}

void DescribeEffects(Registry& types) {
  PositionConstraint::Describe(types);
  ParticleSystemRenderer::Describe(types);
  ParticleSystem::Describe(types);
  VideoPlayer::Describe(types);
  SkeletonGraphic::Describe(types);
}

}  // namespace engine
