// Class descriptions. A class lists each member once, in a *_bindings.cpp beside its logic, and
// that list serves Lua, templates, cloning, property paths and lookup by name:
//
//   void Dice::Describe(Registry& types) {
//     types.Class<Dice, Behaviour>("Game.Dice")
//         .Field("speed", &Dice::speed)
//         .Method("Stop", &Dice::Stop, {false});
//   }
//
// A parameter may be anything that a Value converts to. `T&` refuses nil, while a Ref, shared_ptr,
// optional, Function or Table takes it and may be left out. A last parameter `Args` takes the rest.
// A tuple or pair becomes several results.
#pragma once

#include <initializer_list>

#include "platform/base/system/global.h"
#include "platform/base/types/value.h"

namespace base {

namespace detail {

// The part of describing that does not depend on the class.
class Describer {
 public:
  explicit Describer(Class& type, bool extension = false) : _type(type), _extension(extension) {}

 protected:
  using Defaults = std::initializer_list<Value>;

  void AddOverload(std::string_view name, bool isStatic, Callable callable, Defaults defaults);
  Member& AddData(std::string_view name, Member::Role role, bool isStatic, Callable getter);
  void AddDoc(std::string_view text);
  void AddNames(std::string_view text);
  void AddCallback(std::string_view parameters, std::string_view results);

  Class& _type;

 private:
  Member& AddMember(std::string_view name, Member::Role role, bool isStatic);

  bool _extension;
  Member* _last = nullptr;
};

template <class Owner, class Type>
struct FieldAccess {
  using Pointer = Type Owner::*;

  static Value Get(const Callable& callable, ArgPointers arguments) {
    const Value& self = *arguments[0];
    if constexpr (!std::is_polymorphic_v<Owner>) {
      if (const Owner* record = self.RecordIf<Owner>()) return Value(record->*Field(callable));
    }
    return Value(Argument<const Owner&>(self).*Field(callable));
  }
  static Value Set(const Callable& callable, ArgPointers arguments) {
    Argument<Owner&>(*arguments[0]).*Field(callable) = Argument<Type>(*arguments[1]);
    return {};
  }
  static Pointer Field(const Callable& callable) {
    Pointer field;
    std::memcpy(&field, callable.smallTarget, sizeof field);
    return field;
  }
  static Callable Make(Pointer field, const Callable::Signature& signature) {
    Callable callable{&signature};
    std::memcpy(callable.smallTarget, &field, sizeof field);
    return callable;
  }

  static void SetNumber(const Callable& callable, Object& self, double number) {
    if constexpr (kSetsNumber) {
      Downcast<Owner>(&self)->*Field(callable) = static_cast<Type>(number);
    }
  }

  static constexpr bool kSetsNumber =
      std::is_polymorphic_v<Owner> && std::is_arithmetic_v<Type> && !std::is_same_v<Type, bool>;
  static constexpr const TypeInfo* kParameters[] = {InfoOf<Owner>(), InfoOf<Type>()};
  static constexpr Callable::Signature kGet{{kParameters, 1}, InfoOf<Type>(), false, false, Get};
  static constexpr Callable::Signature kSet{
      {kParameters, 2}, nullptr, false, false, Set, kSetsNumber ? &SetNumber : nullptr};
};

}  // namespace detail

// Wherever a function is asked for, a member function or a lambda that takes the object first will
// do. Describing a method name again adds an overload; `defaults` are those of the last parameters.
template <class T>
class ClassBuilder : detail::Describer {
 public:
  using Describer::Describer;
  using Role = Member::Role;

  // `Class.New(...)`.
  template <class... Parameters>
  ClassBuilder& Constructor(Defaults defaults = {}) {
    return Static(
        "New",
        // NOLINTNEXTLINE(performance-unnecessary-value-param): each is moved into the object
        [](Parameters... arguments) {
          if constexpr (std::is_polymorphic_v<T>) {
            return std::make_shared<T>(std::forward<Parameters>(arguments)...);
          } else {
            return T{std::forward<Parameters>(arguments)...};
          }
        },
        defaults);
  }

