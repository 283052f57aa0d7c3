/*
 * Checks how plugins are added, initialised, started, called and destroyed, first on a plugin
 * manager alone and then through the context, which runs one from engine frames. The recorder
 * plugins append their hooks to one shared string, so a single comparison shows both which hooks
 * ran and in what order. A test can name one hook that throws, then reads the logged errors to see
 * where the failure went.
 */
#include <atomic>
#include <thread>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/corvane_core.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/delay.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;
using base::Task;

namespace {

// Notes every hook in one trail shared by all test plugins: "A.Initialize B.OnStartUp ...".
std::string& Trail() {
  static std::string trail;
  return trail;
}
// The hook that throws, as "B.Destroy".
std::string& Failing() {
  static std::string failing;
  return failing;
}

// Base of the test plugins: it turns each hook into one word of the trail, and a subclass supplies
// just its letter.
class Recorder : public QMPlugin {
 public:
  void Initialize() override { Note("Initialize"); }
  void OnStartUp() override { Note("OnStartUp"); }
  void Destroy() override { Note("Destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnGamePlayerLogin(const std::string& uid, const ExtraParams& extraParams) override {
    // A missing map and an empty one stay distinct: no map gives "Login:u1:none", a map with one
    // entry gives "Login:u2:1", and an empty map would end in ":0".
    Note("Login:" + uid + (extraParams ? ":" + std::to_string(extraParams->size()) : ":none"));
  }
  void OnGamePlayerLogout() override { Note("Logout"); }

 protected:
  virtual std::string Name() const = 0;
  // The word is written before the throw, so a failing hook still shows in the trail. With
  // "B.Destroy" set to fail, the trail gains "B.Destroy " and the error reads "B failed in
  // Destroy". The space after each word is part of the strings the tests expect.
  void Note(const std::string& hook) {
    Trail() += Name() + "." + hook + " ";
    if (Name() + "." + hook == Failing()) throw base::Error(Name() + " failed in " + hook);
  }
};

class PluginA : public Recorder {
 protected:
  std::string Name() const override { return "A"; }
};
class PluginB : public Recorder {
 protected:
  std::string Name() const override { return "B"; }
};
class PluginC : public Recorder {
 protected:
  std::string Name() const override { return "C"; }
};
// A registered class that is not a plugin, for adds and lookups that must give null.
class NoPlugin : public base::Object {};

// Each class is registered with its direct base, and the script test refers to the classes by
// these names, such as Test.PluginB.
void DescribeTestPlugins(base::Registry& types) {
  types.Class<Recorder, QMPlugin>("Test.Recorder");
  types.Class<PluginA, Recorder>("Test.PluginA");
  types.Class<PluginB, Recorder>("Test.PluginB");
  types.Class<PluginC, Recorder>("Test.PluginC");
  types.Class<NoPlugin>("Test.NoPlugin");
}

class PluginTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    base::Types().Include(DescribeCorVaneCore);
    base::Types().Include(DescribeTestPlugins);
  }
  PluginTest() {
    // Both strings are function statics that outlive a fixture, so they are emptied before each
    // test body runs.
    Trail().clear();
    Failing().clear();
    AsyncUtils::Install();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }

