// A handle that does not own: it tests false once its target is destroyed, and throws when used.
#pragma once

#include "platform/base/types/object.h"

namespace base {

// Make and use a Ref on the thread that owns its target. Copies may travel through other threads.
// T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _lifeline(target ? target->GetLifeline() : nullptr) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(U& target) : _lifeline(target.GetLifeline()) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : _lifeline(other._lifeline) {}

  explicit operator bool() const { return _lifeline && _lifeline->target; }

  // Null when the Ref tests false. Do not keep the pointer beyond the frame.
  T* Get() const { return _lifeline ? static_cast<T*>(_lifeline->target) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) detail::ThrowNull(typeid(T), _lifeline != nullptr);
    return *Get();
  }

  // Null when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // Where the handle looks to see whether its target lives, for a loop over many handles that
  // fetches ahead; null for an empty handle.
  const void* Lifeline() const { return _lifeline.get(); }

  // All that test false are equal.
  bool operator==(const Ref& other) const { return Target() == other.Target(); }

 private:
  template <class U>
  friend class Ref;

  Object* Target() const { return _lifeline ? _lifeline->target : nullptr; }

  std::shared_ptr<detail::Lifeline> _lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

// A callback that calls the method while its object lives and does nothing afterwards:
// `button->onClick.Add(Bind(this, &Pager::OnNext))`.
template <class T, class Base, class... Parameters>
auto Bind(T* target, void (Base::*method)(Parameters...)) {
  return [target = Ref<T>(target), method](Parameters... arguments) {
    if (target) (target.Get()->*method)(std::forward<Parameters>(arguments)...);
  };
}

}  // namespace base
