/*
 * An HTTP server on the loopback address that hands out a folder's files, records posted bodies,
 * keeps stored objects and spoils answers on request. Faults are set per path, by direct call or
 * over the /_dev routes; a handler takes its path's fault first and then lets it shape the answer.
 * Handlers and callers share the faults, counts and recorded posts under one mutex, and a
 * condition variable cuts short delays and stalls when the server stops.
 */
#include "tools/dev-server/dev_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"

namespace devserver {
namespace {

std::string TypeOf(const std::string& path) {
  const std::string extension = base::paths::Extension(path);
  if (extension == ".txt") return "text/plain";
  if (extension == ".json") return "application/json";
  return "application/octet-stream";
}

}  // namespace

DevServer::DevServer(std::string cdnFolder)
    : _folder(std::move(cdnFolder)), _server(std::make_unique<httplib::Server>()) {
  using httplib::Request, httplib::Response;
  // An idle connection holds up Stop for this long.
  _server->set_keep_alive_timeout(1);
  _server->Post("/_dev/fault", [this](const Request& request, Response& response) {
    std::map<std::string, std::string> words;
    for (const auto& [key, value] : request.params) words[key] = value;
    // Extracting the path leaves only the fault's own words for ParseFault.
    const auto path = words.extract("path");
    try {
      if (path.empty()) throw std::invalid_argument("fault: no path");
      SetFault(path.mapped(), ParseFault(words));
      response.set_content("ok\n", "text/plain");
    } catch (const std::invalid_argument& error) {
      response.status = 400;
      response.set_content(std::string(error.what()) + "\n", "text/plain");
    }
  });
  _server->Post("/_dev/clear", [this](const Request&, Response& response) {
    ClearFaults();
    response.set_content("ok\n", "text/plain");
  });
  _server->Get("/_dev/received", [this](const Request&, Response& response) {
    base::List list;
    for (const Posted& posted : Received()) {
      list.push_back(base::Map{{"path", posted.path},
                               {"contentType", posted.contentType},
                               {"size", static_cast<int64_t>(posted.body.size())}});
    }
    response.set_content(base::ToJson(list, true) + "\n", "application/json");
  });
  // The number is a zero-based index into the list that /_dev/received gives, in order of
  // recording: 0 is the first post.
  _server->Get(R"(/_dev/received/(\d+))", [this](const Request& request, Response& response) {
    const std::vector<Posted> received = Received();
    const size_t index = std::stoul(request.matches[1]);
    if (index >= received.size()) {
      response.status = 404;
      return;
    }
    response.set_content(received[index].body, received[index].contentType);
  });
  _logServer.Mount(*_server, *this);
  // Matches /post and /post/a, but not /postal.
  _server->Post(R"(/post(/.*)?)",
                [this](const Request& request, Response& response) { Record(request, response); });
  _server->Put(R"(/store/.+)", [this](const Request& request, Response& response) {
    PutObject(request, response);
  });
  // Does not go through TakeFault, so reads of stored objects are neither counted nor spoiled.
  _server->Get(R"(/store/(.+))", [this](const Request& request, Response& response) {
    if (const auto object = _store.Get(request.matches[1])) {
      return response.set_content(*object, "application/octet-stream");
    }
    response.status = 404;
    response.set_content("no such object\n", "text/plain");
  });
  // Must stay last: httplib tries routes in the order they were added, and this pattern would take
  // every other GET.
  _server->Get(R"(/.*)",
               [this](const Request& request, Response& response) { Serve(request, response); });
}

// Destroying a thread that is still joinable would end the process, so Stop joins it first.
DevServer::~DevServer() { Stop(); }

std::string DevServer::Start(int port) {
  {
    // A server stopped before starts again with what it holds, as a restarted one would.
    std::lock_guard lock(_mutex);
    _stopping = false;
  }
  // Port 0 takes any free port. Binding here, before the thread starts, lets a port that is taken
  // be thrown to the caller: the failed bind gives -1.
  const int bound = port == 0 ? _server->bind_to_any_port("127.0.0.1")
                              : (_server->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  // Lets the wait below end if listening fails at once. It is shared because the thread may set it
  // long after Start has returned.
  auto ended = std::make_shared<std::atomic<bool>>(false);
  _thread = std::thread([this, ended] {
    _server->listen_after_bind();
    *ended = true;
  });
  // A stop before the loop runs would be lost, and the loop would then wait for ever.
  while (!_server->is_running() && !*ended) std::this_thread::yield();
  _address = "http://127.0.0.1:" + std::to_string(bound);
  return _address;
}

void DevServer::Stop() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  // Wakes handlers that are in Sleep before the join, which would otherwise wait out their delays.
  _wake.notify_all();
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

void DevServer::SetFault(const std::string& path, const Fault& fault) {
  std::lock_guard lock(_mutex);
  _faults[path] = fault;
}

void DevServer::ClearFaults() {
  std::lock_guard lock(_mutex);
  _faults.clear();
}

std::vector<Posted> DevServer::Received() const {
  std::lock_guard lock(_mutex);
  return _received;
}

// A path never asked for gives 0 and is not added to the counts.
int DevServer::Requests(const std::string& path) const {
  std::lock_guard lock(_mutex);
  const auto found = _requests.find(path);
  return found == _requests.end() ? 0 : found->second;
}

std::map<std::string, int> DevServer::RequestCounts() const {
  std::lock_guard lock(_mutex);
  return _requests;
}

// Counts the request, whether or not a fault is set, and uses up one turn of the fault. With times
// = 2 the first request leaves 1, the second erases the entry, and the third finds none. A fault
// with times = 0 is not counted down and stays until it is replaced or cleared.
std::optional<Fault> DevServer::TakeFault(const std::string& path) {
  std::lock_guard lock(_mutex);
  ++_requests[path];
  const auto found = _faults.find(path);
  if (found == _faults.end()) return std::nullopt;
  // Copied first, since the erase below would destroy the entry.
  Fault fault = found->second;
  if (found->second.times > 0) {
    --found->second.times;
    if (found->second.times == 0) _faults.erase(found);
  }
  return fault;
}

// True when the whole time passed, false when the server is stopping, at once if it already was.
// The wait releases the mutex, so other requests go on meanwhile.
bool DevServer::Sleep(double seconds) {
  std::unique_lock lock(_mutex);
  return !_wake.wait_for(lock, std::chrono::duration<double>(seconds),
                         [this] { return _stopping; });
}

void DevServer::Serve(const httplib::Request& request, httplib::Response& response) {
  const std::optional<Fault> fault = TakeFault(request.path);
  // The path comes from outside: it must stay inside the folder.
  const std::string relative = request.path.substr(1);
  const std::string file = base::paths::Join(_folder, relative);
  // StaysInside comes before IsFile, so a path that leads outside is turned down without touching
  // the disk. For a missing file only the fault's delay and status count, as there is no body to
  // spoil.
  if (_folder.empty() || !base::paths::StaysInside(relative) || !base::files::IsFile(file)) {
    if (fault && fault->delay > 0 && !Sleep(fault->delay)) return;
    response.status = fault && fault->status ? *fault->status : 404;
    response.set_content("not found\n", "text/plain");
    return;
  }
  Answer(base::files::Read(file), TypeOf(file), fault, response);
}

void DevServer::Record(const httplib::Request& request, httplib::Response& response) {
  const std::optional<Fault> fault = TakeFault(request.path);
  {
    std::lock_guard lock(_mutex);
    // Recorded before the answer is spoiled: a client may see a failure for a post that Received
    // does list.
    _received.push_back({request.path, request.get_header_value("Content-Type"), request.body});
  }
  Answer("ok", "text/plain", fault, response);
}

void DevServer::PutObject(const httplib::Request& request, httplib::Response& response) {
  const std::optional<Fault> fault = TakeFault(request.path);
  // Whatever the fault's kind, the object is not stored; without a status of its own the answer is
  // 500.
  if (fault) {
    if (fault->delay > 0 && !Sleep(fault->delay)) return;
    response.status = fault->status.value_or(500);
    response.set_content("fault\n", "text/plain");
    return;
  }
  const StoreAnswer answer = _store.Put(request);
  response.status = answer.status;
  response.set_content(answer.message, "text/plain");
}

// Applies the delay first, then the status, which replaces the body and so leaves change, cut and
// stall without effect.
void DevServer::Answer(const std::string& body, const std::string& type,
                       const std::optional<Fault>& fault, httplib::Response& response) {
  if (!fault) return response.set_content(body, type);
  if (fault->delay > 0 && !Sleep(fault->delay)) return;
  if (fault->status) {
    response.status = *fault->status;
    response.set_content("fault " + std::to_string(*fault->status) + "\n", "text/plain");
    return;
  }
  // Shared with the provider below, which httplib calls after this method has returned.
  auto bytes = std::make_shared<std::string>(body);
  // Flips all bits of one byte, so 0x41 becomes 0xbe and the length stays the same. A position
  // past the end changes nothing.
  if (fault->change && *fault->change < bytes->size()) (*bytes)[*fault->change] ^= '\xff';
  // The announced length stays the whole body's, so a cut or stalled answer is seen as one.
  const size_t end =
      std::min({bytes->size(), fault->cut.value_or(SIZE_MAX), fault->stall.value_or(SIZE_MAX)});
  const bool stall = fault->stall.has_value();
  const double stallSeconds = fault->stallSeconds;
  // httplib calls this again with a growing offset until the announced length is reached. For a
  // body of 100 bytes and a cut at 40, the first call writes 40 bytes and the next, at offset 40,
  // returns false. A stall at 40 does the same but waits stallSeconds before it gives up.
  response.set_content_provider(
      bytes->size(), type,
      [this, bytes, end, stall, stallSeconds](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset < end) return sink.write(bytes->data() + offset, end - offset);
        if (end == bytes->size()) return true;
        if (stall) Sleep(stallSeconds);
        return false;  // closes the connection before the announced end
      });
}

}  // namespace devserver
