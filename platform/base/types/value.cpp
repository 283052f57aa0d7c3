/*
 * Backs the dynamic value with checked access, text, names, equality and construction, and guards
 * what goes through function and table handles. The kind says what the type-erased payload is, so
 * readers check it before casting and ValueAccess sets both together. A call to a native function
 * passes from the handle, which checks that it is live and counts the call, to the body, which
 * matches the arguments and invokes the callable.
 */
#include "platform/base/types/value.h"

#include <algorithm>

#include "platform/base/system/scope_exit.h"
#include "platform/base/text/strings.h"

namespace base {
namespace {

void RequireKind(bool holds, const char* wanted, const Value& value) {
  if (!holds) throw TypeError(std::string("expected ") + wanted + ", got " + value.TypeName());
}

// A described member named ToString wins over the field list. Without one, the non-static fields
// are joined, so fields 1 and 2 give "(1, 2)", and a record with no such fields gives its class
// name.
std::string RecordText(const Value& record) {
  const Class& type = *record.GetClass();
  if (const Member* method = type.FindMember("ToString"))
    return method->Call(record, {}).ToString();
  std::vector<std::string> fields;
  for (const auto& member : type.members) {
    if (member->role != Member::Role::Field || member->isStatic) continue;
    const Value field = member->Get(record);
    // A float field of 0.1 widens to about 0.100000001490116 as a double. That survives the round
    // trip through float, so it is formatted as a float and not with the digits of the double.
    const bool single = field.Is(Kind::Double) && field.As<float>() == field.As<double>();
    fields.push_back(single ? NumberText(field.As<float>()) : field.ToString());
  }
  return fields.empty() ? type.Name() : "(" + Join(fields, ", ") + ")";
}

// This body does not override Release, so releasing a native function only sets the flag. The
// callable and its captures live as long as the body.
class NativeBody : public Function::Body {
 public:
  explicit NativeBody(Callable callable) : _callable(std::move(callable)) {}

  Value Call(Args arguments, List* results) override {
    const auto& signature = *_callable.signature;
    if (!signature.variadic && arguments.size() > signature.parameters.size()) {
      arguments = arguments.first(signature.parameters.size());
    }
    const Value* few[detail::kMaxParameters];
    std::vector<const Value*> many(arguments.size() > std::size(few) ? arguments.size() : 0);
    const auto pointers = many.empty() ? std::span(few, arguments.size()) : std::span(many);
    for (size_t i = 0; i < arguments.size(); ++i) pointers[i] = &arguments[i];
    if (!_callable.Score(pointers)) throw TypeError(_callable.Explain(pointers, 1));

    Value result = _callable.Invoke(pointers);
    if (signature.severalResults) {
      if (results) *results = result.AsList();
      return result.AsList().at(0);
    }
    if (results && signature.result) *results = {result};
    return result;
  }

