// Scene objects moved from Lua through the display library's extension method, against calls with
// the same arguments to an empty bound method.
//
// Every iteration of either benchmark runs both loops in turn, pass after pass, over the same
// objects, keeping the fastest pass of each: so both figures come from the same moments of the
// machine, and a pass that a busy machine slowed is dropped rather than averaged in. Each
// benchmark reports its own loop's best pass.
#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

#include "kq/ulib/ulib_library.h"
#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/script/state.h"

namespace {

using namespace base;

constexpr int kObjects = 10'000;
constexpr int kPasses = 16;  // of each loop per iteration

class Idle : public Object {
 public:
  void Nothing(float) {}
};

void DescribeMove(Registry& types) {
  types.Include(kq::ulib::DescribeUlib);
  types.Class<Idle>("Bench.Idle").Method("Nothing", &Idle::Nothing);
}

// What both benchmarks run: made afresh for each repetition, since the others in between reset the
// process and take its scene objects with them.
struct Loops {
  Loops() {
    Types().Include(DescribeMove);
    moved = lua.NewTable();
    idle = lua.NewTable();
    for (int i = 1; i <= kObjects; ++i) {
      made.push_back(engine::SceneObject::Create("o" + std::to_string(i)));
      moved.Set(i, Value(made.back()));
      idle.Set(i, Value(std::make_shared<Idle>()));
    }
    move = Loop("SetX");
    empty = Loop("Nothing");
  }

  Function Loop(std::string_view call) {
    return lua
        .DoString("return function(objects) for i = 1, #objects do objects[i]:" +
                  std::string(call) + "(i) end end")
        .As<Function>();
  }

  script::State lua;
  std::vector<Ref<engine::SceneObject>> made;
  Table moved, idle;
  Function move, empty;
};

// Keeps the thread on the processor it is on while it lives: moved to another, the moving loop
// finds its 10,000 objects out of that one's caches, and the idle loop's few do not matter, so
// every move between processors would count against the first figure alone.
class Pinned {
 public:
  Pinned() {
    CPU_ZERO(&_before);
    _saved = sched_getaffinity(0, sizeof _before, &_before) == 0;
    cpu_set_t here;
    CPU_ZERO(&here);
    CPU_SET(sched_getcpu(), &here);
    sched_setaffinity(0, sizeof here, &here);
  }
  ~Pinned() {
    if (_saved) sched_setaffinity(0, sizeof _before, &_before);
  }

 private:
  cpu_set_t _before;
  bool _saved = false;
};

double Seconds(const Function& loop, const Table& objects) {
  const auto start = std::chrono::steady_clock::now();
  loop(objects);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One iteration's figure for either loop: its best pass, the loops taking turns.
void Run(benchmark::State& state, bool moving) {
  auto made = std::make_unique<Loops>();
  Loops& loops = *made;
  const Pinned pinned;
  for (auto _ : state) {
    double bestMove = std::numeric_limits<double>::infinity(), bestEmpty = bestMove;
    for (int pass = 0; pass < kPasses; ++pass) {
      bestMove = std::min(bestMove, Seconds(loops.move, loops.moved));
      bestEmpty = std::min(bestEmpty, Seconds(loops.empty, loops.idle));
    }
    state.SetIterationTime(moving ? bestMove : bestEmpty);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  made.reset();
  ResetProcess();
}

void Move(benchmark::State& state) { Run(state, true); }
void Empty(benchmark::State& state) { Run(state, false); }

}  // namespace

// Short repetitions, many of them, spread over some seconds: a spell in which other work fills
// the shared caches slows the moving loop far more than the idle one, and should not decide
// every repetition. Each iteration runs 2 x 16 passes over all objects.
BENCHMARK(Move)->Name("lua_move")->UseManualTime()->Iterations(8)->Repetitions(15);
BENCHMARK(Empty)->Name("lua_move/reference")->UseManualTime()->Iterations(8)->Repetitions(15);
