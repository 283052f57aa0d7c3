// How C++ types and functions meet values. Include value.h, not this.
//
// A Converter<T> has `kInfo`, `To(const T&)` and `From(const Value&)`. From is only given a value
// that kInfo matches; all checking is in TypeInfo, which keeps these templates small.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>

#include "platform/base/types/value.h"

namespace base {

// The parts of a Value that the conversions share, and the Lua layer needs.
struct ValueAccess {
  // Every integer kind shares the signed _integer field, so a UInt64 is kept as its bit pattern:
  // 2^64-1 is stored as -1, and only the kind tells how to read it back.
  static Value Number(Kind kind, int64_t bits) {
    Value value;
    value._kind = kind;
    value._integer = bits;
    return value;
  }
  static Value Holding(Kind kind, std::shared_ptr<void> shared);
  static Value String(Kind kind, std::string_view text);
  static Value OfList(List list);
  static Value OfMap(Map map);
  static Value OfObject(const Object* object);
  static Value OfRecord(const Class& type, const void* inlineData, std::shared_ptr<void> boxed);

  // A record lies either in a heap box or in the value itself; an empty _shared is the only sign
  // of the inline case.
  static const void* RecordData(const Value& value) {
    return value._shared ? value._shared.get() : value._record;
  }
  static void* MutableRecordData(const Value& value);
  static void* Body(const Value& value) { return value._shared.get(); }
  // The class an object had when the value was made, which its handles only pass to subclasses.
  static const Class* RecordedClass(const Value& value) { return value._class; }

  static List ToList(const Value& value);
  static Map ToMap(const Value& value);
  static Value ToRecord(const Value& value, const Class& type);
};

// Declared ahead of its body because MakeClass asks for the class of another type.
template <class T>
Class& ClassOf();

namespace detail {

inline constexpr size_t kMaxParameters = 20;

// Inline records are handled as raw bytes, hence trivially copyable. Four floats take 16 bytes and
// fit; a struct with a std::string goes to the heap whatever its size.
template <class T>
inline constexpr bool kIsInline = std::is_trivially_copyable_v<T> && sizeof(T) <= 16;

template <class T>
Class& MakeClass() {
  using Form = Class::Form;
  // The order of the tests matters: a polymorphic class derived from Object would also pass the
  // interface test, so Object is asked for first. What remains is a record.
  static Class type(std::is_enum_v<T>              ? Form::Enum
                    : std::is_base_of_v<Object, T> ? Form::Object
                    : std::is_polymorphic_v<T>     ? Form::Interface
                                                   : Form::Record,
                    typeid(T));
  if constexpr (std::is_polymorphic_v<T>) {
    // A dynamic_cast from Object also reaches an interface that is not itself derived from Object,
    // as long as the object's real class implements it.
    type.isInstance = [](const Object& object) {
      return dynamic_cast<const T*>(&object) != nullptr;
    };
    // The instances of a class template are described once, as the class they derive from.
    if constexpr (requires { typename T::DescribedAs; }) {
      // The described class may carry DescribedAs itself. Without this test it would become its
      // own base, and ClassOf would be entered again while its static is still being initialised.
      if constexpr (!std::is_same_v<typename T::DescribedAs, T>) {
        type.base = &ClassOf<typename T::DescribedAs>();
      }
    }
  } else if constexpr (std::is_class_v<T>) {
    type.inlineSize = kIsInline<T> ? sizeof(T) : 0;
    // Copies the original when there is one, otherwise makes a default. A record without a default
    // constructor gives a null Value instead of failing to compile.
    type.makeRecord = [](const void* original) -> Value {
      if (original) return Value(*static_cast<const T*>(original));
      if constexpr (std::is_default_constructible_v<T>) return Value(T());
      return {};
    };
    // Written as a member call, so only a member operator== counts. A record compared by a free
    // function leaves equalRecords null.
    if constexpr (requires(const T& record) { record.operator==(record); }) {
      type.equalRecords = [](const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
      };
    }
  }
  return type;
}

template <class T>
T* Downcast(Object* object) {
  // The cast compiles when T derives from Object in the ordinary way. It checks nothing at run
  // time, so the object's class must have been matched before.
  if constexpr (requires { static_cast<T*>(object); }) {
    return static_cast<T*>(object);
  } else {
    // An interface unrelated to Object needs the run-time search, which gives null when the object
    // does not implement it.
    return dynamic_cast<T*>(object);
  }
}

template <class T>
const Object* Upcast(const T* pointer) {
  // T may be an interface with no static path to Object. Null stays null, and so does an
  // implementer that is not an Object.
  return dynamic_cast<const Object*>(pointer);
}

constexpr TypeInfo Nullable(TypeInfo info) {
  info.nullable = true;
  return info;
}

using Shape = TypeInfo::Shape;

}  // namespace detail

// One Class exists per type, and const T shares that of T. Code such as Value::RecordIf relies on
// this when it compares classes by address.
template <class T>
Class& ClassOf() {
  static Class& type = detail::MakeClass<std::remove_cv_t<T>>();
  return type;
}

template <class Enum>
std::string EnumName(Enum value) {
  return ClassOf<Enum>().EnumName(static_cast<int>(value));
}

// Records.
template <class T>
struct Converter {
  // The primary template is the fallback for types without a converter of their own, so anything
  // unsupported that is not a class stops here with a readable message.
  static_assert(std::is_class_v<T>, "this type cannot be held by a Value");
  // The address of ClassOf is stored, not its result. That keeps kInfo a constant, and the Class
  // is made on first use.
  static constexpr TypeInfo kInfo{detail::Shape::Record, false, ClassOf<T>};
  static constexpr bool kIsRecord = true;

