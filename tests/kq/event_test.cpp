/*
 * Checks how events reach listeners and waits through a dispatcher or a signal, in C++ and from
 * scripts. A dispatch first settles the waits, oldest first, then calls the listeners in the order
 * they were added, and returns whether one of them prevented the default. Most tests register
 * handlers that append to one shared string, so a single comparison covers who was called, in what
 * order and with which arguments.
 */
#include "kq/event/event.h"
#include "kq/core/util.h"
#include "kq/event/event_dispatcher.h"
#include "kq/event/signal.h"
#include "kq/kq_library.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::List;
using base::Value;

namespace {

class EventTest : public ProcessTest {
 protected:
  EventTest() { Util::Init(); }

  // A handler that notes its name and the arguments it saw.
  EventHandler Note(std::string name) {
    // The handler writes to the fixture, so it must not be called after the test ends. Copies of
    // one handler count as the same listener, while two calls of Note give different ones.
    return EventHandler([this, name](Event& event) {
      heard += name;
      for (const Value& arg : event.Args.value_or(List())) heard += arg.ToString();
      heard += " ";
    });
  }

  std::shared_ptr<EventDispatcher> dispatcher = std::make_shared<EventDispatcher>();
  std::string heard;
};

TEST_F(EventTest, ListenersRunInOrderWithTheirCachedArgumentsFirst) {
  const EventHandler a = Note("a"), b = Note("b");
  dispatcher->AddEventListener("go", a, {1}).AddEventListener("go", b, {1, 2});
  dispatcher->AddEventListener("go", a, {9});  // replaces the first, and comes last
  std::shared_ptr<Event> seen;
  // Base::Shared keeps the event alive beyond the dispatch, so that its state can be looked at
  // afterwards.
  dispatcher->AddEventListener("go",
                               EventHandler([&](Event& event) { seen = base::Shared(&event); }));
  EXPECT_FALSE(dispatcher->Dispatch("go", {3}));
  // Cached arguments precede the dispatched 3: b sees 1, 2, 3 and a sees 9, 3.
  EXPECT_EQ(heard, "b123 a93 ");
  EXPECT_EQ(seen->Args, List{3});  // put back after the dispatch
  EXPECT_EQ(seen->Type, "go");
  EXPECT_EQ(seen->Target.GetObject(), dispatcher.get());

  auto owner = std::make_shared<ObjectEx>();
  // With an owner given, events name the owner as their target instead of the dispatcher.
  EventDispatcher forOwner(owner);
  forOwner.AddEventListener("go", EventHandler([&](Event& event) {
                              EXPECT_EQ(event.Target.GetObject(), owner.get());
                              EXPECT_EQ(event.CurrentTarget.GetObject(), owner.get());
                            }));
  forOwner.Dispatch("go");
  EXPECT_EQ(owner.use_count(), 1);  // the owner is watched, not kept
}

TEST_F(EventTest, OnceListenersAreGoneBeforeTheirCall) {
  // Declared ahead of the listener that captures it by reference, and assigned before the first
  // dispatch calls that listener.
  EventHandler again;
  const EventHandler once = Note("once");
  dispatcher->Once("go", once);
  dispatcher->Once("go", EventHandler([&](Event&) {
                     EXPECT_FALSE(dispatcher->HasEventListener("go", once));
                     dispatcher->Once("go", again);
                   }));
  again = Note("again");
  dispatcher->Once("go", again);
  dispatcher->Dispatch("go");
  dispatcher->Dispatch("go");
  dispatcher->Dispatch("go");
  // Adding the same handler again during the dispatch replaces its registration instead of
  // doubling it, so "again" is heard once over three dispatches.
  EXPECT_EQ(heard, "once again ");
  EXPECT_FALSE(dispatcher->HasEventListener());
}

TEST_F(EventTest, FlagsStopLaterListenersAndReachTheDispatcher) {
  struct Case {
    std::function<void(Event&)> first;
    std::string heard;
    bool prevented;
  } cases[] = {
      {[](Event& event) { event.StopImmediate(); }, "", false},
      {[](Event& event) { event.StopBubble(); }, "b c ", false},
      {[](Event& event) { event.PreventDefault(); }, "b c ", true},
  };
  for (const Case& each : cases) {
    // A new dispatcher for each case, so that listeners of the case before are not called.
    EventDispatcher d;
    heard.clear();
    d.AddEventListener("go", EventHandler(each.first))
        .AddEventListener("go", Note("b"))
        .AddEventListener("go", Note("c"));
    // StopImmediate alone keeps b and c from running, and PreventDefault alone changes the return
    // value; StopBubble does neither.
    EXPECT_EQ(d.Dispatch("go"), each.prevented);
    EXPECT_EQ(heard, each.heard);
  }
}

TEST_F(EventTest, RemovalDuringADispatchPreventsTheLaterCall) {
  const EventHandler later = Note("later");
  dispatcher->AddEventListener(
      "go", EventHandler([&](Event&) { dispatcher->RemoveEventListener("go", later); }));
  // Also registered under "other", to show that removal by type leaves the handler's other
  // registrations in place.
  dispatcher->AddEventListener("go", later).AddEventListener("other", later);
  dispatcher->Dispatch("go");
  EXPECT_EQ(heard, "");

  struct Query {
    std::optional<std::string_view> type;
    const EventHandler* handler;
    bool has;
  };
  const EventHandler stranger = Note("stranger");
  // A missing type means any type and a null handler any handler. "go" still has the listener that
  // did the removing, so the first query is true although `later` is gone from it.
  for (const Query& query : std::initializer_list<Query>{{"go", nullptr, true},
                                                         {"go", &later, false},
                                                         {"other", &later, true},
                                                         {"none", nullptr, false},
                                                         {{}, &later, true},
                                                         {{}, &stranger, false},
                                                         {{}, nullptr, true}}) {
    EXPECT_EQ(dispatcher->HasEventListener(query.type, query.handler ? *query.handler : nullptr),
              query.has)
        << query.type.value_or("any");
  }
  dispatcher->RemoveEventListener();
  EXPECT_FALSE(dispatcher->HasEventListener());
}

TEST_F(EventTest, AFailingListenerEndsTheDispatch) {
  dispatcher->AddEventListener("go", EventHandler([](Event&) { throw base::Error("broken"); }));
  dispatcher->AddEventListener("go", Note("later"));
  auto wait = dispatcher->Wait("go");
  // The exception leaves Dispatch itself, so the listeners after the failing one are not called.
  EXPECT_ERROR(dispatcher->Dispatch("go"), "broken");
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(wait->IsFulfilled());  // settled before any listener ran
}

TEST_F(EventTest, WaitsSettleOldestFirstBeforeTheListeners) {
  // Added before the waits, yet heard after them: the order between waits and listeners does not
  // depend on when they were added.
  dispatcher->AddEventListener("go", Note("listener"));
  auto w1 = dispatcher->Wait("go");
  auto w2 = dispatcher->Wait("go");
  w1->Then([&] { heard += "w1 "; });
  w2->Then([&] { heard += "w2 "; });
  std::shared_ptr<EventPromise> made;
  w2->Then([&] { made = dispatcher->Wait("go"); });  // it waits for the next event
  dispatcher->Dispatch("go", {1});
  EXPECT_EQ(heard, "w1 w2 listener1 ");
  EXPECT_EQ(w1->Value()->Args, List{1});
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsPending());
  EXPECT_TRUE(dispatcher->HasWait("go", made.get()));
  // A settled wait is no longer held by the dispatcher, so the second dispatch cannot reach it.
  EXPECT_FALSE(dispatcher->HasWait("go", w1.get()));
  dispatcher->Dispatch("go", {2});
  EXPECT_EQ(made->Value()->Args, List{2});
  EXPECT_FALSE(dispatcher->HasWait());
}

