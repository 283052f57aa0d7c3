/*
 * Turns four stored look names into effect components on the text's own object. The four type
 * setters follow one path: check the name against a table, then either remove the effect and clear
 * the name, or find or add the component and write its values. ApplyEffect runs them again from
 * the stored names, which is how waking and a change of grey mode take effect. They read _isGrey
 * and the custom colours as they run, so those must be stored first.
 */
#include "presentation/text/text_effect.h"

#include <typeinfo>

#include "platform/engine/scene/scene_object.h"
#include "presentation/text/text_effect_settings.h"
#include "runtime/host/debug.h"

namespace Framework {
namespace {

template <class Effect>
bool IsLive(const base::Ref<engine::Component>& component) {
  // Through a reference, typeid gives the run-time type, so a class derived from Effect does not
  // match, as it would with dynamic_cast.
  const engine::Component& target = *component;
  return typeid(target) == typeid(Effect) && !target.IsDoomed();
}

}  // namespace

// Of exactly that type, so that an outline is never taken for a shadow. One that was removed
// earlier in the frame and waits for its end is no longer the text's.
template <class Effect>
base::Ref<Effect> TextEffect::FindEffect() {
  for (const auto& component : Owner().GetComponents(base::ClassOf<engine::Behaviour>())) {
    if (IsLive<Effect>(component)) return static_cast<Effect*>(component.Get());
  }
  // Also reached when the sole match is doomed: removing a shadow and choosing one again in the
  // same frame adds a fresh component.
  return Owner().AddComponent<Effect>();
}

template <class Effect>
void TextEffect::RemoveEffect(base::Ref<Effect>& cached) {
  // The search below goes by type, not through this reference, so an effect that this component
  // did not add is removed as well.
  cached = nullptr;
  for (const auto& component : Owner().GetComponents(base::ClassOf<engine::Behaviour>())) {
    if (IsLive<Effect>(component)) {
      engine::Destroy(base::Value(component));
      return;
    }
  }
}

void TextEffect::OnWake() {
  _text = Owner().GetComponent<engine::Text>();
  ApplyEffect();
}

void TextEffect::OnDestroy() {
  RemoveEffect(_gradient);
  RemoveEffect(_shadow);
  RemoveEffect(_outline);
  RemoveEffect(_italic);
}

void TextEffect::ApplyEffect() {
  if (!_text) {
    Debug::LogWarning(base::Value("The TextEffect component is not awake."));
    return;
  }
  // The setter takes its name by value, so it works on a copy while it rewrites or resets the very
  // field passed here.
  SetGradientType(_gradientType);
  SetShadowType(_shadowType);
  SetOutlineType(_outlineType);
  SetItalicType(_italicType);
}

void TextEffect::SetGradientType(Name name) {
  _gradientType = name;
  const auto& table = TextEffectSettings::GradientColorDict;
  if (!name || name->empty() || (!table.contains(*name) && *name != Custom)) {
    RemoveEffect(_gradient);
    _gradientType.reset();
    return;
  }
  // Grey mode wins over the name, and Custom is tested before the last lookup because at() would
  // throw for it.
  const auto colours = _isGrey           ? table.at(Grey)
                       : *name == Custom ? std::pair(base::Color32::From(_gradientColor1),
                                                     base::Color32::From(_gradientColor2))
                                         : table.at(*name);
  _gradient = FindEffect<engine::Gradient>();
  _gradient->SetMode(engine::GradientMode::Local);
  _gradient->SetDirection(engine::GradientDirection::Vertical);
  _gradient->SetVertex1(colours.first);
  _gradient->SetVertex2(colours.second);
}

template <class Effect>
void TextEffect::SetShadowLike(Name& type, Name name,
                               const std::map<std::string, base::Color32>& table,
                               base::Color custom, base::Ref<Effect>& cached,
                               const std::function<base::Vector2(int)>& distance) {
  type = name;
  if (!name || name->empty() || (!table.contains(*name) && *name != Custom)) {
    RemoveEffect(cached);
    type.reset();
    return;
  }
  const base::Color32 colour = _isGrey           ? table.at(Grey)
                               : *name == Custom ? base::Color32::From(custom)
                                                 : table.at(*name);
  cached = FindEffect<Effect>();
  cached->SetEffectColor(colour.ToColor());
  // Font size 40 puts a shadow 2.5 below the text and gives an outline 1.6 each way; size 10 is
  // held at the lower limits, 1.8 and 1.
  if (distance) cached->SetEffectDistance(distance(FontSize()));
}

void TextEffect::SetShadowType(Name name) {
  SetShadowLike(_shadowType, std::move(name), TextEffectSettings::ShadowColorDict, _shadowColor,
                _shadow, GetShadowDistance);
}

void TextEffect::SetOutlineType(Name name) {
  SetShadowLike(_outlineType, std::move(name), TextEffectSettings::OutlineColorDict, _outlineColor,
                _outline, GetOutlineDistance);
}

void TextEffect::SetItalicType(Name name) {
  const auto& table = TextEffectSettings::ItalicSlopeDict;
  if (!name || name->empty() || !table.contains(*name)) {
    RemoveEffect(_italic);
    _italicType.reset();
    return;
  }
  _italicType = name;
  _italic = FindEffect<Italic>();
  // At font size 24, "Generic" gives 24 * 0.083, about 1.99.
  if (GetItalicSlope) _italic->slope = GetItalicSlope(FontSize(), table.at(*name));
}

void TextEffect::SetCustomShadowColor(base::Color color) {
  // An unset name compares unequal to Custom, so it is refused too.
  if (_shadowType != Custom) {
    Debug::LogWarning(base::Value("Shadow type must be custom:" + _shadowType.value_or("")));
    return;
  }
  // In grey mode the new colour is stored but not shown until grey mode ends.
  _shadowColor = color;
  SetShadowType(_shadowType);
}

void TextEffect::SetCustomOutlineColor(base::Color color) {
  if (_outlineType != Custom) {
    Debug::LogWarning(base::Value("Outline type must be custom:" + _outlineType.value_or("")));
    return;
  }
  _outlineColor = color;
  SetOutlineType(_outlineType);
}

void TextEffect::SetCustomGradientColor(base::Color color1, base::Color color2) {
  if (_gradientType != Custom) {
    Debug::LogWarning(base::Value("Gradient type must be custom:" + _gradientType.value_or("")));
    return;
  }
  _gradientColor1 = color1;
  _gradientColor2 = color2;
  SetGradientType(_gradientType);
}

void TextEffect::SetGreyEffect(bool isGrey) {
  if (isGrey == _isGrey) return;
  _isGrey = isGrey;
  // Before waking this just logs a warning; the flag is kept, and ApplyEffect reads it when OnWake
  // runs.
  ApplyEffect();
}

}  // namespace Framework
