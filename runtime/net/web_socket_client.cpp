#include "runtime/net/web_socket_client.h"

#include "platform/net/web_socket.h"

namespace Framework {

WebSocketClient::WebSocketClient() = default;

WebSocketClient::~WebSocketClient() {
  _listener.Set(nullptr);
  Disconnect();
}

void WebSocketClient::SetParameters(std::shared_ptr<const ClientParameters> parameters) {
  _parameters = std::move(parameters);
}

void WebSocketClient::SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) {
  _builder = std::move(builder);
}

void WebSocketClient::Connect(const std::string& destURI) {
  Disconnect();
  // The socket's events run on its I/O thread and end before its Close returns, so `this`, which
  // closes it before it goes, outlives them.
  auto socket = std::make_shared<net::WebSocket>(
      destURI,
      net::WebSocketEvents{
          .onOpen = [this] { OnOpen(); },
          .onClose = [this](uint16_t code, std::string message) { OnClose(code, message); },
          .onError = [this](std::string reason) { OnError(reason); },
          .onBinary = [this](std::string bytes) { OnBinary(bytes); },
      });
  {
    std::lock_guard lock(_mutex);
    _address = destURI;
    _socket = socket;
    _ended = false;
  }
  socket->Open();
}

void WebSocketClient::Disconnect() {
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

void WebSocketClient::OnOpen() {
  _listener.With([&](INetStreamClientImplListener& listener) {
    listener.LogFormat("Connection established");
    listener.OnConnectSuccess(*this);
  });
}

// A server that closes the socket has ended the connection as surely as a failure has, so the
// scripts hear of it rather than keep sending into nothing.
void WebSocketClient::OnClose(uint16_t code, const std::string& message) {
  _listener.With([&](INetStreamClientImplListener& listener) {
    const base::Value arguments[] = {base::Value(static_cast<int>(code)), base::Value(message)};
    listener.LogFormat("Connection closed, code {1} {2}", arguments);
    ReportError(listener, "closed by the server, code " + std::to_string(code) +
                              (message.empty() ? "" : " " + message));
  });
}

void WebSocketClient::OnError(const std::string& reason) {
  _listener.With([&](INetStreamClientImplListener& listener) { ReportError(listener, reason); });
}

// A message that the client cannot take (a frame that does not parse, a full cache) ends the
// connection's reading, as on the other transports: nothing after it is passed on.
void WebSocketClient::OnBinary(const std::string& bytes) {
  if (_ended) return;
  _listener.With([&](INetStreamClientImplListener& listener) {
    try {
      listener.OnReceive(*this, bytes.data(), 0, bytes.size());
    } catch (const base::TracedError& error) {
      ReportError(listener, std::string(error.what()) + " " + error.Trace());
    } catch (const std::exception& error) {
      ReportError(listener, error.what());
    }
  });
}

void WebSocketClient::ReportError(INetStreamClientImplListener& listener,
                                  const std::string& reason) {
  if (_ended.exchange(true)) return;
  listener.OnConnectError(*this, reason);
}

}  // namespace Framework
