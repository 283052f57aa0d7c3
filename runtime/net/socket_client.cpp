/*
 * Connect starts the coroutine Open, which resolves the host, creates the stream and ties its
 * events to the listener through a check that the stream is still current. Disconnect clears the
 * listener, cancels and drops the stream, so late events reach nobody. _mutex guards the stream
 * and address fields, and the listener is called outside it.
 */
#include "runtime/net/socket_client.h"

#include "platform/net/tcp_stream.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

// The options that the scripts set, in the order the socket takes them. A value of the wrong
// type is refused by name.
net::TcpStreamOptions OptionsFrom(const ClientParameters& parameters) {
  net::TcpStreamOptions options;
  const auto read = [&]<class T>(std::string_view key, std::optional<T>& into) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return;
    // get_if converts nothing, so true given for ReceiveBufferSize throws rather than counting as
    // 1.
    const T* value = std::get_if<T>(&found->second);
    if (!value) {
      throw base::TypeError("the parameter " + std::string(key) + " must be " +
                            (std::is_same_v<T, bool> ? "a boolean" : "an integer"));
    }
    into = *value;
  };
  read("NoDelay", options.noDelay);
  read("ReceiveBufferSize", options.receiveBufferSize);
  read("SendBufferSize", options.sendBufferSize);
  read("SendTimeout", options.sendTimeout);
  read("ReceiveTimeout", options.receiveTimeout);
  return options;
}

}  // namespace

// Overwrites entries already present, so the scripts' own values have to be set afterwards.
void SocketClient::PrepareDefaults(ClientParameters& parameters) {
  parameters["NoDelay"] = true;
  parameters["ReceiveBufferSize"] = 8192;
  parameters["SendBufferSize"] = 8192;
  parameters["SendTimeout"] = 3000;
  parameters["ReceiveTimeout"] = 3000;
}

void SocketClient::SetParameters(std::shared_ptr<const ClientParameters> parameters) {
  // Open picks the parameters up once per connection; setting them later does not change an open
  // stream.
  std::lock_guard lock(_mutex);
  _parameters = std::move(parameters);
}

void SocketClient::SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) {
  std::lock_guard lock(_mutex);
  _builder = std::move(builder);
}

void SocketClient::Connect(const std::string& endPoint) {
  Open(shared_from_this(), endPoint, _cancel.Token()).LogFailure();
}

// Static and by value, because the coroutine's frame must own what it uses after suspending; self
// keeps the client alive until the end.
base::Task<> SocketClient::Open(std::shared_ptr<SocketClient> self, std::string endPoint,
                                base::CancelToken token) {
  std::shared_ptr<net::TcpStream> stream;
  try {
    const auto [host, port] = Utility::ParseEndPoint(endPoint);
    const std::optional<std::string> address = co_await Utility::ParseIPAddress(host);
    if (token.IsCancelled()) co_return;
    if (!address) {
      self->ReportError(endPoint + " can not convert to ip address");
      co_return;
    }
    std::shared_ptr<const ClientParameters> parameters;
    {
      std::lock_guard lock(self->_mutex);
      self->_host = host;
      self->_port = port;
      self->_address = *address;
      parameters = self->_parameters;
    }
    const net::TcpStreamOptions options =
        parameters ? OptionsFrom(*parameters) : net::TcpStreamOptions();
    // Checked before the cast to 16 bits, which would turn 65616 into port 80.
    if (port < 0 || port > 65535)
      throw base::ArgumentError("no such port: " + std::to_string(port));
    stream = net::TcpStream::Create(*address, static_cast<uint16_t>(port));
    {
      std::lock_guard lock(self->_mutex);
      // Disconnect cancels under this same lock: either it finds the stored stream and closes it,
      // or the cancellation is seen here and nothing is stored.
      if (token.IsCancelled()) co_return;
      self->_stream = stream;
    }
    // Weak, so that the stream's events do not keep alive the client that owns the stream. The raw
    // pointer is only compared, never dereferenced.
    const std::weak_ptr<SocketClient> weak = self;
    const net::TcpStream* identity = stream.get();
    const auto live = [weak, identity]() -> std::shared_ptr<SocketClient> {
      auto client = weak.lock();
      return client && client->IsCurrent(identity) ? client : nullptr;
    };
    net::TcpStream::Events events;
    // Success is reported before the stream starts reading, so no packet and no read failure can
    // come ahead of it.
    events.connected = [live] {
      if (auto client = live()) {
        client->_listener.With([&](auto& listener) { listener.OnConnectSuccess(*client); });
      }
    };
    // A refusal looks like a time-out to the scripts, as it always has.
    events.connectFailed = [live, endPoint](bool, const std::string&) {
      if (auto client = live()) client->ReportError("connect " + endPoint + " timeout");
    };
    events.received = [live](const char* data, size_t size) {
      if (auto client = live()) {
        client->_listener.With([&](auto& listener) { listener.OnReceive(*client, data, 0, size); });
      }
    };
    events.readFailed = [live](const std::string& error) {
      if (auto client = live()) client->ReportError(error);
    };
    stream->Connect(options, kConnectSeconds, std::move(events));
  } catch (const base::Cancelled&) {
  } catch (const std::exception& failure) {
    if (stream) stream->Close();
    // A bad end point, port or option also ends here, reported as a connect error; after a
    // Disconnect the failure stays silent.
    if (!token.IsCancelled()) self->ReportError(failure.what());
  }
}

bool SocketClient::IsCurrent(const net::TcpStream* stream) const {
  std::lock_guard lock(_mutex);
  return !_cancel.IsCancelled() && _stream.get() == stream;
}

void SocketClient::ReportError(const std::string& reason) {
  _listener.With([&](auto& listener) { listener.OnConnectError(*this, reason); });
}

void SocketClient::Disconnect() {
  _listener.With([](auto& listener) { listener.LogFormat("[SocketClient] Disconnect"); });
  _listener.Set(nullptr);
  std::shared_ptr<net::TcpStream> stream;
  {
    std::lock_guard lock(_mutex);
    _host.clear();
    _address.clear();
    _port = 0;
    // Nothing here undoes the cancellation, so IsCurrent stays false from now on and a new
    // connection needs a new client.
    _cancel.Cancel();
    // Moved out so that Close runs without the lock, which IsCurrent takes too and which is not
    // re-entrant.
    stream = std::move(_stream);
  }
  if (stream) stream->Close();
}

base::Task<> SocketClient::Send(base::Bytes buffer, size_t offset, size_t count) {
  std::shared_ptr<net::TcpStream> stream;
  {
    std::lock_guard lock(_mutex);
    stream = _stream;
  }
  // Without a connected stream the buffer is dropped and no error is raised.
  if (!stream || !stream->IsConnected()) return base::Task<>();
  return stream->Write(std::move(buffer), offset, count);
}

}  // namespace Framework
