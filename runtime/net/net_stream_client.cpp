/*
 * Runs one connection attempt at a time and carries its results from the transport's threads to
 * the main thread. Open makes and publishes a transport; its listener calls change the status or
 * feed the packet reader, and both append actions that OnUpdate runs in order. Once connected,
 * WriteLoop drains the send queue until the connection is dropped or a write fails. DropConnection
 * is the one way to retire a transport, and IsCurrent lets late calls from a retired one be
 * ignored. _mutex guards the shared state and is not re-entrant, so transports are called and
 * script callbacks run without it.
 */
#include "runtime/net/net_stream_client.h"

#include <unistd.h>

#include "corvane/netstat/net_stat4_long_conn.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "platform/base/system/global.h"
#include "platform/engine/scene/routine.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

// Takes the scripts' raw number and is called before Open validates it, so an unknown type gives
// an empty name instead of failing.
const char* ClientTypeName(int clientType) {
  switch (static_cast<ClientType>(clientType)) {
    case ClientType::TCP:
      return "TCP";
    case ClientType::WS:
      return "WS";
    case ClientType::KCP:
      return "KCP";
  }
  return "";
}

// The table is indexed by the enum's value, so its order must follow NetStreamStatus.
const char* StatusName(NetStreamStatus status) {
  static constexpr const char* kNames[] = {"Idle", "Connecting", "Connected", "ConnectError"};
  return kNames[static_cast<int>(status)];
}

// Ids are never reused in a process, failed attempts included.
struct ConnectionIds {
  // Starts at 1 because 0 is reported for a status without a connection, and LogFor prints only
  // ids above 0.
  std::atomic<int> next = 1;
};

struct ReplacedTransports {
  NetStreamClient::TransportFactory factory;
};

std::string TraceOf(const std::exception& failure) {
  const auto* traced = dynamic_cast<const base::TracedError*>(&failure);
  return traced ? traced->Trace() : std::string();
}

}  // namespace

// Affects the next Open, not a transport that already exists; an empty factory brings
// CreateTransport back.
void NetStreamClient::ReplaceTransports(TransportFactory factory) {
  base::Global<ReplacedTransports>().factory = std::move(factory);
}

// Must run before the first Connect, since Open uses _stat unchecked.
void NetStreamClient::OnWake() {
  Instance = this;
  _self = this;
  _stat = QuenMoor::CorVane::NetStat::NetStatPlugin::GetLongConnectionStat();
  Log("awake");
}

void NetStreamClient::OnDestroy() {
  DropConnection();
  std::lock_guard lock(_mutex);
  // The queued actions hold a bare pointer to this component, so they are discarded rather than
  // left to run.
  _notifyQueue.clear();
}

void NetStreamClient::OnUpdate() {
  std::shared_ptr<INetStreamClientImpl> transport;
  {
    std::lock_guard lock(_mutex);
    transport = _transport;
    // _running is empty here, so the swap also empties the shared queue. Anything queued from now
    // on, by the tick below too, waits for the next frame.
    _running.swap(_notifyQueue);
  }
  // Called outside the lock, because a transport may answer through the listener, which locks
  // _mutex again.
  if (transport) transport->OnUpdateTick();
  // A callback may connect, send or disconnect; what it queues runs in the next frame.
  for (Action& action : _running) {
    // Caught per action, so one failing script callback does not cost the others their turn.
    try {
      action();
    } catch (const std::exception& failure) {
      Debug::LogError(failure.what());
      Log("call to lua action error: {1} \n {2}", failure.what(), TraceOf(failure));
    }
  }
  _running.clear();
}

void NetStreamClient::Connect(int clientType, const std::string& endPoint) {
  Log("Connect to ... {1} : {2}", ClientTypeName(clientType), endPoint);
  // Stored before Open, so that Reconnect can repeat an attempt that failed.
  _clientType = clientType;
  _endPoint = endPoint;
  DropConnection();
  Open();
}

void NetStreamClient::Reconnect() {
  Log("Reconnect");
  DropConnection();
  // After Disconnect the type is 0 and the end point empty, so there is nothing to reopen.
  if (_clientType != 0 && !_endPoint.empty()) Open();
}

void NetStreamClient::Disconnect() {
  Log("Disconnect");
  DropConnection();
  _clientType = 0;
  _endPoint.clear();
  // Here rather than later, so that a Connect right after it cannot be overtaken by it.
  Notify(nullptr, NetStreamStatus::Idle);
}

void NetStreamClient::Send(const base::Bytes& data, bool isRaw) {
  std::shared_ptr<SendQueue> queue;
  {
    // _mutex is held just long enough to copy the pointer; the queue has its own lock, so sending
    // does not hold up status or receive handling.
    std::lock_guard lock(_mutex);
    queue = _sendQueue;
  }
  if (!queue) {
    Log("not connected yet: dropped {1} bytes", static_cast<int64_t>(data.size()));
    return;
  }
  std::lock_guard lock(queue->mutex);
  // Logs from the third waiting payload on: with two already queued, the size is 2 before this one
  // is added.
  if (queue->items.size() > 1)
    Log("add to queue: {1} {2}", static_cast<int64_t>(data.size()), isRaw);
  queue->items.push_back({data, isRaw});
}

