// A view's settings, edited on its object template: its display id, whether it takes part in
// back-key and outside-click handling and closes on them, and whether and when it destroys itself
// after it was hidden.
#pragma once

#include <cstdint>

#include "platform/engine/scene/behaviour.h"

namespace kq::ulib {

class ComView : public engine::Behaviour {
 public:
  uint32_t ViewID = 0;
  bool Backable = true;
  bool BackHide = false;
  bool Emptyable = true;
  bool EmptyHide = false;
  bool AutoDestroy = true;
  uint32_t DestroyDelay = 60000;  // ms
};

}  // namespace kq::ulib
