// The console logger: the library's only logger until the engine side takes the notices over. It
// keeps every entry until it is cleared.
#pragma once

#include <map>
#include <vector>

#include "kq/log/dlogger.h"

namespace kq {

class MLogger : public ObjectEx {
 public:
  void OnLevelChange(NoticeResult& result, kq::LoggerLevel level);
  void OnClear(NoticeResult& result);
  void OnGetCache(NoticeResult& result);
  void OnDebug(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnInfo(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnWarn(NoticeResult& result, const std::string& message, const base::Value& args);
  void OnError(NoticeResult& result, const std::string& message, const base::Value& args);

  std::vector<std::shared_ptr<DLogger>> loggerList;

 private:
  void Write(kq::LoggerLevel level, const std::string& message, const base::Value& args,
             bool withStack);
};

// Error codes as texts.
class MError : public ObjectEx {
 public:
  void OnToString(NoticeResult& result, int code);

  std::map<int, std::string> codeMap{{GID::error_unknown, "unknown error"},
                                     {GID::error_timeout, "timeout"},
                                     {GID::error_manual_stopped, "manual stopped"}};
};

void DescribeLoggerModule(Library& library);
void DescribeErrorModule(Library& library);

}  // namespace kq
