/*
 * Finds and calls the members of described classes at run time. A call collects pointers to the
 * receiver and the arguments, scores each overload against them, and runs the best one with
 * defaults filled in; if none fits, the parameters are checked again for the reasons, which go
 * into a TypeError. Properties take a similar path with a single getter or setter. Member lookup
 * and type tests climb the chain of base classes, nearest first.
 */
#include "platform/base/types/class.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/base/types/value.h"

namespace base {
namespace {

// A signature is limited to this many, so that arguments fit on the stack.
using detail::kMaxParameters;

// ArgumentFor returns a reference, so a missing argument needs an object that outlives the call.
const Value kNull{};

const Value* DefaultFor(const Callable& callable, size_t index) {
  // Defaults line up with the end of the parameters. With 7 parameters and 4 defaults, index 3 is
  // 4 from the end and gets the first default; index 2 is 5 from the end and has none.
  const size_t fromEnd = callable.signature->parameters.size() - index;
  const auto& defaults = callable.defaults;
  return defaults && fromEnd <= defaults->size()
             ? &*(defaults->end() - static_cast<std::ptrdiff_t>(fromEnd))
             : nullptr;
}

// An explicit nil also asks for the default, unless the parameter can hold it.
const Value& ArgumentFor(const Callable& callable, ArgPointers arguments, size_t index) {
  if (index < arguments.size() &&
      (!arguments[index]->IsNull() || callable.signature->parameters[index]->nullable)) {
    return *arguments[index];
  }
  const Value* fallback = DefaultFor(callable, index);
  return fallback ? *fallback : kNull;
}

}  // namespace

std::string detail::ShortName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  // Template arguments go first, as a "::" within them would mislead the search for the last
  // colon. Without a colon, npos + 1 is 0 and the whole name stays.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

// 0 means that the call does not fit. Fits count double and the right number of arguments just 1,
// which therefore decides between equal fits: called with nothing, an overload without parameters
// gets 2 and one with a defaulted parameter 1.
int Callable::Score(ArgPointers arguments) const {
  const auto parameters = signature->parameters;
  if (arguments.size() > parameters.size() && !signature->variadic) return 0;
  int score = 1;
  for (size_t i = 0; i < parameters.size(); ++i) {
    const auto fit = parameters[i]->Match(ArgumentFor(*this, arguments, i));
    if (fit == TypeInfo::Fit::No) return 0;
    if (i < arguments.size()) score += 2 * static_cast<int>(fit);
  }
  return score + (arguments.size() == parameters.size());
}

// `first` is the number of the first argument: 0 if that is self, 1 for a static member. If each
// parameter accepts its argument, the count is left as the reason.
std::string Callable::Explain(ArgPointers arguments, int first) const {
  const auto parameters = signature->parameters;
  for (size_t i = 0; i < parameters.size(); ++i) {
    try {
      parameters[i]->Check(ArgumentFor(*this, arguments, i));
    } catch (const TypeError& error) {
      const size_t number = i + first;
      return (number == 0 ? "self" : "argument " + std::to_string(number)) + ": " + error.what();
    }
  }
  return "takes at most " + std::to_string(parameters.size() + first - 1) + " arguments, got " +
         std::to_string(arguments.size() + first - 1);
}

Value Callable::Invoke(ArgPointers arguments) const {
  const size_t count = signature->parameters.size();
  if (!defaults && arguments.size() >= count) return signature->invoke(*this, arguments);

  // Surplus arguments of a variadic signature need the vector, so that those past `count` are
  // passed on; otherwise the stack array is enough. Both hold pointers to the caller's values, the
  // defaults or kNull.
  const Value* few[kMaxParameters];
  std::vector<const Value*> many;
  if (arguments.size() > count) many.assign(arguments.begin(), arguments.end());
  const std::span<const Value*> filled = many.empty() ? std::span(few, count) : std::span(many);
  for (size_t i = 0; i < count; ++i) filled[i] = &ArgumentFor(*this, arguments, i);
  return signature->invoke(*this, filled);
}

std::string Member::FullName() const { return owner->Name() + "." + name; }

const Callable& Member::Choose(ArgPointers arguments) const {
  const Callable* best = nullptr;
  int bestScore = 0;
  for (const Callable& overload : overloads) {
    // The strict comparison, starting from 0, leaves out overloads that do not fit and lets the
    // first of equals win.
    if (const int score = overload.Score(arguments); score > bestScore) {
      best = &overload;
      bestScore = score;
    }
  }
  if (best) return *best;

  // Those that take this many arguments are the likely meant ones.
  std::vector<const Callable*> meant;
  for (const Callable& overload : overloads) {
    if (overload.signature->parameters.size() == arguments.size()) meant.push_back(&overload);
  }
  if (meant.empty()) {
    for (const Callable& overload : overloads) meant.push_back(&overload);
  }
  std::string reasons;
  for (const Callable* overload : meant) {
    const std::string reason = overload->Explain(arguments, isStatic);
    if (reasons.find(reason) == reasons.npos) reasons += (reasons.empty() ? "" : "; or ") + reason;
  }
  throw TypeError(FullName() + ": " + (reasons.empty() ? "is no method" : reasons));
}

Value Member::Call(const Value& self, Args arguments) const {
  std::vector<const Value*> pointers;
  if (!isStatic) pointers.push_back(&self);
  for (const Value& argument : arguments) pointers.push_back(&argument);
  const Callable& chosen = Choose(pointers);
  Value result = chosen.Invoke(pointers);
  return chosen.signature->returnsReceiver && !pointers.empty() ? *pointers.front() : result;
}

Value Member::Get(const Value& self) const {
  if (!getter) throw TypeError(FullName() + " cannot be read");
  const Value* pointer = &self;
  const ArgPointers arguments(&pointer, isStatic ? 0 : 1);
  if (!getter->Score(arguments)) throw TypeError(FullName() + ": " + getter->Explain(arguments, 0));
  return getter->Invoke(arguments);
}

void Member::Set(Value& self, const Value& value) const {
  if (!setter) throw TypeError(FullName() + " is read-only");
  const Value* pointers[] = {&self, &value};
  // Drops self for a static setter. Explain then calls the value argument 1 in either case, and
  // that prefix of 12 characters is cut, as an assignment has no numbered arguments.
  const ArgPointers arguments = ArgPointers(pointers).subspan(isStatic);
  if (!setter->Score(arguments)) {
    std::string reason = setter->Explain(arguments, isStatic);
    if (reason.starts_with("argument 1: ")) reason.erase(0, 12);
    throw TypeError(FullName() + ": " + reason);
  }
  setter->Invoke(arguments);
}

Class::Class(Form form, const std::type_info& cppType)
    : form(form), name(detail::ShortName(cppType)), cppType(cppType) {}

Class::~Class() = default;

bool Class::IsA(const Class& other) const {
  for (const Class* type = this; type; type = type->base) {
    if (type == &other) return true;
  }
  return false;
}

bool Class::IsInstance(const Object& object) const {
  return object.GetClass().IsA(*this) || (isInstance && isInstance(object));
}

// A class's own member hides the inherited one of that name with all its overloads. Static and
// instance members do not hide each other.
const Member* Class::FindMember(std::string_view memberName, bool isStatic) const {
  for (const auto& member : members) {
    if (member->name == memberName && member->isStatic == isStatic) return member.get();
  }
  return base ? base->FindMember(memberName, isStatic) : nullptr;
}

std::vector<const Member*> Class::AllMembers() const {
  std::vector<const Member*> all = base ? base->AllMembers() : std::vector<const Member*>();
  const auto inherited = static_cast<ptrdiff_t>(all.size());
  for (const auto& member : members) {
    // Searches the inherited part and replaces in place: A and B from the base with B and C here
    // give A, the new B, C. The bound is kept as a count because push_back can invalidate
    // iterators.
    const auto hidden =
        std::find_if(all.begin(), all.begin() + inherited, [&](const Member* other) {
          return other->name == member->name && other->isStatic == member->isStatic;
        });
    if (hidden != all.begin() + inherited) {
      *hidden = member.get();
    } else {
      all.push_back(member.get());
    }
  }
  return all;
}

Value Class::Create() const {
  if (makeRecord) return makeRecord(nullptr);
  if (!construct) throw TypeError(name + " cannot be created");
  return std::shared_ptr<Object>(construct());
}

std::optional<int> Class::EnumValue(std::string_view enumName) const {
  for (const auto& [text, value] : enumerators) {
    if (text == enumName) return value;
  }
  return std::nullopt;
}

std::string Class::EnumName(int value) const {
  // If several names share the value, the first listed wins; if none has it, the number itself
  // becomes the text.
  for (const auto& [text, number] : enumerators) {
    if (number == value) return text;
  }
  return std::to_string(value);
}

}  // namespace base
