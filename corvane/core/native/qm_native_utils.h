// Wraps a call into the Java side with the thread attachment that the Java VM needs. Nested calls
// on one pool thread attach it once, at the outermost, and detach it when that one ends.
#pragma once

#include <functional>
#include <string>

#include "platform/android/java.h"

namespace QuenMoor::CorVane::Core {

class QMNativeUtils {
 public:
  template <class F>
  static auto WrapJNIHandle(const std::string& javaClassName, F function)
      -> decltype(function(std::declval<android::JavaClass&>())) {
    AttachJNI();
    struct Detach {
      ~Detach() { DetachJNI(); }
    } detach;
    android::JavaClass handle = android::JavaClass::Find(javaClassName);
    return function(handle);
  }

  // Nothing on the main thread, which is always attached.
  static void AttachJNI();
  static void DetachJNI();
  // The wrapped calls in progress on this thread.
  static int InvokingCount();
};

}  // namespace QuenMoor::CorVane::Core
