/*
 * Exercises kq's promises: when continuations run, how rejections travel down a chain, how values
 * are mapped, and how promises combine with tasks, coroutines and Lua. Each test makes promises,
 * attaches continuations, settles the promises by hand and checks the derived ones. Rejections
 * that nobody listens to end up in the console logger, from which the fixture reads them back.
 */
#include "kq/promise/promise.h"
#include "kq/kq_library.h"
#include "kq/log/dlogger.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

class PromiseTest : public ProcessTest {
 protected:
  PromiseTest() { Util::Init(); }

  // Returns the raw contents and clears the cache, so each call covers the errors since the
  // previous one.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& entry :
         Util::Notify<std::vector<std::shared_ptr<DLogger>>>("ng_logger_cache")) {
      if (entry->Level == LoggerLevel::ERROR) lines.push_back(entry->Content);
    }
    Util::Notify("ni_logger_clear");
    return lines;
  }

  std::string heard;
};

TEST_F(PromiseTest, ContinuationsRunInOrderAndAtOnceWhenSettled) {
  auto p = std::make_shared<Promise<>>();
  for (const char* name : {"A", "B", "C"}) p->Then([this, name] { heard += name; });
  EXPECT_EQ(heard, "");
  p->Resolve();
  EXPECT_EQ(heard, "ABC");
  p->Then([this] { heard += "D"; });
  EXPECT_EQ(heard, "ABCD");  // before Then returned
  // The first settling counts: a later Reject neither changes the state nor logs its reason.
  p->Reject("late");
  EXPECT_TRUE(p->IsFulfilled());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PromiseTest, RejectionsPassOnUntilHandledAndAreLoggedOnlyWhenUnheard) {
  auto lone = std::make_shared<Promise<>>();
  lone->Reject("nobody listens");
  // A rejection without a reason leaves no line, which is why the list below has one entry.
  std::make_shared<Promise<>>()->Reject();
  EXPECT_EQ(Errors(), std::vector<std::string>{"nobody listens"});

  auto p = std::make_shared<Promise<>>();
  // Without a rejection handler the reason passes on to the derived promise. A handler that
  // returns fulfils that promise, and one that throws rejects it with the new error. Catch
  // differs: its promise is fulfilled even though the handler throws, and "in h" is not logged.
  auto passed = p->Then([] {});
  auto handled = p->Then([] {}, [](const Reason&) {});
  auto failed = p->Then([] {}, [](const Reason&) -> void { throw base::Error("in g"); });
  auto caught = p->Catch([](const Reason&) { throw base::Error("in h"); });
  p->Reject("bad");
  EXPECT_TRUE(passed->IsRejected());
  EXPECT_EQ(passed->Reason(), "bad");
  EXPECT_TRUE(handled->IsFulfilled());
  EXPECT_EQ(failed->Reason(), "in g");
  EXPECT_TRUE(caught->IsFulfilled());
  EXPECT_EQ(Errors(), (std::vector<std::string>{"bad", "in g"}));  // the two that nobody heard
}

TEST_F(PromiseTest, ValuePromisesMapAndAdoptReturnedPromises) {
  auto p = std::make_shared<Promise<Value>>();
  auto inner = std::make_shared<Promise<Value>>();
  auto mapped = p->Then([](const Value& v) { return Value(v.As<int>() + 1); });
  // Returning a promise does not give a promise as the value: the derived one stays pending until
  // inner settles, then takes over its value.
  auto adopted = p->Then([inner](const Value&) { return Value(inner); });
  // p is fulfilled, so the recovery does not run and 41 passes through.
  auto recovered = p->Catch(Promise<Value>::Recovery([](const Reason&) { return Value(0); }));
  p->Resolve(41);
  EXPECT_EQ(mapped->Value(), Value(42));
  EXPECT_TRUE(adopted->IsPending());
  inner->Resolve("later");
  EXPECT_EQ(adopted->Value(), Value("later"));
  EXPECT_EQ(recovered->Value(), Value(41));

  auto q = std::make_shared<Promise<Value>>();
  // The empty mapping leaves the value side without a handler; the rejection handler's result
  // becomes the value.
  auto fromRejection =
      q->Then(Promise<Value>::Mapping(), [](const Reason& reason) { return Value(*reason + "!"); });
  q->Reject("no");
  EXPECT_EQ(fromRejection->Value(), Value("no!"));
}

