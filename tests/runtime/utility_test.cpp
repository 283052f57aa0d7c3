/*
 * Checks the runtime's helpers for byte and text conversion, digests, time stamps, platform
 * addresses, file clean-up and delayed calls. The fixture points the shared device settings at a
 * scratch "persistent" folder, and the file tests write there and then list what is left. UTC time
 * comes from a manual clock, while game time moves only by the fixture's Step, so both kinds of
 * waiting are tested without sleeping. One test goes through a script state, which depends on the
 * runtime types being registered before any fixture is built.
 */
#include "runtime/util/utility.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/encodings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/script/state.h"
#include "runtime/runtime.h"
#include "runtime/util/string_extensions.h"
#include "tests/support/process_test.h"

using namespace Framework;
using namespace base;
using engine::Platform;

namespace {

class UtilityTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeRuntime); }
  UtilityTest() { Device().persistentDataPath = Path("persistent"); }

  static engine::DeviceSettings& Device() { return Settings<engine::DeviceSettings>(); }
  void Step() override { engine::RunFrame(0.25); }
  // Cuts the persistent root and its slash off each path, so "folder" must be that root or lie
  // below it. ElementsAre in the callers also relies on the order in which the files are listed.
  std::vector<std::string> Left(std::string_view folder) {
    std::vector<std::string> names;
    const std::string root = Path("persistent") + "/";
    for (const auto& file : files::ListRecursively(Path(folder))) {
      names.push_back(file.substr(root.size()));
    }
    return names;
  }
};

TEST_F(UtilityTest, BytesBecomeTextAndBack) {
  struct Case {
    std::optional<Bytes> bytes;
    std::string hex;
  };
  // Digits are not padded, so byte 5 gives 0x5, and a missing array reads the same as an empty
  // one. The explicit length 2 keeps the leading zero byte from ending the literal.
  for (const Case& c : {Case{Bytes("\x05\xAB"), "[0x5,0xab]"}, Case{Bytes(), "[]"},
                        Case{std::nullopt, "[]"}, Case{Bytes("\0\x10", 2), "[0x0,0x10]"}}) {
    EXPECT_EQ(Utility::ByteArrayToHexString(c.bytes), c.hex);
  }
  EXPECT_EQ(Utility::ByteArrayToHexString(Bytes("\x01\x02\x03"), 1, 2), "[0x2,0x3]");
  // Index 1 is already past a one-byte array, and that is an error rather than an empty result.
  EXPECT_ERROR(Utility::ByteArrayToHexString(Bytes("\x01"), 1, 1), "outside");

  EXPECT_EQ(Utility::DecodeBase64(Utility::EncodeBase64(Bytes("\0\xFF", 2))), Bytes("\0\xFF", 2));
  EXPECT_EQ(Utility::EncodeBase64(Bytes("ab")), "YWI=");
  EXPECT_ANY_THROW(Utility::DecodeBase64("not base64!"));
  // 0xFF can never occur in UTF-8; it turns into U+FFFD, the bytes EF BF BD, instead of failing.
  EXPECT_EQ(Utility::EncodeUTF8String(Bytes("a\xFF")), "a\xEF\xBF\xBD");
  // C3 80 is a capital A with grave and C3 A0 its small form, so lowering has to go beyond ASCII.
  EXPECT_EQ(StringExtensions::ToLowerENUS("TITLE \xC3\x80"), "title \xC3\xA0");
  EXPECT_EQ(StringExtensions::ToUpperENUS("title"), "TITLE");

  const std::string password = "0123456789abcdef";
  const Bytes sealed = Utility::AesEncrypt(Bytes("hello"), password);
  // Five bytes fill one padded 16-byte block, hence 32 hex digits. The fixed text catches a change
  // made to both directions at once, which the round trip below would miss.
  EXPECT_EQ(EncodeHex(sealed), "30e7cbb71cd9d18812e3ee5c3f294563");
  EXPECT_EQ(Utility::AesDecrypt(sealed, password), "hello");
  EXPECT_ANY_THROW(Utility::AesDecrypt(sealed, "fedcba9876543210"));
  EXPECT_ANY_THROW(Utility::AesEncrypt(Bytes("hello"), "short"));
  EXPECT_EQ(Utility::GetGUID().size(), 32u);
  EXPECT_TRUE(IsHex(Utility::GetGUID()));
}

TEST_F(UtilityTest, FileDigestsAndTheirFailure) {
  const std::string empty = WriteFile("empty", "");
  EXPECT_EQ(Utility::MD5File(empty, false), "d41d8cd98f00b204e9800998ecf8427e");
  // The short form is the middle 16 digits of the full digest, without the first and last eight.
  EXPECT_EQ(Utility::MD5File(empty, true), "8f00b204e9800998");
  EXPECT_ERROR(Utility::MD5File(Path("none"), false), "md5 file fail, error:");
  EXPECT_EQ(Utility::ReadFileLuaByte(WriteFile("b", "\x01")), Bytes("\x01"));
  EXPECT_ANY_THROW(Utility::ReadFileLuaByte(Path("none")));
}

