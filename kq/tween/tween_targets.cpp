/*
 * Pairs each distinct, non-null target with those paths that resolve on it, giving the flat list
 * of drives that steps write through.
 */
#include "kq/tween/tween_targets.h"

#include <algorithm>

namespace kq {

void TweenTargets::Build(const std::vector<base::Value>& targets,
                         const std::vector<std::string>& paths) {
  // Set even when no path resolves, so that an empty result is not built again at every update.
  _built = true;
  for (size_t i = 0; i < targets.size(); ++i) {
    const base::Value& target = targets[i];
    // A target without an identity matches nothing, so repeats of it are kept.
    const auto same = [&](const base::Value& other) {
      return target.Identity() && other.Identity() == target.Identity();
    };
    if (target.IsNull() ||
        std::any_of(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(i), same))
      continue;
    for (size_t goal = 0; goal < paths.size(); ++goal) {
      if (auto info = TweenInfo::Parse(target, paths[goal])) {
        _nested |= info->KeyInfos.size() > 1;
        // Unresolved paths leave gaps, so the drive carries its path's index rather than relying
        // on its position.
        drives.push_back({0, 0, false, std::move(*info), goal});
      }
    }
  }
}

}  // namespace kq
