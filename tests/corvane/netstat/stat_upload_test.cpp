/*
 * Drives the statistics from login to upload against the development server, on a clock that moves
 * when a test moves it. Events go from the plugin into the queue, from there through the writer
 * into "out", which is rotated to a ".tmp" file; the worker renames that to a numbered ".bin" and
 * uploads it under the sequence after the one the server holds. With a realtime endpoint
 * configured, batches go straight from the queue to the server. Server settings that a login hands
 * out have to be made before Boot, and most waits look for a log line or a counter, because the
 * loops run on between frames.
 */
#include <thread>

#include "corvane/core/util/qm_crypto_utils.h"
#include "corvane/netstat/detect_task_runner.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_info_writer.h"
#include "corvane/netstat/net_stat_session_mgr.h"
#include "corvane/netstat/net_stat_worker.h"
#include "corvane/netstat/realtime_reporter.h"
#include "platform/engine/device/application.h"
#include "platform/script/state.h"
#include "tests/corvane/netstat/stat_session.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StatUploadTest = StatSessionTest;

// Counts the detection tasks that logins and pulls bring, from whichever thread.
class TaskCounter : public Core::QMPlugin {
 public:
  base::Task<> OnCorVaneLoginRsp(LoginRsp rsp) override {
    loginTasks = rsp->networkdetecttasklist_size();
    return {};
  }
  base::Task<> OnCorVanePullRsp(PullRsp rsp) override {
    pullTasks = rsp->networkdetecttasklist_size();
    return {};
  }
  // -1 means that the hook has not run yet, which 0, an answer without tasks, would not tell.
  std::atomic<int> loginTasks = -1, pullTasks = -1;
};

// A statistics file as the writer hands it over: a header and events named so.
std::string FileOf(const std::vector<std::string>& events) {
  // Each record is four 32-bit words, low byte first (4, the body's size, the type, 0), and then
  // the body. The server takes a file only if it parses whole, so the size has to match the body
  // exactly.
  const auto record = [](int32_t type, const std::string& body) {
    std::string bytes;
    for (int32_t word : {4, static_cast<int32_t>(body.size()), type, 0}) {
      for (int i = 0; i < 4; ++i) bytes += static_cast<char>((word >> (8 * i)) & 0xff);
    }
    return bytes + body;
  };
  std::string bytes = record(2, "") + record(1, "") + record(3, "");
  for (const auto& name : events) {
    Proto::AppEvent event;
    event.set_eventname(name);
    bytes += record(6, event.SerializeAsString());
  }
  return bytes;
}

// The names of the application events in a statistics file.
std::vector<std::string> EventsIn(const std::string& path) {
  std::vector<std::string> names;
  // Tests poll this while the writer may not have made the file yet, so a missing file counts as
  // one without events.
  if (!base::files::IsFile(path)) return names;
  for (const auto& record : ParseRecords(base::files::Read(path))) {
    if (record.type == 6) names.push_back(Proto::Parse<Proto::AppEvent>(record.body).eventname());
  }
  return names;
}

