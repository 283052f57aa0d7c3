/*
 * Plays the log server's part: it hands out device ids, logs devices in, answers pulls and takes
 * uploaded logs and statistics. Mount binds each path to a method that decodes the request, checks
 * it against the state a test has set, records it and gives back an encoded answer, which
 * DevServer then sends with any fault applied. A client has to go through these in order: only a
 * verified device can log in, and only a logged-in one can send statistics. HTTP handlers and
 * tests run on different threads, so one mutex guards all of the state.
 */
#include "tools/dev-server/log_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "platform/base/data/digest.h"
#include "tools/dev-server/dev_server.h"

namespace devserver {
namespace {

namespace proto = quenmoor::corvane::proto;

constexpr int kAuthFailed = proto::ERR_CODE_SERVER_AUTH;

template <class Message>
std::string Encode(const Message& message) {
  std::string bytes;
  message.SerializeToString(&bytes);
  return bytes;
}

// A response holding only a head with that code.
template <class Response>
std::string Failure(int code, const std::string& text) {
  Response response;
  response.mutable_head()->set_code(code);
  response.mutable_head()->set_msg(text);
  return Encode(response);
}

// Queued values are used up one per call, oldest first, and then `otherwise` applies again. With
// {5} queued and 0 otherwise, the calls give 5, 0, 0.
int Next(std::deque<int>& queue, int otherwise) {
  if (queue.empty()) return otherwise;
  const int next = queue.front();
  queue.pop_front();
  return next;
}

// The form's text part, or empty.
std::string Part(const httplib::Request& request, const std::string& name) {
  return request.has_file(name) ? request.get_file_value(name).content : std::string();
}

}  // namespace

// While both are empty, Login takes any application; setting either one turns the check on for
// both.
void LogServer::SetApplication(std::string appId, std::string appSecret) {
  std::lock_guard lock(_mutex);
  _appId = std::move(appId);
  _appSecret = std::move(appSecret);
}

void LogServer::SetAccessToken(std::string token) {
  std::lock_guard lock(_mutex);
  _token = std::move(token);
}

// Adds to what is still queued and does not replace it. The two queues below do the same.
void LogServer::QueueVerdicts(std::vector<int> verdicts) {
  std::lock_guard lock(_mutex);
  _verdicts.insert(_verdicts.end(), verdicts.begin(), verdicts.end());
}

void LogServer::QueueLoginCodes(std::vector<int> codes) {
  std::lock_guard lock(_mutex);
  _loginCodes.insert(_loginCodes.end(), codes.begin(), codes.end());
}

void LogServer::QueueUploadCodes(std::vector<int> codes) {
  std::lock_guard lock(_mutex);
  _uploadCodes.insert(_uploadCodes.end(), codes.begin(), codes.end());
}

void LogServer::SetPullInterval(std::optional<int64_t> milliseconds) {
  std::lock_guard lock(_mutex);
  _pullInterval = milliseconds;
}

// Zero goes back to the real clock in the answers to logins.
void LogServer::SetServerTime(int64_t unixMs) {
  std::lock_guard lock(_mutex);
  _serverTime = unixMs;
}

void LogServer::SetClientLogWindow(std::optional<proto::LogSrvClientLogReportConfig> window) {
  std::lock_guard lock(_mutex);
  _window = std::move(window);
}

void LogServer::SetStatistics(std::optional<proto::ConstantConfig> config) {
  std::lock_guard lock(_mutex);
  _statistics = std::move(config);
}

void LogServer::SetReportConfig(std::optional<proto::EventReportConfig> config) {
  std::lock_guard lock(_mutex);
  _reportConfig = std::move(config);
}

void LogServer::SetDetectTasks(std::vector<proto::NetworkDetectTaskConfig> inLogin,
                               std::vector<proto::NetworkDetectTaskConfig> inPull) {
  std::lock_guard lock(_mutex);
  _loginTasks = std::move(inLogin);
  _pullTasks = std::move(inPull);
}

// The next statistics file from the device must then carry `sequence` + 1.
void LogServer::SetUploadSeq(const std::string& deviceId, int64_t sequence) {
  std::lock_guard lock(_mutex);
  _uploadSeqs[deviceId] = sequence;
}

int64_t LogServer::UploadSeq(const std::string& deviceId) const {
  std::lock_guard lock(_mutex);
  const auto found = _uploadSeqs.find(deviceId);
  return found == _uploadSeqs.end() ? 0 : found->second;
}

std::vector<StatUpload> LogServer::StatUploads() const {
  std::lock_guard lock(_mutex);
  return _statUploads;
}

std::vector<RealtimeBatch> LogServer::RealtimeBatches() const {
  std::lock_guard lock(_mutex);
  return _batches;
}

// Each record is a header of four little-endian 32-bit words, the second being the body's length,
// and then the body: a length of 5 makes a record of 21 bytes. True only when the last record ends
// exactly at the end of the bytes, so empty input is true with no records. On false, `records`
// keeps those read before the bad one.
bool LogServer::ParseStatRecords(std::string_view bytes, std::vector<StatRecord>& records) {
  // Put together byte by byte, so neither the host's byte order nor the alignment of `at` matters.
  const auto word = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
      value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    }
    return static_cast<int32_t>(value);
  };
  size_t at = 0;
  while (bytes.size() - at >= 16) {
    const int32_t length = word(at + 4);
    // Compares with what is left after the header and does not add to `at`, so a huge length
    // cannot overflow. The loop's condition ensures that the subtraction does not wrap.
    if (length < 0 || bytes.size() - at - 16 < static_cast<size_t>(length)) return false;
    records.push_back({word(at), word(at + 8), word(at + 12),
                       std::string(bytes.substr(at + 16, static_cast<size_t>(length)))});
    at += 16 + static_cast<size_t>(length);
  }
  return at == bytes.size();
}

