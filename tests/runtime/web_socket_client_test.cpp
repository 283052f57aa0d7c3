/*
 * Runs the web socket client against echo servers inside the test process, one plain and one with
 * TLS. A recording listener collects logs, errors and payloads under a lock, and the tests pump
 * the main thread until the record shows what they wait for. The cases cover order and
 * completeness under load, closing by the server, a listener that throws, bad addresses, and calls
 * made in awkward orders. A listener must be set before connecting and cleared before it goes
 * away, because the client reports to it by pointer.
 */
#include "runtime/net/web_socket_client.h"

#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/net/net_settings.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/web_socket_echo.h"

using namespace Framework;
using devserver::WebSocketEcho;

namespace {

// What the transport told its client, and whether it did so on the main thread.
class Heard : public INetStreamClientImplListener {
 public:
  void LogFormat(std::string_view pattern, base::Args args) override {
    // The client's own arguments follow a fixed first one, so a pattern that numbers its arguments
    // counts them from the second place.
    std::vector<base::Value> all{base::Value("C")};
    all.insert(all.end(), args.begin(), args.end());
    Add([&] { logs.push_back(base::FormatArgs(pattern, all)); });
  }
  void OnConnectSuccess(INetStreamClientImpl&) override {
    Add([&] { ++successes; });
    // Called after Add has released the lock, because the hook calls back into the client and the
    // mutex is not recursive.
    if (afterSuccess) afterSuccess();
  }
  void OnConnectError(INetStreamClientImpl&, const std::string& reason) override {
    Add([&] { errors.push_back(reason); });
  }
  void OnReceive(INetStreamClientImpl&, const char* buffer, size_t start, size_t length) override {
    std::string bytes(buffer + start, length);
    // Runs before the payload is recorded, so one that makes the hook throw never shows up in
    // received. The exception passes on to the transport.
    if (takeOrThrow) takeOrThrow(bytes);
    Add([&] { received.push_back(std::move(bytes)); });
  }

  template <class F>
  auto Read(F look) {
    // The plain auto return type hands out a copy, so nothing refers to guarded data once the lock
    // is released.
    std::lock_guard lock(mutex);
    return look();
  }

  std::function<void()> afterSuccess;
  std::function<void(const std::string&)> takeOrThrow;
  std::vector<std::string> logs, errors, received;
  int successes = 0, offMain = 0;

 private:
  template <class F>
  void Add(F change) {
    std::lock_guard lock(mutex);
    if (!base::IsMainThread()) ++offMain;
    change();
  }
  std::mutex mutex;
};

class WebSocketClientTest : public ProcessTest {
 protected:
  WebSocketClientTest() {
    // The files must exist before the secure server is built from them. The same certificate
    // becomes the client's trusted root below, without which wss connections would fail
    // verification.
    devserver::WriteSelfSignedCertificate(Path("cert.pem"), Path("key.pem"));
    plainAddress = plain.Start();
    secure = std::make_unique<WebSocketEcho>(Path("cert.pem"), Path("key.pem"));
    secureAddress = secure->Start();
    base::Settings<net::NetSettings>().caFile = Path("cert.pem");
  }
  // The reset runs in the destructor's body, while the server members still exist.
  ~WebSocketClientTest() override { base::ResetProcess(); }

  // Connects and waits for the outcome.
  void Open(WebSocketClient& client, Heard& heard, const std::string& address) {
    // Set before connecting, so that an early outcome is not lost.
    client.SetListener(&heard);
    client.Connect(address);
    // Success and failure both end the wait, so the caller has to check which one it got.
    RunUntil([&] { return heard.Read([&] { return heard.successes + heard.errors.size() > 0; }); });
  }

