#include <regex>
#include <thread>

#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/clock.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

struct Collector : IQMLoggerOutput {
  std::vector<std::pair<QMLogLevel, std::string>> lines;
  void Log(QMLogLevel level, const std::string& message) override {
    lines.emplace_back(level, message);
  }
};

class LoggerTest : public ProcessTest {
 protected:
  LoggerTest() {
    clock = base::ManualClock::Install();
    clock->SetUtc(base::DateTime::FromFields({2026, 5, 4, 14, 3, 27, 415}));
    clock->SetZoneOffsetMinutes(8 * 60 + 30);
    QMLogger::AddLoggerOutput(collector);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& [level, text] : collector->lines) texts.push_back(text);
    return texts;
  }

  std::shared_ptr<base::ManualClock> clock;
  std::shared_ptr<Collector> collector = std::make_shared<Collector>();
};

TEST_F(LoggerTest, ALineHasTheUtcTimeTheLocalHourOffsetTheLevelAndTheTags) {
  const auto logger = QMLogger::GetLogger("QMLogManager")->WithPrefixTag("CorVane");
  logger->Event("worker start");
  EXPECT_THAT(Texts(),
              testing::ElementsAre("14:03:27.415+08[Event][CorVane][QMLogManager] worker start"));
  // The engine's log gets the same line as a plain message.
  EXPECT_EQ(LogLines().back(), "14:03:27.415+08[Event][CorVane][QMLogManager] worker start");

  clock->SetZoneOffsetMinutes(-5 * 60);
  QMLogger::GetLogger("  ")->WithExtraTag("x")->Error(std::string_view{});
  EXPECT_EQ(Texts().back(), "14:03:27.415-05[Error][x]");
}

TEST_F(LoggerTest, TheThresholdStartsAtWarnAndSetLevelSaysSoInTheEngineLog) {
  const auto logger = QMLogger::GetLogger("T");
  int asked = 0;
  logger->Debug("no");
  logger->Info([&] {
    ++asked;
    return std::string("no");
  });
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(logger->canLogEvent());
  EXPECT_TRUE(logger->canLogWarn());
  EXPECT_FALSE(logger->canLogInfo());
  logger->Warn("yes");
  EXPECT_EQ(collector->lines.size(), 1u);
  EXPECT_EQ(collector->lines[0].first, QMLogLevel::WARN);

  QMLogger::SetLevel(QMLogLevel::DEBUG);
  EXPECT_EQ(LogLines().back(), "Set Log level to ==> DEBUG");
  EXPECT_EQ(QMLogger::GetLevel(), QMLogLevel::DEBUG);
  logger->Debug([] { return std::string("now"); });
  EXPECT_THAT(Texts().back(), testing::EndsWith("[Debug][T] now"));
  QMLogger::SetLevel(QMLogLevel::ERROR);
  EXPECT_FALSE(logger->canLogEvent());
}

TEST_F(LoggerTest, FramesThreadsAndExceptionsWithTheirTraceCutAt4096Units) {
  const auto logger = QMLogger::GetLogger<LoggerTest>();
  QMLogger::SetLogFrameSeqNumberEnable(true);
  QMLogger::SetLogThreadIdEnable(true);
  engine::RunFrame(0.1);
  logger->Warn("plain", base::TracedError("broken", std::string(5000, 't')));
  std::string line;  // the pages joined again
  for (const std::string& page : Texts()) line += page.substr(page.find(']') + 1);
  EXPECT_TRUE(
      std::regex_search(line, std::regex(R"(\[Warning\]\[F:1\]\[T:\d+\]\[LoggerTest\] plain\n)")))
      << line;
  EXPECT_TRUE(line.ends_with("\nTracedError:broken\n" + std::string(4096, 't')));
}

TEST_F(LoggerTest, LongLinesGoOutInPagesThatNeverCutACharacter) {
  QMLogger::SetLogFrameSeqNumberEnable(false);
  const auto logger = QMLogger::GetLogger("T");
  const std::string head = "14:03:27.415+08[Warning][T] ";  // 28 units
  logger->Warn(std::string(900 - head.size(), 'a'));
  ASSERT_EQ(collector->lines.size(), 1u);
  EXPECT_EQ(collector->lines[0].second.size(), 900u);

  collector->lines.clear();
  logger->Warn(std::string(1801 - head.size(), 'b'));
  ASSERT_EQ(collector->lines.size(), 3u);
  EXPECT_THAT(collector->lines[0].second, testing::StartsWith("[1/3]" + head));
  EXPECT_EQ(collector->lines[1].second, "[2/3]" + std::string(900, 'b'));
  EXPECT_EQ(collector->lines[2].second, "[3/3]b");

  // A character of two units at the edge of a page begins the next one.
  collector->lines.clear();
  logger->Warn(std::string(899 - head.size(), 'c') + "\U0001F3B2" + "d");
  ASSERT_EQ(collector->lines.size(), 2u);
  EXPECT_EQ(collector->lines[0].second, "[1/2]" + head + std::string(899 - head.size(), 'c'));
  EXPECT_EQ(collector->lines[1].second, "[2/2]\U0001F3B2d");
}

TEST_F(LoggerTest, OutputsAreAddedOnceAndAFailingOneStopsTheLine) {
  struct Failing : IQMLoggerOutput {
    void Log(QMLogLevel, const std::string&) override { throw base::Error("output down"); }
  };
  QMLogger::AddLoggerOutput(collector);
  QMLogger::GetLogger("T")->Warn("once");
  EXPECT_EQ(collector->lines.size(), 1u);
  const auto second = std::make_shared<Collector>();
  QMLogger::AddLoggerOutput(std::make_shared<Failing>());
  QMLogger::AddLoggerOutput(second);
  EXPECT_ERROR(QMLogger::GetLogger("T")->Warn("lost"), "output down");
  EXPECT_TRUE(second->lines.empty());
  EXPECT_EQ(collector->lines.size(), 2u);
}

TEST_F(LoggerTest, APrefixTagChangesTheLoggerForEveryHolderAndThreadsLogTogether) {
  const auto logger = QMLogger::GetLogger("Shared");
  const auto holder = logger;
  logger->WithPrefixTag("CorVane");
  holder->Warn("seen");
  EXPECT_THAT(Texts().back(), testing::HasSubstr("[CorVane][Shared] seen"));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) QMLogger::GetLogger("Pool")->Debug("dropped");
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(collector->lines.size(), 1u);
}

}  // namespace
