// Script functions as engine UI callbacks, with no argument or one of a given type. The call does
// not catch: a failure inside Lua reaches whoever invoked the callback. The function is never
// released by the callback.
#pragma once

#include <functional>
#include <string>

#include "platform/base/data/vectors.h"
#include "platform/base/types/value.h"

namespace Framework {

class LuaDelageteCreator {
 public:
  static std::function<void()> Void(const base::Function& function) {
    return [function] { function(); };
  }
  static std::function<void(bool)> Bool(const base::Function& function) {
    return Of<bool>(function);
  }
  static std::function<void(float)> Float(const base::Function& function) {
    return Of<float>(function);
  }
  static std::function<void(double)> Double(const base::Function& function) {
    return Of<double>(function);
  }
  static std::function<void(base::Vector2)> Vector2(const base::Function& function) {
    return Of<base::Vector2>(function);
  }
  static std::function<void(base::Vector3)> Vector3(const base::Function& function) {
    return Of<base::Vector3>(function);
  }
  static std::function<void(std::string)> String(const base::Function& function) {
    return Of<std::string>(function);
  }
  static std::function<void(base::Value)> Object(const base::Function& function) {
    return Of<base::Value>(function);
  }

 private:
  template <class T>
  static std::function<void(T)> Of(const base::Function& function) {
    return [function](const T& value) { function(value); };
  }
};

}  // namespace Framework
