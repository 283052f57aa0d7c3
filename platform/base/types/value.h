// The one dynamic value, shared by notices, events, templates, settings and Lua.
//
// Any of these converts to a Value, and back with As<T>():
//   bool, integers, float, double, enums, std::string, Bytes, std::optional, std::vector,
//   maps with text keys, Function, std::function, Table, const Class*, Ref<T>, shared_ptr<T>,
//   an Object by reference, and any other copyable struct (a record, such as Vector2).
// A record converts only when asked, as Value(record): a struct that nobody described would
// otherwise slip in unnoticed, as two iterators become a list of two values in `{begin, end}`.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/base/data/ordered_map.h"
#include "platform/base/types/class.h"
#include "platform/base/types/ref.h"

namespace base {

class Function;
class Table;
using List = std::vector<Value>;
using Map = OrderedMap<std::string, Value>;

template <class T>
struct Converter;

namespace detail {
// A struct that only the general record conversion takes, not a type with a converter of its own
// and not a callable, which becomes a Function.
template <class T>
inline constexpr bool kHeldAsRecord = [] {
  if constexpr (!std::is_class_v<T> || requires { &T::operator(); }) {
    return false;
  } else {
    return requires { Converter<T>::kIsRecord; };
  }
}();
}  // namespace detail

// clang-format off
enum class Kind : uint8_t {
  Null, Bool, Int32, UInt32, Int64, UInt64, Double,
  Text, Bytes, List, Map, Record, Function, Table, Class, Object
};
// clang-format on

// Cheap to copy: text, lists and maps are shared and never change. Numbers and small records need
// no heap.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
    requires(!std::same_as<T, Value>)
  explicit(detail::kHeldAsRecord<T>) Value(const T& value);

  Kind GetKind() const { return _kind; }
  bool Is(Kind kind) const { return _kind == kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return _kind >= Kind::Int32 && _kind <= Kind::Double; }
  bool IsString() const { return _kind == Kind::Text || _kind == Kind::Bytes; }
  bool IsDestroyed() const { return _kind == Kind::Object && !GetObject(); }

  // A number converts to any type that holds it exactly, and to float and double. A script's table
  // converts to a vector, a map or a record. Otherwise As throws a TypeError.
  template <class T>
  T As() const;
  template <class T>
  bool Fits() const;

  // Without copying. These throw when the value is of another kind.
  const std::string& AsString() const;
  const List& AsList() const;
  const Map& AsMap() const;
  Table AsTable() const;

  // Null unless the value is a live object, or one of type T.
  Object* GetObject() const {
    if (_kind != Kind::Object) return nullptr;
    if (_watching) return static_cast<detail::Lifeline*>(_shared.get())->target;
    auto* object = static_cast<Object*>(_shared.get());
    return object->IsDestroyed() ? nullptr : object;
  }
  template <class T>
  T* ObjectIf() const {
    return dynamic_cast<T*>(GetObject());
  }
  template <class T>
  const T* RecordIf() const;

  // The class of a record or an object, or the class that the value stands for; else null.
  const Class* GetClass() const;
  // The same for every value that refers to one object, function or table.
  const void* Identity() const;

  // Null is empty, booleans are "True" and "False", a vector is "(1, 2)".
  std::string ToString() const;
  // For error texts: "number", "nil", "Engine.Transform".
  std::string TypeName() const;

  // Numbers, strings, lists, maps and records by content, the rest by identity.
  bool operator==(const Value& other) const;

 private:
  template <class T>
  friend struct Converter;
  friend struct ValueAccess;
  friend struct TypeInfo;

  Kind _kind = Kind::Null;
  bool _watching = false;  // an object that the value does not keep alive
  const Class* _class = nullptr;
  union {
    int64_t _integer = 0;
    double _real;
    char _record[16];
  };
  std::shared_ptr<void> _shared;
};

// A C++ or Lua function. Copies are one handle: releasing one releases them all.
class Function {
 public:
  class Body {
   public:
    virtual ~Body() = default;
    // Gives the first result, and all of them in `results` when that is given.
    virtual Value Call(Args arguments, List* results) = 0;
    virtual const void* Identity() const { return this; }
    virtual bool IsAlive() const { return true; }
    virtual void Release() {}

   private:
    friend class Function;
    bool _released = false;
    int _calls = 0;
  };

  Function() = default;
  Function(std::nullptr_t) {}
  explicit Function(std::shared_ptr<Body> body) : _body(std::move(body)) {}
  // From a lambda with typed parameters, or with one Args. Surplus arguments are dropped.
  template <class F>
    requires(!std::same_as<F, Function> && requires { &F::operator(); })
  Function(F callable);

  // False when null or released, or when its Lua state has closed.
  explicit operator bool() const { return _body && !_body->_released && _body->IsAlive(); }
  bool IsBeingCalled() const { return _body && _body->_calls > 0; }
  void Release() const;

  // A failure of the function, or a handle that tests false, throws.
  Value Call(Args arguments, List* results = nullptr) const;
  template <class... Ts>
  Value operator()(const Ts&... arguments) const {
    const Value values[] = {Value(arguments)..., Value()};
    return Call({values, sizeof...(Ts)});
  }

  // Two handles to one Lua function are equal.
  bool operator==(const Function& other) const { return Identity() == other.Identity(); }

 private:
  friend class Value;
  friend struct Converter<Function>;

  const void* Identity() const { return _body ? _body->Identity() : nullptr; }

  std::shared_ptr<Body> _body;
};

// A script's table. Copies are one handle. Using one that tests false throws.
class Table {
 public:
  class Body {
   public:
    virtual ~Body() = default;
    virtual Value Get(const Value& key) = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual List Elements() = 0;
    virtual std::vector<std::pair<Value, Value>> Pairs() = 0;
    virtual const void* Identity() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void Release() = 0;
  };

  Table() = default;
  Table(std::nullptr_t) {}
  explicit Table(std::shared_ptr<Body> body) : _body(std::move(body)) {}

  explicit operator bool() const { return _body && _body->IsAlive(); }
  void Release() const;

  // Metatables apply, so a method of the table's class is found.
  Value Get(const Value& key) const { return Live().Get(key); }
  void Set(const Value& key, const Value& value) const { Live().Set(key, value); }
  // Null when the field is no function.
  Function GetFunction(const Value& key) const;

  List Elements() const { return Live().Elements(); }  // from 1 to its length
  std::vector<std::pair<Value, Value>> Pairs() const { return Live().Pairs(); }
  Map ToMap() const;  // keys as text, sorted
  // A list when its keys are 1 to n, else a map. Inner tables stay tables.
  Value Snapshot() const;

  bool operator==(const Table& other) const { return Identity() == other.Identity(); }

 private:
  friend class Value;
  friend struct Converter<Table>;

  Body& Live() const;
  const void* Identity() const { return _body ? _body->Identity() : nullptr; }

  std::shared_ptr<Body> _body;
};

}  // namespace base

#include "platform/base/types/converter.h"