std::vector<proto::LogSrvVerifyDeviceIDReq> LogServer::Verifications() const {
  std::lock_guard lock(_mutex);
  return _verifications;
}

std::vector<proto::LogSrvLoginReq> LogServer::Logins() const {
  std::lock_guard lock(_mutex);
  return _logins;
}

std::vector<proto::LogSrvPullReq> LogServer::Pulls() const {
  std::lock_guard lock(_mutex);
  return _pulls;
}

std::vector<LogUpload> LogServer::Uploads() const {
  std::lock_guard lock(_mutex);
  return _uploads;
}

std::vector<std::string> LogServer::Devices() const {
  std::lock_guard lock(_mutex);
  return _devices;
}

int LogServer::Refused(const std::string& path) const {
  std::lock_guard lock(_mutex);
  const auto found = _refused.find(path);
  return found == _refused.end() ? 0 : found->second;
}

// The caller holds the mutex. The key is the bare route name, such as "login", and not the whole
// request path.
void LogServer::Refuse(const std::string& path) { ++_refused[path]; }

// The handlers keep references to `dev` and to this object, so both must outlive the server's
// handling of requests.
void LogServer::Mount(httplib::Server& server, DevServer& dev) {
  using httplib::Request, httplib::Response;
  const std::string root = kRoot;
  // Every answer is protobuf; one that cannot be decoded is refused with a 400.
  auto route = [&server, &dev, root](const std::string& name, auto handle) {
    server.Post(root + "/" + name, [&dev, handle](const Request& request, Response& response) {
      // Taken before the request is decoded, so a request answered with a 400 also uses up one of
      // the fault's times. The handler runs even when a status fault is about to replace its
      // answer: a login can then take effect here although the client sees it fail.
      const std::optional<Fault> fault = dev.TakeFault(request.path);
      std::string body;
      try {
        body = handle(request);
      } catch (const std::invalid_argument& error) {
        response.status = 400;
        response.set_content(std::string(error.what()) + "\n", "text/plain");
        return;
      }
      dev.Answer(body, "application/octet-stream", fault, response);
    });
  };
  route("verify_device", [this](const Request& request) { return VerifyDevice(request.body); });
  route("login", [this](const Request& request) { return Login(request.body); });
  route("pull", [this](const Request& request) { return Pull(request); });
  route("client_log_report", [this](const Request& request) { return Upload(request); });
  // A failing server takes nothing, so a status fault comes before the request is looked at.
  auto statRoute = [&server, &dev, root](const std::string& name, auto handle) {
    server.Post(root + "/" + name, [&dev, handle](const Request& request, Response& response) {
      const std::optional<Fault> fault = dev.TakeFault(request.path);
      if (fault && fault->status) return dev.Answer("", "text/plain", fault, response);
      dev.Answer(handle(request), "application/octet-stream", fault, response);
    });
  };
  statRoute("log_report", [this](const Request& request) { return TakeStatFile(request); });
  statRoute("event_report", [this](const Request& request) { return TakeBatch(request); });
}

