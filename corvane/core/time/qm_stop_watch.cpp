#include "corvane/core/time/qm_stop_watch.h"

#include <charconv>
#include <cmath>

#include "corvane/core/time/qm_time_utils.h"
#include "platform/base/types/errors.h"

namespace QuenMoor::CorVane::Core {

QMStopWatch& QMStopWatch::Start(std::string taskName) {
  if (_isRunning) throw base::Error("Can't start StopWatch: it's already running");
  _startTimeMillis = QMTimeUtils::GetUptime();
  _isRunning = true;
  _currentTaskName = std::move(taskName);
  return *this;
}

QMStopWatch& QMStopWatch::Stop() {
  if (!_isRunning) throw base::Error("Can't stop StopWatch: it's not running");
  const int64_t duration = QMTimeUtils::GetUptime() - _startTimeMillis;
  _totalTimeMillis += duration;
  _lastTaskInfo.emplace(_currentTaskName, duration);
  if (_keepTaskList) TaskList.push_back(*_lastTaskInfo);
  _isRunning = false;
  _currentTaskName.clear();
  ++_taskCount;
  return *this;
}

int64_t QMStopWatch::GetLastTaskTimeMillis() const {
  if (!_lastTaskInfo) throw base::Error("No tasks run: can't get last task interval");
  return _lastTaskInfo->TimeMillis;
}

std::string QMStopWatch::GetLastTaskName() const {
  if (!_lastTaskInfo) throw base::Error("No tasks run: can't get last task name");
  return _lastTaskInfo->TaskName;
}

QMStopWatchTaskInfo QMStopWatch::GetLastTaskInfo() const {
  if (!_lastTaskInfo) throw base::Error("No tasks run: can't get last task info");
  return *_lastTaskInfo;
}

std::vector<QMStopWatchTaskInfo> QMStopWatch::GetTaskInfo() const {
  if (!_keepTaskList) throw base::Error("Task info is not being kept!");
  return TaskList;
}

std::string QMStopWatch::Share(int64_t millis) const {
  const double share = static_cast<double>(millis) / static_cast<double>(_totalTimeMillis);
  if (!std::isfinite(share))
    return std::isnan(share) ? "NaN" : share > 0 ? "Infinity" : "-Infinity";
  char digits[64];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, share * 100, std::chars_format::fixed, 2);
  return std::string(digits, end.ptr) + "%";
}

std::string QMStopWatch::ShortSummary() const {
  return "StopWatch '" + Id + "': running time (millis) = " + std::to_string(_totalTimeMillis);
}

std::string QMStopWatch::PrettyPrint() const {
  std::string text = ShortSummary() + "\n";
  if (!_keepTaskList) return text + "No task info kept";
  const std::string dashes = "-----------------------------------------\n";
  text += dashes + "ms     %     Task name\n" + dashes;
  for (const auto& task : TaskList) {
    text += "  " + std::to_string(task.TimeMillis) + "  " + Share(task.TimeMillis) + "  " +
            task.TaskName + "\n";
  }
  return text;
}

std::string QMStopWatch::ToString() const {
  std::string text = ShortSummary();
  if (!_keepTaskList) return text + "; no task info kept";
  for (const auto& task : TaskList) {
    text += "; [" + task.TaskName + "] took " + std::to_string(task.TimeMillis) + "  = " +
            Share(task.TimeMillis);
  }
  return text;
}

}  // namespace QuenMoor::CorVane::Core