  WebSocketEcho plain;
  std::unique_ptr<WebSocketEcho> secure;
  std::string plainAddress, secureAddress;
};

// The content depends on the index alone, so the sender and the check can each rebuild it. Index 1
// gives 7,919 % 2,000 = 1,919 bytes. Every 500th is large, between 65,524 and 65,536 bytes, around
// the 65,535 that a frame's 16-bit length can express; index 500 gives 65,530.
std::string Payload(int index) {
  const size_t size = index % 500 == 0 ? 65'536 - index % 13 : (index * 7'919) % 2'000;
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(index + i * 7);
  return bytes;
}

TEST_F(WebSocketClientTest, TenThousandPayloadsArriveOnceAndInOrderOverWsAndWss) {
  for (const std::string& address : {plainAddress, secureAddress}) {
    SCOPED_TRACE(address);
    Heard heard;
    WebSocketClient client;
    Open(client, heard, address);
    ASSERT_EQ(heard.successes, 1) << testing::PrintToString(heard.errors);
    EXPECT_EQ(heard.logs, std::vector<std::string>{"Connection established"});
    constexpr int kCount = 10'000;
    // As the writer does, from the pool, each slice of a larger buffer.
    Await(base::RunOnPool([&] {
      for (int i = 0; i < kCount; ++i) {
        const std::string payload = Payload(i);
        // Offset 2 skips "ab" and the length leaves out "c", so a wrong slice would show in the
        // echo. The buffer is a temporary that dies with this statement, so Send has to be
        // finished with it on return.
        EXPECT_TRUE(client.Send(base::Bytes("ab" + payload + "c"), 2, payload.size()).IsDone());
      }
    }));
    RunUntil([&] { return heard.Read([&] { return heard.received.size(); }) == kCount; });
    // Comparing by position catches lost, doubled and swapped payloads alike.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(heard.received[i], Payload(i)) << i;
    EXPECT_TRUE(heard.errors.empty());
    EXPECT_EQ(heard.offMain, 0);
    // Cleared first, so the disconnect that follows is not reported to this listener.
    client.SetListener(nullptr);
    client.Disconnect();
  }
}

TEST_F(WebSocketClientTest, TheServersCloseIsLoggedAndEndsTheConnection) {
  Heard heard;
  WebSocketClient client;
  Open(client, heard, plainAddress);
  secure.reset();
  plain.CloseConnections(4000, "bye");
  RunUntil([&] { return heard.Read([&] { return !heard.errors.empty(); }); });
  // A close by the server is reported twice over: as a log line and as a connect error, both with
  // the code and the reason.
  EXPECT_EQ(heard.logs, (std::vector<std::string>{"Connection established",
                                                  "Connection closed, code 4000 bye"}));
  EXPECT_EQ(heard.errors, std::vector<std::string>{"closed by the server, code 4000 bye"});
  EXPECT_TRUE(client.Send(base::Bytes("late"), 0, 4).IsDone());  // dropped, not failing
}

// The exception from "bad" becomes the connection's one error, and reading stops there. "two" is
// therefore never delivered, and the second "bad" cannot raise another error.
TEST_F(WebSocketClientTest, AMessageTheClientCannotTakeEndsTheReadingOnce) {
  Heard heard;
  heard.takeOrThrow = [](const std::string& bytes) {
    if (bytes == "bad") throw base::Error("invalid protocol");
  };
  WebSocketClient client;
  Open(client, heard, plainAddress);
  for (const char* payload : {"one", "bad", "two", "bad"}) {
    client.Send(base::Bytes(payload), 0, std::strlen(payload));
  }
  RunUntil([&] { return heard.Read([&] { return !heard.errors.empty(); }); });
  // The echo of the last payload has surely been read once another socket's is.
  Heard other;
  WebSocketClient second;
  Open(second, other, plainAddress);
  second.Send(base::Bytes("x"), 0, 1);
  RunUntil([&] { return other.Read([&] { return other.received.size(); }) == 1; });
  EXPECT_EQ(heard.received, std::vector<std::string>{"one"});
  EXPECT_EQ(heard.errors, std::vector<std::string>{"invalid protocol"});
}

