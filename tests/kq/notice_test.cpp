/*
 * Exercises kq's notices: named messages that run the subscribed methods of module classes by
 * priority, with a result that the handlers write to. A small library of test modules is
 * registered in each test's setup, and its handlers append to one string, which shows who ran, in
 * what order and with which argument. The tests change subscriptions by class name or by object,
 * send notices through Util, and check the returned Data. Others cover argument conversion,
 * instances, object ids, the console logger, the start-up order and access from Lua.
 */
#include "kq/core/mkq.h"
#include "kq/kq_library.h"
#include "kq/log/mlogger.h"
#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

// Outside the fixture because the module objects that write to it have no link to the running
// test.
std::string heard;

// Handlers shared by the test modules; the tag set by each derived constructor tells them apart.
// OnTimer leaves its tag in Data, so the returned value names the last one that wrote. OnStop
// writes no Data, so whatever was there before it survives the stop.
struct Tick : ObjectEx {
  std::string tag = "?";
  void OnTimer(NoticeResult& result, double elapsed) {
    heard += tag + std::to_string(static_cast<int>(elapsed)) + " ";
    result.Data = tag;
  }
  void OnStop(NoticeResult& result, double) {
    heard += tag + "! ";
    result.Stop();
  }
  void OnCount(NoticeResult&, uint32_t) { heard += "unsigned "; }
  void OnLater(NoticeResult&) { heard += tag + "later "; }
  // Finishes when the task sent with the notice does, which lets a test hold the dispatch open.
  base::Task<> OnAsync(NoticeResult& result, base::Task<> gate) {
    co_await gate;
    result.Data = tag;
  }
};
struct High : Tick {
  High() { tag = "high"; }
};
struct Middle : Tick {
  Middle() { tag = "middle"; }
};
struct Low : Tick {
  Low() { tag = "low"; }
};
struct Lone : ObjectEx {};

// An On applies to the Handler named just before it. OnStop, OnLater and OnAsync have none, so
// they start unsubscribed, but FindMethod finds them for the tests to subscribe.
template <class T>
void DescribeTick(Library& library, std::string_view name, int priority) {
  library.Module<T>(name)
      .Handler("OnTimer", &T::OnTimer)
      .On("tick", priority)
      .Handler("OnStop", &T::OnStop)
      .Handler("OnCount", &T::OnCount)
      .On("count")
      .Handler("OnLater", &T::OnLater)
      .Handler("OnAsync", &T::OnAsync);
}

// Built once and kept for the whole process, since every test registers the same classes. The
// order Low, High, Middle differs from the priorities 0, 100, 90 on purpose of the checks: "tick"
// shows sorting by priority, while "count", without a priority, shows registration order.
const Library& TestLibrary() {
  static const Library& library = *[] {
    auto* test = new Library("test");
    DescribeTick<Low>(*test, "test.Low", 0);
    DescribeTick<High>(*test, "test.High", 100);
    DescribeTick<Middle>(*test, "test.Middle", 90);
    test->Singleton<Lone>("test.Lone");
    return test;
  }();
  return library;
}

class NoticeTest : public ProcessTest {
 protected:
  NoticeTest() {
    // The string is global, so text left by an earlier test has to go first.
    heard.clear();
    // One class is enough to bring in its whole library: the tests find High, Middle and Lone
    // registered as well.
    const ModuleClass* classes[] = {TestLibrary().Classes().front().get()};
    Util::Init(classes);
  }
  // Reading empties the string, so each check sees what was heard since the previous one.
  static std::string Heard() { return std::exchange(heard, ""); }
  std::vector<std::string> Order(std::string_view notice) {
    std::vector<std::string> names;
    for (const NoticeHandler* handler : Util::Handlers(notice)) names.push_back(handler->ClassName);
    return names;
  }
  std::vector<std::string> Cache() {
    std::vector<std::string> lines;
    for (const auto& entry :
         Util::Notify<std::vector<std::shared_ptr<DLogger>>>("ng_logger_cache")) {
      // Cuts off the level and time tags. In "[W][time]text" the first bracket closes at index 2
      // and the second opens at 3, so a search from 4 finds the end of the time.
      lines.push_back(entry->ToString().substr(entry->ToString().find(']', 4) + 1));
    }
    return lines;
  }
};

