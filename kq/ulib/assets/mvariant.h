// Named groups of interchangeable variants, such as the languages of the content, each with its
// current variant: a bundle built for one variant of a group is swapped for the current one.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kq/core/module.h"

namespace kq::ulib {

class MVariant : public ObjectEx {
 public:
  void OnSetGroup(NoticeResult& result, const std::string& group,
                  const std::optional<std::vector<std::string>>& variants);
  void OnSetCurrent(NoticeResult& result, const std::string& group, const std::string& variant);
  void OnGetCurrent(NoticeResult& result, const std::string& group);
  void OnToCurrent(NoticeResult& result, const std::string& variant);

  std::unordered_map<std::string, std::vector<std::string>> groupVariantNamesMap;
  // A variant belongs to one group at most.
  std::unordered_map<std::string, std::string> variantNameGroupMap;
  // Every defined group has one.
  std::unordered_map<std::string, std::string> groupCurVariantNameMap;
};

void DescribeVariantModule(Library& library);

}  // namespace kq::ulib
