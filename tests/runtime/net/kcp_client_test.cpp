// The long connection over KCP: to the development server's echo, directly and through a relay
// that loses, reorders and duplicates, and against a peer whose every datagram the test sees.
// Both ends run on the test's clock, which moves 10 ms a frame.
#include "runtime/net/kcp_client.h"

#include <thread>

#include "platform/base/system/settings.h"
#include "runtime/net/udp_session.h"
#include "tests/platform/kcp_probe.h"
#include "tests/runtime/net/kcp_peer.h"
#include "tests/runtime/net/net_stream_fixture.h"
#include "tools/dev-server/kcp_echo.h"

using namespace Framework;
using namespace kcp_test;

namespace {

class KCPClientTest : public NetStreamFixture {
 protected:
  KCPClientTest() : clock(base::ManualClock::Install()) {
    lua.Globals().Set("server", "127.0.0.1:" + std::to_string(echo.Start()));
    // Payload i is its number and a run of one byte, of sizes from nothing to 60,000 bytes.
    lua.DoString(R"(
      KCP = Framework.ClientType.KCP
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
  ~KCPClientTest() override {
    echo.Stop();
    base::ResetProcess();
  }

  void Step() override {
    clock->Advance(0.01);
    if (relay) relay->Pump();
    if (peer) peer->Pump();
    NetStreamFixture::Step();
  }
  bool Logged(const std::string& text) {
    for (const std::string& line : LogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<base::ManualClock> clock;
  devserver::KcpEcho echo;
  std::unique_ptr<LossyRelay> relay;
  std::unique_ptr<KcpPeer> peer;
};

TEST_F(KCPClientTest, TenThousandPayloadsComeBackOnceAndInOrderDirectlyAndThroughALossyRelay) {
  base::Settings<LongConnectionSettings>().defaultCryptoKey = "0123456789abcdef";
  relay = std::make_unique<LossyRelay>(echo.Port(), 7, LossyRelay::Faults{});
  lua.Globals().Set("relayed", "127.0.0.1:" + std::to_string(relay->Port()));
  for (const char* setup : {"client.usingCrypt = false client:Connect(KCP, server)",
                            "client.usingCrypt = true client:Connect(KCP, relayed)"}) {
    SCOPED_TRACE(setup);
    lua.DoString(setup);
    RunUntilStatus(NetStreamStatus::Connected);
    lua.DoString("received = {} for i = 1, 10000 do client:Send(Payload(i)) end");
    try {
      RunUntil([&] { return ReceivedCount() >= 10000; });
    } catch (...) {
      ADD_FAILURE() << ReceivedCount() << " echoed " << echo.Echoed();
      throw;
    }
    EXPECT_EQ(lua.DoString("return Check(10000)"), base::Value("ok"));
  }
  EXPECT_EQ(echo.Echoed(), 20000);
  EXPECT_EQ(echo.Conversations(), 2);
  // The relay did what it was there for, in both directions.
  EXPECT_GT(relay->dropped, 1000);
  EXPECT_GT(relay->duplicated, 500);
  EXPECT_GT(relay->reordered, 1000);
}

TEST_F(KCPClientTest, OnlyIpLiteralsConnectAndBadFramesEndTheConnection) {
  lua.DoString("client:Connect(KCP, 'example.net:9000')");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_TRUE(Logged("Connect error: not an IP address: example.net"));
  EXPECT_ERROR(lua.DoString("client:Connect(KCP, '127.0.0.1:port')"), "is not a number");

  // No handshake: a literal connects at once, whether or not anything listens there.
  lua.DoString("client:Connect(KCP, '[::1]:9')");
  RunUntilStatus(NetStreamStatus::Connected);

  lua.DoString("client:Connect(KCP, server)");
  RunUntilStatus(NetStreamStatus::Connected);
  lua.DoString("client:Send('hello')");
  RunUntil([&] { return ReceivedCount() == 1; });
  EXPECT_EQ(ReceivedBytes(1), "hello");

  // The echo of a frame that does not decrypt cannot be parsed, which ends the connection.
  lua.DoString(R"(
    client.usingCrypt = true
    client.cryptoKey = '0123456789abcdef'
    client:Send('BM\5\0\0\0' .. string.rep('\0', 10) .. 'plain', true)
  )");
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_EQ(Statuses(), "1:1 1:3 3:1 3:2 4:1 4:2 4:3");
  EXPECT_EQ(ReceivedCount(), 1);
}

// A 3,000-byte payload is three segments of one message; a window of 32 waiting segments takes
// nothing more until the peer acknowledges; and the reader gets a long message in pieces.
TEST_F(KCPClientTest, TheSessionCutsPayloadsIntoSegmentsAndHonoursItsWindow) {
  KcpPeer silent;
  silent.answering = false;
  Tarnwick::UDPSession session;
  EXPECT_FALSE(session.IsConnected());
  char none[1];
  EXPECT_EQ(session.Send("x", 0, 1), -1);
  EXPECT_EQ(session.Recv(none, 0, 1), -1);
  EXPECT_THROW(session.Connect("localhost", silent.Port()), std::exception);
  session.Connect("127.0.0.1", silent.Port());
  ASSERT_TRUE(session.IsConnected());

  const std::string payload(3000, 'p');
  EXPECT_EQ(session.Send(payload.data(), 0, payload.size()), 3000);
  std::vector<std::string> datagrams;
  while (auto datagram = silent.Raw()) datagrams.push_back(*datagram);
  ASSERT_EQ(datagrams.size(), 3u);
  const uint32_t conv = session.Conv();
  EXPECT_GE(conv, 1u);
  std::string convBytes(4, '\0');
  std::memcpy(convBytes.data(), &conv, 4);
  // Data, fragments to follow, a window of 32, the clock's 1,000,000 ms, numbers 0 to 2, lengths.
  EXPECT_EQ(datagrams[0].substr(0, 24),
            convBytes + Hex("51 02 2000 40420f00 00000000 00000000 60050000"));
  EXPECT_EQ(datagrams[1].substr(0, 24),
            convBytes + Hex("51 01 2000 40420f00 01000000 00000000 60050000"));
  EXPECT_EQ(datagrams[2].substr(0, 24),
            convBytes + Hex("51 00 2000 40420f00 02000000 00000000 f8000000"));
  EXPECT_EQ(datagrams[2].size(), 24u + 248u);

  for (int i = 0; i < 29; ++i) EXPECT_EQ(session.Send("x", 0, 1), 1);
  EXPECT_EQ(session.Send("y", 0, 1), 0);
  EXPECT_EQ(session.Recv(none, 0, 1), 0);

  // The peer hears everything now (the engine resends on its clock) and acknowledges it.
  silent.answering = true;
  for (int i = 0; i < 50 && silent.received.size() < 3029; ++i) {
    clock->Advance(0.05);
    session.Update();
    silent.Pump();
    session.Recv(none, 0, 0);  // takes the acknowledgements
  }
  EXPECT_EQ(silent.received, payload + std::string(29, 'x'));
  EXPECT_EQ(session.Send("y", 0, 1), 1);

  silent.Send(std::string(5000, 'm'));
  std::string read;
  char piece[2048];
  for (int i = 0; i < 50 && read.size() < 5000; ++i) {
    const int count = session.Recv(piece, 0, sizeof piece);
    ASSERT_GE(count, 0);
    ASSERT_LE(count, 2048);
    read.append(piece, static_cast<size_t>(count));
    clock->Advance(0.01);
    silent.Pump();
  }
  EXPECT_EQ(read, std::string(5000, 'm'));

  session.Close();
  EXPECT_FALSE(session.IsConnected());
  EXPECT_EQ(session.Send("x", 0, 1), -1);
}

// What the transport told its listener.
class Heard : public INetStreamClientImplListener {
 public:
  void LogFormat(std::string_view, base::Args) override {}
  void OnConnectSuccess(INetStreamClientImpl&) override { ++successes; }
  void OnConnectError(INetStreamClientImpl&, const std::string& reason) override {
    std::lock_guard lock(mutex);
    errors.push_back(reason);
  }
  void OnReceive(INetStreamClientImpl&, const char* buffer, size_t start, size_t length) override {
    std::lock_guard lock(mutex);
    received.append(buffer + start, length);
  }
  std::string Received() {
    std::lock_guard lock(mutex);
    return received;
  }

  std::atomic<int> successes = 0;
  std::mutex mutex;
  std::vector<std::string> errors;
  std::string received;
};

// A payload that the full window refuses is sent once the peer makes room, never lost; a drop
// while it waits fails it.
TEST_F(KCPClientTest, AWriteWaitsForRoomInTheWindowUntilTakenOrDropped) {
  peer = std::make_unique<KcpPeer>();
  peer->answering = false;
  auto transport = std::make_shared<KCPClient>();
  Heard heard;
  transport->SetListener(&heard);
  transport->Connect("127.0.0.1:" + std::to_string(peer->Port()));
  RunUntil([&] { return heard.successes == 1; });

  // One write after the other, as the client's writer makes them.
  const auto write = [&](const std::string& payload) {
    base::Task<> task = transport->Send(payload, 0, payload.size());
    RunUntil([&] { return task.IsDone(); });
    return task.Status();
  };
  // One that the full window holds back: still waiting after some frames.
  const auto held = [&](const std::string& payload) {
    base::Task<> task = transport->Send(payload, 0, payload.size());
    for (int i = 0; i < 20; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(task.Status(), base::TaskStatus::Running);
    return task;
  };
  std::string expected;
  for (int i = 0; i < 32; ++i) {
    expected += "payload " + std::to_string(i) + ";";
    EXPECT_EQ(write("payload " + std::to_string(i) + ";"), base::TaskStatus::Succeeded);
  }
  base::Task<> waiting = held("payload 32;");

  peer->answering = true;
  RunUntil([&] { return waiting.IsDone(); });
  EXPECT_EQ(waiting.Status(), base::TaskStatus::Succeeded);
  expected += "payload 32;";
  for (int i = 33; i < 40; ++i) {
    expected += "payload " + std::to_string(i) + ";";
    EXPECT_EQ(write("payload " + std::to_string(i) + ";"), base::TaskStatus::Succeeded);
  }
  RunUntil([&] { return peer->received.size() >= expected.size(); });
  EXPECT_EQ(peer->received, expected);

  // The peer answers; then, with the window full again, the transport is dropped.
  peer->Send("answer");
  RunUntil([&] { return heard.Received() == "answer"; });
  peer->answering = false;
  for (int i = 0; i < 32; ++i) write("z");
  waiting = held("z");
  transport->SetListener(nullptr);
  transport->Disconnect();
  RunUntil([&] { return waiting.IsDone(); });
  EXPECT_EQ(waiting.Status(), base::TaskStatus::Failed);
  EXPECT_EQ(transport->Session(), nullptr);
  base::Task<> late = transport->Send("late", 0, 4);
  RunUntil([&] { return late.IsDone(); });
  EXPECT_EQ(late.Status(), base::TaskStatus::Failed);
  peer->answering = true;
  peer->Send("unheard");
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(heard.Received(), "answer");
  EXPECT_TRUE(heard.errors.empty());
}

// UDP has no handshake and no close, so a server that has gone shows only as resends that nobody
// acknowledges: the engine gives up, and the connection ends with an error, well within a minute.
// A server that merely pauses for some seconds keeps the connection.
TEST_F(KCPClientTest, AServerThatHasGoneEndsTheConnectionWithinAMinuteAndAPauseDoesNot) {
  // 100 ms of the test's clock a frame, and a moment of ours for the pool's jobs to keep pace.
  const auto run = [&](double seconds, const std::function<bool()>& until) {
    for (double passed = 0; passed < seconds; passed += 0.1) {
      clock->Advance(0.09);  // with Step's 0.01
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (until()) return passed;
    }
    return seconds;
  };
  const auto failed = [&] { return Client().status() == NetStreamStatus::ConnectError; };
  struct Case {
    const char* name;
    std::function<void()> gone;
  };
  const Case cases[] = {
      {"a port that never answers",
       [&] {
         peer = std::make_unique<KcpPeer>();
         peer->answering = false;
         lua.Globals().Set("silent", "127.0.0.1:" + std::to_string(peer->Port()));
         lua.DoString("client:Connect(KCP, silent)");
         RunUntilStatus(NetStreamStatus::Connected);
         lua.DoString("client:Send('anyone there?')");
       }},
      {"a server stopped mid-stream",
       [&] {
         lua.DoString("client:Connect(KCP, server)");
         RunUntilStatus(NetStreamStatus::Connected);
         lua.DoString("received = {} client:Send('first')");
         RunUntil([&] { return ReceivedCount() == 1; });
         echo.Stop();
         lua.DoString("client:Send('second')");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.gone();
    EXPECT_LT(run(60, failed), 60);
    EXPECT_TRUE(Logged("Connect error: the server acknowledged nothing"));
  }

  peer = std::make_unique<KcpPeer>();
  lua.Globals().Set("pausing", "127.0.0.1:" + std::to_string(peer->Port()));
  lua.DoString("client:Connect(KCP, pausing)");
  RunUntilStatus(NetStreamStatus::Connected);
  lua.DoString("client:Send('before')");
  RunUntil([&] { return peer->received.size() == 22; });  // the frame's header and the payload
  peer->answering = false;
  lua.DoString("client:Send('during')");
  run(10, [] { return false; });
  peer->answering = true;
  run(10, [&] { return peer->received.size() == 44; });
  EXPECT_EQ(peer->received.substr(22),
            std::string("BM\6\0\0\0", 6) + std::string(10, '\0') + "during");
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);

  // A link so lossy that the engine uses up a segment's sends, while the peer still talks: it
  // has not gone. Here the peer reads nothing, so "unheard" is never acknowledged, and it sends a
  // message every two seconds (fewer than its window holds unacknowledged).
  peer->answering = false;
  lua.DoString("received = {} client:Send('unheard')");
  int ticks = 0;
  run(60, [&] {
    if (++ticks % 20 == 0)
      peer->Send(std::string("BM\4\0\0\0", 6) + std::string(10, '\0') + "tick");
    return failed();
  });
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);
  EXPECT_GE(ReceivedCount(), 25);
}

// Connect, send and disconnect in many orders, from inside the callbacks too: what a dropped
// connection had queued or still delivers never reaches the scripts, and the last one is live.
TEST_F(KCPClientTest, ConnectSendAndDisconnectInAnyOrderLeaveOneCleanConnection) {
  lua.DoString(R"(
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
        client:Connect(KCP, server)
      elseif step == 2 then
        client:Send('lost with its connection')
        client:Reconnect()
      elseif step == 0 then
        client:Disconnect()
        client:Send('dropped')
        client:Connect(KCP, server)
      end
    end
    client.onReceivePacketBytesDelegate = function(id, bytes)
      received[#received + 1] = {id = id, bytes = bytes}
      if id ~= current then wrong = wrong + 1 end
      if bytes == 'last' then done = true
      elseif rounds % 4 == 3 then client:Connect(KCP, server) end
    end
  )");
  lua.DoString("client:Connect(KCP, server)");
  RunUntil([&] { return lua.DoString("return done == true").As<bool>(); });
  for (int i = 0; i < 3; ++i) Step();
  std::vector<std::string> all;
  for (int i = 1; i <= ReceivedCount(); ++i) all.push_back(ReceivedBytes(i));
  EXPECT_EQ(all, (std::vector<std::string>{"round 3", "round 7", "round 11", "last"}));
  EXPECT_EQ(lua.DoString("return wrong").As<int>(), 0);
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);
  EXPECT_THAT(Statuses(), testing::EndsWith(":2"));
  EXPECT_THAT(Statuses(), testing::HasSubstr("0:0 "));
}

}  // namespace
