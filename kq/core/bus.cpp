/*
 * Delivers named notices to handler methods and keeps one instance of each module class that needs
 * one. A subscription lives in two tables: the class entry holds the method to call, and the
 * notice entry holds a pooled record that fixes the calling order. A dispatch copies the notice's
 * records, then looks up each method and target again just before its call, so handlers may
 * subscribe and unsubscribe while it runs. Results and records come from free lists and go back to
 * them through Restore.
 */
#include <memory>
#include <unordered_map>

#include "kq/core/kq_settings.h"
#include "kq/core/util.h"
#include "kq/kq_library.h"
#include "kq/log/logging.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/system/settings.h"

namespace kq {
namespace {

// Together with std::equal_to<> this lets the tables be searched by string_view without building a
// std::string for each lookup.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Entries sit on the heap, so the pointers that records, methods and visits keep to them stay
// valid when a table rehashes.
template <class T>
using ByName = std::unordered_map<std::string, std::unique_ptr<T>, StringHash, std::equal_to<>>;

struct NoticeEntry {
  std::string name;
  std::vector<NoticeHandler*> handlers;  // by descending priority
};

// What the bus knows of one class full name: its handler methods (handlerMap), whether the
// registry may own an instance (typeMap) and that instance (instanceMap).
struct ClassEntry {
  std::string name;
  std::vector<std::pair<NoticeEntry*, const HandlerMethod*>> methods;
  // Null until SetSingleton names the class; while it is null, InstanceOf returns nothing.
  const ModuleClass* type = nullptr;
  std::shared_ptr<base::Object> instance;

  // Null means that the class does not subscribe to the notice, which is how Prepare notices a
  // subscription that ended during a dispatch.
  const HandlerMethod* MethodFor(const NoticeEntry* notice) const {
    for (const auto& [entry, method] : methods) {
      if (entry == notice) return method;
    }
    return nullptr;
  }
};

// A dispatch walks copies, so a record that a handler gives back can be recycled at once.
struct Visit {
  ClassEntry* type;
  // Null when the subscription names only a class; the target is then the instance held by the
  // class entry.
  std::shared_ptr<base::Object> module;
  bool once;
};

}  // namespace

class NoticeBus {
 public:
  // A record is either in the free list or in one notice's list, never in both, so each is deleted
  // once.
  ~NoticeBus() {
    for (NoticeHandler* handler : _freeHandlers) delete handler;
    for (NoticeResult* result : _freeResults) delete result;
    for (auto& [name, notice] : _notices) {
      for (NoticeHandler* handler : notice->handlers) delete handler;
    }
  }

  // Creates the entry when the name is new. FindClass is for callers that only ask, so that a
  // query adds nothing to the table. Notice and FindNotice divide the work in the same way.
  ClassEntry& Class(std::string_view name) {
    auto found = _classes.find(name);
    if (found != _classes.end()) return *found->second;
    auto& entry = _classes[std::string(name)] = std::make_unique<ClassEntry>();
    entry->name = name;
    return *entry;
  }
  ClassEntry* FindClass(std::string_view name) {
    auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second.get();
  }
  size_t InstanceCount() const {
    return std::count_if(_classes.begin(), _classes.end(),
                         [](const auto& entry) { return entry.second->instance != nullptr; });
  }

  NoticeEntry& Notice(std::string_view name) {
    auto found = _notices.find(name);
    if (found != _notices.end()) return *found->second;
    auto& entry = _notices[std::string(name)] = std::make_unique<NoticeEntry>();
    entry->name = name;
    return *entry;
  }
  NoticeEntry* FindNotice(std::string_view name) {
    auto found = _notices.find(name);
    return found == _notices.end() ? nullptr : found->second.get();
  }

