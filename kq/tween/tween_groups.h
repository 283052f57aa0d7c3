// Groups of steps: the children of a concurrent group run side by side, those of a sequence one
// after another, so that a concurrent group can hold several programs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kq/tween/tween_step_base.h"

namespace kq {

class TweenGroup : public TweenStepBase {
 public:
  void Clear() override;

  std::vector<std::unique_ptr<TweenStepBase>> Steps;
};

// Every child gets the whole time of each update until it has finished; the group finishes with
// the longest and passes on what that one left.
class TweenConcurrent final : public TweenGroup {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

 private:
  bool IsFinished(const std::string& id) const;

  std::vector<std::string> stepFinisheds;  // kq ids of the children done in this pass
};

class TweenSequence final : public TweenGroup {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

 private:
  int stepIndex = 0;
};

}  // namespace kq
