/*
 * Runs the development server as a child process and checks that a binary message comes back
 * unchanged over plain and TLS WebSockets. The test reads both addresses from the child's output,
 * so no port is fixed in advance, and passes each to Echo. Echo opens a client socket, waits for
 * it to open, sends, and waits again for the answer, while its callbacks hand results to the
 * waiting code through locals under one mutex.
 */
#include <csignal>
#include <mutex>
#include <regex>

#include "platform/base/system/settings.h"
#include "platform/net/net_settings.h"
#include "platform/net/web_socket.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"

namespace {

class WebSocketEchoProgramTest : public ProcessTest {
 protected:
  ~WebSocketEchoProgramTest() override { base::ResetProcess(); }

  // Sends one message and gives the echo.
  std::string Echo(const std::string& address) {
    // These locals stand before the socket, so they are destroyed after it: its callbacks hold
    // references to them.
    std::mutex mutex;
    std::optional<std::string> echo;
    std::string error;
    net::WebSocket socket(address, {.onOpen = [&] {},
                                    .onError =
                                        [&](std::string reason) {
                                          std::lock_guard lock(mutex);
                                          error = reason;
                                        },
                                    .onBinary =
                                        [&](std::string bytes) {
                                          std::lock_guard lock(mutex);
                                          echo = bytes;
                                        }});
    socket.Open();
    RunUntil([&] {
      std::lock_guard lock(mutex);
      return socket.IsOpen() || !error.empty();
    });
    // The length is explicit because the text starts with a zero byte: built from the bare
    // literal, the string would be empty.
    socket.SendBinary(std::string("\0echo", 5));
    RunUntil([&] {
      std::lock_guard lock(mutex);
      return echo.has_value() || !error.empty();
    });
    socket.Close();
    // After an error the second wait ends at once, since the error stays set; its text is then
    // returned and shows up in the failed comparison.
    return echo.value_or(error);
  }
};

TEST_F(WebSocketEchoProgramTest, ItEchoesOverWebSocketWithAndWithoutTls) {
  ChildProcess server(
      {DEV_SERVER_PROGRAM, "--wss-certificate", Path("cert.pem"), "--wss-key", Path("key.pem")},
      Path(""));
  server.WaitForOutput("\n", 4);
  // Kept in a named string because the smatch results hold iterators into it.
  const std::string output = server.Output();
  std::smatch plain, secure;
  ASSERT_TRUE(std::regex_search(output, plain,
                                std::regex("game server listening on (ws://127.0.0.1:\\d+)\n")))
      << output;
  ASSERT_TRUE(std::regex_search(output, secure,
                                std::regex("game server listening on (wss://127.0.0.1:\\d+)\n")))
      << output;
  EXPECT_EQ(Echo(plain[1].str()), std::string("\0echo", 5));
  base::Settings<net::NetSettings>().caFile = Path("cert.pem");  // the one it made
  EXPECT_EQ(Echo(secure[1].str()), std::string("\0echo", 5));
  server.Signal(SIGTERM);
  // Ending on SIGTERM is part of the test: the child must finish with status 0.
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
