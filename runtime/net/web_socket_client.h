// The long connection's WebSocket transport: each Send is one binary message to the end point,
// taken as a ws:// or wss:// address, and each binary message received is handed on whole.
// Parameters do not apply to it.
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
  void SetListener(INetStreamClientImplListener* listener) override { _listener.Set(listener); }
  void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) override;
  // Throws for an address that is not an absolute ws:// or wss:// address.
  void Connect(const std::string& destURI) override;
  void Disconnect() override;
  void OnUpdateTick() override {}
  // Queued with the socket when it is open, dropped otherwise; the task has always ended.
  base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) override;

 private:
  void OnOpen();
  void OnClose(uint16_t code, const std::string& message);
  void OnError(const std::string& reason);
  void OnBinary(const std::string& bytes);
  // Reports the end of the connection once; later events are not passed on.
  void ReportError(INetStreamClientImplListener& listener, const std::string& reason);

  std::atomic<int> _id = 0;
  ListenerSlot _listener;
  std::shared_ptr<INetStreamPacketBuilder> _builder;    // kept, never used
  std::shared_ptr<const ClientParameters> _parameters;  // kept, never read
  std::atomic<bool> _ended = false;  // an error was reported for the current socket

  std::mutex _mutex;  // the writer may send while the main thread disconnects
  std::shared_ptr<net::WebSocket> _socket;
  std::string _address;
};

}  // namespace Framework
