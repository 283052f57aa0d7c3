#include "platform/engine/input/event_trigger.h"

namespace engine {

std::shared_ptr<EventTriggerEntry> EventTrigger::AddEntry(EventTriggerType type) {
  auto entry = std::make_shared<EventTriggerEntry>();
  entry->eventID = type;
  triggers.push_back(entry);
  return entry;
}

void EventTrigger::Run(EventTriggerType type, BaseEventData& data) {
  // A callback may add entries: walk those there were.
  for (const auto& entry : std::vector(triggers)) {
    if (entry && entry->eventID == type) entry->callback.Invoke(&data);
  }
}

}  // namespace engine