  static Value To(const T& record) {
    if constexpr (detail::kIsInline<T>) {
      return ValueAccess::OfRecord(ClassOf<T>(), &record, nullptr);
    } else {
      return ValueAccess::OfRecord(ClassOf<T>(), nullptr, std::make_shared<T>(record));
    }
  }
  // A value that is not yet a record, but which kInfo accepts, is first built into one by ToRecord
  // and then read by the line above. The caller gets a copy either way.
  static T From(const Value& value) {
    if (value.Is(Kind::Record)) return *static_cast<const T*>(ValueAccess::RecordData(value));
    return From(ValueAccess::ToRecord(value, ClassOf<T>()));
  }
  // For a method that changes its record.
  static T& InPlace(const Value& value) {
    // Gives a reference into the value's own storage, so changes stay in the value. Unlike From it
    // converts nothing: the value must already hold a T.
    return *static_cast<T*>(ValueAccess::MutableRecordData(value));
  }
};

template <>
struct Converter<Value> {
  // There is no To, because the converting constructor of Value excludes Value itself; a Value
  // result is simply copied or moved.
  static constexpr TypeInfo kInfo{detail::Shape::Any, true};
  // The argument outlives the call that it is passed to.
  static const Value& From(const Value& value) {
    return value;  // NOLINT(bugprone-return-const-ref-from-parameter)
  }
};

template <>
struct Converter<bool> {
  static constexpr TypeInfo kInfo{detail::Shape::Bool};
  static Value To(bool flag) { return ValueAccess::Number(Kind::Bool, flag); }
  static bool From(const Value& value) { return value._integer != 0; }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Converter<T> {
  using Limits = std::numeric_limits<T>;
  // The limits are what TypeInfo checks against: an int8_t gives -128 to 127. max is unsigned so
  // that the largest uint64_t fits.
  static constexpr TypeInfo kInfo{
      .shape = detail::Shape::Integer, .min = Limits::min(), .max = Limits::max()};
  // digits leaves out the sign bit: int32_t has 31, uint32_t 32, int64_t 63 and uint64_t 64.
  // Smaller types such as uint16_t, with 16, are held as Int32.
  static constexpr Kind kKind = Limits::digits <= 31   ? Kind::Int32
                                : Limits::digits == 32 ? Kind::UInt32
                                : Limits::digits == 63 ? Kind::Int64
                                                       : Kind::UInt64;

  static Value To(T number) { return ValueAccess::Number(kKind, static_cast<int64_t>(number)); }
  static T From(const Value& value) {
    // The integer branch casts the stored bits back, so -1 under UInt64 becomes 2^64-1 again.
    // Converting a double outside T's range is undefined in C++, so kInfo must have matched first.
    return value.Is(Kind::Double) ? static_cast<T>(value._real) : static_cast<T>(value._integer);
  }
};

template <std::floating_point T>
struct Converter<T> {
  static constexpr TypeInfo kInfo{detail::Shape::Real};

