#include "platform/engine/input/key_codes.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// clang-format off
constexpr KeyCode kKeys[] = {
    {8, "backspace"}, {9, "tab"}, {12, "clear"}, {13, "return"}, {19, "pause"}, {27, "escape"},
    {32, "space"}, {33, "!"}, {34, "\""}, {35, "#"}, {36, "$"}, {37, "%"}, {38, "&"}, {39, "'"},
    {40, "("}, {41, ")"}, {42, "*"}, {43, "+"}, {44, ","}, {45, "-"}, {46, "."}, {47, "/"},
    {48, "0"}, {49, "1"}, {50, "2"}, {51, "3"}, {52, "4"}, {53, "5"}, {54, "6"}, {55, "7"},
    {56, "8"}, {57, "9"}, {58, ":"}, {59, ";"}, {60, "<"}, {61, "="}, {62, ">"}, {63, "?"},
    {64, "@"}, {91, "["}, {92, "\\"}, {93, "]"}, {94, "^"}, {95, "_"}, {96, "`"},
    {97, "a"}, {98, "b"}, {99, "c"}, {100, "d"}, {101, "e"}, {102, "f"}, {103, "g"}, {104, "h"},
    {105, "i"}, {106, "j"}, {107, "k"}, {108, "l"}, {109, "m"}, {110, "n"}, {111, "o"},
    {112, "p"}, {113, "q"}, {114, "r"}, {115, "s"}, {116, "t"}, {117, "u"}, {118, "v"},
    {119, "w"}, {120, "x"}, {121, "y"}, {122, "z"}, {123, "{"}, {124, "|"}, {125, "}"},
    {126, "~"}, {127, "delete"},
    {256, "keypad 0"}, {257, "keypad 1"}, {258, "keypad 2"}, {259, "keypad 3"}, {260, "keypad 4"},
    {261, "keypad 5"}, {262, "keypad 6"}, {263, "keypad 7"}, {264, "keypad 8"}, {265, "keypad 9"},
    {266, "keypad ."}, {267, "keypad /"}, {268, "keypad *"}, {269, "keypad -"}, {270, "keypad +"},
    {271, "keypad enter"}, {272, "keypad ="},
    {273, "up"}, {274, "down"}, {275, "right"}, {276, "left"}, {277, "insert"}, {278, "home"},
    {279, "end"}, {280, "page up"}, {281, "page down"},
    {282, "f1"}, {283, "f2"}, {284, "f3"}, {285, "f4"}, {286, "f5"}, {287, "f6"}, {288, "f7"},
    {289, "f8"}, {290, "f9"}, {291, "f10"}, {292, "f11"}, {293, "f12"}, {294, "f13"},
    {295, "f14"}, {296, "f15"},
    {300, "numlock"}, {301, "capslock"}, {302, "scrolllock"}, {303, "right shift"},
    {304, "left shift"}, {305, "right ctrl"}, {306, "left ctrl"}, {307, "right alt"},
    {308, "left alt"}, {309, "right gui"}, {310, "left gui"}, {315, "help"},
    {316, "printscreen"}, {318, "menu"},
};
// clang-format on

static_assert(std::ranges::is_sorted(kKeys, {}, &KeyCode::code));

}  // namespace

std::span<const KeyCode> KeyCodes::All() { return kKeys; }

std::optional<int> KeyCodes::Of(std::string_view name) {
  for (const KeyCode& key : kKeys) {
    if (key.name == name) return key.code;
  }
  return std::nullopt;
}

std::string_view KeyCodes::NameOf(int code) {
  const auto found = std::ranges::lower_bound(kKeys, code, {}, &KeyCode::code);
  return found != std::end(kKeys) && found->code == code ? found->name : std::string_view();
}

}  // namespace engine