// AddNotice returns true when it adds or moves a subscription. Low, then High at priority 5 gives
// "Low, High"; High again is already last and returns false, while Low again moves behind High.
TEST_F(NoticeTest, HandlersRunByPriorityAndResubscribingMovesThemBack) {
  EXPECT_EQ(Util::Notify("tick", 16), Value("low"));  // the last write wins
  EXPECT_EQ(Heard(), "high16 middle16 low16 ");

  const auto& low = *ModuleOf<Low>().FindMethod("OnLater");
  const auto& high = *ModuleOf<High>().FindMethod("OnLater");
  EXPECT_TRUE(Util::AddNotice("test.Low", nullptr, "later", low, 5, false));
  EXPECT_TRUE(Util::AddNotice("test.High", nullptr, "later", high, 5, false));
  EXPECT_FALSE(Util::AddNotice("test.High", nullptr, "later", high, 5, false));  // already last
  EXPECT_TRUE(Util::AddNotice("test.Low", nullptr, "later", low, 5, false));
  EXPECT_EQ(Order("later"), (std::vector<std::string>{"test.High", "test.Low"}));

  // By name: the object becomes the class's instance.
  Util::DelInstance<Middle>();
  auto mine = std::make_shared<Middle>();
  mine->tag = "mine";
  EXPECT_FALSE(Util::AddNotice(mine, "later", "NoSuchMethod"));
  EXPECT_TRUE(Util::AddNotice(mine, "later", "OnStop", 5));
  // High and Low run before Middle's handler fails on the missing number, so their output is
  // thrown away next.
  EXPECT_ERROR(Util::Notify("later"), "test.Middle.OnStop: expected 1 arguments, got 0");
  Heard();
  // Already last at its priority: only the method changes.
  EXPECT_FALSE(Util::AddNotice(mine, "later", "OnLater", 5));
  Util::Notify("later");
  EXPECT_EQ(Heard(), "highlater lowlater minelater ");
  EXPECT_EQ(Util::Instance<Middle>(), mine);
  EXPECT_ERROR(Util::AddInstance(std::make_shared<Middle>()),
               "the count of test.Middle'instance is more than 1");
  // Adding the object that already is the instance is accepted; a second object was refused above.
  Util::AddInstance(mine);
}

TEST_F(NoticeTest, StopOnceAndRemovalTakeEffectAtOnce) {
  const auto& stop = *ModuleOf<Middle>().FindMethod("OnStop");
  // A class has one subscription per notice: this replaces Middle's OnTimer at the same priority
  // instead of adding a second handler. Low, which comes after it, is then not reached.
  Util::AddNotice("test.Middle", nullptr, "tick", stop, 90, false);
  EXPECT_EQ(Util::Notify("tick", 1), Value("high"));  // Data written before the stop
  EXPECT_EQ(Heard(), "high1 middle! ");

  const auto& later = *ModuleOf<Low>().FindMethod("OnLater");
  // The last argument makes the subscription end with its first dispatch; the second Notify finds
  // nobody and returns an empty value.
  Util::AddNotice("test.Low", nullptr, "once", later, 0, true);
  Util::Notify("once");
  EXPECT_EQ(Util::Notify("once"), Value());
  EXPECT_EQ(Heard(), "lowlater ");
  EXPECT_TRUE(Util::Handlers("once").empty());

  // With a list, the class loses those notices and unknown names are ignored; without one, it
  // loses all of them.
  Util::RemoveNotices("test.Middle", {"tick"});
  Util::RemoveNotices("test.Low", {"tick", "unknown"});
  EXPECT_EQ(Order("tick"), std::vector<std::string>{"test.High"});
  EXPECT_EQ(Order("count"), (std::vector<std::string>{"test.Low", "test.High", "test.Middle"}));
  Util::RemoveNotices("test.High");
  EXPECT_EQ(Order("count"), (std::vector<std::string>{"test.Low", "test.Middle"}));
}

// An int is refused for an unsigned parameter even when it is positive, and text is not parsed as
// a number, but a 64-bit integer is accepted for a double. The failing calls add nothing to
// `heard`, so arguments are checked before a handler's body runs.
TEST_F(NoticeTest, ArgumentsWidenButNeverChangeSign) {
  EXPECT_ERROR(Util::Notify("count", 3), "test.Low.OnCount: argument 1: expected");
  EXPECT_ERROR(Util::Notify("count"), "test.Low.OnCount: expected 1 arguments, got 0");
  EXPECT_ERROR(Util::Notify("tick", "16"), "argument 1: expected number, got");
  Util::Notify("count", 3u);
  EXPECT_EQ(Heard(), "unsigned unsigned unsigned ");
  Util::Notify("tick", int64_t{5});
  EXPECT_EQ(Heard(), "high5 middle5 low5 ");
}

