/*
 * Follows log messages from the receiver's queue into scrambled hourly files, and those files into
 * the folder of the player who logged in. The manager captures messages from its creation on;
 * StartWorker starts the writer, which needs frames, so the tests step with RunUntil or OpenFile
 * until a file appears. Destroy writes what is still queued without a frame. The preferences carry
 * the hour, the file number and the last player's uid from one manager to the next, so a test sets
 * them before Create to play an earlier run.
 */
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/logger/qm_log_receiver.h"
#include "tests/corvane/logger/log_test.h"

namespace QuenMoor::CorVane::Logger {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

using LogFilesTest = LogTest;

TEST_F(LogFilesTest, MessagesQueueWithTheirTracesUntilFiveMebibytesAreWaiting) {
  QMLogReceiver receiver;
  receiver.OnLogMessageReceived("plain", "unused trace", base::LogLevel::Info);
  receiver.OnLogMessageReceived("careful", "unused trace", base::LogLevel::Warning);
  receiver.OnLogMessageReceived("broke", "at f()\nat g()", base::LogLevel::Exception);
  receiver.OnLogMessageReceived("wrong", "at h()", base::LogLevel::Error);
  EXPECT_EQ(receiver.receivedMessageCount(), 4);
  EXPECT_EQ(receiver.receivedMessageSize(), 6 + 8 + 20 + 13);
  std::vector<std::string> texts;
  int64_t time = 0;
  std::string text;
  int size = 0;
  while (receiver.DequeueLogEntry(time, text, size)) {
    // The clock is manual and no frame runs here, so the time of receipt is still the current
    // time.
    EXPECT_EQ(time, Core::QMTimeUtils::CurrentUnixMs());
    EXPECT_EQ(size, static_cast<int>(text.size()));
    texts.push_back(text);
  }
  EXPECT_THAT(texts,
              ElementsAre("plain\n", "careful\n", "broke\nat f()\nat g()\n", "wrong\nat h()\n"));
  // The last entry had 13 bytes; the call that finds the queue empty sets the size back to 0.
  EXPECT_EQ(size, 0);
  EXPECT_EQ(receiver.receivedMessageSize(), 0);

  // Exactly at the limit a message is still taken; beyond it, dropped.
  const std::string big(QMLogReceiver::kMaxQueuedBytes - 1, 'x');
  // The text is one byte short of the limit and its newline fills that byte.
  receiver.OnLogMessageReceived(big, "", base::LogLevel::Info);
  EXPECT_EQ(receiver.receivedMessageSize(), QMLogReceiver::kMaxQueuedBytes);
  // The limit is compared with what already waits, not with the sum: "taken" finds exactly the
  // limit and goes in, which leaves 6 bytes too many, so "dropped" is refused.
  receiver.OnLogMessageReceived("taken", "", base::LogLevel::Info);
  receiver.OnLogMessageReceived("dropped", "", base::LogLevel::Info);
  EXPECT_EQ(receiver.receivedMessageCount(), 2);
}

TEST_F(LogFilesTest, NamesReadBackAndTheScrambleFollowsTheFileOffset) {
  struct Case {
    std::string name;
    bool reads;
    int64_t hour;
    int index;
  };
  // Text before the ten digits of the hour is allowed and the number may have more than two
  // digits. A missing number or an hour of nine digits fails.
  for (const Case& c : std::vector<Case>{{"2024031507_03.q7", true, 2024031507, 3},
                                         {"x2024031507_100.q7", true, 2024031507, 100},
                                         {"2024031507_.q7", false, 0, 0},
                                         {"202403150_03.q7", false, 0, 0},
                                         {"notes.q7", false, 0, 0}}) {
    // Starting from -1 shows that a failed parse sets both results to 0 and does not leave them as
    // they were.
    int64_t hour = -1;
    int index = -1;
    EXPECT_EQ(QMLogManager::ParseLoggerFileName(c.name, hour, index), c.reads) << c.name;
    EXPECT_EQ(hour, c.hour) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
  }
  EXPECT_EQ(QMLogManager::ToCompareNumber(1710486000000), 2024031507);  // 07:00 UTC

  QMLoggerConfig::Key key;
  std::copy_n(kKey, 32, key.begin());
  char byte = 0;
  // The key repeats every 32 bytes, so offset 33 uses key byte 1. Scrambling a zero byte gives
  // that key byte itself.
  EncryptText(&byte, 1, key, 33);
  EXPECT_EQ(byte, '1');
}

TEST_F(LogFilesTest, LinesGoIntoAnHourlyFileThatALoginMovesIntoThePlayersFolder) {
  manager = QMLogManager::Create();
  // The message waits in the receiver until the writer starts and must then be the first line of
  // the file.
  base::Log::Info("before the writer");
  manager->StartWorker();
  const std::string first = Logs("2027011508_01.q7");
  RunUntil([&] { return base::files::IsFile(first); });
  base::Log::Warning("first line");
  manager->FlushToFile();
  RunUntil([&] { return Unscrambled(first).find("first line\n") != std::string::npos; });
  EXPECT_EQ(Unscrambled(first).find("before the writer\n"), 0u);

  // The login closes the open file and moves it into the player's folder. The next file is of the
  // same hour, so it gets number 02.
  manager->OnGamePlayerLogin("1001", "Android", "prod");
  EXPECT_EQ(Preferences::GetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_PLAYER_UID), "1001");
  EXPECT_EQ(Preferences::GetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_ENV), "prod");
  const std::string moved = Logs("1001/2027011508_01.q7");
  const std::string second = Logs("1001/2027011508_02.q7");
  RunUntil([&] { return base::files::IsFile(second); });
  EXPECT_FALSE(base::files::IsFile(first));
  EXPECT_THAT(Unscrambled(moved), testing::HasSubstr("first line\n"));

  // 50 queued lines are written at the next look, without a flush.
  for (int i = 0; i < 50; ++i) base::Log::Info("line " + std::to_string(i));
  RunUntil([&] { return Unscrambled(second).find("line 49\n") != std::string::npos; });
  // The name is kept without its folder.
  EXPECT_EQ(manager->writingFileName.Load(), "2027011508_02.q7");
}

