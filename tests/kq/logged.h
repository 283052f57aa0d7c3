// What kq's console logger kept, for tests that expect error lines.
#pragma once

#include <string>
#include <vector>

#include "kq/log/dlogger.h"

namespace kqtest {

// The lines of one level logged since the last call, without their tags and times.
inline std::vector<std::string> TakeKqLines(kq::LoggerLevel level) {
  std::vector<std::string> lines;
  for (const auto& entry :
       kq::Util::Notify<std::vector<std::shared_ptr<kq::DLogger>>>(kq::GID::ng_logger_cache)) {
    if (entry->Level != level) continue;
    lines.push_back(kq::DLogger::Fill(entry->Content, entry->Args.value_or(base::List())));
  }
  kq::Util::Notify(kq::GID::ni_logger_clear);
  return lines;
}

inline std::vector<std::string> TakeKqErrors() { return TakeKqLines(kq::LoggerLevel::ERROR); }

}  // namespace kqtest