  static Value To(T number) {
    Value value;
    value._kind = Kind::Double;
    value._real = number;
    return value;
  }
  static T From(const Value& value) {
    if (value.Is(Kind::Double)) return static_cast<T>(value._real);
    // Without this case a number from 2^63 upwards would be read through the signed field and come
    // out negative.
    if (value.Is(Kind::UInt64)) return static_cast<T>(static_cast<uint64_t>(value._integer));
    return static_cast<T>(value._integer);
  }
};

// Any 32-bit number is taken, as is an enumerator's name.
template <class T>
  requires std::is_enum_v<T>
struct Converter<T> {
  static constexpr TypeInfo kInfo{detail::Shape::Enum, false, ClassOf<T>};
  // The value holds a plain integer, not the enumerator's name or class, so an enum that is
  // converted and read back through Any is just a number.
  static Value To(T value) { return static_cast<int>(value); }
  static T From(const Value& value) {
    // Text is looked up among the described enumerators further down; everything else goes through
    // the int converter.
    if (!value.IsString()) return static_cast<T>(Converter<int>::From(value));
    // kInfo has matched the name to an enumerator.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    return static_cast<T>(*ClassOf<T>().EnumValue(value.AsString()));
  }
};

template <class T>
  requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Converter<T> {
  static constexpr TypeInfo kInfo{detail::Shape::Text};
  static Value To(std::string_view text) { return ValueAccess::String(Kind::Text, text); }
  // The reference points into the value. A std::string_view parameter therefore stays valid only
  // as long as the argument that it was read from.
  static const std::string& From(const Value& value) { return value.AsString(); }
};

template <>
struct Converter<const char*> {
  // With no From, a C string can be a result but not a parameter. A null pointer becomes a null
  // value rather than empty text.
  static constexpr TypeInfo kInfo{detail::Shape::Text};
  static Value To(const char* text) {
    return text ? ValueAccess::String(Kind::Text, text) : Value();
  }
};

template <>
struct Converter<Bytes> {
  static constexpr TypeInfo kInfo{detail::Shape::Bytes};
  static Value To(const Bytes& bytes) { return ValueAccess::String(Kind::Bytes, bytes); }
  static Bytes From(const Value& value) { return value.AsString(); }
};

template <>
struct Converter<std::nullopt_t> {
  // Lets Value(std::nullopt) make a null. There is no kInfo, so it cannot describe a parameter or
  // a field.
  static Value To(std::nullopt_t) { return {}; }
};

template <class T>
struct Converter<std::optional<T>> {
  // The same description as T's with null allowed, so ranges, classes and element types carry
  // over.
  static constexpr TypeInfo kInfo = detail::Nullable(Converter<T>::kInfo);
  static Value To(const std::optional<T>& value) { return value ? Value(*value) : Value(); }
  static std::optional<T> From(const Value& value) {
    if (value.IsNull()) return std::nullopt;
    return Converter<T>::From(value);
  }
};

template <class T>
struct Converter<std::vector<T>> {
  // Descriptions are linked by pointer: a vector of vectors of int points to the list of int,
  // which points to int. TypeInfo can follow this chain without templates.
  static constexpr TypeInfo kInfo{detail::Shape::List, false, nullptr, &Converter<T>::kInfo};

  static Value To(const std::vector<T>& elements) {
    List list;
    list.reserve(elements.size());
    for (const T& element : elements) list.push_back(Value(element));
    return ValueAccess::OfList(std::move(list));
  }
  static std::vector<T> From(const Value& value) {
    std::vector<T> elements;
    // Checked again: reading a script's table can run its code, which may have changed it.
    for (const Value& element : ValueAccess::ToList(value)) elements.push_back(element.As<T>());
    return elements;
  }
};

template <class T>
  requires std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; }
// Takes any map keyed by std::string, ordered or hashed. A set of strings has a key_type but no
// mapped_type and is not matched.
struct Converter<T> {
  using Mapped = typename T::mapped_type;
  static constexpr TypeInfo kInfo{detail::Shape::Map, false, nullptr, &Converter<Mapped>::kInfo};

