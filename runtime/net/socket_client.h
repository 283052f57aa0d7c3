// The long connection over TCP: resolves the end point, opens the socket with the options the
// scripts set, gives the connect 3 s, then hands every slice it reads to the listener and writes
// whole buffers on request. It knows nothing of frames.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/base/tasks/cancellation.h"
#include "runtime/net/net_stream_interfaces.h"

namespace net {
class TcpStream;
}

namespace Framework {

class SocketClient : public INetStreamClientImpl,
                     public std::enable_shared_from_this<SocketClient> {
 public:
  static constexpr double kConnectSeconds = 3;

  int ID() const override { return _id; }
  void ID(int value) override { _id = value; }
  // NoDelay true, both buffer sizes 8192, both time-outs 3000 ms.
  void PrepareDefaults(ClientParameters& parameters) override;
  void SetParameters(std::shared_ptr<const ClientParameters> parameters) override;
  void SetListener(INetStreamClientImplListener* listener) override { _listener.Set(listener); }
  void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) override;
  void Connect(const std::string& endPoint) override;
  void Disconnect() override;
  void OnUpdateTick() override {}
  base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) override;

 private:
  static base::Task<> Open(std::shared_ptr<SocketClient> self, std::string endPoint,
                           base::CancelToken token);
  // True while this stream is the one of a connection that nobody has dropped.
  bool IsCurrent(const net::TcpStream* stream) const;
  void ReportError(const std::string& reason);

  std::atomic<int> _id = 0;
  ListenerSlot _listener;
  base::CancelSource _cancel;

  mutable std::mutex _mutex;  // the fields below: written on the main thread, read by the reader
  std::shared_ptr<INetStreamPacketBuilder> _builder;
  std::shared_ptr<const ClientParameters> _parameters;
  std::shared_ptr<net::TcpStream> _stream;
  std::string _host, _address;
  int _port = 0;
};

}  // namespace Framework
