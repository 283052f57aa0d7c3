// Walks every class that the program describes, so each new layer is covered by itself: link it
// here and include its description.
#include <filesystem>
#include <map>

#include "app/app.h"
#include "corvane/core/corvane_core.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/netstat/corvane_netstat.h"
#include "kq/ulib/tween/tween_to_lua.h"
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

// A value of the parameter's own type: a fraction for a number, a whole one for an integer. None
// when the walk cannot make one.
std::optional<Value> Sample(const TypeInfo& info, SceneObject& host, script::State& lua) {
  using Shape = TypeInfo::Shape;
  switch (info.shape) {
    case Shape::Any:
      return Value();
    case Shape::Bool:
      return Value(true);
    case Shape::Integer:
      return Value(3);
    case Shape::Real:
      return Value(0.5);
    case Shape::Text:
    case Shape::Bytes:
      return Value("x");
    case Shape::Enum: {
      const auto& enumerators = info.type().enumerators;
      return Value(enumerators.empty() ? 0 : enumerators.front().second);
    }
    case Shape::List:
    case Shape::Map: {
      auto element = Sample(*info.element, host, lua);
      if (!element) return std::nullopt;
      if (info.shape == Shape::List) return Value(List{*element});
      Map map;
      map.emplace("k", *element);
      return Value(map);
    }
    case Shape::Function:
      return Value(Function([] {}));
    case Shape::Table:
      return Value(lua.NewTable());
    case Shape::Class:
      return Value(ClassOf<Object>());
    case Shape::Record:
    case Shape::Object:
      break;
  }
  const Class& type = info.type();
  // Those that need more than their class's constructor.
  static const std::map<std::string, std::string, std::less<>> kMade = {
      {"Engine.Texture2D", "Engine.Texture2D.New(2, 2)"},
      {"Engine.Sprite",
       "Engine.Sprite.Create(Engine.Texture2D.New(2, 2), Engine.Rect.New(0, 0, 2, 2))"},
      {"kq.Socket", "kq.ulib.UtilToLua.TCP()"},
      {"kq.Event", "kq.Event.New()"}};
  if (&type == &ClassOf<kq::ulib::TweenToLua>()) {
    return Value(std::make_shared<kq::ulib::TweenToLua>(std::make_shared<kq::Tween>()));
  }
  if (const auto made = kMade.find(type.Name()); made != kMade.end()) {
    return lua.DoString("return " + made->second);
  }
  try {
    if (type.form == Class::Form::Record && type.makeRecord) return type.Create();
    if (&type == &ClassOf<SceneObject>() || type.IsInstance(host)) return Value(&host);
    if (type.IsA(ClassOf<Component>()) && type.construct) {
      if (Ref<Component> component = host.AddComponent(type)) return Value(component);
    } else if (type.construct) {
      return type.Create();
    }
  } catch (const std::exception&) {
    return std::nullopt;  // a component that this object cannot take
  }
  return std::nullopt;
}

// Whether `chosen` takes the given first `count` arguments as the same types as `overload` does:
// the two differ only in what is left out.
bool TakesTheGivenAlike(const Callable& chosen, const Callable& overload, size_t count) {
  if (chosen.signature->parameters.size() < count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (chosen.signature->parameters[i] != overload.signature->parameters[i]) return false;
  }
  return true;
}

// Arguments of an overload's own types pick that overload, whether or not the trailing ones that
// may be left out are given: no other form of the name shadows it.
TEST_F(EveryMemberTest, ArgumentsOfAnOverloadsOwnTypesChooseIt) {
  std::vector<std::string> shadowed;
  int checked = 0;
  for (const Class* type : Types().Classes()) {
    for (const auto& member : type->members) {
      if (member->overloads.size() < 2) continue;
      for (size_t index = 0; index < member->overloads.size(); ++index) {
        const Callable& overload = member->overloads[index];
        const auto parameters = overload.signature->parameters;
        const auto host = SceneObject::Create("host");
        List arguments;
        for (const TypeInfo* parameter : parameters) {
          auto sample = Sample(*parameter, *host, lua);
          if (!sample) break;
          arguments.push_back(*std::move(sample));
        }
        if (arguments.size() < parameters.size()) continue;
        // Those from here on may be left out: they take nil or have defaults.
        const size_t defaults = overload.defaults ? overload.defaults->size() : 0;
        size_t required = parameters.size() - std::min(defaults, parameters.size());
        while (required > 0 && parameters[required - 1]->nullable) --required;
        for (size_t count = required; count <= parameters.size(); ++count) {
          std::vector<const Value*> given;
          for (size_t i = 0; i < count; ++i) given.push_back(&arguments[i]);
          ++checked;
          std::string outcome;
          try {
            const Callable& chosen = member->Choose(given);
            if (&chosen == &overload || TakesTheGivenAlike(chosen, overload, count)) continue;
            outcome = "another overload";
          } catch (const TypeError& error) {
            outcome = error.what();
          }
          std::string finding =
              member->FullName() + " overload " + std::to_string(index + 1) + " with (";
          for (size_t i = 0; i < count; ++i) {
            finding.append(i ? ", " : "").append(parameters[i]->Name());
            finding.append(" ").append(arguments[i].ToString());
          }
          shadowed.push_back(finding.append("): ").append(outcome));
        }
      }
    }
  }
  EXPECT_THAT(shadowed, testing::IsEmpty());
  EXPECT_GT(checked, 100);
  RunFrame(0);
  TakeErrors();
}

}  // namespace
