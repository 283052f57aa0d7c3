/*
 * Runs web requests against a local HTTP server and local files, from C++ and from Lua scripts,
 * and checks how each one ends. The server answers on its own thread while the test thread steps
 * frames of 1/60 s until the requests report that they are done. Results are read only after that,
 * except where progress or the moment of completion is the point. Three kinds of failure are told
 * apart: network errors, HTTP errors, and errors that set neither flag but still leave a text.
 */
#include <httplib.h>

#include "platform/base/system/files.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/looper.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/web/web_request.h"
#include "tests/support/process_test.h"

using namespace engine;
using namespace std::literals;

namespace {

class WebTest : public ProcessTest {
 protected:
  // Runs once, before the first fixture is built, so the engine's types are registered by the time
  // a test opens a script state.
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }

  WebTest() {
    _server.Get("/hello", [](auto&, auto& out) { out.set_content("hello", "text/plain"); });
    _server.Post("/echo", [](auto& in, auto& out) {
      out.set_content(in.body + "|" + in.get_header_value("X-Token"), "text/plain");
    });
    _server.Get("/gone", [](auto&, auto& out) {
      out.status = 404;
      out.set_content("gone", "text/plain");
    });
    // Points the client at a real local file, so that following the redirect would bring back the
    // word "secret".
    _server.Get("/home", [this](auto&, auto& out) {
      out.set_redirect("file://" + WriteFile("secret.txt", "secret"));
    });
    // Half the body, then nothing until the test lets it go.
    _server.Get("/half", [this](auto&, auto& out) {
      // The announced length is 10 and the first call supplies 5 bytes, which holds the download
      // at exactly one half. The next call keeps a server thread busy until _released is set, then
      // returns false to break off the response.
      out.set_content_provider(10, "text/plain", [this](size_t offset, size_t, auto& sink) {
        if (offset == 0) return sink.write("01234", 5);
        while (!_released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      });
    });
    // Binding comes before the thread starts, so the port is known and root is complete when a
    // test begins.
    root = Format("http://127.0.0.1:{0}", _server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
  }

  ~WebTest() override {
    // This has to come first: a handler still looping in "/half" would otherwise keep the server
    // from finishing, and the join below would not return.
    _released = true;
    ResetProcess();  // closes the connections that the server would wait for
    _server.stop();
    _thread.join();
  }

  void Step() override { RunFrame(1.0 / 60); }

  std::shared_ptr<WebRequest> Sent(std::shared_ptr<WebRequest> request) {
    request->Send();
    return request;
  }

  std::string root;
  // Written by the test thread and polled by a server thread, hence atomic.
  std::atomic<bool> _released = false;

 private:
  httplib::Server _server;
  std::thread _thread;
};

TEST_F(WebTest, OutcomesKeepNetworkAndHttpErrorsApart) {
  struct Case {
    std::shared_ptr<WebRequest> request;
    int code;
    bool networkError;
    std::string error, data;
  };
  // The s suffix keeps the zero byte, so the body is three bytes long and must come back whole.
  auto post = WebRequest::Post(root + "/echo", "a\0b"s);
  post->SetRequestHeader("x-token", "old");
  // Header names match whatever their case, and the later value replaces the earlier one: the echo
  // ends in "|t" and not in "old".
  post->SetRequestHeader("X-Token", "t");
  const Case cases[] = {
      {WebRequest::Get(root + "/hello"), 200, false, "", "hello"},
      {post, 200, false, "", "a\0b|t"s},
      {WebRequest::Get(root + "/gone"), 404, false, "HTTP/1.1 404 Not Found", "gone"},
      {WebRequest::Get("http://127.0.0.1:1/"), 0, true, "connect", ""},
      {WebRequest::Get(root + "/home"), 0, true, "", ""},  // a redirect never reads a file
      {WebRequest::Get("ftp://127.0.0.1/"), 0, false, "unsupported protocol", ""},
  };
  // All are sent before the first wait, so they are under way together.
  for (const Case& each : cases) each.request->Send();
  for (const Case& each : cases) {
    const WebRequest& request = *each.request;
    RunUntil([&] { return request.IsDone(); });
    EXPECT_EQ(request.ResponseCode(), each.code) << request.url;
    EXPECT_EQ(request.IsNetworkError(), each.networkError) << request.url;
    EXPECT_EQ(request.IsHttpError(), each.code >= 400) << request.url;
    // An empty expected text matches anything here; the check on Error().empty() below is what
    // demands that a text is there or not.
    EXPECT_THAT(request.Error(), testing::HasSubstr(each.error)) << request.url;
    EXPECT_THAT(request.Data(), testing::HasSubstr(each.data)) << request.url;
    // Only a code from 1 to 399 without a network error may leave the error empty. The ftp request
    // has no network error and code 0, so it must have a text.
    EXPECT_EQ(request.Error().empty(), !each.networkError && each.code < 400 && each.code > 0);
  }
  EXPECT_THAT(cases[4].request->Data(), testing::Not(testing::HasSubstr("secret")));
  EXPECT_EQ(cases[0].request->GetResponseHeader("content-type"), "text/plain");
  EXPECT_EQ(cases[0].request->DownloadProgress(), 1);
  EXPECT_ERROR(cases[0].request->Send(), "only once");
}

TEST_F(WebTest, FilesAreReadFromAddressesAndBarePaths) {
  const std::string path = WriteFile("a b/c.txt", "local");
  const std::string missing = Path("missing.txt");
  // In an address the space is written as %20, while a bare path is taken literally.
  auto fromAddress = Sent(WebRequest::Get("file://" + ReplaceAll(path, " ", "%20")));
  auto bare = Sent(WebRequest::Get(path));
  auto absent = Sent(WebRequest::Get(missing));
  auto posted = Sent(WebRequest::Post(path, "x"));
  RunUntil([&] {
    return fromAddress->IsDone() && bare->IsDone() && absent->IsDone() && posted->IsDone();
  });
  for (const auto& read : {fromAddress, bare}) {
    EXPECT_EQ(read->Data(), "local");
    EXPECT_EQ(read->ResponseCode(), 200);
    EXPECT_EQ(read->Error(), "");
  }
  EXPECT_TRUE(absent->IsNetworkError());
  EXPECT_THAT(absent->Error(), testing::HasSubstr("missing.txt"));
  // Posting to a file is refused with a text but sets neither error flag, and the file keeps its
  // content, as the last check shows.
  EXPECT_FALSE(posted->IsNetworkError() || posted->IsHttpError());
  EXPECT_THAT(posted->Error(), testing::HasSubstr("only be read"));
  EXPECT_EQ(files::Read(path), "local");
}

TEST_F(WebTest, TextureRequestsDecodeThePictureOrFail) {
  Texture2D picture(2, 1);
  picture.SetPixel(1, 0, Color{1, 0, 0, 1});
  const std::string path = WriteFile("pic.png", picture.EncodeToPNG());
  auto good = Sent(WebRequest::GetTexture("file://" + path));
  // The body is the word "hello", which is no picture. The name in the error is taken from the
  // path without its query.
  auto text = Sent(WebRequest::GetTexture(root + "/hello?v=2"));
  auto gone = Sent(WebRequest::GetTexture(root + "/gone"));
  RunUntil([&] { return good->IsDone() && text->IsDone() && gone->IsDone(); });
  ASSERT_TRUE(good->Texture());
  EXPECT_EQ(good->Texture()->GetPixels32(), picture.GetPixels32());
  EXPECT_EQ(good->Texture()->name, "pic");
  EXPECT_EQ(good->Error(), "");
  EXPECT_FALSE(text->Texture());
  EXPECT_FALSE(text->IsNetworkError() || text->IsHttpError());
  EXPECT_THAT(text->Error(), testing::HasSubstr("the image 'hello' cannot be read"));
  EXPECT_FALSE(gone->Texture());
  // The HTTP error stays; it is not replaced by a complaint about decoding the body.
  EXPECT_EQ(gone->Error(), "HTTP/1.1 404 Not Found");

  script::State lua;
  Looper::OpenWaiting(lua, *SceneObject::Create("host")->AddComponent<Looper>());
  lua.Globals().Set("path", path);
  lua.DoString(R"(
    Engine.Start(function()
      local request = Engine.WebRequest.GetTexture(path)
      Engine.WaitFor(request:Send())
      width = request.texture.width
    end))");
  // The global stays nil until the script has got past its wait, so polling it tells when the
  // script is through.
  RunUntil([&] { return !lua.DoString("return width").IsNull(); });
  EXPECT_EQ(lua.DoString("return width"), Value(2));
}

TEST_F(WebTest, ARequestIsNeverDoneInTheFrameItWasSentIn) {
  const std::string path = WriteFile("quick.txt", "quick");
  Step();
  auto request = Sent(WebRequest::Get(path));
  auto http = Sent(WebRequest::Get(root + "/hello"));
  const int sentIn = Time::FrameNumber();
  // Only the main thread's jobs run, so the answers arrive but the frame does not end.
  for (int i = 0; i < 2000 && http->DownloadedBytes() < 5; ++i) {
    RunMainThreadJobs();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  // Once more, for a job that was queued after the last bytes were counted.
  RunMainThreadJobs();
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(http->IsDone());
  RunUntil([&] { return request->IsDone() && http->IsDone(); });
  EXPECT_GT(Time::FrameNumber(), sentIn);
}

TEST_F(WebTest, ProgressShowsAndAbortEndsAsNetworkError) {
  auto half = Sent(WebRequest::Get(root + "/half"));
  // Comparing floats for equality is sound here, since 5 / 10 is exactly representable.
  RunUntil([&] { return half->DownloadProgress() == 0.5f; });
  EXPECT_EQ(half->DownloadedBytes(), 5u);
  EXPECT_FALSE(half->IsDone());
  half->Abort();
  RunUntil([&] { return half->IsDone(); });
  EXPECT_TRUE(half->IsNetworkError());
  EXPECT_EQ(half->Error(), "aborted");

  auto early = WebRequest::Get(root + "/hello");
  // An abort before Send is remembered: the request can still be sent, but it ends as aborted and
  // without data.
  early->Abort();
  early->Send();
  RunUntil([&] { return early->IsDone(); });
  EXPECT_TRUE(early->IsNetworkError());
  EXPECT_EQ(early->Error(), "aborted");
  EXPECT_TRUE(early->Data().empty());
}

TEST_F(WebTest, ScriptsSendAndWaitForRequests) {
  script::State lua;
  Looper::OpenWaiting(lua, *SceneObject::Create("host")->AddComponent<Looper>());
  lua.Globals().Set("root", root);
  lua.DoString(R"(
    Engine.Start(function()
      local request = Engine.WebRequest.New(root .. "/echo", "POST")
      request.body = "ping"
      request:SetRequestHeader("X-Token", "lua")
      Engine.WaitFor(request:Send())
      result = { request.isDone, request.responseCode, request.bytes,
                 request.responseHeaders["Content-Type"] }
    end))");
  RunUntil([&] { return !lua.DoString("return result").IsNull(); });
  // table.concat does not take booleans, so the first value goes through tostring. unpack stands
  // last because only there does it yield all its values.
  EXPECT_EQ(lua.DoString("return table.concat({tostring(result[1]), unpack(result, 2)}, ' ')"),
            Value("true 200 ping|lua text/plain"));
  EXPECT_ERROR(lua.DoString("Engine.WebRequest.New('x', 'DELETE'):Send()"), "unsupported method");
  // The error is raised inside the started routine, so it does not come out of DoString but is
  // collected among the logged errors.
  lua.DoString("Engine.Start(function() Engine.WaitFor(Engine.WebRequest.New('x')) end)");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not been sent")));
}

}  // namespace