TEST_F(LogFilesTest, AnEntryOfTheNextHourStillGoesInAndClosesTheFileAndTheNumberingGoesOn) {
  // The hour matches the clock's and its last number is 3, so the writer goes on with 04.
  Preferences::SetString(QMLogManager::PERSIST_KEY_LOG_TIME_SPAN, "2027011508");
  Preferences::SetInt(QMLogManager::PERSIST_KEY_LOG_TIME_SPAN_INDEX, 3);
  clock->SetUtc(base::DateTime::FromFields({2027, 1, 15, 8, 59}));
  // An earlier run left part of the fourth file; appending scrambles from its end on.
  WriteFile("data/Logs/2027011508_04.q7", Scrambled("old\n"));
  Preferences::SetInt(QMLogManager::PERSIST_KEY_LOG_TIME_SPAN_INDEX, 3);
  manager = QMLogManager::Create();
  manager->StartWorker();
  EXPECT_EQ(OpenFile(), Logs("2027011508_04.q7"));
  // The two messages are stamped 150 ms apart, on either side of the hour. The second one closes
  // the file but is still written to it, and the new hour starts again at 01.
  clock->SetUtc(base::DateTime::FromFields({2027, 1, 15, 8, 59, 59, 950}));
  base::Log::Info("last of hour eight");
  clock->SetUtc(base::DateTime::FromFields({2027, 1, 15, 9, 0, 0, 100}));
  base::Log::Info("first of hour nine");
  manager->FlushToFile();
  RunUntil([&] { return manager->writingFileName.Load() == "2027011509_01.q7"; });
  // The flush's own line, logged on the main thread, is captured too.
  EXPECT_THAT(Unscrambled(Logs("2027011508_04.q7")),
              testing::StartsWith("old\nlast of hour eight\nfirst of hour nine\n"));
}

TEST_F(LogFilesTest, DestroyWritesWhatIsQueuedWithoutAFrame) {
  // Before the writer has started: the lines get a file of their own.
  manager = QMLogManager::Create();
  // The uid is stored in the preferences, so the second manager below writes to folder 7 without a
  // login of its own.
  manager->OnGamePlayerLogin("7", std::nullopt, std::nullopt);
  base::Log::Info("never written by the loop");
  // No Step has run, so the file has to exist by the time Destroy returns.
  manager->Destroy();
  EXPECT_EQ(Unscrambled(Logs("7/2027011508_01.q7")), "never written by the loop\n");

  // With the writer's file open, and the writer waiting for a frame that never comes.
  manager = QMLogManager::Create();
  manager->StartWorker();
  const std::string open = OpenFile("7");
  base::Log::Info("the very last line");
  manager->Destroy();
  EXPECT_THAT(Unscrambled(open), testing::EndsWith("the very last line\n"));
  base::Log::Info("after the end");
  // A destroyed manager's receiver takes no more messages.
  EXPECT_EQ(manager->logReceiver->receivedMessageCount(), 0);
}

TEST_F(LogFilesTest, AUidThatIsNoPlainFolderNameNeverOwnsFiles) {
  // The last uid is built with its length, since a plain literal would end at the zero byte.
  for (const std::string& uid : std::vector<std::string>{"../x", "/x", "", ".", "..", "a/b", "a\\b",
                                                         std::string("a\0b", 3)}) {
    manager = QMLogManager::Create();
    manager->OnGamePlayerLogin(uid, "p", "e");
    // The preference keeps the uid as it was given.
    EXPECT_EQ(Preferences::GetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_PLAYER_UID), uid);
    manager->StartWorker();
    base::Log::Info("a line");
    // OpenFile without a folder waits for a file directly under Logs, which is where files without
    // an owner go.
    const std::string name = base::paths::FileName(OpenFile());
    manager->Destroy();
    // The listing covers the whole scratch folder, so a file that a uid had led out of Logs would
    // show up.
    EXPECT_THAT(base::files::ListRecursively(Path("")),
                ElementsAre(Logs(name), Path("data/preferences.json")))
        << uid;
    // The next uid's listing must not find this round's file.
    base::files::Remove(Logs());
  }
}

