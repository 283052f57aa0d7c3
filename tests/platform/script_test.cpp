/*
 * Runs Lua chunks against engine types and checks what crosses between the two: objects, numbers,
 * functions, errors with their line, and game time. The fixture registers its test types once for
 * the suite, while the Lua state is a fixture member and so is new for each test. Globals that one
 * chunk sets are read by later chunks of the same test. Work that waits for a frame, such as
 * destruction, updates and waiting functions, moves on when a test calls Step.
 */
#include "platform/base/data/json.h"

#include <map>
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/looper.h"
#include "platform/engine/scene/templates.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Appends the name of each life-cycle callback to one string, so a test can compare the whole
// order of calls at once.
struct Probe : Behaviour {
  std::string heard;
  Ref<Transform> target;
  float scale = 0;
  void SetScale(float value) { scale = value; }
  // The check comes before the assignment, so a refused value leaves scale as it was. This is the
  // method whose own exception has to reach a script.
  void SetSize(float value) {
    if (value < 0) throw ArgumentError("a size is 0 or more");
    scale = value;
  }
  void OnWake() override { heard += "wake "; }
  void OnStart() override { heard += "start "; }
  void OnUpdate() override { heard += "update "; }
  void OnDisable() override { heard += "disable "; }
};

enum class Suit { Hearts, Spades };
// At namespace scope because the functions registered for the suite work on it beyond a single
// test; a test that counts sets it to 0 first.
int counted = 0;

class ScriptTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      // Naming Behaviour as the base is what lets a script find a Probe by asking for "Behaviour".
      types.Class<Probe, Behaviour>("Test.Probe")
          .Field("target", &Probe::target)
          .Field("scale", &Probe::scale)
          .Method("SetScale", &Probe::SetScale)
          .Method("SetSize", &Probe::SetSize)
          // Chained setters: one number (the quickest call), two, and one taking a text.
          .Method("Scaled",
                  [](Probe& self, float value) {
                    self.scale = value;
                    return Receiver();
                  })
          .Method("Summed",
                  [](Probe& self, float a, float b) {
                    self.scale = a + b;
                    return Receiver();
                  })
          .Method("Heard", [](Probe& self, const std::string& word) {
            self.heard += word;
            return Receiver();
          });
    });
    // The dotted names nest: a script reaches Inner as a field of Test.Counter, although the two
    // are registered separately.
    Types().Include([](Registry& types) {
      types.Statics("Test.Counter")
          .Static("Add", [](int step) { return counted += step; })
          .StaticProperty("count", [] { return counted; }, [](int value) { counted = value; });
      types.Statics("Test.Counter.Inner").Static("Twice", [](int number) { return 2 * number; });
      types.Enum<Suit>("Test.Suit", {{"Hearts", Suit::Hearts}, {"Spades", Suit::Spades}});
    });
  }
  // The timed tests count on a quarter second: a wait of 0.5 s ends in the second step.
  void Step() override { RunFrame(0.25); }

  script::State lua;
};

TEST_F(ScriptTest, ObjectsKeepTheirIdentityUntilDestroyed) {
  // rawequal asks for the very same Lua object, not one that merely compares equal. Destroy takes
  // effect with the frame, so IsNull is still false in this chunk and turns true after Step.
  lua.DoString(R"(
    a = Engine.SceneObject.New("a")
    assert(rawequal(a:AddComponent(Test.Probe), a:GetComponent("Behaviour")))
    a.transform.position = Engine.Vector3.New(1, 2, 3) * 2
    assert(a.transform.localPosition == Engine.Vector3.New(2, 4, 6))
    Engine.Object.Destroy(a)
    assert(not Engine.IsNull(a)))");
  // The number 1 counts as true in Lua, but it is not converted for a boolean parameter.
  EXPECT_ERROR(lua.DoString("a:SetActive(1)"),
               "Engine.SceneObject.SetActive: argument 1: expected boolean, got number");
  Step();
  EXPECT_EQ(lua.DoString("return Engine.IsNull(a)"), Value(true));
  // IsNull may be asked of a destroyed object, while reading a member of it raises an error.
  EXPECT_ERROR(lua.DoString("return a.name"), "destroyed");
}

