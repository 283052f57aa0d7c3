/*
 * Follows Util::Load from the choice of a loader type through download and conversion to the
 * completion handler, along with the queue, the retries and the file cache around it. Most tests
 * load from a loopback server and let Settled wait for the result. The test of slots and reset
 * registers FakeLoader under the type "fake" and ends loads by hand through a static list, which
 * the fixture empties before and after. Time-outs are driven with Tick against an address that
 * never answers.
 */
#include "kq/cache/mloader_cache.h"
#include "kq/kq_library.h"
#include "kq/load/mload.h"
#include "kq/load/xml_document.h"
#include "platform/base/system/files.h"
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

// A loader that does no work of its own: the test ends each load by hand.
class FakeLoader : public Loader {
 public:
  // Each start adds its address and the callback that ends it. Entries are not removed when a load
  // ends, so back() is the latest start.
  static inline std::vector<std::pair<std::string, Over>> started;
  void Load(Over onOver, Progress onProgress) override {
    // Progress is reported even for loads that Fake makes without a progress handler, so the
    // caller of Load has to cope with that.
    onProgress(0.5);
    started.emplace_back(URL, std::move(onOver));
  }
};

void DescribeFakes(base::Registry& types) { types.Class<FakeLoader, Loader>("test.FakeLoader"); }

class LoadTest : public kqtest::WorkTest {
 protected:
  LoadTest() {
    base::Types().Include(DescribeFakes);
    FakeLoader::started.clear();
  }
  ~LoadTest() override { FakeLoader::started.clear(); }

  // The type "fake" must have been registered with LoaderClass first. Without retries, pause or
  // time-out the clock plays no part in these loads.
  std::shared_ptr<Loader> Fake(const std::string& url, base::Function onComplete = nullptr) {
    return Util::Load(url, "fake", onComplete, nullptr, nullptr, 0, 0, 0);
  }
};

TEST_F(LoadTest, TheTypeComesFromTheNameOrTheExactExtension) {
  kqtest::Loopback http;
  // The path seen here excludes the query, so "/a.json?v=2" gets the same text as "/a.json". What
  // differs between most cases is therefore the chosen type and not the bytes sent.
  http.server.Get(R"(/.*)", [](const httplib::Request& in, httplib::Response& out) {
    if (in.path.ends_with(".xml")) {
      out.set_content("<r k=\"v\"><c>one</c><c>two</c></r>", "text/xml");
    } else if (in.path.ends_with("bad.json")) {
      out.set_content("{\"a\":\t1}", "text/plain");  // a tab: not kq's JSON
    } else {
      out.set_content("{\"a\":[1,2.5]}", "text/plain");
    }
  });
  const std::string root = http.Start();
  // The same response as the three basic types deliver it: raw bytes, a string and a parsed map.
  const Value bytes(base::Bytes("{\"a\":[1,2.5]}"));
  const Value text("{\"a\":[1,2.5]}");
  const Value json(base::Map{{"a", base::List{1, 2.5}}});

  const struct {
    std::string path;
    std::optional<std::string> type;
    Value payload;
  } cases[] = {
      {"/a.bin", std::nullopt, bytes},
      {"/a.txt", std::nullopt, text},
      {"/a.proto", std::nullopt, text},
      {"/a.json", std::nullopt, json},
      {"/a.json?v=2", std::nullopt, bytes},  // the query is part of the extension
      {"/a.JSON", std::nullopt, bytes},
      {"/dir.json/a", std::nullopt, bytes},  // only the last segment counts
      {"/a", std::nullopt, bytes},
      {"/a.bin", "json", json},
      {"/a.json", "no such type", bytes},
      {"/bad.json", std::nullopt, Value()},  // text that does not parse is null, no failure
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Settled(Util::Load(root + c.path, c.type)), c.payload) << c.path;
  }

  auto xml = Settled(Util::Load(root + "/a.xml"));
  // Stops the test here if the type is wrong, since the next line dereferences the pointer.
  ASSERT_NE(xml.ObjectIf<XmlDocument>(), nullptr);
  // Refers into the document that `xml` holds, so `xml` has to stay alive while the element is
  // used.
  const auto& element = *xml.ObjectIf<XmlDocument>()->DocumentElement;
  EXPECT_EQ(element.Name, "r");
  EXPECT_EQ(element.GetAttribute("k"), "v");
  ASSERT_EQ(element.Children.size(), 2u);
  EXPECT_EQ(element.Children[1]->Text, "two");

  // The extension may be given with or without its dot: the call with ".bin" takes back what this
  // one set.
  Util::LoaderDefault("bin", "string");
  EXPECT_EQ(Settled(Util::Load(root + "/a.bin")), text);
  Util::LoaderDefault(".bin", std::nullopt);
  // Giving "binary" another class makes the fallback visible: the extension has no type now, and
  // the payload turns from bytes into text.
  Util::LoaderClass("binary", &base::ClassOf<StringLoader>());
  EXPECT_EQ(Settled(Util::Load(root + "/a.bin")), text);  // now unknown, so "binary"
  Util::LoaderClass("binary", nullptr);
  // Without a class for the type there is no loader to return, so the caller gets a null pointer
  // and one log line.
  EXPECT_EQ(Util::Load(root + "/a.bin"), nullptr);
  EXPECT_THAT(TakeKqErrors(), ElementsAre(HasSubstr("no loader class")));
}

