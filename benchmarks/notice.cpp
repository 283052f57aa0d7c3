// A notice with three handlers against calling three std::functions that do the same work. The
// dispatch itself must not touch the heap.
#include <benchmark/benchmark.h>

#include <functional>

#include "benchmarks/allocations.h"
#include "kq/core/util.h"
#include "platform/base/system/global.h"

namespace {

// Shared by both benchmarks, and handed to DoNotOptimize so that the additions count as used.
double total = 0;

struct Listener : kq::ObjectEx {
  void OnTick(kq::NoticeResult&, double elapsed) { total += elapsed; }
};
// These add nothing to Listener; separate types let each be registered as a module of its own,
// with the inherited handler.
struct First : Listener {};
struct Second : Listener {};
struct Third : Listener {};

const kq::Library& BenchLibrary() {
  // Built on the first call and never deleted, so the reference stays good when Notice runs again
  // for another repetition.
  static const kq::Library& library = *[] {
    auto* bench = new kq::Library("bench");
    bench->Module<First>("bench.First").Handler("OnTick", &First::OnTick).On("nb_bench", 100);
    bench->Module<Second>("bench.Second").Handler("OnTick", &Second::OnTick).On("nb_bench", 90);
    bench->Module<Third>("bench.Third").Handler("OnTick", &Third::OnTick).On("nb_bench");
    return bench;
  }();
  return library;
}

void Notice(benchmark::State& state) {
  kq::Util::RegisterModule(BenchLibrary());
  kq::Util::Notify("nb_bench", 1.0);  // makes the instances
  // Read after the first notice, so that what making the instances allocates is not counted.
  const long before = bench::Allocations();
  for (auto _ : state) kq::Util::Notify("nb_bench", 1.0);
  // kAvgIterations divides by the iterations: 2,000 allocations over 1,000 iterations would show
  // as 2.
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(total);
  base::ResetProcess();
}

void Functions(benchmark::State& state) {
  auto listeners = std::make_shared<Listener>();
  kq::NoticeResult* result = kq::NoticeResult::Instance();
  std::function<void(double)> handlers[3];
  // The handlers are filled before timing starts, and each holds its own share of the one
  // listener. An iteration then adds 3 to the total.
  for (auto& handler : handlers) {
    handler = [listeners, result](double elapsed) { listeners->OnTick(*result, elapsed); };
  }
  for (auto _ : state) {
    for (auto& handler : handlers) handler(1.0);
  }
  benchmark::DoNotOptimize(total);
  result->Restore();
  base::ResetProcess();
}

}  // namespace

BENCHMARK(Notice)->Name("notice");
BENCHMARK(Functions)->Name("notice/reference");
