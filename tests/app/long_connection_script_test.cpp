// The long connection as a script author drives it: a packed script run by the client program
// against the development server's game servers, embedded here so the test sees what arrives.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/base/text/format.h"
#include "tests/runtime/net/kcp_peer.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/game_server.h"
#include "tools/dev-server/kcp_echo.h"
#include "tools/dev-server/web_socket_echo.h"

namespace {

class ScriptClientTest : public ProcessTest {
 protected:
  // Packs a package whose Main.lua is `main` with {0} and {1} filled from the arguments, and
  // runs it headless with the options that follow.
  ProgramRun Play(const std::string& main, std::vector<std::string> options) {
    WriteFile("game/Lua/Common/Main.lua", main);
    const ProgramRun packed = RunProgram({PACK_PROGRAM, Path("game"), Path("package")}, Path(""));
    EXPECT_EQ(packed.status, 0) << packed.err;
    std::vector<std::string> command = {CLIENT_PROGRAM, "--package",  Path("package"),
                                        "--data",       Path("data"), "--headless"};
    command.insert(command.end(), options.begin(), options.end());
    return RunProgram(command, Path(""));
  }
};

// Each round connects, does 5 ms of other work, waits frame by frame until the status reads
// Connected and sends; it waits a second for the answer before the next round drops the
// connection. The exit code is the number of answers.
constexpr const char* kRounds = R"(
function Main()
  local client = Framework.NetStreamClient.Instance
  local answers = 0
  client.onReceivePacketBytesDelegate = function() answers = answers + 1 end
  Engine.Start(function()
    for round = 1, 10 do
      local before = answers
      client:Connect({0}, "{1}")
      local started = os.clock()
      while os.clock() - started < 0.005 do end
      while client.status ~= Framework.NetStreamStatus.Connected do Engine.WaitFrame() end
      client:Send("round " .. round)
      local sent = Framework.Utility.GetNowTimestamp()
      while answers == before and Framework.Utility.GetNowTimestamp() - sent < 1000 do
        Engine.WaitFrame()
      end
    end
    client:Disconnect()
    Engine.Application.Quit(answers)
  end)
end
)";

struct Transport {
  const char* name;
  int type;  // Framework.ClientType
};
void PrintTo(const Transport& transport, std::ostream* out) { *out << transport.name; }

class ScriptRoundsTest : public ScriptClientTest, public testing::WithParamInterface<Transport> {};

// What the status promises holds: each of the ten payloads reaches the server.
TEST_P(ScriptRoundsTest, TenRoundsOfConnectWaitForConnectedAndSendAllArrive) {
  devserver::GameServer tcp;
  devserver::KcpEcho kcp;
  devserver::WebSocketEcho ws;
  std::string endPoint;
  std::function<long()> echoed;
  switch (GetParam().type) {
    case 1:
      endPoint = "127.0.0.1:" + std::to_string(tcp.Start());
      echoed = [&] { return tcp.Echoed(); };
      break;
    case 2:
      endPoint = ws.Start();
      echoed = [&] { return ws.Echoed(); };
      break;
    default:
      endPoint = "127.0.0.1:" + std::to_string(kcp.Start());
      echoed = [&] { return kcp.Echoed(); };
  }
  const ProgramRun run =
      Play(base::Format(kRounds, GetParam().type, endPoint), {"--frames", "3000"});
  EXPECT_EQ(run.status, 10) << run.err;
  EXPECT_EQ(echoed(), 10);
}

INSTANTIATE_TEST_SUITE_P(Transports, ScriptRoundsTest,
                         testing::Values(Transport{"SocketClientTest", 1},
                                         Transport{"WebSocket", 2}, Transport{"KCPClientTest", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sends on connecting and on every answer; on the connection's error prints how long after the
// last answer (or the connect) it came, in the game's milliseconds, and ends with code 3.
constexpr const char* kUntilTheError = R"(
function Main()
  local client = Framework.NetStreamClient.Instance
  local last = Framework.Utility.GetNowTimestamp()
  client.onConnectStatusChangeDelegate = function(_, status)
    if status == Framework.NetStreamStatus.Connected then
      client:Send("hello")
    elseif status == Framework.NetStreamStatus.ConnectError then
      print(string.format("ended after %d ms", Framework.Utility.GetNowTimestamp() - last))
      Engine.Application.Quit(3)
    end
  end
  client.onReceivePacketBytesDelegate = function()
    last = Framework.Utility.GetNowTimestamp()
    client:Send("again")
  end
  client:Connect(Framework.ClientType.KCP, "{0}")
end
)";

int EndedAfter(const ProgramRun& run) {
  int milliseconds = -1;
  const size_t at = run.out.find("ended after ");
  if (at != std::string::npos)
    std::sscanf(run.out.c_str() + at, "ended after %d ms", &milliseconds);
  return milliseconds;
}

using ScriptKCPClientTest = ScriptClientTest;

// UDP has no handshake and no close: a server that is not there, or that stops, shows only as
// resends nobody acknowledges. A fast run's minute is 3,600 frames; the run allows 4,000.
TEST_F(ScriptKCPClientTest, ANeverAnsweringOrStoppedServerEndsInAConnectErrorWithinAMinute) {
  {
    kcp_test::UdpPort silent;  // bound, so no refusal comes back either
    const ProgramRun run =
        Play(base::Format(kUntilTheError, "127.0.0.1:" + std::to_string(silent.Port())),
             {"--fast", "--frames", "4000"});
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_GT(EndedAfter(run), 0);
    EXPECT_LT(EndedAfter(run), 60000);
    EXPECT_NE(run.out.find("Connect error: the server acknowledged nothing"), std::string::npos);
  }
  devserver::KcpEcho echo;
  const std::string endPoint = "127.0.0.1:" + std::to_string(echo.Start());
  std::atomic<bool> done = false;
  std::thread stopper([&] {
    while (!done && echo.Echoed() < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    echo.Stop();
  });
  const ProgramRun run =
      Play(base::Format(kUntilTheError, endPoint), {"--fast", "--frames", "4000"});
  done = true;
  stopper.join();
  EXPECT_GE(echo.Echoed(), 20);
  EXPECT_EQ(run.status, 3) << run.out;
  EXPECT_GT(EndedAfter(run), 0);
  EXPECT_LT(EndedAfter(run), 60000);
}

}  // namespace
