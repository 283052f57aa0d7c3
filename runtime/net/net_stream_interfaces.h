// The seams of the long connection: the client that scripts drive, the transports it opens (TCP,
// WebSocket, KCP) and the frames it builds. A transport only moves bytes; the client frames,
// queues and reassembles, and hands everything to the scripts on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/data/bytes.h"
#include "platform/base/tasks/task.h"
#include "platform/base/types/value.h"

namespace Framework {

// 0 is stored while no type has been chosen.
enum class ClientType { TCP = 1, WS = 2, KCP = 3 };

enum class NetStreamStatus { Idle = 0, Connecting = 1, Connected = 2, ConnectError = 3 };

// What the scripts set with SetParameter: a boolean or a 32-bit integer under a name. The client
// keeps one map for its whole life and hands it to every transport it makes; it is written on the
// main thread only, between connects, and a transport reads it in Connect.
using ClientParameter = std::variant<bool, int32_t>;
using ClientParameters = std::map<std::string, ClientParameter, std::less<>>;

class INetStreamClientImpl;

// What a transport calls back, from whichever thread it runs on.
class INetStreamClientImplListener {
 public:
  virtual ~INetStreamClientImplListener() = default;

  // Through the client's log, with the connection in front.
  virtual void LogFormat(std::string_view pattern, base::Args args = {}) = 0;
  virtual void OnConnectSuccess(INetStreamClientImpl& client) = 0;
  // An empty reason is not logged. Also for a connection that fails after it was up.
  virtual void OnConnectError(INetStreamClientImpl& client, const std::string& reason) = 0;
  // `bufferLength` bytes from `bufferStartIndex` that arrived in order; the buffer is the
  // transport's again once this returns.
  virtual void OnReceive(INetStreamClientImpl& client, const char* buffer, size_t bufferStartIndex,
                         size_t bufferLength) = 0;
};

// Frames payloads for the wire and cuts them out again. One builder belongs to one client; Build
// runs in its writer, Parse in its reader, one call at a time each.
class INetStreamPacketBuilder {
 public:
  virtual ~INetStreamPacketBuilder() = default;

  virtual bool usingCrypt() const = 0;
  virtual void usingCrypt(bool value) = 0;
  // Absent or empty selects the default key.
  virtual std::optional<std::string> cryptoKey() const = 0;
  virtual void cryptoKey(std::optional<std::string> value) = 0;

  // One whole frame of the payload slice. Throws when it cannot be encrypted.
  virtual base::Bytes Build(const char* buffer, size_t startIndex, size_t length) = 0;
  // The payload of the frame at startIndex, of which `length` bytes are available. Throws
  // "invalid protocol", "incomplete packet" or the cipher's failure.
  virtual base::Bytes Parse(const char* buffer, size_t startIndex, size_t length) = 0;
  // The frame's whole length, or -1 while fewer than a header's bytes are there or the magic is
  // wrong. Throws "invalid protocol" for a length field that no frame can have.
  virtual int64_t TryParsePacketLength(const char* buffer, size_t startIndex, size_t length) = 0;
};

// One connection attempt over one kind of socket. The client makes a new one for every attempt,
// calls ID, SetListener, SetParameters and Connect on the main thread, Send from its writer, and
// finally SetListener(nullptr) and Disconnect.
class INetStreamClientImpl {
 public:
  virtual ~INetStreamClientImpl() = default;

  virtual int ID() const = 0;
  virtual void ID(int value) = 0;
  // Writes the transport's own defaults into the map. The client does not call it, so a transport
  // applies only what the scripts have set.
  virtual void PrepareDefaults(ClientParameters& parameters) = 0;
  virtual void SetParameters(std::shared_ptr<const ClientParameters> parameters) = 0;
  // Null is allowed. Once a call with null has returned, the earlier listener hears nothing more
  // from this transport (see ListenerSlot).
  virtual void SetListener(INetStreamClientImplListener* listener) = 0;
  virtual void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) = 0;
  // Returns at once; the result comes through the listener. May throw for an end point that the
  // transport cannot even begin with.
  virtual void Connect(const std::string& endPoint) = 0;
  // Abandons whatever is under way and closes the socket. Nothing more reaches the listener.
  virtual void Disconnect() = 0;
  // Once a frame on the main thread.
  virtual void OnUpdateTick() = 0;
  // Writes `count` bytes from `offset` as they stand. Ends when the transport has taken them;
  // without an open socket it ends at once, writing nothing. A failed write fails the task.
  virtual base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) = 0;
};

// Holds a transport's listener so that clearing it is final: calls run under the slot's lock, so
// once Set(nullptr) has returned none is running on another thread and none starts. The lock is
// re-entrant, since a listener may act on the transport from inside a call.
class ListenerSlot {
 public:
  void Set(INetStreamClientImplListener* listener) {
    std::lock_guard lock(_mutex);
    _listener = listener;
  }
  // Calls `call(listener)` when one is set; false when none is.
  template <class F>
  bool With(F&& call) const {
    std::lock_guard lock(_mutex);
    if (!_listener) return false;
    call(*_listener);
    return true;
  }

 private:
  mutable std::recursive_mutex _mutex;
  INetStreamClientImplListener* _listener = nullptr;
};

// What the scripts drive.
class INetStreamClient {
 public:
  virtual ~INetStreamClient() = default;

  virtual void Connect(int clientType, const std::string& endPoint) = 0;
  virtual void Disconnect() = 0;
  virtual void Reconnect() = 0;
  virtual void Send(const base::Bytes& data, bool isRaw) = 0;
};

// A new transport of that type, or null for a type that has none.
std::shared_ptr<INetStreamClientImpl> CreateTransport(ClientType type);

}  // namespace Framework
