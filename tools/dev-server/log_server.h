// The log server's side of the SDK's session, below "/logsrv/api": device verification, login,
// pull and the client-log upload. It decodes what it receives, checks the application's id and
// secret and the access token, answers as the real server does, and keeps what it was sent, so
// that a test can look at it. A test orders verdicts and result codes ahead; transport faults
// (statuses, delays, cuts) come from the development server's faults for the same paths.
//
//   POST /logsrv/api/verify_device      LogSrvVerifyDeviceIDReq -> LogSrvVerifyDeviceIDRsp
//   POST /logsrv/api/login              LogSrvLoginReq -> LogSrvLoginRsp with the token
//   POST /logsrv/api/pull?AccessToken=T LogSrvPullReq -> LogSrvPullRsp with the upload window
//   POST /logsrv/api/client_log_report?AccessToken=T
//        a form of UID, Platform, Env, FileCheckSum and LogFile -> LogSrvClientLogReportRsp
//   POST /logsrv/api/log_report?AccessToken=T&DeviceID=D&UploadSeq=N&CheckSum=C
//        a statistics file -> LogSrvUploadFileRsp with the highest sequence held
//   POST /logsrv/api/event_report?AccessToken=T&DeviceID=D&CheckSum=C
//        a realtime batch of statistics records -> LogSrvEventReportRsp
//
// Statistics go in only whole: the checksum (the MD5 of the application's id and secret, the
// token, the device and, for files, the sequence) must match, a file's sequence must be the next
// one of its device, and every record must parse. A status fault on these two paths refuses the
// request before it is looked at, as a failing server would; other faults spoil the answer to a
// request that was taken.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "corvane/proto/error.pb.h"
#include "corvane/proto/logsrv_api.pb.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class DevServer;

// One record of the statistics framing.
struct StatRecord {
  int32_t version = 0, type = 0, subType = 0;
  std::string body;
};

struct StatUpload {
  std::string deviceId;
  int64_t sequence = 0;
  std::vector<StatRecord> records;
};

struct RealtimeBatch {
  std::string deviceId;
  std::vector<StatRecord> records;
};

struct LogUpload {
  std::string uid, platform, env, fileCheckSum, fileName, file;
  bool checkSumMatches = false;
};

class LogServer {
 public:
  static constexpr const char* kRoot = "/logsrv/api";

  // Empty id and secret accept any application; otherwise both must match.
  void SetApplication(std::string appId, std::string appSecret);
  // The token that each successful login hands out.
  void SetAccessToken(std::string token);
  // What each next verification answers (DeviceVerifyResult values), one each; once they are used
  // up, a device is accepted: as new with an id of the server's, or as known with its own.
  void QueueVerdicts(std::vector<int> verdicts);
  // Head codes for the next logins that would succeed, one each; 0 lets one through.
  void QueueLoginCodes(std::vector<int> codes);
  // Head codes for the next uploads, such as 10001, one each.
  void QueueUploadCodes(std::vector<int> codes);
  // Put in the login's configuration; absent leaves `Cfg` out.
  void SetPullInterval(std::optional<int64_t> milliseconds);
  // The login's server time, Unix ms; 0 answers with the server's own clock.
  void SetServerTime(int64_t unixMs);
  // The upload window that every pull carries; absent leaves it out.
  void SetClientLogWindow(
      std::optional<quenmoor::corvane::proto::LogSrvClientLogReportConfig> window);

  // The statistics part of each login's configuration; absent leaves statistics off. The pull
  // interval, when set, is added to it.
  void SetStatistics(std::optional<quenmoor::corvane::proto::ConstantConfig> config);
  // The realtime report configuration of each login; absent leaves it out.
  void SetReportConfig(std::optional<quenmoor::corvane::proto::EventReportConfig> config);
  // Detection tasks that each login and each pull carry.
  void SetDetectTasks(std::vector<quenmoor::corvane::proto::NetworkDetectTaskConfig> inLogin,
                      std::vector<quenmoor::corvane::proto::NetworkDetectTaskConfig> inPull);
  // The highest statistics sequence held for a device, which its logins carry as `UploadSeq`.
  void SetUploadSeq(const std::string& deviceId, int64_t sequence);
  int64_t UploadSeq(const std::string& deviceId) const;
  // Every record of a framing, in order; false when the bytes do not end with a whole record.
  static bool ParseStatRecords(std::string_view bytes, std::vector<StatRecord>& records);

  std::vector<quenmoor::corvane::proto::LogSrvVerifyDeviceIDReq> Verifications() const;
  std::vector<quenmoor::corvane::proto::LogSrvLoginReq> Logins() const;
  std::vector<quenmoor::corvane::proto::LogSrvPullReq> Pulls() const;
  std::vector<LogUpload> Uploads() const;
  // The statistics files taken, in the order they came, and the realtime batches.
  std::vector<StatUpload> StatUploads() const;
  std::vector<RealtimeBatch> RealtimeBatches() const;
  // The device ids that verification has handed out or confirmed.
  std::vector<std::string> Devices() const;
  // Requests refused for a bad token, secret, device or body, by path.
  int Refused(const std::string& path) const;

 private:
  friend class DevServer;

  // Adds the routes; the development server applies its faults to their answers.
  void Mount(httplib::Server& server, DevServer& dev);

  std::string VerifyDevice(const std::string& body);
  std::string Login(const std::string& body);
  std::string Pull(const httplib::Request& request);
  std::string Upload(const httplib::Request& request);
  std::string TakeStatFile(const httplib::Request& request);
  std::string TakeBatch(const httplib::Request& request);
  bool TokenFits(const httplib::Request& request) const;
  // The value of a query key as sent, unescaped.
  static std::optional<std::string> Query(const httplib::Request& request, std::string_view key);
  // The checksum of the statistics requests, of the secret that the device logged in with.
  bool CheckSumFits(const httplib::Request& request, const std::string& deviceId,
                    const std::string& sequence) const;
  void Refuse(const std::string& path);

  mutable std::mutex _mutex;
  std::string _appId, _appSecret;
  std::string _token = "dev-token-1";
  std::deque<int> _verdicts, _loginCodes, _uploadCodes;
  std::optional<int64_t> _pullInterval;
  int64_t _serverTime = 0;
  std::optional<quenmoor::corvane::proto::LogSrvClientLogReportConfig> _window;
  int _issued = 0;
  std::vector<std::string> _devices;
  std::vector<quenmoor::corvane::proto::LogSrvVerifyDeviceIDReq> _verifications;
  std::vector<quenmoor::corvane::proto::LogSrvLoginReq> _logins;
  std::vector<quenmoor::corvane::proto::LogSrvPullReq> _pulls;
  std::vector<LogUpload> _uploads;
  std::optional<quenmoor::corvane::proto::ConstantConfig> _statistics;
  std::optional<quenmoor::corvane::proto::EventReportConfig> _reportConfig;
  std::vector<quenmoor::corvane::proto::NetworkDetectTaskConfig> _loginTasks, _pullTasks;
  std::map<std::string, int64_t> _uploadSeqs;
  std::map<std::string, std::pair<std::string, std::string>> _loggedIn;  // device: id, secret
  std::vector<StatUpload> _statUploads;
  std::vector<RealtimeBatch> _batches;
  std::map<std::string, int> _refused;
};

}  // namespace devserver