  // The SDK logger's errors, which reach the engine's log as ordinary lines.
  std::vector<std::string> SdkErrors() {
    std::vector<std::string> lines;
    for (const auto& line : LogLines()) {
      if (line.find("[Error]") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  // Counts lines, not occurrences: a line that holds the text twice adds 1.
  int CountLines(std::string_view text) {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }

  // This manager has no context, so its plugins have a null ctx(), unlike those added through
  // CorVaneContext.
  CorVanePluginMgr plugins{{}};
};

TEST_F(PluginTest, PluginsGoThroughTheirLifeInOrderWhateverTheOrderOfTheCalls) {
  QMLogger::SetLevel(QMLogLevel::DEBUG);
  const auto a = plugins.AddPlugin<PluginA>();
  // Adding a class a second time returns the plugin already held and logs no second line.
  EXPECT_EQ(plugins.AddPlugin<PluginA>(), a);
  EXPECT_EQ(CountLines("Add plugin PluginA"), 1);
  EXPECT_EQ(a->ctx(), nullptr);
  plugins.StartUpPlugins();  // only noted: nothing is initialised yet
  EXPECT_TRUE(plugins.isStartUpRequested());
  EXPECT_EQ(Trail(), "");
  // Initialising does not act on the noted request by itself; OnStartUp runs when
  // StartUpPluginsIfRequested is called.
  plugins.InitializePlugins();
  EXPECT_EQ(Trail(), "A.Initialize ");
  plugins.InitializePlugins();
  EXPECT_EQ(CountLines("Plugins already initialized"), 1);
  plugins.StartUpPluginsIfRequested();
  EXPECT_EQ(Trail(), "A.Initialize A.OnStartUp ");
  plugins.StartUpPlugins();
  EXPECT_EQ(CountLines("StartUpPlugins already done"), 1);

  // A late plugin catches up inside the call.
  Trail().clear();
  plugins.AddPlugin<PluginB>();
  EXPECT_EQ(Trail(), "B.Initialize B.OnStartUp ");

  // A late plugin whose catch-up fails is kept, and the caller hears of it.
  Trail().clear();
  Failing() = "C.OnStartUp";
  EXPECT_ERROR(plugins.AddPlugin(&base::ClassOf<PluginC>()), "C failed in OnStartUp");
  EXPECT_EQ(Trail(), "C.Initialize C.OnStartUp ");
  EXPECT_NE(plugins.GetPlugin<PluginC>(), nullptr);
}

TEST_F(PluginTest, AFailingHookIsLoggedAndTheOthersStillRunDestroyGoesBackwards) {
  const auto a = plugins.AddPlugin<PluginA>();
  const auto b = plugins.AddPlugin<PluginB>();
  plugins.AddPlugin<PluginC>();
  Failing() = "B.Initialize";
  // The error from B is caught inside the call, so it does not reach the test and C still gets its
  // turn.
  plugins.InitializePlugins();
  EXPECT_EQ(Trail(), "A.Initialize B.Initialize C.Initialize ");
  EXPECT_THAT(SdkErrors(), testing::ElementsAre(testing::HasSubstr("B failed in Initialize")));

  // Finding goes by class, base classes included, in the order added.
  EXPECT_EQ(plugins.GetPlugin<QMPlugin>(), a);
  EXPECT_EQ(plugins.GetPlugin<PluginB>(), b);
  EXPECT_EQ(plugins.GetPlugin(&base::ClassOf<Recorder>()), a);
  EXPECT_EQ(plugins.GetPlugin(&base::ClassOf<NoPlugin>()), nullptr);
  EXPECT_EQ(plugins.AddPlugin(&base::ClassOf<NoPlugin>()), nullptr);
  EXPECT_EQ(plugins.AddPlugin(nullptr), nullptr);

  Trail().clear();
  Failing() = "B.Destroy";
  // B is destroyed although its Initialize failed, and its failing Destroy neither spares A nor
  // leaves B in the list.
  plugins.Destroy();
  EXPECT_EQ(Trail(), "C.Destroy B.Destroy A.Destroy ");
  EXPECT_TRUE(plugins.GetPlugins().empty());
  EXPECT_THAT(SdkErrors(), testing::ElementsAre(testing::HasSubstr("B failed in Initialize"),
                                                testing::HasSubstr("B failed in Destroy")));
}

// Waits for the clock, then notes its plugin; the name "fail" fails after the wait.
Task<> SlowHook(std::shared_ptr<QMPlugin> plugin, std::string* order) {
  co_await base::Delay(2);
  const QMPlugin& self = *plugin;
  // typeid on a reference to a polymorphic object gives its dynamic class, so this yields
  // "PluginA" rather than "QMPlugin".
  const auto name = QMLogger::SimpleName(typeid(self));
  *order += name + " ";
  if (name == "PluginA") throw base::Error("A's hook broke");
}

TEST_F(PluginTest, AsyncHooksRunOneAfterAnotherAndAFailureDoesNotStopTheWalk) {
  const auto clock = base::ManualClock::Install();
  plugins.AddPlugin<PluginA>();
  plugins.AddPlugin<PluginB>();
  std::string order;
  const auto walk = plugins.ForEachPluginDoAsync(
      [&](std::shared_ptr<QMPlugin> plugin) { return SlowHook(plugin, &order); });
  // Stops short of the 2 second delay; the next 0.2 brings the clock to 2.1 and ends the first
  // hook. The second delay starts no earlier than that, so another 1.9, at 4.0, is still too soon
  // and 4.2 is enough. Hooks running side by side would both have been noted at 2.1.
  clock->Advance(1.9);
  Step();
  EXPECT_EQ(order, "");
  clock->Advance(0.2);
  RunUntil([&] { return order == "PluginA "; });
  plugins.AddPlugin<PluginC>();  // joins the walk that is under way
  clock->Advance(1.9);
  Step();
  EXPECT_EQ(order, "PluginA ");
  clock->Advance(0.2);
  RunUntil([&] { return order == "PluginA PluginB "; });
  clock->Advance(2);
  Await(walk);
  EXPECT_EQ(order, "PluginA PluginB PluginC ");
  // The failure of a hook is logged and does not become the result of the walk.
  EXPECT_EQ(walk.Status(), base::TaskStatus::Succeeded);
  EXPECT_THAT(SdkErrors(), testing::ElementsAre(testing::HasSubstr("A's hook broke")));
}

// The list is read on pool threads while the main thread adds and destroys; each hook keeps its
// plugin until it has ended.
TEST_F(PluginTest, HooksOnThePoolKeepTheirPluginWhileTheListChanges) {
  plugins.AddPlugin<PluginA>();
  // Atomic because the readers count and poll while the main thread reads the count and sets the
  // flag.
  std::atomic<int> passes = 0;
  std::atomic<bool> stop = false;
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        plugins.ForEachPluginDo([](QMPlugin& plugin) { EXPECT_FALSE(plugin.IsDestroyed()); });
        // The pointer declared in the condition keeps B alive for the check, even if the main
        // thread destroys the list meanwhile.
        if (const auto b = plugins.GetPlugin<PluginB>()) EXPECT_EQ(b->ctx(), nullptr);
        ++passes;
      }
    });
  }
  // The sanitizers judge this; it goes on until the readers have overlapped it for a while.
  for (int round = 0; round < 200 || passes < 300; ++round) {
    plugins.AddPlugin<PluginB>();
    plugins.AddPlugin<PluginC>();
    plugins.Destroy();
    plugins.AddPlugin<PluginA>();
  }
  stop = true;
  for (auto& reader : readers) reader.join();
}

