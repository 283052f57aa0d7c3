// Fills described fields from loose data: parsed JSON, or a script's table.
#pragma once

#include <functional>
#include <string>

#include "platform/base/types/value.h"

namespace base {

// A record is written as a map of its fields or as a list of them in order; an enum as its name or
// its number. Every fault is a TypeError that begins with the path of the field: "text.color.r".
class FieldReader {
 public:
  // Turns the data written for an object-typed field into the object.
  using Resolver = std::function<Value(const Value& data, const Class& wanted)>;

  explicit FieldReader(Resolver resolver = nullptr) : _resolver(std::move(resolver)) {}

  Value Read(const TypeInfo& type, const Value& data, const std::string& path) const;
  Value ReadRecord(const Class& type, const Value& data, const std::string& path) const;

  // Sets the stored members of `target` that the map `data` names, in the order given.
  void ReadInto(Value& target, const Value& data, const std::string& path) const;

 private:
  void SetMember(Value& target, const Member& member, const Value& data,
                 const std::string& path) const;

  Resolver _resolver;
};

}  // namespace base
