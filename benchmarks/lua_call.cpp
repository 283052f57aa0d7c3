// A bound method with one argument, called from Lua, against a hand-written C function that checks
// its object with luaL_checkudata.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "platform/base/types/registry.h"
#include "platform/engine/engine.h"
#include "platform/script/state.h"

namespace {

using namespace base;

// Calls made by one run of the Lua loop. Entering Lua once is spread over 1,000 calls, and
// SetItemsProcessed multiplies by the same number, so the figure is per call.
constexpr int kCallsPerRun = 1000;
// The chunk returns the loop instead of running it, so compiling it stays outside the timed part.
// Both benchmarks run this same text.
constexpr const char* kLoop = R"(
  return function(counter, n)
    for i = 1, n do counter:Add(i) end
  end)";

class Counter : public Object {
 public:
  void Add(double amount) { total += amount; }
  double total = 0;
};

void DescribeCounter(Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Class<Counter>("Bench.Counter").Method("Add", &Counter::Add);
}

void Bound(benchmark::State& state) {
  Types().Include(DescribeCounter);
  script::State lua;
  const auto loop = lua.DoString(kLoop).As<Function>();
  const auto counter = std::make_shared<Counter>();
  for (auto _ : state) loop(counter, kCallsPerRun);
  benchmark::DoNotOptimize(counter->total);
  state.SetItemsProcessed(state.iterations() * kCallsPerRun);
}

int Add(lua_State* L) {
  // The userdata holds a pointer to the Counter, not the Counter itself, hence the double pointer.
  // On a wrong type luaL_checkudata raises a Lua error and does not return.
  auto* counter = *static_cast<Counter**>(luaL_checkudata(L, 1, "Counter"));
  counter->Add(luaL_checknumber(L, 2));
  return 0;
}

void HandWritten(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_newmetatable(L, "Counter");
  lua_newtable(L);
  lua_pushcfunction(L, Add);
  lua_setfield(L, -2, "Add");
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);

  // Lives on the C++ stack and is only pointed to from Lua, so it must outlive the calls below.
  Counter counter;
  if (luaL_dostring(L, kLoop)) state.SkipWithError(lua_tostring(L, -1));
  // luaL_ref pops the function and keeps it in the registry, where the collector cannot take it.
  const int loop = luaL_ref(L, LUA_REGISTRYINDEX);
  *static_cast<Counter**>(lua_newuserdata(L, sizeof(Counter*))) = &counter;
  luaL_getmetatable(L, "Counter");
  lua_setmetatable(L, -2);
  const int object = luaL_ref(L, LUA_REGISTRYINDEX);

  for (auto _ : state) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, loop);
    lua_rawgeti(L, LUA_REGISTRYINDEX, object);
    lua_pushinteger(L, kCallsPerRun);
    // Consumes the function and its two arguments and asks for no results, so the stack does not
    // grow from one iteration to the next.
    if (lua_pcall(L, 2, 0, 0)) state.SkipWithError(lua_tostring(L, -1));
  }
  benchmark::DoNotOptimize(counter.total);
  state.SetItemsProcessed(state.iterations() * kCallsPerRun);
  lua_close(L);
}

}  // namespace

BENCHMARK(Bound)->Name("lua_call");
BENCHMARK(HandWritten)->Name("lua_call/reference");