// A request without an id gets the verdict New, and one with an id gets Update, unless a verdict
// is queued. An id that was not issued here, such as "abc", is answered with Update and a fresh
// "dev-device-N"; an issued one is given back unchanged.
std::string LogServer::VerifyDevice(const std::string& body) {
  proto::LogSrvVerifyDeviceIDReq request;
  if (!request.ParseFromString(body)) throw std::invalid_argument("not a LogSrvVerifyDeviceIDReq");
  std::lock_guard lock(_mutex);
  _verifications.push_back(request);
  const bool known =
      std::find(_devices.begin(), _devices.end(), request.deviceid()) != _devices.end();
  const int otherwise = known || !request.deviceid().empty() ? proto::DeviceVerifyResultUpdate
                                                             : proto::DeviceVerifyResultNew;
  const int verdict = Next(_verdicts, otherwise);
  proto::LogSrvVerifyDeviceIDRsp response;
  response.mutable_head()->set_code(0);
  response.set_verifyresult(static_cast<proto::DeviceVerifyResult>(verdict));
  // Any other queued verdict gives no id and registers no device, so a client without an earlier
  // id is still refused by Login.
  if (verdict == proto::DeviceVerifyResultNew || verdict == proto::DeviceVerifyResultUpdate) {
    // A device it has handed an id to keeps it; any other gets a new one.
    const std::string id = known ? request.deviceid() : "dev-device-" + std::to_string(++_issued);
    if (!known) _devices.push_back(id);
    response.set_deviceid(id);
  }
  return Encode(response);
}

// The checks run in a fixed order: application, device, queued code. A queued code is therefore
// used up only by a login that passes the first two, and only failures of those two count in
// Refused.
std::string LogServer::Login(const std::string& body) {
  proto::LogSrvLoginReq request;
  if (!request.ParseFromString(body)) throw std::invalid_argument("not a LogSrvLoginReq");
  std::lock_guard lock(_mutex);
  // Recorded before the checks, so Logins() also holds the refused ones.
  _logins.push_back(request);
  if ((!_appId.empty() || !_appSecret.empty()) &&
      (request.appid() != _appId || request.appsecret() != _appSecret)) {
    Refuse("login");
    return Failure<proto::LogSrvLoginRsp>(kAuthFailed, "unknown application");
  }
  if (std::find(_devices.begin(), _devices.end(), request.deviceid()) == _devices.end()) {
    Refuse("login");
    return Failure<proto::LogSrvLoginRsp>(kAuthFailed, "unverified device");
  }
  if (const int code = Next(_loginCodes, 0); code != 0) {
    return Failure<proto::LogSrvLoginRsp>(code, "login refused");
  }
  proto::LogSrvLoginRsp response;
  response.mutable_head()->set_code(0);
  response.set_accesstoken(_token);
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  response.set_svrtimestamp(_serverTime != 0 ? _serverTime : now);
  if (_statistics) *response.mutable_cfg() = *_statistics;
  // After the statistics configuration, because that assignment replaces the whole message and
  // would wipe out the interval.
  if (_pullInterval) {
    response.mutable_cfg()->set_pullinterval(*_pullInterval);
    response.mutable_cfg()->set_appid(request.appid());
  }
  if (_reportConfig) *response.mutable_reportcfg() = *_reportConfig;
  for (const auto& task : _loginTasks) *response.add_networkdetecttasklist() = task;
  const auto held = _uploadSeqs.find(request.deviceid());
  // Tells the client the number of the last file taken, 0 for none, so that it can go on from
  // there.
  response.set_uploadseq(held == _uploadSeqs.end() ? 0 : held->second);
  // CheckSumFits needs these two later. A refused login does not get here, so it leaves any
  // earlier entry as it was.
  _loggedIn[request.deviceid()] = {request.appid(), request.appsecret()};
  return Encode(response);
}

