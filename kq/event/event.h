// The record that travels to listeners and waits. Its flags tell later listeners, the bubbling of a
// node tree and the code that dispatched what the listeners decided.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kq/promise/promise.h"
#include "platform/base/types/value.h"

namespace kq {

class Event : public base::Object {
 public:
  // Bubbles unless `bubble` is false; `CurrentTarget` starts as the target.
  explicit Event(base::Value target, std::optional<std::string> type = std::nullopt,
                 bool bubble = true, std::optional<base::List> args = std::nullopt);

  bool IsStopBubble() const { return _isStopBubble; }
  bool IsStopImmediate() const { return _isStopImmediate; }
  bool IsPreventDefault() const { return _isPreventDefault; }

  // No ancestor hears the event any more.
  Event& StopBubble();
  // Nor does any later listener of the dispatcher delivering it.
  Event& StopImmediate();
  // Tells the code that dispatched that the default action is refused.
  Event& PreventDefault();

  std::string ToString() const override;

  base::Value Target;
  std::optional<std::string> Type;  // none for a signal's event
  // While a listener runs: its cached arguments followed by those of the dispatch.
  std::optional<base::List> Args;
  base::Value CurrentTarget;

 private:
  bool _isStopBubble;
  bool _isStopImmediate = false;
  bool _isPreventDefault = false;
};

// A wait for the next event of a type, or of a signal.
using EventPromise = Promise<std::shared_ptr<Event>>;

}  // namespace kq
