#include "kq/ulib/log/mlogger.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "kq/core/gid.h"
#include "platform/base/system/log.h"
#include "platform/base/text/format.h"
#include "platform/engine/scene/frame.h"

namespace kq::ulib {
namespace {

struct LogHandler {
  std::string_view notice;
  const char* method;
  kq::LoggerLevel from;  // the lowest level at which it is subscribed
};

constexpr LogHandler kLogHandlers[] = {
    {kq::GID::ni_logger_debug, "OnDebug", kq::LoggerLevel::DEBUG},
    {kq::GID::ni_logger_info, "OnInfo", kq::LoggerLevel::INFO},
    {kq::GID::ni_logger_warn, "OnWarn", kq::LoggerLevel::WARN},
    {kq::GID::ni_logger_error, "OnError", kq::LoggerLevel::ERROR},
};

std::string Lookup(const std::map<kq::LoggerLevel, std::string>& map, kq::LoggerLevel level) {
  const auto found = map.find(level);
  return found == map.end() ? std::string(DLogger::tagDefault) : found->second;
}

// "yy-MM-dd HH:mm:ss fff +00", in UTC.
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d %02d:%02d:%02d %03d +00", utc.tm_year % 100,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms));
  return text;
}

}  // namespace

std::string MLogger::Format(kq::LoggerLevel level, const std::string& message,
                            const base::Value& args) {
  std::optional<base::List> list;
  if (!args.IsNull()) list = args.As<base::List>();
  caches.push_back(std::make_shared<DLogger>(level, message, list));
  // The same text as the entry's own line, so that what is logged is what is kept.
  const std::string text = list && !list->empty() ? DLogger::Fill(message, *list) : message;
  const std::string tag = Lookup(levelTagMap, level);
  const std::string time = UtcNow();
  const int frame = engine::Time::FrameNumber();
  if (text.find('\n') == std::string::npos) {
    return base::Format("<color={0}>[{1}][{2}({3})]</color><color={4}>{5}</color>", "#808080", tag,
                        time, frame, Lookup(levelColorMap, level), text);
  }
  return base::Format("[{0}][{1}({2})]{3}", tag, time, frame, text);
}

void MLogger::OnDebug(NoticeResult& result, const std::string& message, const base::Value& args) {
  base::Log::Info(Format(kq::LoggerLevel::DEBUG, message, args));
  result.Stop();
}
void MLogger::OnInfo(NoticeResult& result, const std::string& message, const base::Value& args) {
  base::Log::Info(Format(kq::LoggerLevel::INFO, message, args));
  result.Stop();
}
void MLogger::OnWarn(NoticeResult& result, const std::string& message, const base::Value& args) {
  base::Log::Warning(Format(kq::LoggerLevel::WARN, message, args));
  result.Stop();
}
void MLogger::OnError(NoticeResult& result, const std::string& message, const base::Value& args) {
  base::Log::Error(Format(kq::LoggerLevel::ERROR, message, args));
  result.Stop();
}

void MLogger::OnLevelChange(NoticeResult& result, int level) {
  // The console logger never sees a change of level: below it, nothing is written by either.
  result.Stop();
  if (level < 0 || level > 5) return;
  std::vector<std::string> notices;
  for (const LogHandler& handler : kLogHandlers) notices.emplace_back(handler.notice);
  Util::RemoveNotices(*this, notices);
  for (const LogHandler& handler : kLogHandlers) {
    if (level <= static_cast<int>(handler.from)) {
      Util::AddNotice(base::Shared(this), handler.notice, handler.method, 10, false);
    } else {
      Util::AddNotice(base::Shared(this), handler.notice, "Swallow", 10, false);
    }
  }
}

void MLogger::Swallow(NoticeResult& result, const std::string&, const base::Value&) {
  result.Stop();
}

void MLogger::OnGetCache(NoticeResult& result) {
  result.Data = base::Value(std::vector(caches.begin(), caches.end()));
  result.Stop();
}

void MLogger::OnClear(NoticeResult& result) {
  caches.clear();
  result.Stop();
}

void DescribeEngineLoggerModule(Library& library) {
  library.Module<MLogger>("kq.ulib.MLogger")
      .Handler("OnLevelChange", &MLogger::OnLevelChange)
      .On(kq::GID::ni_logger_level, 10)
      .Handler("OnDebug", &MLogger::OnDebug)
      .On(kq::GID::ni_logger_debug, 10)
      .Handler("OnInfo", &MLogger::OnInfo)
      .On(kq::GID::ni_logger_info, 10)
      .Handler("OnWarn", &MLogger::OnWarn)
      .On(kq::GID::ni_logger_warn, 10)
      .Handler("OnError", &MLogger::OnError)
      .On(kq::GID::ni_logger_error, 10)
      .Handler("OnGetCache", &MLogger::OnGetCache)
      .On(kq::GID::ng_logger_cache, 10)
      .Handler("OnClear", &MLogger::OnClear)
      .On(kq::GID::ni_logger_clear, 10)
      .Handler("Swallow", &MLogger::Swallow);
}

}  // namespace kq::ulib