// Gives the value of the first pair with that key, as it stands in the target, without
// percent-decoding. "key=" gives an empty string, while a missing key, or one without an equals
// sign, gives nullopt.
std::optional<std::string> LogServer::Query(const httplib::Request& request, std::string_view key) {
  const size_t query = request.target.find('?');
  if (query == std::string::npos) return std::nullopt;
  std::string_view rest = std::string_view(request.target).substr(query + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('&');
    // For the last pair `end` is npos, and substr then takes all that is left.
    const std::string_view pair = rest.substr(0, end);
    const size_t equals = pair.find('=');
    if (equals != std::string_view::npos && pair.substr(0, equals) == key) {
      return std::string(pair.substr(equals + 1));
    }
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return std::nullopt;
}

// The caller holds the mutex. The sum is the MD5 of application id, secret, token, device id and
// sequence, joined without separators, and is compared as text, so the case of the digits counts.
// It uses the token of the moment: after SetAccessToken, a sum made with the old one no longer
// fits. A device that has not logged in never fits.
bool LogServer::CheckSumFits(const httplib::Request& request, const std::string& deviceId,
                             const std::string& sequence) const {
  const auto found = _loggedIn.find(deviceId);
  if (found == _loggedIn.end()) return false;
  const std::string expected =
      base::Md5Hex(found->second.first + found->second.second + _token + deviceId + sequence);
  return Query(request, "CheckSum") == expected;
}

bool LogServer::TokenFits(const httplib::Request& request) const {
  // The client sends the token as it is, unencoded, so it is compared with the raw query.
  const size_t query = request.target.find('?');
  if (query == std::string::npos) return false;
  std::string_view rest = std::string_view(request.target).substr(query + 1);
  while (!rest.empty()) {
    const size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    // The first AccessToken pair decides, and 12 is the length of "AccessToken=". While no token
    // is set nothing fits, not even an empty value.
    if (pair.substr(0, 12) == "AccessToken=") return !_token.empty() && pair.substr(12) == _token;
    if (end == std::string_view::npos) break;
    rest = rest.substr(end + 1);
  }
  return false;
}

std::string LogServer::Pull(const httplib::Request& request) {
  proto::LogSrvPullReq pull;
  if (!pull.ParseFromString(request.body)) throw std::invalid_argument("not a LogSrvPullReq");
  std::lock_guard lock(_mutex);
  if (!TokenFits(request)) {
    Refuse("pull");
    return Failure<proto::LogSrvPullRsp>(kAuthFailed, "bad access token");
  }
  // Only pulls with the right token are recorded, unlike logins.
  _pulls.push_back(pull);
  proto::LogSrvPullRsp response;
  response.mutable_head()->set_code(0);
  if (_window) *response.mutable_clientlogcfg() = *_window;
  for (const auto& task : _pullTasks) *response.add_networkdetecttasklist() = task;
  return Encode(response);
}

std::string LogServer::Upload(const httplib::Request& request) {
  // Checked before the token, so a request that is no such form gets a 400 and is not counted as
  // refused.
  if (!request.is_multipart_form_data() || !request.has_file("LogFile")) {
    throw std::invalid_argument("not a client log form");
  }
  std::lock_guard lock(_mutex);
  if (!TokenFits(request)) {
    Refuse("client_log_report");
    return Failure<proto::LogSrvClientLogReportRsp>(kAuthFailed, "bad access token");
  }
  const httplib::MultipartFormData file = request.get_file_value("LogFile");
  LogUpload upload{Part(request, "UID"), Part(request, "Platform"),
                   Part(request, "Env"), Part(request, "FileCheckSum"),
                   file.filename,        file.content};
  // The middle sixteen of the MD5's hexadecimal digits, of the bytes as they were stored.
  upload.checkSumMatches = base::Md5Hex(file.content).substr(8, 16) == upload.fileCheckSum;
  if (!upload.checkSumMatches) {
    Refuse("client_log_report");
    return Failure<proto::LogSrvClientLogReportRsp>(proto::ERR_CODE_SERVER_BAD_PARAM,
                                                    "checksum mismatch");
  }
  // Kept before the code is chosen, so an upload answered with a queued failure code is still in
  // Uploads(). One with a wrong checksum is not kept and uses up no code.
  _uploads.push_back(upload);
  proto::LogSrvClientLogReportRsp response;
  response.mutable_head()->set_code(Next(_uploadCodes, 0));
  return Encode(response);
}

}  // namespace devserver

