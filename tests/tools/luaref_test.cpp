#include <regex>

#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"
#include "tools/luaref/lua_reference.h"
#include "tools/luaref/reference_files.h"
#include "tools/luaref/settings_reference.h"

using namespace base;

namespace {

enum class Mode { Off, On };

struct Point {
  float x = 0;
  float y = 0;
};

class Shape : public Object {};

class Badge : public Shape {
 public:
  float alpha = 1;
  std::vector<std::string> tags;
  std::map<std::string, int> counts;
  Mode mode = Mode::Off;
  Function onTap;

  int Count() const { return 3; }
  Ref<Badge> Find(const std::string&, std::optional<int>) { return nullptr; }
  Receiver SetAlpha(float value) {
    alpha = value;
    return {};
  }
  std::pair<int, std::string> Split() const { return {1, "a"}; }
};

struct Retry {
  int attempts = 3;
  double seconds = 1.5;
};

struct Server {
  std::string host = "example.invalid";
  std::vector<std::string> paths{"/a", "/b|c"};
  Mode mode = Mode::On;
  Retry retry;
  std::optional<int> port;
  Point origin{1, 2};
  std::string apiKey = "built-in";
  std::string emptyToken;
};

struct Quiet {};

// Classes for descriptions that are refused, each its own since a class is described once.
template <int>
class Spare : public Badge {};
struct Size {
  float width = 0;
  float height = 0;
};

// Described once for the whole program: a class belongs to one registry.
const Registry& Fixture() {
  static Registry* types = [] {
    auto* types = new Registry();
    types->Enum<Mode>("Test.Ui.Mode", {{"Off", Mode::Off}, {"On", Mode::On}});
    types->Record<Point>("Test.Point")
        .Field("x", &Point::x)
        .Field("y", &Point::y)
        .Constructor<float, float>({0, 0})
        .Names("x, y")
        .Method("__add", [](Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; })
        .Method("__mul", [](Point a, float by) { return Point{a.x * by, a.y * by}; })
        .Method("__mul", [](float by, Point a) { return Point{a.x * by, a.y * by}; })
        .Method("__unm", [](Point a, const Value&) { return Point{-a.x, -a.y}; });
    types->Class<Shape>("Test.Ui.Shape").Doc("Anything that is drawn.");
    types->Class<Badge, Shape>("Test.Ui.Badge")
        .Field("alpha", &Badge::alpha)
        .Field("tags", &Badge::tags)
        .Field("counts", &Badge::counts)
        .Field("mode", &Badge::mode)
        .Field("onTap", &Badge::onTap)
        .Callback("badge: Test.Ui.Badge, count: integer")
        .Doc("Called with the badge.")
        .Property("count", &Badge::Count)
        .Method("Find", &Badge::Find)
        .Names("name, depth")
        .Doc("A badge inside this one, by name.")
        .Method("Find", [](Badge&, int) { return Ref<Badge>(); })
        .Names("index")
        .Method("SetAlpha", &Badge::SetAlpha)
        .Method("Split", &Badge::Split)
        .Static("Join", [](const std::string&, Args) { return 0.5; })
        .Names("separator, ...: string|number")
        .StaticProperty("Instance", [] { return Ref<Badge>(); });
    types->Statics("Test.Ui.Tools")
        .Static("Scale", [](double x, double by) { return x * by; }, {2.0})
        .Names("x, by: number|fun(): number");
    types->Settings<Server>("server")
        .Doc("Where the client connects.")
        .Field("host", &Server::host)
        .Doc("A name or an address.")
        .Field("paths", &Server::paths)
        .Field("mode", &Server::mode)
        .Field("retry", &Server::retry)
        .Field("port", &Server::port)
        .Field("origin", &Server::origin)
        .Field("apiKey", &Server::apiKey)
        .Field("emptyToken", &Server::emptyToken);
    types->Unlisted<Retry>().Field("attempts", &Retry::attempts).Field("seconds", &Retry::seconds);
    types->Settings<Quiet>("alpha");
    return types;
  }();
  return *types;
}

constexpr std::string_view kFixtureLua = R"(---@meta
-- Written by luaref from the class descriptions. Do not edit: rebuild the target
-- lua-reference instead.

Test = {}
Test.Ui = {}

---@class Test.Point
---@field x number
---@field y number
---@operator add(Test.Point): Test.Point
---@operator mul(number): Test.Point
---@operator unm: Test.Point
Test.Point = {}

---@param x? number
---@param y? number
---@return Test.Point
function Test.Point.New(x, y) end

---@class Test.Ui.Badge : Test.Ui.Shape
---@field alpha number
---@field tags string[]
---@field counts table<string, integer>
---@field mode Test.Ui.Mode
---@field onTap (fun(badge: Test.Ui.Badge, count: integer))? Called with the badge.
---@field count integer read-only
---@field Instance Test.Ui.Badge? of the class, read-only
Test.Ui.Badge = {}

--- A badge inside this one, by name.
---@param name string
---@param depth? integer
---@return Test.Ui.Badge?
---@overload fun(self: Test.Ui.Badge, index: integer): Test.Ui.Badge?
function Test.Ui.Badge:Find(name, depth) end

---@param arg1 number
---@return self
function Test.Ui.Badge:SetAlpha(arg1) end

---@return integer
---@return string
function Test.Ui.Badge:Split() end

---@param separator string
---@param ... string|number
---@return number
function Test.Ui.Badge.Join(separator, ...) end

---@enum Test.Ui.Mode
Test.Ui.Mode = {
  Off = 0,
  On = 1,
}

--- Anything that is drawn.
---@class Test.Ui.Shape
Test.Ui.Shape = {}

---@class Test.Ui.Tools
Test.Ui.Tools = {}

---@param x number
---@param by? number|fun(): number
---@return number
function Test.Ui.Tools.Scale(x, by) end
)";