// A method of one number is called without the general machinery; its checks must hold all the
// same.
TEST_F(ScriptTest, AMethodOfOneNumberStillChecksItsArguments) {
  lua.DoString(R"(
    p = Engine.SceneObject.New("p"):AddComponent(Test.Probe)
    p:SetScale(2.5)
    assert(p.scale == 2.5))");
  EXPECT_ERROR(lua.DoString("p:SetScale('big')"), "Test.Probe.SetScale: argument 1");
  // Called with a dot, the method gets nil as its receiver. The next cases leave out the number
  // and pass a Transform as the receiver.
  EXPECT_ERROR(lua.DoString("p.SetScale(nil, 1)"), "Test.Probe.SetScale");
  EXPECT_ERROR(lua.DoString("p:SetScale()"), "Test.Probe.SetScale");
  EXPECT_ERROR(lua.DoString("p.SetScale(p.transform, 1)"), "Test.Probe.SetScale");
  // Lua arithmetic would turn '2' into a number, but the argument check refuses a string even when
  // it reads as one.
  EXPECT_ERROR(lua.DoString("p:SetScale('2')"), "Test.Probe.SetScale: argument 1");
  // The failure is placed at the script's own line, whichever path the call took.
  EXPECT_ERROR(lua.DoString("\n\np:SetScale('big')"), ":3: Test.Probe.SetScale: argument 1");
  // One leading newline puts the call on the chunk's second line. The fault lies in the receiver
  // here, so no argument number is expected.
  EXPECT_ERROR(lua.DoString("\np.SetScale(p.transform, 1)"), ":2: Test.Probe.SetScale");
  // None of the refused calls has changed the value set at the start.
  EXPECT_EQ(lua.DoString("return p.scale"), Value(2.5));
  // What the method itself throws reaches the script as its error, at its line.
  EXPECT_ERROR(lua.DoString("\np:SetSize(-1)"), ":2: a size is 0 or more");
  EXPECT_EQ(lua.DoString("p:SetSize(4) return p.scale"), Value(4.0));
  lua.DoString("Engine.Object.Destroy(p.sceneObject)");
  Step();
  EXPECT_ERROR(lua.DoString("p:SetScale(1)"), "destroyed");
}

// A setter that returns its receiver chains on every path of a call, without making a value.
TEST_F(ScriptTest, AChainedSetterGivesItsReceiverBack) {
  // Scaled stores 2, then Summed stores 1 + 2 = 3, and scale is read after the chain because "and"
  // evaluates its left side first. select("#", ...) counts the results, so a chained setter must
  // return exactly one.
  lua.DoString(R"(
    p = Engine.SceneObject.New("p"):AddComponent(Test.Probe)
    same = p:Scaled(2):Summed(1, 2):Heard("hi ") == p and p.scale == 3
    bare = select("#", p:Scaled(4)) == 1)");
  EXPECT_EQ(lua.DoString("return same"), Value(true));
  EXPECT_EQ(lua.DoString("return bare"), Value(true));
  // Calls the same method through the registry instead of Lua; there too the receiver has to come
  // back as the result. The heard string also holds life-cycle words, hence the test of its end:
  // "hi " from the script, "again" from here.
  const Value probe = lua.DoString("return p");
  const Member* member = Types().Find("Test.Probe")->FindMember("Heard");
  ASSERT_TRUE(member);
  EXPECT_EQ(member->Call(probe, List{Value("again")}), probe);
  EXPECT_THAT(probe.As<Ref<Probe>>()->heard, testing::EndsWith("hi again"));
}

