// The long connection over real TCP to the development server's game server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "corvane/netstat/net_stat4_long_conn.h"
#include "platform/base/system/settings.h"
#include "platform/net/name_lookup.h"
#include "tests/runtime/net/net_stream_fixture.h"
#include "tests/runtime/statistics_queue.h"
#include "tools/dev-server/game_server.h"

using namespace Framework;

namespace {

class SocketClientTest : public NetStreamFixture {
 protected:
  SocketClientTest() {
    lua.Globals().Set("server", "127.0.0.1:" + std::to_string(server.Start()));
    // Payload i is its number and a run of one byte, of sizes from nothing to 60,000 bytes.
    lua.DoString(R"(
      function Payload(i)
        local size = (i * 7919) % 3000
        if i % 1000 == 0 then size = 60000 end
        return i .. ':' .. string.rep(string.char(i % 256), size)
      end
      function Check(count)
        if #received ~= count then return 'received ' .. #received end
        for i = 1, count do
          if received[i].bytes ~= Payload(i) then return 'payload ' .. i .. ' differs' end
        end
        return 'ok'
      end
    )");
  }
  ~SocketClientTest() override { server.Stop(); }

  void Connect(const std::string& endPoint = "") {
    lua.DoString(endPoint.empty() ? "client:Connect(Framework.ClientType.TCP, server)"
                                  : "client:Connect(Framework.ClientType.TCP, '" + endPoint + "')");
  }
  bool Logged(const std::string& text) {
    for (const std::string& line : LogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  devserver::GameServer server;
};

TEST_F(SocketClientTest, TenThousandPayloadsComeBackOnceAndInOrderWithAndWithoutTheCipher) {
  struct Case {
    const char* name;
    const char* setup;
  };
  const Case cases[] = {
      {"plain", "client.usingCrypt = false"},
      {"own key", "client.usingCrypt = true client.cryptoKey = 'a 32-character key for AES-256!!'"},
      {"default key", "client.usingCrypt = true client.cryptoKey = nil"},
  };
  base::Settings<LongConnectionSettings>().defaultCryptoKey = "0123456789abcdef";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    lua.DoString(test.setup);
    Connect();
    RunUntilStatus(NetStreamStatus::Connected);
    lua.DoString("received = {} for i = 1, 10000 do client:Send(Payload(i)) end");
    try {
      RunUntil([&] { return ReceivedCount() >= 10000; });
    } catch (...) {
      ADD_FAILURE() << ReceivedCount() << " echoed " << server.Echoed();
      throw;
    }
    EXPECT_EQ(lua.DoString("return Check(10000)"), base::Value("ok"));
  }
  EXPECT_EQ(server.Echoed(), 30000);
}

TEST_F(SocketClientTest, NamesResolveAndEveryFailureBecomesAConnectError) {
  // The connection takes the name's first address, which a stock hosts file may give as ::1.
  const std::vector<std::string> found = net::LookUpHostNow("localhost");
  ASSERT_FALSE(found.empty());
  const int port = server.Port();
  server.Stop();
  server.Start(port, found.front());
  Connect("localhost:" + std::to_string(port));
  RunUntilStatus(NetStreamStatus::Connected);
  // Counted once the server has taken it, which under load may come after the client's success.
  RunUntil([&] { return server.Accepted() == 1; });
  server.Stop();
  server.Start(port);  // back on 127.0.0.1, where the other connections go

  // Nothing listens on port 1 of loopback: the refusal says "timeout", as it always has.
  Connect("127.0.0.1:1");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: connect 127.0.0.1:1 timeout"));

  Connect("name.invalid:7000");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("name.invalid:7000 can not convert to ip address"));

  lua.DoString("client:SetParameter('NoDelay', 1)");
  Connect();
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("the parameter NoDelay must be a boolean"));

  lua.DoString(R"(
    client:SetParameter('NoDelay', true)
    client:SetParameter('ReceiveBufferSize', 4096)
    client:SetParameter('SendBufferSize', 4096)
    client:SetParameter('SendTimeout', 1000)
    client:SetParameter('ReceiveTimeout', 10)
  )");
  Connect();
  RunUntilStatus(NetStreamStatus::Connected);
  EXPECT_TRUE(Logged("SetParameter NoDelay -> True"));
  EXPECT_TRUE(Logged("SetParameter ReceiveTimeout -> 10"));
  // An idle connection outlives its receive time-out.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);

  RunUntil([&] { return server.Accepted() == 2; });  // the server may see it after the client
  server.CloseConnections();
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: the server closed the connection"));

  Connect();
  RunUntilStatus(NetStreamStatus::Connected);
  RunUntil([&] { return server.Accepted() == 3; });
  server.Inject("XM" + std::string(30, '\0'));  // no frame, and the rest can never be cut
  server.Inject(std::string(65536, 'z'));
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: receive buffer full"));
}

// A listener whose queue of connections is full lets new ones hang: only the time-out ends them.
TEST_F(SocketClientTest, AConnectThatHangsEndsInATimeout) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  std::vector<int> fillers;
  for (int i = 0; i < 3; ++i) {
    fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    // Non-blocking: the connect goes on after the call.
    (void)::connect(fillers.back(), reinterpret_cast<sockaddr*>(&address), size);
  }
  const std::string endPoint = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  Connect(endPoint);
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: connect " + endPoint + " timeout"));
  for (int filler : fillers) ::close(filler);
  ::close(listener);
}

