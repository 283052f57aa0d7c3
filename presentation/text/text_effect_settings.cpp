/*
 * Holds the tables that TextEffect looks up by exact, case-sensitive name; a key added here
 * becomes a usable look with no other change. The three colour tables each need a "Grey" entry,
 * because grey mode fetches it with at(), which throws for a missing key. The tables are
 * independent, so "LightBlue" names a gradient and a shadow but no outline.
 */
#include "presentation/text/text_effect_settings.h"

namespace Framework {

// The first colour of a pair goes to the gradient's vertex 1 and the second to vertex 2; equal
// colours, as in "LightGreen", give a flat tint.
const std::map<std::string, std::pair<base::Color32, base::Color32>>
    TextEffectSettings::GradientColorDict = {
        {"Grey", {{255, 255, 255, 255}, {160, 160, 160, 255}}},
        {"Golden", {{254, 154, 0, 255}, {253, 254, 172, 255}}},
        {"Yellow", {{255, 255, 255, 255}, {255, 239, 82, 255}}},
        {"DullYellow", {{218, 183, 112, 255}, {243, 222, 156, 255}}},
        {"LightYellow", {{255, 255, 255, 255}, {251, 241, 197, 255}}},
        {"LightGrey", {{255, 255, 255, 255}, {166, 179, 183, 255}}},
        {"LightPurple", {{255, 255, 255, 255}, {218, 166, 241, 255}}},
        {"Red", {{255, 255, 255, 255}, {255, 134, 134, 255}}},
        {"LightGreen", {{164, 227, 0, 255}, {164, 227, 0, 255}}},
        {"DeepRed", {{199, 0, 65, 255}, {255, 0, 84, 255}}},
        {"LightBlue", {{255, 255, 255, 255}, {197, 233, 251, 255}}},
        {"ShiningYellow", {{255, 255, 255, 255}, {255, 189, 88, 255}}},
        {"Bronze", {{245, 231, 156, 255}, {212, 169, 53, 255}}},
        {"DeepGrey", {{255, 255, 255, 255}, {154, 154, 154, 255}}},
        {"ShiningBlue", {{255, 255, 255, 255}, {224, 252, 254, 255}}},
        {"TitleGrey", {{244, 244, 244, 255}, {188, 188, 186, 255}}},
};

const std::map<std::string, base::Color32> TextEffectSettings::ShadowColorDict = {
    {"Grey", {69, 69, 69, 128}},
    {"Black", {0, 0, 0, 128}},
    {"Red", {100, 8, 10, 255}},
    {"Purple", {63, 7, 84, 255}},
    {"Blue", {0, 56, 125, 255}},
    {"LightBlue", {88, 178, 255, 255}},
    {"LightYellow", {242, 229, 202, 255}},
    {"TitleBlack", {32, 32, 32, 255}},
};

const std::map<std::string, base::Color32> TextEffectSettings::OutlineColorDict = {
    {"Grey", {69, 69, 69, 128}},
    {"Black", {0, 0, 0, 255}},
    {"Red", {120, 14, 67, 255}},
};

// TextEffect multiplies the factor by the font size. No "Grey" entry is needed, as slants ignore
// grey mode.
const std::map<std::string, float> TextEffectSettings::ItalicSlopeDict = {{"Generic", 0.083f}};

}  // namespace Framework
