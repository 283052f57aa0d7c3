// Process-wide state that is made on first use and goes away in one orderly reset.
#pragma once

#include <atomic>

namespace base {
namespace detail {

struct GlobalSlot {
  void* (*create)();
  void (*destroy)(void*);
  void (*stopThreads)(void*);
  std::atomic<void*> instance = nullptr;
};

void* CreateGlobal(GlobalSlot& slot);

}  // namespace detail

// The one T of the process. Use it wherever a mutable static would be. Getting it is safe on any
// thread; guarding its members is T's job. A T that runs threads ends them in `StopThreads()`,
// which ResetProcess calls before it destroys anything.
template <class T>
T& Global() {
  static constinit detail::GlobalSlot slot{
      [] { return static_cast<void*>(new T()); },
      [](void* instance) { delete static_cast<T*>(instance); },
      []([[maybe_unused]] void* instance) {
        if constexpr (requires(T& state) { state.StopThreads(); }) {
          static_cast<T*>(instance)->StopThreads();
        }
      }};
  void* instance = slot.instance.load(std::memory_order_acquire);
  return *static_cast<T*>(instance ? instance : detail::CreateGlobal(slot));
}

// Ends every thread, unwinds every suspended task and destroys every Global, newest first. The
// process can then start afresh. Call it on the main thread: between tests and before exit.
void ResetProcess();

}  // namespace base
