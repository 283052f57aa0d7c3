// The frame-rate display: writes "{0} fps ({1} ms)" to its text element once a frame, from a frame
// time smoothed over the last frames. There is one: the object of a newer display replaces an
// older one, and it lives across scene loads.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/text.h"

namespace Game {

class FPSDisplayer : public engine::Behaviour {
 public:
  static inline base::Ref<FPSDisplayer> Instance;

  // Where it writes.
  base::Ref<engine::Text> text;
  // In seconds; each frame moves it a tenth of the way to that frame's duration.
  float deltaTime = 0;

  // What it writes for a smoothed frame time; no frames yet read as 0 fps.
  static std::string TextFor(float seconds);

 protected:
  void OnWake() override;

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  int _shown[2] = {-1, -1};  // what the text says now, so that it changes only with the figures
};

}  // namespace Game
