/*
 * Decides whether a loosely typed Value can serve as a described type, and how well. Match grades
 * it Exact, Converted or No and descends into the elements of lists and maps. Check turns a No
 * into a TypeError that says what was expected and what came. Data for a record is judged by
 * really reading it with a FieldReader, so such a match costs a whole conversion.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/types/field_reader.h"
#include "platform/base/types/value.h"

namespace base {
namespace {

using Fit = TypeInfo::Fit;

Fit ExactIf(bool holds) { return holds ? Fit::Exact : Fit::No; }

bool IsWholeWithin(double number, int64_t min, uint64_t max) {
  // max + 1 is a power of two, which a double holds exactly where it may not hold max.
  return number >= static_cast<double>(min) && number < 2.0 * static_cast<double>((max >> 1) + 1) &&
         std::trunc(number) == number;
}

// The first element that does not fit, if any.
std::optional<Value> FindMisfit(const TypeInfo& type, const Value& container) {
  if (type.element->shape == TypeInfo::Shape::Any) return std::nullopt;
  if (type.shape == TypeInfo::Shape::List) {
    for (const Value& element : ValueAccess::ToList(container)) {
      if (type.element->Match(element) == Fit::No) return element;
    }
  } else {
    for (const auto& [key, element] : ValueAccess::ToMap(container)) {
      if (type.element->Match(element) == Fit::No) return element;
    }
  }
  return std::nullopt;
}

bool IsContainerFor(const TypeInfo& type, const Value& value) {
  if (!type.element) return false;
  // A table can stand for a list or a map, so it passes for both shapes.
  return value.Is(Kind::Table) ||
         value.Is(type.shape == TypeInfo::Shape::List ? Kind::List : Kind::Map);
}

bool MayBecomeRecord(const Value& value, const Class& type) {
  return value.Is(Kind::Table) || value.Is(Kind::Map) || value.Is(Kind::List) ||
         (value.IsString() && type.parseRecord);
}

Fit MatchRecord(const Value& value, const Class& type) {
  if (value.Is(Kind::Record)) return ExactIf(value.GetClass() == &type);
  if (!MayBecomeRecord(value, type)) return Fit::No;
  // The record that is read here is thrown away; only the absence of a TypeError counts. Other
  // exceptions pass through to the caller.
  try {
    ValueAccess::ToRecord(value, type);
    return Fit::Converted;
  } catch (const TypeError&) {
    return Fit::No;
  }
}

}  // namespace

Fit TypeInfo::Match(const Value& value) const {
  // Null is settled before the shape is looked at, so the cases below can rely on a value.
  if (value.IsNull()) return nullable ? Fit::Converted : Fit::No;
  switch (shape) {
    case Shape::Any:
      return Fit::Converted;
    case Shape::Bool:
      return ExactIf(value.Is(Kind::Bool));
    case Shape::Integer:
      if (value.Is(Kind::Double)) return ExactIf(IsWholeWithin(value._real, min, max));
      if (!value.IsNumber()) return Fit::No;
      // A UInt64 above the int64_t range looks negative in _integer, so the kind decides how to
      // read the bits. With min 0 and max 255, an Int64 of -1 fails against min, and a UInt64 with
      // the same bits fails against max.
      return ExactIf(value._integer < 0 && !value.Is(Kind::UInt64)
                         ? value._integer >= min
                         : static_cast<uint64_t>(value._integer) <= max);
    case Shape::Real:
      // Converted even for a Double, so 3.0 fits an integer type better than a real one.
      return value.IsNumber() ? Fit::Converted : Fit::No;
    case Shape::Text:
    case Shape::Bytes:
      return ExactIf(value.IsString());
    case Shape::Enum:
      // A number is judged by the range of int; only text is looked up among the enumerators.
      if (!value.IsString()) return Converter<int>::kInfo.Match(value);
      return type().EnumValue(value.AsString()) ? Fit::Converted : Fit::No;
    case Shape::List:
    case Shape::Map:
      return IsContainerFor(*this, value) && !FindMisfit(*this, value) ? Fit::Converted : Fit::No;
    case Shape::Record:
      return MatchRecord(value, type());
    case Shape::Object: {
      if (!value.Is(Kind::Object)) return Fit::No;
      const Object* object = value.GetObject();
      if (!object) return takesDestroyed ? Fit::Converted : Fit::No;
      // A watching value has no share in the ownership, so it cannot serve a type that owns its
      // object.
      if (owns && value._watching) return Fit::No;
      const Class& wanted = type();
      return ExactIf(value._class == &wanted || wanted.IsInstance(*object));
    }
    case Shape::Function:
      return ExactIf(value.Is(Kind::Function));
    case Shape::Table:
      return ExactIf(value.Is(Kind::Table));
    case Shape::Class:
      return ExactIf(value.Is(Kind::Class));
  }
  return Fit::No;
}

void TypeInfo::Check(const Value& value) const {
  if (Match(value) != Fit::No) return;
  // Reads the data once more for the error it throws, which names the field at fault, where the
  // message below could only name the whole record.
  if (shape == Shape::Record && MayBecomeRecord(value, type()))
    ValueAccess::ToRecord(value, type());

  std::string got = value.TypeName();
  // The kind alone would not explain the refusal of 300 for a range up to 255, so the message
  // shows the number, and for an enum the text.
  if (value.IsNumber() && (shape == Shape::Integer || shape == Shape::Enum)) got = value.ToString();
  if (value.IsString() && shape == Shape::Enum) got = '"' + value.AsString() + '"';
  if (IsContainerFor(*this, value))
    got += " holding " + FindMisfit(*this, value).value_or(Value()).TypeName();
  throw TypeError("expected " + Name() + ", got " + got);
}

std::string TypeInfo::Name() const {
  switch (shape) {
    case Shape::Any:
      return "any";
    case Shape::Bool:
      return "boolean";
    case Shape::Integer:
      return min < 0 ? "integer" : "unsigned integer";
    case Shape::Real:
      return "number";
    case Shape::Text:
    case Shape::Bytes:
      return "string";
    case Shape::List:
      return "list of " + element->Name();
    case Shape::Map:
      return "map of " + element->Name();
    case Shape::Function:
      return "function";
    case Shape::Table:
      return "table";
    case Shape::Class:
      return "class";
    // Enums, records and objects go by the name of their class.
    default:
      return type().Name();
  }
}

Value ValueAccess::ToRecord(const Value& value, const Class& type) {
  // The type's name begins the path, so a fault inside the record is reported as that name
  // followed by the field.
  return FieldReader().ReadRecord(type, value, type.Name());
}

}  // namespace base
