// What the statistics tests share: a manual clock, the SDK's main-thread proxy, statistics on,
// and the statistics records read back from bytes.
#pragma once

#include <chrono>
#include <iostream>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/proto/messages.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

namespace QuenMoor::CorVane::NetStat {

namespace Proto = ::Quenmoor::Corvane::Proto;

// One record of the statistics framing, as the log server reads it.
struct ParsedRecord {
  int32_t version = 0, type = 0, subType = 0;
  std::string body;
};

// Every whole record of the bytes; `rest` gets the number of bytes after the last whole one.
inline std::vector<ParsedRecord> ParseRecords(std::string_view bytes, size_t* rest = nullptr) {
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
      value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return static_cast<int32_t>(value);
  };
  std::vector<ParsedRecord> records;
  size_t at = 0;
  while (bytes.size() - at >= 16) {
    const int32_t length = word(at + 4);
    if (length < 0 || bytes.size() - at - 16 < static_cast<size_t>(length)) break;
    records.push_back({word(at), word(at + 8), word(at + 12),
                       std::string(bytes.substr(at + 16, static_cast<size_t>(length)))});
    at += 16 + static_cast<size_t>(length);
  }
  if (rest) *rest = bytes.size() - at;
  return records;
}

class NetStatTest : public ProcessTest {
 protected:
  NetStatTest() {
    // Files carry the system's birth times, so the manual clock starts at the real moment.
    SetRealTime();
    base::Settings<engine::DeviceSettings>().persistentDataPath = Path("data");
    Core::AsyncUtils::Install();
    Core::QMLogger::SetLevel(Core::QMLogLevel::DEBUG);
    NetStatConfig::IsStatEnabled(true);
  }

  void SetRealTime() {
    clock->SetUtc(base::DateTime::FromUnixMicroseconds(
        std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count()));
  }

  void Step() override {
    clock->Advance(1.0 / 60);
    engine::RunFrame(1.0 / 60);
  }

  void RunUntil(const std::function<bool()>& condition) {
    try {
      ProcessTest::RunUntil(condition);
    } catch (...) {
      for (const auto& line : LogLines()) std::cerr << line << "\n";
      throw;
    }
  }

  template <class T>
  T Await(base::Task<T> task) {
    RunUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  int CountLines(std::string_view text) {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

  std::string StatDir(std::string_view below = "") const {
    return below.empty() ? Path("data/corvane/netstat")
                         : base::paths::Join(Path("data/corvane/netstat"), below);
  }

  // The names in the statistics folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& path : base::files::List(StatDir()))
      names.push_back(base::paths::FileName(path));
    return names;
  }

  // The record types of a file, which must parse whole.
  static std::vector<int32_t> Types(const std::string& path) {
    size_t rest = 0;
    const auto records = ParseRecords(base::files::Read(path), &rest);
    EXPECT_EQ(rest, 0u) << path;
    std::vector<int32_t> types;
    for (const auto& record : records) types.push_back(record.type);
    return types;
  }

  const std::shared_ptr<base::ManualClock> clock = base::ManualClock::Install();
};

}  // namespace QuenMoor::CorVane::NetStat
