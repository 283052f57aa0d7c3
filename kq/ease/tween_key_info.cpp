/*
 * Reads and writes the value at one link of a property path, either through a described member or
 * through a getter and setter pair. Both kinds of write look up the type of the setter's value
 * parameter and convert the value for it, so a fractional number reaches an integer or enum member
 * as a whole one. The method link tries the overload with the right number of arguments first and
 * leaves anything that does not fit to the member's general call.
 */
#include "kq/ease/tween_key_info.h"

#include "platform/base/data/numbers.h"
#include "platform/base/text/strings.h"

namespace kq {
namespace {

using Shape = base::TypeInfo::Shape;

// The parameter that the setter's value goes to: after the object, unless it is static.
const base::TypeInfo& ValueParameter(const base::Callable& setter, bool isStatic) {
  return *setter.signature->parameters[isStatic ? 0 : 1];
}

// The overload of a method that takes this many arguments besides the object.
const base::Callable* OverloadTaking(const base::Member& method, size_t count) {
  for (const base::Callable& overload : method.overloads) {
    // The object counts as a parameter, so a count of 1 asks for two parameters on an instance
    // method and for one on a static method.
    if (overload.signature->parameters.size() == count + !method.isStatic &&
        !overload.signature->variadic) {
      return &overload;
    }
  }
  return nullptr;
}

}  // namespace

base::Value ConvertForMember(const base::Value& value, const base::TypeInfo& type,
                             const base::Member& member) {
  if (!value.IsNumber() || (type.shape != Shape::Integer && type.shape != Shape::Enum)) {
    return value;
  }
  const double rounded = base::RoundHalfToEven(value.As<double>());
  // The limits are tested after rounding. With a maximum of 255, 255.4 becomes 255 and is written,
  // while 255.5 becomes 256 and throws. An enum takes the 32-bit signed range, whatever values it
  // names.
  const bool fits = type.shape == Shape::Enum ? rounded >= INT32_MIN && rounded <= INT32_MAX
                                              : rounded >= static_cast<double>(type.min) &&
                                                    rounded <= static_cast<double>(type.max);
  if (!fits) {
    throw base::ArgumentError(member.FullName() + ": " + base::NumberText(value.As<double>()) +
                              " is outside the range of the member");
  }
  return rounded;
}

base::Value TweenMemberInfo::GetValue() const { return KeyInfo->Get(Target); }

void TweenMemberInfo::SetValue(const base::Value& value) {
  const base::Member& member = *KeyInfo;
  if (!member.setter) throw base::TypeError(member.FullName() + " is read-only");
  member.Set(Target,
             ConvertForMember(value, ValueParameter(*member.setter, member.isStatic), member));
}

base::Value TweenMethodInfo::GetValue() const {
  const base::Member& getter = *KeyInfo.first;
  const base::Value* arguments[] = {&Target};
  // Drops the object from the front for a static getter, which leaves no arguments at all.
  const base::ArgPointers pointers = base::ArgPointers(arguments).subspan(getter.isStatic);
  const base::Callable* overload = OverloadTaking(getter, 0);
  if (!overload || !overload->Score(pointers))
    return getter.Call(Target, {});  // another overload, or why none fits
  return overload->Invoke(pointers);
}

void TweenMethodInfo::SetValue(const base::Value& value) {
  const base::Member& setter = *KeyInfo.second;
  const base::Callable* overload = OverloadTaking(setter, 1);
  if (!overload) return void(setter.Call(Target, {&value, 1}));  // as above
  // Converted before the overload is scored, so that the score is for the value the setter would
  // really receive.
  const base::Value converted =
      ConvertForMember(value, ValueParameter(*overload, setter.isStatic), setter);
  const base::Value* arguments[] = {&Target, &converted};
  const base::ArgPointers pointers = base::ArgPointers(arguments).subspan(setter.isStatic);
  if (!overload->Score(pointers)) return void(setter.Call(Target, {&converted, 1}));
  overload->Invoke(pointers);
}

}  // namespace kq
