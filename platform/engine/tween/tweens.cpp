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

// How far ahead a frame fetches tweens, and how many cache lines of each: the header, the
// timing and a tweener's setter and values.
constexpr size_t kAhead = 8;
constexpr int kLines = 3;

// The tweens, their targets' lifelines and the targets lie wherever they were made, so a frame
// fetches them ahead in three stages, each reading only what the one before has fetched.
void FetchAhead(const std::vector<std::shared_ptr<Tween>>& live, size_t i) {
  const size_t count = live.size();
  if (i + 3 * kAhead < count) {
    const char* tween = reinterpret_cast<const char*>(live[i + 3 * kAhead].get());
    for (std::ptrdiff_t line = 0; line < kLines; ++line) __builtin_prefetch(tween + 64 * line);
  }
  if (i + 2 * kAhead < count) __builtin_prefetch(live[i + 2 * kAhead]->Target().Lifeline());
  if (i + kAhead < count) {
    if (const Object* target = live[i + kAhead]->Target().Get()) {
      __builtin_prefetch(target);
      __builtin_prefetch(reinterpret_cast<const char*>(target) + 64);
    }
  }
}

bool Gone(const Tween& tween) { return !tween.IsActive() || tween.IsSequenced(); }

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
    const std::shared_ptr<Material>& material, Color end, float duration,
    const std::string& property) {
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
    const std::shared_ptr<Material>& material, float end, float duration,
    const std::string& property) {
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
      if (tween && !Gone(*tween) && test(*tween)) chosen.push_back(tween);
    }
  }
  int killed = 0;
  for (const auto& tween : chosen) {
    if (Gone(*tween)) continue;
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
    return std::count_if(list.begin(), list.end(), [](const auto& t) { return t && !Gone(*t); });
  };
  return static_cast<int>(live(state.live) + live(state.joining));
}

void Tweens::Update(float seconds, float unscaledSeconds) {
  Engine& state = State();
  if (state.updating) return;
  const int frame = Time::FrameNumber();
  state.updating = true;
  // One pass that advances each tween and closes the gaps that killed ones leave, so that each
  // is touched once. New tweens wait in `joining`, so the list only shrinks behind the walk; a
  // slot already moved from is empty until the walk ends.
  auto& live = state.live;
  size_t kept = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    FetchAhead(live, i);
    Tween* tween = live[i].get();
    if (!Gone(*tween) && !(tween->_createdFrame == frame && frame != 0)) {
      tween->Advance(tween->_unscaled ? unscaledSeconds : seconds);
    }
    if (Gone(*tween)) continue;
    if (kept != i) live[kept] = std::move(live[i]);
    ++kept;
  }
  live.resize(kept);
  state.updating = false;
  if (!state.joining.empty()) {
    live.insert(live.end(), std::make_move_iterator(state.joining.begin()),
                std::make_move_iterator(state.joining.end()));
    state.joining.clear();
  }
}

}  // namespace engine
