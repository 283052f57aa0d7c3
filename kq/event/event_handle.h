// One listener: its handler, the leading arguments given when it was added, and whether it ends
// at its first call. Records are equal when their handlers are.
#pragma once

#include <optional>
#include <string>

#include "kq/event/event_handler.h"

namespace kq {

struct EventHandle {
  std::optional<std::string> Type;  // none for a signal's listener
  EventHandler Handler;
  std::optional<base::List> Cache;
  bool Once = false;

  bool operator==(const EventHandle& other) const { return Handler == other.Handler; }
  bool operator==(const EventHandler& handler) const { return Handler == handler; }
};

}  // namespace kq