// Runs a reference's files in a table of their own, and gives a function that tells whether a
// script's dotted name is in it: a class, a function, an enumerator, or a field of a class or of
// one of its bases. It follows the name while it leads through tables, as a script would.
constexpr std::string_view kLoader = R"lua(
  return function(sources)
    local reference, bases, fields = {}, {}, {}
    for name, source in pairs(sources) do
      local class
      for line in source:gmatch("[^\n]+") do
        local named, base = line:match("^%-%-%-@class ([%w_.]+) ?:? ?([%w_.]*)")
        if named then class, bases[named] = named, base ~= "" and base or nil end
        local field = line:match("^%-%-%-@field ([%w_]+)")
        if field then fields[class .. "." .. field] = true end
      end
      local chunk = assert(loadstring(source, "@" .. name))
      setfenv(chunk, reference)
      chunk()
    end
    local function find(name)
      local value = reference
      for part in name:gmatch("[^.]+") do
        if type(value) ~= "table" then return nil end
        value = value[part]
      end
      return value
    end
    for class, base in pairs(bases) do
      setmetatable(assert(find(class), class), { __index = assert(find(base), base) })
    end
    return function(name)
      local reached = ""
      for part in name:gmatch("[^.]+") do
        local path = reached == "" and part or reached .. "." .. part
        local value = find(path)
        if type(value) ~= "table" then
          if value ~= nil then return true end
          for class in function(_, at) return bases[at] end, nil, reached do
            if fields[class .. "." .. part] then return true end
          end
          return fields[reached .. "." .. part] == true
        end
        reached = path
      end
      return true
    end
  end
)lua";

class LuaReferenceTest : public ProcessTest {
 protected:
  Function Knows(const std::map<std::string, std::string>& files) {
    Table sources = lua.NewTable();
    for (const auto& [name, content] : files) sources.Set(name, content);
    return lua.DoString(kLoader).As<Function>()(sources).As<Function>();
  }

  static std::map<std::string, std::string> CheckedIn() {
    std::map<std::string, std::string> files;
    for (const std::string& path : files::List(std::string(SOURCE_TREE) + "/docs/lua")) {
      if (paths::Extension(path) == ".lua") files[paths::FileName(path)] = files::Read(path);
    }
    return files;
  }

  script::State lua;
};

TEST_F(LuaReferenceTest, DescribedClassesBecomeAnnotations) {
  const auto files = luaref::WriteLuaReference(Fixture());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files.at("Test.lua"), kFixtureLua);
}

