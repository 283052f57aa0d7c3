// The on-screen log: the last lines of the program's log, newest at the bottom, warnings in yellow
// and errors in red, under a count of each. It hears the log from the moment its object first
// becomes active until it is destroyed, hidden or not, and draws only when something new came.
// Its rows are texts that it makes below `content`, which a layout group is meant to stack. There
// is one on the screen: a newer viewer's object replaces an older one.
#pragma once

#include <deque>

#include "platform/base/system/log.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/text.h"

namespace Game {

class LogViewer : public engine::Behaviour {
 public:
  static inline base::Ref<LogViewer> Instance;

  // Where its rows go, and the line above them that counts the warnings and errors.
  base::Ref<engine::RectTransform> content;
  base::Ref<engine::Text> summary;
  int maxLines = 12;
  int fontSize = 20;
  // Longer entries are cut there; only their first line shows.
  static constexpr size_t kLongestLine = 240;

  // Forgets what it heard.
  void Clear();
  int LineCount() const { return int(_lines.size()); }
  int ErrorCount() const { return _errors; }
  int WarningCount() const { return _warnings; }
  // The line as it shows, the oldest kept first.
  std::string LineAt(int index) const;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  struct Line {
    base::LogLevel level;
    std::string text;
  };

  void Hear(const base::LogEntry& entry);
  void OnLateUpdate() override;
  void ShowLines();
  base::Ref<engine::Text> Row(size_t index);

  std::deque<Line> _lines;
  std::vector<base::Ref<engine::Text>> _rows;
  base::ListenerId _listening = 0;
  int _errors = 0, _warnings = 0;
  bool _changed = true;
};

}  // namespace Game
