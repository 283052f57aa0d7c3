/*
 * Drives real WebSocket connections against echo servers run in the same process, one plain and
 * one over TLS. A test hands a socket the handlers of a Seen, opens it, waits until the wanted
 * events have been gathered and then checks what was collected. The handlers run on another
 * thread, so waiting code looks at a Seen through its lock. Certificate trust goes through the
 * process-wide network settings, which the fixture fills in before a test body starts.
 */
#include "platform/net/web_socket.h"

#include <mutex>

#include "platform/base/system/settings.h"
#include "platform/net/net_settings.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/web_socket_echo.h"

using namespace net;
using devserver::WebSocketEcho;

namespace {

// What a socket's events said, gathered from the I/O thread.
struct Seen {
  std::mutex mutex;
  bool opened = false;
  std::vector<std::string> messages, errors, closes, texts;

  // The handlers capture this, so the Seen must stay where it is for as long as a socket may call
  // them. The tests declare it before the socket, which makes it outlive the socket. A close is
  // kept as one string: code 4000 with reason "bye" becomes "4000 bye".
  WebSocketEvents Events() {
    return {.onOpen = [this] { Add([&] { opened = true; }); },
            .onClose =
                [this](uint16_t code, std::string reason) {
                  Add([&] { closes.push_back(std::to_string(code) + " " + reason); });
                },
            .onError = [this](std::string reason) { Add([&] { errors.push_back(reason); }); },
            .onBinary = [this](std::string bytes) { Add([&] { messages.push_back(bytes); }); },
            .onText = [this](std::string text) { Add([&] { texts.push_back(text); }); }};
  }
  template <class F>
  void Add(F change) {
    std::lock_guard lock(mutex);
    change();
  }
  // Returns by value, so no reference to guarded state leaves the lock. The mutex is not
  // recursive: a look that itself called Read, Add or Ended would lock it twice.
  template <class F>
  auto Read(F look) {
    std::lock_guard lock(mutex);
    return look();
  }
  bool Ended() {
    return Read([&] { return !errors.empty() || !closes.empty(); });
  }
};

class WebSocketTest : public ProcessTest {
 protected:
  // A plain and a TLS echo server; the test's certificate is trusted.
  WebSocketTest() {
    // The certificate files must exist before the TLS server is built from them, which is why that
    // server sits behind a pointer while the plain one is a direct member.
    devserver::WriteSelfSignedCertificate(Path("cert.pem"), Path("key.pem"));
    plainAddress = plain.Start();
    secure = std::make_unique<WebSocketEcho>(Path("cert.pem"), Path("key.pem"));
    secureAddress = secure->Start();
    Settings<NetSettings>().caFile = Path("cert.pem");
  }
  // The reset runs in the destructor's body, before the two servers are destroyed as members.
  ~WebSocketTest() override { base::ResetProcess(); }

  void Open(WebSocket& socket, Seen& seen) {
    socket.Open();
    // A failed attempt also ends the wait, so callers must check which of the two happened.
    RunUntil([&] { return seen.Read([&] { return seen.opened; }) || seen.Ended(); });
  }

  WebSocketEcho plain;
  std::unique_ptr<WebSocketEcho> secure;
  std::string plainAddress, secureAddress;
};

std::string Payload(int index) {
  // Every 500th payload is about 64 KiB and the others stay below 1500 bytes: index 0 gives 65536,
  // index 500 gives 65533 and index 1 gives 419. The contents start at index * 31 and count up,
  // wrapping at a byte, so neighbours differ and a swapped or repeated message shows.
  const size_t size = index % 500 == 0 ? 65'536 - index % 7 : (index * 7'919) % 1'500;
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>(static_cast<size_t>(index) * 31 + i);
  return bytes;
}

