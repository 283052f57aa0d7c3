/*
 * Builds a tween's program of steps and ends it; the running itself is in Update, in the header.
 * Builder calls make a step and pass it to AddStep, which files it in the innermost open group or
 * in the top list. Open loops and groups are kept on two stacks, with curNest as the group depth,
 * so every Begin needs its matching End in the right order. Stop settles the promise, and Clear
 * drops what the steps and callbacks hold.
 */
#include "kq/tween/tween.h"

#include <algorithm>

#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/tween/tween_control_steps.h"
#include "kq/tween/tween_groups.h"
#include "kq/tween/tween_set_step.h"
#include "kq/tween/tween_step.h"
#include "kq/tween/tween_value_step.h"
#include "platform/base/system/scope_exit.h"

namespace kq {
namespace {

// One day of tween time: what a stop that runs to the end gives the program.
constexpr double kToEndTime = 86400000;

template <class Step>
std::unique_ptr<Step> Make(auto&&... arguments) {
  return std::make_unique<Step>(std::forward<decltype(arguments)>(arguments)...);
}

}  // namespace

Tween::Tween(std::vector<base::Value> targets) : Targets(std::move(targets)) {}

// Defaulted here and not in the header, which merely declares TweenLoopStep: deleting through its
// unique_ptr needs the full type.
Tween::~Tween() = default;

// Takes ownership of the step and stamps it with its tween and depth before filing it. The tween
// keeps raw pointers to steps, which stay valid when a list grows, because the list moves the
// unique_ptrs and not the steps.
Tween& Tween::AddStep(std::unique_ptr<TweenStepBase> step) {
  step->Tween = this;
  step->Nest = curNest;
  // Every loop open at this depth jumps back over the step, so that a loop directly inside
  // another at the same depth leaves the outer one jumping back to its own first step.
  for (const auto& loop : loops) {
    // A loop around A and an inner loop around B ends with PreCount 3: A, B and the inner loop's
    // own step. Steps inside a group lie deeper and are not counted, so a whole group counts as
    // one.
    if (loop->Nest == step->Nest) ++loop->PreCount;
  }
  auto& list = groups.empty() ? Steps : groups.back()->Steps;
  list.push_back(std::move(step));
  return *this;
}

template <class Properties>
Tween& Tween::AddTimed(bool isTo, Properties properties, double duration, bool playback,
                       EaseHandler ease, base::Function onPlayback) {
  return AddStep(Make<TweenStep>(
      isTo, std::move(properties),
      TweenStep::Timing{duration, playback, std::move(ease), std::move(onPlayback)}));
}

Tween& Tween::To(TweenProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(true, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}
Tween& Tween::To(TweenBezierProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(true, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}
Tween& Tween::To(TweenMixProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(true, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}
Tween& Tween::By(TweenProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(false, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}
Tween& Tween::By(TweenBezierProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(false, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}
Tween& Tween::By(TweenMixProperties properties, double duration, bool playback, EaseHandler ease,
                 base::Function onPlayback) {
  return AddTimed(false, std::move(properties), duration, playback, std::move(ease),
                  std::move(onPlayback));
}

Tween& Tween::SetTo(TweenProperties properties) {
  return AddStep(Make<TweenSetStep>(true, std::move(properties)));
}
Tween& Tween::SetBy(TweenProperties properties) {
  return AddStep(Make<TweenSetStep>(false, std::move(properties)));
}

Tween& Tween::RateTo(double rate) {
  auto step = Make<TweenRateStep>();
  step->Rate = rate;
  return AddStep(std::move(step));
}
Tween& Tween::RateBy(double rate) {
  auto step = Make<TweenRateStep>();
  step->IsTo = false;
  step->Rate = rate;
  return AddStep(std::move(step));
}

Tween& Tween::Sleep(double time) {
  auto step = Make<TweenSleepStep>();
  step->Duration = time;
  return AddStep(std::move(step));
}

Tween& Tween::Frame(int count) {
  auto step = Make<TweenFrameStep>();
  step->Count = count;
  return AddStep(std::move(step));
}

Tween& Tween::Callback(base::Function handler) {
  auto step = Make<TweenCallbackStep>();
  step->Handler = std::move(handler);
  return AddStep(std::move(step));
}

Tween& Tween::Value(base::Function onUpdate, double from, double to, double duration, bool playback,
                    EaseHandler ease, base::Function onPlayback) {
  auto step = Make<TweenValueStep>();
  step->OnUpdate = std::move(onUpdate);
  step->From = from;
  // The ease works with a begin and a change, so going from 10 to 4 is stored as From 10 and
  // Change -6.
  step->Change = to - from;
  step->Duration = duration;
  step->Playback = playback;
  step->Ease = std::move(ease);
  step->OnPlayback = std::move(onPlayback);
  return AddStep(std::move(step));
}

Tween& Tween::Finally(base::Function handler) {
  OnCompletes.push_back(std::move(handler));
  return *this;
}

Tween& Tween::BeginLoop(int count) {
  auto loop = Make<TweenLoopStep>();
  loop->Count = count;
  loop->Nest = curNest;
  loops.push_back(std::move(loop));
  return *this;
}

Tween& Tween::EndLoop() {
  // The depth must match too, so that a loop opened outside a group cannot be closed inside it.
  if (loops.empty() || loops.back()->Nest != curNest) {
    throw base::Error("tween loop not end correct");
  }
  // Taken off the stack before AddStep, or the loop would count its own step in PreCount.
  auto loop = std::move(loops.back());
  loops.pop_back();
  // Directly in a concurrent group the body's steps are branches that run side by side, so
  // there is nothing to go back to: the loop passes at once.
  if (!groups.empty() && dynamic_cast<TweenConcurrent*>(groups.back())) loop->PreCount = 0;
  return AddStep(std::move(loop));
}

Tween& Tween::BeginGroup(std::unique_ptr<TweenGroup> group) {
  TweenGroup* opened = group.get();
  // Added before it is pushed and before the depth rises, so that the group lands in the enclosing
  // list with the outer depth: a group at Nest 0 holds steps of Nest 1. The list owns it, and
  // groups keeps just the pointer.
  AddStep(std::move(group));
  groups.push_back(opened);
  ++curNest;
  return *this;
}

void Tween::EndGroup(const char* groupMessage, const char* loopMessage) {
  // Lowered first, since the group was stamped with the depth outside it. A loop left open in the
  // group then shows as one whose Nest is greater than curNest.
  --curNest;
  if (groups.empty() || groups.back()->Nest != curNest) throw base::Error(groupMessage);
  for (const auto& loop : loops) {
    if (loop->Nest > curNest) throw base::Error(loopMessage);
  }
  groups.pop_back();
}

Tween& Tween::BeginConcurrent() { return BeginGroup(Make<TweenConcurrent>()); }
Tween& Tween::BeginSequence() { return BeginGroup(Make<TweenSequence>()); }

Tween& Tween::EndConcurrent() {
  EndGroup("tween concurrent not end correct", "tween loop not end before end concurrent");
  return *this;
}

Tween& Tween::EndSequence() {
  EndGroup("tween sequence not end correct", "tween loop not end before end sequence");
  return *this;
}

Tween& Tween::Pause() {
  _paused = true;
  return *this;
}

Tween& Tween::Resume() {
  _paused = false;
  return *this;
}

Tween& Tween::Stop(bool trigger, bool toEnd) {
  if (_stopped) return *this;
  // Set before anything that may call back, so that a nested Stop returns at once.
  _stopped = true;
  if (toEnd) {
    // While this is set IsHalted is false, which lets Update run steps although the tween is
    // already stopped.
    _toEnd = true;
    // A failure on the way still leaves the promise rejected.
    base::ScopeExit settle([this] {
      _toEnd = false;
      Reject();
    });
    // Update multiplies this by Rate, so at Rate 0.5 the program gets half a day. The budget also
    // bounds an endless loop whose passes use time.
    Update(kToEndTime);
  }
  Reject();
  if (trigger) {
    const auto handlers = OnCompletes;  // a handler may add another
    for (const base::Function& handler : handlers) {
      if (handler) handler();
    }
  }
  return *this;
}

// The steps themselves stay in the list, so StepIndex and IsFinished still hold and an update
// under way keeps a valid step. Loops not yet closed are not in Steps and have to be cleared on
// their own.
void Tween::Clear() {
  Targets.clear();
  OnCompletes.clear();
  for (const auto& step : Steps) step->Clear();
  for (const auto& loop : loops) loop->Clear();
}

namespace Util {

std::shared_ptr<kq::Tween> Tween(std::vector<base::Value> targets) {
  // Wrapped as one list argument, because the module's OnNew takes all targets in a single vector.
  return Notify<std::shared_ptr<kq::Tween>>(GID::ni_tween_new, base::List(std::move(targets)));
}

double Bezier(double percent, std::span<const double> values) {
  if (values.empty()) return 0;
  // De Casteljau's scheme on a copy, on the stack for the usual few points.
  double few[16];
  std::vector<double> many;
  double* a = few;
  if (values.size() > std::size(few)) {
    many.assign(values.begin(), values.end());
    a = many.data();
  } else {
    std::copy(values.begin(), values.end(), few);
  }
  // Each pass blends neighbours and leaves one point fewer: 0, 10, 0 at 0.5 becomes 5, 5 and then
  // 5. Going left to right in place works because a[j + 1] still holds the value of the pass
  // before. A single value skips the loop and is returned as it is, and the empty case has
  // returned above, so size() - 1 cannot wrap.
  for (size_t i = values.size() - 1; i >= 1; --i) {
    for (size_t j = 0; j < i; ++j) a[j] += (a[j + 1] - a[j]) * percent;
  }
  return a[0];
}

}  // namespace Util
}  // namespace kq
