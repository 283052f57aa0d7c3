/*
 * Checks the small helpers: enum labels, digests and decoders, a cache with a time limit,
 * fixed-width padding and the creation of persistent folders. Each test calls its helper directly
 * and compares results, including the errors for bad input. The enum tests depend on a declaration
 * table specialised for a test enum, and the cache test on a manual clock. The folder test needs
 * its order of calls, since the data path has to be set before a folder can be made.
 */
#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/util/enum_extensions.h"
#include "corvane/core/util/qm_crypto_utils.h"
#include "corvane/core/util/qm_file_utils.h"
#include "corvane/core/util/qm_time_limit_cache.h"
#include "corvane/core/util/string_builder_extensions.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

using UtilTest = ProcessTest;

// The values leave gaps on purpose, so that 5 can stand for a number without a member.
enum class Suit { Hearts = 1, Spades = 2, Jokers = 7 };
struct NotAnEnumeration {};

}  // namespace

// Specialised outside the unnamed namespace, since a template can't be specialised there, and
// ahead of the tests whose calls would instantiate it.
template <>
struct QuenMoor::CorVane::Core::EnumDeclaration<Suit> {
  // Each entry holds the value, the name, then an optional member value and description. Hearts
  // has both, Spades lacks the member value and Jokers has neither, so each step of the label's
  // fallback is covered.
  static constexpr EnumMember<Suit> members[] = {{Suit::Hearts, "Hearts", "H", "Red hearts"},
                                                 {Suit::Spades, "Spades", nullptr, "Black spades"},
                                                 {Suit::Jokers, "Jokers"}};
};