  static Value To(const T& entries) {
    Map map;
    for (const auto& [key, mapped] : entries) map.emplace(key, Value(mapped));
    return ValueAccess::OfMap(std::move(map));
  }
  static T From(const Value& value) {
    T entries;
    for (const auto& [key, mapped] : ValueAccess::ToMap(value)) {
      // As checks each entry again, for the same reason as in a list: the table may have changed
      // since it was matched.
      entries.emplace(key, mapped.template As<Mapped>());
    }
    return entries;
  }
};

// A result only: a script gets each element as a result of its own.
template <class T>
  requires requires { std::tuple_size<T>::value; }
// Matches whatever has a tuple_size: tuples, pairs and also std::array.
struct Converter<T> {
  template <size_t... I>
  static constexpr std::array<const TypeInfo*, sizeof...(I)> Results(std::index_sequence<I...>) {
    return {&Converter<std::remove_cvref_t<std::tuple_element_t<I, T>>>::kInfo...};
  }
  // Kept as a static member because the span in kInfo only points to the array, which must outlive
  // it.
  static constexpr auto kResults = Results(std::make_index_sequence<std::tuple_size_v<T>>());
  static constexpr TypeInfo kInfo{
      .shape = detail::Shape::List, .element = &Converter<Value>::kInfo, .results = kResults};
  static Value To(const T& results) {
    // A pair of 3 and "a" becomes the list {3, "a"}, in the order of the elements.
    return std::apply([](const auto&... each) { return ValueAccess::OfList({Value(each)...}); },
                      results);
  }
};

template <>
struct Converter<Function> {
  static constexpr TypeInfo kInfo{detail::Shape::Function, true};
  static Value To(const Function& function) {
    // The value shares the function's body instead of copying it, so both refer to the same
    // function.
    return ValueAccess::Holding(Kind::Function, function._body);
  }
  static Function From(const Value& value) {
    // The cast is unchecked and relies on kInfo having matched. A null value has no body and gives
    // an empty Function.
    return Function(std::static_pointer_cast<Function::Body>(value._shared));
  }
};

template <class Result, class... Parameters>
struct Converter<std::function<Result(Parameters...)>> {
  using Typed = std::function<Result(Parameters...)>;
  static constexpr TypeInfo kInfo{detail::Shape::Function, true};

  // Kept recognisable, so that a callback field reads back as the function that was assigned.
  struct Adapter {
    Function function;
    Result operator()(Parameters... arguments) const {
      // An empty function is not an error here: the call does nothing. A null answer becomes a
      // default Result, so false for bool and 0 for a number.
      const Value result = function ? function(arguments...) : Value();
      if constexpr (!std::is_void_v<Result>)
        return result.IsNull() ? Result() : result.As<Result>();
    }
  };

