// What the program knows about a type at run time. Descriptions are written through registry.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types/object.h"

namespace base {

class Value;
using Args = std::span<const Value>;
// What a method returns to give its caller back its receiver, as a chained setter does.
struct Receiver {};
using ArgPointers = std::span<const Value* const>;

// The type of a parameter, a result or a field.
struct TypeInfo {
  // clang-format off
  enum class Shape {
    Any, Bool, Integer, Real, Text, Bytes, Enum, List, Map, Record, Object, Function, Table, Class
  };
  // clang-format on
  enum class Fit { No, Converted, Exact };

  Shape shape = Shape::Any;
  bool nullable = false;
  Class& (*type)() = nullptr;         // of an Enum, a Record or an Object
  const TypeInfo* element = nullptr;  // of a List or a Map
  int64_t min = 0;                    // of an Integer
  uint64_t max = 0;
  bool takesDestroyed = false;  // a Ref takes a destroyed object as null
  bool owns = false;            // a shared_ptr takes only an object that can be shared
  // Of a tuple or a pair that a function returns as several results: each one's type.
  std::span<const TypeInfo* const> results;

  Fit Match(const Value& value) const;
  void Check(const Value& value) const;  // throws a TypeError: "expected ..., got ..."
  std::string Name() const;
};

// What the reference says of one parameter: its name, and its Lua annotation type where the
// C++ type says too little, such as a callback's `fun(...)` or an enum that is taken as a number.
struct ParameterName {
  std::string name;
  std::string type;  // empty: the parameter's own type
};

// A C++ function that is called with values. A method's object is its first parameter.
struct Callable {
  struct Signature {
    std::span<const TypeInfo* const> parameters;  // without a trailing Args
    const TypeInfo* result;                       // null for void
    bool variadic;
    bool severalResults;  // a tuple or a pair, returned as a list
    Value (*invoke)(const Callable& callable, ArgPointers arguments);
    // For a setter that takes an object and one number: the call without values, for code that
    // writes numbers at every frame. The object must be of the setter's class; null otherwise.
    void (*setNumber)(const Callable& callable, Object& self, double number) = nullptr;
    // A method that returns base::Receiver: its caller gets its first argument back, so that
    // setters chain without making a value of the object at every call.
    bool returnsReceiver = false;
  };

  const Signature* signature = nullptr;
  std::shared_ptr<const std::vector<Value>> defaults;  // of the last parameters
  // For the reference: one for each parameter that a script passes (a method's object is not
  // one), or none when the description gives no names.
  std::shared_ptr<const std::vector<ParameterName>> names;
  alignas(void*) char smallTarget[16] = {};  // a pointer to a function or member
  std::shared_ptr<void> target;              // anything else

  // How well the arguments fit: 0 for not at all, more for better.
  int Score(ArgPointers arguments) const;
  // Says why they do not. `first` is the number to give the first argument: 0 for a method.
  std::string Explain(ArgPointers arguments, int first) const;
  // The arguments must fit. Missing ones are defaults or null.
  Value Invoke(ArgPointers arguments) const;
};

struct Member {
  enum class Role { Method, Field, Property };

  std::string name;
  const Class* owner = nullptr;
  Role role = Role::Method;
  bool isStatic = false;
  bool stored = false;     // templates set it and Instantiate copies it
  bool scripted = true;    // scripts see it
  bool extension = false;  // a method that another class adds
  std::vector<Callable> overloads;
  std::optional<Callable> getter;
  std::optional<Callable> setter;
  std::string doc;  // one line for the reference, where the name does not say enough
  // Of a field or property that holds a callback: its Lua type, "fun(index: integer): boolean";
  // absent when not described.
  std::optional<std::string> callback;

  std::string FullName() const;
  // Of a field or property, which always has a getter.
  const TypeInfo& Type() const {
    return *getter->signature->result;  // NOLINT(bugprone-unchecked-optional-access)
  }

  // These throw a TypeError that names the class, the member and the argument. `self` is ignored
  // by a static member. Set changes a record in place.
  const Callable& Choose(ArgPointers arguments) const;
  Value Call(const Value& self, Args arguments) const;
  Value Get(const Value& self) const;
  void Set(Value& self, const Value& value) const;
};

class Class {
 public:
  enum class Form { Object, Interface, Record, Enum, Statics };

  Class(Form form, const std::type_info& cppType);
  Class(const Class&) = delete;
  ~Class();

  // With its namespaces, as scripts write it: "Engine.Transform".
  const std::string& Name() const { return name; }
  bool IsA(const Class& other) const;
  bool IsInstance(const Object& object) const;

  // Inherited members too; the most derived one of a name hides the others.
  const Member* FindMember(std::string_view memberName, bool isStatic = false) const;
  // Every visible member, those of base classes first.
  std::vector<const Member*> AllMembers() const;

  // A default-constructed record or shared object. Throws when the class cannot make one.
  Value Create() const;

  std::optional<int> EnumValue(std::string_view enumName) const;
  std::string EnumName(int value) const;  // the number when it has no name

  Form form;
  std::string name;
  const std::type_info& cppType;
  bool described = false;
  const Class* base = nullptr;
  std::vector<std::unique_ptr<Member>> members;  // its own, in the order described
  std::vector<std::pair<std::string, int>> enumerators;
  std::string doc;

  bool (*isInstance)(const Object&) = nullptr;
  Object* (*construct)() = nullptr;

  size_t inlineSize = 0;  // of a record that a Value holds without the heap
  Value (*makeRecord)(const void* original) = nullptr;  // null makes the default
  bool (*equalRecords)(const void*, const void*) = nullptr;
  Value (*parseRecord)(std::string_view text) = nullptr;  // a null value for bad text
};

namespace detail {
std::string ShortName(const std::type_info& type);
}

}  // namespace base
