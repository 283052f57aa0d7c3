#include "platform/base/data/json.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/looper.h"
#include "platform/engine/scene/templates.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

struct Probe : Behaviour {
  std::string heard;
  Ref<Transform> target;
  void OnWake() override { heard += "wake "; }
  void OnStart() override { heard += "start "; }
  void OnUpdate() override { heard += "update "; }
  void OnDisable() override { heard += "disable "; }
};

class ScriptTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      types.Class<Probe, Behaviour>("Test.Probe").Field("target", &Probe::target);
    });
  }
  void Step() override { RunFrame(0.25); }

  script::State lua;
};

TEST_F(ScriptTest, ObjectsKeepTheirIdentityUntilDestroyed) {
  lua.DoString(R"(
    a = Engine.SceneObject.New("a")
    assert(rawequal(a:AddComponent(Test.Probe), a:GetComponent("Behaviour")))
    a.transform.position = Engine.Vector3.New(1, 2, 3) * 2
    assert(a.transform.localPosition == Engine.Vector3.New(2, 4, 6))
    Engine.Object.Destroy(a)
    assert(not Engine.IsNull(a)))");
  EXPECT_ERROR(lua.DoString("a:SetActive(1)"),
               "Engine.SceneObject.SetActive: argument 1: expected boolean, got number");
  Step();
  EXPECT_EQ(lua.DoString("return Engine.IsNull(a)"), Value(true));
  EXPECT_ERROR(lua.DoString("return a.name"), "destroyed");
}

TEST_F(ScriptTest, ValuesCrossWithoutLoss) {
  lua.OpenPackagedModules();
  const auto echo = lua.DoString("return function(x) return x end").As<Function>();
  for (const Value& value : List{INT64_MIN + 1, UINT64_MAX, Bytes("a\0b", 3), echo, Color{1}}) {
    EXPECT_TRUE(echo(value) == value) << value.ToString();
  }
  EXPECT_EQ(lua.DoString("return require('cjson').decode('[4]')").As<std::vector<int>>().at(0), 4);
}

TEST_F(ScriptTest, CopiesOfATemplateWakeAndReferToThemselves) {
  const auto original = ReadTemplate(ParseJson(R"({"name": "A", "children": [{"name": "B"}],
      "components": [{"type": "Probe", "target": {"ref": "B"}}]})"),
                                     nullptr);
  const auto copy = Instantiate(*original);
  const auto probe = copy->GetComponent<Probe>();
  EXPECT_EQ(probe->target.Get(), &copy->GetTransform().Child(0));
  Step();
  copy->SetActive(false);
  Step();
  EXPECT_EQ(probe->heard, "wake start update disable ");
  EXPECT_EQ(original->GetComponent<Probe>()->heard, "");
  EXPECT_ERROR(ReadTemplate(ParseJson(R"({"name": "A", "layr": 1})"), nullptr), "A.layr");
}

TEST_F(ScriptTest, WaitingFunctionsFollowGameTimeAndPassFailuresUp) {
  Looper::OpenWaiting(lua, *SceneObject::Create("host")->AddComponent<Looper>());
  lua.DoString(R"(
    local child = Engine.Start(function(s) Engine.WaitSeconds(s) error("broken") end, 0.5)
    Engine.Start(function() Engine.WaitFor(child) print("never") end)
    own = Engine.Start(function() Engine.WaitFrame() own:Stop() Engine.WaitFrame() error("x") end))");
  Step();
  EXPECT_TRUE(LogLines().empty());
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_EQ(LogLines().size(), 1u);
}

// The largest number of arguments, self included, that some overload takes; -1 for any number.
int MostArguments(const Member& member) {
  int most = 0;
  for (const Callable& overload : member.overloads) {
    if (overload.signature->variadic) return -1;
    most = std::max(most, static_cast<int>(overload.signature->parameters.size()));
  }
  return most;
}

TEST_F(ScriptTest, NoMemberCrashesOnBadArguments) {
  // Whatever a member may do with these arguments, it must not crash or quit.
  Settings<DeviceSettings>().persistentDataPath = Path("data");
  Application::SetExit([](int) {});
  const auto attempt = lua.DoString(R"(
    local dead = Engine.SceneObject.New("dead")
    Engine.Object.DestroyNow(dead)
    checks = 0
    return function(self, name, fullName, mostArguments, deadSelf, isRecord)
      local odd = { nil, -1, 0 / 0, "x", {}, true, dead, print, Test.Probe, self }
      for i = 1, 10 do for j = 1, 10 do
        pcall(function() self[name](self, odd[i], odd[j]) end)
        pcall(function() self[name](odd[i], odd[j]) end)
        if type(self) ~= "table" then pcall(function() self[name] = odd[i] end) end
      end end

      -- These calls are wrong whatever the member does, and the error must say which member.
      local missed = {}
      local function mustFail(what, call)
        checks = checks + 1
        local ok, message = pcall(call)
        if ok or not tostring(message):find(fullName, 1, true) then
          missed[#missed + 1] = fullName .. " " .. what .. ": " .. tostring(message)
        end
      end
      local isStatic = type(self) == "table"
      local method = not isStatic and mostArguments and self[name]
      if type(method) == "function" then
        for _, bad in ipairs({ false, 7, "x", print, dead, deadSelf, not isRecord and {} or nil }) do
          mustFail("with self " .. tostring(bad), function() method(bad) end)
        end
        mustFail("with self nil", function() method() end)
      elseif deadSelf then
        mustFail("read from a destroyed object", function() return deadSelf[name] end)
        mustFail("written to a destroyed object", function() deadSelf[name] = 0 end)
      end
      if mostArguments and mostArguments >= 0 then
        local surplus = { n = mostArguments + 1 }
        if not isStatic then surplus[1] = self end
        for i = isStatic and 1 or 2, surplus.n do surplus[i] = 0 end
        mustFail("with too many arguments", function() self[name](unpack(surplus, 1, surplus.n)) end)
      end
      return missed
    end)")
                           .As<Function>();
  std::vector<std::string> missed;
  for (const Class* type : Types().Classes()) {
    for (const Member* member : type->AllMembers()) {
      const auto host = SceneObject::Create("host");
      const auto doomed = SceneObject::Create("doomed");
      Value self = Value(host), deadSelf;
      if (member->isStatic) {
        self = type;
      } else if (type->IsA(ClassOf<Component>()) && type->construct) {
        self = host->AddComponent(*type);
        deadSelf = doomed->AddComponent(*type);
      } else if (type->construct || type->makeRecord) {
        self = type->Create();
      } else if (type == &ClassOf<SceneObject>()) {
        deadSelf = doomed;
      }
      DestroyNow(doomed);
      const bool isMethod = member->role == Member::Role::Method;
      const Value most = isMethod ? Value(MostArguments(*member)) : Value();
      const auto misses = attempt(self, member->name, member->FullName(), most, deadSelf,
                                  type->form == Class::Form::Record)
                              .As<std::vector<std::string>>();
      missed.insert(missed.end(), misses.begin(), misses.end());
      RunFrame(0);
    }
  }
  EXPECT_THAT(missed, testing::IsEmpty());
  EXPECT_GT(lua.DoString("return checks").As<int>(), 500);  // the walk reached the members
  EXPECT_EQ(Application::QuitCode(), std::nullopt);
}

}  // namespace
