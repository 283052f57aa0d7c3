/*
 * Sends kq's HTTP requests through the engine to a local server and checks what arrives there and
 * what the callback receives. The server's echo handler notes the content type, two headers and
 * the body in one string, which the tests compare. Engine frames are run until the callback has
 * stored a result.
 */
#include "kq/core/gid.h"
#include "kq/http/mhttp.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "tests/kq/kq_test.h"
#include "tests/kq/loopback.h"

using namespace kq;

namespace {

// kq's requests once the display library has launched: sent by the engine's web requests.
class EngineHttpTest : public KqTest {
 protected:
  EngineHttpTest() {
    base::Types().Include(ulib::DescribeUlib);
    Util::RegisterModule(ulib::UlibLibrary());
    Util::Notify(GID::nb_launch);
    loopback.server.Post(
        "/echo", [this](const httplib::Request& request, httplib::Response& response) {
          seen = request.get_header_value("Content-Type") + "|" + request.get_header_value("X-A") +
                 "|" + request.get_header_value("X-B") + "|" + request.body;
          response.set_content("echoed", "text/plain");
        });
    loopback.server.Get("/empty", [](const httplib::Request&, httplib::Response& response) {
      response.status = 204;
    });
    root = loopback.Start();
  }

  // kq's error lines reach the engine log too; nothing else may have failed.
  ~EngineHttpTest() override {
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("<color=#FF4500>")));
  }

  void Step() override { engine::RunFrame(1.0 / 60); }

  // Null stands for "no answer yet", so this suits requests whose outcome is a value. It takes a
  // reference because the callback fills the variable while the frames run.
  base::Value Wait(base::Value& result) {
    RunUntil([&] { return !result.IsNull(); });
    return result;
  }

  base::Value Post(std::optional<base::Bytes> data, MHttp::Headers headers) {
    base::Value result;
    Util::HttpPost(root + "/echo", data, base::Function([&](base::Value r) { result = r; }),
                   headers, nullptr, 1, 0, 5000);
    return Wait(result);
  }

  kqtest::Loopback loopback;
  std::string root, seen;
};

TEST_F(EngineHttpTest, APostSendsItsBodyAndPairedHeaders) {
  // Names and values alternate in the list; X-B has no partner and arrives empty. Without a
  // Content-Type of its own the body goes out as application/octet-stream.
  EXPECT_EQ(Post(base::Bytes("raw"), std::vector<std::string>{"X-A", "1", "X-B"}),
            base::Value(base::Bytes("echoed")));
  EXPECT_EQ(seen, "application/octet-stream|1||raw");
  Post(base::Bytes(""), std::vector<std::string>{"Content-Type", "text/plain"});
  EXPECT_EQ(seen, "text/plain|||");
}

TEST_F(EngineHttpTest, OnlyA200AnswerSucceedsAndHeadersCannotCarryLineBreaks) {
  base::Value result;
  Util::HttpGet(root + "/empty", base::Function([&](base::Value r) { result = r; }), std::nullopt,
                nullptr, 1, 0, 5000);
  // A 204 counts as success in HTTP, yet the callback gets the same value as for the refused
  // request below.
  EXPECT_EQ(Wait(result), base::Value(382905));
  EXPECT_THAT(Errors(),
              testing::ElementsAre(testing::HasSubstr("Request " + root + "/empty error : [204]")));
  // Cleared so that an empty string afterwards proves that the request never reached the handler.
  seen.clear();
  EXPECT_EQ(Post(base::Bytes("x"), std::vector<std::string>{"X-A", "1\r\nX-B: 2"}),
            base::Value(382905));
  EXPECT_EQ(seen, "");
  EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
