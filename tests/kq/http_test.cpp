/*
 * Drives HTTP requests from the Util calls to their completion handlers, in two ways. Tests with a
 * loopback server or a black hole send real requests and compare the settled value, the text that
 * Hear() gathers in `heard`, and the logged error lines. Tests of the queue switch to FakeRequest,
 * whose starts collect in one static list, so that the test itself picks when and in which order
 * exchanges end. That list outlives a single test, and the fixture therefore empties it on both
 * sides. The fake class must be set before the requests that are meant to use it are made.
 */
#include <condition_variable>
#include <mutex>

#include "kq/http/mhttp.h"
#include "kq/kq_library.h"
#include "kq/timer/timer.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/logged.h"
#include "tests/kq/loopback.h"
#include "tests/kq/work_test.h"

using namespace kq;
using base::Value;
using kqtest::TakeKqErrors;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A request that does not go to the network: the test ends each exchange by hand.
class FakeRequest : public HttpRequest {
 public:
  // One entry for each start, in order, with the callback that ends it. Answered entries stay, so
  // the size counts starts and not running requests, and a retried address appears twice.
  static inline std::vector<std::pair<std::string, Over>> started;
  void Request(Over onOver) override { started.emplace_back(URL, std::move(onOver)); }
};

// Gives FakeRequest its place under HttpRequest in the type registry. The notification that sets
// the request class refuses a class of another kind, as the test with Timer shows.
void DescribeFakes(base::Registry& types) {
  types.Class<FakeRequest, HttpRequest>("test.FakeRequest");
}

class HttpQueueTest : public kqtest::WorkTest {
 protected:
  HttpQueueTest() {
    base::Types().Include(DescribeFakes);
    FakeRequest::started.clear();
  }
  // Runs before the base fixture is torn down, so whatever the kept callbacks hold is released
  // while that fixture still exists.
  ~HttpQueueTest() override { FakeRequest::started.clear(); }

  // Affects only requests made from now on; one that already exists keeps its class, even while it
  // waits.
  void UseFakes() { Util::Notify(GID::ni_http_request_class, &base::ClassOf<FakeRequest>()); }
  std::vector<std::string> Started() {
    std::vector<std::string> urls;
    for (const auto& [url, over] : FakeRequest::started) urls.push_back(url);
    return urls;
  }
  // Ends the first start with this address. After a retry that is the old attempt, so a test that
  // means the newer one must go through started.back().
  void Answer(std::string_view url, const Value& result) {
    for (const auto& [started, over] : FakeRequest::started) {
      if (started == url) return over(result);
    }
    FAIL() << url << " never started";
  }
};

TEST_F(HttpQueueTest, AnswersArriveAsBytesAndEveryFailureAsOneCode) {
  kqtest::Loopback http;
  // Offsets 0, 1000 and 2000 each write 1000 bytes and the call at 3000 ends the body: 3000 bytes
  // whose length is not announced beforehand.
  http.server.Get("/chunked", [](const httplib::Request&, httplib::Response& out) {
    out.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 3000) return sink.done(), true;
      return sink.write(std::string(1000, 'x').data(), 1000);
    });
  });
  http.server.Get("/moved", [](const auto&, auto& out) { out.set_redirect("/chunked"); });
  http.server.Get("/elsewhere",
                  [](const auto&, auto& out) { out.set_redirect("ftp://127.0.0.1/file"); });
  http.server.Get("/missing", [](const auto&, auto& out) { out.status = 404; });
  http.server.Get("/nothing", [](const auto&, auto& out) { out.status = 204; });
  http.server.Get("/empty", [](const auto&, auto& out) { out.set_content("", "text/plain"); });
  http.server.Get("/cut", [](const auto&, httplib::Response& out) {
    out.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("abcd", 4);
      return false;  // the connection closes with six bytes owed
    });
  });
  const std::string root = http.Start();

  for (const std::string path : {"/chunked", "/moved"}) {
    auto request = Util::HttpGet(root + path, Hear());
    EXPECT_EQ(Settled(request), Value(base::Bytes(std::string(3000, 'x')))) << path;
  }
  // Hear() writes a space after each answer, and `heard` is not cleared between the two paths,
  // hence 3000 + 1 bytes twice.
  EXPECT_EQ(heard.size(), 2 * 3001u);

  // The handler gets the same code for each of these, so the log line is the one place where the
  // causes differ. An empty body with a good status counts as a failure too, just like status 204.
  const struct {
    std::string url;
    std::string logged;
  } failures[] = {
      {root + "/missing", "response code : NotFound"},
      {root + "/nothing", "response code : NoContent"},
      {root + "/empty", "/empty response no data"},
      {root + "/cut", "/cut failed : "},
      {root + "/elsewhere", "/elsewhere failed : "},
      {"ftp://127.0.0.1/file", "failed : not an http or https address"},
  };
  for (const auto& failure : failures) {
    heard.clear();
    auto request = Util::HttpGet(failure.url, Hear());
    EXPECT_EQ(Settled(request), Value(GID::error_unknown)) << failure.url;
    EXPECT_EQ(heard, "382905 ");
    EXPECT_THAT(TakeKqErrors(), ElementsAre(HasSubstr(failure.logged)));
  }
}