TEST_F(LuaReferenceTest, TheReferenceRunsAsLuaAndHoldsItsNames) {
  const Function knows = Knows(luaref::WriteLuaReference(Fixture()));
  for (const char* name : {"Test.Point.New", "Test.Ui.Badge.Find", "Test.Ui.Badge.alpha",
                           "Test.Ui.Badge.Instance", "Test.Ui.Mode.On", "Test.Ui.Tools.Scale"}) {
    EXPECT_TRUE(knows(name).As<bool>()) << name;
  }
  for (const char* name : {"Test.Ui.Badge.Lose", "Test.Ui.Shape.alpha", "Test.Ui.Mode.Half"}) {
    EXPECT_FALSE(knows(name).As<bool>()) << name;
  }
}

// The checked-in reference is what an editor reads: every name that the sample's scripts use
// must be in it.
TEST_F(LuaReferenceTest, TheSampleScriptsNamesAreInTheCheckedInReference) {
  const auto reference = CheckedIn();
  ASSERT_GE(reference.size(), 4u);
  const Function knows = Knows(reference);
  const std::regex dotted(R"((^|[^.\w])((Engine|Framework|Game|kq)(\.[A-Za-z_]\w*)+))");
  int names = 0;
  for (const std::string& path : files::ListRecursively(std::string(SOURCE_TREE) + "/sample/Lua")) {
    const std::string source = files::Read(path);
    for (std::sregex_iterator it(source.begin(), source.end(), dotted), end; it != end; ++it) {
      ++names;
      EXPECT_TRUE(knows((*it)[2].str()).As<bool>()) << (*it)[2].str() << " in " << path;
    }
  }
  EXPECT_GT(names, 100);
}

// A description whose names do not fit what it describes is refused where it is written, so the
// reference cannot name parameters that a member no longer has.
TEST_F(LuaReferenceTest, NamesThatDoNotFitTheirMemberAreRefused) {
  struct Case {
    void (*describe)(Registry&);
    const char* error;
  };
  const Case cases[] = {
      {[](Registry& types) {
         types.Class<Spare<1>>("Bad.Badge").Method("Find", &Badge::Find).Names("name");
       },
       "Bad.Badge.Find: 1 parameter names for 2 parameters"},
      {[](Registry& types) {
         types.Class<Spare<2>>("Bad.Badge")
             .Method("Find", &Badge::Find)
             .Method("Find", [](Badge&) { return Ref<Badge>(); })
             .Names("index");
       },
       "Bad.Badge.Find: 1 parameter names for 0 parameters"},
      {[](Registry& types) {
         types.Statics("Bad.Tools").Static("Scale", [](double x) { return x; }).Names("x, by");
       },
       "Bad.Tools.Scale: 2 parameter names for 1 parameters"},
      {[](Registry& types) {
         types.Record<Size>("Bad.Size").Constructor<float, float>().Names("x, y, z");
       },
       "Bad.Size.New: 3 parameter names for 2 parameters"},
      {[](Registry& types) {
         types.Class<Spare<3>>("Bad.Badge").Method("Count", &Badge::Count).Names("a b");
       },
       "Bad.Badge.Count: \"a b\" is not a parameter name"},
      {[](Registry& types) {
         types.Class<Spare<4>>("Bad.Badge").Field("alpha", &Badge::alpha).Names("a");
       },
       "Bad.Badge: names are given after the method or function they name"},
      {[](Registry& types) {
         types.Class<Spare<5>>("Bad.Badge").Field("alpha", &Badge::alpha).Callback("value: number");
       },
       "Bad.Badge.alpha: only a callback has a callback"},
  };
  for (const Case& each : cases) {
    Registry types;
    try {
      each.describe(types);
      ADD_FAILURE() << "accepted: " << each.error;
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), each.error);
    }
  }
}

TEST_F(LuaReferenceTest, TheShareOfNamedParametersCountsEveryOverloadAndCallback) {
  const luaref::NameCount count = luaref::CountNames(Fixture());
  // New 2, Find 2 and 1, SetAlpha 1 (unnamed), Join 1 besides its rest, Scale 2, onTap 1.
  EXPECT_EQ(count.total, 10u);
  EXPECT_EQ(count.named, 9u);
  EXPECT_THAT(count.unnamed, testing::ElementsAre("Test.Ui.Badge.SetAlpha"));
}

struct Corner {
  float x = 0;
};