  static Value To(const Typed& typed) {
    // Hands back the wrapped Function itself. Wrapping again would add a layer every time a
    // callback is read and assigned. Only an Adapter of this same signature is recognised.
    if (const auto* adapter = typed.template target<Adapter>()) return adapter->function;
    return typed ? Value(Function(typed)) : Value();
  }
  static Typed From(const Value& value) {
    // Null becomes an empty std::function, not an Adapter around nothing, so that C++ code can
    // still test whether a callback is set.
    return value.IsNull() ? Typed() : Typed(Adapter{Converter<Function>::From(value)});
  }
};

template <>
struct Converter<Table> {
  static constexpr TypeInfo kInfo{detail::Shape::Table, true};
  static Value To(const Table& table) { return ValueAccess::Holding(Kind::Table, table._body); }
  static Table From(const Value& value) {
    return Table(std::static_pointer_cast<Table::Body>(value._shared));
  }
};

template <>
struct Converter<Class> {
  static constexpr TypeInfo kInfo{detail::Shape::Class};
  static Value To(const Class& type) {
    Value value;
    value._kind = Kind::Class;
    // Only the address is kept, so the Class must outlive the value. Those from ClassOf are
    // static.
    value._class = &type;
    return value;
  }
  static const Class& From(const Value& value) { return *value._class; }
};

template <>
struct Converter<const Class*> {
  static constexpr TypeInfo kInfo{detail::Shape::Class, true};
  static Value To(const Class* type) { return type ? Converter<Class>::To(*type) : Value(); }
  static const Class* From(const Value& value) { return value._class; }
};

// An object or interface by reference: never null, never destroyed.
template <class T>
  requires std::is_polymorphic_v<T>
struct Converter<T> {
  static constexpr TypeInfo kInfo{detail::Shape::Object, false, ClassOf<T>};
  static Value To(const T& object) { return ValueAccess::OfObject(detail::Upcast(&object)); }
  static T& From(const Value& value) {
    T* object = detail::Downcast<T>(value.GetObject());
    // A reference cannot express null, so a missing object ends in an exception here, before the
    // method is called.
    if (!object) detail::ThrowNull(typeid(T), true);
    return *object;
  }
};

// A result only: a parameter that may be null is a Ref or a shared_ptr.
template <class T>
  requires std::is_polymorphic_v<T>
struct Converter<T*> {
  // Without a From, a function with a raw pointer parameter does not compile into a Thunk.
  static constexpr TypeInfo kInfo{detail::Shape::Object, true, ClassOf<T>};
  static Value To(const T* object) { return ValueAccess::OfObject(detail::Upcast(object)); }
};

template <class T>
struct Converter<Ref<T>> {
  static constexpr TypeInfo kInfo{
      .shape = detail::Shape::Object, .nullable = true, .type = ClassOf<T>, .takesDestroyed = true};
  static Value To(const Ref<T>& object) { return ValueAccess::OfObject(object.Get()); }
  // A static_cast rather than Downcast, so T must derive from Object; a Ref to an unrelated
  // interface does not compile.
  static Ref<T> From(const Value& value) { return static_cast<T*>(value.GetObject()); }
};

template <class T>
struct Converter<std::shared_ptr<T>> {
  static_assert(std::is_polymorphic_v<T>, "derive it from Object");
  static constexpr TypeInfo kInfo{
      .shape = detail::Shape::Object, .nullable = true, .type = ClassOf<T>, .owns = true};
  static Value To(const std::shared_ptr<T>& object) {
    return ValueAccess::OfObject(detail::Upcast(object.get()));
  }
  static std::shared_ptr<T> From(const Value& value) {
    T* object = detail::Downcast<T>(value.GetObject());
    // The aliasing constructor shares the value's ownership while pointing at the T part, whose
    // address may differ for an interface. It relies on `owns` in kInfo to turn away objects that
    // cannot be shared.
    return object ? std::shared_ptr<T>(value._shared, object) : nullptr;
  }
};

namespace detail {

template <class Parameter>
decltype(auto) Argument(const Value& value) {
  using Plain = std::remove_cvref_t<Parameter>;
  // Only a non-const reference to something like a record gets the value's own storage, so that
  // changes reach the caller. A const reference or a plain parameter goes through From. Objects do
  // too, as their From already gives a reference.
  if constexpr (std::is_same_v<Parameter, Plain&> && !std::is_polymorphic_v<Plain>) {
    return Converter<Plain>::InPlace(value);
  } else {
    return Converter<Plain>::From(value);
  }
}

template <class T>
constexpr const TypeInfo* InfoOf() {
  // Null marks what has no type to check: no result, a returned receiver, or the open-ended rest
  // of the arguments.
  if constexpr (std::is_void_v<T> || std::is_same_v<std::remove_cvref_t<T>, Args> ||
                std::is_same_v<T, Receiver>) {
    return nullptr;
  } else {
    return &Converter<std::remove_cvref_t<T>>::kInfo;
  }
}

// Args needs its values side by side, while a call carries pointers to values that may lie
// anywhere. The copy closes that gap.
List CopyArguments(ArgPointers arguments);

// An object's member and a number: what Signature::setNumber can call.
template <class... Parameters>
struct NumberSetter {
  // Any parameter list other than an object and one number ends up here.
  static constexpr bool kFits = false;
};
template <class Owner, class Number>
struct NumberSetter<Owner&, Number> {
  using Plain = std::remove_cvref_t<Number>;
  // A const object cannot be set, and bool is left out although C++ counts it as arithmetic. A
  // lambda that takes the object first fits as well as a method does.
  static constexpr bool kFits = std::is_base_of_v<Object, Owner> && !std::is_const_v<Owner> &&
                                std::is_arithmetic_v<Plain> && !std::is_same_v<Plain, bool>;
  using Object = Owner;
};

// Calls a target of type F with values.
template <class F, class Result, class... Parameters>
struct Thunk {
  static_assert(sizeof...(Parameters) <= kMaxParameters);
  static constexpr bool kVariadic = (std::is_same_v<std::remove_cvref_t<Parameters>, Args> || ...);
  // The closing null keeps the array from having no elements when the function takes no
  // parameters. kSignature leaves it out of the count.
  static constexpr const TypeInfo* kParameters[] = {InfoOf<Parameters>()..., nullptr};
  // Pointers to functions and members are scalars and are stored in the Callable itself; closures
  // go to the heap.
  static constexpr bool kSmall = std::is_scalar_v<F>;

