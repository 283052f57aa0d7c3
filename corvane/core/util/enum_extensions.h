// Labels of enumerators for log lines and tables. An enumeration that wants labels declares its
// members once by specialising `EnumDeclaration`:
//
//   template <>
//   struct EnumDeclaration<QMLogLevel> {
//     static constexpr EnumMember<QMLogLevel> members[] = {
//         {QMLogLevel::DEBUG, "DEBUG", nullptr, "Debug"}, ...};
//   };
//
// A member's label is the value it is declared to stand for when it has one, else its description,
// else its name. A number that no member declares is shown as that number.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "corvane/core/time/qm_time_utils.h"

namespace QuenMoor::CorVane::Core {

template <class T>
struct EnumMember {
  T value;
  const char* name;
  // The text the member stands for where it is exchanged (absent: nullptr).
  const char* memberValue = nullptr;
  const char* description = nullptr;

  const char* Label() const {
    if (memberValue) return memberValue;
    if (description) return description;
    return name;
  }
};

template <class T>
struct EnumDeclaration;

class EnumExtensions {
 public:
  template <class T>
  static std::string GetName(const std::optional<T>& val) {
    if (!val) throw QMArgumentError("Value cannot be null.", "val");
    return GetName(*val);
  }

  template <class T>
    requires std::is_enum_v<T>
  static std::string GetName(T value) {
    if (const auto* member = Find(value)) return member->name;
    return Number(value);
  }

  template <class T>
  static std::string GetDescription(const std::optional<T>& val) {
    if (!val) throw QMArgumentError("Value cannot be null.", "val");
    return GetDescription<T>(*val);
  }

  // T is named by the caller; a type that is not an enumeration is refused when called.
  template <class T>
  static std::string GetDescription(const T& value) {
    if constexpr (!std::is_enum_v<T>) {
      (void)value;
      throw NotAnEnum<T>();
    } else {
      if (const auto* member = Find(value)) return member->Label();
      return Number(value);
    }
  }

  // Every declared member of T and its label.
  template <class T>
  static std::map<T, std::string> GetDescriptions() {
    if constexpr (!std::is_enum_v<T>) {
      throw NotAnEnum<T>();
    } else {
      std::map<T, std::string> labels;
      for (const auto& member : EnumDeclaration<T>::members) {
        labels.emplace(member.value, member.Label());
      }
      return labels;
    }
  }

  // The value only selects T.
  template <class T>
  static std::map<T, std::string> GetDescriptions(const T&) {
    return GetDescriptions<T>();
  }

 private:
  template <class T>
  static const EnumMember<T>* Find(T value) {
    for (const auto& member : EnumDeclaration<T>::members) {
      if (member.value == value) return &member;
    }
    return nullptr;
  }

  template <class T>
  static std::string Number(T value) {
    return std::to_string(static_cast<long long>(value));
  }

  template <class T>
  static QMArgumentError NotAnEnum() {
    return QMArgumentError(TypeName(typeid(T)) + " is not an Enum.", "T");
  }

  // The class's name without its namespaces, as the SDK's loggers are named.
  static std::string TypeName(const std::type_info& type);
};

}  // namespace QuenMoor::CorVane::Core
