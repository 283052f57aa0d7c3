// Walks every class that the program describes, so each new layer is covered by itself: link it
// here and include its description.
#include <filesystem>

#include "app/app.h"
#include "corvane/core/corvane_core.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/netstat/corvane_netstat.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

struct Bystander : Behaviour {};

// The walk is cut into shards by class, so that the sanitizers' slow builds run them side by side.
constexpr int kShards = 8;

class EveryMemberTest : public ProcessTest, public testing::WithParamInterface<int> {
 protected:
  static void SetUpTestSuite() {
    Types().Include(app::DescribeApp);
    Types().Include(QuenMoor::CorVane::Core::DescribeCorVaneCore);
    Types().Include(QuenMoor::CorVane::Logger::DescribeCorVaneLogger);
    Types().Include(QuenMoor::CorVane::NetStat::DescribeCorVaneNetStat);
    Types().Include([](Registry& types) { types.Class<Bystander, Behaviour>("Test.Bystander"); });
  }

  script::State lua;
};

// The largest number of arguments, self included, that some overload takes; -1 for any number.
int MostArguments(const Member& member) {
  int most = 0;
  for (const Callable& overload : member.overloads) {
    if (overload.signature->variadic) return -1;
    most = std::max(most, static_cast<int>(overload.signature->parameters.size()));
  }
  return most;
}

TEST_P(EveryMemberTest, NoMemberCrashesOnBadArguments) {
  // Whatever a member may do with these arguments, it must not crash or quit.
  Settings<DeviceSettings>().persistentDataPath = Path("data");
  // The file helpers take "x" for a path; it must land in the scratch folder.
  std::filesystem::current_path(Path(""));
  Application::SetExit([](int) {});
  Resources::AddEmbedded(app::BuiltinResources());
  const auto attempt = lua.DoString(R"(
    local dead = Engine.SceneObject.New("dead")
    Engine.Object.DestroyNow(dead)
    checks = 0
    return function(self, name, fullName, mostArguments, deadSelf, isRecord, own)
      -- A class that the walk cannot make an instance of is left to its own tests.
      if not own then return {} end
      local odd = { nil, -1, 0 / 0, "x", {}, true, dead, print, Test.Bystander, self }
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
  const auto& classes = Types().Classes();
  for (size_t index = GetParam(); index < classes.size(); index += kShards) {
    const Class* type = classes[index];
    for (const Member* member : type->AllMembers()) {
      const auto host = SceneObject::Create("host");
      const auto doomed = SceneObject::Create("doomed");
      Value self = Value(host), deadSelf;
      bool own = true;
      if (member->isStatic) {
        self = type;
      } else if (type->IsA(ClassOf<Component>()) && type->construct) {
        self = host->AddComponent(*type);
        deadSelf = doomed->AddComponent(*type);
      } else if (type->construct || type->makeRecord) {
        self = type->Create();
      } else if (type == &ClassOf<SceneObject>()) {
        deadSelf = doomed;
      } else {
        own = type->IsInstance(*host);
      }
      DestroyNow(doomed);
      const bool isMethod = member->role == Member::Role::Method;
      const Value most = isMethod ? Value(MostArguments(*member)) : Value();
      const auto misses = attempt(self, member->name, member->FullName(), most, deadSelf,
                                  type->form == Class::Form::Record, own)
                              .As<std::vector<std::string>>();
      missed.insert(missed.end(), misses.begin(), misses.end());
      RunFrame(0);
    }
  }
  EXPECT_THAT(missed, testing::IsEmpty());
  // The walk reached the members: over 500 checks in all.
  EXPECT_GT(lua.DoString("return checks").As<int>(), 500 / kShards);
  EXPECT_EQ(Application::QuitCode(), std::nullopt);
  // A service may log what it made of a bad argument, also in the frames after its call.
  for (int i = 0; i < 10; ++i) RunFrame(0.1);
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryMemberTest, testing::Range(0, kShards));

}  // namespace