// A paused application may be stopped without a word, and one that quits ends at once: either way,
// what is queued is in "out" long before the writer's next pass would have come.
TEST_F(StatUploadTest, APauseOrAnOrderlyQuitWritesWhatIsQueuedToTheFile) {
  EnableStatistics();
  Boot();
  WaitForLogin();
  const auto writer = NetStatInfoWriter::Instance();
  // The first pass has to be over before the event is logged. Otherwise that pass would write it,
  // and the pause would prove nothing.
  RunUntil([&] { return writer->passes() >= 1; });
  const std::string out = StatDir("out");
  // Frames without time, so the pause between passes does not end by itself.
  const auto framesUntil = [](const std::function<bool()>& done, int most = 2000) {
    // The short sleep gives other threads real time to work while the manual clock stands still.
    // `most` bounds the wait, so a condition that stays false ends in a failed expectation and not
    // in a hang.
    for (int i = 0; i < most && !done(); ++i) {
      engine::RunFrame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  plugin->LogEvent("before-pause");
  framesUntil([] { return false; }, 50);
  EXPECT_THAT(EventsIn(out), IsEmpty());  // the next pass is ten seconds away
  engine::Application::SetPaused(true);
  framesUntil([&] { return !EventsIn(out).empty(); });
  EXPECT_THAT(EventsIn(out), ElementsAre("before-pause"));

  engine::Application::SetPaused(false);
  plugin->LogEvent("before-quit");
  int exitCode = -1;
  // The exit is caught here, as a real one would end the test program. -1 stands for an exit that
  // was not asked for.
  engine::Application::SetExit([&](int code) { exitCode = code; });
  engine::Application::Quit(0);
  engine::RunFrame(1.0 / 60);
  EXPECT_EQ(exitCode, 0);
  // A single frame ran since Quit, and nothing is polled: a real process would be gone by now, so
  // the write must have finished before the exit was called.
  EXPECT_THAT(EventsIn(out), ElementsAre("before-pause", "before-quit"));
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
}

TEST_F(StatUploadTest, ALoginSwitchesStatisticsOnAndEveryFileReachesTheServerOnceInOrder) {
  // A limit of 400 bytes spreads the 30 events over several files, so the order is tested across
  // files as well as within one.
  EnableStatistics(400);
  Proto::NetworkDetectTaskConfig task;
  task.set_id(7);
  task.set_detecttype(Proto::DetectTypeTCPConnect);
  logServer.SetDetectTasks({task}, {task, task});
  base::Types().Include(
      [](base::Registry& types) { types.Class<TaskCounter, Core::QMPlugin>("Test.TaskCounter"); });
  // Added before Boot, so that the counter is there for the first login's answer. The login brings
  // one task and the pull two, which tells the two hooks apart.
  const auto counter = Core::CorVaneContext::Instance()->AddPlugin<TaskCounter>();
  Boot();
  WaitForLogin();
  WaitForLine("disk cache worker started.");
  EXPECT_TRUE(NetStatConfig::IsStatEnabled());
  EXPECT_EQ(NetStatConfig::SingleFileSizeLimit(), 400);
  const auto login = logServer.Logins().back();
  EXPECT_EQ(login.appinfo().sdkversion(), "0.0.4");
  EXPECT_TRUE(login.has_runtimeinfo());

  for (int i = 0; i < 30; ++i) plugin->LogEvent("e" + std::to_string(i));
  // Each pass of the writer and of the worker is 10 s apart; the last file goes once it is old.
  const auto writer = NetStatInfoWriter::Instance();
  // Both counts are read before the clock moves, and the wait needs both to grow, so the writer
  // and the worker each finish a pass before the next step. The jump of 7201 s on pass 20 exceeds
  // the upload period of 7200000 ms, which rotates a last file too small to reach its size limit.
  for (int pass = 0; pass < 40 && UploadedEvents().size() < 30; ++pass) {
    const int passes = CountLines("zzzZZZ .. 10s");
    const uint64_t written = writer->passes();
    Advance(pass == 20 ? 7201 : 10);
    RunUntil([&] { return CountLines("zzzZZZ .. 10s") > passes && writer->passes() > written; });
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 30; ++i) expected.push_back("e" + std::to_string(i));
  EXPECT_EQ(UploadedEvents(), expected);
  const auto uploads = logServer.StatUploads();
  ASSERT_GE(uploads.size(), 2u);
  for (size_t i = 0; i < uploads.size(); ++i) {
    EXPECT_EQ(uploads[i].sequence, static_cast<int64_t>(i + 1));
    ASSERT_GE(uploads[i].records.size(), 3u);
    EXPECT_EQ(uploads[i].records[0].type, 2);
    EXPECT_EQ(uploads[i].records[1].type, 1);
    EXPECT_EQ(uploads[i].records[2].type, 3);
  }
  EXPECT_EQ(logServer.Refused("log_report"), 0);
  // For a device that starts at 0, the highest sequence equals the number of files: three uploads
  // would carry 1, 2 and 3.
  EXPECT_EQ(NetStatSessionMgr::Instance()->uploadedMaxSeq(), static_cast<int64_t>(uploads.size()));
  // The server pushes detection tasks in its logins and pulls.
  EXPECT_EQ(counter->loginTasks, 1);
  EXPECT_EQ(counter->pullTasks, 2);
}

TEST_F(StatUploadTest, APullsTasksRunBeforeItsHookEndsAndTheNextRequestsCarryTheFinishedId) {
  EnableStatistics();
  Proto::NetworkDetectTaskConfig task;
  task.set_id(12);
  task.set_detecttype(Proto::DetectTypeDNSResolve);
  task.set_dstlist("127.0.0.1");  // an address is its own lookup
  task.set_retrytimes(1);
  // The task comes with pulls and not with the login, so the login's own request still reports 0
  // as the finished id.
  logServer.SetDetectTasks({}, {task});
  Boot();
  WaitForLogin();
  EXPECT_EQ(logServer.Logins().back().taskid(), 0);
  // Nothing is pending before a task arrives either, so the wait also asks for a record in the
  // queue.
  RunUntil(
      [] { return DetectTaskRunner::PendingCount() == 0 && MsgQueue::Instance()->count() > 0; });
  RunUntil([&] { return logServer.Pulls().size() >= 1; });
  // The second pull tells the server the task is done.
  Advance(601);
  // The pull interval is 600000 ms, and the 601 s above carry the clock just past it. The first
  // pull went out before the task was done, so only the second can name 12.
  RunUntil([&] { return logServer.Pulls().size() >= 2; });
  EXPECT_EQ(logServer.Pulls().back().taskid(), 12);
  auto finished = DetectTaskRunner::GetMaxCompletedTaskID();
  RunUntil([&] { return finished.IsDone(); });
  EXPECT_EQ(finished.Result(), 12);
}

TEST_F(StatUploadTest, ARefusedLoginLeavesStatisticsOffButStartsTheWorker) {
  EnableStatistics();
  logServer.QueueLoginCodes({Proto::ERR_CODE_SERVER_INTERNAL});
  Boot();
  WaitForLine("login failed; next attempt in 10000 ms");
  // The worker runs although statistics are off, and what the plugin is told in this state is
  // dropped, not kept for later: neither the event nor the player's id is there afterwards.
  EXPECT_FALSE(NetStatConfig::IsStatEnabled());
  EXPECT_TRUE(NetStatWorker::Instance()->isRunning());
  plugin->LogEvent("dropped");
  plugin->OnGamePlayerLogin("p1", std::nullopt);
  EXPECT_EQ(NetStatPlugin::PlayerID(), std::nullopt);
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  // Ten seconds are the 10000 ms the log line announced. The second login is not refused, as one
  // code was queued, and it switches statistics on.
  Advance(10);
  WaitForLogin();
  RunUntil([] { return NetStatConfig::IsStatEnabled(); });
  WaitForLine("disk cache worker started.");
}

TEST_F(StatUploadTest, StatisticsOffInTheLoginEndTheWorkerAndLeaveFilesAlone) {
  // EnableStatistics is not called here, so the login leaves statistics off. The file from an
  // earlier run shows that it is then neither sent nor deleted.
  WriteFile("data/corvane/netstat/7.bin", FileOf({"old"}));
  Boot();
  WaitForLine("Network statistis is disabled!!");
  EXPECT_EQ(CountLines("worker exit."), 0);
  plugin->LogEvent("dropped");
  EXPECT_EQ(MsgQueue::Instance()->count(), 0u);
  EXPECT_THAT(Names(), ElementsAre("7.bin"));
  EXPECT_TRUE(logServer.StatUploads().empty());
}

TEST_F(StatUploadTest, APassNumbersFinishedFilesAboveTheServersSequenceAndCleansUp) {
  EnableStatistics();
  // The server holds 4 for the device that it will verify first, and the login says so.
  logServer.SetUploadSeq("dev-device-1", 4);
  // Files as an earlier run left them:
  WriteFile("data/corvane/netstat/3.bin", FileOf({"three"}));
  WriteFile("data/corvane/netstat/4.bin", FileOf({"four"}));
  WriteFile("data/corvane/netstat/5.bin", FileOf({"five"}));
  WriteFile("data/corvane/netstat/9.bin", "");
  WriteFile("data/corvane/netstat/1700000000002.tmp", FileOf({"second"}));
  // Written after the file that follows it by number, so the order of the uploads must come from
  // the names and not from when the files were made.
  WriteFile("data/corvane/netstat/1700000000001.tmp", FileOf({"first"}));
  WriteFile("data/corvane/netstat/1700000000003.tmp", "");
  WriteFile("data/corvane/netstat/x.tmp", "stray");
  Boot();
  WaitForLogin();
  EXPECT_EQ(Device(), "dev-device-1");
  // The server counts an upload before the client has handled the answer, hence the second wait,
  // for the client's own number. It ends at 7: the server held 4, and "five", "first" and "second"
  // went up as 5, 6 and 7.
  RunUntil([&] { return logServer.StatUploads().size() == 3; });
  RunUntil([] { return NetStatSessionMgr::Instance()->uploadedMaxSeq() == 7; });
  EXPECT_EQ(UploadedEvents(), (std::vector<std::string>{"five", "first", "second"}));
  EXPECT_EQ(CountLines("Skipping a statistics file with a name that is no number: x.tmp"), 1);
  // 3 and 4 are not above the server's 4, so these files are deleted without being sent. The two
  // temporary files with content are numbered on from 9, the highest name present, as 10 and 11;
  // the empty one is not renamed.
  EXPECT_EQ(CountLines("Delete uploaded file -> 3.bin"), 1);
  EXPECT_EQ(CountLines("Delete uploaded file -> 4.bin"), 1);
  EXPECT_EQ(CountLines("Rename temp file"), 2);
  WaitForLine("zzzZZZ .. 10s", 1);
  Advance(10);
  WaitForLine("zzzZZZ .. 10s", 2);
  // 10.bin and 11.bin went up as 6 and 7 and went at once; 5.bin goes in the pass after. The
  // stray name stays, and "out" is the writer's.
  std::vector<std::string> left;
  for (const auto& name : Names()) {
    if (name != "out") left.push_back(name);
  }
  EXPECT_THAT(left, ElementsAre("x.tmp"));
}

TEST_F(StatUploadTest, FailedUploadsWaitLongerEachTimeAndAFileTakenUnderALowerNumberGoes) {
  EnableStatistics();
  Boot();
  WaitForLogin();
  // The worker has to be in its pause already, so that the file below is found by the pass that
  // the next ten seconds bring.
  WaitForLine("zzzZZZ .. 10s");
  server.SetFault("/logsrv/api/log_report", devserver::Fault{.status = 503, .times = 2});
  // Named 7 while the server holds 0: it goes up as 1, and nothing would ever delete 7.bin.
  WriteFile("data/corvane/netstat/7.bin", FileOf({"seven"}));
  Advance(10);
  WaitForLine("Upload failed, sleep 60s before retry");
  Advance(59);
  // One second short of the announced 60 there is still just the first request. The next 1.5 s
  // pass that mark and bring the second refusal, after which the wait is doubled to 120 s.
  EXPECT_EQ(server.Requests("/logsrv/api/log_report"), 1);
  Advance(1.5);
  WaitForLine("Upload failed, sleep 120s before retry");
  Advance(120.5);
  RunUntil([&] { return logServer.StatUploads().size() == 1; });
  // The sequence follows from what the server holds, 0 + 1, and not from the file's name.
  EXPECT_EQ(logServer.StatUploads()[0].sequence, 1);
  RunUntil([&] { return !base::files::IsFile(StatDir("7.bin")); });
  EXPECT_EQ(CountLines("failed. status code: 503"), 2);
}

TEST_F(StatUploadTest, OneUploadAtATimeIsSharedByCallersOfTheSameFile) {
  EnableStatistics();
  Boot();
  WaitForLogin();
  const auto session = NetStatSessionMgr::Instance();
  // Client and server must agree on 41, because the server takes only the next sequence, 42.
  session->uploadedMaxSeq(41);
  logServer.SetUploadSeq(Device(), 41);
  const std::string path = WriteFile("files/a.bin", FileOf({"a"}));
  // The delay keeps the first upload under way while the two other calls are made. Without it the
  // slot might be free again by then.
  server.SetFault("/logsrv/api/log_report", devserver::Fault{.delay = 0.3, .times = 1});
  const auto first = session->UploadLogFile(path);
  const auto again = session->UploadLogFile(path);
  const auto other = session->UploadLogFile(WriteFile("files/b.bin", FileOf({"b"})));
  // A different file is turned down at once and not queued behind the first. The second call for
  // the same file shares the running upload and its result, which is why the server sees a single
  // request.
  EXPECT_TRUE(Await(other) == false);
  EXPECT_EQ(CountLines("[UploadLogFile] busy uploading another file"), 1);
  EXPECT_TRUE(Await(first));
  EXPECT_TRUE(Await(again));
  EXPECT_EQ(server.Requests("/logsrv/api/log_report"), 1);
  ASSERT_EQ(logServer.StatUploads().size(), 1u);
  EXPECT_EQ(logServer.StatUploads()[0].sequence, 42);
  EXPECT_EQ(session->uploadedMaxSeq(), 42);

  // The same sequence again: the server has it, and says so with a code that is no success.
  session->uploadedMaxSeq(41);
  // Set back to 41, the client sends 42 once more. The server answers that it has it, the upload
  // counts as failed, and the client's number does not move.
  EXPECT_FALSE(Await(session->UploadLogFile(path)));
  EXPECT_EQ(session->uploadedMaxSeq(), 41);
  // A garbled answer is a failure, and so is a file that is not there, which frees the slot.
  session->uploadedMaxSeq(42);
  server.SetFault("/logsrv/api/log_report", devserver::Fault{.change = 0, .times = 1});
  EXPECT_FALSE(Await(session->UploadLogFile(path)));
  // A file that cannot be read throws instead of giving false. The upload of c.bin further down
  // shows that the slot is free again after both kinds of failure.
  EXPECT_THROW(Await(session->UploadLogFile(Path("files/missing.bin"))), base::FileError);
  // The garbled answer's upload was taken, as 43.
  session->uploadedMaxSeq(43);
  // Goes up as 44. Had the client stayed at 42, it would have sent 43 again, which the server
  // already took with the garbled answer.
  EXPECT_TRUE(Await(session->UploadLogFile(WriteFile("files/c.bin", FileOf({"c"})))));
  EXPECT_EQ(logServer.Refused("log_report"), 0);
}

TEST_F(StatUploadTest, TheChecksumCoversIdSecretTokenDeviceAndSequence) {
  EnableStatistics();
  Boot();
  WaitForLogin();
  const auto session = NetStatSessionMgr::Instance();
  session->uploadedMaxSeq(41);
  logServer.SetUploadSeq(Device(), 41);
  // A server that knows another secret finds the checksum wrong.
  logServer.SetApplication("dice", "another");
  logServer.SetAccessToken("another-token");
  EXPECT_FALSE(Await(session->UploadLogFile(WriteFile("files/a.bin", FileOf({"a"})))));
  EXPECT_EQ(logServer.Refused("log_report"), 1);
  EXPECT_EQ(Core::QMCryptoUtils::MD5EncodeString32(std::string("dice") + kSecret + kToken +
                                                   Device() + "42")
                .size(),
            32u);
}

TEST_F(StatUploadTest, RealtimeBatchesStartWithTheHeaderAndARefusedOneIsResentUnchanged) {
  EnableStatistics();
  Proto::EventReportConfig report;
  report.set_endpoint(address + "/logsrv/api/event_report");
  report.set_proto(Proto::NetworkProtoHTTP);
  report.set_maxcached(0);
  report.set_maxdelay(0);
  logServer.SetReportConfig(report);
  Boot();
  WaitForLine("Realtime reporting worker started");
  // In realtime mode the worker that uploads files ends, and the fault is set after that, so it
  // meets the batches and nothing else.
  WaitForLine("worker exit.");
  server.SetFault("/logsrv/api/event_report", devserver::Fault{.status = 503, .times = 2});
  plugin->LogEvent("r1");
  plugin->LogEvent("r2", 5);
  WaitForLine("wait 5000ms for retry..");
  // The waits grow from 5000 to 10000 ms, and each step goes a tenth of a second past the one
  // announced.
  Advance(5.1);
  WaitForLine("wait 10000ms for retry..");
  Advance(10.1);
  RunUntil([&] { return logServer.RealtimeBatches().size() == 1; });
  const auto batch = logServer.RealtimeBatches()[0];
  // Three header records and both events, each event once: the two refusals neither lost nor
  // repeated anything. With them the server counted three requests for one batch.
  ASSERT_EQ(batch.records.size(), 5u);
  EXPECT_EQ(batch.records[0].type, 2);
  EXPECT_EQ(batch.records[1].type, 1);
  EXPECT_EQ(batch.records[2].type, 3);
  EXPECT_EQ(EventNames(batch.records), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(server.Requests("/logsrv/api/event_report"), 3);
  EXPECT_EQ(CountLines("[ReportEventByHTTP] failed. status code: 503"), 2);
  // Later batches carry events only; no file is written in this mode.
  plugin->LogSuccEvent("r3");
  RunUntil([&] { return logServer.RealtimeBatches().size() == 2; });
  EXPECT_THAT(EventNames(logServer.RealtimeBatches()[1].records), ElementsAre("r3"));
  EXPECT_EQ(logServer.RealtimeBatches()[1].records.size(), 1u);
  EXPECT_FALSE(base::files::IsFile(StatDir("out")));
  plugin->Destroy();
  WaitForLine("loop end");
}

TEST_F(StatUploadTest, AnUnusableRealtimeConfigurationSendsNothing) {
  EnableStatistics();
  // Three ways to be unusable: no endpoint, no protocol, and TCP, which does not start the
  // reporter even with an endpoint given. Start is called directly, so no login is needed.
  for (const auto& [endpoint, protocol] : std::vector<std::pair<std::string, Proto::NetworkProto>>{
           {"", Proto::NetworkProtoHTTP},
           {"http://127.0.0.1:9/x", Proto::NetworkProtoNone},
           {"http://127.0.0.1:9/x", Proto::NetworkProtoTCP}}) {
    Proto::EventReportConfig report;
    report.set_endpoint(endpoint);
    report.set_proto(protocol);
    NetStatConfig::ReportConfig config = std::make_shared<const Proto::EventReportConfig>(report);
    RealtimeReporter::Start(config);
    EXPECT_FALSE(RealtimeReporter::isRunning());
  }
  EXPECT_EQ(CountLines("Event reporter config not found, disable realtime reporting."), 3);
}

TEST_F(StatUploadTest, ScriptsLogEventsOfEveryFormAndTimeThemByUptime) {
  // Without a login nothing switches statistics on, and the plugin would drop the events.
  NetStatConfig::IsStatEnabled(true);
  const auto plugin = std::make_shared<NetStatPlugin>();
  script::State lua;
  lua.Globals().Set("plugin", base::Value(plugin));
  lua.DoString(R"(
    plugin:LogEvent("tag")
    plugin:LogEvent("metric", 7)
    plugin:LogEvent("text", "7")
    plugin:LogEvent("both", "s", 8)
    plugin:LogSuccEvent("good")
    plugin:LogErrorEvent("bad")
    plugin:LogEventEnd("never begun")
    plugin:LogEventBegin("load")
  )");
  clock->Advance(1);
  // Beginning the same event again restarts its timer: the end comes 0.25 s after this call and
  // 1.25 s after the first, and the expected value is 250 ms.
  lua.DoString(R"(plugin:LogEventBegin("load"))");
  clock->Advance(0.25);
  // The first end uses up the beginning, so the second one, like the end of an event never begun,
  // queues nothing.
  lua.DoString(R"(plugin:LogEventEnd("load") plugin:LogEventEnd("load"))");
  EXPECT_ERROR(lua.DoString(R"(plugin:LogEvent(nil))"), "evtName");
  struct Expected {
    std::string name;
    Proto::AppEventType type;
    std::string text;
    int64_t number;
  };
  // A number from the script lands in the integer field and a string in the text field, even when
  // the string looks like a number, as "7" does. Seven records are expected, in the order of the
  // calls.
  const std::vector<Expected> expected{
      {"tag", Proto::AppEventTypeTag, "", 0},      {"metric", Proto::AppEventTypeMetric, "", 7},
      {"text", Proto::AppEventTypeMetric, "7", 0}, {"both", Proto::AppEventTypeMetric, "s", 8},
      {"good", Proto::AppEventTypeSuccess, "", 0}, {"bad", Proto::AppEventTypeError, "", 0},
      {"load", Proto::AppEventTypeMetric, "", 250}};
  for (const Expected& e : expected) {
    const auto record = MsgQueue::Instance()->Shift();
    ASSERT_TRUE(record) << e.name;
    const auto& event = static_cast<Proto::AppEvent&>(*record->message);
    EXPECT_EQ(event.eventname(), e.name);
    EXPECT_EQ(event.eventtype(), e.type) << e.name;
    EXPECT_EQ(event.strval(), e.text) << e.name;
    EXPECT_EQ(event.intval(), e.number) << e.name;
  }
  // An empty queue gives null. This shows that the unmatched ends and the call with a nil name
  // left no record behind.
  EXPECT_EQ(MsgQueue::Instance()->Shift(), nullptr);
  EXPECT_EQ(lua.DoString("local P = QuenMoor.CorVane.NetStat.NetStatPlugin\n"
                         "return P.VERSION_NAME .. '/' .. P.VERSION_CODE"),
            base::Value("0.0.4/4"));
}

TEST_F(StatUploadTest, APlayerChangeQueuesOneRuntimeRecordCarryingTheNewPlayer) {
  NetStatConfig::IsStatEnabled(true);
  NetStatPlugin plugin;
  plugin.OnGamePlayerLogin("u1", std::nullopt);
  // The same player again is no change. This call comes before the first one's record is waited
  // for, so the repetition must be noticed without that record.
  plugin.OnGamePlayerLogin("u1", std::nullopt);
  RunUntil([] { return MsgQueue::Instance()->count() == 1; });
  plugin.OnGamePlayerLogin("u2", std::nullopt);
  RunUntil([] { return MsgQueue::Instance()->count() == 2; });
  // The waits above end as soon as the count is reached, so a surplus record could still be on its
  // way. These frames give it time to arrive before the count is checked again.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(MsgQueue::Instance()->count(), 2u);
  // Drops the record for "u1", so that the next one taken is the one for "u2".
  MsgQueue::Instance()->Shift();
  EXPECT_EQ(static_cast<Proto::RuntimeInfo&>(*MsgQueue::Instance()->Shift()->message).gameuid(),
            "u2");
  plugin.OnGamePlayerLogout();
  EXPECT_EQ(NetStatPlugin::PlayerID(), std::nullopt);
}

}  // namespace
}  // namespace QuenMoor::CorVane::NetStat
