// The long connection over real WebSocket, plain and over TLS, to the development server's echo.
#include "platform/base/system/settings.h"
#include "platform/net/net_settings.h"
#include "tests/runtime/net/net_stream_fixture.h"
#include "tools/dev-server/web_socket_echo.h"

using namespace Framework;
using devserver::WebSocketEcho;

namespace {

// Both servers belong to the fixture, so each test starts with its own echo counts and its own
// trust settings. The Lua state is the one that the fixture's client lives in.
class WebSocketStreamTest : public NetStreamFixture {
 protected:
  WebSocketStreamTest() {
    // The certificate files have to exist before the secure server below is built from them.
    devserver::WriteSelfSignedCertificate(Path("cert.pem"), Path("key.pem"));
    // The certificate signs itself, so it must also be the client's trusted root, or the wss
    // handshake fails verification. The errors test empties this setting to get that failure.
    base::Settings<net::NetSettings>().caFile = Path("cert.pem");
    secure = std::make_unique<WebSocketEcho>(Path("cert.pem"), Path("key.pem"));
    lua.Globals().Set("ws", plain.Start());
    lua.Globals().Set("wss", secure->Start());
    // Payload i is its number and a run of one byte, of sizes from nothing to 60,000 bytes.
    lua.DoString(R"(
      WS = Framework.ClientType.WS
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

  bool Logged(const std::string& text) {
    for (const std::string& line : LogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  WebSocketEcho plain;
  // A pointer, because the server can be built only after the constructor's body has written the
  // certificate.
  std::unique_ptr<WebSocketEcho> secure;
};

TEST_F(WebSocketStreamTest, TenThousandPayloadsComeBackOnceAndInOrderOverWsAndWss) {
  // The second round turns encryption on without setting client.cryptoKey, so it needs this
  // default, which is 16 characters long.
  base::Settings<LongConnectionSettings>().defaultCryptoKey = "0123456789abcdef";
  for (const char* setup : {"client.usingCrypt = false client:Connect(WS, ws)",
                            "client.usingCrypt = true client:Connect(WS, wss)"}) {
    SCOPED_TRACE(setup);
    lua.DoString(setup);
    RunUntilStatus(NetStreamStatus::Connected);
    // The script queues all 10,000 sends before another frame runs, so order is tested under a
    // backlog. Payload 1 is "1:" and 7919 % 3000 = 1919 bytes of value 1; payload 1000 carries
    // 60,000 bytes of value 1000 % 256 = 232.
    lua.DoString("received = {} for i = 1, 10000 do client:Send(Payload(i)) end");
    // Waits for at least the count and leaves the exact number to Check, which reports a surplus
    // as well as a wrong payload.
    RunUntil([&] { return ReceivedCount() >= 10000; });
    EXPECT_EQ(lua.DoString("return Check(10000)"), base::Value("ok"));
  }
  // 10,000 from each server: the first round uses only the plain one, the second only the secure
  // one.
  EXPECT_EQ(plain.Echoed() + secure->Echoed(), 20000);
  EXPECT_TRUE(Logged("Connection established"));
}

TEST_F(WebSocketStreamTest, EveryEndOfTheConnectionIsAConnectError) {
  lua.DoString("client:Connect(WS, ws)");
  RunUntilStatus(NetStreamStatus::Connected);
  plain.CloseConnections(4000, "bye");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connection closed, code 4000 bye"));
  EXPECT_TRUE(Logged("Connect error: closed by the server, code 4000 bye"));

  // A frame that does not decrypt ends the reading, once; what came before it arrived.
  lua.DoString(
      "client.usingCrypt = true client.cryptoKey = 'a key of sixteen' client:Connect(WS, ws)");
  RunUntilStatus(NetStreamStatus::Connected);
  // The server echoes what it gets, so the malformed 32 bytes (2 + 4 + 10 + 16) come back for the
  // client to read between two good messages.
  lua.DoString(R"(
    received = {}
    client:Send('first')
    client:Send('BM' .. string.char(16, 0, 0, 0) .. string.rep('\0', 10) .. string.rep('x', 16), true)
    client:Send('never')
  )");
  RunUntilStatus(NetStreamStatus::ConnectError);
  // Extra frames give 'never' the chance to turn up late; the count below must still be 1.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(ReceivedCount(), 1);
  EXPECT_EQ(ReceivedBytes(1), "first");
  lua.DoString("client.usingCrypt = false");

  base::Settings<net::NetSettings>().caFile = "";
  lua.DoString("client:Connect(WS, wss)");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: TLS: certificate verify failed"));

  // The global ws keeps the old address, where nothing listens after this.
  plain.Stop();
  lua.DoString("client:Connect(WS, ws)");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: connect: Connection refused"));
}

TEST_F(WebSocketStreamTest, AddressesThatCannotBeUsedRaiseToTheScript) {
  struct Case {
    const char* endPoint;
    const char* error;
  };
  const Case cases[] = {
      {"ws://127.0.0.1:8080/game", "is not a number"},  // the port text is 8080/game
      {"ws://127.0.0.1:0", "is not a number"},
      {"127.0.0.1:7000", "not a ws:// or wss:// address"},
  };
  // Each error has to surface from the Connect call itself, as a script error, and not later
  // through the status callback.
  for (const Case& test : cases) {
    EXPECT_ERROR(lua.DoString(std::string("client:Connect(WS, '") + test.endPoint + "')"),
                 test.error);
  }
  for (int i = 0; i < 3; ++i) Step();
  // Only the address that the transport refused got as far as connecting.
  EXPECT_THAT(Statuses(), testing::Not(testing::HasSubstr(":2")));
  EXPECT_EQ(Client().status(), NetStreamStatus::ConnectError);
  // Ports are in the address; a path rides on one without a port.
  lua.DoString("client:Connect(WS, ws)");
  RunUntilStatus(NetStreamStatus::Connected);
}

// Connect, send and disconnect in many orders, from inside the callbacks too: what a dropped
// connection had queued or still delivers never reaches the scripts, and the last one is live.
TEST_F(WebSocketStreamTest, ConnectSendAndDisconnectInAnyOrderLeaveOneCleanConnection) {
  // The script is the same for both transports; the global server, set below, is what its
  // callbacks reconnect to.
  for (const char* server : {"ws", "wss"}) {
    SCOPED_TRACE(server);
    lua.DoString(std::string("server = ") + server);
    lua.DoString(R"(
      received, statuses, rounds, wrong, done, current = {}, {}, 0, 0, false, nil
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
          client:Connect(WS, server)
        elseif step == 2 then
          client:Send('lost with its connection')
          client:Reconnect()
        elseif step == 0 then
          client:Disconnect()
          client:Send('dropped')
          client:Connect(WS, server)
        end
      end
      client.onReceivePacketBytesDelegate = function(id, bytes)
        received[#received + 1] = {id = id, bytes = bytes}
        if id ~= current then wrong = wrong + 1 end
        if bytes == 'last' then done = true
        elseif rounds % 4 == 3 then client:Connect(WS, server) end
      end
      client:Connect(WS, server)
    )");
    RunUntil([&] { return lua.DoString("return done").As<bool>(); });
    for (int i = 0; i < 3; ++i) Step();
    std::vector<std::string> all;
    for (int i = 1; i <= ReceivedCount(); ++i) all.push_back(ReceivedBytes(i));
    // Rounds 1, 2 and 4 of each four drop their connection within the connected callback, so their
    // messages are lost. Round 3 waits for its echo and only then connects again, which gives 3, 7
    // and 11. The thirteenth connection passes the limit of 12 and sends 'last'.
    EXPECT_EQ(all, (std::vector<std::string>{"round 3", "round 7", "round 11", "last"}));
    // Counts deliveries whose id is not that of the latest connection, which would mean an old one
    // still reached the script.
    EXPECT_EQ(lua.DoString("return wrong").As<int>(), 0);
    EXPECT_EQ(Client().status(), NetStreamStatus::Connected);
    EXPECT_THAT(Statuses(), testing::EndsWith(":2"));
  }
}

}  // namespace