TEST_F(ScriptTest, ValuesCrossWithoutLoss) {
  lua.OpenPackagedModules();
  const auto echo = lua.DoString("return function(x) return x end").As<Function>();
  // Both integers need more than the 53 significant bits of a double, so they would change if they
  // crossed as plain Lua numbers. The bytes hold a zero in the middle and are given with their
  // length, so a copy that stops at the zero would be caught.
  for (const Value& value :
       List{INT64_MIN + 1, UINT64_MAX, Bytes("a\0b", 3), echo, Value(Color{1})}) {
    EXPECT_TRUE(echo(value) == value) << value.ToString();
  }
  EXPECT_EQ(lua.DoString("return require('cjson').decode('[4]')").As<std::vector<int>>().at(0), 4);
}

TEST_F(ScriptTest, CopiesOfATemplateWakeAndReferToThemselves) {
  // The reference names the child B. In a copy it has to lead to the copy's own B and not to the
  // one in the original.
  const auto original = ReadTemplate(ParseJson(R"({"name": "A", "children": [{"name": "B"}],
      "components": [{"type": "Probe", "target": {"ref": "B"}}]})"),
                                     nullptr);
  const auto copy = Instantiate(*original);
  const auto probe = copy->GetComponent<Probe>();
  EXPECT_EQ(probe->target.Get(), &copy->GetTransform().Child(0));
  Step();
  // Switching off runs OnDisable, and the step that follows must add no second "update". The
  // original stays silent throughout, since a template is not woken.
  copy->SetActive(false);
  Step();
  EXPECT_EQ(probe->heard, "wake start update disable ");
  EXPECT_EQ(original->GetComponent<Probe>()->heard, "");
  // An unknown key is an error that gives the path to it, so a misspelled one is not passed over.
  EXPECT_ERROR(ReadTemplate(ParseJson(R"({"name": "A", "layr": 1})"), nullptr), "A.layr");
}

TEST_F(ScriptTest, WaitingFunctionsFollowGameTimeAndPassFailuresUp) {
  Looper::OpenWaiting(lua, *SceneObject::Create("host")->AddComponent<Looper>());
  // The 0.5 after the function arrives as its parameter s. The child fails in the second step, and
  // that failure ends the function waiting for it before it can print. The third function stops
  // itself, so its next wait does not return and error("x") is not reached.
  lua.DoString(R"(
    local child = Engine.Start(function(s) Engine.WaitSeconds(s) error("broken") end, 0.5)
    Engine.Start(function() Engine.WaitFor(child) print("never") end)
    own = Engine.Start(function() Engine.WaitFrame() own:Stop() Engine.WaitFrame() error("x") end))");
  Step();
  EXPECT_TRUE(LogLines().empty());
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  // One line in total: the failure is logged once although it also passed through a waiting
  // function, and nothing was printed.
  EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(ScriptTest, ScriptsComeFromTheLoaderAndFailuresCarryATraceback) {
  std::map<std::string, std::string> files = {
      {"Common/Util", "return { twice = function(x) return x * 2 end }"},
      {"Common/Run", "ran = (ran or 0) + 1"},
      {"Common/Bad", "local function inner() error('deep') end\nfunction outer() inner() end"},
  };
  // An empty optional tells the state that there is no such script, which require then reports by
  // name.
  lua.SetLoader([&](const std::string& name) -> std::optional<Bytes> {
    auto found = files.find(name);
    return found == files.end() ? std::nullopt : std::optional<Bytes>(found->second);
  });
  EXPECT_EQ(lua.DoString("return require('Common/Util').twice(21)"), Value(42.0));
  // The file runs afresh on both calls and on the same globals, so ran goes from 1 to 2.
  lua.DoFile("Common/Run");
  lua.DoString("dofile('Common/Run')");
  EXPECT_EQ(lua.DoString("return ran"), Value(2.0));
  EXPECT_ERROR(lua.DoString("require('Common/None')"), "Common/None");

  lua.DoFile("Common/Bad");
  // Caught by hand because the trace is checked besides the message; ADD_FAILURE covers the case
  // that nothing is thrown.
  try {
    lua.GetFunction("outer")();
    ADD_FAILURE() << "no error";
  } catch (const script::Error& error) {
    // The message carries the line where inner raised the error. outer calls inner without return,
    // so it is no tail call and its own line stays in the trace.
    EXPECT_THAT(error.what(), testing::HasSubstr("Common/Bad.lua:1: deep"));
    EXPECT_THAT(error.Trace(), testing::HasSubstr("Common/Bad.lua:2"));  // the caller's line
  }
  // A missing function gives an empty handle and a log line, not an exception.
  EXPECT_FALSE(lua.GetFunction("nowhere"));
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("nowhere")));
}

