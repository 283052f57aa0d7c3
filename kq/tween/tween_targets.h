// What a step that writes members drives: for each target, the accessors of those of the step's
// paths that resolve on it. Built at the step's first update from the tween's targets at that
// moment, and kept for the life of the step, so paths are resolved once, not at every update.
#pragma once

#include <string>
#include <vector>

#include "kq/ease/tween_info.h"

namespace kq {

// One path on one target, and what a timed step captured of it when its pass began.
struct TweenDrive {
  double begin = 0;
  double change = 0;
  bool curve = false;  // follows `control` rather than `change`
  TweenInfo info;
  size_t goal = 0;              // the index of the step's path
  std::vector<double> control;  // for a curve: 0, then each point less the begin value
};

class TweenTargets {
 public:
  bool IsBuilt() const { return _built; }
  // A target none of whose paths resolves is left out, as is a second mention of one target.
  void Build(const std::vector<base::Value>& targets, const std::vector<std::string>& paths);
  // Gives every accessor fresh copies of the values its member sits in. A target destroyed since
  // the step began is skipped: writing to it is skipped too, so the tween runs on for the rest.
  void Refresh() {
    if (!_nested) return;  // a single member has nothing to refresh
    for (TweenDrive& drive : drives) {
      if (!drive.info.IsGone()) [[likely]]
        drive.info.RefreshValue();
    }
  }
  void Clear() { drives.clear(); }

  // Target by target, each target's paths in the step's order. One list, since it is walked at
  // every update.
  std::vector<TweenDrive> drives;

 private:
  bool _built = false;
  bool _nested = false;  // some path goes through a copied value
};

}  // namespace kq