  template <class Parameter>
  static decltype(auto) At(ArgPointers arguments, size_t index) {
    if constexpr (std::is_same_v<std::remove_cvref_t<Parameter>, Args>) {
      // Takes everything from its own position on: for f(int, Args) called with four arguments,
      // Args gets the last three. The temporary list lives until the call has returned.
      return CopyArguments(arguments.subspan(index));
    } else {
      // The index is not checked, so missing arguments must have been filled in before the thunk
      // runs.
      return Argument<Parameter>(*arguments[index]);
    }
  }

  static constexpr bool kNoValue = std::is_void_v<Result> || std::is_same_v<Result, Receiver>;

  template <size_t... I>
  static Value Run(F& target, [[maybe_unused]] ArgPointers arguments, std::index_sequence<I...>) {
    if constexpr (kNoValue) {
      std::invoke(target, At<Parameters>(arguments, I)...);
      return {};
    } else {
      return Value(std::invoke(target, At<Parameters>(arguments, I)...));
    }
  }

  static Value Invoke(const Callable& callable, ArgPointers arguments) {
    if constexpr (kSmall) {
      F target;
      // smallTarget is raw bytes, so the pointer is copied out into a real F before it is called.
      std::memcpy(static_cast<void*>(&target), callable.smallTarget, sizeof target);
      return Run(target, arguments, std::index_sequence_for<Parameters...>());
    } else {
      // The closure is called where it lies, so a mutable lambda keeps its state between calls,
      // and copies of the Callable share that state.
      return Run(*static_cast<F*>(callable.target.get()), arguments,
                 std::index_sequence_for<Parameters...>());
    }
  }

  using Setter = NumberSetter<Parameters...>;
  static constexpr bool kSetsNumber = kNoValue && Setter::kFits;

  static void SetNumber(const Callable& callable, Object& self, double number) {
    // The signature's initialiser names this function for every thunk, so the body must compile to
    // nothing where the parameters do not fit.
    if constexpr (kSetsNumber) {
      const auto call = [&](F& target) {
        // The number goes straight to the setter's type without a range check: 2.7 reaches an int
        // parameter as 2. The downcast relies on self being of the setter's class.
        std::invoke(target, *Downcast<typename Setter::Object>(&self),
                    static_cast<typename Setter::Plain>(number));
      };
      if constexpr (kSmall) {
        F target;
        std::memcpy(static_cast<void*>(&target), callable.smallTarget, sizeof target);
        call(target);
      } else {
        call(*static_cast<F*>(callable.target.get()));
      }
    }
  }

