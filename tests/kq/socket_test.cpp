#include "kq/socket/socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "kq/core/gid.h"
#include "kq/event/event.h"
#include "kq/kq_library.h"
#include "platform/base/types/registry.h"
#include "platform/net/name_lookup.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using base::Bytes;
using base::Value;

namespace {

// The other side, on loopback: a listening TCP socket or a bound UDP socket, with blocking calls
// that give up after a few seconds.
class Peer {
 public:
  // A TCP peer that does not listen refuses connections, and holds its port meanwhile.
  explicit Peer(int type, int port = 0, bool listens = true) : _fd(::socket(AF_INET, type, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    bound = ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    socklen_t size = sizeof address;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
    this->port = ntohs(address.sin_port);
    if (type == SOCK_STREAM && listens) ::listen(_fd, 4);
  }
  ~Peer() {
    if (_connection >= 0) ::close(_connection);
    ::close(_fd);
  }

  // TCP: takes the connection that is waiting, if one comes within the time.
  bool Accept(int ms = 5000) {
    if (!Ready(_fd, ms)) return false;
    _connection = ::accept(_fd, nullptr, nullptr);
    return _connection >= 0;
  }
  void Write(std::string_view bytes) const {
    ASSERT_EQ(::send(Data(), bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  // TCP: the next bytes up to `count`, or one datagram; "" when nothing comes in time.
  std::string Read(size_t count = 65536, int ms = 5000) {
    std::string bytes(count, '\0');
    if (!Ready(Data(), ms)) return "";
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t got =
        ::recvfrom(Data(), bytes.data(), count, 0, reinterpret_cast<sockaddr*>(&from), &size);
    // A UDP peer answers whoever wrote last.
    if (_connection < 0) (void)::connect(_fd, reinterpret_cast<sockaddr*>(&from), size);
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
  }
  // TCP: whether the other side closes the connection within the time.
  bool SeesEnd(int ms = 5000) const {
    char byte;
    return Ready(Data(), ms) && ::recv(Data(), &byte, 1, 0) == 0;
  }
  void CloseConnection() {
    ::close(_connection);
    _connection = -1;
  }

  int port = 0;
  bool bound = false;

 private:
  int Data() const { return _connection >= 0 ? _connection : _fd; }
  static bool Ready(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, ms) == 1;
  }

  int _fd;
  int _connection = -1;
};

class SocketTest : public KqTest {
 protected:
  // Time passes only where a test says so: waiting for loopback costs none.
  void Tick(double ms = 0) { Util::Notify(GID::nb_timer, ms); }
  void TickUntil(const std::function<bool()>& condition) {
    RunUntil([&] {
      Tick();
      return condition();
    });
  }

  // A socket whose events are noted as "1", "2,4", "3,message".
  std::shared_ptr<Socket> Watched(std::shared_ptr<Socket> socket) {
    socket->AddEventListener(GID::e_socket_changed, EventHandler([this](Event& event) {
                               std::string text;
                               for (const Value& arg : event.Args.value_or(base::List())) {
                                 text += (text.empty() ? "" : ",") + arg.ToString();
                               }
                               heard.push_back(text);
                             }));
    return socket;
  }
  // Connects a watched TCP socket to the peer and takes the connection there.
  std::shared_ptr<Socket> Connected(Peer& peer, std::shared_ptr<Socket> socket) {
    socket->Connect("127.0.0.1", peer.port);
    TickUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard, std::vector<std::string>{"1"});
    EXPECT_TRUE(peer.Accept());
    heard.clear();
    return socket;
  }
  std::shared_ptr<Socket> Connected(Peer& peer) { return Connected(peer, Watched(Socket::TCP())); }
  void ReceiveUntil(Socket& socket, size_t count, std::string& into) {
    TickUntil([&] {
      if (auto bytes = socket.Retrieve()) into += *bytes;
      return into.size() >= count;
    });
  }

  std::vector<std::string> heard;
};

TEST_F(SocketTest, TcpSendsAndAPeersCloseKeepsWhatArrivedForRetrieve) {
  Peer peer(SOCK_STREAM);
  auto socket = Connected(peer);
  EXPECT_TRUE(socket->IsConnected());
  EXPECT_EQ(socket->IPAddress(), "127.0.0.1");
  EXPECT_EQ(socket->Port(), peer.port);
  EXPECT_EQ(socket->Type(), ProtocolType::TCP);

  socket->Send(Bytes("hello"));
  socket->Send(Bytes(""));
  socket->Send(Bytes(" there"));
  std::string sent;
  while (sent.size() < 11 && !HasFailure()) sent += peer.Read(11 - sent.size());
  EXPECT_EQ(sent, "hello there");

  peer.Write(std::string(10, 'a'));
  TickUntil([&] { return socket->IsDataReceived(); });
  peer.Write(std::string(20, 'b'));
  peer.Write(std::string(5, 'c'));
  peer.CloseConnection();
  TickUntil([&] { return !heard.empty(); });
  EXPECT_EQ(heard, std::vector<std::string>{"3,the peer closed the connection"});
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_EQ(socket->Retrieve(), Bytes(std::string(10, 'a') + std::string(20, 'b') + "ccccc"));
  EXPECT_FALSE(socket->IsDataReceived());
  EXPECT_EQ(socket->Retrieve(), std::nullopt);

  // Idle again.
  heard.clear();
  Connected(peer, socket);
  EXPECT_TRUE(socket->IsConnected());
}

TEST_F(SocketTest, AFrameWithoutDataIsNoFailureUntilTheReceiveTimeout) {
  struct Case {
    int32_t receiveTimeout;
    double silent;  // ms of ticks after the last byte, half as many before it
    bool disconnected;
  };
  for (const Case& c : {Case{1000, 990, false}, Case{1000, 1000, true}, Case{0, 1e7, false}}) {
    SCOPED_TRACE(c.silent);
    heard.clear();
    Peer peer(SOCK_STREAM);
    auto socket = Watched(Socket::TCP());
    socket->ReceiveTimeout = c.receiveTimeout;
    Connected(peer, socket);
    Tick(c.silent / 2);
    peer.Write("x");
    std::string got;
    ReceiveUntil(*socket, 1, got);
    for (int i = 0; i < 10; ++i) Tick(c.silent / 10);
    EXPECT_EQ(socket->IsConnected(), !c.disconnected);
    EXPECT_EQ(heard, c.disconnected ? std::vector<std::string>{"3,Connection timed out"}
                                    : std::vector<std::string>{});
    // A connected socket lives on while it is connected, and would hear its peer go.
    socket->Disconnect();
  }
}

TEST_F(SocketTest, FailedAttemptsLeaveTheSocketIdle) {
  const Peer refusing(SOCK_STREAM, 0, false);
  const int closedPort = refusing.port;
  // Ports of the form n + 65536 with n free for the test, to see that they never wrap to n.
  std::unique_ptr<Peer> wrapped;
  for (int port = 20000; port < 34000 && !(wrapped && wrapped->bound); port += 7) {
    wrapped = std::make_unique<Peer>(SOCK_STREAM, port);
  }
  ASSERT_TRUE(wrapped->bound);
  const std::string beyond = std::to_string(wrapped->port + 65536);

  struct Case {
    std::function<void(Socket&)> connect;
    std::string event;
  };
  const Case cases[] = {
      {[&](Socket& s) { s.Connect("127.0.0.1", closedPort); }, "2,1,Connection refused"},
      {[&](Socket& s) { s.Connect("127.0.0.1:" + std::to_string(closedPort)); },
       "2,1,Connection refused"},
      {[&](Socket& s) { s.Connect("localhost", 80); }, "2,1,not a numeric address: localhost"},
      {[&](Socket& s) { s.Connect("127.0.0.1", 65536 + wrapped->port); },
       "2,1,port out of range: " + beyond},
      {[&](Socket& s) { s.Connect("127.0.0.1", -1); }, "2,1,port out of range: -1"},
      {[&](Socket& s) { s.Connect("http://127.0.0.1:" + beyond + "/"); },
       "2,1,port out of range: " + beyond},
      {[&](Socket& s) { s.Connect("300.0.0.1:80"); }, "2,1,not an IPv4 address: 300.0.0.1"},
      {[&](Socket& s) { s.Connect("no-such-host.invalid:80"); }, "2,4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    heard.clear();
    auto socket = Watched(Socket::TCP());
    c.connect(*socket);
    TickUntil([&] { return !heard.empty(); });
    Tick();
    EXPECT_EQ(heard, std::vector<std::string>{c.event});
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(socket->IPAddress(), std::nullopt);
    EXPECT_EQ(socket->Port(), 0);
    // Idle again: a new attempt works.
    Peer peer(SOCK_STREAM);
    heard.clear();
    Connected(peer, socket);
    socket->Disconnect();
  }
  EXPECT_FALSE(wrapped->Accept(0));
}

TEST_F(SocketTest, ConnectIsRefusedWhileConnectingOrConnected) {
  Peer peer(SOCK_STREAM);
  auto socket = Watched(Socket::TCP());
  socket->Connect("127.0.0.1", peer.port);
  socket->Connect("127.0.0.1", peer.port + 1);
  socket->Connect("127.0.0.1:1");
  EXPECT_EQ(heard, (std::vector<std::string>{"2,2", "2,2"}));
  TickUntil([&] { return heard.size() == 3; });
  EXPECT_EQ(heard.back(), "1");
  EXPECT_EQ(socket->Port(), peer.port);
  socket->Connect("127.0.0.1", peer.port);
  EXPECT_EQ(heard.back(), "2,3");
  EXPECT_TRUE(peer.Accept());
  EXPECT_FALSE(peer.Accept(0));
}

TEST_F(SocketTest, DisconnectIsQuietDropsDataAndAbandonsALookup) {
  Peer peer(SOCK_STREAM);
  auto socket = Connected(peer);
  peer.Write("unread");
  TickUntil([&] { return socket->IsDataReceived(); });
  socket->Disconnect();
  Tick(10000);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_FALSE(socket->IsDataReceived());
  EXPECT_EQ(socket->Retrieve(), std::nullopt);
  EXPECT_EQ(socket->IPAddress(), std::nullopt);
  EXPECT_EQ(peer.Read(), "");  // the peer sees the end of the stream
  socket->Send(Bytes("into the void"));

  // The lookup of a name goes on after Disconnect, but its answer is dropped. A resolver may answer
  // before the Disconnect comes; then the connection it led to is closed by it.
  Peer other(SOCK_STREAM);
  socket->Connect("localhost:" + std::to_string(other.port));
  socket->Disconnect();
  Await(net::LookUpHost("localhost"));
  for (int i = 0; i < 20; ++i) {
    Step();
    Tick();
  }
  EXPECT_TRUE(heard.empty());
  if (other.Accept(0)) EXPECT_TRUE(other.SeesEnd());

  // A reset of the timers ends a connection quietly rather than leaving it unpolled.
  Connected(other, socket);
  Util::Notify(GID::nb_reset);
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_TRUE(heard.empty());
}

TEST_F(SocketTest, ASendThatCannotGoAtOnceWaitsUpToTheSendTimeout) {
  const std::string big(16 << 20, 'z');
  for (const bool blocking : {true, false}) {
    SCOPED_TRACE(blocking);
    heard.clear();
    Peer peer(SOCK_STREAM);
    auto socket = Watched(Socket::TCP());
    socket->Blocking = blocking;
    socket->ReceiveTimeout = 0;
    Connected(peer, socket);
    // The peer reads nothing, so the system soon has no room.
    socket->Send(Bytes(big));
    if (!blocking) {
      EXPECT_EQ(heard, std::vector<std::string>{"3,Resource temporarily unavailable"});
      continue;
    }
    int ticks = 0;
    RunUntil([&] {
      Tick(1000);
      return ++ticks > 10 || !heard.empty();
    });
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(heard, std::vector<std::string>{"3,Connection timed out"});
    EXPECT_FALSE(socket->IsConnected());
  }

  // What waits goes out in order as the peer makes room.
  heard.clear();
  const std::string some = big.substr(0, 1 << 20);
  Peer peer(SOCK_STREAM);
  auto socket = Connected(peer);
  std::atomic<size_t> received = 0;
  std::string got;
  std::thread reader([&] {
    while (got.size() <= some.size()) {
      const std::string piece = peer.Read(1 << 20);
      if (piece.empty()) break;
      got += piece;
      received = got.size();
    }
  });
  socket->Send(Bytes(some));
  socket->Send(Bytes("!"));
  TickUntil([&] { return received > some.size(); });
  reader.join();
  EXPECT_TRUE(got == some + "!");
  EXPECT_TRUE(heard.empty());
}

TEST_F(SocketTest, UdpSendsAndReceivesADatagramPerChunk) {
  Peer peer(SOCK_DGRAM);
  auto socket = Watched(Socket::UDP());
  socket->ReceiveBufferSize = 8;
  socket->Connect("127.0.0.1:" + std::to_string(peer.port));
  TickUntil([&] { return !heard.empty(); });
  EXPECT_EQ(heard, std::vector<std::string>{"1"});
  EXPECT_EQ(socket->Type(), ProtocolType::UDP);

  socket->Send(Bytes("ping"));
  socket->Send(Bytes(""));
  socket->Send(Bytes("pong"));
  EXPECT_EQ(peer.Read(), "ping");
  EXPECT_EQ(peer.Read(), "");
  EXPECT_EQ(peer.Read(), "pong");

  // One datagram at a time, since a receive buffer of 8 bytes holds little.
  std::string got;
  for (const std::string datagram : {"ab", "cd", "0123456789"}) {
    peer.Write(datagram);
    ReceiveUntil(*socket, got.size() + std::min<size_t>(datagram.size(), 8), got);
  }
  // The rest of the long one is lost: a chunk holds one datagram.
  EXPECT_EQ(got, "abcd01234567");
  EXPECT_THAT(Logged(LoggerLevel::WARN),
              testing::Contains(testing::HasSubstr("socket datagram of 10 bytes cut to 8")));

  // Without a peer, the system's refusal ends the connection.
  heard.clear();
  auto lonely = Watched(Socket::UDP());
  lonely->Connect("127.0.0.1", Peer(SOCK_DGRAM).port);
  TickUntil([&] { return !heard.empty(); });
  lonely->Send(Bytes("anyone?"));
  TickUntil([&] { return heard.size() == 2; });
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "3,Connection refused"}));
}

TEST_F(SocketTest, ScriptsConnectListenSendAndRetrieve) {
  Peer peer(SOCK_STREAM);
  base::Types().Include(DescribeKq);
  script::State lua;
  lua.DoString(R"(
    heard = {}
    socket = kq.Socket.TCP()
    socket.ReceiveTimeout = 2000
    socket:AddEventListener(kq.GID.e_socket_changed, function(event, ...)
      heard[#heard + 1] = table.concat(event.Args, ",")
    end)
    socket:Connect("127.0.0.1", )" +
               std::to_string(peer.port) + ")");
  TickUntil([&] { return lua.DoString("return #heard") == Value(1); });
  EXPECT_EQ(lua.DoString("return heard[1]"), Value("1"));
  ASSERT_TRUE(peer.Accept());
  EXPECT_EQ(lua.DoString("return socket.IsConnected and socket.Type == kq.ProtocolType.TCP and "
                         "socket.IPAddress .. ':' .. socket.Port"),
            Value("127.0.0.1:" + std::to_string(peer.port)));

  lua.DoString("socket:Send('hi\\0there')");
  EXPECT_EQ(peer.Read(8), std::string("hi\0there", 8));
  peer.Write(std::string("back\0!", 6));
  TickUntil([&] { return lua.DoString("return socket.IsDataReceived") == Value(true); });
  EXPECT_EQ(lua.DoString("local bytes = socket:Retrieve() return #bytes, bytes:byte(5)"), Value(6));
  EXPECT_EQ(lua.DoString("return socket:Retrieve()"), Value());
  Tick(2000);
  EXPECT_EQ(lua.DoString("return heard[2]"), Value("3,Connection timed out"));
  EXPECT_EQ(lua.DoString("return socket.IsConnected, socket.Port"), Value(false));
}

}  // namespace
