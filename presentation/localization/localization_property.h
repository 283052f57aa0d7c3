// A value of a screen element per language: a number, a vector, a sprite or a text. When it wakes
// it hands the scripts its value for the current language, and what the value is for (`_type`),
// through the global "OnSetLocalizationProperty"; the scripts apply it. Empty or "None" as the
// type switches it off.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/behaviour.h"
#include "presentation/localization/localization_settings.h"

namespace Framework {

namespace detail {

// Exact: floats by value, with two NaN equal; a missing text or sprite only equals a missing one.
inline bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool SameValue(base::Vector2 a, base::Vector2 b) {
  return SameValue(a.x, b.x) && SameValue(a.y, b.y);
}
inline bool SameValue(base::Vector3 a, base::Vector3 b) {
  return SameValue(a.x, b.x) && SameValue(a.y, b.y) && SameValue(a.z, b.z);
}
inline bool SameValue(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a == b;
}
inline bool SameValue(const std::shared_ptr<engine::Sprite>& a,
                      const std::shared_ptr<engine::Sprite>& b) {
  return a == b;
}

// Hands the component, its type and its value to the scripts, when there are scripts.
void TellScripts(engine::Behaviour& component, const std::string& type, const base::Value& value);

}  // namespace detail

template <class T>
class LocalizationProperty : public engine::Behaviour {
 public:
  T _originValue{};
  T _emptyValue{};
  std::string _type;
  // Parallel: entry i of `_values` is the value for entry i of `_languages`.
  std::optional<std::vector<std::string>> _languages;
  std::optional<std::vector<T>> _values;

  const std::string& type() const { return _type; }

  T GetValue() const {
    return GetLanguageValue(LocalizationSettings::CurrentLanguage(), _originValue);
  }

  // `fallback` when the language has no entry, an entry beyond the values or the empty value.
  T GetLanguageValue(const std::string& language, const T& fallback) const {
    if (!_languages) return fallback;
    const auto found = std::find(_languages->begin(), _languages->end(), language);
    if (found == _languages->end() || !_values) return fallback;
    const size_t index = size_t(found - _languages->begin());
    if (index >= _values->size() || detail::SameValue((*_values)[index], _emptyValue)) {
      return fallback;
    }
    return (*_values)[index];
  }

 protected:
  void OnWake() override {
    if (_type.empty() || _type == "None") return;
    detail::TellScripts(*this, _type, base::Value(GetValue()));
  }
};

class LocalizationFloat : public LocalizationProperty<float> {};
class LocalizationVector2 : public LocalizationProperty<base::Vector2> {};
class LocalizationVector3 : public LocalizationProperty<base::Vector3> {};
class LocalizationSprite : public LocalizationProperty<std::shared_ptr<engine::Sprite>> {};
class LocalizationTextSerializable : public LocalizationProperty<std::optional<std::string>> {};

}  // namespace Framework