TEST_F(HttpQueueTest, OnlyAPostSendsItsBodyAndHeadersGoInPairs) {
  kqtest::Loopback http;
  // Joins method, body, type, length, the two X headers and Connection with bars. A missing header
  // leaves an empty field: "GET||type||1|2|close" shows a request without body or length, while a
  // 0 in the fourth field shows a length that was really sent.
  const auto echo = [](const httplib::Request& in, httplib::Response& out) {
    out.set_content(in.method + "|" + in.body + "|" + in.get_header_value("Content-Type") + "|" +
                        in.get_header_value("Content-Length") + "|" + in.get_header_value("X-One") +
                        "|" + in.get_header_value("X-Two") + "|" +
                        in.get_header_value("Connection"),
                    "text/plain");
  };
  http.server.Get("/echo", echo);
  http.server.Post("/echo", echo);
  const std::string root = http.Start();
  const std::string form = "application/x-www-form-urlencoded";

  // Built by hand so that a GET can carry Data, which must then not reach the server.
  auto get = std::make_shared<HttpRequest>();
  get->URL = root + "/echo";
  get->Data = base::Bytes("ignored");
  // The fifth entry has no partner; the two complete pairs before it must still be sent.
  get->Headers = {{"X-One", "1", "X-Two", "2", "X-Three"}};
  get->Send();
  EXPECT_EQ(Settled(get), Value(base::Bytes("GET||" + form + "||1|2|close")));

  auto empty = Util::HttpPost(root + "/echo", base::Bytes());
  EXPECT_EQ(Settled(empty), Value(base::Bytes("POST||" + form + "|0|||close")));
  // No body and an empty body look the same to the server: both announce a length of 0.
  auto none = Util::HttpPost(root + "/echo", std::nullopt);
  EXPECT_EQ(Settled(none), Value(base::Bytes("POST||" + form + "|0|||close")));

  // A Content-Type among the headers takes the place of the form type instead of being added to
  // it. The body {"a":1} is 7 bytes long.
  auto json = Util::HttpPost(root + "/echo", base::Bytes("{\"a\":1}"), nullptr,
                             std::vector<std::string>{"Content-Type", "application/json"});
  EXPECT_EQ(Settled(json), Value(base::Bytes("POST|{\"a\":1}|application/json|7|||close")));
}