  // Keeps at most one record for each pair of class and notice: subscribing again replaces the
  // method and moves the existing record. Returns whether the list of handlers was changed, which
  // RegisterModule uses to decide whether to log.
  bool Subscribe(ClassEntry& type, std::shared_ptr<base::Object> module, NoticeEntry& notice,
                 const HandlerMethod& method, int priority, bool once) {
    auto known = std::find_if(type.methods.begin(), type.methods.end(),
                              [&](const auto& pair) { return pair.first == &notice; });
    if (known != type.methods.end()) {
      known->second = &method;
    } else {
      type.methods.emplace_back(&notice, &method);
    }

    auto& list = notice.handlers;
    auto record = std::find_if(list.begin(), list.end(),
                               [&](NoticeHandler* handler) { return handler->_entry == &type; });
    NoticeHandler* handler;
    if (record == list.end()) {
      handler = NoticeHandler::Instance(type.name, std::move(module), priority, once);
      handler->_entry = &type;
    } else {
      handler = *record;
      // A record that is already last and keeps its priority would be put back in the same place,
      // so this counts as no change.
      if (handler->Priority == priority && record + 1 == list.end()) return false;
      handler->Module = std::move(module);
      handler->Priority = priority;
      handler->Once = once;
      list.erase(record);
    }
    // Searches from the end, so equal priorities stay in order of subscription. With priorities 5,
    // 3, 3, 1 and a new 3, the index goes from 4 to 3 and stops there, because the 3 before it is
    // not lower; the result is 5, 3, 3, 3, 1.
    size_t at = list.size();
    while (at > 0 && list[at - 1]->Priority < priority) --at;
    list.insert(list.begin() + static_cast<ptrdiff_t>(at), handler);
    return true;
  }

  void Unsubscribe(ClassEntry& type, NoticeEntry& notice) {
    std::erase_if(type.methods, [&](const auto& pair) { return pair.first == &notice; });
    auto& list = notice.handlers;
    auto record = std::find_if(list.begin(), list.end(),
                               [&](NoticeHandler* handler) { return handler->_entry == &type; });
    if (record == list.end()) return;
    NoticeHandler* handler = *record;
    // The record must leave the list before Restore, which blanks it and offers it for reuse by
    // another subscription.
    list.erase(record);
    handler->Restore();
  }

  // Creates the instance on first need and keeps it for later calls. Null when the class was never
  // passed to SetSingleton, or has neither an instance nor a create function.
  std::shared_ptr<base::Object> InstanceOf(ClassEntry& type) {
    if (!type.type) return nullptr;
    if (!type.instance && type.type->create) type.instance = type.type->create();
    return type.instance;
  }

  // The snapshot of one dispatch. Nested dispatches each take the next; buffers are kept.
  std::vector<Visit>& TakeSnapshot() {
    // Each buffer has its own allocation, so the reference an outer dispatch holds survives when a
    // nested one makes this list grow.
    if (_depth == _snapshots.size()) _snapshots.push_back(std::make_unique<std::vector<Visit>>());
    return *_snapshots[_depth++];
  }
  // Buffers must come back in the reverse order of taking, since only the depth is counted.
  // Clearing drops the references to modules but keeps the capacity for the next dispatch.
  void GiveBackSnapshot(std::vector<Visit>& snapshot) {
    snapshot.clear();
    --_depth;
  }

  static void Fill(std::vector<Visit>& visits, const NoticeEntry& notice) {
    for (NoticeHandler* handler : notice.handlers) {
      visits.push_back({static_cast<ClassEntry*>(handler->_entry), handler->Module, handler->Once});
    }
  }

  // Whom a visit calls, or null to skip it. Ends a subscription that no longer has a target, and a
  // once-only one before its call.
  std::shared_ptr<base::Object> Prepare(const Visit& visit, NoticeEntry& notice,
                                        const HandlerMethod*& method) {
    // Looked up now and not when the snapshot was taken, so a handler removed by an earlier one in
    // the same dispatch is skipped.
    method = visit.type->MethodFor(&notice);
    if (!method) return nullptr;
    auto target = visit.module ? visit.module : InstanceOf(*visit.type);
    // Ending a once-only subscription before the call keeps a nested dispatch of the same notice
    // from running it again. The target is already held here, so it outlives the removed record.
    if (!target || visit.once) Unsubscribe(*visit.type, notice);
    return target;
  }

