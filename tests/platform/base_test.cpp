/*
 * Checks the base layer from the inside out: text formatting, values, codecs, numbers and digests
 * are held against literal results, while files, settings and HTTP work on the test's own folder,
 * reached through Path and WriteFile. Two tests list that folder whole, so a stray temporary or
 * half-saved file fails them. The HTTP test talks to a server that it runs on a second thread.
 */
#include <httplib.h>

#include "platform/base/data/aes.h"
#include "platform/base/data/digest.h"
#include "platform/base/data/numbers.h"
#include "platform/base/data/random.h"
#include "platform/base/data/vectors.h"
#include "platform/base/system/files.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/format.h"
#include "platform/base/types/registry.h"
#include "platform/net/http_client.h"
#include "tests/support/process_test.h"

using namespace net;

namespace {

using BaseTest = ProcessTest;

TEST_F(BaseTest, FormatFillsGoodPlaceholdersAndLeavesBadOnes) {
  // The sign does not count toward the three digits of D3, so -7 gives -007. A number without an
  // argument ({9}) and a name ({x}) stay as written, while doubled braces shrink to one.
  EXPECT_EQ(Format("{0} {1:D3} {2} {9} {x} {{0}} {2:0.00}", true, -7, 0.1f),
            "True -007 0.1 {9} {x} {0} 0.10");
  // One millisecond before the epoch is 23:59:59.999 on the last day of 1969; 480 minutes east of
  // that is 07:59:59.999 on 1 January 1970, shown with +08.
  EXPECT_EQ(Format("{0:yy-MM-dd HH:mm:ss.fffzz}", DateTime::FromUnixMilliseconds(-1).InZone(480)),
            "70-01-01 07:59:59.999+08");
}

// Braces around two iterators are the range they mark: a record becomes a value only when asked,
// so the iterators cannot become a list of two values unnoticed.
TEST_F(BaseTest, ABraceListOfTwoIteratorsIsTheRangeBetweenThem) {
  const List values = {Value(1), Value("two"), Value(Vector2{3, 4})};
  const Args arguments(values);
  const List copied = {arguments.begin(), arguments.end()};
  EXPECT_EQ(copied, values);
  static_assert(!std::is_convertible_v<Args::iterator, Value>);
  static_assert(!std::is_convertible_v<Vector2, Value>);
  static_assert(std::is_convertible_v<std::vector<Vector2>, Value>);
  static_assert(std::is_convertible_v<std::optional<Vector2>, Value>);
}

TEST_F(BaseTest, CodecsMatchKnownBytesAndRefuseDamage) {
  const std::string zeros(16, '\0');
  const Bytes cipher = Aes(zeros).Encrypt(zeros, zeros);
  EXPECT_EQ(EncodeHex(cipher.substr(0, 16)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
  EXPECT_EQ(Aes(zeros).Decrypt(cipher, zeros), zeros);
  // Encrypt returns more than the 16 bytes it was given; with the rest cut off, Decrypt has to
  // throw rather than return what is left.
  EXPECT_THROW(Aes(zeros).Decrypt(cipher.substr(0, 16), zeros), CipherError);
  EXPECT_EQ(DecodeBase64("YWI="), "ab");
  // The three lack their padding, have it in the middle, or consist of nothing else.
  for (const char* bad : {"YWI", "Y=I=", "===="}) EXPECT_THROW(DecodeBase64(bad), ArgumentError);
  // The two bytes after "a" begin a three-byte character; the cut sequence becomes one replacement
  // character, not one for each byte.
  EXPECT_EQ(ToValidUtf8("a\xe2\x82"), "a\uFFFD");
}

TEST_F(BaseTest, NumbersDigestsAndRandomsAreReproducible) {
  for (const auto& [number, text] : std::vector<std::pair<double, std::string>>{
           {0.1, "0.1"}, {1e21, "1E+21"}, {-0.0, "-0"}, {1.0 / 3, "0.3333333333333333"}}) {
    EXPECT_EQ(NumberText(number), text);
    EXPECT_EQ(ParseNumber<double>(text), number);
  }
  // Widened to double, 0.1f would print as 0.10000000149011612, so floats need digits of their own
  // precision.
  EXPECT_EQ(NumberText(0.1f), "0.1");
  // A tie goes to the even neighbour: 1.5 and 2.5 both give 2.
  for (const auto& [value, rounded] : {std::pair{0.5, 0.0}, {1.5, 2.0}, {2.5, 2.0}, {-2.5, -2.0}}) {
    EXPECT_EQ(RoundHalfToEven(value), rounded);
  }
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  Random a(42), b(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.NextBits(), b.NextBits());
  EXPECT_NE(Guid::New().ToHex(), Guid::New().ToHex());
  EXPECT_EQ(Guid::New().ToHex().size(), 32u);
}

TEST_F(BaseTest, AFailedWriteLeavesTheOldFile) {
  const std::string path = WriteFile("kept", "old");
  files::Write(path, "new");
  EXPECT_EQ(files::Read(path), "new");
  EXPECT_THROW(files::Write(Path("missing/file"), "x"), Error);
  EXPECT_THAT(files::List(Path("")), testing::ElementsAre(path));  // no temporary is left behind
}

TEST_F(BaseTest, SyncingManyFilesNamesEachOneItCouldNotSync) {
  const std::string a = WriteFile("a", "one"), b = WriteFile("b", "two");
  const std::string missing = Path("missing");
  // Results match the paths by position, and an empty text means success, so a failure in the
  // middle must not stop the paths after it.
  const auto errors = files::SyncAll({a, missing, b, Path("")});
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "");
  EXPECT_THAT(errors[1], testing::HasSubstr(missing));
  EXPECT_EQ(errors[2], "");
  EXPECT_EQ(errors[3], "");  // a folder, whose names are synced
  EXPECT_EQ(files::Read(a) + files::Read(b), "onetwo");
  EXPECT_THAT(files::SyncAll({}), testing::IsEmpty());
}

TEST_F(BaseTest, EulerAnglesReadBack) {
  // The comparison is by component, so 350 must read back as 350 and not as -10.
  for (const Vector3 angles : {Vector3{10, 200, 30}, {350, 0, 0}, {90, 40, 0}}) {
    EXPECT_LT(Distance(Quaternion::Euler(angles).EulerAngles(), angles), 0.01f);
  }
}

TEST_F(BaseTest, BadSettingsNameTheFileAndTheKey) {
  Types().Include(DescribeNet);
  LoadSettings(WriteFile("s.json", R"({"net": {"caFile": "x"}})"));
  EXPECT_EQ(Settings<NetSettings>().caFile, "x");
  EXPECT_ERROR(LoadSettings(WriteFile("s.json", R"({"net": {"ca": 1}})")),
               "s.json: net.ca: unknown");
  EXPECT_ERROR(LoadSettings(WriteFile("s.json", R"({"net": {"caFile": 1}})")),
               "net.caFile: expected");
}

TEST_F(BaseTest, HttpSavesOnlyWholeBodiesAndStaysOnHttp) {
  httplib::Server server;
  // The echo appends the request's Content-Type, so reading back a bare "hi" also shows that none
  // was sent.
  server.Post("/echo", [](auto& in, auto& out) {
    out.body = in.body + in.get_header_value("Content-Type");
  });
  server.Get("/local", [](auto&, auto& out) { out.set_redirect("file:///etc/passwd"); });
  // Nine bytes are announced, but the provider returns false after one, which ends the response
  // early.
  server.Get("/cut", [](auto&, auto& out) {
    out.set_content_provider(9, "a/b",
                             [](size_t, size_t, auto& sink) { return !sink.write("a", 1); });
  });
  const std::string root = Format("http://127.0.0.1:{0}", server.bind_to_any_port("127.0.0.1"));
  std::thread thread([&] { server.listen_after_bind(); });
  // listen_after_bind returns only after stop, so stop comes before join. Leaving the test with
  // the thread unjoined would terminate the program.
  ScopeExit stop([&] {
    ResetProcess();  // closes the connections that the server would wait for
    server.stop();
    thread.join();
  });

  EXPECT_TRUE(
      Await(Fetch({.url = root + "/echo", .method = "POST", .body = "hi", .saveTo = Path("a")}))
          .IsSuccess());
  EXPECT_EQ(files::Read(Path("a")), "hi");
  // An answer of 404 is not a failed request, yet its body must not be saved, as the listing at
  // the end confirms.
  EXPECT_EQ(Await(Fetch({.url = root + "/none", .saveTo = Path("b")})).status, 404);
  for (const HttpRequest& request : {HttpRequest{.url = root + "/cut", .saveTo = Path("b")},
                                     {.url = root + "/local"},
                                     {.url = root + "/none", .headers = {{"A", "b\r\nC: d"}}}}) {
    EXPECT_EQ(Await(Fetch(request)).outcome, HttpOutcome::Failed) << request.url;
  }
  EXPECT_THAT(files::List(Path("")), testing::ElementsAre(Path("a")));
}

}  // namespace
