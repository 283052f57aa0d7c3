// A CDN on loopback for the tests: it serves the files below a folder, and spoils the answers for
// a path in the ways that a test orders. Kept apart so that the development server can take its
// place once it is part of the tree.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testing_cdn {

struct Fault {
  std::optional<int> status;  // answer with this status instead
  double delay = 0;           // seconds of silence before the answer (until the server stops)
  // Send this many bytes of the body, then hold the connection until the server stops.
  std::optional<size_t> stall;
  std::optional<size_t> cut;     // send this many bytes of the announced body, then close
  std::optional<size_t> change;  // the offset of a body byte to invert
  int times = -1;                // how many requests it spoils; -1 for all of them
};

class CdnServer {
 public:
  explicit CdnServer(std::string folder);
  ~CdnServer();

  // "http://127.0.0.1:port"
  const std::string& Address() const { return _address; }

  // Any thread. A new fault for a path replaces the old one.
  void SetFault(const std::string& path, const Fault& fault);
  void ClearFaults();
  // Requests for the path so far, spoiled or not.
  int Requests(const std::string& path) const;
  int AllRequests() const;

 private:
  std::optional<Fault> TakeFault(const std::string& path);
  bool Sleep(double seconds);  // false when the server stops first

  std::string _folder, _address;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  std::map<std::string, Fault> _faults;
  std::map<std::string, int> _requests;
};

}  // namespace testing_cdn
