// The library's constants: event names, error and socket codes, loader types and the names of its
// notices. Each notice constant is named like its value.
#pragma once

#include <string_view>

// clang-format off
#define KQ_NOTICES(X)                                                                              \
  X(nb_launch) X(nb_timer) X(nb_pause) X(nb_resume) X(nb_status) X(nb_reset)                       \
  X(ni_error_tostring)                                                                             \
  X(ni_logger_level) X(ni_logger_debug) X(ni_logger_info) X(ni_logger_warn) X(ni_logger_error)     \
  X(ni_logger_clear) X(ng_logger_cache)                                                            \
  X(ni_audio_player) X(ni_audio_play) X(ni_audio_pause) X(ni_audio_resume) X(ni_audio_stop)        \
  X(ni_audio_volume)                                                                               \
  X(ni_http_request_class) X(ni_http_max) X(ni_http_get) X(ni_http_post)                           \
  X(ni_loader_register) X(ni_loader_default) X(ni_loader_max) X(ni_loader_load)                    \
  X(ni_loader_cache_setting) X(ni_loader_cache_able) X(ni_loader_cache_clear)                      \
  X(ni_loader_cache_new) X(ni_loader_cache_check) X(ni_loader_cache_exist)                         \
  X(ni_storage_init) X(ni_storage_write) X(ni_storage_read) X(ni_storage_clear)                    \
  X(ni_time_sync) X(ng_time_utc) X(ni_timer_new) X(ni_tween_new)

// Event names expand through the same macro as the notices, so the identifier is also the text
// that listeners match. Renaming one changes its value.
#define KQ_EVENTS(X)                                                                               \
  X(e_changed) X(e_complete) X(e_root_changed) X(e_add) X(e_added) X(e_remove) X(e_removed)        \
  X(e_socket_changed)

// Numbers are unique only within a group: error_timeout, SOCKET_CONNECT_SUCCESS and
// SOCKET_REASON_UNKNOWN are all 1. A code can be interpreted only by someone who knows which group
// it came from.
#define KQ_CODES(X)                                                                                \
  X(error_unknown, 382905) X(error_timeout, 1) X(error_manual_stopped, 2)                          \
  X(SOCKET_CONNECT_SUCCESS, 1) X(SOCKET_CONNECT_FAILURE, 2) X(SOCKET_DISCONNECTED, 3)              \
  X(SOCKET_REASON_UNKNOWN, 1) X(SOCKET_REASON_CONNECTING, 2) X(SOCKET_REASON_CONNECTED, 3)         \
  X(SOCKET_REASON_PARSE, 4)

// Here the text differs from the identifier, so both are given: loader_json has the value "json".
#define KQ_LOADER_TYPES(X)                                                                         \
  X(loader_binary, "binary") X(loader_string, "string") X(loader_json, "json") X(loader_xml, "xml")
// clang-format on

namespace kq {

// Each list is expanded once into static constants, so a new name needs only an entry in its list.
// All lists share this one scope, and a name used twice does not compile.
struct GID {
// The # operator turns the identifier into its text: nb_timer becomes a string_view holding
// "nb_timer".
#define KQ_NAME(name) static constexpr std::string_view name = #name;
// With auto the constant takes the type of its literal, which is int for the codes.
#define KQ_VALUE(name, value) static constexpr auto name = value;
  KQ_NOTICES(KQ_NAME)
  KQ_EVENTS(KQ_NAME)
  KQ_CODES(KQ_VALUE)
#undef KQ_NAME
#undef KQ_VALUE
#define KQ_TEXT(name, value) static constexpr std::string_view name = value;
  KQ_LOADER_TYPES(KQ_TEXT)
#undef KQ_TEXT
};

}  // namespace kq
