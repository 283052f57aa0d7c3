/*
 * Wraps a lookup task in an object that can be polled or awaited. Follow starts Run, which waits
 * for the task, returns to the main thread, stores the result and then completes the source.
 */
#include "runtime/util/address_lookup.h"

namespace Framework {

std::shared_ptr<AddressLookup> AddressLookup::Follow(base::Task<std::optional<std::string>> task) {
  auto lookup = std::make_shared<AddressLookup>();
  Run(lookup, std::move(task)).LogFailure();
  return lookup;
}

// Holding self by value keeps the lookup alive while the coroutine is suspended, even if the
// caller drops it.
base::Task<> AddressLookup::Run(std::shared_ptr<AddressLookup> self,
                                base::Task<std::optional<std::string>> task) {
  std::optional<std::string> address;
  try {
    address = co_await task.ResumeOn(true);
  } catch (const base::Cancelled&) {
    throw;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // A lookup that fails has found nothing.
  }
  co_await base::SwitchToMain();
  // The address and the flag are set before the source succeeds, so a resumed waiter finds both in
  // place.
  self->_address = std::move(address);
  self->_done = true;
  self->_source.Succeed();
}

}  // namespace Framework
