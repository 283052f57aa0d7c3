// pb.decode of a player's record, against cjson.decode of the same record as JSON, both called from
// a Lua loop.
#include <benchmark/benchmark.h>

#include "platform/script/state.h"

namespace {

using namespace base;

constexpr int kDecodesPerRun = 1000;
// PB_RECORD must be a string literal, since it is joined to the raw strings around it at compile
// time. The record is encoded once in each form before the loop function is returned, so only
// decoding is timed. The decoders are kept in locals to spare a table lookup per call, and the
// json flag is tested once per run, not once per decode.
constexpr const char* kSetUp = R"(
  local pb, cjson = require("pb"), require("cjson")
  assert(pb.loadfile(")" PB_RECORD R"("))
  local record = {
    user_id = 123456789, name = "Player One", level = 42, coins = 9876543210, vip = true,
    rate = 0.75, badges = { 1, 2, 3, 5, 8, 13 }, avatar = "https://cdn.example/avatars/1.png",
    items = {
      { id = 1, count = 3, name = "dice" }, { id = 2, count = 1, name = "golden dice" },
      { id = 7, count = 12, name = "chip" }, { id = 9, count = 250, name = "coin pack" },
      { id = 11, count = 2, name = "ticket" },
    },
  }
  local bytes, text = pb.encode("bench.Record", record), cjson.encode(record)
  local decode, decodeJson = pb.decode, cjson.decode
  return function(json, n)
    if json then
      for _ = 1, n do decodeJson(text) end
    else
      for _ = 1, n do decode("bench.Record", bytes) end
    end
  end)";

void Run(benchmark::State& state, bool json) {
  script::State lua;
  // Has to come before the chunk runs, as its first line requires pb and cjson.
  lua.OpenPackagedModules();
  const auto loop = lua.DoString(kSetUp).As<Function>();
  for (auto _ : state) loop(json, kDecodesPerRun);
  // Makes the figure one per decode: an iteration of 2 ms would be reported as 2,000 ns.
  state.SetItemsProcessed(state.iterations() * kDecodesPerRun);
}

void Protobuf(benchmark::State& state) { Run(state, false); }
void Json(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(Protobuf)->Name("pb_decode");
BENCHMARK(Json)->Name("pb_decode/reference");
