/*
 * Keeps the list of live timers and drives it by notices: OnNew adds a timer and hands it back in
 * the result, OnTimer advances the list, and OnReset empties it. Callbacks may change the list
 * during a round, so the loops walk a copy.
 */
#include "kq/timer/mtimer.h"

#include "kq/log/logging.h"

namespace kq {

void MTimer::Leave(const std::shared_ptr<Timer>& timer) {
  std::erase(timers, timer);
  // Dropping the callbacks frees what they captured, even while someone still holds the timer.
  timer->OnOnce = nullptr;
  timer->OnComplete = nullptr;
}

void MTimer::OnTimer(NoticeResult&, double elapsed) {
  if (timers.empty()) return;
  // The copy keeps each timer alive for the round; one added meanwhile first runs in the next
  // round.
  const auto snapshot = timers;
  for (const auto& timer : snapshot) {
    // An earlier callback may have removed this timer, for example through a reset.
    if (std::find(timers.begin(), timers.end(), timer) == timers.end()) continue;
    if (timer->IsStopped()) {
      Leave(timer);
      continue;
    }
    if (timer->IsPaused()) continue;
    timer->Update(elapsed);
    // A timer stopped during Update does not complete; the next round removes it.
    if (timer->IsFinished() && !timer->IsStopped()) {
      std::erase(timers, timer);
      timer->Resolve();
      // Copied because Leave clears OnComplete. The call comes last, when the timer has already
      // left the list.
      const base::Function complete = timer->OnComplete;
      Leave(timer);
      if (complete) complete();
    }
  }
}

void MTimer::OnNew(NoticeResult& result, double interval, int count, double rate,
                   base::Function onOnce, base::Function onComplete) {
  auto timer =
      std::make_shared<Timer>(interval, count, rate, std::move(onOnce), std::move(onComplete));
  timers.push_back(timer);
  result.Data = timer;
}

void MTimer::OnStatus(NoticeResult&) {
  int running = 0, paused = 0, stopped = 0;
  for (const auto& timer : timers) {
    if (timer->IsStopped()) {
      ++stopped;
    } else if (timer->IsPaused()) {
      ++paused;
    } else {
      ++running;
    }
  }
  Util::Info("timer count : {0}, running : {1}, paused : {2}, stopped : {3}", timers.size(),
             running, paused, stopped);
}

void MTimer::OnReset(NoticeResult&) {
  // The list is emptied before any Stop, so code that runs from there finds no old timers.
  const auto copy = std::move(timers);
  timers.clear();
  for (const auto& timer : copy) {
    timer->Stop(false);
    timer->OnOnce = nullptr;
    timer->OnComplete = nullptr;
  }
}

void DescribeTimerModule(Library& library) {
  library.Module<MTimer>("kq.MTimer")
      .Handler("OnTimer", &MTimer::OnTimer)
      .On(GID::nb_timer, 100)
      .Handler("OnNew", &MTimer::OnNew)
      .On(GID::ni_timer_new)
      .Handler("OnStatus", &MTimer::OnStatus)
      .On(GID::nb_status)
      .Handler("OnReset", &MTimer::OnReset)
      .On(GID::nb_reset);
}

}  // namespace kq
