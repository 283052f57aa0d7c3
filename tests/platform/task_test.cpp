/*
 * Checks on which thread a coroutine goes on after an await, how success, failure and cancellation
 * pass from a source to its awaiters, and how a clock, a token or a process reset ends tasks.
 * Small coroutines act as awaiters and leave a trace (a result, a counter or a string) that the
 * tests read afterwards.
 */
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "tests/support/process_test.h"

using namespace base;

namespace {

using TaskTest = ProcessTest;

// With fromPool the await itself begins on a pool thread, and the result tells whether the
// coroutine came back to the main thread or stayed off it.
Task<bool> ResumesOnMain(Task<int> awaited, bool fromPool) {
  if (fromPool) co_await SwitchToPool();
  co_await awaited;
  co_return IsMainThread();
}

// The counter goes up after a successful await. The frame owns a share of it, so use_count shows
// whether the frame still exists.
Task<> Hold(std::shared_ptr<int> held, Task<> awaited) {
  co_await awaited;
  ++*held;
}

TEST_F(TaskTest, AwaitersResumeOnTheirOwnKindOfThread) {
  TaskSource<int> source;
  auto onMain = ResumesOnMain(source.GetTask(), false);
  auto onPool = ResumesOnMain(source.GetTask(), true);
  RunOnPool([source] { source.Succeed(7); });
  EXPECT_TRUE(Await(onMain));
  EXPECT_FALSE(Await(onPool));
  // Awaiting a finished task does not suspend. A second outcome is refused with false and changes
  // nothing.
  EXPECT_TRUE(ResumesOnMain(source.GetTask(), false).IsDone());
  EXPECT_FALSE(source.Fail("too late"));
}

Task<> NoteAtOnce(Task<> awaited, std::string* trail) {
  co_await awaited.ResumeAtOnceOn(true);
  *trail += IsMainThread() ? "resumed " : "resumed-off-main ";
}

// Ended on the main thread, the task has its awaiter go on inside the call that ends it; ended
// elsewhere, or by its last source going, it has it go on in the main thread's next jobs.
TEST_F(TaskTest, AnAwaitAtOnceGoesOnInsideTheCallThatEndsTheTask) {
  std::string trail;
  // Optional, so that the test can destroy the source at a chosen moment with reset.
  auto source = std::make_optional<TaskSource<>>();
  NoteAtOnce(source->GetTask(), &trail);
  source->Succeed();
  trail += "returned ";
  EXPECT_EQ(trail, "resumed returned ");

  trail.clear();
  TaskSource<> elsewhere;
  const auto fromPool = NoteAtOnce(elsewhere.GetTask(), &trail);
  // This waits for the pool's job alone; the awaiter goes on in a later main-thread job, hence
  // RunUntil.
  Await(RunOnPool([elsewhere] { elsewhere.Succeed(); }));
  RunUntil([&] { return fromPool.IsDone(); });
  EXPECT_EQ(trail, "resumed ");

  trail.clear();
  source.emplace();
  const auto dropped = NoteAtOnce(source->GetTask(), &trail);
  source.reset();
  EXPECT_FALSE(dropped.IsDone());
  trail += "dropped ";
  RunUntil([&] { return dropped.IsDone(); });
  EXPECT_EQ(trail, "dropped ");  // the cancellation ends the awaiter at its await
  EXPECT_EQ(dropped.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, CancellationIsNoFailureAndSparesWhatWasAwaited) {
  TaskSource<> source;
  auto count = std::make_shared<int>();
  auto cancelled = Hold(count, source.GetTask());
  auto failed = Hold(count, source.GetTask());
  cancelled.Cancel();
  EXPECT_THROW(Await(cancelled), Cancelled);
  source.Fail("broken");
  EXPECT_ERROR(Await(WhenAll({Task<>(), failed})), "broken");
  EXPECT_EQ(failed.Status(), TaskStatus::Failed);
  // The temporary source is gone at the end of this statement, and its unfinished task counts as
  // cancelled.
  const auto abandoned = TaskSource<>().GetTask();
  EXPECT_EQ(abandoned.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(*count, 0);
}

TEST_F(TaskTest, DelaysFollowTheClockAndTheirToken) {
  auto clock = ManualClock::Install();
  CancelSource stop;
  auto slow = Delay(100, stop.Token());
  auto first = WhenAny({slow, Delay(10)});
  // 9.9 s is just short of the 10 s delay, and 0.1 s more ends it. The result is the index of the
  // first task done, here the second in the list.
  clock->Advance(9.9);
  EXPECT_FALSE(first.IsDone());
  clock->Advance(0.1);
  EXPECT_EQ(Await(first), 1u);
  stop.Cancel();
  EXPECT_EQ(slow.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, ResetUnwindsSuspendedTasks) {
  auto count = std::make_shared<int>();
  auto task = Hold(count, Delay(1000));
  ResetProcess();
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  // One owner left means the coroutine's frame was destroyed, not just marked as cancelled.
  EXPECT_EQ(count.use_count(), 1);
}

}  // namespace
