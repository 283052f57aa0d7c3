// An open Bezier step of a tween, described point by point between its begin and its end: the
// timing of the step and one list of control values per axis (x, y, z). Records are kept in a
// process-wide queue once restored, so that building a curve in every frame makes no new one.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kq/ease/tween_ease.h"
#include "kq/tween/tween_properties.h"

namespace kq::ulib {

class TweenBezierInfo : public std::enable_shared_from_this<TweenBezierInfo> {
 public:
  // A spare record, or a new one, with the timing set (Linear when no ease is given) and at least
  // `valuesCount` lists.
  static std::shared_ptr<TweenBezierInfo> Instance(double duration, bool playback, EaseHandler ease,
                                                   base::Function onPlayback, size_t valuesCount);
  // The spare records, oldest first.
  static std::deque<std::shared_ptr<TweenBezierInfo>>& cacheList();

  // Appends a present value to list `index`; an absent one adds nothing.
  TweenBezierInfo& AddValue(size_t index, std::optional<double> value);
  // Path i to list i, for each list that has values.
  TweenBezierProperties ToMap(std::span<const std::string_view> paths) const;
  // Empties the record, keeping its lists, and queues it for reuse once.
  void Restore();

  double Duration() const { return _duration; }
  bool Playback() const { return _playback; }
  const EaseHandler& Ease() const { return _ease; }
  const base::Function& OnPlayback() const { return _onPlayback; }
  const std::vector<std::vector<double>>& Valueses() const { return _valueses; }

 private:
  double _duration = 0;  // ms
  bool _playback = false;
  EaseHandler _ease;
  base::Function _onPlayback;
  std::vector<std::vector<double>> _valueses;
};

}  // namespace kq::ulib
