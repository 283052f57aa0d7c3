// A developer's benchmark of the HTTP client: placed on an object, it fetches a list of files
// ten times over in several loops at once and logs how long each loop and the whole took, with
// the HTTP client's own account of every transfer.
// Nothing in the program creates it, and it reports nothing to the statistics.
//
// The addresses are the settings section `netStatBenchmark` (`urls`), empty by default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/tasks/task.h"
#include "platform/engine/scene/behaviour.h"

namespace QuenMoor::CorVane::NetStat::Test {

struct DownloadBenchmarkSettings {
  std::vector<std::string> urls;
};

class TestMain : public engine::Behaviour {
 public:
  static constexpr int kRoundsPerUrl = 10;
  static constexpr int kConnectionsPerServer = 10;
  static constexpr double kIdleSeconds = 2;

  TestMain();

  // Download loops that run at once; set in the scene.
  int32_t Threads = 0;
  std::vector<std::string> URLList;

  // The result lines once they have been logged; empty before.
  const std::vector<std::string>& Logs() const { return _logs; }
  bool IsDone() const { return _done; }

  std::string ToString() const override { return "TestMain"; }

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  engine::Routine Run();
  // Loop `n`: its lines, the failures first and its total last.
  static base::Task<std::vector<std::string>> DownloadLoop(int n, std::vector<std::string> urls);

  std::vector<std::string> _logs;
  bool _done = false;
};

}  // namespace QuenMoor::CorVane::NetStat::Test
