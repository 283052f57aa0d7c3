/*
 * Keeps the process-wide index of libraries and their module classes, and raises the errors of
 * handler calls. A Library enters itself when constructed, and Add then enters its classes by C++
 * type and by full name, which the FindModuleClass overloads search. One mutex guards these
 * tables.
 */
#include "kq/core/module.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "platform/base/text/strings.h"

namespace kq {
namespace {

// Libraries are built once and never reset, so their classes can be found from anywhere.
struct Index {
  std::mutex mutex;
  std::map<std::type_index, const ModuleClass*> byType;
  std::map<std::string, const ModuleClass*, std::less<>> byName;
  std::vector<const Library*> libraries;
};

// Built on first use, so a library constructed during static initialization finds it ready.
Index& TheIndex() {
  static Index index;
  return index;
}

}  // namespace

const HandlerMethod* ModuleClass::FindMethod(std::string_view name) const {
  for (const auto& method : methods) {
    if (method->name == name) return method.get();
  }
  return nullptr;
}

Library::Library(std::string name) : _name(std::move(name)) {
  Index& index = TheIndex();
  std::lock_guard lock(index.mutex);
  // The index keeps this address, so a library must stay where it was constructed.
  index.libraries.push_back(this);
}

std::vector<const Library*> Libraries() {
  Index& index = TheIndex();
  std::lock_guard lock(index.mutex);
  // Returns a copy, so callers can loop without holding the lock and may call the lookups, which
  // take it again.
  return index.libraries;
}

// The part after the last dot: "a.b.c" gives "c", and a name without a dot is returned whole.
std::string Library::ShortName() const {
  const size_t dot = _name.rfind('.');
  return dot == std::string::npos ? _name : _name.substr(dot + 1);
}

ModuleClass& Library::Add(std::string_view fullName, const std::type_info& cppType) {
  auto& type =
      *_classes.emplace_back(std::make_unique<ModuleClass>(*this, std::string(fullName), cppType));
  Index& index = TheIndex();
  std::lock_guard lock(index.mutex);
  // Both the type and the name must be new. emplace does not overwrite, so the first description
  // stays when a second one throws.
  if (!index.byType.emplace(cppType, &type).second ||
      !index.byName.emplace(fullName, &type).second) {
    throw base::Error("the module class " + std::string(fullName) + " is described twice");
  }
  return type;
}

const ModuleClass* FindModuleClass(const std::type_info& cppType) {
  Index& index = TheIndex();
  std::lock_guard lock(index.mutex);
  auto found = index.byType.find(cppType);
  return found == index.byType.end() ? nullptr : found->second;
}

const ModuleClass* FindModuleClass(std::string_view fullName) {
  Index& index = TheIndex();
  std::lock_guard lock(index.mutex);
  auto found = index.byName.find(fullName);
  return found == index.byName.end() ? nullptr : found->second;
}

namespace detail {

void ThrowCount(const std::string& owner, const std::string& method, size_t wanted, size_t given) {
  throw base::ArgumentError(owner + "." + method + ": expected " + std::to_string(wanted) +
                            " arguments, got " + std::to_string(given));
}

// The message names both types, so a mismatch can be traced to its argument.
void ThrowArgument(const std::string& method, size_t index, const base::TypeInfo& wanted,
                   const base::Value& given) {
  throw base::TypeError(method + ": argument " + std::to_string(index) + ": expected " +
                        wanted.Name() + ", got " + given.TypeName());
}

void ThrowUndescribed(const std::type_info& type) {
  throw base::Error("no library describes the module class " + base::detail::ShortName(type));
}

}  // namespace detail
}  // namespace kq
