/*
 * Lets one step stand for several: a group hands its update's time to its children through Run and
 * reports a single remain and stepDelta upward. The concurrent group gives the same time to its
 * unfinished children, while the sequence passes each child what the one before left. Both keep
 * their place between updates and reset it on finishing, so that a loop can run them again. If the
 * tween is halted after a child's run, they return at once and stay where they are.
 */
#include "kq/tween/tween_groups.h"

#include <algorithm>

#include "kq/tween/tween.h"

namespace kq {

void TweenGroup::Clear() {
  for (const auto& step : Steps) step->Clear();
}

bool TweenConcurrent::IsFinished(const std::string& id) const {
  return std::find(stepFinisheds.begin(), stepFinisheds.end(), id) != stepFinisheds.end();
}

void TweenConcurrent::Update(double time, double& remain, int& stepDelta) {
  remain = time;
  bool allFinished = true;
  // By index: a callback may add children, which join this very pass.
  for (size_t i = 0; i < Steps.size(); ++i) {
    TweenStepBase& child = *Steps[i];
    if (IsFinished(child.KQID)) continue;
    double left = 0;
    int delta = 0;
    child.Run(time, left, delta);
    if (Tween->IsHalted()) {
      remain = 0;
      stepDelta = 0;
      return;
    }
    if (delta == 0) {
      allFinished = false;
      remain = 0;
    } else {
      stepFinisheds.push_back(child.KQID);
      // Given 16 ms, children that leave 10 and 4 make this 4, the rest of the longest one. An
      // empty group keeps all 16 and finishes at once.
      remain = std::min(remain, left);
    }
  }
  if (allFinished) {
    stepFinisheds.clear();
    stepDelta = 1;
  } else {
    remain = 0;
    stepDelta = 0;
  }
}

void TweenSequence::Update(double time, double& remain, int& stepDelta) {
  remain = time;
  const auto passed = [this] { return stepIndex >= static_cast<int>(Steps.size()); };
  if (time > 0) {
    while (!passed()) {
      int delta = 0;
      // The time goes in by value, so the same variable can take the rest: a 10 ms sleep given 16
      // leaves 6 for the next child.
      Steps[stepIndex]->Run(remain, remain, delta);
      if (Tween->IsHalted()) {
        remain = 0;
        stepDelta = 0;
        return;
      }
      if (delta == 0) break;
      // A loop step's delta is negative: -2 at index 3 leads back to 1, and a jump past the front
      // stops at 0.
      stepIndex = std::max(0, stepIndex + delta);
      if (remain <= 0) break;
    }
  }
  if (passed()) {
    stepIndex = 0;
    stepDelta = 1;
  } else {
    remain = 0;
    stepDelta = 0;
  }
}

}  // namespace kq
