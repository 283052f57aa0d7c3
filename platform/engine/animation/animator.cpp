/*
 * Plays a controller's clips: each layer steps through the clip of its current state, writes curve
 * values into described properties and tells the events that the step passed. Enabling the
 * animator, or giving an active one a controller, enters the default states; after that an update
 * has Advance move the time, apply the pose and then deliver events, layer by layer. `_layers`
 * runs parallel to the controller's layers and holds a state index, -1 for none, with its time. It
 * can be shorter until the defaults are entered or Play is called, so its size is checked before
 * use.
 */
#include "platform/engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/system/log.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
namespace {

// A clip that loops but has no length would repeat for ever within one instant.
bool Loops(const AnimationClip& clip) { return clip.loop && clip.length > 0; }

// Seconds into the clip for seconds into the state.
double ClipTime(const AnimationClip& clip, double time) {
  // With a length of 2, a time of 5 gives 1 and -0.5 gives 1.5, as fmod keeps the sign of the
  // time. Exactly 2 gives 0, so a loop's end shows its start.
  if (Loops(clip)) {
    const double wrapped = std::fmod(time, static_cast<double>(clip.length));
    return wrapped < 0 ? wrapped + clip.length : wrapped;
  }
  return std::clamp(time, 0.0, static_cast<double>(clip.length));
}

// Reads each member of the dotted path in turn, writes the number into the last one and the
// records back up the chain, since a record is read as a copy.
void WritePath(Value target, const std::string& path, float value) {
  const std::vector<std::string> names = Split(path, '.');
  std::vector<Value> chain = {std::move(target)};
  std::vector<const Member*> members;
  for (size_t i = 0; i < names.size(); ++i) {
    const Class* type = chain.back().GetClass();
    const Member* member = type ? type->FindMember(names[i]) : nullptr;
    if (!member || member->role == Member::Role::Method) {
      throw ArgumentError("there is no property '" + names[i] + "' on " + chain.back().TypeName());
    }
    members.push_back(member);
    if (i + 1 < names.size()) chain.push_back(member->Get(chain.back()));
  }
  members.back()->Set(chain.back(), Value(value));
  // For "localPosition.x" the chain is the transform and a copy of its position. The line above
  // changes x in the copy, and this loop stores the copy in the transform; without it the change
  // would be lost.
  for (size_t i = chain.size() - 1; i > 0; --i) members[i - 1]->Set(chain[i - 1], chain[i]);
}

}  // namespace

// Layers are cleared because their state indices belong to the old controller, and the warnings so
// that bad paths in the new one are logged afresh. An inactive animator enters its defaults in
// OnEnable.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  _controller = std::move(controller);
  _layers.clear();
  _warned.clear();
  if (IsActiveAndEnabled()) EnterDefaults();
}

int Animator::LayerCount() const {
  return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}

const AnimatorLayer& Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= LayerCount()) {
    throw ArgumentError(ToString() + ": there is no layer " + std::to_string(layer) + " of " +
                        std::to_string(LayerCount()));
  }
  return _controller->layers[static_cast<size_t>(layer)];
}

std::string Animator::GetLayerName(int layer) const { return LayerAt(layer).name; }

bool Animator::HasState(int layer, const std::string& stateName) const {
  if (layer < 0 || layer >= LayerCount()) return false;
  const auto& states = LayerAt(layer).states;
  return std::ranges::any_of(states, [&](const AnimatorState& s) { return s.name == stateName; });
}

void Animator::EnterDefaults() {
  _layers.resize(static_cast<size_t>(LayerCount()));
  for (int i = 0; i < LayerCount(); ++i) {
    Playing& playing = _layers[static_cast<size_t>(i)];
    // A layer already in a state keeps it and its time, so entering the defaults again does not
    // restart it.
    if (playing.state >= 0) continue;
    const AnimatorLayer& layer = LayerAt(i);
    // An empty layer gets -1. Otherwise the first state is the fallback, and the last one with the
    // default's name wins.
    int state = layer.states.empty() ? -1 : 0;
    for (size_t s = 0; s < layer.states.size(); ++s) {
      if (layer.states[s].name == layer.defaultState) state = static_cast<int>(s);
    }
    playing = {state, 0, state >= 0};
  }
}

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
  const AnimatorLayer& states = LayerAt(layer);
  const auto found = std::ranges::find_if(
      states.states, [&](const AnimatorState& state) { return state.name == stateName; });
  if (found == states.states.end()) {
    Log::Warning(ToString() + ": the animator has no state '" + stateName + "' in layer " +
                 std::to_string(layer));
    return;
  }
  _layers.resize(static_cast<size_t>(LayerCount()));
  Playing& playing = _layers[static_cast<size_t>(layer)];
  const int index = static_cast<int>(found - states.states.begin());
  if (!normalizedTime && playing.state == index) return;
  const double length = found->clip ? found->clip->length : 0;
  // A normalized time of 0.5 in a 2-second clip starts at 1 second; without a clip it is 0. The
  // fresh flag lets an event exactly at that time be told.
  playing = {index, normalizedTime ? *normalizedTime * length : 0, true};
}

