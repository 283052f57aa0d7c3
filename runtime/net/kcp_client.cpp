#include "runtime/net/kcp_client.h"

#include <vector>

#include "platform/engine/scene/routine.h"
#include "runtime/net/udp_session.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

// A failure's message and, when it is known, a blank and where it came from.
std::string Described(const std::exception& failure) {
  const auto* traced = dynamic_cast<const base::TracedError*>(&failure);
  if (!traced || traced->Trace().empty()) return failure.what();
  return std::string(failure.what()) + " " + traced->Trace();
}

const char* const kDeadLink =
    "the server acknowledged nothing that was sent to it over the last resends: the link is dead";

}  // namespace

void KCPClient::SetParameters(std::shared_ptr<const ClientParameters> parameters) {
  std::lock_guard lock(_mutex);
  _parameters = std::move(parameters);
}

void KCPClient::SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder> builder) {
  std::lock_guard lock(_mutex);
  _builder = std::move(builder);
}

std::shared_ptr<Tarnwick::UDPSession> KCPClient::Session() const {
  std::lock_guard lock(_mutex);
  return _session;
}

void KCPClient::Connect(const std::string& endPoint) {
  const auto [host, port] = Utility::ParseEndPoint(endPoint);
  auto session = std::make_shared<Tarnwick::UDPSession>();
  std::shared_ptr<Tarnwick::UDPSession> earlier;
  base::CancelToken token;
  {
    std::lock_guard lock(_mutex);
    // A second attempt on one transport abandons the first.
    _cancel.Cancel();
    _cancel = base::CancelSource();
    token = _cancel.Token();
    earlier = std::exchange(_session, session);
    _host = host;
    _port = port;
  }
  if (earlier) base::PostToPool([earlier] { earlier->Close(); });
  ConnectJob(shared_from_this(), session, host, port, token).LogFailure();
}

base::Task<> KCPClient::ConnectJob(std::shared_ptr<KCPClient> self,
                                   std::shared_ptr<Tarnwick::UDPSession> session, std::string host,
                                   int port, base::CancelToken token) {
  co_await base::SwitchToPool();
  try {
    if (!self->IsCurrent(session.get(), token)) co_return;
    session->Connect(host, port);
    if (!self->IsCurrent(session.get(), token)) co_return;
    if (!session->IsConnected()) {
      self->ReportError("connect fail");
      co_return;
    }
    // Success is reported before the reader starts, so that no packet and no read failure can
    // come ahead of it.
    self->_listener.With([&](auto& listener) { listener.OnConnectSuccess(*self); });
    ReadLoop(self, session, token).LogFailure();
  } catch (const std::exception& failure) {
    if (self->IsCurrent(session.get(), token)) self->ReportError(Described(failure));
  }
}

base::Task<> KCPClient::ReadLoop(std::weak_ptr<KCPClient> self,
                                 std::shared_ptr<Tarnwick::UDPSession> session,
                                 base::CancelToken token) {
  std::vector<char> buffer(kReadBuffer);
  const auto live = [&]() -> std::shared_ptr<KCPClient> {
    auto client = self.lock();
    return client && client->IsCurrent(session.get(), token) ? client : nullptr;
  };
  try {
    for (;;) {
      co_await base::SwitchToPool();
      if (!live()) co_return;
      const int count = session->Recv(buffer.data(), 0, buffer.size());
      const auto client = live();
      if (!client) co_return;
      // The engine has given up on a segment: whatever still arrives, nothing sent gets through.
      if (session->IsDead()) {
        client->ReportError(kDeadLink);
        session->Close();  // and stops resending into nothing
        co_return;
      }
      if (count > 0) {
        client->_listener.With([&](auto& listener) {
          listener.OnReceive(*client, buffer.data(), 0, static_cast<size_t>(count));
        });
        continue;
      }
      // Nothing ready, or a failure of the socket or of a datagram: the engine resends what was
      // lost, so the reader tries again in the next frame, until the engine gives up.
      co_await engine::NextFrame();
    }
  } catch (const base::Cancelled&) {
  } catch (const std::exception& failure) {
    // What the listener could not take, such as a frame that does not parse, ends the reading.
    if (const auto client = live()) client->ReportError(Described(failure));
  }
}

void KCPClient::OnUpdateTick() {
  if (const auto session = Session()) session->Update();
}

base::Task<> KCPClient::Send(base::Bytes buffer, size_t offset, size_t count) {
  std::shared_ptr<Tarnwick::UDPSession> session;
  base::CancelToken token;
  {
    std::lock_guard lock(_mutex);
    session = _session;
    token = _cancel.Token();
  }
  return SendJob(std::move(session), std::move(buffer), offset, count, token);
}

base::Task<> KCPClient::SendJob(std::shared_ptr<Tarnwick::UDPSession> session, base::Bytes buffer,
                                size_t offset, size_t count, base::CancelToken token) {
  co_await base::SwitchToPool();
  if (offset > buffer.size() || count > buffer.size() - offset) {
    throw base::ArgumentError("the slice lies outside the buffer");
  }
  for (;;) {
    if (token.IsCancelled()) throw base::Error("the connection is closed");
    if (!session || !session->IsConnected() || count == 0) co_return;
    const int taken = session->Send(buffer.data(), offset, count);
    if (taken > 0) co_return;
    if (taken < 0) throw base::Error("the KCP session has no socket");
    // The window is full: acknowledgements make room as the reader takes them.
    co_await engine::NextFrame();
    co_await base::SwitchToPool();
  }
}

bool KCPClient::IsCurrent(const Tarnwick::UDPSession* session,
                          const base::CancelToken& token) const {
  std::lock_guard lock(_mutex);
  return !token.IsCancelled() && _session.get() == session;
}

void KCPClient::ReportError(const std::string& reason) {
  _listener.With([&](auto& listener) { listener.OnConnectError(*this, reason); });
}

void KCPClient::Disconnect() {
  _listener.Set(nullptr);
  std::shared_ptr<Tarnwick::UDPSession> session;
  {
    std::lock_guard lock(_mutex);
    _host.clear();
    _port = 0;
    _cancel.Cancel();
    session = std::move(_session);
  }
  if (session) base::PostToPool([session] { session->Close(); });
}

}  // namespace Framework