  // One constant per thunk type, shared by all its Callables. kVariadic counts as 1, so f(int,
  // Args) lists one parameter, not two.
  static constexpr Callable::Signature kSignature{
      {kParameters, sizeof...(Parameters) - kVariadic}, InfoOf<Result>(), kVariadic,
      requires {std::tuple_size<std::remove_cvref_t<Result>>::value;
}, Invoke, kSetsNumber ? &SetNumber : nullptr, std::is_same_v<Result, Receiver>
};  // namespace detail

static Callable Make(F target) {
  Callable callable{&kSignature};
  if constexpr (kSmall) {
    std::memcpy(callable.smallTarget, static_cast<const void*>(&target), sizeof target);
  } else {
    // The shared_ptr<void> still remembers how to destroy an F, although Callable does not know
    // the type.
    callable.target = std::make_shared<F>(std::move(target));
  }
  return callable;
}
};  // namespace base

// clang-format off
template <class F, class R, class... P> Thunk<F, R, P...> ThunkFor(R (*)(P...));
// Declared only for decltype and never called. The object becomes the first parameter; being a C&,
// a record is then changed in place.
template <class F, class R, class C, class... P> Thunk<F, R, C&, P...> ThunkFor(R (C::*)(P...));
// The const C& makes a record arrive through From, which also accepts values that need converting.
template <class F, class R, class C, class... P> Thunk<F, R, const C&, P...> ThunkFor(R (C::*)(P...) const);
// The closure is the target itself and not an argument, so its class C is dropped from the
// parameters.
template <class F, class R, class C, class... P> Thunk<F, R, P...> ThunkForLambda(R (C::*)(P...));
template <class F, class R, class C, class... P> Thunk<F, R, P...> ThunkForLambda(R (C::*)(P...) const);
// clang-format on

template <class F>
Callable MakeCallable(F target) {
  // Must come first: unary plus also works on a function pointer, and the next branch would then
  // call itself without end.
  if constexpr (std::is_scalar_v<F>) {
    return decltype(ThunkFor<F>(target))::Make(target);
  } else if constexpr (requires { +target; }) {
    return MakeCallable(+target);  // as a plain function, it shares the thunk of its signature
  } else {
    // Taking the address of operator() needs exactly one, so a generic lambda or an overloaded
    // functor does not compile here.
    return decltype(ThunkForLambda<F>(&F::operator()))::Make(std::move(target));
  }
}

std::shared_ptr<Function::Body> MakeFunctionBody(Callable callable);

}  // namespace detail

template <class T>
  requires(!std::same_as<T, Value>)
Value::Value(const T& value)
    : Value([&]() -> Value {
        // A string literal arrives as an array: "abc" is a char[4], which has no converter of its
        // own.
        if constexpr (std::is_array_v<T>) {
          return Converter<const char*>::To(value);
        } else if constexpr (std::is_same_v<T, Class*>) {
          return Converter<const Class*>::To(value);
        } else if constexpr (
            !std::is_same_v<T, Function> && requires { &T::operator(); } &&
            !requires { typename T::result_type; }) {
          return Converter<Function>::To(Function(value));
        } else {
          return Converter<T>::To(value);
        }
      }()) {}

template <class T>
T Value::As() const {
  using Plain = std::remove_cvref_t<T>;
  // The check comes first because From trusts the value's kind. A mismatch throws a TypeError
  // here.
  Converter<Plain>::kInfo.Check(*this);
  return Converter<Plain>::From(*this);
}

template <class T>
bool Value::Fits() const {
  // A value that would need converting counts as fitting, just as As would accept it.
  return Converter<std::remove_cvref_t<T>>::kInfo.Match(*this) != TypeInfo::Fit::No;
}

template <class T>
const T* Value::RecordIf() const {
  // Only the exact class passes, and nothing is converted. The pointer leads into the value, so it
  // must not outlive it.
  if (_kind != Kind::Record || _class != &ClassOf<T>()) return nullptr;
  return static_cast<const T*>(ValueAccess::RecordData(*this));
}

template <class F>
  requires(!std::same_as<F, Function> && requires { &F::operator(); })
Function::Function(F callable)
    : _body(detail::MakeFunctionBody(detail::MakeCallable(std::move(callable)))) {}

}  // namespace base
