// A listener of events, with an identity: removing and looking up listeners compare handlers, so
// a handler made again from the same function must equal the first.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/base/types/ref.h"
#include "platform/base/types/value.h"

namespace kq {

class Event;

class EventHandler {
 public:
  using Callback = std::function<void(Event&)>;

  EventHandler() = default;
  EventHandler(std::nullptr_t) {}
  // A script's function: two handles to one Lua function are one handler.
  EventHandler(base::Function function);
  // A C++ callable. Copies of this handler are equal to it, and nothing else is.
  EventHandler(Callback callback);
  template <class F>
    requires(std::is_invocable_v<F&, Event&> && !std::is_same_v<F, base::Function> &&
             !std::is_same_v<F, Callback> && !std::is_same_v<F, EventHandler>)
  EventHandler(F callback) : EventHandler(Callback(std::move(callback))) {}

  // The method of an object, watched: once the object is gone the call does nothing. Equal to any
  // other handler of the same method and object.
  template <class T, class Base>
  static EventHandler Method(T& object, void (Base::*method)(Event&)) {
    static_assert(sizeof method <= sizeof(Key::method));
    EventHandler handler;
    handler._call =
        std::make_shared<const Callback>([target = base::Ref<T>(&object), method](Event& event) {
          if (target) (target.Get()->*method)(event);
        });
    handler._key.object = &object;
    std::memcpy(handler._key.method.data(), &method, sizeof method);
    return handler;
  }

  explicit operator bool() const { return _call || base::Value(_function).Identity(); }
  // A failure of the handler reaches the caller.
  void operator()(Event& event) const;

  bool operator==(const EventHandler& other) const;

 private:
  struct Key {
    const void* object = nullptr;
    std::array<char, 16> method{};
    bool operator==(const Key&) const = default;
  };

  Key Identity() const;

  base::Function _function;
  std::shared_ptr<const Callback> _call;
  Key _key;  // of a method
};

}  // namespace kq