TEST_F(NoticeTest, InstancesComeOnFirstUseAndAgainAfterDelInstance) {
  EXPECT_EQ(Util::Instance("test.Nobody"), nullptr);
  auto lone = Util::Instance<Lone>();
  ASSERT_TRUE(lone);
  EXPECT_EQ(Util::Instance<Lone>(), lone);
  Util::DelInstance<Lone>();
  // `lone` still holds the old object, so the new one cannot reuse its address and the comparison
  // is reliable.
  EXPECT_NE(Util::Instance<Lone>(), lone);

  // A subscription whose class the registry may not own is dropped at its first dispatch.
  const auto& later = *ModuleOf<Low>().FindMethod("OnLater");
  Util::AddNotice("test.Unowned", nullptr, "later", later, 0, false);
  EXPECT_EQ(Util::Notify("later"), Value());
  EXPECT_TRUE(Util::Handlers("later").empty());
}

// The first dispatch goes through High 100, Changer 95, Middle 90, Low 0. Middle is skipped
// because it is no longer subscribed; Low is subscribed again, so it still runs, in its old place.
// Its new priority of 200 counts from the next dispatch, where it comes first.
TEST_F(NoticeTest, ChangesDuringADispatchFollowTheSnapshot) {
  // Removes the next handler, and removes and adds again the one after it.
  struct Changer : ObjectEx {
    void OnFirst(NoticeResult&, double) {
      heard += "first ";
      Util::RemoveNotices("test.Middle", {"tick"});
      Util::RemoveNotices("test.Low", {"tick"});
      Util::AddNotice("test.Low", nullptr, "tick", *ModuleOf<Low>().FindMethod("OnTimer"), 200,
                      false);
    }
  };
  // Both statics are set up once per process, so running the test again does not describe the
  // class twice.
  static Library library("test.changer");
  static bool described = [] {
    library.Module<Changer>("test.Changer").Handler("OnFirst", &Changer::OnFirst);
    return true;
  }();
  (void)described;
  Util::AddNotice(std::make_shared<Changer>(), "tick", "OnFirst", 95);
  Util::Notify("tick", 2.0);
  EXPECT_EQ(Heard(), "high2 first low2 ");
  Util::Notify("tick", 3.0);
  EXPECT_EQ(Heard(), "low3 high3 first ");
}

TEST_F(NoticeTest, AsynchronousDispatchAwaitsEachHandler) {
  base::TaskSource<> gate;
  const auto& async = *ModuleOf<High>().FindMethod("OnAsync");
  Util::AddNotice("test.High", nullptr, "nia_wait", async, 0, false);
  // The handler is suspended on the gate, so the dispatch stays open until the gate succeeds.
  auto result = Util::NotifyAsync("nia_wait", gate.GetTask());
  EXPECT_FALSE(result.IsDone());
  gate.Succeed();
  EXPECT_EQ(Await(result), Value("high"));
  EXPECT_EQ(Await(Util::NotifyAsync("nia_nobody")), Value());
}

TEST_F(NoticeTest, ObjectsTakeIdsInOrder) {
  // Restarts the numbering, so the ids do not depend on objects made earlier. Each temporary then
  // takes the next number.
  base::ResetProcess();
  EXPECT_EQ(Lone().ToString(), "kq_1");
  EXPECT_EQ(Lone().KQID, "kq_2");
}

