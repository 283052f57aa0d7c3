// Runs the benchmarks and prints one line for each pair: its name, our figure, the reference's and
// the ratio between them.
//
// A file adds a pair by registering "<name>" and "<name>/reference", the reference being the
// plainest code that does the same work, which is what our figure is measured against:
//
//   BENCHMARK(MyWay)->Name("notice");
//   BENCHMARK(PlainWay)->Name("notice/reference");
//
// Figures are nanoseconds per iteration, the best of five interleaved repetitions; a benchmark that
// counts several operations in one iteration says so with state.SetItemsProcessed, and its figure
// is then per operation. A pair that also reports the counter "peak_bytes" gets a second line,
// "<name> memory", comparing those in MiB (the least of the repetitions, as with times).
//
// A pair with a goal, a ratio that it must not exceed, has it printed after its ratio, and "MISS"
// after that when the ratio is above it. The goals are those of docs/benchmarks.md, kept here too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/system/global.h"

namespace {

constexpr std::string_view kReference = "/reference";

// The highest ratio, ours over the reference's, that each pair may reach.
struct Goal {
  std::string_view name;
  double ratio;
};
constexpr Goal kGoals[] = {
    {"dice", 2},        {"hot_update", 1.5},    {"kq_tweens", 8},        {"lobby_map", 2},
    {"log_capture", 3}, {"lua_call", 1.2},      {"lua_move", 2},         {"packets", 1.3},
    {"pb_decode", 1.5}, {"startup", 2},         {"startup memory", 1.6}, {"stat_record", 3},
    {"tweens", 4},      {"ui_one_change", 0.2}, {"virtual_list", 1.2},
};

// One line of a pair: name, ours, the reference's, ratio, and the goal with a mark if missed.
void PrintPair(const std::string& name, const std::string& ours, const std::string& reference,
               double ratio) {
  std::printf("%-14s %12s %12s %6.2f", name.c_str(), ours.c_str(), reference.c_str(), ratio);
  const auto goal = std::ranges::find(kGoals, name, &Goal::name);
  if (goal != std::end(kGoals)) {
    std::printf("   goal %4.2f%s", goal->ratio, ratio > goal->ratio ? "  MISS" : "");
  }
  std::printf("\n");
}

// Collects each benchmark's time instead of printing it.
class PairReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      // In the run's own unit, which a benchmark may have set.
      double nanoseconds =
          run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end() && items->second.value > 0) {
        nanoseconds = 1e9 / items->second.value;
      }
      // The fastest of the repetitions: on a busy machine noise only ever adds time.
      // Without what the library adds for settings such as real time, so that pairs still meet.
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const auto [figure, added] = figures.emplace(name, nanoseconds);
      if (!added) figure->second = std::min(figure->second, nanoseconds);
      if (const auto peak = run.counters.find("peak_bytes"); peak != run.counters.end()) {
        const auto [bytes, first] = peaks.emplace(name, peak->second.value);
        if (!first) bytes->second = std::min(bytes->second, double(peak->second.value));
      }
    }
  }

  std::map<std::string, double> figures, peaks;
};

std::string Figure(double nanoseconds) {
  char text[32];
  if (nanoseconds >= 1e6) {
    std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
  } else {
    std::snprintf(text, sizeof text, nanoseconds < 100 ? "%.2f ns" : "%.0f ns", nanoseconds);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // `benchmarks NAME` runs one pair; flags of the benchmark library pass through.
  std::vector<char*> arguments(argv, argv + argc);
  std::string filter;
  if (argc > 1 && argv[1][0] != '-') {
    filter = "--benchmark_filter=^" + std::string(argv[1]) +
             "(/reference)?(/iterations:[0-9]+)?(/repeats:[0-9]+)?(/real_time|/manual_time)?$";
    arguments[1] = filter.data();
  }
  // Repetitions of the pair alternate, so that a busy spell of the machine hits both alike.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaved.data()});
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  PairReporter reporter;
  if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) {
    std::fprintf(stderr, "no benchmark matches\n");
    return 2;
  }
  int unpaired = 0;
  for (const auto& [name, ours] : reporter.figures) {
    if (name.ends_with(kReference)) continue;
    const auto reference = reporter.figures.find(name + std::string(kReference));
    if (reference == reporter.figures.end()) {
      std::fprintf(stderr, "%s has no %s\n", name.c_str(),
                   (name + std::string(kReference)).c_str());
      ++unpaired;
      continue;
    }
    PrintPair(name, Figure(ours), Figure(reference->second), ours / reference->second);
    const auto peak = reporter.peaks.find(name);
    const auto referencePeak = reporter.peaks.find(name + std::string(kReference));
    if (peak != reporter.peaks.end() && referencePeak != reporter.peaks.end()) {
      const auto mebibytes = [](double bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1 << 20));
        return std::string(text);
      };
      PrintPair(name + " memory", mebibytes(peak->second), mebibytes(referencePeak->second),
                peak->second / referencePeak->second);
    }
  }
  benchmark::Shutdown();
  base::ResetProcess();
  return unpaired ? 1 : 0;
}