  template <class F>
  ClassBuilder& Method(std::string_view name, F method, Defaults defaults = {}) {
    AddOverload(name, false, detail::MakeCallable(std::move(method)), defaults);
    return *this;
  }

  // Scripts read and write it, templates set it, Instantiate copies it. A callback is not copied,
  // and a member that is itself an Object (such as Listeners) is only read.
  template <class Owner, class Type>
  ClassBuilder& Field(std::string_view name, Type Owner::* field) {
    AddField(name, field);
    return *this;
  }

  // A field of running state: for scripts, but neither set by templates nor copied.
  template <class Owner, class Type>
  ClassBuilder& StateField(std::string_view name, Type Owner::* field) {
    AddField(name, field).stored = false;
    return *this;
  }

  // Read-only. The getter may also be a data member.
  template <class Getter>
  ClassBuilder& Property(std::string_view name, Getter getter) {
    AddData(name, Role::Property, false, MakeGetter(std::move(getter)));
    return *this;
  }

  // Computed from other state, so neither set by templates nor copied.
  template <class Getter, class Setter>
  ClassBuilder& Property(std::string_view name, Getter getter, Setter setter) {
    AddProperty(name, std::move(getter), std::move(setter));
    return *this;
  }

  // A property that templates set and Instantiate copies, before the component wakes.
  template <class Getter, class Setter>
  ClassBuilder& Stored(std::string_view name, Getter getter, Setter setter) {
    AddProperty(name, std::move(getter), std::move(setter)).stored = true;
    return *this;
  }

  template <class F>
  ClassBuilder& Static(std::string_view name, F function, Defaults defaults = {}) {
    AddOverload(name, true, detail::MakeCallable(std::move(function)), defaults);
    return *this;
  }

  template <class Getter>
  ClassBuilder& StaticProperty(std::string_view name, Getter getter) {
    AddData(name, Role::Property, true, detail::MakeCallable(std::move(getter)));
    return *this;
  }

  template <class Getter, class Setter>
  ClassBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter) {
    AddData(name, Role::Property, true, detail::MakeCallable(std::move(getter))).setter =
        detail::MakeCallable(std::move(setter));
    return *this;
  }

  // The class's `static inline Ref<T> Instance`.
  ClassBuilder& Instance() {
    return StaticProperty("Instance", [] { return T::Instance; });
  }

  template <class Type>
  ClassBuilder& Constant(std::string_view name, const Type& value) {
    return StaticProperty(name, [value] { return value; });
  }

  // One line for the reference, on the member described last, or on the class before any.
  ClassBuilder& Doc(std::string_view text) {
    AddDoc(text);
    return *this;
  }

  // The names of the parameters of the overload described last, as a script author writes them:
  // "path", or "target, duration: number, onDone: fun(ok: boolean)" where a name's annotation
  // type should say more than the C++ type. A method's object is not named. A count that is not
  // the overload's is refused, with the class and the member.
  ClassBuilder& Names(std::string_view text) {
    AddNames(text);
    return *this;
  }

  // What the callback that the field or property described last holds is called with, as the
  // parameters of its `fun(...)`: "index: integer, selected: boolean", or "" for none; and what
  // it returns, as a Lua type, when it returns anything.
  ClassBuilder& Callback(std::string_view parameters, std::string_view results = "") {
    AddCallback(parameters, results);
    return *this;
  }

  // Lets a record be written as text. The parser gives a null value for bad text.
  ClassBuilder& ParsedBy(Value (*parser)(std::string_view)) {
    _type.parseRecord = parser;
    return *this;
  }

 private:
  template <class Getter>
  static Callable MakeGetter(Getter getter) {
    return detail::MakeCallable(std::move(getter));
  }

  template <class Owner, class Type>
    requires(!std::is_function_v<Type>)
  static Callable MakeGetter(Type Owner::* field) {
    using Access = detail::FieldAccess<Owner, Type>;
    return Access::Make(field, Access::kGet);
  }

