// What an object that delivers typed events offers its listeners. kq's own dispatcher implements
// it, and so does a component that forwards to one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kq/event/event_handler.h"
#include "platform/base/types/value.h"

namespace kq {

class Event;

// The type that a script gave, as the calls below take it: none means every type.
inline std::optional<std::string_view> TypeOrAll(const std::optional<std::string>& type) {
  if (!type) return std::nullopt;
  return *type;
}

class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;

  // Replaces a listener of the same handler for the type, which then comes last.
  virtual IEventDispatcher& AddEventListener(std::string_view type, EventHandler handler,
                                             base::List cache = {}) = 0;
  // The same, for the next event of the type only.
  virtual IEventDispatcher& Once(std::string_view type, EventHandler handler,
                                 base::List cache = {}) = 0;
  // A null type means every type, a null handler every handler.
  virtual IEventDispatcher& RemoveEventListener(std::optional<std::string_view> type = {},
                                                const EventHandler& handler = nullptr) = 0;
  virtual bool HasEventListener(std::optional<std::string_view> type = {},
                                const EventHandler& handler = nullptr) const = 0;
  // True when a listener prevented the default.
  virtual bool Dispatch(std::string_view type, base::List args = {}) = 0;
  virtual void Dispatch(const std::shared_ptr<Event>& event) = 0;
};

}  // namespace kq