TEST_F(UtilityTest, TimeStampsCountFrom1970InUtc) {
  const auto clock = ManualClock::Install();
  EXPECT_EQ(Utility::ConvertUTCDateTimeToSecond(DateTime::FromFields({1970, 1, 1, 0, 0, 1})), 1);
  EXPECT_EQ(Utility::ConvertUTCDateTimeToMillisecond(DateTime::FromUnixMicroseconds(1500)), 1.5);
  // The clock advances by seconds and the stamp counts milliseconds, so one step makes 1000.
  const double before = Utility::GetNowTimestamp();
  clock->Advance(1);
  EXPECT_EQ(Utility::GetNowTimestamp() - before, 1000);
}

TEST_F(UtilityTest, AddressesAndFoldersFollowThePlatform) {
  struct Case {
    Platform platform;
    bool editor;
    const char* streaming;
    const char* persistent;
    const char* folder;
  };
  // The folder depends on the editor flag as well as on the platform passed in: MacOS gives iOS in
  // the editor and Android outside it.
  const Case cases[] = {
      {Platform::Android, false, "s", "file://p", "Android"},
      {Platform::IOS, false, "file://s", "file://p", "iOS"},
      {Platform::MacOS, true, "file://s", "file://p", "iOS"},
      {Platform::MacOS, false, "s", "p", "Android"},
      {Platform::Windows, true, "file://s", "file://p", "Android"},
      {Platform::Linux, false, "s", "p", "Android"},
  };
  for (const Case& c : cases) {
    Device().platform = c.platform;
    Device().editor = c.editor;
    Device().streamingDataPath = "s";
    Device().persistentDataPath = "p";
    EXPECT_EQ(Utility::GetStreamingAssetsURL(), c.streaming) << static_cast<int>(c.platform);
    EXPECT_EQ(Utility::GetPersistentDataURL(), c.persistent) << static_cast<int>(c.platform);
    EXPECT_EQ(Utility::GetPlatformFolder(c.platform), c.folder) << static_cast<int>(c.platform);
  }
}

TEST_F(UtilityTest, CleanUpKeepsTheListedAndTheFreshFiles) {
  for (const char* name : {"Config/a/b.txt", "Config/a/c.txt", "Config/d.txt",
                           "Config/persistent/e.txt", "Other/f.txt"}) {
    WriteFile(std::string("persistent/") + name, "x");
  }
  // A name that holds the persistent folder's own text is still compared as it stands.
  Utility::DeleteUnusedFiles("Config", {"Config/a/b.txt", "Config/persistent/e.txt"});
  // Config/a/c.txt and Config/d.txt were not listed and are gone; Other/f.txt stays because it
  // lies outside the cleaned folder.
  EXPECT_THAT(Left("persistent"),
              testing::ElementsAre("Config/a/b.txt", "Config/persistent/e.txt", "Other/f.txt"));
  Utility::DeleteUnusedFiles("Missing", {});

  // A saved file can be named relative to the persistent folder or, as in the next call, by its
  // full path.
  Utility::DeleteSavedFile("Other/f.txt");
  Utility::DeleteSavedFile(Path("persistent/Config/a/b.txt"));
  EXPECT_THAT(Left("persistent"), testing::ElementsAre("Config/persistent/e.txt"));

  // Files written now are 100 s old on a clock that runs ahead.
  const auto clock = ManualClock::Install();
  clock->SetUtc(DateTime::FromUnixMicroseconds(
      files::LastWriteTime(Path("persistent/Config/persistent/e.txt")).UnixMicroseconds() +
      100'000'000));
  Utility::DeleteExpiredFile("Config", 200);
  EXPECT_THAT(Left("persistent"), testing::SizeIs(1));
  Utility::DeleteExpiredFile("Config", 50);
  EXPECT_THAT(Left("persistent"), testing::IsEmpty());
}

TEST_F(UtilityTest, DelayedCallsWaitForGameTimeUnlessTheyAreDue) {
  script::State lua;
  // Delays of 0 and -1 run inside DelayCall itself, before the script returns, and a nil function
  // is ignored.
  lua.DoString(R"(
    heard = ""
    Framework.Utility.DelayCall(function() heard = heard .. "now " end, 0)
    Framework.Utility.DelayCall(function() heard = heard .. "late " end, 0.6)
    Framework.Utility.DelayCall(nil, 0.1)
    Framework.Utility.DelayCall(function() heard = heard .. "soon " end, -1))");
  EXPECT_EQ(lua.DoString("return heard"), Value("now soon "));
  // Two steps make 0.5 s, short of the 0.6 s delay; the next two reach 1.0 s.
  Step();
  Step();
  EXPECT_EQ(lua.DoString("return heard"), Value("now soon "));
  Step();
  Step();
  EXPECT_EQ(lua.DoString("return heard"), Value("now soon late "));
  // The doubled backslashes leave the escapes to Lua, whose decimal \171 is 0xab.
  EXPECT_EQ(lua.DoString("return Framework.Utility.ByteArrayToHexString('\\5\\171')"),
            Value("[0x5,0xab]"));
}

}  // namespace
