// The tween module: creates tweens on request and advances them on every tick, after the timers
// and before the scripts.
#pragma once

#include <cstdint>
#include <vector>

#include "kq/core/module.h"
#include "kq/tween/tween.h"

namespace kq {

class MTween : public ObjectEx {
 public:
  // A tween that outlives the module, held by what it moves, lets go of that too.
  ~MTween() override;

  void OnTimer(NoticeResult& result, double elapsed);
  void OnNew(NoticeResult& result, std::vector<base::Value> targets);
  void OnStatus(NoticeResult& result);
  void OnReset(NoticeResult& result);

  // In creation order. During a tick a tween that leaves is a null entry until the tick ends.
  std::vector<std::shared_ptr<Tween>> tweens;

 private:
  // Takes the tween out of the list and lets go of its callbacks and targets. It stays alive
  // until the outermost tick ends, since a tick may be under way in its own update.
  void Leave(size_t index);
  void Prefetch(size_t index, size_t count) const;
  void Finish(size_t index);
  void EndTick();

  int _ticks = 0;        // ticks under way: a callback may send another
  uint64_t _resets = 0;  // a reset during a tick ends it
  size_t _vacated = 0;
  std::vector<std::shared_ptr<Tween>> _leaving;
};

void DescribeTweenModule(Library& library);

}  // namespace kq
