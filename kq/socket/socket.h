// A plain client socket for scripts: it connects to an address and port, sends bytes and collects
// whatever bytes have arrived, with no framing of any kind. Every change of state is one event,
// "e_socket_changed", on the socket itself. It polls the platform socket once a tick of "nb_timer"
// and never holds the main thread; its time-outs are counted in the ticks' time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "kq/event/event_dispatcher.h"
#include "kq/socket/socket_data_cache.h"
#include "platform/base/data/bytes.h"
#include "platform/base/tasks/task.h"

namespace net {
class ClientSocket;
}

namespace kq {

class Timer;

// The numbers are those of the IP header's protocol field.
enum class ProtocolType : int32_t { TCP = 6, UDP = 17 };

class Socket : public EventDispatcher {
 public:
  static std::shared_ptr<Socket> TCP();
  // A connected datagram socket: each Send is one datagram, each datagram one receive chunk.
  static std::shared_ptr<Socket> UDP();

  explicit Socket(ProtocolType type);
  ~Socket() override;

  // Both return at once; the outcome arrives as an event. The url's host may be a name, which is
  // looked up first; its port is the first ":" that one to five digits follow.
  void Connect(const std::string& url);
  void Connect(const std::string& ip, int port);
  // Dispatches nothing. Received bytes that were not retrieved are dropped, and the result of a
  // name lookup still under way is ignored.
  void Disconnect();
  // Without a connection, nothing. What the platform cannot take at once waits for later ticks,
  // up to SendTimeout ms (0 or less: for ever); with Blocking off it is a failure instead.
  void Send(const base::Bytes& data);
  // Every byte received so far, joined in arrival order, or null when there is none.
  std::optional<base::Bytes> Retrieve();

  bool IsConnected() const;
  bool IsDataReceived() const { return !caches.empty(); }
  ProtocolType Type() const { return _type; }
  // Of the current or last attempt; cleared by Disconnect.
  const std::optional<std::string>& IPAddress() const { return _ipAddress; }
  int32_t Port() const { return _port; }

  // Each takes effect at the next connect.
  bool NoDelay = true;  // TCP only
  bool Blocking = true;
  int32_t SendTimeout = 5000;     // ms of a send that makes no progress
  int32_t ReceiveTimeout = 5000;  // ms of silence; 0 or less waits for ever
  int32_t SendBufferSize = 4096;
  int32_t ReceiveBufferSize = 4096;  // also the size of each receive chunk

 private:
  // The settings of the current connection, as they were when it began.
  struct Applied {
    bool blocking = true;
    int32_t sendTimeout = 0;
    int32_t receiveTimeout = 0;
    int32_t chunkSize = 0;
  };

  static base::Task<> Resolve(std::shared_ptr<Socket> self, uint64_t attempt, std::string url);
  // False, having dispatched (2, reason), when an attempt is under way or a connection exists.
  bool MayConnect();
  void ConnectTo(const std::string& address, int port);
  void StartLoop(const std::shared_ptr<net::ClientSocket>& connection);
  void Tick(const std::shared_ptr<net::ClientSocket>& connection, double elapsed);
  void EndAttempt(const std::shared_ptr<net::ClientSocket>& connection);
  // False when the connection ended meanwhile.
  bool Flush(double elapsed);
  void Receive(const std::shared_ptr<net::ClientSocket>& connection, double elapsed);
  void Close(bool keepReceived);
  void FailAttempt(const std::string& message);
  void Fail(const std::string& message);
  void Changed(base::List arguments);
  SocketDataCache TakeChunk();
  void Recycle(SocketDataCache chunk);

  const ProtocolType _type;
  std::optional<std::string> _ipAddress;
  int32_t _port = 0;

  std::shared_ptr<net::ClientSocket> Connection;
  bool isConnecting = false;
  // Only the main thread touches them, so plain queues do.
  std::deque<SocketDataCache> cachePool;  // recycled receive chunks
  std::deque<SocketDataCache> caches;     // received, not yet retrieved, in arrival order

  Applied _applied;
  // Grows with every Connect and Disconnect, so that a continuation can tell it is stale.
  uint64_t _attempt = 0;
  // Weak, since the loop's callback keeps the socket alive while it is connected.
  std::weak_ptr<Timer> _loop;
  std::optional<SocketDataCache> _chunk;  // the next receive goes here
  std::deque<base::Bytes> _unsent;        // TCP: a stream; UDP: one datagram each
  size_t _unsentOffset = 0;               // bytes of the first that went already
  double _silence = 0;                    // ms without a byte received
  double _sendStall = 0;                  // ms without a byte sent while some wait
};

}  // namespace kq
