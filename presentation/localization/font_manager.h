// The fonts of the languages, by name, and the components that localize a text when it wakes:
// its font from the font manager, then its text from the scripts' global "OnLocalizeText".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/text/font.h"
#include "platform/engine/ui/text.h"
#include "runtime/assets/asset_request.h"
#include "runtime/host/framework_component.h"

namespace Framework {

// A data asset of fonts by name, two parallel lists: {"_fontNames": ["Default", "Title"],
// "_fonts": [{"asset": "Fonts/Main.ttf"}, {"asset": "Fonts/Title.ttf"}]}.
class LocalizationFonts : public engine::Asset {
 public:
  std::vector<std::string> _fontNames;
  std::vector<std::shared_ptr<engine::Font>> _fonts;

  // The font at the name's first index; none when the name or its font is missing.
  std::shared_ptr<engine::Font> GetFont(const std::string& name) const;

  static void Describe(base::Registry& types);
};

class FontManager : public FrameworkComponent {
 public:
  static inline base::Ref<FontManager> Instance;

  // Loads the fonts asset at the path and then calls the scripts' function, once, without
  // arguments; an asset of another type leaves no fonts.
  void LoadFonts(const std::string& path, const base::Function& callback);
  // Nothing without a text, a name or loaded fonts; a name without a font keeps the text's font.
  void SetFont(const base::Ref<engine::Text>& text, const std::string& fontName);
  // Lets go of the loaded fonts; the scripts load them again after a restart.
  void Restart() override;

  const std::shared_ptr<LocalizationFonts>& Fonts() const { return _fonts; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;

 private:
  std::shared_ptr<AssetGroupRequest> _request;
  std::shared_ptr<LocalizationFonts> _fonts;
};

class LocalizeText : public engine::Behaviour {
 public:
  std::string _key;
  std::string _fontName = "Default";

  const std::string& fontName() const { return _fontName; }
  void set_fontName(const std::string& name) { _fontName = name; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
};

}  // namespace Framework
