/*
 * Sends signed PUT requests to the development server's object store and checks which of them it
 * stores. The fixture registers one credential and starts the server; the tests build requests
 * around that credential and vary the secret, the token, the body or the path. One test sends a
 * request to a plain HTTP server first, to catch the signed headers and replay them against the
 * store. What was refused must also be absent from the store.
 */
#include <httplib.h>

#include "platform/base/system/global.h"
#include "platform/net/http_client.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/dev_server.h"

using namespace net;

namespace {

class ObjectStoreTest : public ProcessTest {
 protected:
  ObjectStoreTest() {
    server.Store().AddCredential("key-1", "the secret", "the token");
    root = server.Start();
  }
  // The body runs before the members are destroyed, so the server still exists during the reset.
  ~ObjectStoreTest() override { base::ResetProcess(); }

  HttpRequest SignedPut(const std::string& path, std::string body, std::string secret,
                        std::string token) {
    HttpRequest put{.url = root + path, .method = "PUT", .body = std::move(body)};
    put.headers = {{"Content-Type", "application/octet-stream"},
                   {"x-amz-security-token", std::move(token)}};
    // The key name matches the registered credential; only the secret and the token vary between
    // callers.
    put.signing = HttpRequest::Signing{"eu-west", "s3", "key-1", std::move(secret)};
    return put;
  }

  devserver::DevServer server{""};
  std::string root;
};

TEST_F(ObjectStoreTest, OnlyWhatIsSignedWithTheSecretAndTokenIsStored) {
  // The object's key is the decoded path without the query: "k%20one?part=1" is stored as "k one".
  const HttpResponse stored =
      Await(Fetch(SignedPut("/store/b/k%20one?part=1", "bytes", "the secret", "the token")));
  EXPECT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(server.Store().Get("b/k one"), "bytes");

  struct Case {
    const char* name;
    HttpRequest request;
  };
  Case cases[] = {
      {"unsigned", {.url = root + "/store/b/u", .method = "PUT", .body = "x"}},
      {"another secret", SignedPut("/store/b/s", "x", "a guess", "the token")},
      {"another token", SignedPut("/store/b/t", "x", "the secret", "old token")},
  };
  for (Case& one : cases) {
    const HttpResponse refused = Await(Fetch(std::move(one.request)));
    EXPECT_EQ(refused.status, 403) << one.name;
  }
  EXPECT_EQ(server.Store().Get("b/u"), std::nullopt);
  EXPECT_EQ(server.Store().Get("b/s"), std::nullopt);
  EXPECT_EQ(server.Store().Get("b/t"), std::nullopt);
}

TEST_F(ObjectStoreTest, ASignatureCoversTheBodyAndThePath) {
  // Catch the headers of a good request, then send them again with other bytes or to another key.
  httplib::Headers caught;
  {
    httplib::Server spy;
    spy.set_keep_alive_max_count(1);  // so that the stop waits for no idle connection
    spy.Put("/store/b/a", [&](const httplib::Request& in, httplib::Response& out) {
      caught = in.headers;
      out.set_content("", "text/plain");
    });
    const int port = spy.bind_to_any_port("127.0.0.1");
    // The request waits until the server runs, and the thread is joined before it leaves scope,
    // since destroying a joinable thread ends the program.
    std::thread thread([&] { spy.listen_after_bind(); });
    while (!spy.is_running()) std::this_thread::yield();
    HttpRequest put = SignedPut("/store/b/a", "good", "the secret", "the token");
    put.url = "http://127.0.0.1:" + std::to_string(port) + "/store/b/a";
    const HttpResponse answer = Await(Fetch(std::move(put)));
    spy.stop();
    thread.join();
    ASSERT_EQ(answer.status, 200);
  }
  // The host header goes back as it was signed, with the spy's port.
  httplib::Client client("127.0.0.1", std::stoi(root.substr(root.rfind(':') + 1)));
  httplib::Headers replay;
  // The client writes these two headers itself from the body and the type passed to Put, so
  // copying them would send them twice.
  for (const auto& [name, value] : caught) {
    if (name != "Content-Length" && name != "Content-Type") replay.emplace(name, value);
  }
  const auto good = client.Put("/store/b/a", replay, "good", "application/octet-stream");
  // "evil" is as long as "good", so the length cannot give the change away.
  const auto tampered = client.Put("/store/b/a", replay, "evil", "application/octet-stream");
  const auto moved = client.Put("/store/b/other", replay, "good", "application/octet-stream");
  ASSERT_TRUE(good && tampered && moved);
  EXPECT_EQ(good->status, 200);  // the replay itself is sound
  EXPECT_EQ(tampered->status, 403);
  EXPECT_EQ(moved->status, 403);
  EXPECT_EQ(server.Store().Get("b/a"), "good");
  EXPECT_EQ(server.Store().Get("b/other"), std::nullopt);
}

}  // namespace