TEST_F(WebSocketClientTest, BadAddressesRaiseAndUnreachableServersAreConnectErrors) {
  WebSocketClient client;
  // These lack a scheme, have the wrong one, or have a port that is no number. They fail in
  // Connect itself, so no listener is needed.
  for (const char* bad : {"10.0.0.1:7000", "http://127.0.0.1", "ws://127.0.0.1:x"}) {
    EXPECT_ERROR(client.Connect(bad), "not a ws:// or wss:// address") << bad;
  }
  struct Case {
    std::string address, error;
  };
  const std::string plainPort = plainAddress.substr(plainAddress.rfind(':'));
  const Case cases[] = {
      {"wss://localhost" + secureAddress.substr(secureAddress.rfind(':')),
       "TLS: certificate verify failed"},
      {"ws://127.0.0.1" + plainPort, "connect: Connection refused"},
  };
  // Stopped after its port was noted, so that the second case meets a port where nobody listens.
  plain.Stop();
  for (const Case& test : cases) {
    Heard heard;
    WebSocketClient failing;
    Open(failing, heard, test.address);
    ASSERT_EQ(heard.errors.size(), 1u) << test.address;
    EXPECT_THAT(heard.errors[0], testing::StartsWith(test.error));
    EXPECT_EQ(heard.successes, 0);
  }
}

// Connects, sends and disconnects in every order, from the main thread, the pool and the
// transport's own events; whatever is under way, nothing is heard once the listener is cleared.
TEST_F(WebSocketClientTest, ConnectSendAndDisconnectInAnyOrderAreSafe) {
  enum Step { Connect, Send, Disconnect, SendFromPool, DisconnectFromPool };
  const std::vector<std::vector<Step>> orders = {
      {Connect, Disconnect, Send},         {Send, Connect, Send, Disconnect},
      {Connect, Connect, SendFromPool},    {Disconnect, Connect, DisconnectFromPool, Send},
      {Connect, SendFromPool, Disconnect}, {Connect, DisconnectFromPool, Connect, Send},
      {Disconnect, Disconnect, Send},
  };
  for (const std::string& address : {plainAddress, secureAddress}) {
    for (const auto& order : orders) {
      Heard heard;
      // Shared, so the pool tasks can hold the client. The hooks below take a raw pointer instead,
      // since a shared one kept in heard would keep the client alive past the reset.
      auto client = std::make_shared<WebSocketClient>();
      // From inside its own events, the transport is sent to and finally disconnected.
      heard.afterSuccess = [&, raw = client.get()] { raw->Send(base::Bytes("hi"), 0, 2); };
      heard.takeOrThrow = [raw = client.get()](const std::string&) { raw->Disconnect(); };
      client->SetListener(&heard);
      for (const Step step : order) {
        switch (step) {
          case Connect:
            client->Connect(address);
            break;
          case Send:
            client->Send(base::Bytes("payload"), 0, 7);
            break;
          case Disconnect:
            client->Disconnect();
            break;
          case SendFromPool:
            // Awaited, so the step runs on another thread but still keeps its place in the order.
            Await(base::RunOnPool([client] { client->Send(base::Bytes("pool"), 0, 4); }));
            break;
          case DisconnectFromPool:
            Await(base::RunOnPool([client] { client->Disconnect(); }));
            break;
        }
      }
      // An order may end disconnected, so this connects once more. The success hook then sends
      // "hi", and its echo ends the wait.
      client->Connect(address);
      RunUntil([&] { return heard.Read([&] { return !heard.received.empty(); }); });
      client->SetListener(nullptr);
      // Counted once the listener is cleared; neither the disconnect nor the destruction may add
      // to it.
      const auto before = heard.Read([&] { return heard.logs.size() + heard.received.size(); });
      client->Disconnect();
      client.reset();
      EXPECT_EQ(heard.Read([&] { return heard.logs.size() + heard.received.size(); }), before);
      EXPECT_TRUE(heard.errors.empty()) << testing::PrintToString(heard.errors);
    }
  }
}

}  // namespace
