// What reporting one API call to the statistics costs, against filling and serialising its message
// alone: the producer's side (the address fields, the stamp, the queue) and the consumer's (taking
// it from the queue and framing it into a realtime batch), with statistics on and a known server
// time, as after a login.
#include <benchmark/benchmark.h>

#include "benchmarks/allocations.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/msg_queue.h"
#include "corvane/netstat/net_stat_config.h"
#include "corvane/netstat/proto_extensions.h"
#include "corvane/netstat/record_stream.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/system/global.h"

namespace {

namespace NetStat = QuenMoor::CorVane::NetStat;
namespace Proto = ::Quenmoor::Corvane::Proto;

constexpr const char* kUrl = "https://10.20.30.40:8443/api/v2/table/join?room=7";

void Fill(Proto::NetworkEvent& event) {
  event.set_iscdn(false);
  event.set_connecttime(42);
  event.set_filesize(1834);
  event.set_success(true);
  event.set_downloadtime(180);
  event.set_downloadspeed(10188);
  event.set_errorcode(200);
}

void Report(benchmark::State& state) {
  NetStat::NetStatConfig::IsStatEnabled(true);
  QuenMoor::CorVane::Core::QMTimeUtils::UpdateServerTime(1'800'000'000'000);
  const auto queue = NetStat::MsgQueue::Instance();
  auto stream = std::make_shared<NetStat::MemoryRecordStream>();
  const long before = bench::Allocations();
  for (auto _ : state) {
    const auto event = NetStat::SharedNetworkEvent::Make();
    NetStat::ProtoExtensions::SetUrlInfo(event, kUrl);
    event->With([](Proto::NetworkEvent& fields) { Fill(fields); });
    queue->AddNetworkEvent(event);
    queue->Shift()->WriteTo(stream).ThrowIfFailed();
    if (stream->Position() > 1 << 16) stream->Clear();
  }
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(stream->bytes().data());
  base::ResetProcess();
}

void MessageAlone(benchmark::State& state) {
  std::string bytes;
  const long before = bench::Allocations();
  for (auto _ : state) {
    Proto::NetworkEvent event;
    event.set_url(kUrl);
    event.set_prototype("https");
    event.set_srvdomain("10.20.30.40");
    event.set_srvip("10.20.30.40");
    event.set_timestamp(1'800'000'000'000);
    Fill(event);
    event.SerializeToString(&bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(Report)->Name("stat_record");
BENCHMARK(MessageAlone)->Name("stat_record/reference");
