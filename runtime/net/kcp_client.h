// The long connection over KCP, reliable messages over UDP: the end point must be an IP literal
// and a port. No handshake takes place, so the connection is up once the socket is connected, and
// the server learns the conversation from its first segment. Payloads wait while the send window
// is full; the reader polls the socket without waiting and idles a frame when nothing is there.
// A server that acknowledges none of the engine's resends of a segment has gone, and the
// connection ends with an error. Parameters do not apply to it.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/tasks/cancellation.h"
#include "runtime/net/net_stream_interfaces.h"

namespace Tarnwick {
class UDPSession;
}

namespace Framework {

class KCPClient : public INetStreamClientImpl, public std::enable_shared_from_this<KCPClient> {
 public:
  static constexpr size_t kReadBuffer = 65536;  // bytes handed on at most per receive

  int ID() const override { return _id; }
  void ID(int value) override { _id = value; }
  void PrepareDefaults(ClientParameters&) override {}
  void SetParameters(std::shared_ptr<const ClientParameters> parameters) override;
  void SetListener(INetStreamClientImplListener* listener) override { _listener.Set(listener); }
  void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) override;
  // Throws for a port that is no number; a host that is no IP literal fails the connect.
  void Connect(const std::string& endPoint) override;
  void Disconnect() override;
  // The engine's timed work, once a frame.
  void OnUpdateTick() override;
  // Ends once the engine has taken the slice, waiting frame by frame while the window is full.
  // Fails when the session has lost its socket, or once the connection is dropped.
  base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) override;

  // The session of the connection under way, for tests; null before Connect and after Disconnect.
  std::shared_ptr<Tarnwick::UDPSession> Session() const;

 private:
  static base::Task<> ConnectJob(std::shared_ptr<KCPClient> self,
                                 std::shared_ptr<Tarnwick::UDPSession> session, std::string host,
                                 int port, base::CancelToken token);
  static base::Task<> ReadLoop(std::weak_ptr<KCPClient> self,
                               std::shared_ptr<Tarnwick::UDPSession> session,
                               base::CancelToken token);
  static base::Task<> SendJob(std::shared_ptr<Tarnwick::UDPSession> session, base::Bytes buffer,
                              size_t offset, size_t count, base::CancelToken token);
  // True while this session is the one of a connection that nobody has dropped.
  bool IsCurrent(const Tarnwick::UDPSession* session, const base::CancelToken& token) const;
  void ReportError(const std::string& reason);

  std::atomic<int> _id = 0;
  ListenerSlot _listener;

  mutable std::mutex _mutex;  // the fields below: the main thread writes, the jobs read
  base::CancelSource _cancel;
  std::shared_ptr<INetStreamPacketBuilder> _builder;    // kept, never used
  std::shared_ptr<const ClientParameters> _parameters;  // kept, never read
  std::shared_ptr<Tarnwick::UDPSession> _session;
  std::string _host;
  int _port = 0;
};

}  // namespace Framework
