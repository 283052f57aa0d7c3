#include "runtime/net/web_socket_client.h"

#include "platform/base/tasks/threads.h"
#include "platform/net/web_socket.h"

namespace Framework {

// Each socket of the transport is one generation; a job of an earlier one, or one that runs after
// Disconnect or the transport's end, finds the generation moved on and does nothing.
struct WebSocketClient::Shared {
  ListenerSlot listener;
  std::atomic<uint64_t> generation = 0;
  WebSocketClient* owner = nullptr;  // set while the transport lives, read under the slot's lock
  uint64_t ended = 0;                // the last generation whose end was reported; main thread

  // Runs `event` on the main thread with the listener, if this socket is still the current one.
  template <class Event>
  static void Post(const std::shared_ptr<Shared>& shared, uint64_t generation, Event event) {
    base::PostToMain([shared, generation, event = std::move(event)] {
      shared->listener.With([&](INetStreamClientImplListener& listener) {
        if (shared->generation == generation && shared->owner) event(listener, *shared->owner);
      });
    });
  }
  // The connection has ended: reported once; later events are not passed on.
  void ReportError(INetStreamClientImplListener& listener, uint64_t of, const std::string& reason) {
    if (std::exchange(ended, of) == of) return;
    listener.OnConnectError(*owner, reason);
  }
};

WebSocketClient::WebSocketClient() : _shared(std::make_shared<Shared>()) { _shared->owner = this; }

WebSocketClient::~WebSocketClient() {
  _shared->listener.Set(nullptr);
  Disconnect();
  // Jobs still queued hold the shared part; with the listener cleared they never use the owner.
  _shared->owner = nullptr;
}

void WebSocketClient::SetListener(INetStreamClientImplListener* listener) {
  _shared->listener.Set(listener);
}

void WebSocketClient::SetParameters(std::shared_ptr<const ClientParameters> parameters) {
  _parameters = std::move(parameters);
}

void WebSocketClient::SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) {
  _builder = std::move(builder);
}

void WebSocketClient::Connect(const std::string& destURI) {
  Disconnect();
  const std::shared_ptr<Shared>& shared = _shared;
  const uint64_t generation = ++shared->generation;
  net::WebSocketEvents events{
      .onOpen =
          [shared, generation] {
            Shared::Post(shared, generation, [](auto& listener, WebSocketClient& client) {
              listener.LogFormat("Connection established");
              listener.OnConnectSuccess(client);
            });
          },
      // A server that closes the socket has ended the connection as surely as a failure has, so
      // the scripts hear of it rather than go on sending into nothing.
      .onClose =
          [shared, generation](uint16_t code, const std::string& message) {
            Shared::Post(
                shared, generation, [shared, generation, code, message](auto& listener, auto&) {
                  const base::Value arguments[] = {base::Value(static_cast<int>(code)),
                                                   base::Value(message)};
                  listener.LogFormat("Connection closed, code {1} {2}", arguments);
                  shared->ReportError(listener, generation,
                                      "closed by the server, code " + std::to_string(code) +
                                          (message.empty() ? "" : " " + message));
                });
          },
      .onError =
          [shared, generation](std::string reason) {
            Shared::Post(shared, generation, [shared, generation, reason](auto& listener, auto&) {
              shared->ReportError(listener, generation, reason);
            });
          },
      // A message that the client cannot take (a frame that does not parse) ends the reading, as
      // on the other transports.
      .onBinary =
          [shared, generation](std::string bytes) {
            Shared::Post(
                shared, generation,
                [shared, generation, bytes = std::move(bytes)](auto& listener, auto& client) {
                  if (shared->ended == generation) return;
                  try {
                    listener.OnReceive(client, bytes.data(), 0, bytes.size());
                  } catch (const base::TracedError& error) {
                    shared->ReportError(listener, generation,
                                        std::string(error.what()) + " " + error.Trace());
                  } catch (const std::exception& error) {
                    shared->ReportError(listener, generation, error.what());
                  }
                });
          },
  };
  auto socket = std::make_shared<net::WebSocket>(destURI, std::move(events));
  {
    std::lock_guard lock(_mutex);
    _address = destURI;
    _socket = socket;
  }
  socket->Open();
}

void WebSocketClient::Disconnect() {
  ++_shared->generation;
  std::shared_ptr<net::WebSocket> socket;
  {
    std::lock_guard lock(_mutex);
    _address.clear();
    socket = std::move(_socket);
  }
  if (socket) socket->Close();
}

base::Task<> WebSocketClient::Send(base::Bytes buffer, size_t offset, size_t count) {
  std::shared_ptr<net::WebSocket> socket;
  {
    std::lock_guard lock(_mutex);
    socket = _socket;
  }
  if (socket && socket->IsOpen()) {
    if (offset > buffer.size()) offset = buffer.size();
    socket->SendBinary(buffer.substr(offset, count));
  }
  return {};
}

}  // namespace Framework
