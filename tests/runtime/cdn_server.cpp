/*
 * Answers HTTP requests from a folder and applies the fault, if any, that a test has set for the
 * path. A request is counted, takes its fault, sits out the delay and then gets the fault's
 * status, a 404 or the streamed file. Pool threads and the test's thread share the faults, the
 * counts and the stop flag under one mutex. The condition variable lets the destructor wake the
 * requests that are being held.
 */
#include "tests/runtime/cdn_server.h"

#include <httplib.h>

#include <fstream>

#include "platform/base/system/files.h"

namespace testing_cdn {

CdnServer::CdnServer(std::string folder)
    : _folder(std::move(folder)), _server(std::make_unique<httplib::Server>()) {
  // Enough threads for every transfer that a test holds at once.
  _server->new_task_queue = [] { return new httplib::ThreadPool(32); };
  _server->Get(".*", [this](const httplib::Request& in, httplib::Response& out) {
    const std::string path = in.path;
    {
      // The lock ends with this block because TakeFault and Sleep lock the same mutex, which is
      // not recursive.
      const std::lock_guard lock(_mutex);
      ++_requests[path];
    }
    const std::optional<Fault> fault = TakeFault(path);
    if (fault && fault->delay > 0 && !Sleep(fault->delay)) return;
    if (fault && fault->status) {
      out.status = *fault->status;
      out.set_content("spoiled", "text/plain");
      return;
    }
    // The path starts with a slash, which is cut off to make it relative. One that would leave the
    // folder is answered like a missing file.
    const std::string file = base::paths::Join(_folder, path.substr(1));
    if (!base::paths::StaysInside(path.substr(1)) || !base::files::IsFile(file)) {
      out.status = 404;
      out.set_content("no such file", "text/plain");
      return;
    }
    // Read as it is sent, so that a large file is never held whole.
    auto input = std::make_shared<std::ifstream>(file, std::ios::binary);
    const size_t size = base::files::Size(file);
    // A stall wins over a cut when both are set. The full size is still announced: a cut of 4 in a
    // file of 10 bytes sends 4 under a length of 10.
    const size_t sendable = !fault         ? size
                            : fault->stall ? std::min(*fault->stall, size)
                            : fault->cut   ? std::min(*fault->cut, size)
                                           : size;
    const std::optional<size_t> change = fault ? fault->change : std::nullopt;
    const bool stall = fault && fault->stall;
    auto piece = std::make_shared<std::string>();
    // The provider runs after this handler has returned, so it owns its stream and buffer and
    // copies what it needs from the fault.
    out.set_content_provider(
        size, "application/octet-stream",
        [this, input, piece, sendable, change, stall](size_t offset, size_t length,
                                                      httplib::DataSink& sink) {
          if (offset >= sendable) {
            // Stands for waiting without end; the destructor wakes it.
            if (stall) Sleep(1e9);
            return false;  // closes the connection short of the length
          }
          // At most 65536 bytes go out per call, and the provider is called again for the rest.
          piece->resize(std::min({length, sendable - offset, size_t(1) << 16}));
          input->seekg(static_cast<std::streamoff>(offset));
          input->read(piece->data(), static_cast<std::streamsize>(piece->size()));
          // The offset counts from the start of the body: 70000 falls into a piece that starts at
          // 65536, at index 4464. Inverting every bit guarantees a different byte.
          if (change && *change >= offset && *change < offset + piece->size()) {
            (*piece)[*change - offset] = static_cast<char>(~(*piece)[*change - offset]);
          }
          return sink.write(piece->data(), piece->size());
        });
  });
  // Binding here, before the thread starts, makes the address valid as soon as the constructor
  // returns.
  _address = "http://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
  _thread = std::thread([this] { _server->listen_after_bind(); });
}

CdnServer::~CdnServer() {
  {
    // The flag is set and the sleepers are woken before the server stops; otherwise the join would
    // wait for handlers still held in a stall or delay.
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _server->stop();
  _thread.join();
}

void CdnServer::SetFault(const std::string& path, const Fault& fault) {
  const std::lock_guard lock(_mutex);
  _faults[path] = fault;
}

void CdnServer::ClearFaults() {
  const std::lock_guard lock(_mutex);
  _faults.clear();
}

int CdnServer::Requests(const std::string& path) const {
  const std::lock_guard lock(_mutex);
  const auto found = _requests.find(path);
  return found == _requests.end() ? 0 : found->second;
}

int CdnServer::AllRequests() const {
  const std::lock_guard lock(_mutex);
  int count = 0;
  for (const auto& [path, requests] : _requests) count += requests;
  return count;
}

std::optional<Fault> CdnServer::TakeFault(const std::string& path) {
  const std::lock_guard lock(_mutex);
  const auto found = _faults.find(path);
  if (found == _faults.end()) return std::nullopt;
  // Copied before the countdown, since erasing the entry ends its life. With times at 2, the
  // second request removes the fault but is still spoiled; -1 skips the countdown.
  const Fault fault = found->second;
  if (found->second.times > 0) {
    --found->second.times;
    if (found->second.times == 0) _faults.erase(found);
  }
  return fault;
}

bool CdnServer::Sleep(double seconds) {
  std::unique_lock lock(_mutex);
  // The wait gives up the mutex while it sleeps, so other requests proceed. It yields true once
  // the server is stopping, hence the negation.
  return !_wake.wait_for(lock, std::chrono::duration<double>(seconds),
                         [this] { return _stopping; });
}

}  // namespace testing_cdn
