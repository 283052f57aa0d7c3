// An interface graphic for a skeletal animation, kept as a timed model: it does not read the
// skeleton's data or draw bones, but it has the colour that tints the whole skeleton and plays
// named animations of the lengths the scene gives, telling when one that does not loop completes.
#pragma once

#include <map>
#include <string>

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
 public:
  // Seconds of each animation by name, as the scene gives them.
  std::map<std::string, float> animationLengths;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;

  // An unknown name plays as an animation of length 0.
  void SetAnimation(const std::string& name, bool loop);
  const std::string& CurrentAnimation() const { return _animation; }
  bool IsLooping() const { return _loop; }
  float AnimationTime() const { return _time; }
  bool IsComplete() const { return _complete; }

  base::Listeners<std::string> onComplete;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
  // The skeleton's pictures are not read, so there is nothing to draw.
  void OnPopulateMesh(VertexHelper&) override {}

 private:
  void OnUpdate() override;

  std::string _animation;
  bool _loop = false, _complete = false;
  float _time = 0;
};

}  // namespace engine