TEST_F(NoticeTest, LogLinesFillPlaceholdersByPosition) {
  struct Case {
    LoggerLevel level;
    std::string content;
    std::optional<base::List> args;
    std::string text;
  };
  // Arguments left over are appended, each after a space, and they are counted by placeholders,
  // not by use: "{0}{0}" has two, so b is not appended although it was not used. Null prints as
  // nothing, hence the two spaces in "none 1  True". Malformed placeholders stay as they are.
  const Case cases[] = {
      {LoggerLevel::WARN, "load {0} failed after {1} tries", base::List{"a.png", 3, "late"},
       "load a.png failed after 3 tries late"},
      {LoggerLevel::INFO, "{1} and {0}", base::List{"a", "b"}, "a and b"},
      {LoggerLevel::INFO, "{0}{0}", base::List{"a", "b"}, "aa"},
      {LoggerLevel::INFO, "none", base::List{1, nullptr, true}, "none 1  True"},
      {LoggerLevel::INFO, "{x} {0", std::nullopt, "{x} {0"},
  };
  for (const auto& [level, content, args, text] : cases) {
    const DLogger entry(level, content, args);
    EXPECT_THAT(entry.ToString(),
                testing::MatchesRegex(R"(\[[WI]\]\[[0-9-]{8} [0-9:]{8} [0-9]{3} \+00\].*)"));
    EXPECT_EQ(entry.ToString().substr(entry.ToString().find(']', 4) + 1), text);
  }
  // NONE and ALL serve as thresholds, not as levels of a line, so an entry with either gets the
  // placeholder tag.
  EXPECT_EQ(DLogger(LoggerLevel::NONE, "", {}).ToString().substr(0, 7), "[-X_X-]");
  EXPECT_EQ(DLogger(LoggerLevel::ALL, "", {}).ToString().substr(0, 7), "[-X_X-]");
}

TEST_F(NoticeTest, TheLevelDecidesWhatTheConsoleLoggerKeeps) {
  // Drops the lines logged at start-up, so the cache holds just this test's.
  Util::Notify("ni_logger_clear");
  Util::LoggerLevel(LoggerLevel::WARN);
  Util::Debug("d");
  Util::Info("i");
  Util::Warn("w {0}", 1);
  Util::Error("e");
  Util::LoggerLevel(LoggerLevel::ALL);
  Util::Debug("d");
  Util::Notify("ni_logger_level", 9);  // changes nothing
  Util::LoggerLevel(LoggerLevel::NONE);
  Util::Error("lost");
  EXPECT_EQ(Cache(), (std::vector<std::string>{"w 1", "e", "d"}));
  EXPECT_EQ(Util::ErrorCodeToString(2), "manual stopped");
  EXPECT_EQ(Util::ErrorCodeToString(382905), "unknown error");
  EXPECT_EQ(Util::ErrorCodeToString(7), "unknown error code : 7");
}

TEST_F(NoticeTest, TheStartUpRegistersEveryModuleInOrder) {
  EXPECT_TRUE(Util::IsKQInfoLogged());
  // Modules answer "nb_status" in the order in which they registered.
  std::vector<std::string> registered;
  for (const auto& type : KqLibrary().Classes()) registered.push_back(type->fullName);
  // A name outside kq's library, such as a test module, ranks after all of kq's own, because find
  // then returns the end.
  const auto rank = [&](const std::string& name) {
    return std::find(registered.begin(), registered.end(), name) - registered.begin();
  };
  const auto status = Order("nb_status");
  EXPECT_THAT(status, testing::Contains("kq.MKQ"));
  EXPECT_TRUE(std::is_sorted(status.begin(), status.end(),
                             [&](const auto& a, const auto& b) { return rank(a) < rank(b); }));
  EXPECT_THAT(status, testing::Contains("kq.MTween"));
  const auto lines = Cache();
  // An assertion that ends the test here, because the lines below index into the list.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_THAT(lines[0], testing::StartsWith("kq 1.0.0"));
  EXPECT_EQ(lines[1], "Module registered : kq.MLogger");
  EXPECT_THAT(lines, testing::Contains("Singleton registered : test.Lone"));
  // The first line is the message, and the second, trimmed, goes into parentheses; the third is
  // dropped.
  EXPECT_EQ(Util::ExceptionToString(base::Error("bad\r\n  at here \nmore")), "bad(at here)");
  EXPECT_EQ(Util::ExceptionToString(base::Error("plain")), "plain");
}

TEST_F(NoticeTest, ScriptsSendNotices) {
  base::Types().Include(DescribeKq);
  script::State lua;
  lua.DoString("kq.Util.Notify('tick', 7)");
  lua.DoString("kq.Util.Warn('from {0}', 'lua')");
  EXPECT_EQ(Heard(), "high7 middle7 low7 ");
  EXPECT_EQ(Cache().back(), "from lua");
  EXPECT_EQ(lua.DoString("return kq.Util.ErrorCodeToString(kq.GID.error_timeout)"),
            Value("timeout"));
  EXPECT_ERROR(lua.DoString("kq.Util.Notify('tick', 'x')"), "expected number");
}

}  // namespace