TEST_F(EventTest, AWaitRemovedByAnEarlierContinuationIsSkipped) {
  auto w1 = dispatcher->Wait("go");
  auto w2 = dispatcher->Wait("go");
  // Runs while the dispatch is still settling waits, so w2 must be looked at again before its
  // turn; it ends rejected although the event has already come.
  w1->Then([&] { dispatcher->RemoveWait("go", w2.get()); });
  dispatcher->Dispatch("go");
  EXPECT_TRUE(w1->IsFulfilled());
  EXPECT_TRUE(w2->IsRejected());
}

TEST_F(EventTest, RemovedWaitsAreRejectedSilently) {
  auto a = dispatcher->Wait("a");
  auto b = dispatcher->Wait("b");
  auto c = dispatcher->Wait("b");
  // Removes one wait by its identity; b, of the same type, stays pending until the call without
  // arguments removes the rest.
  dispatcher->RemoveWait("b", c.get());
  EXPECT_TRUE(c->IsRejected());
  EXPECT_TRUE(b->IsPending());
  dispatcher->RemoveWait();
  EXPECT_TRUE(a->IsRejected() && b->IsRejected());
  EXPECT_FALSE(a->Reason());
  EXPECT_FALSE(dispatcher->HasWait());
  // The wait is a parameter and not a capture: the coroutine keeps copies of its parameters, while
  // the lambda object is gone at the end of this statement.
  auto awaiting = [](std::shared_ptr<EventPromise> wait) -> base::Task<> { co_await *wait; }(a);
  // The rejection has no reason, but awaiting it still throws, so the coroutine does not go on as
  // if an event had come.
  EXPECT_ERROR(Await(awaiting), "rejected");
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(EventTest, AwaitingAWaitGivesTheEvent) {
  auto waiting = [](std::shared_ptr<EventPromise> wait) -> base::Task<std::shared_ptr<Event>> {
    co_return co_await *wait;
  }(dispatcher->Wait("go"));
  // The wait was created as the coroutine's argument, before this dispatch, so the event is not
  // missed.
  dispatcher->Dispatch("go", {"x"});
  EXPECT_EQ(Await(waiting)->Args, List{"x"});
}

struct Counter : ObjectEx {
  int calls = 0;
  void OnEvent(Event&) { ++calls; }
};

TEST_F(EventTest, AMethodIsOneHandlerAndStopsWithItsObject) {
  auto counter = std::make_shared<Counter>();
  dispatcher->AddEventListener("go", EventHandler::Method(*counter, &Counter::OnEvent));
  // A second handler made from the same object and method equals the first and replaces it, hence
  // one call.
  dispatcher->AddEventListener("go", EventHandler::Method(*counter, &Counter::OnEvent));
  dispatcher->Dispatch("go");
  EXPECT_EQ(counter->calls, 1);
  EXPECT_TRUE(
      dispatcher->HasEventListener("go", EventHandler::Method(*counter, &Counter::OnEvent)));
  EXPECT_FALSE(dispatcher->HasEventListener(
      "go", EventHandler::Method(*std::make_shared<Counter>(), &Counter::OnEvent)));
  // The next dispatch has no expectation: it passes by not calling a method on the destroyed
  // object.
  counter.reset();  // not kept by its listener
  dispatcher->Dispatch("go");
}

TEST_F(EventTest, SignalsSettleWaitsThenCallListeners) {
  auto owner = std::make_shared<ObjectEx>();
  Signal signal(owner);
  const EventHandler a = Note("a");
  signal.AddListener(a, {1}).Once(Note("b"));
  auto wait = signal.Wait();
  wait->Then([&] { heard += "wait "; });
  // Removed after its one call, so the first Trigger returns true and the second false. Events of
  // a signal have no type.
  signal.Once(EventHandler([&](Event& event) {
    EXPECT_EQ(event.Target.GetObject(), owner.get());
    EXPECT_FALSE(event.Type);
    event.PreventDefault();
  }));
  EXPECT_TRUE(signal.Trigger({2}));
  EXPECT_FALSE(signal.Trigger({3}));
  // The wait comes first, then a with its cached 1 before the 2, then b with 2 alone; at the
  // second trigger just a is left.
  EXPECT_EQ(heard, "wait a12 b2 a13 ");
  EXPECT_TRUE(signal.HasListener(a));
  auto removed = signal.Wait();
  signal.RemoveWait();
  EXPECT_TRUE(removed->IsRejected());
  signal.RemoveListener();
  EXPECT_FALSE(signal.HasListener());
}

TEST_F(EventTest, ScriptsListenWithTheirFunctions) {
  base::Types().Include(DescribeKq);
  script::State lua;
  // Function f is added twice, and the second time replaces the cached "a" with "b". The wait
  // settles in the first dispatch only, and the Once listener prevents the default there and is
  // gone by the second.
  lua.DoString(R"(
    log = {}
    d = kq.EventDispatcher.New()
    function f(e, ...)
      local args = e.Args
      log[#log + 1] = e.Type .. ":" .. table.concat(args, ",")
    end
    d:AddEventListener("go", f, "a")
    d:AddEventListener("go", f, "b")  -- the same function: one listener
    d:Once("go", function(e) e:PreventDefault() end)
    w = d:Wait("go")
    settled = w:Then(function(e) log[#log + 1] = "wait " .. e.Args[1] end)
    prevented = d:Dispatch("go", 1)
    again = d:Dispatch("go", 2))");
  EXPECT_EQ(lua.DoString("return table.concat(log, ' ')"), Value("wait 1 go:b,1 go:b,2"));
  EXPECT_EQ(lua.DoString("return prevented"), Value(true));
  EXPECT_EQ(lua.DoString("return again"), Value(false));
  EXPECT_EQ(lua.DoString("return settled.IsFulfilled and w.Value.Type"), Value("go"));
  EXPECT_EQ(lua.DoString("return d:HasEventListener('go', f)"), Value(true));
  EXPECT_EQ(lua.DoString("d:RemoveEventListener('go', f) return d:HasEventListener()"),
            Value(false));
  // Dispatches an event made by the script instead of a type name. Its listener's change to
  // CurrentTarget is still visible afterwards, so the listener received that very object.
  EXPECT_EQ(lua.DoString(R"(
    local e = kq.Event.New(d, "own", false, {7})
    d:AddEventListener("own", function(ev) ev.CurrentTarget = "seen" end)
    d:Dispatch(e)
    return tostring(e.IsStopBubble) .. e.CurrentTarget .. e.Args[1] .. tostring(e.Target == d))"),
            Value("trueseen7true"));
  EXPECT_EQ(lua.DoString("return kq.ObjectEx.New():ToString():sub(1, 3)"), Value("kq_"));
  // An error raised in a script listener passes through Dispatch and out of DoString.
  EXPECT_ERROR(lua.DoString(R"(
    d:AddEventListener("bad", function() error("from the listener") end)
    d:Dispatch("bad"))"),
               "from the listener");
  // The cached "x" comes before the triggered "y" in Args, as in C++.
  EXPECT_EQ(lua.DoString(R"(
    local s = kq.Signal.New(d)
    local got
    s:AddListener(function(e, x) got = e.Args[1] .. e.Args[2] end, "x")
    s:Trigger("y")
    return got)"),
            Value("xy"));
}

}  // namespace