void NetStreamClient::SetParameter(const std::string& name, bool value) {
  (*_parameters)[name] = value;
  Log("SetParameter {1} -> {2}", name, value);
}

void NetStreamClient::SetParameter(const std::string& name, int32_t value) {
  (*_parameters)[name] = value;
  Log("SetParameter {1} -> {2:D}", name, value);
}

// Can run ahead of the scripts' callback, which waits for the next OnUpdate.
NetStreamStatus NetStreamClient::status() const {
  std::lock_guard lock(_mutex);
  return _status;
}

void NetStreamClient::LogFormat(std::string_view pattern, base::Args args) {
  LogFor(_connectionId, pattern, args);
}

// The label becomes {0}, which is why callers number from {1}. Process 4120 with connection 3
// gives P4120_C3; with no connection the id is -1 and the label ends at _C.
void NetStreamClient::LogFor(int connectionId, std::string_view pattern, base::Args args) {
  std::string label = "P" + std::to_string(::getpid()) + "_C";
  if (connectionId > 0) label += std::to_string(connectionId);
  std::vector<base::Value> values{base::Value(label)};
  values.insert(values.end(), args.begin(), args.end());
  Debug::LogFormat("[NetStreamClient][{0}] " + std::string(pattern), values);
}

void NetStreamClient::Open() {
  const int id = base::Global<ConnectionIds>().next++;
  const int type = _clientType;
  // Must precede the kUsing lookup, which indexes with type - 1.
  if (type < 1 || type > 3) throw base::ArgumentError("invalid ClientType");
  static constexpr const char* kUsing[] = {"Using SocketClient", "Using WebSocketClient",
                                           "Using KCPClient"};
  Log(kUsing[type - 1]);
  const auto& replaced = base::Global<ReplacedTransports>().factory;
  std::shared_ptr<INetStreamClientImpl> transport =
      replaced ? replaced(static_cast<ClientType>(type))
               : CreateTransport(static_cast<ClientType>(type));
  if (!transport) throw base::ArgumentError("invalid ClientType");
  // A bad port raises here, before anything is under way.
  const auto [host, port] = Utility::ParseEndPoint(_endPoint);
  _stat->SetDestination(id, host, port);

  transport->ID(id);
  transport->SetListener(this);
  transport->SetParameters(_parameters);
  {
    // Published before Connect, since a transport may answer from its own thread before that call
    // returns, and IsCurrent would then discard the answer.
    std::lock_guard lock(_mutex);
    _transport = transport;
    _connectionId = id;
  }
  // Queued ahead of Connect, so that the scripts see Connecting before any result.
  Notify(transport.get(), NetStreamStatus::Connecting);
  _stat->OnStartConnect(id);
  try {
    transport->Connect(_endPoint);
  } catch (const std::exception&) {
    // The local pointer keeps the dropped transport alive, so that its id can still go out with
    // ConnectError.
    DropConnection();
    Notify(transport.get(), NetStreamStatus::ConnectError);
    throw;
  }
}

// Leaves the status alone; callers report the one that fits.
void NetStreamClient::DropConnection() {
  std::shared_ptr<INetStreamClientImpl> transport;
  std::optional<base::CancelSource> cancel;
  {
    std::lock_guard lock(_mutex);
    // The transport is moved out under the lock, so of two simultaneous drops one finds null here
    // and returns.
    if (!_transport) return;
    // Logged before the id is reset, so that the line still names the connection.
    Log("Drop connection");
    transport = std::move(_transport);
    _connectionId = -1;
    cancel = std::exchange(_cancel, std::nullopt);
  }
  if (cancel) cancel->Cancel();  // the writer ends at its next check
  _stat->OnDisconnected(transport->ID());
  // Cleared first, so that nothing the transport still does reaches this client.
  transport->SetListener(nullptr);
  transport->Disconnect();
  // Taken last, with _mutex released: OnReceive locks _receiveMutex first and _mutex second, and
  // holding them the other way round could deadlock. Clearing keeps leftover bytes from being
  // joined to the next stream.
  std::lock_guard lock(_receiveMutex);
  _reader.Clear();
}

bool NetStreamClient::IsCurrent(const INetStreamClientImpl* client) const {
  std::lock_guard lock(_mutex);
  return client && _transport.get() == client;
}

void NetStreamClient::Queue(Action action) {
  std::lock_guard lock(_mutex);
  _notifyQueue.push_back(std::move(action));
}

void NetStreamClient::Notify(const INetStreamClientImpl* client, NetStreamStatus status) {
  std::lock_guard lock(_mutex);
  NotifyLocked(client, status);
}

// The caller holds _mutex. Comparing, storing and queuing in one locked step keeps the callbacks
// in the order of the changes.
void NetStreamClient::NotifyLocked(const INetStreamClientImpl* client, NetStreamStatus status) {
  if (status == _status) return;
  _status = status;
  Log("notify socket status change: {1}", StatusName(status));
  const int id = client ? client->ID() : 0;
  _notifyQueue.push_back([this, id, status] {
    if (onConnectStatusChangeDelegate) {
      onConnectStatusChangeDelegate(id, static_cast<int>(status));
    }
  });
}