namespace devserver {

// Takes the files of a device strictly in sequence. With 4 held, file 5 is taken and 5 becomes the
// held number; 4 again is answered as already reported, and 7 as a gap. Those answers carry the
// held number in `seq`, so the client can tell which file comes next.
std::string LogServer::TakeStatFile(const httplib::Request& request) {
  std::lock_guard lock(_mutex);
  const std::string deviceId = Query(request, "DeviceID").value_or("");
  const std::string sequence = Query(request, "UploadSeq").value_or("");
  if (!TokenFits(request) || !CheckSumFits(request, deviceId, sequence)) {
    Refuse("log_report");
    return Failure<proto::LogSrvUploadFileRsp>(kAuthFailed, "bad access token or checksum");
  }
  // Creates the entry with 0 for a new device, whose first file must then be number 1.
  int64_t& held = _uploadSeqs[deviceId];
  proto::LogSrvUploadFileRsp response;
  response.mutable_head()->set_code(0);
  int64_t number = 0;
  try {
    size_t used = 0;
    number = std::stoll(sequence, &used);
    // stoll accepts "12x" as 12, so the count of characters used is checked too. The throw lands
    // in the catch just below and becomes a protobuf answer, which matters because the statistics
    // routes do not turn exceptions into a 400.
    if (used != sequence.size()) throw std::invalid_argument("sequence");
  } catch (const std::exception&) {
    Refuse("log_report");
    return Failure<proto::LogSrvUploadFileRsp>(proto::ERR_CODE_SERVER_BAD_PARAM, "bad sequence");
  }
  std::vector<StatRecord> records;
  // Tested before the body is parsed, so a repeated file gets this answer whatever it holds. It
  // does not count as refused, since a client that lost the first answer rightly sends the file
  // again.
  if (number <= held) {
    response.mutable_head()->set_code(proto::ERR_CODE_LOG_ALREADY_REPORTED);
    response.mutable_head()->set_msg("already reported");
  } else if (number != held + 1) {
    Refuse("log_report");
    response.mutable_head()->set_code(proto::ERR_CODE_SERVER_BAD_PARAM);
    response.mutable_head()->set_msg("sequence gap");
  } else if (!ParseStatRecords(request.body, records)) {
    Refuse("log_report");
    response.mutable_head()->set_code(proto::ERR_CODE_SERVER_BAD_PARAM);
    response.mutable_head()->set_msg("the file does not end with a whole record");
  } else {
    // Moves on only when the whole body has parsed, so a file refused for its contents can be sent
    // again under the same number.
    held = number;
    _statUploads.push_back({deviceId, number, std::move(records)});
  }
  response.set_seq(held);
  return Encode(response);
}

// Batches carry no sequence number, so the checksum is made with an empty one and a batch sent
// twice is recorded twice.
std::string LogServer::TakeBatch(const httplib::Request& request) {
  std::lock_guard lock(_mutex);
  const std::string deviceId = Query(request, "DeviceID").value_or("");
  if (!TokenFits(request) || !CheckSumFits(request, deviceId, "")) {
    Refuse("event_report");
    return Failure<proto::LogSrvEventReportRsp>(kAuthFailed, "bad access token or checksum");
  }
  std::vector<StatRecord> records;
  // ParseStatRecords accepts empty input, so an empty batch has to be refused here.
  if (request.body.empty() || !ParseStatRecords(request.body, records)) {
    Refuse("event_report");
    return Failure<proto::LogSrvEventReportRsp>(proto::ERR_CODE_SERVER_BAD_PARAM,
                                                "not whole records");
  }
  _batches.push_back({deviceId, std::move(records)});
  proto::LogSrvEventReportRsp response;
  response.mutable_head()->set_code(0);
  // The count of batches from all devices together, unlike the number held per device for files.
  response.set_seq(static_cast<int64_t>(_batches.size()));
  return Encode(response);
}

}  // namespace devserver
