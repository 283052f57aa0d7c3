// What capturing one line of the main thread's log costs that thread: the log event's handler,
// which takes a pooled entry and queues it, against copying the text into a locked queue. The
// writer's side, which empties the queue, is left out of both; it takes the lines in batches of 50,
// as the writer does.
#include <benchmark/benchmark.h>

#include <deque>
#include <mutex>
#include <string>

#include "corvane/logger/qm_log_receiver.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"

namespace {

constexpr int kBatch = 50;  // what the writer waits for before it writes
const base::LogEntry kLine{
    base::LogLevel::Info,
    "08:30:00.016+00[Info][CorVane][QMLogManager] a typical line of the game"};

void Capture(benchmark::State& state) {
  QuenMoor::CorVane::Logger::QMLogReceiver receiver;
  receiver.StartReceiving();
  const auto& event = base::Log::OnMessage();
  int64_t time = 0;
  std::string text;
  int size = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) event.Invoke(kLine);
    state.PauseTiming();
    while (receiver.DequeueLogEntry(time, text, size)) {
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  receiver.StopReceiveing();
  base::ResetProcess();
}

void LockedQueue(benchmark::State& state) {
  std::mutex lock;
  std::deque<std::string> queue;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      std::lock_guard guard(lock);
      queue.push_back(kLine.text);
    }
    state.PauseTiming();
    queue.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

}  // namespace

BENCHMARK(Capture)->Name("log_capture");
BENCHMARK(LockedQueue)->Name("log_capture/reference");