 private:
  Callable _callable;
};

}  // namespace

const std::string& Value::AsString() const {
  RequireKind(IsString(), "string", *this);
  return *static_cast<const std::string*>(_shared.get());
}

const List& Value::AsList() const {
  RequireKind(Is(Kind::List), "list", *this);
  return *static_cast<const List*>(_shared.get());
}

const Map& Value::AsMap() const {
  RequireKind(Is(Kind::Map), "map", *this);
  return *static_cast<const Map*>(_shared.get());
}

Table Value::AsTable() const {
  RequireKind(Is(Kind::Table), "table", *this);
  return Converter<Table>::From(*this);
}

// A live object answers with its own class; `_class` serves records, class values and destroyed
// objects, and is null for the other kinds.
const Class* Value::GetClass() const {
  const Object* object = GetObject();
  return object ? &object->GetClass() : _class;
}

const void* Value::Identity() const {
  switch (_kind) {
    case Kind::Function:
      return Converter<Function>::From(*this).Identity();
    case Kind::Table:
      return AsTable().Identity();
    case Kind::Class:
      return _class;
    default:
      return _shared.get();
  }
}

// Containers recurse, and a null inside one leaves an empty slot: 1, null and true in a list give
// "[1, , True]".
std::string Value::ToString() const {
  std::vector<std::string> parts;
  switch (_kind) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return _integer ? "True" : "False";
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
      return std::to_string(_integer);
    case Kind::UInt64:
      // Unsigned 64-bit values sit in the signed field by bit pattern: the largest is held as -1
      // and must be cast back to print 18446744073709551615.
      return std::to_string(static_cast<uint64_t>(_integer));
    case Kind::Double:
      return NumberText(_real);
    case Kind::Text:
    case Kind::Bytes:
      return AsString();
    case Kind::List:
      for (const Value& element : AsList()) parts.push_back(element.ToString());
      return "[" + Join(parts, ", ") + "]";
    case Kind::Map:
      for (const auto& [key, element] : AsMap()) parts.push_back(key + ": " + element.ToString());
      return "{" + Join(parts, ", ") + "}";
    case Kind::Record:
      return RecordText(*this);
    case Kind::Class:
      return _class->Name();
    case Kind::Object:
      return IsDestroyed() ? "null" : GetObject()->ToString();
    default:
      return TypeName();
  }
}

std::string Value::TypeName() const {
  if (IsNumber()) return "number";
  if (IsString()) return "string";
  switch (_kind) {
    case Kind::Null:
      return "nil";
    case Kind::Bool:
      return "boolean";
    case Kind::List:
      return "list";
    case Kind::Map:
      return "map";
    case Kind::Function:
      return "function";
    case Kind::Table:
      return "table";
    case Kind::Class:
      return "the class " + _class->Name();
    // Records and objects end here. A destroyed object can still be named because GetClass falls
    // back to the class stored when the value was made.
    default:
      return (IsDestroyed() ? "a destroyed " : "") + GetClass()->Name();
  }
}

bool Value::operator==(const Value& other) const {
  if (IsNumber() && other.IsNumber()) {
    // Integers are compared exactly first, because as doubles 9007199254740992 and
    // 9007199254740993 would be equal. The double comparison is left for fractions and for pairs
    // that share no integer type, such as -1 and 18446744073709551615.
    if (Fits<int64_t>() && other.Fits<int64_t>()) return As<int64_t>() == other.As<int64_t>();
    if (Fits<uint64_t>() && other.Fits<uint64_t>()) return As<uint64_t>() == other.As<uint64_t>();
    return As<double>() == other.As<double>();
  }
  if (IsString() && other.IsString()) return AsString() == other.AsString();
  if (_kind != other._kind) return false;
  switch (_kind) {
    case Kind::Bool:
      return _integer == other._integer;
    case Kind::List:
      return AsList() == other.AsList();
    case Kind::Map:
      // Order does not count: equal sizes and a matching entry for each key are enough.
      return AsMap().size() == other.AsMap().size() &&
             std::all_of(AsMap().begin(), AsMap().end(), [&](const auto& entry) {
               const Value* counterpart = other.AsMap().Find(entry.first);
               return counterpart && *counterpart == entry.second;
             });
    case Kind::Record:
      return _class == other._class && _class->equalRecords &&
             _class->equalRecords(ValueAccess::RecordData(*this), ValueAccess::RecordData(other));
    default:
      return Identity() == other.Identity();
  }
}

Value ValueAccess::Holding(Kind kind, std::shared_ptr<void> shared) {
  Value value;
  value._kind = shared ? kind : Kind::Null;
  value._shared = std::move(shared);
  return value;
}

Value ValueAccess::String(Kind kind, std::string_view text) {
  return Holding(kind, std::make_shared<std::string>(text));
}

Value ValueAccess::OfList(List list) {
  return Holding(Kind::List, std::make_shared<List>(std::move(list)));
}

