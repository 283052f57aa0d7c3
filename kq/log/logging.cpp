#include "kq/log/logging.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>

#include "platform/base/system/global.h"
#include "platform/base/text/strings.h"

namespace kq::Util {
namespace {

std::string Demangle(const char* name) {
  int status = 0;
  char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 && plain ? plain : name;
  std::free(plain);
  return result;
}

// The text of GetCallStack is built in one buffer for the whole process.
struct CallStackBuffer {
  std::string text;
};

}  // namespace

void LoggerLevel(kq::LoggerLevel level) { Notify(GID::ni_logger_level, level); }

std::optional<std::string> ErrorCodeToString(int code) {
  return Notify<std::optional<std::string>>(GID::ni_error_tostring, code);
}

// Frames come from the program's symbol table, which holds no line numbers: every line and column
// reads 0, and no file is named.
std::string GetCallStack(std::string_view prefix) {
  void* frames[64];
  const int count = backtrace(frames, 64);
  std::string& text = base::Global<CallStackBuffer>().text;
  text.clear();
  for (int i = 1; i < count; ++i) {
    Dl_info info{};
    if (!dladdr(frames[i], &info) || !info.dli_sname) continue;
    if (!text.empty()) text += '\n';
    text += prefix;
    text += Demangle(info.dli_sname);
    text += ":0,0";
  }
  return text;
}

std::string ExceptionToString(const std::exception& failure) {
  std::string full = failure.what();
  std::replace(full.begin(), full.end(), '\r', '\n');
  std::vector<std::string> lines;
  for (const auto& line : base::Split(full, '\n')) {
    if (!line.empty()) lines.emplace_back(line);
  }
  if (lines.size() < 2) return failure.what();
  return lines[0] + "(" + base::Trim(lines[1]) + ")";
}

}  // namespace kq::Util
