/*
 * Builds the class descriptions and finds them again by name or by instance. Each call that
 * describes a member goes through AddMember, which creates or reuses the member and remembers it
 * in _last. AddDoc, AddNames and AddCallback then work on _last, so they must directly follow the
 * member they annotate. Registry::Add publishes a class under its name, and ClassOfInstance maps a
 * dynamic type to its nearest described class through a cache that Add clears.
 */
#include "platform/base/types/registry.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <typeindex>

namespace base {
namespace {

// Guards instanceClasses, which even the const lookup ClassOfInstance fills.
std::mutex instanceClassesMutex;
std::unordered_map<std::type_index, const Class*> instanceClasses;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "a, b: fun(x: number, y: number), c" into its names: a comma inside brackets is a type's.
std::vector<ParameterName> ParseNames(std::string_view text, const Member& member) {
  std::vector<ParameterName> names;
  if (Trimmed(text).empty()) return names;
  const auto add = [&](std::string_view item) {
    // Splits at the first colon, so that "onDone: fun(ok: boolean)" gives the name "onDone" and
    // keeps the inner colon in the type. Without a colon, the whole item is the name.
    const size_t colon = item.find(':');
    const std::string_view name = Trimmed(item.substr(0, colon));
    const std::string_view type = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const bool plain = !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                       });
    // Refuses "2x", "a b", a name with nothing after its colon, and the empty item that a doubled
    // or trailing comma leaves.
    if ((!plain && name != "...") || (colon != std::string_view::npos && Trimmed(type).empty())) {
      throw Error(member.FullName() + ": \"" + std::string(item) + "\" is not a parameter name");
    }
    names.push_back({std::string(name), std::string(Trimmed(type))});
  };
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '<' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == '>' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      add(text.substr(start, i - start));
      start = i + 1;
    }
  }
  add(text.substr(start));
  return names;
}

}  // namespace

void detail::Describer::AddOverload(std::string_view name, bool isStatic, Callable callable,
                                    Defaults defaults) {
  // Without defaults the pointer stays as it was, and no empty list is allocated.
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

void detail::Describer::AddNames(std::string_view text) {
  if (!_last || _last->overloads.empty()) {
    throw Error(_type.Name() + ": names are given after the method or function they name");
  }
  Callable& overload = _last->overloads.back();
  auto names = ParseNames(text, *_last);
  const auto& signature = *overload.signature;
  // A method's object is its first parameter, and scripts do not pass it as an argument.
  const size_t object = _last->isStatic ? 0 : 1;
  // A method with 3 parameters in its signature needs 2 names, a static function with 3 needs all
  // 3. The min keeps the unsigned subtraction from wrapping when the signature has no parameters.
  const size_t count = signature.parameters.size() - std::min(object, signature.parameters.size());
  // The rest parameter may be named but need not be: with a count of 2, a variadic overload
  // accepts both "a, b" and "a, b, ...".
  const bool namesRest = signature.variadic && !names.empty() && names.back().name == "...";
  if (names.size() != count + (namesRest ? 1 : 0)) {
    throw Error(_last->FullName() + ": " + std::to_string(names.size()) + " parameter names for " +
                std::to_string(count) + " parameters");
  }
  overload.names = std::make_shared<const std::vector<ParameterName>>(std::move(names));
}

void detail::Describer::AddCallback(std::string_view parameters, std::string_view results) {
  if (!_last || !_last->getter || _last->Type().shape != TypeInfo::Shape::Function) {
    throw Error((_last ? _last->FullName() : _type.Name()) + ": only a callback has a callback");
  }
  // "index: integer, selected" with the results "boolean" becomes "fun(index: integer, selected:
  // any): boolean".
  std::string type = "fun(";
  for (const ParameterName& each : ParseNames(parameters, *_last)) {
    if (type.back() != '(') type += ", ";
    type += each.name + ": " + (each.type.empty() ? "any" : each.type);
  }
  type += ")";
  if (!results.empty()) type += ": " + std::string(results);
  _last->callback = std::move(type);
}

Member& detail::Describer::AddMember(std::string_view name, Member::Role role, bool isStatic) {
  for (const auto& member : _type.members) {
    // A static and an instance member may share a name. Within one of the two, only a method may
    // come again, and it then gains an overload; any other repetition throws.
    if (member->name != name || member->isStatic != isStatic) continue;
    if (role == Member::Role::Method && member->role == role) return *(_last = member.get());
    throw Error(member->FullName() + " is described twice");
  }
  // Members are allocated one by one, so _last and the returned reference stay valid while the
  // vector grows.
  auto& member = *_type.members.emplace_back(new Member{std::string(name), &_type, role, isStatic});
  member.extension = _extension;
  return *(_last = &member);
}

void Registry::Include(void (*describe)(Registry&)) {
  if (std::find(_included.begin(), _included.end(), describe) != _included.end()) return;
  // Noted before the call, so that two libraries that include each other do not recurse without
  // end.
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
  // The dot makes the match start at a whole part: "Dice" finds "Game.Dice" but not
  // "Game.BigDice". If "Test.Dice" is described as well, the short name is ambiguous and gives
  // null.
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
  // A new slot is null, which marks a type not looked up since the cache was last cleared. The
  // reference points into the map, so the lock is held until the answer is written.
  const base::Class*& best = instanceClasses[typeid(object)];
  if (best) return *best;
  // Starts at the most general answer and only moves to classes derived from it, so the order of
  // _classes does not matter. An undescribed class derived from Dice ends at Dice, whether Dice or
  // its base Behaviour comes first.
  best = &ClassOf<Object>();
  for (const base::Class* type : _classes) {
    if (type->form != base::Class::Form::Object || !type->isInstance(object)) continue;
    if (type->cppType == typeid(object)) return *(best = type);
    if (type->IsA(*best)) best = type;
  }
  return *best;
}

Class& Registry::Add(base::Class& type, std::string_view name) {
  // Refuses a type that is described a second time as well as a name that is already taken by
  // another type.
  if (type.described || !_byName.emplace(name, &type).second) {
    throw Error(std::string(name) + " is described twice");
  }
  type.name = name;
  type.described = true;
  _classes.push_back(&type);
  std::lock_guard lock(instanceClassesMutex);
  // A cached answer may be too general now: an instance that resolved to a base class may belong
  // to the class just added.
  instanceClasses.clear();
  return type;
}

Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace base
