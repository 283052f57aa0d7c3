// kq's log entries written to the engine log, with colour markup: it answers the logger notices
// before the console logger and stops them there, and keeps every entry until cleared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kq/log/dlogger.h"

namespace kq::ulib {

class MLogger : public ObjectEx {
 public:
  void OnLevelChange(NoticeResult& result, int level);
  void OnDebug(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnInfo(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnWarn(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnError(NoticeResult& result, const std::string& message, const base::Value& args);
  // Below the level: stopped here, so that no logger writes or keeps it.
  void Swallow(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnGetCache(NoticeResult& result);
  void OnClear(NoticeResult& result);

  // Keeps the entry and gives its line for the engine log.
  std::string Format(kq::LoggerLevel level, const std::string& message, const base::Value& args);

  std::vector<std::shared_ptr<DLogger>> caches;
  std::map<kq::LoggerLevel, std::string> levelTagMap{{kq::LoggerLevel::DEBUG, "D"},
                                                     {kq::LoggerLevel::INFO, "I"},
                                                     {kq::LoggerLevel::WARN, "W"},
                                                     {kq::LoggerLevel::ERROR, "E"}};
  std::map<kq::LoggerLevel, std::string> levelColorMap{{kq::LoggerLevel::DEBUG, "#F5F5F5"},
                                                       {kq::LoggerLevel::INFO, "#808080"},
                                                       {kq::LoggerLevel::WARN, "#FFA500"},
                                                       {kq::LoggerLevel::ERROR, "#FF4500"}};
};

void DescribeEngineLoggerModule(Library& library);

}  // namespace kq::ulib
