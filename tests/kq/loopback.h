// Servers on loopback ports for the kq tests: an HTTP server whose routes the test writes, and a
// black hole that takes connections and never answers.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "platform/base/system/global.h"
#include "platform/base/text/format.h"

namespace kqtest {

class Loopback {
 public:
  ~Loopback() {
    base::ResetProcess();  // closes the connections that the server would wait for
    server.stop();
    if (_thread.joinable()) _thread.join();
  }

  // The root address, "http://127.0.0.1:port".
  std::string Start() {
    const int port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    return base::Format("http://127.0.0.1:{0}", port);
  }

  httplib::Server server;

 private:
  std::thread _thread;
};

// Listens and never accepts: a request to it waits for ever.
class BlackHole {
 public:
  BlackHole() {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_socket, 64) != 0) {
      throw std::runtime_error("the black hole cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    url = base::Format("http://127.0.0.1:{0}/never", ntohs(address.sin_port));
  }
  ~BlackHole() {
    base::ResetProcess();
    close(_socket);
  }

  std::string url;

 private:
  int _socket = -1;
};

}  // namespace kqtest