PlayingState Animator::GetPlayingState(int layer) const {
  const AnimatorLayer& states = LayerAt(layer);
  const size_t at = static_cast<size_t>(layer);
  if (at >= _layers.size() || _layers[at].state < 0) return {};
  const AnimatorState& state = states.states[static_cast<size_t>(_layers[at].state)];
  PlayingState info{.name = state.name, .speed = state.speed};
  if (const auto& clip = state.clip) {
    info.length = clip->length;
    info.loop = clip->loop;
    // Time in a looping state is not wrapped: 3 seconds into a 2-second clip gives 1.5. A clip
    // without length counts as finished, 1.
    info.normalizedTime =
        clip->length > 0 ? static_cast<float>(_layers[at].time / clip->length) : 1.0f;
  }
  return info;
}

void Animator::OnEnable() { EnterDefaults(); }

void Animator::OnUpdate() { Update(Time::Delta()); }

void Animator::Update(float seconds) {
  const Ref<Animator> self(this);
  for (int layer = 0; layer < LayerCount() && self && !IsDoomed(); ++layer) {
    // Speeds multiply: 0.1 seconds at an animator speed of 2 and a state speed of 0.5 moves the
    // clip by 0.1 seconds.
    Advance(layer, seconds * speed);
  }
}

void Animator::Advance(int layer, float seconds) {
  if (static_cast<size_t>(layer) >= _layers.size()) return;
  Playing& playing = _layers[static_cast<size_t>(layer)];
  if (playing.state < 0) return;
  const AnimatorState& state = LayerAt(layer).states[static_cast<size_t>(playing.state)];
  // The events may switch states or swap the controller: hold on to what this step plays.
  const std::shared_ptr<AnimationClip> clip = state.clip;
  if (!clip) return;
  const double from = playing.time;
  const bool fresh = std::exchange(playing.fresh, false);
  playing.time += static_cast<double>(seconds) * state.speed;
  // A clip that does not loop holds its last pose; its time stops at the end.
  if (!Loops(*clip)) playing.time = std::min(playing.time, static_cast<double>(clip->length));
  const double to = playing.time;
  ApplyPose(*clip, to);
  const int index = playing.state;
  // Holding the old controller keeps its address from being reused, so the comparison below cannot
  // mistake a new one for it.
  const auto controller = _controller;
  TellEvents(*clip, from, to, fresh, [this, layer, index, controller] {
    return _controller == controller && static_cast<size_t>(layer) < _layers.size() &&
           _layers[static_cast<size_t>(layer)].state == index;
  });
}

void Animator::ApplyPose(const AnimationClip& clip, double time) {
  const float at = static_cast<float>(ClipTime(clip, time));
  for (const PropertyCurve& curve : clip.curves) Write(curve, curve.curve.Evaluate(at));
}

void Animator::Write(const PropertyCurve& curve, float value) {
  Ref<Transform> transform =
      curve.path.empty() ? Ref<Transform>(&GetTransform()) : GetTransform().Find(curve.path);
  if (!transform) return;  // this copy of the object has no such child
  const Class* type = Types().Find(curve.type);
  const Ref<Component> component = type ? transform->Owner().GetComponent(*type) : nullptr;
  // A known class that the object lacks is passed over silently; an unknown class name is thrown
  // below so that it is logged like a bad property path.
  if (type && !component) return;
  try {
    if (!type) throw ArgumentError("there is no class '" + curve.type + "'");
    WritePath(Value(component), curve.property, value);
  } catch (const Error& error) {
    const std::string key = curve.path + "|" + curve.type + "|" + curve.property;
    // Once per curve until the controller is set again, or a bad path would be logged on each
    // update.
    if (_warned.insert(key).second) Log::Warning(ToString() + ": " + error.what());
  }
}

void Animator::TellEvents(const AnimationClip& clip, double from, double to, bool inclusiveFrom,
                          const std::function<bool()>& stillPlaying) {
  // A step that runs backwards tells nothing.
  if (clip.events.empty() || to < from) return;
  // By time, and events of one time in the order the clip lists them.
  std::vector<AnimationEvent> events = clip.events;
  std::vector<size_t> order(events.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, [&](size_t a, size_t b) {
    return events[a].time != events[b].time ? events[a].time < events[b].time : a < b;
  });
  const double length = clip.length;
  // The plays of a looping clip that the step touched; a huge step tells a bounded number.
  constexpr double kMostPlays = 64;
  const double first = Loops(clip) ? std::floor(from / length) : 0;
  // With a length of 1, a step from 0.9 to 2.2 touches plays 0 to 2. Both ends count, so the cap
  // allows 65 plays.
  const double last = Loops(clip) ? std::min(std::floor(to / length), first + kMostPlays) : 0;
  const Ref<Animator> self(this);
  for (double play = first; play <= last; ++play) {
    for (const size_t index : order) {
      const AnimationEvent& event = events[index];
      const double at = play * length + event.time;
      // The step excludes its start and includes its end: over 0 to 0.5 and then 0.5 to 1, an
      // event at 0.5 is told once, by the first. A clip held at its end has equal `from` and `to`,
      // and repeats nothing.
      if (at > to || at < from || (at == from && !inclusiveFrom)) continue;
      Owner().Deliver(event.functionName, event.stringParameter);
      // A handler may have destroyed the object or moved the layer on.
      if (!self || IsDoomed() || !stillPlaying()) return;
    }
  }
}

}  // namespace engine
