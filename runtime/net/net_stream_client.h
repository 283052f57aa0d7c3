// The long connection that the scripts drive: one transport at a time (TCP, WebSocket or KCP),
// payloads queued for a writer that frames and optionally encrypts them, packets cut out of the
// byte stream, and every answer and status change handed to the scripts on the main thread, in
// the order the transports saw them. It never reconnects by itself and sends no heartbeat.
#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::NetStat {
class NetStat4LongConn;
}

#include "runtime/host/framework_component.h"
#include "runtime/net/net_stream_interfaces.h"
#include "runtime/net/packet_builder.h"
#include "runtime/net/packet_reader.h"

namespace Framework {

struct PayloadData {
  base::Bytes data;
  bool isRaw = false;  // written as it stands, without a frame or the cipher
};

class NetStreamClient : public FrameworkComponent,
                        public INetStreamClient,
                        public INetStreamClientImplListener {
 public:
  static inline base::Ref<NetStreamClient> Instance;

  // (connection id, payload) and (connection id, status), on the main thread.
  base::Function onReceivePacketBytesDelegate;
  base::Function onConnectStatusChangeDelegate;

  // Raises "invalid ClientType" for a type without a transport, and for an end point whose port
  // is no number; either leaves no transport behind.
  void Connect(int clientType, const std::string& endPoint) override;
  void Reconnect() override;
  void Disconnect() override;
  // Dropped before the first connect; otherwise queued for the connection that is, or was last,
  // up.
  void Send(const base::Bytes& data, bool isRaw) override;
  // Taken by the next transport that connects.
  void SetParameter(const std::string& name, bool value);
  void SetParameter(const std::string& name, int32_t value);

  bool usingCrypt() const { return _builder->usingCrypt(); }
  void usingCrypt(bool value) { _builder->usingCrypt(value); }
  std::optional<std::string> cryptoKey() const { return _builder->cryptoKey(); }
  void cryptoKey(std::optional<std::string> value) { _builder->cryptoKey(std::move(value)); }
  NetStreamStatus status() const;

  // Makes the transports in place of the real ones until the process is reset; for tests that
  // feed the client bytes by hand.
  using TransportFactory = std::function<std::shared_ptr<INetStreamClientImpl>(ClientType)>;
  static void ReplaceTransports(TransportFactory factory);

  // Any thread. "[NetStreamClient][P<process>_C<connection>] " in front; the arguments are {1}...
  void LogFormat(std::string_view pattern, base::Args args = {}) override;
  void OnConnectSuccess(INetStreamClientImpl& client) override;
  void OnConnectError(INetStreamClientImpl& client, const std::string& reason) override;
  void OnReceive(INetStreamClientImpl& client, const char* buffer, size_t bufferStartIndex,
                 size_t bufferLength) override;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  // Right after the main-thread queue, so that the scripts' update hooks see this frame's packets.
  int UpdateOrder() const override { return -200; }
  void OnDestroy() override;

 private:
  using Action = std::function<void()>;
  struct SendQueue {
    std::mutex mutex;
    std::deque<PayloadData> items;
  };

  template <class... Ts>
  void Log(std::string_view pattern, const Ts&... args) {
    const base::Value values[] = {base::Value(args)..., base::Value()};
    LogFormat(pattern, {values, sizeof...(Ts)});
  }
  // The same for a given connection, without the component.
  template <class... Ts>
  static void LogOf(int connectionId, std::string_view pattern, const Ts&... args) {
    const base::Value values[] = {base::Value(args)..., base::Value()};
    LogFor(connectionId, pattern, {values, sizeof...(Ts)});
  }
  static void LogFor(int connectionId, std::string_view pattern, base::Args args);

  void Open();
  void DropConnection();
  bool IsCurrent(const INetStreamClientImpl* client) const;
  // Queues the status for the scripts unless it is the one they have.
  void Notify(const INetStreamClientImpl* client, NetStreamStatus status);
  void NotifyLocked(const INetStreamClientImpl* client, NetStreamStatus status);
  void NotifyReceive(INetStreamClientImpl& client, base::Bytes payload);
  void Queue(Action action);
  static base::Task<> WriteLoop(base::Ref<NetStreamClient> self,
                                std::shared_ptr<INetStreamClientImpl> transport,
                                base::CancelSource cancel, std::shared_ptr<SendQueue> queue,
                                std::shared_ptr<PacketBuilder> builder);

  // Made on the main thread when the component wakes, so that a transport's thread can hand a
  // copy to the writer it starts.
  base::Ref<NetStreamClient> _self;
  // Every attempt, success, failure and drop is reported to it, by the transport's id.
  std::shared_ptr<QuenMoor::CorVane::NetStat::NetStat4LongConn> _stat;
  const std::shared_ptr<PacketBuilder> _builder = std::make_shared<PacketBuilder>();
  const std::shared_ptr<ClientParameters> _parameters = std::make_shared<ClientParameters>();
  int _clientType = 0;
  std::string _endPoint;

  mutable std::mutex _mutex;  // the fields below
  NetStreamStatus _status = NetStreamStatus::Idle;
  std::shared_ptr<INetStreamClientImpl> _transport;
  std::atomic<int> _connectionId = -1;  // read by the log without the lock
  std::optional<base::CancelSource> _cancel;
  std::shared_ptr<SendQueue> _sendQueue;
  std::vector<Action> _notifyQueue;

  // The current transport's reader owns it; one reader at a time.
  std::mutex _receiveMutex;
  PacketReader _reader{_builder};
  std::vector<Action> _running;  // main thread: the actions of this frame
};

}  // namespace Framework
