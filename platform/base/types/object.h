// The base of everything with an identity that values, scripts and templates can refer to.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/types/errors.h"

namespace base {

class Class;
class Object;

namespace detail {
// Outlives its object, so that handles can tell that it is gone.
struct Lifeline {
  Object* target = nullptr;
};
[[noreturn]] void ThrowNull(const std::type_info& type, bool destroyed);
}  // namespace detail

// An object made by make_shared is kept alive by the values that hold it. Any other (one owned by
// the scene, a member of another) is only watched by them.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // The most derived class that has been described.
  const Class& GetClass() const;
  // The C++ name of the most derived class, without its namespace.
  std::string TypeName() const;
  virtual std::string ToString() const;

  bool IsDestroyed() const { return _destroyed; }

  const std::shared_ptr<detail::Lifeline>& GetLifeline() const;
  // How many Refs and watching values there are.
  long WatcherCount() const { return _lifeline ? _lifeline.use_count() - 1 : 0; }

 protected:
  // From now on every handle tests false, although the memory is still there.
  void MarkDestroyed();
  // Makes every handle to this object lead to `successor` instead.
  void HandOverHandles(Object& successor);

 private:
  mutable std::shared_ptr<detail::Lifeline> _lifeline;
  mutable const std::type_info* _classKey = nullptr;
  mutable const Class* _class = nullptr;
  bool _destroyed = false;
};

// Shared ownership of an object that was made by make_shared: `Shared(this)`.
template <class T>
std::shared_ptr<T> Shared(T* object) {
  return std::shared_ptr<T>(object->shared_from_this(), object);
}

// `*pointer` that throws where it would be undefined, or the object has been destroyed.
template <class T>
T& Require(const std::shared_ptr<T>& pointer) {
  if (!pointer) detail::ThrowNull(typeid(T), false);
  if constexpr (std::is_base_of_v<Object, T>) {
    if (pointer->IsDestroyed()) detail::ThrowNull(typeid(T), true);
  }
  return *pointer;
}

}  // namespace base
