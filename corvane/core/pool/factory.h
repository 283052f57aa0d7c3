// Makers of new objects: what a pool calls when it has none idle, and what a lazy value may take.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/base/types/errors.h"

namespace QuenMoor::CorVane::Core {

template <class T>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual std::shared_ptr<T> Create() = 0;
};

// Builds `Built` (T itself, or a class derived from it) with the constructor whose parameters take
// the recorded arguments; with none recorded, with its parameterless one.
//
//   auto builders = std::make_shared<ConstructorFactory<TextBuilder>>();
//   builders->WithArgs(8192);
template <class T, class Built = T>
  requires std::is_base_of_v<T, Built> || std::is_same_v<T, Built>
class ConstructorFactory : public IFactory<T> {
 public:
  ConstructorFactory() : _make(MakeWith(std::tuple<>())) {}

  // Replaces the arguments of earlier calls. A class without a constructor that takes them fails
  // when asked to create.
  template <class... Arguments>
    requires(sizeof...(Arguments) <= 8)
  ConstructorFactory& WithArgs(Arguments... arguments) {
    _make = MakeWith(std::make_tuple(std::move(arguments)...));
    return *this;
  }

  // Null for a class that cannot be built at all (an abstract one).
  std::shared_ptr<T> Create() override { return _make(); }

 private:
  template <class... Arguments>
  static std::function<std::shared_ptr<T>()> MakeWith(std::tuple<Arguments...> values) {
    return [values = std::move(values)]() -> std::shared_ptr<T> {
      if constexpr (std::is_abstract_v<Built>) {
        return nullptr;
      } else if constexpr (std::is_constructible_v<Built, const Arguments&...>) {
        return std::apply([](const auto&... each) { return std::make_shared<Built>(each...); },
                          values);
      } else {
        throw base::ArgumentError("the class has no constructor that takes these arguments");
      }
    };
  }

  std::function<std::shared_ptr<T>()> _make;
};

// A factory made of a function, for what a constructor alone cannot set up.
template <class T>
class FunctionFactory : public IFactory<T> {
 public:
  explicit FunctionFactory(std::function<std::shared_ptr<T>()> make) : _make(std::move(make)) {}
  std::shared_ptr<T> Create() override { return _make ? _make() : nullptr; }

 private:
  std::function<std::shared_ptr<T>()> _make;
};

}  // namespace QuenMoor::CorVane::Core