TEST_F(LoadTest, FailuresBecomeOneCodeAfterOneLine) {
  kqtest::Loopback http;
  http.server.Get("/missing.txt", [](const auto&, auto& out) { out.status = 404; });
  http.server.Get("/broken.xml",
                  [](const auto&, auto& out) { out.set_content("<r><unclosed></r>", "text/xml"); });
  // The 600 levels are all closed, so that depth is the only fault in this document.
  http.server.Get("/deep.xml", [](const auto&, auto& out) {
    std::string deep;
    for (int i = 0; i < 600; ++i) deep += "<a>";
    for (int i = 0; i < 600; ++i) deep += "</a>";
    out.set_content(deep, "text/xml");
  });
  // Two bytes at offset 0, then the end at offset 2, with no length announced. No ratio can be
  // worked out on the way, which is why 1.0 at the end is the one progress report.
  http.server.Get("/chunked.txt", [](const auto&, httplib::Response& out) {
    out.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 2) return sink.done(), true;
      return sink.write("ab", 2);
    });
  });
  http.server.Get("/moved.txt", [](const auto&, auto& out) { out.set_redirect("/chunked.txt"); });
  const std::string root = http.Start();

  const struct {
    std::string path;
    std::string logged;
  } failures[] = {
      {"/missing.txt", "response code : NotFound"},
      {"/broken.xml", "xml "},
      {"/deep.xml", "deeper than 512"},
  };
  for (const auto& failure : failures) {
    heard.clear();
    // A bad status and a document that cannot be parsed look the same to the handler; the log line
    // tells them apart.
    EXPECT_EQ(Settled(Util::Load(root + failure.path, std::nullopt, Hear())),
              Value(GID::error_unknown));
    EXPECT_EQ(heard, "382905 ");
    EXPECT_THAT(TakeKqErrors(), ElementsAre(HasSubstr(failure.logged))) << failure.path;
  }
  std::vector<double> progress;
  auto moved = Util::Load(root + "/moved.txt", std::nullopt, nullptr,
                          base::Function([&](double ratio) { progress.push_back(ratio); }));
  EXPECT_EQ(Settled(moved), Value("ab"));  // redirected, and read whole without a length
  EXPECT_THAT(progress, ElementsAre(1.0));
}

TEST_F(LoadTest, TimeOutsRetryAsOftenAsAllowed) {
  kqtest::BlackHole hole;
  std::vector<int> retries;
  const auto retry = base::Function([&](int tried) { retries.push_back(tried); });
  // Two retries, a pause of 100 ms and a time-out of 1000 ms. That ends after 3200 ms, and the 40
  // ticks below cover 4000.
  auto limited = Util::Load(hole.url, std::nullopt, Hear(), nullptr, retry, 2, 100, 1000);
  for (int i = 0; i < 40; ++i) Tick(100);
  EXPECT_THAT(retries, ElementsAre(1, 2));
  EXPECT_EQ(heard, "1 ");  // at 1000 + 100 + 1000 + 100 + 1000 ms

  retries.clear();
  // A retry count of -1 never runs out. Both loads share the handler, but the second has a
  // time-out of 0 and so never retries; what is counted comes from the first. In 5000 ms it could
  // time out about 50 times, and 20 leaves room for the steps between.
  auto endless = Util::Load(hole.url, std::nullopt, nullptr, nullptr, retry, -1, 0, 100);
  auto unlimited = Util::Load(hole.url, std::nullopt, Hear(), nullptr, retry, 5, 0, 0);
  for (int i = 0; i < 50; ++i) Tick(100);
  EXPECT_GE(retries.size(), 20u);
  EXPECT_TRUE(endless->IsPending());
  EXPECT_TRUE(unlimited->IsPending());  // no time-out: it keeps its slot until it is stopped
  endless->Stop();
  // Stop(true) reports code 2 to the handler before the load is dropped.
  unlimited->Stop(true);
  EXPECT_EQ(heard, "1 2 ");
  EXPECT_TRUE(unlimited->IsRejected());
}

