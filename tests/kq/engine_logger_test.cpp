/*
 * Checks how kq's log messages look in the engine log once the display library is registered, and
 * that the console logger then keeps none. Messages are sent through Util or as notifications, and
 * each test compares the last engine line or the entries kept by the loggers.
 */
#include "kq/core/gid.h"
#include "kq/log/mlogger.h"
#include "kq/ulib/log/mlogger.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/types/registry.h"
#include "tests/kq/kq_test.h"

using namespace kq;

namespace {

// kq's log once the display library is registered: the engine log gets the lines, the console
// logger nothing.
class EngineLoggerTest : public KqTest {
 protected:
  EngineLoggerTest() {
    base::Types().Include(ulib::DescribeUlib);
    Util::RegisterModule(ulib::UlibLibrary());
    console = Util::Instance<kq::MLogger>();
    engineLogger = Util::Instance<ulib::MLogger>();
    // Emptied after both loggers exist, so that entries from the setup do not count in the tests.
    console->loggerList.clear();
    engineLogger->caches.clear();
  }
  std::string LastLine() { return LogLines().back(); }

  std::shared_ptr<kq::MLogger> console;
  std::shared_ptr<ulib::MLogger> engineLogger;
};

TEST_F(EngineLoggerTest, LinesCarryTheirTagTimeFrameAndColour) {
  // The null argument fills {1} with nothing, which leaves two spaces between "y" and the repeated
  // 1.
  Util::Warn("x {0} y {1} {0}", 1, nullptr);
  EXPECT_THAT(LastLine(),
              testing::MatchesRegex(
                  ".*<color=#808080>\\[W\\]\\[[0-9-]+ [0-9:]+ [0-9]{3} \\+00\\([0-9]+\\)\\]"
                  "</color><color=#FFA500>x 1 y  1</color>"));
  Util::Info("a\nb");
  EXPECT_THAT(LastLine(), testing::MatchesRegex(".*\\[I\\]\\[[^]]*\\]a\nb"));
  EXPECT_TRUE(console->loggerList.empty());
  EXPECT_EQ(Logged(LoggerLevel::WARN).size(), 1u);
  Util::Notify(GID::ni_logger_clear);
  EXPECT_TRUE(Logged(LoggerLevel::WARN).empty());
}

TEST_F(EngineLoggerTest, EntriesBelowTheLevelReachNeitherLogger) {
  Util::Notify(GID::ni_logger_level, static_cast<int>(LoggerLevel::WARN));
  // Taken after the level is set, so that just the two quiet messages could change it.
  const size_t lines = LogLines().size();
  Util::Debug("quiet");
  Util::Info("quiet");
  EXPECT_EQ(LogLines().size(), lines);
  Util::Warn("heard");
  EXPECT_THAT(LastLine(), testing::HasSubstr("heard"));
  EXPECT_EQ(engineLogger->caches.size(), 1u);
  EXPECT_TRUE(console->loggerList.empty());
  // Back to everything; a level out of range changes nothing.
  Util::Notify(GID::ni_logger_level, 0);
  Util::Notify(GID::ni_logger_level, 9);
  Util::Debug("again");
  EXPECT_THAT(LastLine(), testing::HasSubstr("again"));
  EXPECT_TRUE(console->loggerList.empty());
}

// The engine log says what the kept entry says, placeholders and left-over arguments alike.
TEST_F(EngineLoggerTest, ItFillsPlaceholdersAsTheKeptEntryDoes) {
  struct Case {
    std::string content;
    base::List args;
    std::string text;
  };
  // The number in a placeholder does not index the arguments: the first one met takes the first
  // argument, so "{1} and {0}" gives "a and b", and a repeated one reuses its value. Arguments
  // beyond the count of placeholders, repeats included, are appended after spaces.
  const Case cases[] = {
      {"edge {0}{0}", {"a", "b"}, "edge aa"},
      {"x {0} y {1} {0}", {1, nullptr, 3}, "x 1 y  1"},
      {"{1} and {0}", {"a", "b"}, "a and b"},
      {"load {0} failed after {1} tries",
       {"a.png", 3, "late"},
       "load a.png failed after 3 tries late"},
      {"none", {1, nullptr, true, 2.5}, "none 1  True 2.5"},
  };
  for (const auto& [content, args, text] : cases) {
    Util::Notify(GID::ni_logger_warn, content, base::Value(args));
    EXPECT_THAT(LastLine(), testing::EndsWith("<color=#FFA500>" + text + "</color>")) << content;
    // Searching from index 4 passes the bracket that closes the level, as in "[W]", and finds the
    // one that closes the time; the text starts right after it.
    const std::string kept = engineLogger->caches.back()->ToString();
    EXPECT_EQ(kept.substr(kept.find(']', 4) + 1), text) << content;
  }
}

}  // namespace