namespace {

TEST_F(UtilTest, EnumLabelsPreferTheMemberValueThenTheDescriptionThenTheName) {
  EXPECT_EQ(EnumExtensions::GetDescription<Suit>(Suit::Hearts), "H");
  EXPECT_EQ(EnumExtensions::GetDescription<Suit>(Suit::Spades), "Black spades");
  EXPECT_EQ(EnumExtensions::GetDescription(std::optional(Suit::Jokers)), "Jokers");
  EXPECT_EQ(EnumExtensions::GetName(Suit::Hearts), "Hearts");
  // A number that no member declares shows as itself.
  EXPECT_EQ(EnumExtensions::GetDescription<Suit>(static_cast<Suit>(5)), "5");
  const std::map<Suit, std::string> all = {
      {Suit::Hearts, "H"}, {Suit::Spades, "Black spades"}, {Suit::Jokers, "Jokers"}};
  EXPECT_EQ(EnumExtensions::GetDescriptions<Suit>(), all);
  // Passing one member selects the type alone: the whole map comes back, not just that member's
  // entry.
  EXPECT_EQ(EnumExtensions::GetDescriptions(Suit::Jokers), all);
  // The SDK's lines show the levels' descriptions; SetLevel names the enumerator.
  EXPECT_EQ(EnumExtensions::GetDescription<QMLogLevel>(QMLogLevel::WARN), "Warning");
  EXPECT_EQ(EnumExtensions::GetName(QMLogLevel::WARN), "WARN");
}

TEST_F(UtilTest, EnumLabelsRefuseAbsentValuesAndTypesThatAreNotEnumerations) {
  // Runs a call that must throw and checks both the parameter name and the message. A call that
  // returns is reported as a failure, and another type of exception is not caught here, so it
  // fails the test.
  const auto raisesFor = [](const auto& call, const std::string& param, const std::string& text) {
    try {
      call();
      ADD_FAILURE() << "no error for " << param;
    } catch (const QMArgumentError& error) {
      EXPECT_EQ(error.ParamName, param);
      EXPECT_STREQ(error.what(), text.c_str());
    }
  };
  raisesFor([] { EnumExtensions::GetName(std::optional<Suit>()); }, "val", "Value cannot be null.");
  raisesFor([] { EnumExtensions::GetDescription(std::optional<Suit>()); }, "val",
            "Value cannot be null.");
  // Here the type argument is at fault, not the value, so the error names "T" instead of "val".
  raisesFor([] { EnumExtensions::GetDescription<NotAnEnumeration>(NotAnEnumeration{}); }, "T",
            "NotAnEnumeration is not an Enum.");
  raisesFor([] { EnumExtensions::GetDescriptions<int>(); }, "T", "int is not an Enum.");
}

TEST_F(UtilTest, DigestsAndDecodersGiveTheKnownBytes) {
  EXPECT_EQ(QMCryptoUtils::MD5EncodeString32("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The short form is the middle 16 of the 32 digits, with 8 dropped at each end.
  EXPECT_EQ(QMCryptoUtils::MD5EncodeString16("abc"), "3cd24fb0d6963f7d");
  // A character outside ASCII counts as "?".
  EXPECT_EQ(QMCryptoUtils::MD5EncodeString32("a\u00e9\U0001F3B2"),
            QMCryptoUtils::MD5EncodeString32("a??"));

  const std::string file = WriteFile("log.txt", "abc");
  EXPECT_EQ(QMCryptoUtils::MD5File32(file), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(QMCryptoUtils::MD5File16(file), "3cd24fb0d6963f7d");
  // The two forms differ for a missing file: the long one returns an empty string, the short one
  // throws.
  EXPECT_EQ(QMCryptoUtils::MD5File32(Path("missing")), "");
  EXPECT_THROW(QMCryptoUtils::MD5File16(Path("missing")), base::ArgumentError);

  EXPECT_EQ(QMCryptoUtils::Base64Decode("AQI="), std::string("\x01\x02"));
  EXPECT_THROW(QMCryptoUtils::Base64Decode("A*I="), QMFormatError);
  // Digits are read in pairs of either case, and the unpaired last digit is dropped: "0a", "Ff",
  // then "7" is ignored.
  EXPECT_EQ(QMCryptoUtils::HexStringDecode("0aFf7"), std::string("\x0a\xff"));
  EXPECT_EQ(QMCryptoUtils::HexStringDecode(""), "");
  EXPECT_THROW(QMCryptoUtils::HexStringDecode("0g"), QMFormatError);
}

TEST_F(UtilTest, CachedValuesExpireWithTheUptime) {
  const auto clock = base::ManualClock::Install();
  QMTimeLimitCache<std::string, int> cache(1000);
  int made = 0;
  // Returns how many times it has run, so a cached value shows as a repeated number.
  const auto make = [&](const std::string&) { return ++made; };
  EXPECT_EQ(cache.GetOrAdd("a", make), 1);
  EXPECT_EQ(cache.GetOrAdd("a", make), 1);
  EXPECT_FALSE(cache.TryAdd("a", make));
  clock->Advance(1.0);
  EXPECT_TRUE(cache.ContainsKey("a"));  // exactly at the end it still lives
  clock->Advance(0.001);
  EXPECT_FALSE(cache.ContainsKey("a"));
  EXPECT_EQ(cache.GetValue("a"), std::nullopt);
  // The value 2 also proves that the refused TryAdd and the second GetOrAdd above never ran the
  // factory.
  EXPECT_EQ(cache.GetOrAdd("a", make), 2);

  // The key is alive with value 2, so the update function runs and gives 2 * 10.
  EXPECT_EQ(cache.AddOrUpdate("a", make, [](const std::string&, int old) { return old * 10; }), 20);
  // The second argument is the value expected now and the third its replacement: 3 does not match
  // 20, so nothing changes.
  EXPECT_FALSE(cache.TryUpdate("a", 3, 30));
  EXPECT_TRUE(cache.TryUpdate("a", 20, 21));
  EXPECT_FALSE(cache.TryUpdate("b", 1, 5));
  // An expected value of nullopt matches an absent key, so this call inserts 5.
  EXPECT_TRUE(cache.TryUpdate("b", std::nullopt, 5));
  std::optional<int> value;
  EXPECT_TRUE(cache.TryGetValue("b", value));
  EXPECT_EQ(value, 5);
  clock->Advance(2);
  EXPECT_FALSE(cache.TryRemove("b", value));  // removed, but it had expired
  cache.SetValue("c", 7);
  EXPECT_TRUE(cache.TryRemove("c", value));
  EXPECT_EQ(value, 7);
  cache.SetValue("d", 1);
  cache.Clear();
  EXPECT_FALSE(cache.ContainsKey("d"));

  // A fresh entry counts as expired until Init gives it a value, and Clear takes the value away
  // again.
  QMTimeLimitData<int> data;
  EXPECT_TRUE(data.isExpired());
  data.Init(4, 10);
  EXPECT_EQ(data.data(), 4);
  data.Clear();
  EXPECT_EQ(data.data(), std::nullopt);
}

TEST_F(UtilTest, FixedWidthPadsWithWholeFills) {
  struct Case {
    std::optional<std::string> text;
    int width;
    bool left;
    std::string fill, expected;
  };
  // Fills are repeated whole until the width is reached, so they may overshoot: "ab" lacks 3 of 5,
  // and two "-=" make the result 6 wide. Text already too long is not cut, and an empty fill adds
  // nothing. The die counts as 2 units, which leaves room for one "*" in a width of 3.
  const Case cases[] = {
      {"ab", 5, true, "*", "***ab"},
      {"ab", 5, true, "-=", "-=-=ab"},
      {"ab", 5, false, ".", "ab..."},
      {std::nullopt, 6, false, " ", "null  "},
      {"abcdef", 3, true, "*", "abcdef"},
      {"ab", 5, true, "", "ab"},
      {"\U0001F3B2", 3, true, "*", "*\U0001F3B2"},
  };
  for (const Case& c : cases) {
    // Text already in the builder must survive and must not count toward the width.
    std::string builder = ">";
    StringBuilderExtensions::AppendFixedWidth(builder, c.text, c.width, c.left, c.fill);
    EXPECT_EQ(builder, ">" + c.expected) << c.expected;
  }
}

TEST_F(UtilTest, PersistentFoldersStayInsideThePersistentDataFolder) {
  EXPECT_ERROR(QMFileUtils::GetOrCreatePersistDirectory("Stats"), "not known yet");
  CorVaneCoreConfig::SetApplicationPersistentDataPath(Path("data"));
  // The line about creating a folder is written at debug level, so the level is set before the
  // first call.
  QMLogger::SetLevel(QMLogLevel::DEBUG);
  const std::string folder = QMFileUtils::GetOrCreatePersistDirectory("Stats/Net");
  EXPECT_EQ(folder, base::paths::Join(Path("data"), "Stats/Net"));
  EXPECT_TRUE(base::files::IsFolder(folder));
  EXPECT_THAT(LogLines().back(),
              testing::EndsWith("[Debug][CorVane][QMFileUtils] Create directory " + folder));
  // Asking again for an existing folder returns the same path and logs nothing, so the line count
  // must stay equal.
  const size_t lines = LogLines().size();
  EXPECT_EQ(QMFileUtils::GetOrCreatePersistDirectory("Stats/Net"), folder);
  EXPECT_EQ(LogLines().size(), lines);
  // Three ways out: a parent step, an absolute path, and a path that enters a folder before
  // climbing above the root.
  for (const char* outside : {"../x", "/x", "a/../../x"}) {
    EXPECT_THROW(QMFileUtils::GetOrCreatePersistDirectory(outside), base::ArgumentError) << outside;
  }
}

}  // namespace
