// The scripts' protobuf module, driven from Lua against messages compiled by protoc at build time.
// Encodings are pinned with literal bytes, since a decoder of our own would share our mistakes.
#include "platform/script/state.h"

#include <gmock/gmock.h>

#include "tests/support/process_test.h"

namespace {

class PbTest : public ProcessTest {
 protected:
  // GoogleTest builds a new fixture for each test, so each starts with its own Lua state and loads
  // the messages again. The body runs after the lua member is constructed.
  PbTest() {
    // Has to come before the script below, whose require("pb") looks for the module.
    lua.OpenPackagedModules();
    // pb, hex and same are globals on purpose: a local would end with this chunk, and the tests
    // run chunks of their own. The first loop of same finds keys that are missing or different in
    // b, the second finds keys that only b has. It recurses without a limit, so it must not be
    // given a table that contains itself.
    lua.DoString(R"(
      pb = require("pb")
      function hex(bytes) return pb.tohex(bytes) end
      -- Whether two values hold the same, tables compared deeply.
      function same(a, b)
        if type(a) ~= "table" or type(b) ~= "table" then return a == b end
        for k, v in pairs(a) do if not same(v, b[k]) then return false end end
        for k in pairs(b) do if a[k] == nil then return false end end
        return true
      end)");
    // PB_MESSAGES is a string literal joined in by the C++ compiler and lands between single
    // quotes in Lua, so the path may hold neither a quote nor a backslash. A failed load returns
    // false first, which makes assert raise.
    lua.DoString("assert(pb.loadfile('" PB_MESSAGES "'))");
  }