TEST_F(LogFilesTest, ALoginSignalAfterALogoutLeavesTheOwner) {
  Preferences::SetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_PLAYER_UID, "1");
  // Preferences stay as they are, so that the owner comes from the last run's login.
  manager = QMLogManager::Create(nullptr, [](const std::function<void()>&) {});
  // The login signal is raised, but the uid is gone by the time the writer sees it.
  manager->OnGamePlayerLogin("2", "p", "e");
  // The logout comes before the writer starts, so the writer finds a raised signal with no uid and
  // stays with player 1 from the preferences.
  manager->OnGamePlayerLogout();
  manager->StartWorker();
  RunUntil([&] { return base::files::IsFile(Logs("1/2027011508_01.q7")); });
  // These 120 frames are two seconds of game time in which the writer could wrongly change its
  // file or folder.
  for (int i = 0; i < 120; ++i) Step();
  EXPECT_EQ(manager->writingFileName.Load(), "2027011508_01.q7");
  EXPECT_THAT(base::files::ListFolders(Logs()), ElementsAre(Logs("1")));
  EXPECT_THAT(Names(Logs()), IsEmpty());
}

TEST_F(LogFilesTest, StartDeletesEmptyAndOldFilesAndMovesUnownedOnesWithoutReplacing) {
  const std::string empty = WriteFile("data/Logs/9/2027011507_01.q7", "");
  // The clock stands at 08:30 on 15 January. This file's hour is a little over eight days back and
  // it is deleted; the next one's is half an hour short of seven days and it stays.
  const std::string old = WriteFile("data/Logs/9/2027010707_01.q7", "x");
  const std::string recent = WriteFile("data/Logs/9/2027010809_01.q7", "x");
  // No hour can be read from this name, so it has no age and is kept.
  const std::string odd = WriteFile("data/Logs/9/notes.q7", "x");
  // The same name also lies unowned in Logs. Moving must not replace this file, so both stay where
  // they are with their own content.
  const std::string clash = WriteFile("data/Logs/9/2027011506_01.q7", "owned");
  WriteFile("data/Logs/2027011506_01.q7", "unowned");
  WriteFile("data/Logs/2027011506_02.q7", "unowned too");
  Preferences::SetInt(
      QMLogManager::PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ + std::string("2027011507_01.q7"), 4);
  Preferences::SetString(QMLogManager::PERSIST_KEY_LAST_LOGIN_PLAYER_UID, "9");
  manager = QMLogManager::Create();
  manager->StartWorker();
  OpenFile("9");
  EXPECT_THAT(Names(Logs("9")), ElementsAre("2027010809_01.q7", "2027011506_01.q7",
                                            "2027011506_02.q7", "2027011508_01.q7", "notes.q7"));
  EXPECT_EQ(base::files::Read(clash), "owned");
  EXPECT_EQ(base::files::Read(Logs("2027011506_01.q7")), "unowned");
  // The count of failed uploads goes together with the deleted file that it belongs to.
  EXPECT_FALSE(Preferences::HasKey("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_01.q7"));
  (void)empty, (void)old, (void)recent, (void)odd;
}

TEST_F(LogFilesTest, WithoutAValidKeyThereIsOneErrorAndNoFile) {
  // The second key has the right length but capital letters, and the third has half the length.
  const std::vector<std::string> keys = {"", "0123456789ABCDEF0123456789ABCDEF",
                                         "0123456789abcdef"};
  for (const std::string& key : keys) {
    base::Settings<QMLoggerSettings>().scrambleKey = key;
    manager = QMLogManager::Create();
    manager->StartReceiving();  // as the plugin asks; nothing is kept that no file would take
    manager->StartWorker();
    base::Log::Info("a line");
    EXPECT_FALSE(manager->logReceiver->isReceiving()) << key;
    EXPECT_EQ(manager->logReceiver->receivedMessageCount(), 0) << key;
    for (int i = 0; i < 30; ++i) Step();
    manager->Destroy();
    EXPECT_FALSE(base::files::IsFolder(Logs())) << key;
  }
  std::vector<std::string> errors;
  for (const auto& line : LogLines()) {
    if (line.find("[Error]") != std::string::npos) errors.push_back(line);
  }
  // Each manager reports its key once, however many of its methods run afterwards.
  EXPECT_EQ(errors.size(), keys.size());
  EXPECT_THAT(errors[0], testing::HasSubstr("corvaneLogger.scrambleKey"));
}

}  // namespace
}  // namespace QuenMoor::CorVane::Logger