// Same set-up under its own suite name; these tests go through the CorVaneContext singleton
// instead of the fixture's manager.
class ContextTest : public PluginTest {};

TEST_F(ContextTest, TheFirstFrameInitialisesThePluginsThenLoadsTheConfiguration) {
  QMLogger::SetLevel(QMLogLevel::DEBUG);
  // The error concerns making the instance, so this runs before the main thread has made one.
  std::thread([] { EXPECT_ERROR(CorVaneContext::Instance(), "made on the main thread"); }).join();
  const auto context = CorVaneContext::Instance();
  EXPECT_EQ(CorVaneContext::Instance(), context);
  EXPECT_EQ(CountLines("singleton instance created"), 1);
  const auto a = context->AddPlugin<PluginA>();
  EXPECT_EQ(a->ctx(), context);
  context->StartUp();  // before the first frame: the plugins start right after initialising
  // Sent from another thread because a call on the main thread would run at once. The join puts it
  // in the queue before the frame below, where it runs after the plugins' own hooks.
  std::thread([&] { CorVaneContext::RunOnMainThreadLimited([] { Trail() += "queued "; }); }).join();
  EXPECT_EQ(Trail(), "");
  EXPECT_EQ(context->config(), nullptr);
  Step();
  EXPECT_EQ(Trail(), "A.Initialize A.OnStartUp queued ");
  EXPECT_EQ(context->config(), nullptr);  // this build has none
  EXPECT_THAT(SdkErrors(),
              testing::ElementsAre(testing::HasSubstr("CorVaneCoreConfig not found!")));

  Trail().clear();
  context->StartUp();
  EXPECT_EQ(CountLines("StartUpPlugins already done"), 1);
  context->OnGamePlayerLogin("u1", std::nullopt);
  context->OnGamePlayerLogin("u2", std::map<std::string, std::string>{{"Platform", "p"}});
  context->OnGamePlayerLogout();
  engine::Application::SetPaused(true);
  Step();
  EXPECT_EQ(Trail(), "A.Login:u1:none A.Login:u2:1 A.Logout A.Pause ");

  // Quit destroys the plugins, drops what is queued and clears the instance.
  Trail().clear();
  context->AddPlugin<PluginB>();
  // Cleared again because the late plugin B ran its Initialize and OnStartUp inside AddPlugin.
  Trail().clear();
  // Queued after this frame's update, so it still waits when the quit comes.
  engine::OnPhase(engine::Phase::Draw).Add([] {
    std::thread([] { CorVaneContext::RunOnMainThreadLimited([] { Trail() += "never "; }); }).join();
  });
  // An exit handler that does nothing lets the process outlive the quit, so the test can look at
  // what remains.
  engine::Application::SetExit([](int) {});
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(Trail(), "B.Destroy A.Destroy ");
  EXPECT_TRUE(context->mainCancellationTokenSource().IsCancelled());
  // Asks Existing rather than Instance, since Instance is the call that makes a context.
  EXPECT_EQ(CorVaneContext::Existing(), nullptr);
  EXPECT_EQ(context->pluginMgr(), nullptr);
}