  int64_t _runningSince = base::Clock::UptimeMilliseconds();
  uint64_t _uidSeed = 0;
  bool _infoLogged = false;
  std::vector<NoticeResult*> _freeResults;
  std::vector<NoticeHandler*> _freeHandlers;

 private:
  ByName<ClassEntry> _classes;
  ByName<NoticeEntry> _notices;
  std::vector<std::unique_ptr<std::vector<Visit>>> _snapshots;
  size_t _depth = 0;
};

namespace {
NoticeBus& Bus() { return base::Global<NoticeBus>(); }
}  // namespace

// Reuses a result from the free list when there is one. Restore blanked it on its way in, so only
// the pooled flag needs resetting.
NoticeResult* NoticeResult::Instance() {
  auto& pool = Bus()._freeResults;
  if (pool.empty()) return new NoticeResult();
  NoticeResult* result = pool.back();
  pool.pop_back();
  result->_pooled = false;
  return result;
}

void NoticeResult::Restore() {
  Data = nullptr;
  IsStopped = false;
  // A second Restore stops here; otherwise the same pointer would enter the free list twice and be
  // handed to two dispatches.
  if (_pooled) return;
  _pooled = true;
  Bus()._freeResults.push_back(this);
}

NoticeHandler* NoticeHandler::Instance(std::string className, std::shared_ptr<base::Object> module,
                                       int priority, bool once) {
  auto& pool = Bus()._freeHandlers;
  NoticeHandler* handler;
  if (pool.empty()) {
    handler = new NoticeHandler();
  } else {
    handler = pool.back();
    pool.pop_back();
  }
  handler->_pooled = false;
  handler->ClassName = std::move(className);
  handler->Module = std::move(module);
  handler->Priority = priority;
  handler->Once = once;
  return handler;
}

void NoticeHandler::Restore() {
  ClassName.clear();
  // Drops the reference to the module at once, so a record waiting in the free list does not keep
  // it alive.
  Module = nullptr;
  Priority = 0;
  Once = false;
  _entry = nullptr;
  if (_pooled) return;
  _pooled = true;
  Bus()._freeHandlers.push_back(this);
}

namespace Util {

// Restarts the running time and registers this library first, then each given class followed by
// the rest of its own library. Within one priority, that is also the order in which handlers are
// called.
void Init(Classes classes) {
  Bus()._runningSince = base::Clock::UptimeMilliseconds();
  const Library& library = KqLibrary();
  // The class described first in the library is registered ahead of the others, then excluded from
  // the pass over the whole library so that it is not subscribed again. The library must therefore
  // describe at least one class.
  const ModuleClass& logger = *library.Classes().front();
  RegisterModule(logger);
  const ModuleClass* excluded[] = {&logger};
  RegisterModule(library, excluded);
  RegisterSingleton(library);
  for (const ModuleClass* type : classes) {
    RegisterModule(*type);
    const ModuleClass* self[] = {type};
    RegisterModule(type->library, self);
    RegisterSingleton(type->library);
  }
}

// Subscribes the class by name with no module, so its instance is created when a notice first
// needs it. A class with no declarations is not made known to the bus here; RegisterSingleton does
// that for those marked as singletons.
void RegisterModule(const ModuleClass& type) {
  bool changed = false;
  for (const HandlerDeclaration& declaration : type.declarations) {
    SetSingleton(type);
    changed |= AddNotice(type.fullName, nullptr, declaration.notice, *declaration.method,
                         declaration.priority, declaration.once);
  }
  if (!changed) return;
  NoticeBus& bus = Bus();
  if (!bus._infoLogged) {
    // Set before logging, so that a registration reached from within the Debug call cannot write
    // the banner a second time.
    bus._infoLogged = true;
    const std::string& maintainer = base::Settings<KqSettings>().maintainer;
    Debug(std::string(Name) + " " + std::string(Verison) +
          (maintainer.empty() ? "" : ", maintained by " + maintainer));
  }
  Debug("Module registered : " + type.fullName);
}

void RegisterModule(const Library& library, Classes excluded) {
  for (const auto& type : library.Classes()) {
    if (std::find(excluded.begin(), excluded.end(), type.get()) == excluded.end()) {
      RegisterModule(*type);
    }
  }
}

void RegisterSingleton(const Library& library) {
  for (const auto& type : library.Classes()) {
    if (!type->singleton) continue;
    SetSingleton(*type);
    Debug("Singleton registered : " + type->fullName);
  }
}

void RegisterSingleton(const std::vector<std::string>& libraryNames) {
  // Works on a copy of the list, so the lock in Libraries is not held while classes are
  // registered.
  for (const Library* library : Libraries()) {
    if (std::find_if(libraryNames.begin(), libraryNames.end(), [&](const std::string& name) {
          return name == library->Name() || name == library->ShortName();
        }) != libraryNames.end()) {
      RegisterSingleton(*library);
    }
  }
}

// Allows the bus to own an instance of the class. It creates none, and an instance already present
// is kept.
void SetSingleton(const ModuleClass& type) { Bus().Class(type.fullName).type = &type; }

// Takes over an object made elsewhere as its class's instance. A class that SetSingleton has not
// named is ignored, the same object may be given again, and a different second object throws.
void AddInstance(const std::shared_ptr<base::Object>& object) {
  const base::Object& instance = *object;
  const ModuleClass* type = FindModuleClass(typeid(instance));
  ClassEntry* entry = type ? Bus().FindClass(type->fullName) : nullptr;
  if (!entry || !entry->type) return;
  if (entry->instance && entry->instance != object) {
    throw base::Error("the count of " + type->fullName + "'instance is more than 1");
  }
  entry->instance = object;
}

std::shared_ptr<base::Object> Instance(std::string_view fullName) {
  ClassEntry* entry = Bus().FindClass(fullName);
  return entry ? Bus().InstanceOf(*entry) : nullptr;
}

std::shared_ptr<base::Object> Instance(const ModuleClass& type) { return Instance(type.fullName); }

// Only drops the bus's own reference. Subscriptions stay, so the next notice for a subscription
// without a module can create a new instance.
void DelInstance(std::string_view fullName) {
  if (ClassEntry* entry = Bus().FindClass(fullName)) entry->instance = nullptr;
}

void DelInstance(const ModuleClass& type) { DelInstance(type.fullName); }

bool AddNotice(std::string_view className, std::shared_ptr<base::Object> module,
               std::string_view notice, const HandlerMethod& method, int priority, bool once) {
  NoticeBus& bus = Bus();
  return bus.Subscribe(bus.Class(className), std::move(module), bus.Notice(notice), method,
                       priority, once);
}

bool AddNotice(const std::shared_ptr<base::Object>& module, std::string_view notice,
               std::string_view methodName, int priority, bool once) {
  if (!module) return false;
  const base::Object& instance = *module;
  const ModuleClass* type = FindModuleClass(typeid(instance));
  const HandlerMethod* method = type ? type->FindMethod(methodName) : nullptr;
  if (!method) return false;
  // Must come before AddInstance, which ignores a class whose type is not set.
  SetSingleton(*type);
  AddInstance(module);
  return AddNotice(type->fullName, module, notice, *method, priority, once);
}

// An empty list of notices means every notice the class subscribes to. Unknown names, and notices
// it does not subscribe to, are passed over.
void RemoveNotices(std::string_view className, const std::vector<std::string>& notices) {
  NoticeBus& bus = Bus();
  ClassEntry* type = bus.FindClass(className);
  if (!type) return;
  // Collected first because Unsubscribe erases from the same methods vector that the loop below
  // reads.
  std::vector<NoticeEntry*> listed;
  if (notices.empty()) {
    for (const auto& [notice, method] : type->methods) listed.push_back(notice);
  } else {
    for (const std::string& name : notices) {
      NoticeEntry* notice = bus.FindNotice(name);
      if (notice && type->MethodFor(notice)) listed.push_back(notice);
    }
  }
  for (NoticeEntry* notice : listed) bus.Unsubscribe(*type, *notice);
}

void RemoveNotices(const base::Object& module, const std::vector<std::string>& notices) {
  if (const ModuleClass* type = FindModuleClass(typeid(module))) {
    RemoveNotices(type->fullName, notices);
  }
}

size_t InstanceCount() { return Bus().InstanceCount(); }

// These point at the live records, which are blanked and reused once unsubscribed, so callers
// should read them at once and not keep them.
std::vector<const NoticeHandler*> Handlers(std::string_view notice) {
  NoticeEntry* entry = Bus().FindNotice(notice);
  if (!entry) return {};
  return {entry->handlers.begin(), entry->handlers.end()};
}

// Calls the handlers in order until one sets IsStopped, and returns what they left in Data, or an
// empty value when nobody subscribes. Tasks returned by handlers are not awaited here.
base::Value NotifyArgs(std::string_view notice, base::Args arguments) {
  NoticeBus& bus = Bus();
  NoticeEntry* entry = bus.FindNotice(notice);
  if (!entry || entry->handlers.empty()) return {};
  NoticeResult* result = NoticeResult::Instance();
  std::vector<Visit>& snapshot = bus.TakeSnapshot();
  // Runs on a throw as well, so a failing handler leaves neither the snapshot depth nor the result
  // behind. On a normal return, Data has been moved out before the result is blanked.
  base::ScopeExit giveBack([&] {
    bus.GiveBackSnapshot(snapshot);
    result->Restore();
  });
  NoticeBus::Fill(snapshot, *entry);
  for (const Visit& visit : snapshot) {
    const HandlerMethod* method;
    auto target = bus.Prepare(visit, *entry, method);
    if (!target) continue;
    method->invoke(*method, *target, *result, arguments);
    if (result->IsStopped) break;
  }
  return std::move(result->Data);
}

// Like NotifyArgs, but waits for each handler before calling the next. The name and arguments are
// taken by value because the coroutine may outlive the caller's own.
base::Task<base::Value> NotifyAsyncArgs(std::string notice, base::List arguments) {
  NoticeBus& bus = Bus();
  NoticeEntry* entry = bus.FindNotice(notice);
  if (!entry || entry->handlers.empty()) co_return base::Value();
  NoticeResult* result = NoticeResult::Instance();
  base::ScopeExit giveBack([&] { result->Restore(); });
  // A local list, not a shared buffer: dispatches that suspend can finish in any order, while
  // shared buffers must be given back last in, first out.
  std::vector<Visit> snapshot;
  NoticeBus::Fill(snapshot, *entry);
  for (const Visit& visit : snapshot) {
    const HandlerMethod* method;
    auto target = bus.Prepare(visit, *entry, method);
    if (!target) continue;
    base::AnyTask work = method->invoke(*method, *target, *result, arguments);
    // Work that has already finished is not awaited, so a chain of immediate handlers runs through
    // without suspending.
    if (!work.IsDone()) {
      base::TaskSource<> done;
      work.OnDone([done] { done.Succeed(); });
      co_await done.GetTask();
    }
    // A failed handler ends the dispatch with its error, and the handlers after it are not called.
    work.ThrowIfFailed();
    if (result->IsStopped) break;
  }
  co_return std::move(result->Data);
}

// Counts up from the seed, so the first result is "kq_1" and the next "kq_2".
std::string NewID() { return "kq_" + std::to_string(++Bus()._uidSeed); }

bool IsKQInfoLogged() { return Bus()._infoLogged; }

// Milliseconds since the last Init, or since the bus was created when Init has not run.
double TimeRunning() {
  return static_cast<double>(base::Clock::UptimeMilliseconds() - Bus()._runningSince);
}

}  // namespace Util
}  // namespace kq
