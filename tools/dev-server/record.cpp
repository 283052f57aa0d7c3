/*
 * Turns what a running development server has gathered into one JSON tree and saves it to disk.
 * Received asks the server for its posts, request counts, log server and store, and hands the log
 * server to LogServerPart, which in turn uses Records for statistics. Bodies are reduced to their
 * length on the way, so the output stays small however much was uploaded. WriteReceived works only
 * on the finished tree and never touches the server, so a caller can take the tree first and write
 * it later.
 */
#include "tools/dev-server/record.h"

#include "corvane/proto/enum.pb.h"
#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "tools/dev-server/dev_server.h"

namespace devserver {
namespace {

namespace proto = quenmoor::corvane::proto;

int64_t SizeOf(const std::string& bytes) { return static_cast<int64_t>(bytes.size()); }

base::List Records(const std::vector<StatRecord>& records) {
  base::List list;
  for (const StatRecord& record : records) {
    // A number that the enumeration does not know is written as its decimal text, so "type" is a
    // string either way and an unknown record still shows up.
    const std::string name =
        proto::RecordType_IsValid(record.type)
            ? proto::RecordType_Name(static_cast<proto::RecordType>(record.type))
            : std::to_string(record.type);
    list.push_back(base::Map{{"type", name},
                             {"subType", static_cast<int64_t>(record.subType)},
                             {"size", SizeOf(record.body)}});
  }
  return list;
}

base::Map LogServerPart(const LogServer& logServer) {
  base::List verifications, logins, pulls, clientLogs, files, batches;
  for (const auto& request : logServer.Verifications()) {
    verifications.push_back(
        base::Map{{"deviceId", request.deviceid()}, {"osVersion", request.osversion()}});
  }
  for (const auto& request : logServer.Logins()) {
    logins.push_back(base::Map{{"appId", request.appid()},
                               {"deviceId", request.deviceid()},
                               {"appVersion", request.appinfo().versionname()}});
  }
  for (const auto& request : logServer.Pulls()) {
    pulls.push_back(base::Map{{"uid", request.uid()}, {"platform", request.platform()}});
  }
  for (const LogUpload& upload : logServer.Uploads()) {
    clientLogs.push_back(base::Map{{"uid", upload.uid},
                                   {"platform", upload.platform},
                                   {"fileName", upload.fileName},
                                   {"size", SizeOf(upload.file)},
                                   {"checkSumMatches", upload.checkSumMatches}});
  }
  for (const StatUpload& upload : logServer.StatUploads()) {
    files.push_back(base::Map{{"deviceId", upload.deviceId},
                              {"sequence", upload.sequence},
                              {"records", Records(upload.records)}});
  }
  for (const RealtimeBatch& batch : logServer.RealtimeBatches()) {
    batches.push_back(base::Map{{"deviceId", batch.deviceId}, {"records", Records(batch.records)}});
  }
  // Holds only paths refused at least once: a missing key means zero, and with no refusals the map
  // is empty. The log server is asked path by path, so a path outside this list does not appear
  // even if it was refused.
  base::Map refused;
  for (const char* path :
       {"verify_device", "login", "pull", "client_log_report", "log_report", "event_report"}) {
    const int count = logServer.Refused(path);
    if (count > 0) refused[path] = static_cast<int64_t>(count);
  }
  return base::Map{{"verifications", verifications},
                   {"logins", logins},
                   {"pulls", pulls},
                   {"clientLogs", clientLogs},
                   {"statisticsFiles", files},
                   {"realtimeBatches", batches},
                   {"refused", refused}};
}

}  // namespace

base::Map Received(DevServer& server) {
  base::List posts, objects;
  for (const Posted& posted : server.Received()) {
    posts.push_back(base::Map{
        {"path", posted.path}, {"contentType", posted.contentType}, {"size", SizeOf(posted.body)}});
  }
  base::Map requests;
  for (const auto& [path, count] : server.RequestCounts()) {
    requests[path] = static_cast<int64_t>(count);
  }
  for (const auto& [key, size] : server.Store().Sizes()) {
    objects.push_back(base::Map{{"key", key}, {"size", static_cast<int64_t>(size)}});
  }
  // These keys, and those in LogServerPart, are what a checking script looks up, so renaming one
  // breaks its readers.
  return base::Map{{"requests", requests},
                   {"posts", posts},
                   {"logServer", LogServerPart(server.LogSrv())},
                   {"store", objects}};
}

void WriteReceived(const base::Map& received, const std::string& path) {
  // The suffix keeps the temporary file in the target's own directory: "out/received.json" is
  // first written as "out/received.json.part", then moved over.
  const std::string temporary = path + ".part";
  base::files::Write(temporary, base::ToJson(received, true) + "\n");
  base::files::Move(temporary, path);
}

}  // namespace devserver
