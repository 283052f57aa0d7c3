/*
 * Collects log entries as they arrive and leaves all drawing to the late update. Hear and Clear
 * touch only the kept lines, the counts and a changed flag; OnLateUpdate consumes the flag and
 * refreshes the summary and rows, so a burst of entries costs one redraw. Rows are made on demand,
 * reused by index and hidden when there are fewer lines.
 */
#include "game/log_viewer.h"

#include "platform/base/text/format.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {
namespace {

using base::LogLevel;

constexpr engine::Color kInfo{0.92f, 0.92f, 0.92f, 1}, kWarning{1, 0.85f, 0.3f, 1},
    kError{1, 0.42f, 0.38f, 1};

engine::Color ColourOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return kInfo;
    case LogLevel::Warning:
      return kWarning;
    default:
      return kError;
  }
}

// Its first line, cut short without splitting a character.
std::string Shown(const std::string& text, size_t longest) {
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() <= longest) return line;
  // The limit is in bytes, so the cut steps back over UTF-8 continuation bytes: if byte 240 is the
  // second byte of "é", the cut falls at 239 and the whole character goes.
  size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  return line.substr(0, end) + "…";
}

}  // namespace

void LogViewer::OnWake() {
  // Compares owners, not viewers: a second viewer on the same object must not destroy the object
  // it sits on.
  if (Instance && &Instance->Owner() != &Owner()) {
    engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&Instance->Owner())));
  }
  Instance = this;
  _listening = base::Log::OnMessage().Add(Bind(this, &LogViewer::Hear));
}

void LogViewer::OnDestroy() { base::Log::OnMessage().Remove(_listening); }

void LogViewer::Hear(const base::LogEntry& entry) {
  if (entry.level == LogLevel::Warning) ++_warnings;
  // The counts run since the last Clear, so they include entries already trimmed from the lines.
  if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) ++_errors;
  _lines.push_back({entry.level, Shown(entry.text, kLongestLine)});
  while (int(_lines.size()) > std::max(maxLines, 0)) _lines.pop_front();
  _changed = true;
}

void LogViewer::Clear() {
  _lines.clear();
  _errors = _warnings = 0;
  _changed = true;
}

std::string LogViewer::LineAt(int index) const {
  if (index < 0 || index >= LineCount()) {
    throw base::ArgumentError(base::Format("the log viewer has no line {0}", index));
  }
  return _lines[size_t(index)].text;
}

void LogViewer::OnLateUpdate() {
  // Lowered before drawing, so an entry heard during the drawing raises it again for the next
  // update.
  if (!std::exchange(_changed, false)) return;
  if (summary) {
    summary->SetText(base::Format("Log: {0} errors, {1} warnings", _errors, _warnings));
  }
  if (content) ShowLines();
}

void LogViewer::ShowLines() {
  for (size_t i = 0; i < _lines.size(); ++i) {
    const auto row = Row(i);
    row->SetText(_lines[i].text);
    row->SetColor(ColourOf(_lines[i].level));
    row->Owner().SetActive(true);
  }
  for (size_t i = _lines.size(); i < _rows.size(); ++i) {
    if (_rows[i]) _rows[i]->Owner().SetActive(false);
  }
}

base::Ref<engine::Text> LogViewer::Row(size_t index) {
  // An empty slot counts as missing and gets a new text.
  if (index < _rows.size() && _rows[index]) return _rows[index];
  const auto object = engine::SceneObject::Create("Line", base::Ref<engine::Transform>(content));
  auto text = object->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->raycastTarget = false;
  if (index >= _rows.size()) _rows.resize(index + 1);
  _rows[index] = text;
  return text;
}

}  // namespace Game
