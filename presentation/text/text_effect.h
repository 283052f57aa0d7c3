// Gives the text on its object up to four looks by name: a gradient, a shadow, an outline and a
// slant. Choosing a known name adds the effect (or reuses the one there) and colours it; an empty
// or unknown name takes the effect away and reads back as nil. "Custom" takes the colours set on
// this component; grey mode, for disabled buttons, shows every colour as the "Grey" look and
// leaves the names and the slant alone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/gradient.h"
#include "platform/engine/ui/shadow.h"
#include "platform/engine/ui/text.h"
#include "presentation/modifiers/italic.h"

namespace Framework {

class TextEffect : public engine::Behaviour {
 public:
  using Name = std::optional<std::string>;

  static constexpr const char* Custom = "Custom";
  static constexpr const char* Grey = "Grey";

  // From the font size; a rule that is emptied leaves the effect's own value.
  static inline std::function<base::Vector2(int)> GetShadowDistance = [](int fontSize) {
    return base::Vector2{0, -std::clamp(static_cast<float>(fontSize) * 0.0625f, 1.8f, 3.6f)};
  };
  static inline std::function<base::Vector2(int)> GetOutlineDistance = [](int fontSize) {
    const float d = std::clamp(static_cast<float>(fontSize) / 25.f, 1.f, 2.f);
    return base::Vector2{d, d};
  };
  static inline std::function<float(int, float)> GetItalicSlope = [](int fontSize, float slope) {
    return static_cast<float>(fontSize) * slope;
  };

  const Name& GradientType() const { return _gradientType; }
  const Name& ShadowType() const { return _shadowType; }
  const Name& OutlineType() const { return _outlineType; }
  const Name& ItalicType() const { return _italicType; }

  // The four names again, in the order gradient, shadow, outline, slant.
  void ApplyEffect();
  void SetGradientType(Name name);
  void SetShadowType(Name name);
  void SetOutlineType(Name name);
  // Slants have no "Custom" and no grey look.
  void SetItalicType(Name name);
  // Each refuses with a warning unless its name is "Custom".
  void SetCustomShadowColor(base::Color color);
  void SetCustomOutlineColor(base::Color color);
  void SetCustomGradientColor(base::Color color1, base::Color color2);
  void SetGreyEffect(bool isGrey);
  bool IsGrey() const { return _isGrey; }

  // Set in the scene.
  Name _gradientType, _shadowType, _outlineType, _italicType;
  base::Color _gradientColor1 = base::kWhite, _gradientColor2 = base::kWhite;
  base::Color _shadowColor{0, 0, 0, 0.5f}, _outlineColor = base::kBlack;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  template <class Effect>
  base::Ref<Effect> FindEffect();
  template <class Effect>
  void RemoveEffect(base::Ref<Effect>& cached);
  // Colours a shadow or an outline from its table, or takes it away.
  template <class Effect>
  void SetShadowLike(Name& type, Name name, const std::map<std::string, base::Color32>& table,
                     base::Color custom, base::Ref<Effect>& cached,
                     const std::function<base::Vector2(int)>& distance);
  int FontSize() const { return _text ? _text->GetFontSize() : 0; }

  base::Ref<engine::Gradient> _gradient;
  base::Ref<engine::Shadow> _shadow;
  base::Ref<engine::Outline> _outline;
  base::Ref<Italic> _italic;
  bool _isGrey = false;
  base::Ref<engine::Text> _text;
};

}  // namespace Framework
