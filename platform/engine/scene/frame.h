// The frame loop and the game clock.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/engine.h"

namespace engine {

// The places in a frame where the engine's own systems do their work.
// `Ended` comes last, once what was destroyed is gone.
enum class Phase { Input, FixedStep, Tweens, Layout, Meshes, Draw, Ended };

// Input, starts, fixed steps, update, routines, tweens, late update, layout, meshes, draw, end of
// frame, destroy, ended. A hook or routine that throws is logged and the frame goes on.
void RunFrame(double realSeconds);
Listeners<>& OnPhase(Phase phase);

// In seconds, and constant within a frame. Now and FrameNumber are safe on any thread.
class Time {
 public:
  static double Now();
  static double UnscaledNow();
  static float Delta();
  static float UnscaledDelta();
  static int FrameNumber();  // 0 before the first frame

  static float Scale();
  static void SetScale(float scale);
  static float FixedDelta();
  static void SetFixedDelta(float seconds);
};

}  // namespace engine
