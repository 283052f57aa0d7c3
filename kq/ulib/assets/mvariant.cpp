/*
 * Keeps three maps in step: the variants of each group, the group that owns each variant, and the
 * current variant of each group. OnSetGroup defines, replaces or removes a group, and OnSetCurrent
 * picks among its variants. OnToCurrent goes from a variant to its owner and on to that group's
 * current one.
 */
#include "kq/ulib/assets/mvariant.h"

#include "kq/log/logging.h"
#include "kq/ulib/assets/asset_notices.h"
#include "platform/base/text/format.h"

namespace kq::ulib {

void MVariant::OnSetGroup(NoticeResult&, const std::string& group,
                          const std::optional<std::vector<std::string>>& variants) {
  if (auto old = groupVariantNamesMap.find(group); old != groupVariantNamesMap.end()) {
    for (const std::string& name : old->second) {
      auto owner = variantNameGroupMap.find(name);
      // Another group may have taken the name since; its claim must survive.
      if (owner != variantNameGroupMap.end() && owner->second == group) {
        variantNameGroupMap.erase(owner);
      }
    }
    groupVariantNamesMap.erase(old);
  }
  groupCurVariantNameMap.erase(group);
  // The old definition is already gone here, so a call without variants removes the group.
  if (!variants || variants->empty()) return;
  groupVariantNamesMap[group] = *variants;
  for (const std::string& name : *variants) {
    auto owner = variantNameGroupMap.find(name);
    if (owner != variantNameGroupMap.end() && owner->second != group) {
      Util::Warn(base::Format("multiple variant name : {0} in groups [{1},{2}]", name,
                              owner->second, group));
    }
    // The later group wins. If A and then B define en, B owns it, and A can no longer make it
    // current.
    variantNameGroupMap[name] = group;
  }
  groupCurVariantNameMap[group] = variants->front();
}

void MVariant::OnSetCurrent(NoticeResult&, const std::string& group, const std::string& variant) {
  if (!groupVariantNamesMap.contains(group)) return;
  auto owner = variantNameGroupMap.find(variant);
  // Refuses a variant that is unknown or owned by another group.
  if (owner == variantNameGroupMap.end() || owner->second != group) return;
  groupCurVariantNameMap[group] = variant;
}

void MVariant::OnGetCurrent(NoticeResult& result, const std::string& group) {
  if (auto current = groupCurVariantNameMap.find(group); current != groupCurVariantNameMap.end()) {
    result.Data = current->second;
  }
}

void MVariant::OnToCurrent(NoticeResult& result, const std::string& variant) {
  auto owner = variantNameGroupMap.find(variant);
  // An owning group has a current variant, so the lookup does not insert an empty one.
  result.Data =
      owner == variantNameGroupMap.end() ? variant : groupCurVariantNameMap[owner->second];
}

void DescribeVariantModule(Library& library) {
  library.Module<MVariant>("kq.ulib.MVariant")
      .Handler("OnSetGroup", &MVariant::OnSetGroup)
      .On(notices::ni_variant_set_group)
      .Handler("OnSetCurrent", &MVariant::OnSetCurrent)
      .On(notices::ni_variant_set_current)
      .Handler("OnGetCurrent", &MVariant::OnGetCurrent)
      .On(notices::ni_variant_get_current)
      .Handler("OnToCurrent", &MVariant::OnToCurrent)
      .On(notices::ni_variant_to_current);
}

}  // namespace kq::ulib
