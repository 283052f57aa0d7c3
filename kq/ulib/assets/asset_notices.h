// The notices of the display library's bundle cache, variant groups and asset catalogue.
#pragma once

#include <string_view>

namespace kq::ulib::notices {

// clang-format off
#define KQ_ULIB_ASSET_NOTICES(X) \
  X(ni_bundle_load) \
  X(nia_bundle_load) \
  X(ni_bundle_unload) \
  X(ni_bundle_retrieve) \
  X(ni_variant_set_group) \
  X(ni_variant_set_current) \
  X(ni_variant_get_current) \
  X(ni_variant_to_current) \
  X(ni_assets_to_absolute_url) \
  X(ni_assets_bundle_init_manifest) \
  X(ni_assets_bundle_get_names) \
  X(ni_assets_bundle_load_name) \
  X(nia_assets_bundle_load_name) \
  X(ni_assets_bundle_unload_name) \
  X(ni_assets_bundle_load_asset_url) \
  X(nia_assets_bundle_load_asset_url) \
  X(ni_assets_bundle_unload_asset_url) \
  X(nb_status)
// clang-format on

#define KQ_ULIB_ASSET_NOTICE(name) inline constexpr std::string_view name = #name;
KQ_ULIB_ASSET_NOTICES(KQ_ULIB_ASSET_NOTICE)
#undef KQ_ULIB_ASSET_NOTICE

}  // namespace kq::ulib::notices
