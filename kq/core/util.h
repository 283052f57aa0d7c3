// The notice bus and the module registry: every kq service is a module whose handlers answer named
// notices, and code that needs a service sends the notice through `kq::Util`. Handlers run in
// descending priority, equal priorities in the order in which they were (re)subscribed; each may
// write the result and stop the dispatch. Main thread only: nothing here takes a lock.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kq/core/module.h"

namespace kq {

// One subscription in a notice's list. Recycled, like the result records.
class NoticeHandler {
 public:
  static NoticeHandler* Instance(std::string className, std::shared_ptr<base::Object> module,
                                 int priority, bool once);
  void Restore();

  std::string ClassName;
  std::shared_ptr<base::Object> Module;  // null: the class's registry instance
  int Priority = 0;
  bool Once = false;

 private:
  friend class NoticeBus;
  void* _entry = nullptr;  // the bus's record of the class
  bool _pooled = false;
};

namespace Util {

inline constexpr std::string_view Name = "kq";
inline constexpr std::string_view Verison = "1.0.0";

using Classes = std::span<const ModuleClass* const>;

// The library's start-up: the console logger first, then kq's other modules, then for each given
// class that class and the rest of its library.
void Init(Classes classes = {});

void RegisterModule(const ModuleClass& type);
void RegisterModule(const Library& library, Classes excluded = {});
void RegisterSingleton(const Library& library);
// Every built library whose short or full name is listed.
void RegisterSingleton(const std::vector<std::string>& libraryNames);

void SetSingleton(const ModuleClass& type);
template <class T>
void SetSingleton() {
  SetSingleton(ModuleOf<T>());
}

// Registers the object as the one instance of its class; a second, different one throws.
void AddInstance(const std::shared_ptr<base::Object>& object);
// Made on first use; null unless the class may have a registry instance.
std::shared_ptr<base::Object> Instance(std::string_view fullName);
std::shared_ptr<base::Object> Instance(const ModuleClass& type);
template <class T>
std::shared_ptr<T> Instance() {
  auto instance = Instance(ModuleOf<T>());
  if (instance && !dynamic_cast<T*>(instance.get())) {
    throw base::TypeError("the instance of " + ModuleOf<T>().fullName + " is of another class");
  }
  return std::static_pointer_cast<T>(instance);
}
void DelInstance(std::string_view fullName);
void DelInstance(const ModuleClass& type);
template <class T>
void DelInstance() {
  DelInstance(ModuleOf<T>());
}

// The subscription primitive. False when the class is already last among its priority.
bool AddNotice(std::string_view className, std::shared_ptr<base::Object> module,
               std::string_view notice, const HandlerMethod& method, int priority, bool once);
// By the name of a method that the object's own class declares; false when it has none.
bool AddNotice(const std::shared_ptr<base::Object>& module, std::string_view notice,
               std::string_view methodName, int priority = 0, bool once = false);
// An empty list ends every subscription of the class.
void RemoveNotices(std::string_view className, const std::vector<std::string>& notices = {});
void RemoveNotices(const base::Object& module, const std::vector<std::string>& notices = {});

// How many classes have a registry instance now.
size_t InstanceCount();

// The current subscriptions to a notice, in calling order.
std::vector<const NoticeHandler*> Handlers(std::string_view notice);

// Null when nobody answers. A handler's failure reaches the caller.
base::Value NotifyArgs(std::string_view notice, base::Args arguments);
// Awaits each handler that returns a task before it goes on; resumes where it was awaited.
base::Task<base::Value> NotifyAsyncArgs(std::string notice, base::List arguments);

template <class... Ts>
base::Value Notify(std::string_view notice, const Ts&... arguments) {
  const base::Value values[] = {base::Value(arguments)..., base::Value()};
  return NotifyArgs(notice, {values, sizeof...(Ts)});
}

// The result as T. Null gives an empty T where T can be empty; another type throws.
template <class T, class... Ts>
  requires(!std::is_same_v<T, base::Value>)
T Notify(std::string_view notice, const Ts&... arguments) {
  base::Value result = Notify(notice, arguments...);
  if constexpr (requires { T(nullptr); } || requires { T(std::nullopt); }) {
    if (result.IsNull()) return T{};
  }
  return result.As<T>();
}

template <class... Ts>
base::Task<base::Value> NotifyAsync(std::string_view notice, const Ts&... arguments) {
  return NotifyAsyncArgs(std::string(notice), base::List{base::Value(arguments)...});
}

// "kq_1", "kq_2", ...: the next id of this process.
std::string NewID();

bool IsKQInfoLogged();

// Whole milliseconds since Init.
double TimeRunning();

}  // namespace Util
}  // namespace kq