// A class table takes its members from its class when a script first reads or writes a name that
// it lacks; its enumerators and inner classes are there from the start.
TEST_F(ScriptTest, ClassTablesGiveTheirMembersOnFirstUse) {
  counted = 0;
  // pairs has no fixed order, so the names are sorted before they are joined.
  EXPECT_EQ(lua.DoString(R"(
    local names = {}
    for name in pairs(Test.Suit) do names[#names + 1] = name end
    table.sort(names)
    return table.concat(names, " ") .. " " .. tostring(Test.Counter))"),
            Value("Hearts Spades Test.Counter"));
  lua.DoString("Test.Counter.count = 5");  // the first use is a write, which reaches the setter
  EXPECT_EQ(counted, 5);
  // Add(2) makes 5 into 7 and returns it, then count reads 7, which gives 14.
  EXPECT_EQ(lua.DoString("return Test.Counter.Add(2) + Test.Counter.count"), Value(14.0));
  // What a script stores stays: a function in place of a static one, as the first use, and a name
  // of its own.
  lua.DoString(R"(
    Test.Counter.Inner.Twice = function(number) return 3 * number end
    Test.Counter.note = "mine")");
  // The script's function gives 3 * 4 = 12, where the registered one would give 8.
  EXPECT_EQ(lua.DoString("return Test.Counter.Inner.Twice(4) .. Test.Counter.note"),
            Value("12mine"));
  EXPECT_ERROR(lua.DoString("Test.Counter.Add('x')"), "Test.Counter.Add: argument 1");
}

TEST_F(ScriptTest, HandlesKnowWhenTheyAreReleasedOrBeingCalled) {
  const auto self = lua.DoString("return function(f) return f() end").As<Function>();
  Function probe;
  bool inside = false;
  // The lambda refers to the variable it is stored in, so probe is declared first and assigned
  // afterwards.
  probe = Function([&] { inside = probe.IsBeingCalled(); });
  self(probe);
  EXPECT_TRUE(inside);
  EXPECT_FALSE(probe.IsBeingCalled());
  const auto copy = self;
  // Copies share one function: releasing the copy empties self too, and a call through self then
  // fails.
  copy.Release();
  EXPECT_FALSE(self);
  EXPECT_ERROR(self(probe), "");
}

TEST_F(ScriptTest, TheLooperAndTheProfilerServeScripts) {
  SceneObject::Create("loop")->AddComponent<Looper>();
  lua.DoString(R"(
    seen = {}
    Engine.Looper.onUpdate:AddListener(function(dt) seen[#seen + 1] = "update" end)
    Engine.Looper.onLateUpdate:AddListener(function(dt) seen[#seen + 1] = "late" end)
    profiler = require("profiler")
    profiler:start()
    local function busy() local n = 0 for i = 1, 100 do n = n + i end return n end
    busy() busy()
    profiler:stop())");
  Step();
  EXPECT_EQ(lua.DoString("return table.concat(seen, ' ')"), Value("update late"));
  EXPECT_EQ(lua.DoString(R"(
    local calls = 0
    for name, sample in pairs(profiler.samples) do
      if name:find("chunk:7", 1, true) then calls = sample.calls end
    end
    return calls)"),
            Value(2.0));
}

}  // namespace
