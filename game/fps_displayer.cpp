/*
 * Shows a smoothed frame rate. OnUpdate blends each frame's unscaled duration into deltaTime.
 * OnLateUpdate turns that into whole figures and rewrites the text when they change.
 */
#include "game/fps_displayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/text/format.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {
namespace {

// Toward zero, and within an int however small the frame time.
int Truncated(double value) {
  if (!std::isfinite(value)) return 0;
  return int(std::clamp(std::trunc(value), 0.0, double(std::numeric_limits<int>::max())));
}

// 0.016 s gives 62 fps and 16 ms; a zero, negative or NaN time gives 0 fps.
std::pair<int, int> Figures(float seconds) {
  return {seconds > 0 ? Truncated(1.0 / seconds) : 0, Truncated(double(seconds) * 1000)};
}

}  // namespace

std::string FPSDisplayer::TextFor(float seconds) {
  const auto [fps, ms] = Figures(seconds);
  return base::Format("{0} fps ({1} ms)", fps, ms);
}

void FPSDisplayer::OnWake() {
  Owner().KeepAcrossScenes();
  if (Instance && &Instance->Owner() != &Owner()) {
    engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&Instance->Owner())));
  }
  Instance = this;
}

// Starting from 0, a first frame of 0.02 s gives 0.002, so early readings run high.
void FPSDisplayer::OnUpdate() { deltaTime += (engine::Time::UnscaledDelta() - deltaTime) * 0.1f; }

void FPSDisplayer::OnLateUpdate() {
  if (!text) return;
  const auto [fps, ms] = Figures(deltaTime);
  if (fps == _shown[0] && ms == _shown[1]) return;
  _shown[0] = fps;
  _shown[1] = ms;
  text->SetText(TextFor(deltaTime));
}

}  // namespace Game