TEST_F(WebSocketTest, TenThousandPayloadsComeBackOnceAndInOrder) {
  for (const std::string& address : {plainAddress, secureAddress}) {
    SCOPED_TRACE(address);
    Seen seen;
    WebSocket socket(address + "/game?room=1", seen.Events());
    Open(socket, seen);
    ASSERT_TRUE(socket.IsOpen()) << testing::PrintToString(seen.errors);
    constexpr int kCount = 10'000;
    for (int i = 0; i < kCount; ++i) socket.SendBinary(Payload(i));
    RunUntil([&] { return seen.Read([&] { return seen.messages.size(); }) == kCount; });
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(seen.messages[i], Payload(i)) << i;
    EXPECT_TRUE(seen.errors.empty());
  }
  EXPECT_EQ(plain.Echoed() + secure->Echoed(), 20'000);
}

TEST_F(WebSocketTest, TlsIsVerifiedForTheServersAddress) {
  struct Case {
    std::string address;
    std::string caFile;
    std::string error;  // empty when it opens
  };
  // The slice keeps the colon, so it can be put straight behind another host.
  const std::string port = secureAddress.substr(secureAddress.rfind(':'));
  const Case cases[] = {
      {secureAddress, Path("cert.pem"), ""},
      {"wss://localhost" + port, Path("cert.pem"), "TLS: certificate verify failed"},
      {secureAddress, "", "TLS: certificate verify failed"},
      {secureAddress, Path("missing.pem"), "TLS: "},
      {"ws://127.0.0.1" + port, Path("cert.pem"), "handshake: "},  // TLS spoken to plainly
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.address + " " + test.caFile);
    Settings<NetSettings>().caFile = test.caFile;
    Seen seen;
    WebSocket socket(test.address, seen.Events());
    Open(socket, seen);
    if (test.error.empty()) {
      EXPECT_TRUE(socket.IsOpen());
    } else {
      ASSERT_EQ(seen.errors.size(), 1u);
      EXPECT_THAT(seen.errors[0], testing::StartsWith(test.error));
      EXPECT_FALSE(socket.IsOpen());
    }
  }
}

TEST_F(WebSocketTest, ThePeersCloseEndsTheSocketAndOurOwnSilencesIt) {
  Seen closed;
  WebSocket socket(plainAddress, closed.Events());
  Open(socket, closed);
  plain.CloseConnections(4000, "bye");
  RunUntil([&] { return closed.Ended(); });
  EXPECT_EQ(closed.closes, std::vector<std::string>{"4000 bye"});
  EXPECT_TRUE(closed.errors.empty());
  EXPECT_FALSE(socket.IsOpen());
  socket.SendBinary("dropped");  // neither sent nor failing

  // Once Close has returned nothing is heard, however much was on its way.
  Seen silenced;
  WebSocket quiet(plainAddress, silenced.Events());
  Open(quiet, silenced);
  for (int i = 0; i < 200; ++i) quiet.SendBinary(Payload(i));
  quiet.Close();
  const size_t heard = silenced.Read([&] { return silenced.messages.size(); });
  plain.CloseConnections(1000, "");
  Seen last;  // the server goes on: another socket still gets its echo
  WebSocket other(plainAddress, last.Events());
  Open(other, last);
  other.SendBinary("x");
  // By the time this round trip is over, an event for the closed socket has had time to show up.
  RunUntil([&] { return last.Read([&] { return last.messages.size(); }) == 1; });
  EXPECT_EQ(silenced.Read([&] { return silenced.messages.size(); }), heard);
  EXPECT_TRUE(silenced.errors.empty() && silenced.closes.empty());
  EXPECT_FALSE(quiet.IsOpen());
}

TEST_F(WebSocketTest, FailuresToReachTheServerAreEvents) {
  const std::string port = plainAddress.substr(plainAddress.rfind(':'));
  // The port was in use until now, so with the server stopped a connection to it is refused.
  plain.Stop();
  Seen refused;
  WebSocket socket("ws://127.0.0.1" + port, refused.Events());
  Open(socket, refused);
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_EQ(refused.errors[0], "connect: Connection refused");

  Seen unknown;
  // The top-level domain "invalid" is reserved and never resolves.
  WebSocket nowhere("ws://nowhere.invalid", unknown.Events());
  Open(nowhere, unknown);
  ASSERT_EQ(unknown.errors.size(), 1u);
  EXPECT_THAT(unknown.errors[0], testing::StartsWith("lookup: "));
}

TEST_F(WebSocketTest, OnlyAbsoluteWebSocketAddressesAreTaken) {
  for (const char* good : {"ws://10.0.0.1", "WSS://host:1/a?b", "ws://[::1]:80/", "ws://h?x"}) {
    EXPECT_NO_THROW(WebSocket(good, {})) << good;
  }
  // The constructor itself refuses these, before any Open. Ports run from 1 to 65535, an IPv6 host
  // needs its brackets, and user info is not accepted.
  for (const char* bad : {"10.0.0.1:7000", "http://10.0.0.1", "ws://", "ws://:80", "ws://h:",
                          "ws://h:0", "ws://h:65536", "ws://h:8080x", "ws://h:80:81", "ws://::1:80",
                          "ws://[::1", "ws://[h]:1", "ws://u@h", "ws://h /a", "ws://h\n"}) {
    EXPECT_THROW(WebSocket(bad, {}), AddressError) << bad;
  }
}

}  // namespace
