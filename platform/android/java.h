// Calls into the Java side of an Android application, by class and member name with the member's
// type signature, as the Java VM looks them up: "(Ljava/lang/String;)J" takes a text and gives a
// 64-bit integer. Arguments and results are checked against the signature; a Java null is a
// JavaValue holding nothing. A class or member that is not there throws JavaError.
//
//   auto clock = JavaClass::Find("android.os.SystemClock");
//   int64_t uptime = clock.CallStatic<int64_t>("elapsedRealtime", "()J");
//
// Any thread may call, once it is attached to the VM; the main thread always is. On the desktop
// the classes are the stand-ins of stand_ins.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/types/errors.h"

namespace android {

class JavaObject;
class StandInClass;

// Null, a primitive, a text, an object, or an array of 32- or 64-bit integers ("[I", "[J").
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                 std::shared_ptr<JavaObject>, std::vector<int32_t>, std::vector<int64_t>>;

// What the Java side threw, or a class or member that it does not have.
class JavaError : public base::Error {
 public:
  using Error::Error;
};

// A result read as T: bool, int32_t, int64_t, float, double, std::optional<std::string> (null is
// nullopt), std::shared_ptr<JavaObject> or an integer array (null is empty).
template <class T>
T JavaAs(const JavaValue& value);
template <>
bool JavaAs<bool>(const JavaValue& value);
template <>
int32_t JavaAs<int32_t>(const JavaValue& value);
template <>
int64_t JavaAs<int64_t>(const JavaValue& value);
template <>
float JavaAs<float>(const JavaValue& value);
template <>
double JavaAs<double>(const JavaValue& value);
template <>
std::optional<std::string> JavaAs<std::optional<std::string>>(const JavaValue& value);
template <>
std::shared_ptr<JavaObject> JavaAs<std::shared_ptr<JavaObject>>(const JavaValue& value);
template <>
std::vector<int32_t> JavaAs<std::vector<int32_t>>(const JavaValue& value);
template <>
std::vector<int64_t> JavaAs<std::vector<int64_t>>(const JavaValue& value);
template <>
void JavaAs<void>(const JavaValue& value);

namespace detail {
// A member's type signature, each type by its letter; 'T' for java.lang.String.
struct Signature {
  std::vector<char> parameters;
  char result = 'V';
};
}  // namespace detail

// A static method looked up once for calls made often, as a device keeps a method's id. It calls
// what its class holds at the time of the call, a member defined again since included.
class JavaStaticMethod {
 public:
  JavaValue operator()(const std::vector<JavaValue>& arguments = {}) const;
  template <class T>
  T Call(const std::vector<JavaValue>& arguments = {}) const {
    return JavaAs<T>((*this)(arguments));
  }

 private:
  friend class JavaClass;
  using Body = std::function<JavaValue(const std::vector<JavaValue>&)>;
  JavaStaticMethod(std::shared_ptr<const StandInClass> type, const Body* body, std::string name,
                   std::string signature, detail::Signature parsed)
      : _type(std::move(type)),
        _body(body),
        _name(std::move(name)),
        _signature(std::move(signature)),
        _parsed(std::move(parsed)) {}

  std::shared_ptr<const StandInClass> _type;  // keeps `_body` alive
  const Body* _body;
  std::string _name, _signature;
  detail::Signature _parsed;
};

class JavaClass {
 public:
  // Dots or slashes between the parts of the name; "$" before a nested class.
  static JavaClass Find(const std::string& name);

  const std::string& Name() const;

  JavaValue CallStatic(const std::string& method, const std::string& signature,
                       const std::vector<JavaValue>& arguments = {}) const;
  template <class T>
  T CallStatic(const std::string& method, const std::string& signature,
               const std::vector<JavaValue>& arguments = {}) const {
    return JavaAs<T>(CallStatic(method, signature, arguments));
  }

  // Throws as CallStatic does when the class has no such method.
  JavaStaticMethod StaticMethod(const std::string& method, const std::string& signature) const;

  JavaValue GetStaticField(const std::string& field, const std::string& signature) const;
  template <class T>
  T GetStaticField(const std::string& field, const std::string& signature) const {
    return JavaAs<T>(GetStaticField(field, signature));
  }

  // A constructor's signature returns void: "(I)V".
  std::shared_ptr<JavaObject> New(const std::string& signature,
                                  const std::vector<JavaValue>& arguments = {}) const;

 private:
  explicit JavaClass(std::shared_ptr<const StandInClass> type) : _type(std::move(type)) {}

  std::shared_ptr<const StandInClass> _type;
};

class JavaObject {
 public:
  JavaObject(std::shared_ptr<const StandInClass> type, std::shared_ptr<void> state)
      : _type(std::move(type)), _state(std::move(state)) {}

  const std::string& ClassName() const;

  JavaValue Call(const std::string& method, const std::string& signature,
                 const std::vector<JavaValue>& arguments = {});
  template <class T>
  T Call(const std::string& method, const std::string& signature,
         const std::vector<JavaValue>& arguments = {}) {
    return JavaAs<T>(Call(method, signature, arguments));
  }
  JavaValue GetField(const std::string& field, const std::string& signature) const;
  void SetField(const std::string& field, const std::string& signature, JavaValue value);

  // What a stand-in keeps for the object.
  template <class State>
  State& StateAs() const {
    return *static_cast<State*>(_state.get());
  }

 private:
  std::shared_ptr<const StandInClass> _type;
  std::shared_ptr<void> _state;
};

// Threads other than the main one are attached to the VM before they call, and detached after.
class JavaVM {
 public:
  // Attaching an attached thread, or detaching one that is not, does nothing.
  static void AttachCurrentThread();
  static void DetachCurrentThread();
  static bool IsCurrentThreadAttached();
  // How often a thread has been attached since the process began.
  static int64_t AttachCount();
};

namespace detail {
// Throws unless the calling thread is attached.
void RequireAttached();
}  // namespace detail

}  // namespace android
