// The base of tests that use the kq library: a fresh bus with kq's modules, and the lines that kq's
// console logger kept.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include "kq/log/dlogger.h"
#include "tests/support/process_test.h"

class KqTest : public ProcessTest {
 protected:
  KqTest() { kq::Util::Init(); }

  // The log lines at one level, oldest first.
  std::vector<std::string> Logged(kq::LoggerLevel level) {
    std::vector<std::string> lines;
    using Entries = std::vector<std::shared_ptr<kq::DLogger>>;
    for (const auto& entry : kq::Util::Notify<Entries>("ng_logger_cache")) {
      if (entry->Level == level) lines.push_back(entry->ToString());
    }
    return lines;
  }
  std::vector<std::string> Errors() { return Logged(kq::LoggerLevel::ERROR); }
  // The text of the last line at the level that begins with `start`, after its level and time.
  std::string LastLine(kq::LoggerLevel level, std::string_view start) {
    const auto lines = Logged(level);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      const size_t text = line->find(']', line->find(']') + 1) + 1;
      if (std::string_view(*line).substr(text).starts_with(start)) return line->substr(text);
    }
    return "";
  }

  // Runs the action while no file may grow past `bytes`, as on a full disk. Root ignores
  // permissions, but not this.
  template <class Action>
  static auto WithFileSizeLimit(rlim_t bytes, Action action) {
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    auto result = action();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, handler);
    return result;
  }
};
