// The Java classes of a desktop run: stand-ins that answer as the classes of a device would,
// from the settings. One registry holds them all; the platform's own are there from the start
// and other layers define more (or replace a member) before they are called.
//
//   StandIns::Define("android.os.SystemClock")
//       .Static("elapsedRealtime", "()J", [](const JavaArgs&) -> JavaValue { return int64_t{5}; });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>

#include "platform/android/java.h"

namespace android {

using JavaArgs = std::vector<JavaValue>;

class StandInClass {
 public:
  using StaticMethod = std::function<JavaValue(const JavaArgs&)>;
  using Method = std::function<JavaValue(JavaObject&, const JavaArgs&)>;
  using Constructor = std::function<std::shared_ptr<void>(const JavaArgs&)>;
  using Getter = std::function<JavaValue()>;

  explicit StandInClass(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

  // Each replaces a member of the same name and signature.
  StandInClass& Static(const std::string& name, const std::string& signature, StaticMethod call);
  StandInClass& StaticField(const std::string& name, const std::string& signature, Getter get);
  StandInClass& Constructs(const std::string& signature, Constructor make);
  StandInClass& Member(const std::string& name, const std::string& signature, Method call);
  // An object's field: the getter takes no argument, the setter the new value.
  StandInClass& Field(const std::string& name, const std::string& signature, Method get,
                      Method set = nullptr);

  const StaticMethod* FindStatic(const std::string& key) const;
  const Getter* FindStaticField(const std::string& key) const;
  const Constructor* FindConstructor(const std::string& signature) const;
  const Method* FindMember(const std::string& key) const;

 private:
  std::string _name;
  std::map<std::string, StaticMethod> _statics;
  std::map<std::string, Getter> _staticFields;
  std::map<std::string, Constructor> _constructors;
  std::map<std::string, Method> _members;
};

class StandIns {
 public:
  // The class of that name, made empty when it is new. Define before any thread calls it.
  static StandInClass& Define(const std::string& name);
  static std::shared_ptr<const StandInClass> Find(const std::string& name);
};

}  // namespace android
