// The network probes that the log server asks for: TCP connects with or without data, HTTP
// requests and name lookups towards the destinations it names. Tasks wait in one list and run one
// after another; each probe that ends without an error becomes a network event carrying the
// task's id. A failed task is tried again at the end of the list, three times at most, and the
// highest finished id is kept in the preferences so that logins and pulls can tell the server.
//
//   DetectTaskRunner::AddDetectTasks(response.networkdetecttasklist());
//   co_await DetectTaskRunner::RunTasks(token);
//
// Probes never hold the main thread: sockets and HTTP run on their own threads, and every wait
// has a limit and ends with the token.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/netstat/msg_to_write.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/data/bytes.h"
#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::NetStat {

class DetectTaskRunner {
 public:
  using TaskConfig = Quenmoor::Corvane::Proto::NetworkDetectTaskConfig;

  static constexpr const char* kMaxCompletedTaskIDKey = "CorVane.MaxCompletedTaskID";
  // Runs of a failing task before it is given up: one and three retries.
  static constexpr int32_t kMaxRuns = 4;
  static constexpr double kTaskGapSeconds = 1;
  // Limits where the task gives none.
  static constexpr double kHttpLimitSeconds = 60;
  static constexpr double kTcpLimitSeconds = 30;

  // Tasks whose id is pending already are left out.
  static void AddDetectTasks(const std::vector<TaskConfig>& tasks);
  // As a login or pull response carries them.
  static void AddDetectTasks(const google::protobuf::RepeatedPtrField<TaskConfig>& tasks);
  // Runs the pending tasks, and those added meanwhile, until none is left; at once when a run is
  // under way, which takes the new ones too.
  static base::Task<> RunTasks(base::CancelToken token);
  // One run of one task; a failure of the run is logged and gives false.
  static base::Task<bool> RunTask(TaskConfig task, base::CancelToken token);
  // On the main thread, where the preferences are.
  static base::Task<int32_t> GetMaxCompletedTaskID();
  static base::Task<> UpdateMaxCompletedTaskID(int32_t id);
  // Tasks waiting, for tests and diagnostics.
  static size_t PendingCount();

  explicit DetectTaskRunner(TaskConfig task);

  // The outcome of the last attempt made, at the last destination tried. A probe's error ends the
  // run with it. A runner runs once.
  base::Task<bool> Run(base::CancelToken token);

  // `endPoint` is host:port. A connect that fails is an error.
  base::Task<bool> TCPConnect(std::string endPoint);
  // Connects, sends the task's data and compares what comes back with what it expects.
  base::Task<bool> TCPData(std::string endPoint);
  // http and https only, after redirects too; no answer is a failed probe.
  base::Task<bool> DoHTTPRequest(std::string dest, std::string method);
  // An IPv4 address is its own answer; a name needs an IPv4 address.
  base::Task<bool> DNSResolve(std::string host);

  // Stamped with the uptime and the task's id; never a CDN transfer.
  std::shared_ptr<SharedNetworkEvent> CreateNetworkEvent() const;
  // No data for an empty text or an unknown encoding; text the encoding refuses is an error.
  static std::optional<base::Bytes> DecodeData(int32_t encodeType, const std::string& text);
  // The whole text is an IPv4 address in dotted decimal.
  static bool IsIPAddressFormat(const std::string& text);
  // The first IPv4 address of the name; none when it has none.
  static base::Task<std::optional<std::string>> Host2IPAddress(std::string host);

 private:
  static base::Task<> Finish(int32_t id);
  base::Task<bool> Probe(std::string destination);
  // The address and port of a TCP destination.
  static base::Task<std::pair<std::string, uint16_t>> TcpAddress(std::string endPoint);
  base::Task<bool> Tcp(std::string endPoint, bool withData);
  double TcpLimitSeconds() const;

  const TaskConfig _task;
  const std::vector<std::string> _destList;
  bool _isRan = false;
  base::CancelToken _token;
};

}  // namespace QuenMoor::CorVane::NetStat