Value ValueAccess::OfMap(Map map) {
  return Holding(Kind::Map, std::make_shared<Map>(std::move(map)));
}

// An object owned by a shared_ptr is kept alive by the value. One without such an owner is only
// watched through its lifeline, whose target GetObject reads.
Value ValueAccess::OfObject(const Object* object) {
  if (!object) return {};
  std::shared_ptr<void> owner = const_cast<Object*>(object)->weak_from_this().lock();
  const bool watching = !owner;
  Value value = Holding(Kind::Object, watching ? object->GetLifeline() : std::move(owner));
  value._watching = watching;
  value._class = &object->GetClass();  // to name it once it is gone
  return value;
}

// Inline data is copied into the value's 16-byte buffer, so inlineSize must not exceed that; other
// records arrive as a shared box.
Value ValueAccess::OfRecord(const Class& type, const void* inlineData,
                            std::shared_ptr<void> boxed) {
  Value value;
  value._kind = Kind::Record;
  value._class = &type;
  value._shared = std::move(boxed);
  if (inlineData) std::memcpy(value._record, inlineData, type.inlineSize);
  return value;
}

// Copy on write: a box shared with another value is replaced by a fresh copy before the pointer is
// given out, so the other value keeps its content. An inline record has no box, hence a use count
// of 0, and is changed in place.
void* ValueAccess::MutableRecordData(const Value& value) {
  RequireKind(value.Is(Kind::Record), "a value made by New", value);
  if (value._shared.use_count() > 1) {
    const_cast<Value&>(value) = value._class->makeRecord(value._shared.get());
  }
  return const_cast<void*>(RecordData(value));
}

List ValueAccess::ToList(const Value& value) {
  return value.Is(Kind::Table) ? value.AsTable().Elements() : value.AsList();
}

Map ValueAccess::ToMap(const Value& value) {
  return value.Is(Kind::Table) ? value.AsTable().ToMap() : value.AsMap();
}

List detail::CopyArguments(ArgPointers arguments) {
  List list;
  list.reserve(arguments.size());
  for (const Value* argument : arguments) list.push_back(*argument);
  return list;
}

std::shared_ptr<Function::Body> detail::MakeFunctionBody(Callable callable) {
  return std::make_shared<NativeBody>(std::move(callable));
}

// The flag lives in the shared body, so every copy of the handle tests false. It is set first, so
// code reached from the body's Release already sees the function as released.
void Function::Release() const {
  if (!_body) return;
  _body->_released = true;
  _body->Release();
}

Value Function::Call(Args arguments, List* results) const {
  if (!*this) throw NullError(_body ? "the function has been released" : "the function is null");
  const auto body = _body;  // the call may overwrite this handle
  // The count is undone even if the body throws. `body` is declared before the guard and therefore
  // outlives it.
  ++body->_calls;
  ScopeExit done([&] { --body->_calls; });
  return body->Call(arguments, results);
}

void Table::Release() const {
  if (_body) _body->Release();
}

Function Table::GetFunction(const Value& key) const {
  const Value field = Get(key);
  return field.Is(Kind::Function) ? field.As<Function>() : nullptr;
}

Map Table::ToMap() const {
  std::vector<std::pair<std::string, Value>> entries;
  for (auto& [key, value] : Pairs()) entries.emplace_back(key.ToString(), std::move(value));
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
  Map map;
  for (auto& [key, value] : entries) map.emplace(key, std::move(value));
  return map;
}

// Equal counts mean that no key lies outside 1 to n. An empty table becomes an empty list; {10,
// 20, x = 1} has two elements but three pairs and becomes a map.
Value Table::Snapshot() const {
  List elements = Elements();
  if (elements.size() == Pairs().size()) return ValueAccess::OfList(std::move(elements));
  return ValueAccess::OfMap(ToMap());
}

Table::Body& Table::Live() const {
  if (!*this) throw NullError(_body ? "the table has been released" : "the table is null");
  return *_body;
}

}  // namespace base