void NetStreamClient::OnConnectSuccess(INetStreamClientImpl& client) {
  if (!IsCurrent(&client)) return;
  // Reported first, so that whoever sees the status finds the attempt's record queued.
  _stat->OnConnected(client.ID());
  std::shared_ptr<INetStreamClientImpl> transport;
  base::CancelSource cancel;
  auto queue = std::make_shared<SendQueue>();
  {
    // The status promises that a Send goes out, so the queue that the writer takes from is in
    // place before anyone can read "Connected": one step under the lock.
    std::lock_guard lock(_mutex);
    // Checked again, because the main thread may have dropped the transport since the first test.
    if (_transport.get() != &client) return;
    transport = _transport;
    if (!_cancel) _cancel.emplace();
    cancel = *_cancel;
    _sendQueue = queue;
    NotifyLocked(&client, NetStreamStatus::Connected);
  }
  WriteLoop(_self, transport, cancel, queue, _builder).LogFailure();
}

// Changes the status but leaves the transport current until something drops it.
void NetStreamClient::OnConnectError(INetStreamClientImpl& client, const std::string& reason) {
  if (!IsCurrent(&client)) return;
  _stat->OnConnectError(client.ID());
  if (!reason.empty()) Log("Connect error: {1} ", reason);
  Notify(&client, NetStreamStatus::ConnectError);
}

void NetStreamClient::OnReceive(INetStreamClientImpl& client, const char* buffer,
                                size_t bufferStartIndex, size_t bufferLength) {
  // Locked before IsCurrent, so that a retired transport cannot add bytes after DropConnection has
  // cleared the reader.
  std::lock_guard lock(_receiveMutex);
  if (!IsCurrent(&client)) return;
  const bool taken =
      _reader.Receive(buffer + bufferStartIndex, bufferLength,
                      [&](base::Bytes payload) { NotifyReceive(client, std::move(payload)); });
  if (!taken) OnConnectError(client, "receive buffer full");
}

void NetStreamClient::NotifyReceive(INetStreamClientImpl& client, base::Bytes payload) {
  std::weak_ptr<INetStreamClientImpl> transport;
  {
    std::lock_guard lock(_mutex);
    if (_transport.get() != &client) return;
    transport = _transport;
  }
  Log("notify receive packet {1:D}", static_cast<int64_t>(payload.size()));
  const int id = client.ID();
  // Checked again on the main thread: a packet still waiting when its connection is dropped is not
  // delivered. The weak pointer keeps the queue from holding a retired transport alive.
  Queue([this, transport, id, payload = std::move(payload)] {
    const auto live = transport.lock();
    if (!live || !IsCurrent(live.get())) return;
    if (onReceivePacketBytesDelegate) onReceivePacketBytesDelegate(id, payload);
  });
}

// Payloads go out on the pool, one write after the other, so that they leave as fast as the
// socket takes them; an empty queue is looked at again in the next frame. Only a failure comes
// back to the main thread, to the component. The connection's cancel source ends with its drop.
base::Task<> NetStreamClient::WriteLoop(base::Ref<NetStreamClient> self,
                                        std::shared_ptr<INetStreamClientImpl> transport,
                                        base::CancelSource cancel, std::shared_ptr<SendQueue> queue,
                                        std::shared_ptr<PacketBuilder> builder) {
  const int id = transport->ID();
  // A catch block cannot contain co_await, so the error is copied out and handled after it.
  std::string failure, trace;
  try {
    co_await base::SwitchToPool();
    while (!cancel.IsCancelled()) {
      std::optional<PayloadData> item;
      {
        // Released before any co_await, since the coroutine may resume on another thread.
        std::lock_guard lock(queue->mutex);
        if (!queue->items.empty()) {
          item = std::move(queue->items.front());
          queue->items.pop_front();
        }
      }
      if (!item) {
        co_await engine::NextFrame();
        co_await base::SwitchToPool();
        continue;
      }
      base::Bytes packet;
      const auto size = static_cast<int64_t>(item->data.size());
      if (item->isRaw) {
        LogOf(id, "Send raw data {1} bytes", size);
        packet = std::move(item->data);
      } else {
        packet = builder->Build(item->data.data(), 0, item->data.size());
        LogOf(id, "Send packet data {1} bytes", size);
      }
      // Read beforehand, because argument order is unspecified and the move could empty packet
      // first.
      const size_t count = packet.size();
      co_await transport->Send(std::move(packet), 0, count);
    }
    co_return;
  } catch (const std::exception& error) {
    failure = error.what();
    trace = TraceOf(error);
  }
  co_await base::SwitchToMain();
  // A write that fails because of a drop is no news; whoever dropped the connection reports the
  // status.
  if (cancel.IsCancelled() || !self || !self->IsCurrent(transport.get())) co_return;
  Debug::LogWarning(failure);
  self->Log("Write to socket error: {1} \n {2}", failure, trace);
  self->DropConnection();
  self->Notify(transport.get(), NetStreamStatus::ConnectError);
}

}  // namespace Framework