TEST_F(LoadTest, StopsFreeTheSlotAndResetSilencesTheWaiting) {
  Util::LoaderClass("fake", &base::ClassOf<FakeLoader>());
  Util::LoaderMax(1);
  auto first = Fake("first", Hear());
  auto second = Fake("second", Hear());
  // Stopping the one running load must start the waiting one inside this call, without a tick.
  first->Stop(true);
  EXPECT_EQ(heard, "2 ");
  EXPECT_TRUE(first->IsRejected());
  ASSERT_EQ(FakeLoader::started.size(), 2u);
  EXPECT_EQ(FakeLoader::started.back().first, "second");

  FakeLoader::started.back().second(base::Bytes("done"));
  second->Stop(true);  // after its completion: it hears 2, and its slot is not freed twice
  EXPECT_EQ(heard, "2 done 2 ");
  EXPECT_TRUE(second->IsFulfilled());

  // Had the finished load given back its slot twice, the count would now be one too low and
  // "waiting" would start as well. The status line with one waiting and one loading rules that
  // out.
  auto running = Fake("running", Hear());
  auto waiting = Fake("waiting", Hear());
  kqtest::TakeKqLines(LoggerLevel::INFO);
  Util::Notify(GID::nb_status);
  EXPECT_THAT(kqtest::TakeKqLines(LoggerLevel::INFO),
              testing::Contains("loader waiting count : 1, loading count : 1"));
  Util::Notify(GID::nb_reset);
  // Reset rejects the running load without calling its handler. The waiting one is dropped and
  // stays pending, and an answer that comes late is not heard.
  EXPECT_TRUE(running->IsRejected());
  EXPECT_TRUE(waiting->IsPending());
  FakeLoader::started.back().second(base::Bytes("late"));
  EXPECT_EQ(heard, "2 done 2 ");
  Fake("next");
  EXPECT_EQ(FakeLoader::started.back().first, "next");
}

TEST_F(LoadTest, ACachedAddressCompletesInsideTheCall) {
  kqtest::Loopback http;
  // Counted on the server's side, so an unchanged number proves that no request was made.
  int served = 0;
  http.server.Get("/icon.png", [&](const auto&, auto& out) {
    ++served;
    out.set_content("pixels", "image/png");
  });
  const std::string root = http.Start();

  // Closed, the cache keeps nothing.
  EXPECT_EQ(Settled(Util::Load(root + "/icon.png")), Value(base::Bytes("pixels")));
  EXPECT_FALSE(Util::IsLoaderCacheExist(root + "/icon.png"));

  ASSERT_TRUE(Util::OpenLoaderCache(Path("cache"), 10, 5));
  EXPECT_EQ(Settled(Util::Load(root + "/icon.png?v=1")), Value(base::Bytes("pixels")));
  // One download with the cache closed and one with it open.
  EXPECT_EQ(served, 2);
  std::vector<double> progress;
  // The full address with its query is the key. No tick or wait follows, so `heard` can only have
  // been filled during the call.
  auto kept = Util::Load(root + "/icon.png?v=1", std::nullopt, Hear(),
                         base::Function([&](double ratio) { progress.push_back(ratio); }));
  EXPECT_EQ(heard, "pixels ");  // before Load returned
  EXPECT_THAT(progress, ElementsAre(1.0));
  EXPECT_EQ(served, 2);

  // A file that went missing is downloaded again.
  base::files::Remove(Util::LoaderCacheCheck(root + "/icon.png?v=1"));
  // With its file gone the address must not be served from the cache, and the server's count rises
  // from 2 to 3.
  EXPECT_EQ(Settled(Util::Load(root + "/icon.png?v=1")), Value(base::Bytes("pixels")));
  EXPECT_EQ(served, 3);
}

TEST_F(LoadTest, ScriptsLoadAndRegisterTypes) {
  kqtest::Loopback http;
  http.server.Get(
      "/a.json", [](const auto&, auto& out) { out.set_content("{\"list\":[3,4]}", "text/plain"); });
  http.server.Get("/a.xml", [](const auto&, auto& out) {
    out.set_content("<root id=\"7\"><leaf>x</leaf></root>", "text/xml");
  });
  const std::string root = http.Start();
  script::State lua;
  lua.DoString("root = '" + root + "'");
  // Lua lists count from 1, so r.list[2] is the 4 of [3,4]. The type 'markup' exists only because
  // the script registers it. The last load passes 0 retries and is expected to fail with a code.
  lua.DoString(R"(
    heard = {}
    kq.Util.Load(root .. '/a.json', nil, function(r) heard.json = r.list[2] end)
    kq.Util.LoaderClass('markup', kq.XMLLoader)
    kq.Util.Load(root .. '/a.xml', 'markup', function(r)
      local e = r.DocumentElement
      heard.xml = e.Name .. e:GetAttribute('id') .. e:Child('leaf').Text
    end)
    missing = kq.Util.Load(root .. '/none', 'string', function(r) heard.code = r end, nil, nil, 0))");
  // The chain gives nil until the code and the XML text are there, and a boolean after that.
  // Comparing with true therefore waits for all three answers, in whatever order they come.
  RunUntil([&] {
    return lua.DoString("return heard.code and heard.xml and heard.json ~= nil") == Value(true);
  });
  EXPECT_EQ(lua.DoString("return heard.json"), Value(4.0));
  EXPECT_EQ(lua.DoString("return heard.xml"), Value("root7x"));
  EXPECT_EQ(lua.DoString("return heard.code == kq.GID.error_unknown and missing.URL ~= nil"),
            Value(true));
  EXPECT_THAT(TakeKqErrors(), ElementsAre(HasSubstr("NotFound")));
}

}  // namespace
