// The echoing game server, spoken to with a plain socket and literal bytes.
#include "tools/dev-server/game_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/child_process.h"
#include "tests/support/process_test.h"

namespace {

class GameServerTest : public ProcessTest {
 protected:
  GameServerTest() { EXPECT_EQ(Connect(server.Start()), 0); }

  // 0, or -1 with errno set; the socket is new either way.
  int Connect(int port) {
    if (socket >= 0) ::close(socket);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socket = ::socket(AF_INET, SOCK_STREAM, 0);
    return ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  ~GameServerTest() override {
    ::close(socket);
    server.Stop();
  }

  void Write(std::string_view bytes) {
    ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  }
  // Exactly `size` bytes, or fewer when the server closes first.
  std::string Read(size_t size) {
    std::string bytes(size, '\0');
    size_t got = 0;
    while (got < size) {
      const ssize_t n = ::recv(socket, bytes.data() + got, size - got, 0);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  }

  devserver::GameServer server;
  int socket = -1;
};

const std::string kAbc = std::string("BM\x03\0\0\0", 6) + std::string(10, '\0') + "abc";
const std::string kEmpty = std::string("BM\0\0\0\0", 6) + std::string(10, '\0');

TEST_F(GameServerTest, EchoesWholeFramesHoweverTheyAreSplit) {
  Write(kAbc.substr(0, 7));
  Write(kAbc.substr(7) + kEmpty);
  EXPECT_EQ(Read(kAbc.size() + kEmpty.size()), kAbc + kEmpty);
  server.Inject("raw");
  EXPECT_EQ(Read(3), "raw");
  EXPECT_EQ(server.Echoed(), 2);
  EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(GameServerTest, BytesThatAreNoFrameCloseTheConnection) {
  Write("XM" + kAbc.substr(2));
  EXPECT_EQ(Read(1), "");
}

// Between a stop and the next start on the same port, connecting is refused, also while a
// program that the test started runs on.
TEST_F(GameServerTest, AfterAStopItStartsAgainOnItsPort) {
  const int port = server.Port();
  ChildProcess child({"/bin/sleep", "60"}, Path(""));
  server.Stop();
  EXPECT_EQ(Connect(port), -1);
  EXPECT_EQ(errno, ECONNREFUSED);
  EXPECT_EQ(server.Start(port), port);
  ASSERT_EQ(Connect(port), 0);
  Write(kAbc);
  EXPECT_EQ(Read(kAbc.size()), kAbc);
}

}  // namespace