TEST_F(PromiseTest, AllAndRaceLookAtEveryMember) {
  EXPECT_TRUE(PromiseBase::All({})->IsFulfilled());
  auto pending = std::make_shared<Promise<>>();
  auto rejected = std::make_shared<Promise<>>();
  rejected->Reject("r");
  auto fulfilled = std::make_shared<Promise<Value>>();
  fulfilled->Resolve(1);
  // One rejection settles All at once, even with another member pending.
  EXPECT_EQ(PromiseBase::All({pending, rejected})->Reason(), "r");
  // A rejected member wins over a fulfilled one listed before it.
  EXPECT_TRUE(PromiseBase::Race({fulfilled, rejected})->IsRejected());
  EXPECT_TRUE(PromiseBase::Race({pending, fulfilled})->IsFulfilled());

  base::TaskSource<> source;
  // Promises and tasks may be mixed, and a null member holds nothing up. After `pending` resolves,
  // the open task still keeps All waiting, while Race is already fulfilled.
  auto all = PromiseBase::All({pending, nullptr, fulfilled, source.GetTask()});
  auto race = PromiseBase::Race({pending, source.GetTask()});
  pending->Resolve();
  EXPECT_TRUE(all->IsPending());
  EXPECT_TRUE(race->IsFulfilled());
  source.Succeed();
  RunUntil([&] { return !all->IsPending(); });
  EXPECT_TRUE(all->IsFulfilled());
  Errors();
}

TEST_F(PromiseTest, AwaitingResumesAfterTheSettlingAndFailsWithTheReason) {
  auto p = std::make_shared<Promise<Value>>();
  // The promise is a parameter, not a capture: parameters live in the coroutine's frame, while the
  // lambda and its captures are gone after this statement.
  auto waiter = [](std::shared_ptr<Promise<Value>> promise) -> base::Task<Value> {
    co_return co_await *promise;
  }(p);
  EXPECT_FALSE(waiter.IsDone());
  p->Resolve("done");
  EXPECT_EQ(Await(waiter), Value("done"));

  auto q = std::make_shared<Promise<>>();
  auto failing = [](std::shared_ptr<Promise<>> promise) -> base::Task<> { co_await *promise; }(q);
  q->Reject("why");
  EXPECT_ERROR(Await(failing), "why");
  // Empties the log without checking it.
  Errors();
}

TEST_F(PromiseTest, ScriptsChainPromises) {
  base::Types().Include(DescribeKq);
  script::State lua;
  // p, q and log are globals, so the later scripts run in this state can still read them.
  lua.DoString(R"(
    p = kq.ValuePromise.New()
    q = p:Then(function(v) return v * 2 end)
    log = {}
    p:Anyway(function() log[#log + 1] = "anyway" end)
    p:Resolve(21))");
  EXPECT_EQ(lua.DoString("return q.Value"), Value(42.0));
  EXPECT_EQ(lua.DoString("return log[1]"), Value("anyway"));
  // The handler runs inside Reject, so `seen` is set before the script returns it.
  EXPECT_EQ(lua.DoString(R"(
    local r = kq.Promise.New()
    local seen
    r:Catch(function(reason) seen = reason end)
    r:Reject("no")
    return seen)"),
            Value("no"));
  EXPECT_EQ(lua.DoString("return kq.PromiseBase.All({}).IsFulfilled"), Value(true));
}

}  // namespace
