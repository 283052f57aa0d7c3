#include "kq/tween/mtween.h"

#include "kq/log/logging.h"
#include "platform/base/system/scope_exit.h"

namespace kq {

// By index over the list as it stood, so that a tick needs no copy of it: entries are only ever
// appended or emptied while ticks run, and only the outermost tick closes the gaps.
void MTween::OnTimer(NoticeResult&, double elapsed) {
  if (tweens.empty()) return;
  const size_t count = tweens.size();
  const uint64_t resets = _resets;
  ++_ticks;
  base::ScopeExit ended([this] { EndTick(); });
  for (size_t i = 0; i < count && resets == _resets; ++i) {
    Prefetch(i, count);
    Tween* tween = tweens[i].get();
    if (!tween) continue;
    if (tween->IsStopped()) {
      Leave(i);
      continue;
    }
    if (tween->IsPaused()) continue;
    try {
      tween->Update(elapsed);
    } catch (...) {
      // Otherwise the step that failed would fail again at every tick, cutting off every later
      // tween and what follows in the tick for good.
      if (resets == _resets && tweens[i].get() == tween) {
        tween->Stop(false);
        Leave(i);
      }
      throw;
    }
    if (tween->IsFinished() && resets == _resets && tweens[i].get() == tween &&
        !tween->IsStopped()) {
      Finish(i);
    }
  }
}

// Each tween lies elsewhere on the heap, and its step and the step's targets elsewhere again. So
// the tick asks for them some tweens ahead, one link further for each tween nearer.
void MTween::Prefetch(size_t index, size_t count) const {
  constexpr size_t kAhead = 4;
  if (index + 3 * kAhead < count) {
    if (const Tween* tween = tweens[index + 3 * kAhead].get()) tween->PrefetchSelf();
  }
  if (index + 2 * kAhead < count) {
    if (const Tween* tween = tweens[index + 2 * kAhead].get()) tween->PrefetchStep();
  }
  if (index + kAhead < count) {
    if (const Tween* tween = tweens[index + kAhead].get()) tween->PrefetchStepData();
  }
}

void MTween::Leave(size_t index) {
  _leaving.push_back(std::move(tweens[index]));
  ++_vacated;
  _leaving.back()->Clear();
}

MTween::~MTween() {
  for (const auto& tween : tweens) {
    if (tween) tween->Clear();
  }
}

void MTween::Finish(size_t index) {
  Tween& tween = *tweens[index];
  _leaving.push_back(std::move(tweens[index]));
  ++_vacated;
  tween.Resolve();
  const auto handlers = std::move(tween.OnCompletes);
  tween.Clear();
  for (const base::Function& handler : handlers) {
    if (handler) handler();
  }
}

void MTween::EndTick() {
  if (--_ticks > 0) return;
  if (_vacated > 0) std::erase(tweens, nullptr);
  _vacated = 0;
  _leaving.clear();
}

void MTween::OnNew(NoticeResult& result, std::vector<base::Value> targets) {
  auto tween = std::make_shared<Tween>(std::move(targets));
  tweens.push_back(tween);
  result.Data = tween;
}

void MTween::OnStatus(NoticeResult&) {
  int total = 0, running = 0, paused = 0, stopped = 0;
  for (const auto& tween : tweens) {
    if (!tween) continue;
    ++total;
    if (tween->IsStopped()) {
      ++stopped;
    } else if (tween->IsPaused()) {
      ++paused;
    } else {
      ++running;
    }
  }
  Util::Info("Tween count : {0}, running : {1}, paused : {2}, stopped : {3}", total, running,
             paused, stopped);
}

void MTween::OnReset(NoticeResult&) {
  ++_resets;
  auto copy = std::move(tweens);
  tweens.clear();
  _vacated = 0;
  for (const auto& tween : copy) {
    if (!tween) continue;
    tween->Stop(false);
    tween->Clear();
  }
  // A tick under way may be in the update of one of them.
  if (_ticks > 0) _leaving.insert(_leaving.end(), copy.begin(), copy.end());
}

void DescribeTweenModule(Library& library) {
  library.Module<MTween>("kq.MTween")
      .Handler("OnTimer", &MTween::OnTimer)
      .On(GID::nb_timer, 90)
      .Handler("OnNew", &MTween::OnNew)
      .On(GID::ni_tween_new)
      .Handler("OnStatus", &MTween::OnStatus)
      .On(GID::nb_status)
      .Handler("OnReset", &MTween::OnReset)
      .On(GID::nb_reset);
}

}  // namespace kq
