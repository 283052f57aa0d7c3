/*
 * Advances the game clock and runs a frame's hooks, phases and routines in a fixed order. One
 * shared FrameState holds the clock and the phase listeners; RunFrame moves the clock once, before
 * anything else, and the Time getters read it from there. Game time builds up a debt that the
 * fixed steps pay off, zero or more of them per frame.
 */
#include "platform/engine/scene/frame.h"

#include "platform/base/data/numbers.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/scene/world.h"

namespace engine {
namespace {

// Game time loses what a longer frame took, so that a stall cannot pile up fixed steps.
constexpr double kLongestFrame = 1.0 / 3;

struct FrameState {
  std::atomic<double> now = 0;
  std::atomic<int> number = 0;
  double unscaledNow = 0, owedToFixedSteps = 0;
  float delta = 0, unscaledDelta = 0, scale = 1, fixedDelta = 0.02f;
  // Sized by the last phase, so Ended must stay last.
  Listeners<> phases[static_cast<int>(Phase::Ended) + 1];
};

FrameState& State() { return Global<FrameState>(); }

void Run(Phase phase) {
  Log::Guard([phase] { OnPhase(phase).Invoke(); });
}

void AdvanceClock(FrameState& state, double realSeconds) {
  // A 0.5 s frame at scale 1 counts as 1/3 s of game time, while the unscaled clock takes the full
  // 0.5.
  const double scaled = std::min(realSeconds, kLongestFrame) * state.scale;
  state.unscaledDelta = static_cast<float>(realSeconds);
  state.unscaledNow += realSeconds;
  state.delta = static_cast<float>(scaled);
  state.now = state.now + scaled;
  state.owedToFixedSteps += scaled;
  ++state.number;
}

}  // namespace

void RunFrame(double realSeconds) {
  FrameState& state = State();
  World& world = Global<World>();
  AdvanceClock(state, realSeconds);
  Run(Phase::Input);
  world.RunStarts(Time::FrameNumber());
  // What is left carries over: 1/3 s at 0.02 s a step runs 16 steps and leaves about 0.013 s.
  while (state.owedToFixedSteps >= state.fixedDelta) {
    state.owedToFixedSteps -= state.fixedDelta;
    world.RunHook(Hook::FixedUpdate);
    Run(Phase::FixedStep);
    ResumeRoutines(Wait::Point::FixedStep);
  }
  world.RunHook(Hook::Update);
  RunMainThreadJobs();
  ResumeRoutines(Wait::Point::Update);
  Run(Phase::Tweens);
  world.RunStarts(Time::FrameNumber());
  world.RunHook(Hook::LateUpdate);
  Run(Phase::Layout);
  Run(Phase::Meshes);
  Run(Phase::Draw);
  ResumeRoutines(Wait::Point::EndOfFrame);
  world.FinishFrame();
  Run(Phase::Ended);
}

Listeners<>& OnPhase(Phase phase) { return State().phases[static_cast<int>(phase)]; }

double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
int Time::FrameNumber() { return State().number; }
float Time::Scale() { return State().scale; }
float Time::FixedDelta() { return State().fixedDelta; }

void Time::SetScale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= 100)) throw ArgumentError("the time scale is from 0 to 100");
  State().scale = scale;
}

void Time::SetFixedDelta(float seconds) {
  // A step of 0 would keep RunFrame's loop from ending.
  if (!(seconds >= 1e-4f)) throw ArgumentError("a fixed step lasts at least 0.0001 s");
  State().fixedDelta = seconds;
}

}  // namespace engine
