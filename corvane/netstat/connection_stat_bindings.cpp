#include "corvane/netstat/connection_stat_bindings.h"

#include "corvane/core/corvane_core.h"
#include "corvane/netstat/net_stat4_long_conn.h"
#include "corvane/netstat/net_stat4_short_conn.h"
#include "corvane/netstat/test_main.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::NetStat {

namespace {

void DescribeBenchmark(base::Registry& types) {
  using Test::DownloadBenchmarkSettings;
  types.Settings<DownloadBenchmarkSettings>("netStatBenchmark")
      .Field("urls", &DownloadBenchmarkSettings::urls)
      .Doc("What the HTTP client's benchmark downloads.");
  types.Class<Test::TestMain, engine::Behaviour>("QuenMoor.CorVane.NetStat.Test.TestMain")
      .Field("Threads", &Test::TestMain::Threads);
}

}  // namespace

void DescribeConnectionStats(base::Registry& types) {
  types.Include(Core::DescribeCorVaneCore);
  types.Include(DescribeBenchmark);
  using Long = NetStat4LongConn;
  using Short = NetStat4ShortConn;
  // The interval operations are the plugin's, not the scripts'.
  types.Class<Long>("QuenMoor.CorVane.NetStat.NetStat4LongConn")
      .Method("SetDestination", [](Long& stat, int32_t id, const std::string& domain,
                                   int32_t port) { stat.SetDestination(id, domain, port); })
      .Names("id, domain, port")
      .Method(
          "SetDestination",
          [](Long& stat, int32_t id, const std::string& domain, const std::string& ip, int32_t port,
             int32_t dnsTime) { stat.SetDestination(id, domain, ip, port, dnsTime); })
      .Names("id, domain, ip, port, dnsTime")
      .Method("OnStartConnect", &Long::OnStartConnect)
      .Names("id")
      .Method("OnConnected", &Long::OnConnected)
      .Names("id")
      .Method("OnConnectError", &Long::OnConnectError)
      .Names("id")
      .Method("OnDisconnected", &Long::OnDisconnected)
      .Names("id")
      .Method("ReportHeartBeatSuccess", &Long::ReportHeartBeatSuccess)
      .Names("id, ms")
      .Method("ReportHeartBeatTimeOut", &Long::ReportHeartBeatTimeOut)
      .Names("id")
      .Method("ReportAPISuccess", &Long::ReportAPISuccess)
      .Names("id, ms")
      .Method("ReportAPITimeOut", &Long::ReportAPITimeOut)
      .Names("id")
      .Method("ReportSinglePacketSent", &Long::ReportSinglePacketSent)
      .Names("id");

  types.Class<Short>("QuenMoor.CorVane.NetStat.NetStat4ShortConn")
      .Method("ReportCNDDownloadSuccess",
              [](Short& stat, const std::string& url, int64_t fileSize, int32_t costTime) {
                stat.ReportCNDDownloadSuccess(url, fileSize, costTime);
              })
      .Names("url, fileSize, costTime")
      .Method("ReportCNDDownloadSuccess",
              [](Short& stat, const std::string& url, int64_t fileSize, int32_t costTime,
                 int64_t connSid, int32_t retriedTimes) {
                stat.ReportCNDDownloadSuccess(url, fileSize, costTime, connSid, retriedTimes);
              })
      .Names("url, fileSize, costTime, connSid, retriedTimes")
      .Method("ReportCNDDownloadFail",
              [](Short& stat, const std::string& url) { stat.ReportCNDDownloadFail(url); })
      .Names("url")
      .Method("ReportCNDDownloadFail",
              [](Short& stat, const std::string& url, int64_t connSid, int32_t retriedTimes,
                 int64_t errorCode, const std::optional<std::string>& errorString) {
                stat.ReportCNDDownloadFail(url, connSid, retriedTimes, errorCode, errorString);
              })
      .Names("url, connSid, retriedTimes, errorCode, errorString")
      .Method("ReportAPICallSuccess",
              [](Short& stat, const std::string& url, int64_t fileSize, int32_t costTime) {
                stat.ReportAPICallSuccess(url, fileSize, costTime);
              })
      .Names("url, fileSize, costTime")
      .Method("ReportAPICallSuccess",
              [](Short& stat, const std::string& url, int64_t fileSize, int32_t costTime,
                 int64_t connSid, int32_t retriedTimes) {
                stat.ReportAPICallSuccess(url, fileSize, costTime, connSid, retriedTimes);
              })
      .Names("url, fileSize, costTime, connSid, retriedTimes")
      .Method("ReportAPICallFail",
              [](Short& stat, const std::string& url) { stat.ReportAPICallFail(url); })
      .Names("url")
      .Method("ReportAPICallFail",
              [](Short& stat, const std::string& url, int64_t connSid, int32_t retriedTimes,
                 int64_t errorCode, const std::optional<std::string>& errorString) {
                stat.ReportAPICallFail(url, connSid, retriedTimes, errorCode, errorString);
              })
      .Names("url, connSid, retriedTimes, errorCode, errorString");
}

}  // namespace QuenMoor::CorVane::NetStat
