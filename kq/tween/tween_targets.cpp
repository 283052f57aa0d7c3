#include "kq/tween/tween_targets.h"

#include <algorithm>

namespace kq {

void TweenTargets::Build(const std::vector<base::Value>& targets,
                         const std::vector<std::string>& paths) {
  _built = true;
  for (const base::Value& target : targets) {
    const auto same = [&](const TweenTarget& entry) {
      return target.Identity() && entry.target.Identity() == target.Identity();
    };
    if (target.IsNull() || std::any_of(entries.begin(), entries.end(), same)) continue;
    TweenTarget entry{target, {}};
    for (size_t goal = 0; goal < paths.size(); ++goal) {
      if (auto info = TweenInfo::Parse(target, paths[goal])) {
        entry.drives.push_back({std::move(*info), goal});
      }
    }
    if (!entry.drives.empty()) entries.push_back(std::move(entry));
  }
}

void TweenTargets::Refresh() {
  for (TweenTarget& entry : entries) {
    for (TweenDrive& drive : entry.drives) drive.info.RefreshValue();
  }
}

}  // namespace kq