TEST_F(HttpQueueTest, ASilentServerIsRetriedAfterEachTimeOutAndEndsWithOne) {
  kqtest::BlackHole hole;
  std::vector<int> retries;
  auto request = Util::HttpGet(hole.url, Hear(), std::nullopt,
                               base::Function([&](int tried) { retries.push_back(tried); }));
  // With the defaults: five seconds an attempt, one second apart, ten retries.
  std::vector<double> retriedAt;
  // Eleven attempts of 5 s and ten pauses of 1 s make 65 s. The retry handler runs when the new
  // attempt begins, not when the old one fails, so it is first called at 5 + 1 = 6 s and last at
  // 60 s. The bound of 100 s only ends the loop if the request never settles.
  double now = 0;
  while (heard.empty() && now < 100'000) {
    now += 500;
    // A step of 500 ms divides both the time-out and the pause, so the recorded times are exact
    // and not rounded up.
    const size_t before = retries.size();
    Tick(500);
    if (retries.size() > before) retriedAt.push_back(now);
  }
  EXPECT_THAT(retries, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(retriedAt.front(), 6000);
  EXPECT_EQ(retriedAt.back(), 60'000);
  EXPECT_EQ(now, 65'000);
  EXPECT_EQ(heard, "1 ");
  EXPECT_EQ(request->Value(), Value(GID::error_timeout));
  EXPECT_TRUE(request->IsFulfilled());  // a time-out resolves
}

TEST_F(HttpQueueTest, AnAnswerAfterItsTimeOutIsIgnored) {
  UseFakes();
  std::vector<int> retries;
  // One retry, a pause of 1000 ms and a time-out of 100 ms. The first attempt fails at 100, the
  // second starts at 1100 and would fail at 1200.
  auto request =
      Util::HttpGet("late", Hear(), std::nullopt,
                    base::Function([&](int tried) { retries.push_back(tried); }), 1, 1000, 100);
  Tick(100);
  Answer("late", base::Bytes("too late"));  // before the retry has begun
  EXPECT_EQ(heard, "");
  Tick(1000);
  EXPECT_THAT(retries, ElementsAre(1));
  EXPECT_EQ(Started(), (std::vector<std::string>{"late", "late"}));
  // The first attempt's callback is used again while the second attempt runs. It must neither
  // settle the request nor end the newer attempt.
  FakeRequest::started.front().second(base::Bytes("first again"));
  EXPECT_EQ(heard, "");
  FakeRequest::started.back().second(base::Bytes("in time"));
  EXPECT_EQ(heard, "in time ");
  Tick(1000);  // the stopped timer of the answered attempt does nothing
  EXPECT_EQ(heard, "in time ");
}

TEST_F(HttpQueueTest, TheNewestWaitingRequestStartsFirstAndStoppedOnesAreForgotten) {
  UseFakes();
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const char* url : {"1", "2", "3", "4", "5", "6", "7"}) {
    requests.push_back(Util::HttpGet(url, nullptr, std::nullopt, nullptr, 0, 0, 0));
  }
  // Five run by default, so 6 and 7 wait.
  EXPECT_EQ(Started(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  kqtest::TakeKqLines(LoggerLevel::INFO);
  Util::Notify(GID::nb_status);
  EXPECT_THAT(kqtest::TakeKqLines(LoggerLevel::INFO),
              testing::Contains("http waiting count : 2, requesting count : 5"));

  Answer("2", base::Bytes("two"));
  // The freed slot goes to 7 although 6 has waited longer.
  EXPECT_EQ(Started().back(), "7");
  EXPECT_EQ(requests[1]->Value(), Value(base::Bytes("two")));

  // A waiting request stopped with trigger hears 2 at once, and the queue skips and drops it.
  auto stopped = Util::HttpGet("8", Hear());
  // Once the test drops its own pointer, only the queue can keep the request alive, so an expired
  // watch proves that the queue let go.
  std::weak_ptr<HttpRequest> watch = stopped;
  stopped->Stop(true);
  stopped.reset();
  EXPECT_EQ(heard, "2 ");
  Answer("1", base::Bytes("one"));
  EXPECT_EQ(Started().back(), "6");
  EXPECT_TRUE(watch.expired());

  // Only a new arrival or an end starts anything after the limit is raised.
  Util::HttpRequestMax(0);
  // Now 3, 4, 5, 6 and 7 run. With a limit of 0 the 9 has to wait, and the end of 3 starts
  // nothing. Raising the limit to 5 starts nothing either, which leaves seven starts. The arrival
  // of 10 then fills the one free slot, ahead of 9.
  Util::HttpGet("9");
  Answer("3", base::Bytes("three"));
  Util::HttpRequestMax(5);
  EXPECT_EQ(Started().size(), 7u);
  Util::HttpGet("10");
  EXPECT_EQ(Started().back(), "10");
  EXPECT_EQ(Started().size(), 8u);
}

TEST_F(HttpQueueTest, AFailingCompletionHandlerStillFreesTheSlot) {
  UseFakes();
  Util::HttpRequestMax(1);
  int completions = 0;
  const auto failing = base::Function([&](const Value&) {
    ++completions;
    throw base::Error("script error");
  });
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (const char* url : {"a", "b", "c", "d", "e", "f"}) {
    requests.push_back(Util::HttpGet(url, failing, std::nullopt, nullptr, 0, 0, 0));
  }
  for (int i = 0; i < 5; ++i) {
    // The script's error reaches whoever ended the exchange, yet the next request must have
    // started by then. Each round reads back() anew and so ends the request that the round before
    // it started: a, f, e, d and c. The sixth, b, is left running, which gives six starts for five
    // completions.
    EXPECT_ERROR(FakeRequest::started.back().second(base::Bytes("x")), "script error");
  }
  EXPECT_EQ(completions, 5);
  EXPECT_EQ(Started(), (std::vector<std::string>{"a", "f", "e", "d", "c", "b"}));
  EXPECT_TRUE(TakeKqErrors().empty());  // no failure of the exchange was made of them
}

TEST_F(HttpQueueTest, ResetDropsTheWaitingAndStopsTheRunning) {
  UseFakes();
  Util::HttpRequestMax(1);
  auto running = Util::HttpGet("running", Hear());
  auto waiting = Util::HttpGet("waiting", Hear());
  Util::Notify(GID::nb_reset);
  EXPECT_TRUE(running->IsRejected());
  // A dropped request is not settled at all, so code that waits for it to settle would wait
  // forever.
  EXPECT_TRUE(waiting->IsPending());
  Answer("running", base::Bytes("late"));
  EXPECT_EQ(heard, "");
  Util::HttpGet("next");
  EXPECT_EQ(Started().back(), "next");  // the slot was freed
}

TEST_F(HttpQueueTest, TheRequestClassCanBeReplacedAndRestored) {
  UseFakes();
  // With a limit of 0 nothing starts, so the ftp address is never tried and only the class of each
  // object matters.
  Util::HttpRequestMax(0);
  auto queued = Util::HttpGet("queued");
  Util::Notify(GID::ni_http_request_class, nullptr);
  auto plain = Util::HttpGet("ftp://nowhere.invalid/");
  EXPECT_NE(dynamic_cast<FakeRequest*>(queued.get()), nullptr);
  EXPECT_EQ(dynamic_cast<FakeRequest*>(plain.get()), nullptr);
  EXPECT_ERROR(Util::Notify(GID::ni_http_request_class, &base::ClassOf<Timer>()),
               "no request class");
}

TEST_F(HttpQueueTest, ScriptsSendRequestsAndHearCodes) {
  kqtest::Loopback http;
  http.server.Post("/echo", [](const httplib::Request& in, httplib::Response& out) {
    out.set_content("got " + in.body, "text/plain");
  });
  const std::string root = http.Start();
  script::State lua;
  lua.DoString("root = '" + root + "'");
  // `heard`, `post` and `get` are globals because the later DoString calls are separate chunks and
  // could not see locals.
  lua.DoString(R"(
    heard = {}
    post = kq.Util.HttpPost(root .. '/echo', 'a=1', function(r) heard[#heard + 1] = r end)
    get = kq.Util.HttpGet(root .. '/none', function(r) heard[#heard + 1] = r end, nil, nil, 0)
    kq.Util.HttpRequestMax(3))");
  // Lua's count arrives as a double, hence 2.0. The two answers may come in either order, so only
  // their number is awaited.
  RunUntil([&] { return lua.DoString("return #heard") == Value(2.0); });
  EXPECT_EQ(lua.DoString("return post.Value .. ' ' .. post.Method .. ' ' .. post.KQID:sub(1, 3)"),
            Value("got a=1 POST kq_"));
  EXPECT_EQ(lua.DoString("return get.Value == kq.GID.error_unknown and get.IsFulfilled"),
            Value(true));
  EXPECT_THAT(TakeKqErrors(), ElementsAre(HasSubstr("response code : NotFound")));
}

TEST_F(HttpQueueTest, AtMostTenConnectionsGoToOneServer) {
  kqtest::Loopback http;
  // The server needs more workers than the twelve requests; otherwise its own pool could hold the
  // peak down and hide what the client does.
  http.server.new_task_queue = [] { return new httplib::ThreadPool(16); };
  std::mutex mutex;
  std::condition_variable changed;
  int active = 0, peak = 0;
  bool release = false;
  http.server.Get("/wait", [&](const auto&, auto& out) {
    // Handlers run on the server's threads, so the counters and the flag are touched under the
    // lock. Waiting gives the lock up, which lets the other handlers get in and be counted.
    std::unique_lock lock(mutex);
    peak = std::max(peak, ++active);
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
    --active;
    out.set_content("done", "text/plain");
  });
  const std::string root = http.Start();

  // Raised to twelve so that the queue lets all of them go and the limit per server is what holds
  // two back.
  Util::HttpRequestMax(12);
  std::vector<std::shared_ptr<HttpRequest>> requests;
  for (int i = 0; i < 12; ++i) requests.push_back(Util::HttpGet(root + "/wait"));
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return active >= 10; });
    // Time for the other two to arrive, were they let through.
    changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return active > 10; });
    release = true;
    changed.notify_all();
  }
  // Waiting for all twelve also means that no handler still uses the mutex and counters, which are
  // destroyed before `http`.
  for (const auto& request : requests) EXPECT_EQ(Settled(request), Value(base::Bytes("done")));
  EXPECT_EQ(peak, 10);
}

}  // namespace
