// How a library tells the notice bus about its module classes: their full names, handler methods,
// handler declarations and singleton marks, in declaration order.
//
//   void DescribeTimerModule(Library& library) {
//     library.Module<MTimer>("kq.MTimer")
//         .Handler("OnTimer", &MTimer::OnTimer).On("nb_timer", 100)
//         .Handler("OnNew", &MTimer::OnNew).On("ni_timer_new");
//   }
//
// A handler takes the NoticeResult first, then the notice's arguments, and returns nothing or a
// task that an asynchronous dispatch awaits.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "kq/core/notice_argument.h"
#include "kq/core/notice_result.h"
#include "kq/core/object_ex.h"
#include "platform/base/tasks/task.h"

namespace kq {

class Library;
class ModuleClass;

// One method that notices can reach.
struct HandlerMethod {
  using Invoke = base::AnyTask (*)(const HandlerMethod& method, base::Object& target,
                                   NoticeResult& result, base::Args arguments);

  std::string name;
  const ModuleClass* owner = nullptr;
  Invoke invoke = nullptr;
  alignas(void*) char pointer[2 * sizeof(void*)] = {};  // the member function
};

struct HandlerDeclaration {
  const HandlerMethod* method;
  std::string notice;
  int priority = 0;
  bool once = false;
};

class ModuleClass {
 public:
  ModuleClass(const Library& library, std::string fullName, const std::type_info& cppType)
      : library(library), fullName(std::move(fullName)), cppType(cppType) {}
  ModuleClass(const ModuleClass&) = delete;

  // A method that the class itself declares, or null.
  const HandlerMethod* FindMethod(std::string_view name) const;

  const Library& library;
  const std::string fullName;
  const std::type_info& cppType;
  std::shared_ptr<base::Object> (*create)() = nullptr;
  std::vector<std::unique_ptr<HandlerMethod>> methods;
  std::vector<HandlerDeclaration> declarations;
  bool singleton = false;  // registry-owned although it declares no handler
};

template <class T>
class ModuleBuilder {
 public:
  explicit ModuleBuilder(ModuleClass& type) : _type(type) {}

  // The method may be one that T inherits.
  template <class C, class R, class... Parameters>
    requires std::is_base_of_v<C, T>
  ModuleBuilder& Handler(std::string_view name, R (C::*method)(NoticeResult&, Parameters...)) {
    static_assert(std::is_void_v<R> || std::is_base_of_v<base::AnyTask, R>);
    static_assert(sizeof method <= sizeof(HandlerMethod::pointer));
    auto handler = std::make_unique<HandlerMethod>();
    handler->name = name;
    handler->owner = &_type;
    handler->invoke = &Call<C, R, Parameters...>;
    std::memcpy(handler->pointer, &method, sizeof method);
    _last = handler.get();
    _type.methods.push_back(std::move(handler));
    return *this;
  }

  // Subscribes the last method at registration.
  ModuleBuilder& On(std::string_view notice, int priority = 0, bool once = false) {
    _type.declarations.push_back({_last, std::string(notice), priority, once});
    return *this;
  }

 private:
  template <class C, class R, class... Parameters>
  static base::AnyTask Call(const HandlerMethod& handler, base::Object& target,
                            NoticeResult& result, base::Args arguments) {
    using Pointer = R (C::*)(NoticeResult&, Parameters...);
    if (arguments.size() != sizeof...(Parameters)) {
      detail::ThrowCount(handler.owner->fullName, handler.name, sizeof...(Parameters),
                         arguments.size());
    }
    Pointer method;
    std::memcpy(&method, handler.pointer, sizeof method);
    C& self = static_cast<T&>(target);
    return [&]<size_t... I>(std::index_sequence<I...>) -> base::AnyTask {
      const auto name = [&] { return handler.owner->fullName + "." + handler.name; };
      if constexpr (std::is_void_v<R>) {
        (self.*method)(result, NoticeArgument<Parameters>(arguments[I], name, I + 1)...);
        return {};
      } else {
        return (self.*method)(result, NoticeArgument<Parameters>(arguments[I], name, I + 1)...);
      }
    }(std::index_sequence_for<Parameters...>());
  }

  ModuleClass& _type;
  const HandlerMethod* _last = nullptr;
};

// A library's module classes in declaration order. Built once, never reset.
class Library {
 public:
  // "kq", "kq.ulib", or a game's own name.
  explicit Library(std::string name);
  Library(const Library&) = delete;

  template <class T>
  ModuleBuilder<T> Module(std::string_view fullName) {
    static_assert(std::is_base_of_v<base::Object, T>);
    auto& type = Add(fullName, typeid(T));
    type.create = [] { return std::static_pointer_cast<base::Object>(std::make_shared<T>()); };
    return ModuleBuilder<T>(type);
  }

  // A class that belongs to the library but that the registry never makes: one whose single
  // instance is handed in (`Util::AddInstance`), or one that only names its library to
  // `Util::Init`.
  template <class T>
  void Member(std::string_view fullName, bool singleton = false) {
    static_assert(std::is_base_of_v<base::Object, T>);
    Add(fullName, typeid(T)).singleton = singleton;
  }

  // A class that the registry owns without its declaring a handler.
  template <class T>
  void Singleton(std::string_view fullName) {
    Module<T>(fullName);
    _classes.back()->singleton = true;
  }

  const std::string& Name() const { return _name; }
  // The last part of the name.
  std::string ShortName() const;
  const std::vector<std::unique_ptr<ModuleClass>>& Classes() const { return _classes; }

 private:
  ModuleClass& Add(std::string_view fullName, const std::type_info& cppType);

  std::string _name;
  std::vector<std::unique_ptr<ModuleClass>> _classes;
};

// The description of a class of a library that has been built, or null.
const ModuleClass* FindModuleClass(const std::type_info& cppType);
const ModuleClass* FindModuleClass(std::string_view fullName);
// Every library built so far, in the order in which they were built.
std::vector<const Library*> Libraries();

template <class T>
const ModuleClass& ModuleOf() {
  const ModuleClass* type = FindModuleClass(typeid(T));
  if (!type) detail::ThrowUndescribed(typeid(T));
  return *type;
}

}  // namespace kq
