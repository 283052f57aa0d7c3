// The display library's constants, beside kq's own: pointer events, input broadcasts, the notices
// of its services, loader types, view hide reasons and the property paths that its tweens move.
#pragma once

#include <string_view>

#include "kq/core/gid.h"

// clang-format off
#define KQ_ULIB_NAMES(X)                                                                           \
  X(e_click) X(e_enter) X(e_exit) X(e_down) X(e_up) X(e_drag) X(e_drag_begin) X(e_drag_end)        \
  X(nb_key_down) X(nb_key_up) X(nb_button_down) X(nb_button_move) X(nb_button_up)                  \
  X(nb_button_click)                                                                               \
  X(ni_assets_to_absolute_url) X(ni_assets_bundle_init_manifest) X(ni_assets_bundle_get_names)     \
  X(ni_assets_bundle_load_name) X(nia_assets_bundle_load_name) X(ni_assets_bundle_unload_name)     \
  X(ni_assets_bundle_load_asset_url) X(nia_assets_bundle_load_asset_url)                           \
  X(ni_assets_bundle_unload_asset_url)                                                             \
  X(ni_bundle_load) X(nia_bundle_load) X(ni_bundle_unload) X(ni_bundle_retrieve)                   \
  X(ni_variant_set_group) X(ni_variant_set_current) X(ni_variant_get_current)                      \
  X(ni_variant_to_current)                                                                         \
  X(ni_ui_stage)

// Pairs a constant with its text because the two differ: loader_gif holds "gif", without the
// prefix, so the text cannot be made from the name.
#define KQ_ULIB_LOADER_TYPES(X)                                                                    \
  X(loader_asset_bundle, "asset_bundle") X(loader_sprite, "sprite") X(loader_texture, "texture")   \
  X(loader_gif, "gif") X(loader_audio, "audio")

// Numbers rather than text, so these expand to int constants. Nothing compares the entries with
// each other: two reasons given the same number would compile and could then not be told apart.
#define KQ_ULIB_HIDE_REASONS(X)                                                                    \
  X(hide_from_default, 80000) X(hide_from_back, 80001) X(hide_from_empty, 80002)

// Each text is a property, then a dot and the component where there is one, so x can be named
// without y or z; "alpha" and "fillAmount" stand alone. The rotation keys name Euler angles:
// TWEEN_KEY_ROTATION_X is "eulerAngles.x". Every line but the last must end in the backslash, or
// the list stops there.
#define KQ_ULIB_TWEEN_KEYS(X)                                                                      \
  X(TWEEN_KEY_POSITION_X, "position.x") X(TWEEN_KEY_POSITION_Y, "position.y")                      \
  X(TWEEN_KEY_POSITION_Z, "position.z")                                                            \
  X(TWEEN_KEY_LOCAL_POSITION_X, "localPosition.x") X(TWEEN_KEY_LOCAL_POSITION_Y, "localPosition.y")\
  X(TWEEN_KEY_LOCAL_POSITION_Z, "localPosition.z")                                                 \
  X(TWEEN_KEY_LOCAL_SCALE_X, "localScale.x") X(TWEEN_KEY_LOCAL_SCALE_Y, "localScale.y")            \
  X(TWEEN_KEY_LOCAL_SCALE_Z, "localScale.z")                                                       \
  X(TWEEN_KEY_ROTATION_X, "eulerAngles.x") X(TWEEN_KEY_ROTATION_Y, "eulerAngles.y")                \
  X(TWEEN_KEY_ROTATION_Z, "eulerAngles.z")                                                         \
  X(TWEEN_KEY_LOCAL_ROTATION_X, "localEulerAngles.x")                                              \
  X(TWEEN_KEY_LOCAL_ROTATION_Y, "localEulerAngles.y")                                              \
  X(TWEEN_KEY_LOCAL_ROTATION_Z, "localEulerAngles.z")                                              \
  X(TWEEN_KEY_PIVOT_X, "pivot.x") X(TWEEN_KEY_PIVOT_Y, "pivot.y")                                  \
  X(TWEEN_KEY_ANCHOR_MIN_X, "anchorMin.x") X(TWEEN_KEY_ANCHOR_MIN_Y, "anchorMin.y")                \
  X(TWEEN_KEY_ANCHOR_MAX_X, "anchorMax.x") X(TWEEN_KEY_ANCHOR_MAX_Y, "anchorMax.y")                \
  X(TWEEN_KEY_OFFSET_MIN_X, "offsetMin.x") X(TWEEN_KEY_OFFSET_MIN_Y, "offsetMin.y")                \
  X(TWEEN_KEY_OFFSET_MAX_X, "offsetMax.x") X(TWEEN_KEY_OFFSET_MAX_Y, "offsetMax.y")                \
  X(TWEEN_KEY_ANCHORED_POSITION_X, "anchoredPosition.x")                                           \
  X(TWEEN_KEY_ANCHORED_POSITION_Y, "anchoredPosition.y")                                           \
  X(TWEEN_KEY_SIZE_DELTA_X, "sizeDelta.x") X(TWEEN_KEY_SIZE_DELTA_Y, "sizeDelta.y")                \
  X(TWEEN_KEY_ALPHA, "alpha") X(TWEEN_KEY_COLOR_R, "color.r") X(TWEEN_KEY_COLOR_G, "color.g")      \
  X(TWEEN_KEY_COLOR_B, "color.b") X(TWEEN_KEY_COLOR_A, "color.a")                                  \
  X(TWEEN_KEY_FILL_AMOUNT, "fillAmount")
// clang-format on

namespace kq::ulib {

// Turns the four lists into constants, so a new one is added to a list and not here. Because it
// derives from kq::GID, code in this namespace reaches kq's constants through the same name, as
// GID::ni_logger_debug. A name listed twice here does not compile, but one that kq::GID already
// has hides the inherited constant without an error.
struct GID : kq::GID {
// The text is the identifier itself: e_click holds "e_click". Renaming an entry therefore changes
// its text as well, and whatever matches on that text must follow.
#define KQ_ULIB_NAME(name) static constexpr std::string_view name = #name;
// The view points at a string literal, which lives as long as the program, so it can be kept or
// passed on freely.
#define KQ_ULIB_TEXT(name, value) static constexpr std::string_view name = value;
#define KQ_ULIB_VALUE(name, value) static constexpr int name = value;
  // Each list is expanded with the helper that fits its entries: one argument here, two for the
  // others. The helpers are undefined afterwards so that they do not reach the including code,
  // while the lists stay defined.
  KQ_ULIB_NAMES(KQ_ULIB_NAME)
  KQ_ULIB_LOADER_TYPES(KQ_ULIB_TEXT)
  KQ_ULIB_HIDE_REASONS(KQ_ULIB_VALUE)
  KQ_ULIB_TWEEN_KEYS(KQ_ULIB_TEXT)
#undef KQ_ULIB_NAME
#undef KQ_ULIB_TEXT
#undef KQ_ULIB_VALUE
};

}  // namespace kq::ulib
