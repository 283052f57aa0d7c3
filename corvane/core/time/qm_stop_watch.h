// A named timer of consecutive tasks over the device's uptime, for transfer timings:
//
//   QMStopWatch watch("download");
//   watch.Start();  ...  watch.Stop();
//   report(watch.GetLastTaskTimeMillis());
//
// One user at a time; no lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenMoor::CorVane::Core {

class QMStopWatchTaskInfo {
 public:
  QMStopWatchTaskInfo(std::string taskName, int64_t timeMillis)
      : TaskName(std::move(taskName)), TimeMillis(timeMillis) {}
  const std::string& GetTaskName() const { return TaskName; }
  int64_t GetTimeMillis() const { return TimeMillis; }
  double GetTimeSeconds() const { return static_cast<double>(TimeMillis) / 1000; }

  std::string TaskName;
  int64_t TimeMillis;
};

class QMStopWatch {
 public:
  QMStopWatch() = default;
  explicit QMStopWatch(std::string id) : Id(std::move(id)) {}

  // Off: later tasks are not kept; those kept stay.
  void SetKeepTaskList(bool keep) { _keepTaskList = keep; }

  // Misuse throws: starting a running watch, stopping an idle one.
  QMStopWatch& Start(std::string taskName = "");
  QMStopWatch& Stop();
  bool isRunning() const { return _isRunning; }

  // These throw before any task has finished.
  int64_t GetLastTaskTimeMillis() const;
  std::string GetLastTaskName() const;
  QMStopWatchTaskInfo GetLastTaskInfo() const;
  int64_t GetTotalTimeMillis() const { return _totalTimeMillis; }
  double GetTotalTimeSeconds() const { return static_cast<double>(_totalTimeMillis) / 1000; }
  int GetTaskCount() const { return _taskCount; }
  // Throws when tasks are not kept.
  std::vector<QMStopWatchTaskInfo> GetTaskInfo() const;

  std::string ShortSummary() const;
  std::string PrettyPrint() const;
  std::string ToString() const;

  std::string Id;
  std::vector<QMStopWatchTaskInfo> TaskList;

 private:
  // A task's share of the total, in percent with two decimals; "NaN" when the total is 0.
  std::string Share(int64_t millis) const;

  bool _keepTaskList = true;
  bool _isRunning = false;
  int64_t _startTimeMillis = 0;
  std::string _currentTaskName;
  std::optional<QMStopWatchTaskInfo> _lastTaskInfo;
  int _taskCount = 0;
  int64_t _totalTimeMillis = 0;
};

}  // namespace QuenMoor::CorVane::Core