TEST_F(SocketClientTest, MisuseRaisesToTheScriptOrIsDropped) {
  // Before any connection there is nothing to send on, not even later.
  lua.DoString("client:Send('too early')");
  EXPECT_ERROR(lua.DoString("client:Connect(4, server)"), "invalid ClientType");
  EXPECT_ERROR(lua.DoString("client:Connect(Framework.ClientType.TCP, '127.0.0.1:port')"),
               "is not a number");
  EXPECT_EQ(Client().status(), NetStreamStatus::Idle);
  Connect("[::1]:1");  // bracketed literals are addresses
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("connect [::1]:1 timeout"));

  Connect();
  RunUntilStatus(NetStreamStatus::Connected);
  lua.DoString("client:Send('now')");
  RunUntil([&] { return ReceivedCount() == 1; });
  EXPECT_EQ(ReceivedBytes(1), "now");
  // Ids go on from the attempts that raised.
  EXPECT_EQ(Statuses(), "3:1 3:3 4:1 4:2");

  // A payload that cannot be framed fails the write, which drops the connection.
  lua.DoString("client.usingCrypt = true client.cryptoKey = 'twelve chars' client:Send('x')");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Write to socket error: a packet key has 16, 24 or 32 characters"));
  EXPECT_EQ(Statuses(), "3:1 3:3 4:1 4:2 4:3");

  lua.DoString("client:Disconnect() client:Reconnect()");
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(Client().status(), NetStreamStatus::Idle);
  EXPECT_EQ(Statuses(), "3:1 3:3 4:1 4:2 4:3 0:0");
}

// Connect, send and disconnect in many orders, from inside the callbacks too: what a dropped
// connection had queued or still delivers never reaches the scripts, and the last one is live.
TEST_F(SocketClientTest, ConnectSendAndDisconnectInAnyOrderLeaveOneCleanConnection) {
  lua.DoString(R"(
    local TCP = Framework.ClientType.TCP
    rounds, wrong = 0, 0
    client.onConnectStatusChangeDelegate = function(id, status)
      statuses[#statuses + 1] = id .. ':' .. status
      if status ~= Framework.NetStreamStatus.Connected then return end
      current = id
      rounds = rounds + 1
      if rounds > 12 then client:Send('last') return end
      client:Send('round ' .. rounds)
      local step = rounds % 4
      if step == 1 then
        client:Disconnect()
        client:Connect(TCP, server)
      elseif step == 2 then
        client:Send('lost with its connection')
        client:Reconnect()
      elseif step == 0 then
        client:Disconnect()
        client:Send('dropped')
        client:Connect(TCP, server)
      end
    end
    client.onReceivePacketBytesDelegate = function(id, bytes)
      received[#received + 1] = {id = id, bytes = bytes}
      if id ~= current then wrong = wrong + 1 end
      if bytes == 'last' then done = true
      elseif rounds % 4 == 3 then client:Connect(TCP, server) end
    end
  )");
  Connect();
  RunUntil([&] { return lua.DoString("return done == true").As<bool>(); });
  for (int i = 0; i < 3; ++i) Step();
  std::vector<std::string> all;
  for (int i = 1; i <= ReceivedCount(); ++i) all.push_back(ReceivedBytes(i));
  EXPECT_EQ(all, (std::vector<std::string>{"round 3", "round 7", "round 11", "last"}));
  EXPECT_EQ(lua.DoString("return wrong").As<int>(), 0);
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);
  // A disconnect followed by a connect never leaves the new connection Idle.
  EXPECT_THAT(Statuses(), testing::EndsWith(":2"));
  EXPECT_THAT(Statuses(), testing::HasSubstr("0:0 "));
}

}  // namespace

namespace {

TEST_F(SocketClientTest, EveryAttemptAndItsEndReachTheConnectionStatistics) {
  QuenMoor::CorVane::NetStat::NetStatConfig::IsStatEnabled(true);
  const auto stat = QuenMoor::CorVane::NetStat::NetStat4LongConn::Instance();
  Connect();
  RunUntilStatus(NetStreamStatus::Connected);
  auto events = TakeQueuedNetworkEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].success());
  EXPECT_EQ(events[0].srvdomain(), "127.0.0.1");
  EXPECT_EQ(events[0].connretriedtimes(), 0);
  const int first = lua.DoString("return tonumber(statuses[#statuses]:match('^(%d+)'))").As<int>();
  EXPECT_EQ(stat->Session(first)->port, server.Port());

  // The client's own drop ends the session; the peer's close of the next one breaks it.
  Connect();
  EXPECT_EQ(stat->Session(first)->state, QuenMoor::CorVane::NetStat::LongConnState::DISCONNECTED);
  RunUntilStatus(NetStreamStatus::Connected);
  RunUntil([&] { return server.Accepted() == 2; });  // the server closes only what it has taken
  server.CloseConnections();
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_EQ(stat->Session(first + 1)->state,
            QuenMoor::CorVane::NetStat::LongConnState::DISCONNECTED);

  // A refused attempt is a failed connect event.
  Connect("127.0.0.1:1");
  RunUntil([&] {
    return stat->Session(first + 2)->state ==
           QuenMoor::CorVane::NetStat::LongConnState::DISCONNECTED;
  });
  events = TakeQueuedNetworkEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].success());
  EXPECT_FALSE(events[1].success());
  EXPECT_EQ(events[1].connretriedtimes(), 1);
}

}  // namespace
