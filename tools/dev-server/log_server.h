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

  std::vector<quenmoor::corvane::proto::LogSrvVerifyDeviceIDReq> Verifications() const;
  std::vector<quenmoor::corvane::proto::LogSrvLoginReq> Logins() const;
  std::vector<quenmoor::corvane::proto::LogSrvPullReq> Pulls() const;
  std::vector<LogUpload> Uploads() const;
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
  bool TokenFits(const httplib::Request& request) const;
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
  std::map<std::string, int> _refused;
};

}  // namespace devserver
