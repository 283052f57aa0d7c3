/*
 * Turns loosely typed data, such as maps, lists and script tables, into values that match a
 * described type. Read is the centre: it recurses through lists and maps and sends records to
 * ReadRecord, which fills them through SetMember, which calls Read again for each field. The path
 * grows with every level, so that an error names the exact spot.
 */
#include "platform/base/types/field_reader.h"

namespace base {
namespace {

using Shape = TypeInfo::Shape;

// Any base::Error comes out as a TypeError with the path in front; other exceptions pass
// unchanged. The auto result drops references, so an action that must not copy returns a pointer.
template <class Action>
auto At(const std::string& path, Action action) {
  try {
    return action();
  } catch (const Error& error) {
    throw TypeError(path + ": " + error.what());
  }
}

// The path of a map's element, as errors name it.
std::string Child(const std::string& path, const std::string& key) {
  std::string child;
  child.reserve(path.size() + 1 + key.size());
  child.append(path).append(".").append(key);
  return child;
}

}  // namespace

Value FieldReader::Read(const TypeInfo& type, const Value& data, const std::string& path) const {
  if (type.shape == Shape::Record && !data.IsNull() && !data.Is(Kind::Record)) {
    return ReadRecord(type.type(), data, path);
  }
  if (type.shape == Shape::List && data.Is(Kind::List)) {
    List list;
    for (const Value& element : data.AsList()) {
      // The size before the push is the element's index, so the first one is reported as path[0].
      list.push_back(Read(*type.element, element, path + "[" + std::to_string(list.size()) + "]"));
    }
    return list;
  }
  if (type.shape == Shape::Map && data.Is(Kind::Map)) {
    Map map;
    for (const auto& [key, element] : data.AsMap()) {
      map[key] = Read(*type.element, element, Child(path, key));
    }
    return map;
  }
  return At(path, [&] {
    // A field of any type takes a reference too, which the resolver tells from plain data.
    const bool resolves =
        _resolver && !data.IsNull() && (type.shape == Shape::Object || type.shape == Shape::Any);
    // A type without a class, as Any has, asks the resolver for a plain Object. The result is
    // still checked below.
    Value value = resolves ? _resolver(data, type.type ? type.type() : ClassOf<Object>()) : data;
    type.Check(value);
    return value;
  });
}

Value FieldReader::ReadRecord(const Class& type, const Value& given,
                              const std::string& path) const {
  // The table is read once, so the tests and the reading below see the same content.
  const Value data = given.Is(Kind::Table) ? given.AsTable().Snapshot() : given;
  if (data.IsString() && type.parseRecord) {
    Value parsed = type.parseRecord(data.AsString());
    if (parsed.IsNull())
      throw TypeError(path + ": \"" + data.AsString() + "\" is no " + type.Name());
    return parsed;
  }
  Value record = type.Create();
  if (record.IsNull() || !(data.Is(Kind::Map) || data.Is(Kind::List))) {
    throw TypeError(path + ": expected " + type.Name() + ", got " + data.TypeName());
  }
  if (data.Is(Kind::Map)) {
    ReadInto(record, data, path);
    return record;
  }
  size_t used = 0;
  // List elements fill the class's own stored members in described order: {1, 2} sets the first
  // two. With a shorter list the rest keep their defaults.
  for (const auto& member : type.members) {
    if (member->stored && used < data.AsList().size()) {
      SetMember(record, *member, data.AsList()[used++], path + "." + member->name);
    }
  }
  if (used < data.AsList().size()) throw TypeError(path + ": too many elements for " + type.Name());
  return record;
}

// Fields that the data does not name keep their values. An error leaves the fields set before it
// changed.
void FieldReader::ReadInto(Value& target, const Value& data, const std::string& path) const {
  for (const auto& [key, field] : *At(path, [&] { return &data.AsMap(); })) {
    const Member* member = target.GetClass()->FindMember(key);
    const std::string fieldPath = Child(path, key);
    if (!member || !member->stored || !member->setter) throw TypeError(fieldPath + ": unknown key");
    SetMember(target, *member, field, fieldPath);
  }
}

void FieldReader::SetMember(Value& target, const Member& member, const Value& data,
                            const std::string& path) const {
  if (!member.setter) throw TypeError(path + ": read-only");
  // A setter takes its object first, so the last parameter is the field's type.
  const Value value = Read(*member.setter->signature->parameters.back(), data, path);
  At(path, [&] { member.Set(target, value); });
}

}  // namespace base
