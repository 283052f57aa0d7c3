/*
 * Each change to the subscribers builds a new list and swaps it in, so an Invoke that is still
 * walking the old one is not disturbed.
 */
#include "platform/base/types/listeners.h"

namespace base {

ListenerId ListenerList::AddListener(const Function& function) {
  if (!function) throw ArgumentError("the listener is null");
  return AddEntry(function, nullptr);
}

void ListenerList::RemoveListener(const Function& function) {
  // Entries made by Add carry a null function and are skipped here; they go by id or with
  // RemoveAllListeners.
  RemoveIf([&](const Entry& entry) { return !entry.typed && entry.function == function; });
}

void ListenerList::Remove(ListenerId id) {
  RemoveIf([&](const Entry& entry) { return entry.id == id; });
}

bool ListenerList::Has(ListenerId id) const {
  if (!_entries) return false;
  for (const auto& entry : *_entries) {
    if (entry->id == id) return true;
  }
  return false;
}

void ListenerList::RemoveAllListeners() {
  RemoveIf([](const Entry&) { return true; });
}

ListenerId ListenerList::AddEntry(Function function, std::shared_ptr<void> typed) {
  auto entries = std::make_shared<Entries>(_entries ? *_entries : Entries());
  entries->push_back(
      std::make_shared<Entry>(Entry{++_lastId, std::move(function), std::move(typed)}));
  _entries = std::move(entries);
  return _lastId;
}

void ListenerList::RemoveIf(const std::function<bool(const Entry&)>& test) {
  if (!_entries) return;
  auto kept = std::make_shared<Entries>();
  for (const auto& entry : *_entries) {
    // The old and the new list share their entries, so this flag also reaches an Invoke that walks
    // the old list.
    entry->removed = test(*entry);
    if (!entry->removed) kept->push_back(entry);
  }
  _entries = std::move(kept);
}

}  // namespace base
