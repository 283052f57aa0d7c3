#include "platform/base/types/registry.h"

#include <algorithm>
#include <mutex>
#include <typeindex>

namespace base {
namespace {

std::mutex instanceClassesMutex;
std::unordered_map<std::type_index, const Class*> instanceClasses;

}  // namespace

void detail::Describer::AddOverload(std::string_view name, bool isStatic, Callable callable,
                                    Defaults defaults) {
  if (defaults.size() > 0) callable.defaults = std::make_shared<const List>(defaults);
  AddMember(name, Member::Role::Method, isStatic).overloads.push_back(std::move(callable));
}

Member& detail::Describer::AddData(std::string_view name, Member::Role role, bool isStatic,
                                   Callable getter) {
  Member& member = AddMember(name, role, isStatic);
  member.getter = std::move(getter);
  return member;
}

void detail::Describer::AddDoc(std::string_view text) {
  std::string& doc = _last ? _last->doc : _type.doc;
  doc = text;
}

Member& detail::Describer::AddMember(std::string_view name, Member::Role role, bool isStatic) {
  for (const auto& member : _type.members) {
    if (member->name != name || member->isStatic != isStatic) continue;
    if (role == Member::Role::Method && member->role == role) return *(_last = member.get());
    throw Error(member->FullName() + " is described twice");
  }
  auto& member = *_type.members.emplace_back(new Member{std::string(name), &_type, role, isStatic});
  member.extension = _extension;
  return *(_last = &member);
}

void Registry::Include(void (*describe)(Registry&)) {
  if (std::find(_included.begin(), _included.end(), describe) != _included.end()) return;
  _included.push_back(describe);
  describe(*this);
}

ClassBuilder<void> Registry::Statics(std::string_view name) {
  if (auto known = _byName.find(std::string(name)); known != _byName.end()) {
    return ClassBuilder<void>(*known->second);
  }
  auto& type = *_statics.emplace_back(new base::Class(base::Class::Form::Statics, typeid(void)));
  return ClassBuilder<void>(Add(type, name));
}

const Class* Registry::Find(std::string_view name) const {
  if (auto known = _byName.find(std::string(name)); known != _byName.end()) return known->second;
  const std::string suffix = "." + std::string(name);
  const base::Class* found = nullptr;
  for (const base::Class* type : _classes) {
    if (!type->Name().ends_with(suffix)) continue;
    if (found) return nullptr;
    found = type;
  }
  return found;
}

const Class& Registry::ClassOfInstance(const Object& object) const {
  std::lock_guard lock(instanceClassesMutex);
  const base::Class*& best = instanceClasses[typeid(object)];
  if (best) return *best;
  best = &ClassOf<Object>();
  for (const base::Class* type : _classes) {
    if (type->form != base::Class::Form::Object || !type->isInstance(object)) continue;
    if (type->cppType == typeid(object)) return *(best = type);
    if (type->IsA(*best)) best = type;
  }
  return *best;
}

Class& Registry::Add(base::Class& type, std::string_view name) {
  if (type.described || !_byName.emplace(name, &type).second) {
    throw Error(std::string(name) + " is described twice");
  }
  type.name = name;
  type.described = true;
  _classes.push_back(&type);
  std::lock_guard lock(instanceClassesMutex);
  instanceClasses.clear();
  return type;
}

Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace base
