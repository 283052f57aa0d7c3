// Scene objects moved from Lua through the display library's extension method, against calls with
// the same arguments to an empty bound method.
#include <benchmark/benchmark.h>

#include "kq/ulib/ulib_library.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"

namespace {

using namespace base;

constexpr int kObjects = 10'000;

class Idle : public Object {
 public:
  void Nothing(float) {}
};

void DescribeMove(Registry& types) {
  types.Include(kq::ulib::DescribeUlib);
  types.Class<Idle>("Bench.Idle").Method("Nothing", &Idle::Nothing);
}

// Each run moves every object once.
template <class Make>
void Run(benchmark::State& state, std::string_view call, Make make) {
  Types().Include(DescribeMove);
  script::State lua;
  Table objects = lua.NewTable();
  for (int i = 1; i <= kObjects; ++i) objects.Set(i, make(i));
  const auto loop = lua.DoString("return function(objects) for i = 1, #objects do objects[i]:" +
                                 std::string(call) + "(i) end end")
                        .As<Function>();
  for (auto _ : state) loop(objects);
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void Move(benchmark::State& state) {
  std::vector<Ref<engine::SceneObject>> made;
  Run(state, "SetX", [&](int i) {
    made.push_back(engine::SceneObject::Create("o" + std::to_string(i)));
    return Value(made.back());
  });
  for (const auto& object : made) engine::DestroyNow(Value(object));
}

void Empty(benchmark::State& state) {
  Run(state, "Nothing", [](int) { return Value(std::make_shared<Idle>()); });
}

}  // namespace

BENCHMARK(Move)->Name("lua_move");
BENCHMARK(Empty)->Name("lua_move/reference");
