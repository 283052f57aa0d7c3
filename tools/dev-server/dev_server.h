// The other side of the client on loopback, for development and tests: a CDN that serves a folder
// (the one `pack --cdn` fills) and a plain endpoint that records what is posted to it. A test
// orders faults per path, from here or over HTTP, and so sees how the client takes them.
//
//   GET  /<path>                 a file below the CDN folder
//   POST /post/<anything>        recorded; answers 200 "ok"
//   POST /_dev/fault             the form path=P&KEY=VALUE... orders a fault (keys as in Fault)
//   POST /_dev/clear             clears every fault
//   GET  /_dev/received          the recorded posts, as JSON; /_dev/received/N gives the Nth body
//   POST /logsrv/api/...         the log server (log_server.h)
//   PUT  /store/<bucket>/<key>   the object store (object_store.h); GET gives the object back
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/dev-server/fault.h"
#include "tools/dev-server/log_server.h"
#include "tools/dev-server/object_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

struct Posted {
  std::string path, contentType, body;
};

class DevServer {
 public:
  // An empty folder serves nothing but the posts.
  explicit DevServer(std::string cdnFolder);
  // Stops, releasing any stalled answer first.
  ~DevServer();

  // Listens on 127.0.0.1 (`port` 0 picks a free one) and gives the root, "http://127.0.0.1:port".
  // Throws std::runtime_error when the port is taken. After Stop it may start again, on the same
  // port, with what it holds.
  std::string Start(int port = 0);
  void Stop();
  const std::string& Address() const { return _address; }

  // Any thread. A new fault for a path replaces the old one.
  void SetFault(const std::string& path, const Fault& fault);
  void ClearFaults();

  // The log server's state: what it answers and what it was sent.
  LogServer& LogSrv() { return _logServer; }

  std::vector<Posted> Received() const;
  ObjectStore& Store() { return _store; }
  // Requests for the path so far, spoiled or not.
  int Requests(const std::string& path) const;
  // The same for every path asked for so far.
  std::map<std::string, int> RequestCounts() const;

 private:
  friend class LogServer;

  void Serve(const httplib::Request& request, httplib::Response& response);
  void Record(const httplib::Request& request, httplib::Response& response);
  // A faulted PUT is answered with the fault and stores nothing.
  void PutObject(const httplib::Request& request, httplib::Response& response);
  // Takes one use of the path's fault, if it has one.
  std::optional<Fault> TakeFault(const std::string& path);
  // Waits for the time or for Stop, whichever comes first. False when stopped.
  bool Sleep(double seconds);
  void Answer(const std::string& body, const std::string& type, const std::optional<Fault>& fault,
              httplib::Response& response);

  std::string _folder, _address;
  LogServer _logServer;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  std::map<std::string, Fault> _faults;
  std::map<std::string, int> _requests;
  std::vector<Posted> _received;
  ObjectStore _store;
};

}  // namespace devserver
