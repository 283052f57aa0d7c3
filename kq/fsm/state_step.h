// Where a state is in its life: the levels it has reached and the transition under way, if any.
#pragma once

#include "kq/core/object_ex.h"

namespace kq {

class StateStep : public ObjectEx {
 public:
  // While a state leaves a level, or is still being constructed, it enters no other child.
  bool CanChangeState() const {
    return !IsConstructing && !IsDeactivating && !IsDefocusing && !IsDestructing;
  }

  bool IsConstructed = false;
  bool IsFocused = false;
  bool IsActivated = false;

  bool IsConstructing = false;
  bool IsFocusing = false;
  bool IsActivating = false;
  bool IsDeactivating = false;
  bool IsDefocusing = false;
  bool IsDestructing = false;
};

}  // namespace kq
