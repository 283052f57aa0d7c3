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
  TweenInfo info;
  size_t goal = 0;  // the index of the step's path
  double begin = 0;
  double change = 0;
  std::vector<double> control;  // for a curve: 0, then each point less the begin value
};

struct TweenTarget {
  base::Value target;
  std::vector<TweenDrive> drives;
};

class TweenTargets {
 public:
  bool IsBuilt() const { return _built; }
  // A target none of whose paths resolves is left out, as is a second mention of one target.
  void Build(const std::vector<base::Value>& targets, const std::vector<std::string>& paths);
  // Gives every accessor fresh copies of the values its member sits in.
  void Refresh();
  void Clear() { entries.clear(); }

  std::vector<TweenTarget> entries;

 private:
  bool _built = false;
};

}  // namespace kq
