// The named looks that text effects choose from: gradient colour pairs (top, bottom), shadow and
// outline colours, and slant factors per unit of font size. Filled once, read everywhere.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/base/data/vectors.h"

namespace Framework {

class TextEffectSettings {
 public:
  static constexpr const char* None = "None";
  static constexpr const char* Custom = "Custom";

  static const std::map<std::string, std::pair<base::Color32, base::Color32>> GradientColorDict;
  static const std::map<std::string, base::Color32> ShadowColorDict;
  static const std::map<std::string, base::Color32> OutlineColorDict;
  static const std::map<std::string, float> ItalicSlopeDict;
};

}  // namespace Framework