TEST_F(ContextTest, TheQueueSpendsFiveMillisecondsAFrameAndAFailureDoesNotStopIt) {
  const auto clock = base::ManualClock::Install();
  const auto context = CorVaneContext::Instance();
  // Gets the first frame, with its plugin and configuration work, out of the way before the queue
  // is measured.
  Step();
  std::string ran;
  std::thread([&] {
    for (int i = 0; i < 10; ++i) {
      // The index is captured by value because the jobs run after the loop has ended; clock and
      // ran are locals of the test and outlive the jobs.
      CorVaneContext::RunOnMainThreadLimited([&, i] {
        // Each job costs 2 ms on the manual clock. After two jobs 4 ms are spent, so a third still
        // starts; it ends at 6 ms, past the limit, and the rest wait. Ten jobs therefore take four
        // frames, of 3, 3, 3 and 1.
        clock->Advance(0.002);
        ran += std::to_string(i);
        // Thrown after the digit is written, so 4 still appears in the string and 5 follows it in
        // the same frame.
        if (i == 4) throw base::Error("fourth fails");
      });
    }
  }).join();
  Step();
  EXPECT_EQ(ran, "012");  // the third ends past 5 ms
  Step();
  EXPECT_EQ(ran, "012345");  // the failure's time is not tested
  Step();
  EXPECT_EQ(ran, "012345678");
  Step();
  EXPECT_EQ(ran, "0123456789");
  EXPECT_THAT(SdkErrors(), testing::Contains(testing::HasSubstr("fourth fails")));

  // On the main thread it runs at once, and its failure stays with it.
  CorVaneContext::RunOnMainThreadLimited([] { throw base::Error("stays here"); });
  EXPECT_THAT(LogLines(), testing::Contains(testing::AllOf(testing::HasSubstr("[Warning]"),
                                                           testing::HasSubstr("stays here"))));
}

TEST_F(ContextTest, ScriptsAddAndFindPluginsByClassAndGetTheConcreteOne) {
  const auto context = CorVaneContext::Instance();
  script::State lua;
  // The results are Lua globals so that the later DoString calls can read them; ctx is local to
  // this chunk.
  lua.DoString(R"(
    local ctx = QuenMoor.CorVane.Core.CorVaneContext.Instance
    added = ctx:AddPlugin(Test.PluginB)
    found = ctx:GetPlugin(QuenMoor.CorVane.Core.QMPlugin)
    none = ctx:GetPlugin(Test.NoPlugin)
    ctx:OnGamePlayerLogin("u9", { Platform = "web", Environment = "dev" })
    ctx:OnGamePlayerLogin("u8")
    parts = ctx.sessionMgr ~= nil and ctx.pluginMgr ~= nil and ctx.lifecycleObserver ~= nil
    stopping = ctx.mainCancellationTokenSource
  )");
  const auto b = context->GetPlugin<PluginB>();
  ASSERT_NE(b, nullptr);
  // Comparing pointers shows that the script holds the very plugin C++ finds, as a PluginB and not
  // just its base.
  EXPECT_EQ(lua.DoString("return added").As<std::shared_ptr<PluginB>>(), b);
  EXPECT_EQ(lua.DoString("return found == added and none == nil and added.ctx ~= nil"),
            base::Value(true));
  // No frame has run yet, so there is no Initialize in the trail. The Lua table arrives as a map
  // of two entries, and the left-out argument as no map.
  EXPECT_EQ(Trail(), "B.Login:u9:2 B.Login:u8:none ");
  EXPECT_EQ(lua.DoString("return parts and not stopping.isCancelled"), base::Value(true));

  // The source that scripts hold is the context's own: quit cancels it for them too.
  engine::Application::SetExit([](int) {});
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(lua.DoString("return stopping.isCancelled"), base::Value(true));
}

}  // namespace
