// The development server's KCP game server, as the program runs it: a frame that a conversation
// carries comes back whole, however the engine cut it.
#include <csignal>
#include <cstring>
#include <regex>

#include "platform/base/system/clock.h"
#include "platform/net/client_socket.h"
#include "platform/net/kcp_engine.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"

namespace {

using KcpEchoProgramTest = ProcessTest;

uint32_t Now() { return static_cast<uint32_t>(base::Clock::UptimeMilliseconds()); }

TEST_F(KcpEchoProgramTest, ItEchoesWholeFramesAndRefusesWhatIsNoFrame) {
  ChildProcess server({DEV_SERVER_PROGRAM}, Path(""));
  server.WaitForOutput("game server listening on kcp://");
  server.WaitForOutput("\n", 4);
  std::smatch found;
  const std::string output = server.Output();
  ASSERT_TRUE(std::regex_search(output, found,
                                std::regex("game server listening on kcp://127.0.0.1:(\\d+)\n")))
      << output;
  const auto port = static_cast<uint16_t>(std::stoi(found[1].str()));

  // Two conversations from two sockets: one sends a frame of 5,000 bytes, the other bytes that
  // are no frame, which are acknowledged but never answered.
  struct End {
    std::unique_ptr<net::ClientSocket> socket;
    std::unique_ptr<net::KcpEngine> engine;
    std::string received;
  };
  std::vector<End> ends(2);
  for (size_t i = 0; i < ends.size(); ++i) {
    End& end = ends[i];
    end.socket = net::ClientSocket::Connect(net::SocketProtocol::Udp, "127.0.0.1", port, {});
    end.engine = std::make_unique<net::KcpEngine>(
        static_cast<uint32_t>(100 + i),
        [&end](std::string_view datagram) { end.socket->Send(datagram); },
        net::KcpOptions{.interval = 10});
    end.engine->Update(Now());
  }
  std::string frame("BM", 2);
  const int32_t length = 5000;
  frame.append(reinterpret_cast<const char*>(&length), 4).append(10, '\0');
  frame.append(5000, 'e');
  ends[0].engine->Send(frame);
  ends[1].engine->Send("XM" + std::string(30, '\0'));
  RunUntil([&] {
    for (End& end : ends) {
      char datagram[2048];
      for (;;) {
        const auto received = end.socket->Receive(datagram);
        if (received.status != net::ClientSocket::ReceiveStatus::Data) break;
        end.engine->Input(std::string_view(datagram, received.size));
      }
      for (int size; (size = end.engine->PeekSize()) > 0;) {
        std::string message(static_cast<size_t>(size), '\0');
        end.engine->Recv(message);
        end.received += message;
      }
      end.engine->Update(Now());
    }
    return ends[0].received.size() >= frame.size() && ends[1].engine->WaitingToSend() == 0;
  });
  EXPECT_TRUE(ends[0].received == frame);
  EXPECT_EQ(ends[1].received, "");
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
