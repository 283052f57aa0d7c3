#include "kq/ulib/tween/tween_bezier_info.h"

#include <algorithm>

#include "platform/base/system/global.h"

namespace kq::ulib {
namespace {

struct BezierPool {
  std::deque<std::shared_ptr<TweenBezierInfo>> spare;
};

}  // namespace

std::deque<std::shared_ptr<TweenBezierInfo>>& TweenBezierInfo::cacheList() {
  return base::Global<BezierPool>().spare;
}

std::shared_ptr<TweenBezierInfo> TweenBezierInfo::Instance(double duration, bool playback,
                                                           EaseHandler ease,
                                                           base::Function onPlayback,
                                                           size_t valuesCount) {
  auto& spare = cacheList();
  std::shared_ptr<TweenBezierInfo> record;
  if (spare.empty()) {
    record = std::make_shared<TweenBezierInfo>();
  } else {
    record = std::move(spare.front());
    spare.pop_front();
  }
  record->_duration = duration;
  record->_playback = playback;
  record->_ease = ease ? std::move(ease) : EaseHandler(&TweenEase::Linear);
  record->_onPlayback = std::move(onPlayback);
  if (record->_valueses.size() < valuesCount) record->_valueses.resize(valuesCount);
  return record;
}

TweenBezierInfo& TweenBezierInfo::AddValue(size_t index, std::optional<double> value) {
  if (value) _valueses.at(index).push_back(*value);
  return *this;
}

TweenBezierProperties TweenBezierInfo::ToMap(std::span<const std::string_view> paths) const {
  TweenBezierProperties map;
  for (size_t i = 0; i < paths.size() && i < _valueses.size(); ++i) {
    if (!_valueses[i].empty()) map.emplace(std::string(paths[i]), _valueses[i]);
  }
  return map;
}

void TweenBezierInfo::Restore() {
  _duration = 0;
  _playback = false;
  _ease = nullptr;
  _onPlayback = nullptr;
  for (auto& values : _valueses) values.clear();
  auto& spare = cacheList();
  const auto self = shared_from_this();
  if (std::find(spare.begin(), spare.end(), self) == spare.end()) spare.push_back(self);
}

}  // namespace kq::ulib
