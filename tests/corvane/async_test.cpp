/*
 * Tests how work and coroutines move between the main thread, the thread pool and later frames
 * through AsyncUtils, Awaiters and the awaiter adapters. Frames advance only when a test calls
 * Step or waits through a helper that does, so frame numbers can be compared exactly. Plain
 * std::threads stand for callers off the main thread, and coroutines report where they run through
 * pointers to locals of the test. Those locals have to outlive the coroutine. The last fixture
 * leaves out the installation, to show that a first wait does it.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/web/web_request.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;
using base::Task;

namespace {

class AsyncTest : public ProcessTest {
 protected:
  AsyncTest() { AsyncUtils::Install(); }
  // One call is one frame of a sixtieth of a second, so 15 steps make a quarter of a second of
  // game time.
  void Step() override { engine::RunFrame(1.0 / 60); }

  // Runs on a pool thread and waits for it, so that the queued case is tested for real.
  static void FromPool(const std::function<void()>& work) { std::thread(work).join(); }

  // Matches the level with its brackets, so that a message text such as "Error:third fails" does
  // not count as a level. One entry may hold a line break, since the message follows its tag on a
  // new line.
  std::vector<std::string> SdkLines(std::string_view level) {
    std::vector<std::string> lines;
    for (const auto& line : LogLines()) {
      if (line.find("[" + std::string(level) + "]") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(AsyncTest, ActionsRunAtOnceOnTheMainThreadAndInTheNextUpdateFromThePool) {
  std::string order;
  AsyncUtils::RunOnMainThread([&] { order += "now "; });
  EXPECT_EQ(order, "now ");
  // An action that runs at once throws straight to its caller; a queued one has no caller left, so
  // its failure is logged instead, as the second half shows.
  EXPECT_ERROR(AsyncUtils::RunOnMainThread([] { throw base::Error("reaches the caller"); }),
               "reaches the caller");

  FromPool([&] {
    EXPECT_FALSE(AsyncUtils::IsInMainThread());
    for (int i = 0; i < 10; ++i) {
      // The index is captured by value because the loop is over before any of these actions runs.
      AsyncUtils::RunOnMainThread([&, i] {
        // Throws before appending, so 2 is missing from the result while 3 to 9 still run: one
        // failed action must not stop the rest of the queue.
        if (i == 2) throw base::Error("third fails");
        order += std::to_string(i);
        // Being on the main thread, an inner action runs inside the outer one.
        if (i == 5) AsyncUtils::RunOnMainThread([&] { order += "+"; });
      });
    }
  });
  // The pool thread has been joined, so all ten actions are queued, yet none has run before the
  // next frame.
  EXPECT_EQ(order, "now ");
  Step();
  // The plus sign stands between 5 and 6: the inner action ran on the spot and was not put behind
  // the actions already waiting.
  EXPECT_EQ(order, "now 01345+6789");
  const auto errors = SdkLines("Error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("[CorVane][AsyncUtils]\nError:third fails"));
}

TEST_F(AsyncTest, QuitDropsWhatIsQueuedAndWhatComesLater) {
  int ran = 0;
  // Queued after this frame's update, so it is still waiting when the quit comes.
  engine::OnPhase(engine::Phase::Draw).Add([&] {
    FromPool([&] { AsyncUtils::RunOnMainThread([&] { ++ran; }); });
  });
  int exitCode = -1;
  // The hook records the exit code, and -1 shows that it has not been called yet.
  engine::Application::SetExit([&](int code) { exitCode = code; });
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(exitCode, 0);
  // Covers the second case: an action that arrives after the quit is dropped too, even though
  // another frame runs.
  FromPool([&] { AsyncUtils::RunOnMainThread([&] { ++ran; }); });
  Step();
  EXPECT_EQ(ran, 0);
}

// Writes one word to the trail at each stop and returns the name of the last thread. The trail
// belongs to the caller and must live until the task is done. Any "wrong" means that the hop ended
// off the main thread or within the same frame.
Task<std::string> HopAndTell(std::string* trail) {
  *trail += base::IsMainThread() ? "main " : "pool ";
  const int frame = engine::Time::FrameNumber();
  co_await Awaiters::WaitForMainThread();
  *trail += base::IsMainThread() && engine::Time::FrameNumber() > frame ? "later-main " : "wrong ";
  co_await Awaiters::WaitForBackgroundThread();
  *trail += base::IsMainThread() ? "main " : "pool ";
  co_await Awaiters::WaitForBackgroundThread();  // a hop even when already on the pool
  co_await Awaiters::NextFrame();
  co_return base::IsMainThread() ? "main" : "pool";
}

TEST_F(AsyncTest, HopsReachTheMainThreadInALaterFrameAndThePoolAlways) {
  std::string trail;
  const auto task = HopAndTell(&trail);
  EXPECT_FALSE(task.IsDone());
  // The body runs up to its first wait inside the call itself, so the first word is there before
  // any frame has passed.
  EXPECT_EQ(trail, "main ");
  EXPECT_EQ(Await(task), "main");
  EXPECT_EQ(trail, "main later-main pool ");

  std::string fromPool;
  Task<std::string> started;
  // Starting on a foreign thread changes only the first word; from the first hop on, the path is
  // the same as before.
  FromPool([&] { started = HopAndTell(&fromPool); });
  EXPECT_EQ(Await(started), "main");
  EXPECT_EQ(fromPool, "pool later-main pool ");
}

// Records how many frames each wait took: two hops to the main thread, then one NextFrame. The
// start is read afresh before each wait, so a delay in one does not hide in the next.
Task<> CountHopFrames(std::vector<int>* frames) {
  for (int hop = 0; hop < 2; ++hop) {
    const int start = engine::Time::FrameNumber();
    co_await Awaiters::WaitForMainThread();
    frames->push_back(engine::Time::FrameNumber() - start);
  }
  const int start = engine::Time::FrameNumber();
  co_await Awaiters::NextFrame();
  frames->push_back(engine::Time::FrameNumber() - start);
}

engine::Routine NoteFrameAfter(double seconds, int* frame) {
  co_await engine::Seconds(seconds);
  *frame = engine::Time::FrameNumber();
}

Task<> NoteFrameAfterAwaiting(float seconds, int* frame) {
  co_await Awaiters::Seconds(seconds);
  *frame = engine::Time::FrameNumber();
}

// What follows a hop runs in the frame after the call, in the step of the routine that waited, and
// not in the next frame's jobs: a wait of the SDK ends when the same engine wait does.
TEST_F(AsyncTest, AHopToTheMainThreadTakesExactlyOneFrame) {
  std::vector<int> frames;
  const auto hops = CountHopFrames(&frames);
  for (int frame = 0; frame < 3; ++frame) Step();
  // Three steps for three waits leave no frame to spare: a wait of two frames would change the
  // numbers and leave the task unfinished.
  EXPECT_THAT(frames, testing::ElementsAre(1, 1, 1));
  EXPECT_TRUE(hops.IsDone());

  const int called = engine::Time::FrameNumber();
  int ranIn = -1;
  const auto step =
      AsyncUtils::BgThreadRunOnMainThreadTemporarily([&] { ranIn = engine::Time::FrameNumber(); });
  Step();
  EXPECT_EQ(ranIn, called + 1);

  int engineFrame = -1, sdkFrame = -1;
  // Both waits start in the same frame with the same length, one as a plain engine routine and one
  // through the SDK, so their end frames can be compared directly.
  AsyncUtils::UpdateProxy()->StartRoutine(NoteFrameAfter(0.25, &engineFrame));
  NoteFrameAfterAwaiting(0.25f, &sdkFrame);
  // A quarter of a second takes about 15 frames; the limit of 30 ends the loop if the SDK wait
  // never finishes.
  for (int frame = 0; frame < 30 && sdkFrame < 0; ++frame) Step();
  // Rules out that both waits ended at once, or never, which would make the equality below
  // meaningless.
  EXPECT_GT(engineFrame, called + 10);
  EXPECT_EQ(sdkFrame, engineFrame);
  // After its action the step still has to return to the pool, so the test waits for its end
  // before it leaves.
  RunUntil([&] { return step.IsDone(); });
}

TEST_F(AsyncTest, SecondsFollowTheGameClock) {
  const auto clock = base::ManualClock::Install();
  bool done = false;
  // The flag comes in as a parameter rather than a capture, because parameters are copied into the
  // coroutine's own frame while captures stay in the closure.
  auto wait = [](bool* done) -> Task<> {
    co_await Awaiters::Seconds(0.5f);
    *done = base::IsMainThread();
  };
  wait(&done);
  for (int frame = 0; frame < 20; ++frame) Step();  // a third of a second
  EXPECT_FALSE(done);
  // Up to 20 more frames bring the total to 40, or two thirds of a second, which is past the half
  // second awaited.
  for (int frame = 0; frame < 20 && !done; ++frame) Step();
  EXPECT_TRUE(done);
}

TEST_F(AsyncTest, AMainThreadStepEndsOnThePoolOrFailsWhereItFailed) {
  std::vector<std::string> seen;
  auto ok = AsyncUtils::BgThreadRunOnMainThreadTemporarily(
      [&] { seen.push_back(base::IsMainThread() ? "main" : "pool"); });
  // Atomic because the completion handler runs on a pool thread while the main thread polls. -1
  // means not ended, 0 ended on the main thread, 1 ended on the pool.
  std::atomic<int> endedOnPool = -1;
  ok.OnDone([&] { endedOnPool = base::IsMainThread() ? 0 : 1; });
  RunUntil([&] { return endedOnPool >= 0; });
  EXPECT_EQ(endedOnPool, 1);
  EXPECT_THAT(seen, testing::ElementsAre("main"));

  // A plain int is enough, as the action runs on the main thread. The count of 1 shows that a
  // failed step is not run again.
  int effects = 0;
  auto failing = AsyncUtils::BgThreadRunOnMainThreadTemporarily([&] {
    ++effects;
    throw base::Error("step failed");
  });
  RunUntil([&] { return failing.IsDone(); });
  EXPECT_EQ(effects, 1);
  EXPECT_ERROR(failing.ThrowIfFailed(), "step failed");

  // The explicit std::function type states that the action itself returns a task. The step then
  // waits for that inner task across a frame and passes on its value; -1 would mean that it
  // resumed off the main thread.
  const auto counted = AsyncUtils::BgThreadRunOnMainThreadTemporarily<int>(
      std::function<Task<int>()>([]() -> Task<int> {
        co_await Awaiters::NextFrame();
        co_return base::IsMainThread() ? 7 : -1;
      }));
  EXPECT_EQ(Await(counted), 7);
}

TEST_F(AsyncTest, BackgroundWorkLogsItsFailureAndACancelledTokenStopsItUnrun) {
  // The cancellation is logged at debug level, so that level has to be let through for the line to
  // appear.
  QMLogger::SetLevel(QMLogLevel::DEBUG);
  std::atomic<bool> ran = false;
  base::CancelSource cancel;
  // Cancelled before the work is handed over, so the work must be skipped and not merely
  // interrupted.
  cancel.Cancel();
  const auto skipped = AsyncUtils::RunAsync([&] { ran = true; }, cancel.Token());
  RunUntil([&] { return skipped.IsDone(); });
  EXPECT_EQ(skipped.Status(), base::TaskStatus::Cancelled);
  EXPECT_FALSE(ran);
  // The log line is waited for separately, as the task may count as done before the line is
  // written.
  RunUntil([&] { return SdkLines("Debug").size() == 1; });
  EXPECT_THAT(SdkLines("Debug")[0], testing::HasSubstr("[CorVane][Task]\nCancelled:"));

  const auto value = AsyncUtils::RunAsync([] { return base::IsMainThread() ? 0 : 41; });
  EXPECT_EQ(Await(value), 41);
  // The work returns a task of its own; the outer task yields the inner value 2, not a task.
  const auto nested =
      AsyncUtils::RunAsync([]() -> Task<int> { return base::RunOnPool([] { return 2; }); });
  EXPECT_EQ(Await(nested), 2);
  // The failure goes two ways: into the log with its error type, and into the task, where Result
  // throws it again.
  const auto failed = AsyncUtils::RunAsync([]() -> int { throw base::ArgumentError("bad work"); });
  RunUntil([&] { return !SdkLines("Error").empty(); });
  EXPECT_THAT(SdkLines("Error")[0], testing::HasSubstr("ArgumentError:bad work"));
  EXPECT_ERROR(failed.Result(), "bad work");
}

TEST_F(AsyncTest, AwaitingAFailedRequestCompletesOnTheMainThreadWithItsState) {
  // Relies on nothing listening on port 1 of the local machine, so the request fails without any
  // outside network.
  auto request = engine::WebRequest::Get("http://127.0.0.1:1/nothing");
  // The shared pointer is taken by value, so the coroutine's frame keeps the request alive across
  // the wait.
  auto awaitRequest = [](std::shared_ptr<engine::WebRequest> request) -> Task<bool> {
    const auto awaited = co_await *IEnumeratorAwaitExtensions::GetAwaiter(request);
    co_return base::IsMainThread() && awaited->IsDone() && awaited->IsNetworkError();
  };
  EXPECT_TRUE(Await(awaitRequest(request)));
}

// The URL is taken by value because the caller passes a temporary that is gone once the coroutine
// first suspends. The callback and the code after the wait write to the same string, so the text
// shows which came first and in which frame.
Task<std::string> Post(std::string url, std::string* order) {
  net::HttpRequest request{.url = url, .method = "POST"};  // an empty POST is still a POST
  const auto response = co_await *IEnumeratorAwaitExtensions::GetAwaiter(
      request, [order](const net::HttpResponse& answer) {
        *order += base::IsMainThread() ? "callback-on-main " : "callback-elsewhere ";
        *order += std::to_string(answer.status) + " frame " +
                  std::to_string(engine::Time::FrameNumber()) + " ";
      });
  *order += base::IsMainThread() ? "resumed-on-main" : "resumed-elsewhere";
  *order += " frame " + std::to_string(engine::Time::FrameNumber());
  co_return response.body;
}

TEST_F(AsyncTest, AnAwaitedHttpExchangeCallsBackOnTheMainThreadBeforeItResumes) {
  httplib::Server server;
  server.Post("/logsrv/api/pull", [](const httplib::Request& in, httplib::Response& out) {
    out.set_content("got " + std::to_string(in.body.size()), "text/plain");
  });
  // Bound before the serving thread starts, so the port number is known when the URL is built.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  std::string order;
  const auto body = Post("http://127.0.0.1:" + std::to_string(port) + "/logsrv/api/pull", &order);
  EXPECT_EQ(Await(body), "got 0");
  // In one step of the routine that saw the answer.
  const std::string frame = "frame " + std::to_string(engine::Time::FrameNumber());
  EXPECT_EQ(order, "callback-on-main 200 " + frame + " resumed-on-main " + frame);

  // No answer at all still completes; the callback sees the failed outcome.
  net::HttpRequest refused{.url = "http://127.0.0.1:1/"};
  // Preset to the opposite of what is expected, so that only the callback can make the check pass.
  net::HttpOutcome outcome = net::HttpOutcome::Answered;
  const auto awaiter = IEnumeratorAwaitExtensions::GetAwaiter(
      refused, [&](const net::HttpResponse& answer) { outcome = answer.outcome; });
  RunUntil([&] { return awaiter->IsCompleted(); });
  EXPECT_EQ(outcome, net::HttpOutcome::Failed);
  EXPECT_EQ(awaiter->GetResult().outcome, net::HttpOutcome::Failed);
  base::ResetProcess();
  // Stopping ends listen_after_bind on the serving thread; without it the join would never return.
  server.stop();
  serving.join();
}

TEST_F(AsyncTest, AnAwaiterKeepsItsRulesAndGivesBackTheRoutinesFailure) {
  // Walks one awaiter through its states: no result before completion, a single continuation, a
  // single completion, and no continuation afterwards. The refused second continuation leaves the
  // first in place, which then runs exactly once.
  SimpleCoroutineAwaiter<int> awaiter;
  EXPECT_ERROR(awaiter.GetResult(), "An assertion of the awaitable adapter failed");
  int continued = 0;
  awaiter.OnCompleted([&] { ++continued; });
  EXPECT_ERROR(awaiter.OnCompleted([] {}), "second continuation");
  awaiter.Complete(5, nullptr);
  EXPECT_EQ(continued, 1);  // on the main thread, so at once
  EXPECT_EQ(awaiter.GetResult(), 5);
  EXPECT_ERROR(awaiter.Complete(6, nullptr), "completed twice");
  EXPECT_ERROR(awaiter.OnCompleted([] {}), "after completion");

  // Throws only after a frame has passed, so the failure arises while the routine is being driven,
  // and the awaiter has to keep it until GetResult.
  auto failing = []() -> engine::Routine {
    co_await engine::NextFrame();
    throw base::Error("routine broke");
  };
  const auto routineAwaiter = IEnumeratorAwaitExtensions::GetAwaiter(failing());
  RunUntil([&] { return routineAwaiter->IsCompleted(); });
  EXPECT_ERROR(routineAwaiter->GetResult(), "routine broke");
}

}  // namespace

namespace {

// Steps frames like the fixture above but does not call Install, so the dispatch is not there when
// the test begins.
class UninstalledTest : public ProcessTest {
 protected:
  void Step() override { engine::RunFrame(1.0 / 60); }
};

TEST_F(UninstalledTest, AWaitBeforeTheBootInstallsTheDispatchRatherThanFail) {
  EXPECT_FALSE(AsyncUtils::UpdateProxy());
  // Asking for an awaiter is enough to install the dispatch, before any frame has run; the wait
  // then completes as usual.
  const auto awaiter = IEnumeratorAwaitExtensions::GetAwaiter(engine::NextFrame());
  EXPECT_TRUE(AsyncUtils::UpdateProxy());
  RunUntil([&] { return awaiter->IsCompleted(); });
  EXPECT_NO_THROW(awaiter->GetResult());
  // The proxy's owner can be found in the scene by its name, and it is the very same object, not a
  // second holder.
  EXPECT_EQ(engine::SceneObject::Find("AsyncUtilUpdateProxyHolder").Get(),
            &AsyncUtils::UpdateProxy()->Owner());
}

}  // namespace
