#include "platform/engine/tween/tweens.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct Engine {
  Engine() {
    OnPhase(Phase::Tweens).Add([] { Tweens::Update(Time::Delta(), Time::UnscaledDelta()); });
  }

  Tweens::Defaults defaults;
  std::vector<std::shared_ptr<Tween>> live;
  // Made while the live ones are walked; they join after the walk.
  std::vector<std::shared_ptr<Tween>> joining;
  bool updating = false;
};

Engine& State() { return Global<Engine>(); }

bool Gone(const std::shared_ptr<Tween>& tween) {
  return !tween->IsActive() || tween->IsSequenced();
}

}  // namespace

void Tweens::Initialize(const Defaults& defaults) { State().defaults = defaults; }

Tweens::Defaults& Tweens::Settings() { return State().defaults; }

void Tweens::Add(std::shared_ptr<Tween> tween) {
  Engine& state = State();
  (state.updating ? state.joining : state.live).push_back(std::move(tween));
}

std::shared_ptr<RotationTweener> Tweens::ToRotation(RotationTweener::Getter getter,
                                                    RotationTweener::Setter setter,
                                                    Vector3 endAngles, float duration,
                                                    RotateMode mode) {
  return Adopt(std::make_shared<RotationTweener>(std::move(getter), std::move(setter), endAngles,
                                                 duration, mode));
}

std::shared_ptr<TextTweener> Tweens::ToText(TextTweener::Getter getter, TextTweener::Setter setter,
                                            std::string end, float duration, bool richText) {
  return Adopt(std::make_shared<TextTweener>(std::move(getter), std::move(setter), std::move(end),
                                             duration, richText));
}

std::shared_ptr<ValueTweener<Color>> Tweens::ToMaterialColor(
    const std::shared_ptr<Material>& material, Color end, float duration, std::string property) {
  Require(material);
  std::weak_ptr<Material> weak = material;
  auto tween =
      To<Color>([weak, property] { return Require(weak.lock()).GetColor(property); },
                [weak, property](Color value) { Require(weak.lock()).SetColor(property, value); },
                end, duration);
  tween->SetTarget(Ref<Object>(material.get()));
  return tween;
}

std::shared_ptr<ValueTweener<float>> Tweens::ToMaterialAlpha(
    const std::shared_ptr<Material>& material, float end, float duration, std::string property) {
  Require(material);
  std::weak_ptr<Material> weak = material;
  auto tween = To<float>([weak, property] { return Require(weak.lock()).GetColor(property).a; },
                         [weak, property](float alpha) {
                           Material& target = Require(weak.lock());
                           Color color = target.GetColor(property);
                           color.a = alpha;
                           target.SetColor(property, color);
                         },
                         end, duration);
  tween->SetTarget(Ref<Object>(material.get()));
  return tween;
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Adopt(std::make_shared<Sequence>()); }

namespace {

int KillWhere(bool complete, const std::function<bool(const Tween&)>& test) {
  // A copy: a kill's callback may make or kill tweens.
  Engine& state = State();
  std::vector<std::shared_ptr<Tween>> chosen;
  for (const auto* list : {&state.live, &state.joining}) {
    for (const auto& tween : *list) {
      if (!Gone(tween) && test(*tween)) chosen.push_back(tween);
    }
  }
  int killed = 0;
  for (const auto& tween : chosen) {
    if (Gone(tween)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

}  // namespace

int Tweens::KillAll(bool complete) {
  return KillWhere(complete, [](const Tween&) { return true; });
}

int Tweens::Kill(const Object& target, bool complete) {
  return KillWhere(complete, [&](const Tween& tween) { return tween.Target().Get() == &target; });
}

int Tweens::Count() {
  const Engine& state = State();
  const auto live = [](const auto& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& t) { return !Gone(t); });
  };
  return static_cast<int>(live(state.live) + live(state.joining));
}

void Tweens::Update(float seconds, float unscaledSeconds) {
  Engine& state = State();
  if (state.updating) return;
  const int frame = Time::FrameNumber();
  state.updating = true;
  // Nothing joins or leaves the list during the walk: new tweens wait in `joining` and killed
  // ones stay until it ends, so the list's references keep each alive while it runs.
  for (size_t i = 0; i < state.live.size(); ++i) {
    Tween* tween = state.live[i].get();
    if (tween->_createdFrame == frame && frame != 0) continue;
    tween->Advance(tween->_unscaled ? unscaledSeconds : seconds);
  }
  state.updating = false;
  std::erase_if(state.live, Gone);
  if (!state.joining.empty()) {
    state.live.insert(state.live.end(), std::make_move_iterator(state.joining.begin()),
                      std::make_move_iterator(state.joining.end()));
    state.joining.clear();
  }
}

}  // namespace engine