  template <class Getter, class Setter>
  Member& AddProperty(std::string_view name, Getter getter, Setter setter) {
    Member& member = AddData(name, Role::Property, false, MakeGetter(std::move(getter)));
    member.setter = detail::MakeCallable(std::move(setter));
    return member;
  }

  template <class Owner, class Type>
  Member& AddField(std::string_view name, Type Owner::* field) {
    using Access = detail::FieldAccess<Owner, Type>;
    Member& member = AddData(name, Role::Field, false, MakeGetter(field));
    if constexpr (!std::is_polymorphic_v<Type> && !std::is_const_v<Type>) {
      member.setter = Access::Make(field, Access::kSet);
      const auto shape = member.Type().shape;
      member.stored = shape != TypeInfo::Shape::Function && shape != TypeInfo::Shape::Table;
    }
    return member;
  }
};

struct SettingsSection {
  std::string key;
  Value (*read)();
  void (*write)(const Value&);
};

// Filled once, on the main thread, before anything else runs. ResetProcess leaves it alone.
class Registry {
 public:
  // Runs a library's describe function unless it has run before.
  void Include(void (*describe)(Registry&));

  // A class derived from Object. `Base` is its nearest described base class.
  template <class T, class Base = Object>
  ClassBuilder<T> Class(std::string_view name) {
    static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Base, T>);
    auto& type = Add(ClassOf<T>(), name);
    if constexpr (!std::is_same_v<T, Base>) type.base = &ClassOf<Base>();
    if constexpr (std::is_default_constructible_v<T>) {
      type.construct = []() -> Object* { return new T(); };
    }
    return ClassBuilder<T>(type);
  }

  // A struct that is copied. Methods named __add, __sub, __mul, __div and __unm are its operators.
  template <class T>
  ClassBuilder<T> Record(std::string_view name) {
    static_assert(!std::is_polymorphic_v<T>);
    return ClassBuilder<T>(Add(ClassOf<T>(), name));
  }

  // An abstract class beside Object, so that components can be looked up by it.
  template <class T>
  void Interface(std::string_view name) {
    Add(ClassOf<T>(), name);
  }

  template <class T>
  void Enum(std::string_view name, std::initializer_list<std::pair<const char*, T>> enumerators) {
    auto& type = Add(ClassOf<T>(), name);
    for (const auto& [text, value] : enumerators) {
      type.enumerators.emplace_back(text, static_cast<int>(value));
    }
  }

  // A class of static members only. Several files may add to one name.
  ClassBuilder<void> Statics(std::string_view name);

  // Adds methods to a class that is described elsewhere.
  template <class T>
  ClassBuilder<T> Extend() {
    return ClassBuilder<T>(ClassOf<T>(), true);
  }

  // The record T as the section `key` of the settings file. Scripts do not see it.
  template <class T>
  ClassBuilder<T> Settings(std::string_view key) {
    _settings.push_back({std::string(key), [] { return Value(Global<T>()); },
                         [](const Value& record) { Global<T>() = record.As<T>(); }});
    return Unlisted<T>();
  }

  // A record that scripts do not see by name, such as one inside a settings section.
  template <class T>
  ClassBuilder<T> Unlisted() {
    return ClassBuilder<T>(ClassOf<T>());
  }

  // By full name, or by the last part of it when only one class has that.
  const base::Class* Find(std::string_view name) const;
  const base::Class& ClassOfInstance(const Object& object) const;
  const std::vector<const base::Class*>& Classes() const { return _classes; }
  const std::vector<SettingsSection>& SettingsSections() const { return _settings; }

 private:
  base::Class& Add(base::Class& type, std::string_view name);

  std::vector<void (*)(Registry&)> _included;
  std::vector<const base::Class*> _classes;
  std::unordered_map<std::string, base::Class*> _byName;
  std::vector<std::unique_ptr<base::Class>> _statics;
  std::vector<SettingsSection> _settings;
};

Registry& Types();

// Object, Listeners, the vector types and DateTime.
void DescribeBase(Registry& types);

}  // namespace base
