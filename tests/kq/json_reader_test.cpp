/*
 * Pins down which texts StringToJSON accepts and what it makes of them, looser than standard JSON
 * in some places and stricter in others. Shape writes a result back as text with the kind of each
 * number, so one comparison checks structure, content and number type together. Faulty text is
 * expected to give a null value.
 */
#include "kq/text/json_reader.h"

#include "platform/base/data/json.h"
#include "tests/support/process_test.h"

using base::Kind;
using base::Value;
using kq::Util::StringToJSON;

namespace {

// The value in the standard notation, with the kind of each number: 1 is "1:i", 2^31 "2147483648:l"
// and 2.5 "2.5:d".
std::string Shape(const Value& value) {
  switch (value.GetKind()) {
    case Kind::Int32:
      return value.ToString() + ":i";
    case Kind::Int64:
      return value.ToString() + ":l";
    case Kind::Double:
      return value.ToString() + ":d";
    case Kind::List: {
      std::string text = "[";
      // A size above 1 means that something already follows the bracket, so the first element gets
      // no comma.
      for (const Value& element : value.AsList())
        text += (text.size() > 1 ? "," : "") + Shape(element);
      return text + "]";
    }
    case Kind::Map: {
      std::string text = "{";
      // Keys print without quotes and in the map's own order, which is not alphabetical: k comes
      // before j below.
      for (const auto& [key, element] : value.AsMap()) {
        text += (text.size() > 1 ? "," : "") + key + ":" + Shape(element);
      }
      return text + "}";
    }
    default:
      return base::ToJson(value);
  }
}

TEST(JsonReaderTest, ReadsTheDialect) {
  // Integers in a list take 32 bits while they fit: 2147483647 is "i", one more is "l". An
  // exponent is not read, so "1e5" stops after 1; inside a list the leftover "e5" is a fault. An
  // unknown escape such as \q vanishes, half a surrogate pair becomes U+FFFD, and a repeated key
  // keeps its last value.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"a":[1,2.5,"x",true,null],"b":{}})", R"({a:[1:i,2.5:d,"x",true,null],b:{}})"},
      {"[2147483647,2147483648,-2147483648,1999999999,12345678901]",
       "[2147483647:i,2147483648:l,-2147483648:i,1999999999:i,12345678901:l]"},
      {"[-9223372036854775808, 0, -0, 0.5, -1.25]",
       "[-9223372036854775808:l,0:i,0:i,0.5:d,-1.25:d]"},
      {"[1,,2,]", "[1:i,2:i]"},
      // What follows the value is not looked at, but inside a list it must be a value.
      {"1.2.3", "1.2:d"},
      {"1e5", "1:d"},
      {"truex", "true"},
      {"[1e5]", "null"},
      {"\r\n [ \"a\\u0041\\q\\n\\/\" ] trailing", R"(["aA\n/"])"},
      {R"(["\ud83d\ude00", "\uD800x"])", "[\"\xF0\x9F\x98\x80\",\"\xEF\xBF\xBDx\"]"},
      {R"({"k":1,"k":2, "j" : "v"})", R"({k:2:i,j:"v"})"},
      {"\"plain\"", "\"plain\""},
  };
  for (const auto& [text, shape] : cases) EXPECT_EQ(Shape(StringToJSON(text)), shape) << text;
}

TEST(JsonReaderTest, AnIntegerDocumentIsADouble) {
  // The same 7 inside a list would be "7:i".
  EXPECT_EQ(Shape(StringToJSON("7")), "7:d");
  EXPECT_EQ(Shape(StringToJSON("12345678901")), "12345678901:d");
  EXPECT_EQ(Shape(StringToJSON("1.2.3")), "1.2:d");
}

TEST(JsonReaderTest, AnyFaultGivesNull) {
  // A tab is a fault although spaces and line ends are skipped. The row of nines is too large for
  // 64 bits and gives null, even though a lone number comes out as a double.
  const std::string_view faults[] = {
      "",      "01",       "1.",     ".5",          "-.5",  "-",     "[1,\t2]",
      "[1",    "{\"a\":1", "\"open", "\"\\u12g4\"", "{:1}", "{1:2}", "99999999999999999999",
      "[tru]", "\"\\u00",
  };
  for (std::string_view text : faults) EXPECT_TRUE(StringToJSON(text).IsNull()) << text;
}

TEST(JsonReaderTest, NestingDeeperThan512GivesNull) {
  const auto nested = [](int depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  EXPECT_TRUE(StringToJSON(nested(512, '[', ']')).Is(Kind::List));
  EXPECT_TRUE(StringToJSON(nested(513, '[', ']')).IsNull());
  std::string maps;
  // Closed properly and with a value inside, so that depth is the only reason for null.
  for (int i = 0; i < 513; ++i) maps += "{\"a\":";
  EXPECT_TRUE(StringToJSON(maps + "1" + std::string(513, '}')).IsNull());
  // Far deeper than any stack would take, had the reader no bound.
  EXPECT_TRUE(StringToJSON(std::string(1'000'000, '[')).IsNull());
}

}  // namespace
