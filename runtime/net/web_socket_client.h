// The long connection's WebSocket transport: each Send is one binary message to the end point,
// taken as a ws:// or wss:// address, and each binary message received is handed on whole.
// Parameters do not apply to it.
//
// The socket's events are passed to the listener on the main thread, in the order they happened,
// as the other transports' connect results are: so a connection never comes up in the middle of
// a script's callback, and nothing of a socket reaches the listener once Disconnect has run.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/net/net_stream_interfaces.h"

namespace net {
class WebSocket;
}

namespace Framework {

class WebSocketClient : public INetStreamClientImpl {
 public:
  WebSocketClient();
  ~WebSocketClient() override;

  int ID() const override { return _id; }
  void ID(int value) override { _id = value; }
  void PrepareDefaults(ClientParameters&) override {}
  void SetParameters(std::shared_ptr<const ClientParameters> parameters) override;
  void SetListener(INetStreamClientImplListener* listener) override;
  void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) override;
  // Throws for an address that is not an absolute ws:// or wss:// address.
  void Connect(const std::string& destURI) override;
  void Disconnect() override;
  void OnUpdateTick() override {}
  // Queued with the socket when it is open, dropped otherwise; the task has always ended.
  base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) override;

  // What the main thread's jobs share with the transport, which they may outlive.
  struct Shared;

 private:
  std::atomic<int> _id = 0;
  std::shared_ptr<Shared> _shared;
  std::shared_ptr<INetStreamPacketBuilder> _builder;    // kept, never used
  std::shared_ptr<const ClientParameters> _parameters;  // kept, never read

  std::mutex _mutex;  // the writer may send while the main thread disconnects
  std::shared_ptr<net::WebSocket> _socket;
  std::string _address;
};

}  // namespace Framework