// Its instances are described once, as the base class, like the listener lists.
class Mark : public Object {
 public:
  using DescribedAs = Mark;
};
template <class T>
class TypedMark : public Mark {};

class Outline : public Object {
 public:
  std::vector<Corner> corners;
};

// A member whose record scripts cannot name would read as a value without members: the reference
// is not written until it is described.
TEST_F(LuaReferenceTest, AMemberOfATypeThatScriptsCannotNameFailsTheReference) {
  static Registry* types = new Registry();
  types->Class<Outline>("Test.Outline")
      .Property("corners", [](const Outline& self) { return self.corners; })
      .Method("Nearest", [](const Outline&, Corner) { return std::optional<Corner>(); })
      .Property("changed", [](const Outline&) { return static_cast<TypedMark<int>*>(nullptr); });
  EXPECT_THAT(luaref::UndescribedTypes(*types),
              testing::ElementsAre("Test.Outline.corners: Corner", "Test.Outline.Nearest: Corner",
                                   "Test.Outline.changed: TypedMark"));
  try {
    luaref::WriteLuaReference(*types);
    ADD_FAILURE() << "written";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Test.Outline.Nearest: Corner"));
  }

  // Once both are described, a list of corners is theirs, and the mark is its base class.
  types->Record<Corner>("Test.Corner").Field("x", &Corner::x);
  types->Class<Mark>("Test.Mark");
  EXPECT_THAT(luaref::UndescribedTypes(*types), testing::IsEmpty());
  const std::string text = luaref::WriteLuaReference(*types).at("Test.lua");
  EXPECT_THAT(text, testing::HasSubstr("---@field corners Test.Corner[] read-only\n"));
  EXPECT_THAT(text, testing::HasSubstr("---@field changed Test.Mark? read-only\n"));
  EXPECT_THAT(text, testing::HasSubstr("---@return Test.Corner?\n"));
}

TEST_F(LuaReferenceTest, SettingsSectionsBecomeTablesOfTheirKeys) {
  const std::string text = luaref::WriteSettingsReference(Fixture());
  EXPECT_THAT(text, testing::StartsWith("# Settings\n"));
  EXPECT_THAT(text, testing::HasSubstr(R"(
## `alpha`

No keys.

## `server`

Where the client connects.

| key | type | default | meaning |
|---|---|---|---|
| `host` | string | `"example.invalid"` | A name or an address. |
| `paths` | list of string | `["/a","/b\|c"]` |  |
| `mode` | one of `Off`, `On` | `On` |  |
| `retry.attempts` | integer | `3` |  |
| `retry.seconds` | number | `1.5` |  |
| `port` | integer, or null | `null` |  |
| `origin` | Test.Point | `{"x":1,"y":2}` |  |
| `apiKey` | string | set by the build, not shown |  |
| `emptyToken` | string | `""` |  |
)"));
}

TEST_F(LuaReferenceTest, StaleFilesAreFoundAndRewritten) {
  const luaref::Reference reference{{{"A.lua", "a"}, {"B.lua", "b"}}, "settings"};
  const std::string folder = Path("lua"), settings = Path("settings.md");
  EXPECT_THAT(luaref::StaleFiles(reference, folder, settings),
              testing::ElementsAre(folder + "/A.lua", folder + "/B.lua", settings));

  luaref::WriteReference(reference, folder, settings);
  EXPECT_THAT(luaref::StaleFiles(reference, folder, settings), testing::IsEmpty());

  WriteFile("lua/B.lua", "changed by hand");
  WriteFile("lua/Gone.lua", "of a namespace that no class uses any more");
  WriteFile("lua/README.md", "how to use it");
  EXPECT_THAT(luaref::StaleFiles(reference, folder, settings),
              testing::ElementsAre(folder + "/B.lua", folder + "/Gone.lua"));
  luaref::WriteReference(reference, folder, settings);
  EXPECT_THAT(luaref::StaleFiles(reference, folder, settings), testing::IsEmpty());
  EXPECT_EQ(files::Read(folder + "/B.lua"), "b");
  EXPECT_FALSE(files::IsFile(folder + "/Gone.lua"));
  EXPECT_EQ(files::Read(folder + "/README.md"), "how to use it");
}

}  // namespace
