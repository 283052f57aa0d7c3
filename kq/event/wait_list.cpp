/*
 * Holds pending promises newest first and settles a copied list from its far end, so the oldest is
 * served first and the caller's callback unlists each one before it resolves.
 */
#include "kq/event/wait_list.h"

#include <algorithm>

namespace kq {

std::shared_ptr<EventPromise> WaitList::Add() {
  auto wait = std::make_shared<EventPromise>();
  _waits.insert(_waits.begin(), wait);
  return wait;
}

WaitList::Snapshot WaitList::Take(const EventPromise* wait) {
  Snapshot taken;
  std::erase_if(_waits, [&](const auto& each) {
    if (wait && each.get() != wait) return false;
    // The copied pointer keeps the promise alive after erase_if drops the list's own, so the
    // caller can still settle it.
    taken.push_back(each);
    return true;
  });
  return taken;
}

bool WaitList::Has(const EventPromise* wait) const {
  if (!wait) return !_waits.empty();
  return std::any_of(_waits.begin(), _waits.end(),
                     [wait](const auto& each) { return each.get() == wait; });
}

void SettleWaits(const std::shared_ptr<Event>& event, WaitList::Snapshot snapshot,
                 const std::function<bool(const EventPromise&)>& take) {
  for (auto wait = snapshot.rbegin(); wait != snapshot.rend(); ++wait) {
    if (take(**wait)) (*wait)->Resolve(event);
  }
}

}  // namespace kq