  script::State lua;
};

// Each case is a message type, a table and the expected bytes. The bytes are also decoded and
// encoded again; comparing bytes and not tables lets a case write "BLUE" or 2 for the same value,
// and ignores defaults that decoding fills in.
TEST_F(PbTest, EncodingsMatchTheWireFormat) {
  // A tag is the field number times 8 plus the wire type. 150 is 22 + 1 * 128, so it goes as 96
  // 01, the low seven bits first with the continuation bit set. A negative int32 is widened to 64
  // bits and takes ten bytes, while the zigzag types map -1 to 1 and -2 to 3. The phone of 0 is
  // written, although proto3 usually omits zeros, because a oneof member records that it was set.
  // In the group case, 3B opens field 7 and 3C closes it, with no length.
  lua.DoString(R"(
    local cases = {
      { "test.Scalars", { i32 = 150 }, "08 96 01" },
      { "test.Scalars", { i32 = -1 }, "08 FF FF FF FF FF FF FF FF FF 01" },
      { "test.Scalars", { s32 = -1, s64 = -2 }, "28 01 30 03" },
      { "test.Scalars", { s32 = 2147483647 }, "28 FE FF FF FF 0F" },
      { "test.Scalars", { f32 = 1, f64 = 1 }, "3D 01 00 00 00 41 01 00 00 00 00 00 00 00" },
      { "test.Scalars", { sf32 = -2, sf64 = -1 }, "4D FE FF FF FF 51 FF FF FF FF FF FF FF FF" },
      { "test.Scalars", { fl = 1.5, db = -2 }, "5D 00 00 C0 3F 61 00 00 00 00 00 00 00 C0" },
      { "test.Scalars", { flag = true, text = "hi", color = "BLUE" }, "68 01 72 02 68 69 80 01 02" },
      { "test.Scalars", { color = 2, data = "\0\255" }, "7A 02 00 FF 80 01 02" },
      -- Implicit fields at their defaults are left out; an `optional` one is written.
      { "test.Scalars", { i32 = 0, text = "", flag = false, color = "RED", maybe = 0 }, "88 01 00" },
      -- 64-bit values as "#" strings, hexadecimal strings and cdata.
      { "test.Scalars", { u64 = "#18446744073709551615" }, "20 FF FF FF FF FF FF FF FF FF 01" },
      { "test.Scalars", { u64 = 0xFFFFFFFFFFFFFFFFULL }, "20 FF FF FF FF FF FF FF FF FF 01" },
      { "test.Scalars", { i64 = "#-9223372036854775808" }, "10 80 80 80 80 80 80 80 80 80 01" },
      { "test.Scalars", { i64 = "#0x7FFFFFFFFFFFFFFF" }, "10 FF FF FF FF FF FF FF FF 7F" },
      { "test.Scalars", { i64 = -2LL, s64 = "#-0x1" }, "10 FE FF FF FF FF FF FF FF FF 01 30 01" },
      -- Packed by default in proto3, nested, maps, oneof, repeated messages.
      { "test.Person", { name = "A", id = 1, scores = { 1, 2, 300 } }, "0A 01 41 10 01 1A 04 01 02 AC 02" },
      { "test.Person", { tags = { "a", "b" }, colors = { "GREEN", 2 } }, "22 01 61 22 01 62 52 02 01 02" },
      { "test.Person", { friend = { name = "B" } }, "2A 03 0A 01 42" },
      { "test.Person", { counts = { x = 5 } }, "32 05 0A 01 78 10 05" },
      { "test.Person", { by_id = { [7] = { id = 3 } } }, "3A 06 08 07 12 02 10 03" },
      { "test.Person", { phone = 0 }, "48 00" },
      { "test.Person", { children = { {}, { id = 1 } } }, "5A 00 5A 02 10 01" },
      -- proto2: set fields are written even at zero; repeated unpacked unless declared; groups.
      { "test.legacy.Old", { id = 0, plain = { 1, 2 }, packed = { 3 } }, "08 00 20 01 20 02 2A 01 03" },
      { "test.legacy.Old", { id = 1, extra = { x = 1 } }, "08 01 3B 40 01 3C" },
      { "test.legacy.Old", { id = 1, packed = {} }, "08 01" },
    }
    for _, case in ipairs(cases) do
      local bytes = pb.encode(case[1], case[2])
      assert(hex(bytes) == case[3], case[3] .. " is encoded as " .. hex(bytes))
      local again = pb.encode(case[1], pb.decode(case[1], bytes))
      assert(again == bytes, case[3] .. " comes back as " .. hex(again))
    end)");
}

// protoc's own encoder as the other writer: what it wrote decodes, and encodes to the same bytes.
TEST_F(PbTest, ProtocsEncodingComesBackByteForByte) {
  // The raw string stops inside the io.open call, the literal PB_PERSON supplies the path, and the
  // next raw string begins with the closing quote. For the same reason a closing parenthesis
  // directly followed by a double quote cannot appear in the Lua text: it would end the C++
  // literal. The by_id key is 2^53 + 1, which a double cannot hold, so it comes back as a "#"
  // string. The phone of 0 and the empty tag must survive, as both are present on the wire.
  lua.DoString(R"(
    local file = io.open(")" PB_PERSON R"(", "rb")
    local wire = file:read("*a")
    file:close()
    local person = pb.decode("test.Person", wire)
    assert(person.name == "Ann" and person.id == 150 and same(person.scores, { 1, -2, 300 }))
    assert(same(person.tags, { "x", "" }) and person.friend.id == 2 and person.counts.a == 5)
    assert(person.by_id["#9007199254740993"].id == 3 and person.phone == 0 and person.email == nil)
    assert(same(person.colors, { "GREEN", "BLUE" }) and #person.children == 2)
    assert(person.old.kind == "A" and person.old.extra.x == -8 and person.old.big == -6000000000)
    assert(pb.encode("test.Person", person) == wire, hex(pb.encode("test.Person", person)) .. "\n" .. hex(wire)))");
}

TEST_F(PbTest, LongMessagesGetLongerLengths) {
  // Lengths above 127 need a second byte. The name takes 0A C8 01 plus 200 bytes, 203 in all; 203
  // is CB 01, so the friend adds three more bytes and the total is 206. The inner size has to be
  // known in full before the outer prefix can be right.
  lua.DoString(R"(
    local long = pb.encode("test.Person", { friend = { name = string.rep("x", 200) } })
    assert(#long == 206 and pb.tohex(long, 1, 6) == "2A CB 01 0A C8 01", pb.tohex(long, 1, 6))
    assert(pb.decode("test.Person", long).friend.name == string.rep("x", 200)))");
}

TEST_F(PbTest, AFullMessageComesBackAsItWent) {
  // The comparison is deep in both directions, so the input spells out the empty tables that
  // decoding creates for a proto3 message's repeated and map fields, even inside friend. A field
  // added to test.Person may need an entry here too. The scalars set all 17 fields to values that
  // their types hold exactly; 0.25, unlike 0.1, survives being stored as a float. The type name is
  // accepted with a leading dot as well as without.
  lua.DoString(R"(
    local person = {
      name = "Ann", id = 42, scores = { 5, -7, 100000 }, tags = { "x", "" },
      friend = { name = "Bo", id = 2, scores = {}, tags = {}, counts = {}, by_id = {},
                 colors = {}, children = {} },
      counts = { a = 1, b = -2 }, by_id = {}, email = "ann@example.com",
      colors = { "RED", "BLUE" }, children = {},
      old = { id = 3, name = "old", plain = { 1 }, packed = { 2, 3 }, kind = "A", extra = { x = 9 } },
    }
    local decoded = pb.decode(".test.Person", pb.encode("test.Person", person))
    assert(decoded.friend.name == "Bo" and decoded.old.extra.x == 9)
    assert(same(decoded, person))
    local scalars = { i32 = -5, i64 = -40000000000, u32 = 4000000000, u64 = 2^53, s32 = -3,
                      s64 = 7, f32 = 4294967295, f64 = 12, sf32 = -9, sf64 = -8, fl = 0.25,
                      db = 1e300, flag = true, text = "t", data = "\1\2", color = "GREEN",
                      maybe = 0 }
    assert(same(pb.decode("test.Scalars", pb.encode("test.Scalars", scalars)), scalars))
    -- A double beyond a float's range is infinite as a float.
    local huge = pb.decode("test.Scalars", pb.encode("test.Scalars", { fl = -1e300, db = 1/0 }))
    assert(huge.fl == -1/0 and huge.db == 1/0))");
}

TEST_F(PbTest, SixtyFourBitIntegersFollowTheOption) {
  // The same bytes are read under each option in turn, and an option stays in force until another
  // replaces it, so the order of the blocks matters. By default a value that a double holds
  // exactly is a plain number, and the largest int64 becomes cdata, as the LL suffix shows. The
  // two string options reach further: -1099511627776, which is -2^40, turns into a string although
  // a double could hold it, while 5 stays a number. The hexadecimal form puts the sign before 0x,
  // and encoding accepts it back unchanged.
  lua.DoString(R"(
    local max = "10 FF FF FF FF FF FF FF FF 7F"
    local bytes = pb.encode("test.Scalars", { i64 = "#9223372036854775807", u64 = 5,
                                              s64 = "#-1099511627776" })
    local big = pb.decode("test.Scalars", bytes)
    assert(big.i64 == 9223372036854775807LL and tostring(big.i64) == "9223372036854775807LL")
    assert(big.u64 == 5 and type(big.u64) == "number")
    assert(big.s64 == -1099511627776 and type(big.s64) == "number")
    pb.option("int64_as_string")
    big = pb.decode("test.Scalars", bytes)
    assert(big.i64 == "#9223372036854775807" and big.u64 == 5 and big.s64 == "#-1099511627776")
    pb.option("int64_as_hexstring")
    big = pb.decode("test.Scalars", bytes)
    assert(big.i64 == "#0x7FFFFFFFFFFFFFFF" and big.s64 == "#-0x10000000000", big.s64)
    assert(pb.encode("test.Scalars", big) == bytes)
    pb.option("int64_as_number")
    -- A map's key beyond 2^53 cannot be cdata, which tables key by identity.
    local map = pb.decode("test.Person", pb.encode("test.Person", { by_id = { ["#9007199254740993"] = {} } }))
    assert(map.by_id["#9007199254740993"].id == 0)
    assert(pb.encode("test.Person", map) == pb.encode("test.Person", { by_id = { ["#9007199254740993"] = {} } })))");
}

TEST_F(PbTest, DecodingReadsWhatOtherWritersSend) {
  // The parentheses around gsub drop its second result, the number of replacements. Without them
  // that number would reach pb.decode as its third argument, the table to decode into. In the
  // inputs, 18 and 1A are both field 3, once as a single varint and once packed. A0 06 to A5 06
  // are field 100 in four wire types, and 9B 06 to 9C 06 is a group of field 99; the name after
  // them shows that each was skipped by its exact length. 0D is field 1 as four fixed bytes, which
  // a string cannot be, so the name keeps its default.
  lua.DoString(R"(
    local function bytes(text) return (text:gsub("%s*(%x%x)%s*", function(h) return string.char(tonumber(h, 16)) end)) end
    -- Packed and unpacked are both accepted, whatever the field declares.
    assert(same(pb.decode("test.Person", bytes("18 01 18 02 1A 01 03")).scores, { 1, 2, 3 }))
    assert(same(pb.decode("test.legacy.Old", bytes("08 01 22 02 01 02")).plain, { 1, 2 }))
    -- The last member of a oneof wins; a message that comes twice is merged.
    local person = pb.decode("test.Person", bytes("42 01 61 48 05 2A 03 0A 01 42 2A 02 10 07"))
    assert(person.email == nil and person.phone == 5)
    assert(person.friend.name == "B" and person.friend.id == 7)
    -- Unknown fields of every wire type are skipped, groups included.
    person = pb.decode("test.Person", bytes("A0 06 01 A1 06 0102030405060708 A5 06 01020304 A2 06 01 FF 9B 06 08 01 9C 06 0A 01 41"))
    assert(person.name == "A")
    -- A field of the wrong wire type is unknown too.
    assert(pb.decode("test.Person", bytes("0D 01 02 03 04")).name == "")
    -- Unknown enum numbers stay numbers; a map entry may leave out its key or value.
    assert(same(pb.decode("test.Person", bytes("52 02 01 09")).colors, { "GREEN", 9 }))
    assert(same(pb.decode("test.Person", bytes("32 03 0A 01 78 32 02 10 04")).counts, { x = 0, [""] = 4 }))
    assert(pb.decode("test.Person", bytes("3A 02 08 07")).by_id[7].name == "")
    -- Decoding into a table keeps what it held.
    local into = { name = "kept", extra = true }
    assert(pb.decode("test.Person", bytes("10 03"), into) == into)
    assert(into.name == "kept" and into.id == 3 and into.extra))");
}

TEST_F(PbTest, DefaultsFollowTheOption) {
  // Options add up from block to block, so enum_as_name has to be restored before the later
  // checks, and moving a block changes what it tests. The input "\8\5" is just id = 5. With
  // use_default_metatable the defaults are visible through the metatable but are not stored in the
  // table, as rawget shows. Encoding ignores them: otherwise level = 7 would be written, since
  // proto2 writes any field that is set. With encode_default_values only the fields given in the
  // table are written at their defaults, not the other 14 of the message.
  lua.DoString(R"(
    -- Filled for proto3 only, maps and repeated fields as tables, absent messages nil.
    local empty = pb.decode("test.Person", "")
    assert(empty.name == "" and empty.id == 0 and same(empty.scores, {}) and same(empty.counts, {}))
    assert(empty.friend == nil and empty.email == nil and empty.phone == nil)
    local scalars = pb.decode("test.Scalars", "")
    assert(scalars.color == "RED" and scalars.flag == false and scalars.maybe == nil)
    local old = pb.decode("test.legacy.Old", "\8\5")
    assert(old.id == 5 and old.name == nil and old.level == nil and old.plain == nil)

    pb.option("use_default_values")
    old = pb.decode("test.legacy.Old", "\8\5")
    assert(old.name == "nobody" and old.level == 7 and old.kind == "B" and same(old.plain, {}))
    assert(old.big == -5000000000)
    pb.option("enum_as_value")
    assert(pb.decode("test.legacy.Old", "").kind == 2 and pb.decode("test.Scalars", "").color == 0)
    pb.option("enum_as_name")

    pb.option("use_default_metatable")
    old = pb.decode("test.legacy.Old", "\8\5")
    assert(old.level == 7 and rawget(old, "level") == nil and old.name == "nobody")
    assert(pb.encode("test.legacy.Old", old) == "\8\5")
    assert(pb.defaults("test.legacy.Old").level == 7)

    pb.option("no_default_values")
    empty = pb.decode("test.Person", "")
    assert(next(empty) == nil)

    pb.option("encode_default_values")
    assert(hex(pb.encode("test.Scalars", { i32 = 0, text = "", color = "RED" })) == "08 00 72 00 80 01 00")
    pb.option("no_encode_default_values")
    assert(pb.encode("test.Scalars", { i32 = 0 }) == ""))");
}

TEST_F(PbTest, TypesAndFieldsDescribeThemselves) {
  // pack records the number of results in n, which same compares too. That pins the count of
  // values returned, including trailing nils that a plain table would lose: pb.field gives six,
  // the last being the oneof's name or nil. CountsEntry is the entry type that protoc generates
  // for the counts map. The search for the type names is a plain one, because the dots in them
  // would otherwise match any character, and it requires the four to be neighbours in sorted
  // order.
  lua.DoString(R"(
    local function pack(...) return { n = select("#", ...), ... } end
    assert(same(pack(pb.type("test.Person")), pack(".test.Person", "Person", "message")))
    assert(same(pack(pb.type(".test.Person.CountsEntry")), pack(".test.Person.CountsEntry", "CountsEntry", "map")))
    assert(same(pack(pb.type("test.legacy.Old.Kind")), pack(".test.legacy.Old.Kind", "Kind", "enum")))
    assert(pb.type("test.Nobody") == nil)
    local names = {}
    for name, base, kind in pb.types() do names[#names + 1] = name .. " " .. kind end
    assert(table.concat(names, ","):find(".test.legacy.Old message,.test.legacy.Old.Extra message,"
                                         .. ".test.legacy.Old.Kind enum,.test.Scalars message", 1, true),
           table.concat(names, ","))

    assert(same(pack(pb.field("test.Person", "scores")), pack("scores", 3, "int32", nil, "packed", nil)))
    assert(same(pack(pb.field("test.Person", 8)), pack("email", 8, "string", nil, "optional", "contact")))
    assert(same(pack(pb.field("test.Person", "friend")), pack("friend", 5, ".test.Person", nil, "optional", nil)))
    assert(same(pack(pb.field("test.legacy.Old", "level")), pack("level", 3, "int32", 7, "optional", nil)))
    assert(same(pack(pb.field("test.legacy.Old", "plain")), pack("plain", 4, "int32", nil, "repeated", nil)))
    assert(pb.field("test.Person", "nobody") == nil)
    local order = {}
    for name, number in pb.fields("test.Scalars") do order[#order + 1] = number end
    assert(#order == 17 and order[1] == 1 and order[17] == 17)

    assert(pb.enum("test.Color", "BLUE") == 2 and pb.enum(".test.Color", 1) == "GREEN")
    assert(pb.enum("test.Color", 5) == nil and pb.enum("test.Color", "PINK") == nil)
    assert(pb.tohex("\1\171\0") == "01 AB 00" and pb.tohex("\1\2\3", 2) == "02 03"))");
}

TEST_F(PbTest, LoadingAndClearing) {
  // Success returns exactly two values, true and the position after the last byte read, counted
  // from 1; failure adds a message. The bytes "\10\1\255" announce one more file of length 1 whose
  // content is malformed, so the reported offset is where that entry starts, #set + 1, and not the
  // bad byte itself. Opening "/" succeeds on Linux and only reading it fails, which reaches the
  // second error. After the full clear, the first call of the iterator already gives nil. Loading
  // again must make the types usable once more.
  lua.DoString(R"(
    local set = io.open(")" PB_MESSAGES R"(", "rb"):read("*a")
    assert(select("#", pb.load(set)) == 2)
    local ok, offset = pb.load(set)
    assert(ok == true and offset == #set + 1)
    ok, offset = pb.load("")
    assert(ok == true and offset == 1)
    local message
    ok, offset, message = pb.load(set .. "\10\1\255")
    assert(ok == false and offset == #set + 1 and message, tostring(offset))
    ok, offset = pb.load("garbage")
    assert(ok == false and offset == 1)
    ok, offset, message = pb.loadfile("/nonexistent/set.pb")
    assert(ok == false and message:find("cannot open"))
    ok, offset, message = pb.loadfile("/")
    assert(ok == false and message:find("cannot read"), message)

    pb.clear("test.Person")
    assert(pb.type("test.Person") == nil and pb.type("test.Scalars"))
    assert(not pcall(pb.encode, "test.Person", {}))
    assert(pb.load(set) and pb.type("test.Person"))
    pb.clear()
    assert(pb.type("test.Scalars") == nil and pb.types()() == nil)
    assert(pb.load(set) and pb.decode("test.Person", "\16\1").id == 1))");
}

TEST_F(PbTest, FailuresRaiseAndNameTheField) {
  // fails expects an error and looks for the pattern as plain text, so dots and brackets need no
  // escaping. The table deep contains itself and only the depth limit ends its encoding. 2^64 and
  // NaN are no 64-bit integers at all and so get "integer expected", while -1 is an integer
  // outside the range. In the bad inputs, "\12" closes a group that was never opened, and
  // "\59\64\1" opens one that never closes. The loop wraps the message as a friend 150 times,
  // always with a two-byte length: at 300 bytes these are 172 and 2, for 44 + 2 * 128.
  lua.DoString(R"(
    function fails(pattern, f, ...)
      local ok, message = pcall(f, ...)
      assert(not ok, pattern .. " did not fail")
      assert(message:find(pattern, 1, true), message)
    end
    local deep = {}
    deep.friend = deep
    local cases = {
      { "message type 'test.Nobody' does not exist", pb.encode, "test.Nobody", {} },
      { "message type 'test.Color' does not exist", pb.decode, "test.Color", "" },
      { "test.Person.id: integer expected, got 'x'", pb.encode, "test.Person", { id = "x" } },
      { "test.Person.id: integer expected", pb.encode, "test.Person", { id = 1.5 } },
      { "test.Person.id: integer out of range", pb.encode, "test.Person", { id = 2^31 } },
      { "test.Scalars.u32: integer out of range", pb.encode, "test.Scalars", { u32 = -1 } },
      { "test.Scalars.u64: integer out of range", pb.encode, "test.Scalars", { u64 = "#-1" } },
      { "test.Scalars.u64: integer expected, got 1.8446744073709552e+19", pb.encode, "test.Scalars", { u64 = 2^64 } },
      { "test.Scalars.i64: integer expected, got", pb.encode, "test.Scalars", { i64 = 0/0 } },
      { "test.Scalars.i64: integer expected, got '#99999999999999999999'", pb.encode, "test.Scalars", { i64 = "#99999999999999999999" } },
      { "test.Scalars.flag: boolean expected, got number", pb.encode, "test.Scalars", { flag = 1 } },
      { "test.Scalars.color: no value 'PURPLE' in .test.Color", pb.encode, "test.Scalars", { color = "PURPLE" } },
      { "test.Scalars.text: string expected, got table", pb.encode, "test.Scalars", { text = {} } },
      { "test.Person.friend: table expected, got number", pb.encode, "test.Person", { friend = 5 } },
      { "test.Person.scores: table expected", pb.encode, "test.Person", { scores = 5 } },
      { "test.Person.CountsEntry.value: integer expected", pb.encode, "test.Person", { counts = { a = "b" } } },
      { "nested too deeply", pb.encode, "test.Person", deep },
      { "truncated message", pb.decode, "test.Person", "\10\5\65" },
      { "invalid varint", pb.decode, "test.Person", "\16" .. string.rep("\255", 10) .. "\1" },
      { "invalid wire type 7", pb.decode, "test.Person", "\15" },
      { "unexpected end of group", pb.decode, "test.Person", "\12" },
      { "unterminated group", pb.decode, "test.legacy.Old", "\59\64\1" },
      { "invalid field number 0", pb.decode, "test.Person", "\0\1" },
      { "unknown option 'fast'", pb.option, "fast" },
      { "enum type 'test.Person' does not exist", pb.enum, "test.Person", 1 },
    }
    for _, case in ipairs(cases) do fails(unpack(case)) end
    -- Nesting is bounded on the way in too.
    local nested = ""
    for _ = 1, 150 do nested = "\42" .. string.char(#nested % 128 + 128, math.floor(#nested / 128)) .. nested end
    fails("nested too deeply", pb.decode, "test.Person", nested)
    -- The error is raised at the caller's line.
    local ok, message = pcall(function() pb.decode("test.Person", "\15") end)
    assert(message:find("^%[?[^:]*:%d+: pb.decode:"), message))");
}

}  // namespace
