/*
 * Converts between protobuf wire bytes and Lua tables, led by the field descriptions in
 * MessageInfo. Decode runs a Decoder that recurses through the bytes and leaves the filled table
 * on the Lua stack, while Encode runs an Encoder that walks a message's fields in descriptor order
 * and appends to the module's buffer without clearing it first. Both share the Module, with its
 * options, its buffer and the registry references to cached default tables, so ResetCaches has to
 * run before those tables are needed. Bad input is reported by throwing CodecError, which can
 * leave extra values on the Lua stack and a half-filled table or buffer behind.
 */
#include "platform/script/pb/codec.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <lua.hpp>

namespace script::pb {

namespace {

constexpr int kMaxDepth = 100;
constexpr int kForeignType = 10;  // LuaJIT's cdata
// A double holds every integer up to 2^53, but 2^53 + 1 would already be rounded.
constexpr int64_t kLargestExact = int64_t{1} << 53;

[[noreturn]] void Fail(const std::string& text) { throw CodecError(text); }

[[noreturn]] void Fail(const MessageInfo& message, const FieldInfo& field,
                       const std::string& text) {
  throw CodecError(message.fullName + "." + field.name + ": " + text);
}

// Wire data has no alignment, so the bytes are copied instead of read through a cast pointer. The
// result is right on a little-endian host, which matches the wire.
uint32_t Load32(const char* p) {
  uint32_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

uint64_t Load64(const char* p) {
  uint64_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// Zigzag puts the sign in the lowest bit: 0, 1, 2, 3 stand for 0, -1, 1, -2. For 5 the shift gives
// 2, the low bit turns the mask into all ones, and 2 with every bit flipped is -3.
int32_t ZigZag32(uint32_t value) { return static_cast<int32_t>((value >> 1) ^ (~(value & 1) + 1)); }
int64_t ZigZag64(uint64_t value) { return static_cast<int64_t>((value >> 1) ^ (~(value & 1) + 1)); }

// Pushes a 64-bit integer in the form that the options ask for. A map's key is never cdata, which a
// table would key by identity.
void PushInteger64(lua_State* L, const Module& module, uint64_t bits, bool isSigned,
                   bool key = false) {
  const auto value = static_cast<int64_t>(bits);
  const bool negative = isSigned && value < 0;
  if (module.options.int64 == Int64As::Number) {
    // Unsigned values are compared as bits, since one above INT64_MAX would look negative as an
    // int64_t.
    if (negative ? value >= -kLargestExact : bits <= uint64_t(kLargestExact)) {
      return lua_pushnumber(L, negative ? double(value) : double(bits));
    }
    if (!key) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, isSigned ? module.int64Type : module.uint64Type);
      // The call makes a new cdata of the right type, and its eight bytes are then overwritten
      // with the exact value, which never passes through a double.
      lua_call(L, 0, 1);
      std::memcpy(const_cast<void*>(lua_topointer(L, -1)), &bits, sizeof bits);
      return;
    }
  } else if (negative ? value >= INT32_MIN : bits <= UINT32_MAX) {
    return lua_pushnumber(L, negative ? double(value) : double(bits));
  }
  // Negating the unsigned bits also works for INT64_MIN, whose magnitude no int64_t can hold. So
  // -5000000000 becomes "#-5000000000", or "#-0x12A05F200" in hexadecimal, both of which
  // ParseInteger reads back.
  const uint64_t magnitude = negative ? ~bits + 1 : bits;
  char text[32];
  const bool hex = module.options.int64 == Int64As::HexString;
  const int size = std::snprintf(text, sizeof text, hex ? "#%s0x%llX" : "#%s%llu",
                                 negative ? "-" : "", static_cast<unsigned long long>(magnitude));
  lua_pushlstring(L, text, static_cast<size_t>(size));
}

void PushEnum(lua_State* L, const Module& module, const EnumInfo& type, int32_t number) {
  if (module.options.enumAsName) {
    // A number without a name falls through and is pushed as a number, so an unknown value is
    // kept. EnumNumber takes either form when encoding.
    if (const std::string* name = type.NameOf(number)) {
      return lua_pushlstring(L, name->data(), name->size());
    }
  }
  lua_pushnumber(L, number);
}

// The zero value of a type, or a field's declared default.
void PushDefault(lua_State* L, const Module& module, const FieldInfo& field) {
  switch (field.type) {
    case Type::Int64:
    case Type::SInt64:
    case Type::SFixed64:
      return PushInteger64(L, module, uint64_t(field.integerDefault), true);
    case Type::UInt64:
    case Type::Fixed64:
      return PushInteger64(L, module, uint64_t(field.integerDefault), false);
    case Type::Double:
    case Type::Float:
      return lua_pushnumber(L, field.realDefault);
    case Type::Bool:
      return lua_pushboolean(L, field.integerDefault != 0);
    case Type::String:
    case Type::Bytes:
      return lua_pushlstring(L, field.textDefault.data(), field.textDefault.size());
    case Type::Enum:
      return PushEnum(L, module, *field.enumType, static_cast<int32_t>(field.integerDefault));
    case Type::Message:
    case Type::Group:
      // A message has no default value to show, so it reads as nil.
      return lua_pushnil(L);
    default:
      return lua_pushnumber(L, static_cast<double>(field.integerDefault));
  }
}

// Pushes the cached table of a message kept in the registry table `cache`, making it with `make`
// on a miss.
template <typename Make>
void PushCached(lua_State* L, int cache, const MessageInfo& message, Make make) {
  // `make` must push exactly one value and leave the rest of the stack alone, since the indices
  // below count on it. The key is the address of the MessageInfo, so descriptions must not move or
  // be replaced while the cache holds tables for them.
  lua_rawgeti(L, LUA_REGISTRYINDEX, cache);
  lua_pushlightuserdata(L, const_cast<MessageInfo*>(&message));
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    make();
    lua_pushlightuserdata(L, const_cast<MessageInfo*>(&message));
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  // Drops the cache table from beneath, so one value is left on a hit and on a miss.
  lua_remove(L, -2);
}

// Reads wire bytes into Lua tables. The methods take the read position and give back the new one,
// and each pushes or pops a fixed number of Lua values, on which the absolute indices held by the
// callers depend.
class Decoder {
 public:
  Decoder(lua_State* L, Module& module) : L(L), _module(module) {}

  // Reads fields into the table on top of the stack until `end`, or up to the end of the group
  // `group`; gives where it stopped. `fresh` tells that the table was empty.
  const char* Message(const MessageInfo& info, const char* p, const char* end, int depth,
                      uint32_t group, bool fresh) {
    if (depth > kMaxDepth) Fail("messages nested too deeply");
    // The room is claimed anew at each level, because every nested message keeps values on the
    // stack while its inner ones are read.
    if (!lua_checkstack(L, 16)) Fail("the Lua stack is full");
    const int table = lua_gettop(L);
    uint64_t seen = 0;  // the first 64 fields that were read
    while (p < end) {
      const uint64_t tag = Varint(p, end);
      const auto wire = static_cast<uint32_t>(tag & 7);
      // With at most 35 bits in the tag, the number left after the shift fits in 32 bits and the
      // cast loses nothing.
      if (tag >> 35) Fail("invalid field number");
      const auto number = static_cast<uint32_t>(tag >> 3);
      if (number == 0) Fail("invalid field number 0");
      if (wire == kEndGroup) {
        // Outside a group `group` is 0, and number 0 has been refused above, so a stray end tag
        // always fails here.
        if (number != group) Fail("unexpected end of group");
        Finish(info, table, seen, fresh);
        return p;
      }
      const FieldInfo* field = info.Find(static_cast<int32_t>(number));
      if (!field) {
        p = Skip(wire, number, p, end, depth);
        continue;
      }
      const auto index = static_cast<size_t>(field - info.fields.data());
      if (field->repeated) {
        p = Repeated(*field, wire, p, end, table, depth);
      } else if (wire == field->wire) {
        p = Single(info, *field, p, end, table, depth);
      } else {
        // A known field with another wire type is passed over like an unknown one, and the value
        // already in the table stays.
        p = Skip(wire, number, p, end, depth);
        continue;
      }
      if (index < 64) seen |= uint64_t{1} << index;
    }
    // The bytes ran out before the group's end tag, which is the only proper way out of a group.
    if (group) Fail("unterminated group");
    Finish(info, table, seen, fresh);
    return p;
  }

 private:
  uint64_t Varint(const char*& p, const char* end) {
    uint64_t value = 0;
    // Seven bits a byte, lowest first, for at most ten bytes. AC 02 gives 0x2C + (2 << 7) = 44 +
    // 256 = 300. In the tenth byte, at shift 63, bits beyond the 64th fall away.
    for (int shift = 0; shift < 70; shift += 7) {
      if (p >= end) Fail("truncated message");
      const auto byte = static_cast<uint8_t>(*p++);
      value |= uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return value;
    }
    Fail("invalid varint");
  }

  std::string_view Length(const char*& p, const char* end) {
    const uint64_t size = Varint(p, end);
    // The size is compared with what is left before the pointer moves, so a huge length cannot
    // push `p` past the end or wrap it around.
    if (size > static_cast<uint64_t>(end - p)) Fail("truncated message");
    const std::string_view bytes(p, static_cast<size_t>(size));
    p += size;
    return bytes;
  }

  // Checks that the bytes are there and steps over them; Scalar therefore reads its value from
  // just behind the position returned.
  const char* Fixed(const char* p, const char* end, size_t size) {
    if (static_cast<size_t>(end - p) < size) Fail("truncated message");
    return p + size;
  }

  const char* Skip(uint32_t wire, uint32_t number, const char* p, const char* end, int depth) {
    switch (wire) {
      case kVarint:
        Varint(p, end);
        return p;
      case kFixed64:
        return Fixed(p, end, 8);
      case kFixed32:
        return Fixed(p, end, 4);
      case kLength:
        Length(p, end);
        return p;
      case kStartGroup:
        if (depth >= kMaxDepth) Fail("messages nested too deeply");
        // An unknown group has no length, so its fields are skipped one by one until the end tag
        // with the same number. Groups inside it recurse with a greater depth, which bounds the
        // C++ stack.
        while (true) {
          const uint64_t tag = Varint(p, end);
          if (tag >> 35) Fail("invalid field number");
          if ((tag & 7) == kEndGroup) {
            if ((tag >> 3) != number) Fail("unexpected end of group");
            return p;
          }
          p = Skip(static_cast<uint32_t>(tag & 7), static_cast<uint32_t>(tag >> 3), p, end,
                   depth + 1);
        }
      default:
        Fail("invalid wire type " + std::to_string(wire));
    }
  }

  // Pushes one value of a scalar field read at p.
  const char* Scalar(const FieldInfo& field, const char* p, const char* end, bool key = false) {
    switch (field.type) {
      case Type::Int32:
        // A negative int32 travels as a ten-byte varint, sign-extended to 64 bits; taking the low
        // 32 bits restores it.
        lua_pushnumber(L, static_cast<int32_t>(Varint(p, end)));
        return p;
      case Type::UInt32:
        lua_pushnumber(L, static_cast<uint32_t>(Varint(p, end)));
        return p;
      case Type::SInt32:
        lua_pushnumber(L, ZigZag32(static_cast<uint32_t>(Varint(p, end))));
        return p;
      case Type::Int64:
        PushInteger64(L, _module, Varint(p, end), true, key);
        return p;
      case Type::UInt64:
        PushInteger64(L, _module, Varint(p, end), false, key);
        return p;
      case Type::SInt64:
        PushInteger64(L, _module, uint64_t(ZigZag64(Varint(p, end))), true, key);
        return p;
      case Type::Bool:
        lua_pushboolean(L, Varint(p, end) != 0);
        return p;
      case Type::Enum:
        PushEnum(L, _module, *field.enumType, static_cast<int32_t>(Varint(p, end)));
        return p;
      case Type::Fixed32:
        p = Fixed(p, end, 4);
        lua_pushnumber(L, Load32(p - 4));
        return p;
      case Type::SFixed32:
        p = Fixed(p, end, 4);
        lua_pushnumber(L, static_cast<int32_t>(Load32(p - 4)));
        return p;
      case Type::Float: {
        p = Fixed(p, end, 4);
        float value;
        std::memcpy(&value, p - 4, sizeof value);
        lua_pushnumber(L, value);
        return p;
      }
      case Type::Fixed64:
        p = Fixed(p, end, 8);
        PushInteger64(L, _module, Load64(p - 8), false, key);
        return p;
      case Type::SFixed64:
        p = Fixed(p, end, 8);
        PushInteger64(L, _module, Load64(p - 8), true, key);
        return p;
      case Type::Double: {
        p = Fixed(p, end, 8);
        double value;
        std::memcpy(&value, p - 8, sizeof value);
        lua_pushnumber(L, value);
        return p;
      }
      case Type::String:
      case Type::Bytes: {
        const std::string_view bytes = Length(p, end);
        lua_pushlstring(L, bytes.data(), bytes.size());
        return p;
      }
      default:
        Fail("not a scalar");
    }
  }

  void NewTable(const MessageInfo& info) {
    lua_createtable(L, 0, static_cast<int>(info.fields.size()));
    // In this mode the table starts out empty and unset fields are found through a metatable
    // shared by all messages of the type. Since the codec itself uses raw access, it never
    // mistakes such a default for a field that was read.
    if (_module.options.defaults == Defaults::Metatable) {
      PushCached(L, _module.metatableCache, info, [&] {
        lua_createtable(L, 0, 1);
        PushDefaults(L, _module, info);
        lua_setfield(L, -2, "__index");
      });
      lua_setmetatable(L, -2);
    }
  }

  // Reads a message or group into the table on top of the stack, which it pops.
  const char* Nested(const FieldInfo& field, const char* p, const char* end, int depth,
                     bool fresh) {
    if (field.type == Type::Group) {
      // A group carries its own number down so that Message can match the end tag, and its length
      // is known only afterwards, from where Message stops.
      p = Message(*field.message, p, end, depth + 1, static_cast<uint32_t>(field.number), fresh);
    } else {
      const std::string_view bytes = Length(p, end);
      // A length-delimited message gets its own end, so a broken inner message cannot read into
      // the fields that follow it.
      Message(*field.message, bytes.data(), bytes.data() + bytes.size(), depth + 1, 0, fresh);
    }
    lua_pop(L, 1);
    return p;
  }

  void PushName(const FieldInfo& field) {
    lua_pushlstring(L, field.name.data(), field.name.size());
  }

  const char* Single(const MessageInfo& info, const FieldInfo& field, const char* p,
                     const char* end, int table, int depth) {
    if (field.oneof >= 0) {
      // At most one member of a oneof may be set and the last on the wire wins, so the others are
      // cleared first. This also removes one that the caller's table held before decoding.
      for (const FieldInfo& other : info.fields) {
        if (other.oneof != field.oneof || &other == &field) continue;
        PushName(other);
        lua_pushnil(L);
        lua_rawset(L, table);
      }
    }
    PushName(field);
    if (field.message) {
      // A message that comes again is merged into the first.
      lua_pushvalue(L, -1);
      lua_rawget(L, table);
      const bool fresh = !lua_istable(L, -1);
      if (fresh) {
        lua_pop(L, 1);
        NewTable(*field.message);
        lua_pushvalue(L, -1);
        // The stack goes from name, table, table to table, name, table; rawset then takes the
        // upper two and leaves the new table for Nested to fill and pop.
        lua_insert(L, -3);
        lua_rawset(L, table);
      } else {
        lua_remove(L, -2);
      }
      return Nested(field, p, end, depth, fresh);
    }
    p = Scalar(field, p, end);
    lua_rawset(L, table);
    return p;
  }

  // Leaves the list or map of a field on top of the stack.
  void PushList(const FieldInfo& field, int table) {
    PushName(field);
    lua_rawget(L, table);
    // An existing table is reused, so elements that come in several runs, or on top of those in a
    // table passed to Decode, are added to it.
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    PushName(field);
    lua_pushvalue(L, -2);
    lua_rawset(L, table);
  }

  const char* Repeated(const FieldInfo& field, uint32_t wire, const char* p, const char* end,
                       int table, int depth) {
    if (field.map) {
      if (wire != kLength) return Skip(wire, static_cast<uint32_t>(field.number), p, end, depth);
      PushList(field, table);
      const std::string_view bytes = Length(p, end);
      Entry(*field.message, bytes.data(), bytes.data() + bytes.size(), depth);
      lua_pop(L, 1);
      return p;
    }
    // A packable field is accepted in both forms, one element per tag or a block of them,
    // whichever form the description prefers.
    if (wire != field.wire && !(wire == kLength && field.Packable())) {
      return Skip(wire, static_cast<uint32_t>(field.number), p, end, depth);
    }
    PushList(field, table);
    const int list = lua_gettop(L);
    auto count = static_cast<int>(lua_objlen(L, list));
    if (wire != field.wire) {
      const std::string_view bytes = Length(p, end);
      const char* at = bytes.data();
      const char* stop = at + bytes.size();
      // A packed block has no count; elements are read until its bytes are used up. Passing `stop`
      // as the end makes an element that is cut off at the block's edge fail.
      while (at < stop) {
        at = Scalar(field, at, stop);
        lua_rawseti(L, list, ++count);
      }
    } else if (field.message) {
      NewTable(*field.message);
      lua_pushvalue(L, -1);
      // The table is stored in the list before it is filled; the copy that stays on the stack is
      // the one Nested pops.
      lua_rawseti(L, list, ++count);
      p = Nested(field, p, end, depth, true);
    } else {
      p = Scalar(field, p, end);
      lua_rawseti(L, list, ++count);
    }
    lua_pop(L, 1);
    return p;
  }

  // Reads one entry of a map into the table on top of the stack. A missing key or value is its
  // type's default.
  void Entry(const MessageInfo& entry, const char* p, const char* end, int depth) {
    if (entry.fields.size() != 2) Fail(entry.fullName + ": not a map entry");
    const FieldInfo& keyField = entry.fields[0];
    const FieldInfo& valueField = entry.fields[1];
    const int map = lua_gettop(L);
    // Two nils reserve fixed slots, map + 1 for the key and map + 2 for the value. The two may
    // come in either order or more than once, and the last key or scalar replaces the earlier one.
    lua_pushnil(L);
    lua_pushnil(L);
    bool haveKey = false;
    bool haveValue = false;
    while (p < end) {
      const uint64_t tag = Varint(p, end);
      const auto wire = static_cast<uint32_t>(tag & 7);
      if (tag >> 35) Fail("invalid field number");
      const auto number = static_cast<uint32_t>(tag >> 3);
      if (number == 1 && wire == keyField.wire) {
        // The key flag keeps a large 64-bit key from becoming cdata, so equal keys find the same
        // entry.
        p = Scalar(keyField, p, end, true);
        lua_replace(L, map + 1);
        haveKey = true;
      } else if (number == 2 && wire == valueField.wire) {
        if (valueField.message) {
          // The table is made for the first value only; a message value that comes again is merged
          // into it.
          if (!haveValue) {
            NewTable(*valueField.message);
            lua_replace(L, map + 2);
          }
          lua_pushvalue(L, map + 2);
          // The entry counts as a level of nesting of its own, as it does in Encoder::Map, so both
          // sides reach the depth limit at the same point.
          p = Nested(valueField, p, end, depth + 1, !haveValue);
        } else {
          p = Scalar(valueField, p, end);
          lua_replace(L, map + 2);
        }
        haveValue = true;
      } else {
        if (number == 0 || wire == kEndGroup) Fail("invalid map entry");
        p = Skip(wire, number, p, end, depth + 1);
      }
    }
    if (!haveKey) {
      PushDefault(L, _module, keyField);
      lua_replace(L, map + 1);
    }
    if (!haveValue) {
      if (valueField.message) {
        NewTable(*valueField.message);
        // No bytes were read for this message, so Finish is called by hand to give it the defaults
        // that a decoded one would have.
        Finish(*valueField.message, lua_gettop(L), 0, true);
      } else {
        PushDefault(L, _module, valueField);
      }
      lua_replace(L, map + 2);
    }
    // Takes both slots off the stack and leaves the map on top, as Entry found it. A key that is
    // already there gets the new value.
    lua_rawset(L, map);
  }

  // Fills what the options ask for into a message's table once its fields are read.
  void Finish(const MessageInfo& info, int table, uint64_t seen, bool fresh) {
    const Defaults mode = _module.options.defaults;
    const bool implicitOnly = mode == Defaults::Auto;
    // Without defaults, or with the metatable serving them, there is nothing to copy into the
    // table. Auto fills only proto3 messages.
    if (mode == Defaults::None || mode == Defaults::Metatable || (implicitOnly && !info.proto3)) {
      return;
    }
    for (size_t i = 0; i < info.fields.size(); ++i) {
      const FieldInfo& field = info.fields[i];
      // Unset oneof members and single messages stay nil, so a script can tell that they were
      // absent.
      if (field.oneof >= 0 || (!field.repeated && field.message)) continue;
      if (implicitOnly && field.presence) continue;
      if (i < 64 && (seen >> i & 1)) continue;
      // In a fresh table a field among the first 64 without its bit is surely absent, so the
      // lookup is spared. A table that had content before, or a field past the 64 bits, has to be
      // asked.
      if (!fresh || i >= 64) {
        PushName(field);
        lua_rawget(L, table);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (present) continue;
      }
      PushName(field);
      if (field.repeated) {
        // Each message gets an empty list of its own, since scripts may add to it.
        lua_newtable(L);
      } else {
        PushDefault(L, _module, field);
      }
      lua_rawset(L, table);
    }
  }

  lua_State* L;
  Module& _module;
};

// Writes Lua tables as wire bytes at the end of the module's buffer. Positions in the buffer are
// kept as offsets, since appending may move its storage.
class Encoder {
 public:
  Encoder(lua_State* L, Module& module) : L(L), _module(module), _out(module.buffer) {}

  // `table` must be an absolute stack index, because the values pushed here would shift what a
  // negative one refers to.
  void Message(const MessageInfo& info, int table, int depth) {
    if (depth > kMaxDepth) Fail(info.fullName + ": messages nested too deeply");
    if (!lua_checkstack(L, 16)) Fail("the Lua stack is full");
    for (const FieldInfo& field : info.fields) {
      lua_pushlstring(L, field.name.data(), field.name.size());
      // Raw access sees only what the table itself holds, so defaults served by a metatable are
      // not written.
      lua_rawget(L, table);
      const int value = lua_gettop(L);
      if (lua_isnil(L, value)) {
        lua_pop(L, 1);
        continue;
      }
      if (!field.repeated) {
        // A default may be left out only where its absence means the same; a field with presence
        // is written even when it holds zero.
        Value(info, field, value, !field.presence && !_module.options.encodeDefaults, depth);
      } else if (!lua_istable(L, value)) {
        Fail(info, field, std::string("table expected, got ") + luaL_typename(L, value));
      } else if (field.map) {
        Map(field, value, depth);
      } else if (field.packed) {
        lua_rawgeti(L, value, 1);
        // An empty list writes nothing at all, so the first element is looked at before the tag
        // goes out.
        const bool empty = lua_isnil(L, -1);
        lua_pop(L, 1);
        if (empty) {
          lua_pop(L, 1);
          continue;
        }
        Tag(field.number, kLength);
        const size_t start = Reserve();
        for (int i = 1;; ++i) {
          lua_rawgeti(L, value, i);
          // A list ends at its first nil, so elements after a hole are not written.
          if (lua_isnil(L, -1)) break;
          Number(info, field, lua_gettop(L), false, false);
          lua_pop(L, 1);
        }
        lua_pop(L, 1);
        Patch(start);
      } else {
        for (int i = 1;; ++i) {
          lua_rawgeti(L, value, i);
          if (lua_isnil(L, -1)) break;
          // Elements are never skipped as defaults, since dropping a zero would shift the ones
          // after it.
          Value(info, field, lua_gettop(L), false, depth);
          lua_pop(L, 1);
        }
        lua_pop(L, 1);
      }
      lua_pop(L, 1);
    }
  }

 private:
  void Varint(uint64_t value) {
    while (value >= 0x80) {
      // The cast keeps the low eight bits: seven of the value and the mark that more follow. 300
      // gives AC, then 02.
      _out.push_back(static_cast<char>(value | 0x80));
      value >>= 7;
    }
    _out.push_back(static_cast<char>(value));
  }

  void Tag(int32_t number, Wire wire) { Varint(uint64_t(uint32_t(number)) << 3 | wire); }

  // A length to come, to be written by Patch once the bytes after it are known.
  size_t Reserve() {
    // One byte is set aside, enough for lengths up to 127. The offset returned is that of the
    // first byte after it.
    _out.push_back(0);
    return _out.size();
  }

  void Patch(size_t start) {
    size_t size = _out.size() - start;
    if (size < 0x80) {
      _out[start - 1] = static_cast<char>(size);
      return;
    }
    char prefix[10];
    size_t length = 0;
    for (; size >= 0x80; size >>= 7) prefix[length++] = static_cast<char>(size | 0x80);
    prefix[length++] = static_cast<char>(size);
    // A longer length needs more room, so the bytes written since are moved up. For 300 the prefix
    // is AC 02 and one byte is inserted. The offsets of enclosing messages lie before this point
    // and stay valid, and their own Patch comes later and counts the added bytes.
    _out.insert(start, length - 1, '\0');
    std::memcpy(_out.data() + start - 1, prefix, length);
  }

  void Fixed(uint64_t bits, size_t size) {
    char bytes[8];
    std::memcpy(bytes, &bits, sizeof bits);  // little-endian, as the wire
    _out.append(bytes, size);
  }

  // A single, repeated element or map entry's value at `index`, with its tag. An implicit field
  // holding its default is left out when `skipDefault`.
  void Value(const MessageInfo& info, const FieldInfo& field, int index, bool skipDefault,
             int depth) {
    if (field.message) {
      if (!lua_istable(L, index)) {
        Fail(info, field, std::string("table expected, got ") + luaL_typename(L, index));
      }
      if (field.type == Type::Group) {
        Tag(field.number, kStartGroup);
        Message(*field.message, index, depth + 1);
        // A group is closed by a tag with its own number instead of being measured, so it needs no
        // Reserve and Patch.
        Tag(field.number, kEndGroup);
        return;
      }
      Tag(field.number, kLength);
      const size_t start = Reserve();
      Message(*field.message, index, depth + 1);
      Patch(start);
      return;
    }
    if (field.type == Type::String || field.type == Type::Bytes) {
      const int type = lua_type(L, index);
      if (type != LUA_TSTRING && type != LUA_TNUMBER) {
        Fail(info, field, std::string("string expected, got ") + luaL_typename(L, index));
      }
      lua_pushvalue(L, index);  // converting a number in place would confuse lua_next
      size_t size = 0;
      const char* text = lua_tolstring(L, -1, &size);
      if (size > 0 || !skipDefault) {
        Tag(field.number, kLength);
        Varint(size);
        _out.append(text, size);
      }
      lua_pop(L, 1);
      return;
    }
    Number(info, field, index, true, skipDefault);
  }

  // A number, boolean or enum; with its tag when `tagged`.
  void Number(const MessageInfo& info, const FieldInfo& field, int index, bool tagged,
              bool skipDefault) {
    uint64_t bits = 0;
    switch (field.type) {
      case Type::Double:
      case Type::Float: {
        if (lua_type(L, index) != LUA_TNUMBER) {
          Fail(info, field, std::string("number expected, got ") + luaL_typename(L, index));
        }
        const double value = lua_tonumber(L, index);
        // Only positive zero is the default; -0.0 has its sign bit set and is written.
        if (skipDefault && value == 0 && !std::signbit(value)) return;
        if (tagged) Tag(field.number, field.wire);
        if (field.type == Type::Float) {
          // Beyond the range of a float the conversion is undefined; the wire's answer is infinity.
          const float single = std::isfinite(value) && std::fabs(value) > FLT_MAX
                                   ? (value > 0 ? HUGE_VALF : -HUGE_VALF)
                                   : static_cast<float>(value);
          uint32_t word;
          std::memcpy(&word, &single, sizeof word);
          return Fixed(word, 4);
        }
        std::memcpy(&bits, &value, sizeof bits);
        return Fixed(bits, 8);
      }
      case Type::Bool:
        if (lua_type(L, index) != LUA_TBOOLEAN) {
          Fail(info, field, std::string("boolean expected, got ") + luaL_typename(L, index));
        }
        bits = lua_toboolean(L, index) ? 1 : 0;
        break;
      case Type::Enum:
        // The widening to 64 bits extends the sign, so a negative enum value takes ten bytes, as
        // the wire format demands.
        bits = uint64_t(int64_t(EnumNumber(info, field, index)));
        break;
      default:
        bits = Integer(info, field, index);
        break;
    }
    // Comes after the type and range checks, so a wrong value is reported even where a zero would
    // be left out.
    if (skipDefault && bits == 0) return;
    if (tagged) Tag(field.number, field.wire);
    switch (field.type) {
      case Type::SInt32:
        // Zigzag keeps small negatives short. For -3 the shift gives -6 and the sign mask is all
        // ones, so the result is 5; without it the varint would take ten bytes.
        return Varint(uint32_t(uint32_t(bits) << 1) ^ uint32_t(int32_t(bits) >> 31));
      case Type::SInt64:
        return Varint((bits << 1) ^ uint64_t(int64_t(bits) >> 63));
      case Type::Fixed32:
      case Type::SFixed32:
        // The low four bytes of the sign-extended bits are exactly the 32-bit two's complement
        // value.
        return Fixed(bits, 4);
      case Type::Fixed64:
      case Type::SFixed64:
        return Fixed(bits, 8);
      default:
        return Varint(bits);
    }
  }

  int32_t EnumNumber(const MessageInfo& info, const FieldInfo& field, int index) {
    if (lua_type(L, index) == LUA_TSTRING) {
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      const auto it = field.enumType->byName.find(std::string(text, size));
      if (it == field.enumType->byName.end()) {
        Fail(info, field,
             "no value '" + std::string(text, size) + "' in " + field.enumType->fullName);
      }
      return it->second;
    }
    if (lua_type(L, index) != LUA_TNUMBER) {
      Fail(info, field, std::string("number or name expected, got ") + luaL_typename(L, index));
    }
    const double value = lua_tonumber(L, index);
    // NaN differs from its own floor and is refused by the first test; infinities fail the range.
    // After that the cast is exact.
    if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX) {
      Fail(info, field, "integer of 32 bits expected");
    }
    return static_cast<int32_t>(value);
  }

  // A Lua number, a "#"-string or other integer text, or LuaJIT's 64-bit cdata, checked against
  // the field's range; gives the bits that the wire carries (negatives sign-extended).
  uint64_t Integer(const MessageInfo& info, const FieldInfo& field, int index) {
    // 128 bits hold the whole range of both int64 and uint64, so one comparison with the field's
    // limits serves all types.
    __int128 value = 0;
    switch (lua_type(L, index)) {
      case LUA_TNUMBER: {
        const double number = lua_tonumber(L, index);
        // These bounds only make the cast below well defined; the field's own range is checked
        // later. 2^63 passes here, for instance, and is then refused for an int64 but accepted for
        // a uint64.
        if (number != std::floor(number) || !(number >= -0x1p63 && number < 0x1p64)) {
          char text[32];
          std::snprintf(text, sizeof text, "%.17g", number);
          Fail(info, field, std::string("integer expected, got ") + text);
        }
        value = static_cast<__int128>(number);
        break;
      }
      case LUA_TSTRING: {
        size_t size = 0;
        const char* text = lua_tolstring(L, index, &size);
        if (!ParseInteger(std::string_view(text, size), value)) {
          Fail(info, field, "integer expected, got '" + std::string(text, size) + "'");
        }
        break;
      }
      case kForeignType:
        value = Foreign(info, field, index);
        break;
      default:
        Fail(info, field, std::string("integer expected, got ") + luaL_typename(L, index));
    }
    __int128 low = INT64_MIN;
    __int128 high = INT64_MAX;
    switch (field.type) {
      case Type::Int32:
      case Type::SInt32:
      case Type::SFixed32:
        low = INT32_MIN;
        high = INT32_MAX;
        break;
      case Type::UInt32:
      case Type::Fixed32:
        low = 0;
        high = UINT32_MAX;
        break;
      case Type::UInt64:
      case Type::Fixed64:
        low = 0;
        high = UINT64_MAX;
        break;
      default:
        break;
    }
    if (value < low || value > high) Fail(info, field, "integer out of range");
    // Turning a negative value into uint64_t wraps modulo 2^64, which is the sign extension
    // promised above: -1 becomes all ones.
    return static_cast<uint64_t>(value);
  }

  __int128 Foreign(const MessageInfo& info, const FieldInfo& field, int index) {
    for (const int type : {_module.int64Type, _module.uint64Type}) {
      // Calls the registered check with a type and the value, first for the signed type and then
      // for the unsigned. Which one matches decides how the same eight bytes are read: all ones is
      // -1 or 2^64 - 1.
      lua_rawgeti(L, LUA_REGISTRYINDEX, _module.isType);
      lua_rawgeti(L, LUA_REGISTRYINDEX, type);
      lua_pushvalue(L, index);
      lua_call(L, 2, 1);
      const bool matches = lua_toboolean(L, -1);
      lua_pop(L, 1);
      if (!matches) continue;
      uint64_t bits;
      std::memcpy(&bits, lua_topointer(L, index), sizeof bits);
      return type == _module.int64Type ? __int128(int64_t(bits)) : __int128(bits);
    }
    Fail(info, field, "integer expected, got cdata");
  }

  // "#" and then an optional sign and decimal digits or 0x and hexadecimal ones; the "#" may be
  // left out.
  static bool ParseInteger(std::string_view text, __int128& value) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // The sign comes before the base prefix, as PushInteger64 writes it: "#-0x1F" is -31.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
      base = 16;
      text.remove_prefix(2);
    }
    // UINT64_MAX has 20 decimal digits, so no value needs more. Twenty hexadecimal digits make 80
    // bits, which still fits the 128-bit magnitude, so the sum cannot overflow before it is
    // compared with UINT64_MAX.
    if (text.empty() || text.size() > 20) return false;
    unsigned __int128 magnitude = 0;
    for (const char c : text) {
      const char lower = static_cast<char>(c | 0x20);
      int digit = 0;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (base == 16 && lower >= 'a' && lower <= 'f') {
        digit = lower - 'a' + 10;
      } else {
        return false;
      }
      magnitude = magnitude * base + digit;
    }
    // A negative magnitude may still be below INT64_MIN here; Integer refuses it by the field's
    // range.
    if (magnitude > UINT64_MAX) return false;
    value = negative ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
    return true;
  }

  void Map(const FieldInfo& field, int map, int depth) {
    const MessageInfo& entry = *field.message;
    if (entry.fields.size() != 2) Fail(entry.fullName + ": not a map entry");
    lua_pushnil(L);
    // lua_next needs the key unchanged on the stack to find its successor, so only the value is
    // popped each round. The order of the entries is Lua's own and may differ between tables with
    // equal content.
    while (lua_next(L, map)) {
      Tag(field.number, kLength);
      const size_t start = Reserve();
      const int top = lua_gettop(L);
      // Key and value are both written even when they are zero or empty.
      Value(entry, entry.fields[0], top - 1, false, depth + 1);
      Value(entry, entry.fields[1], top, false, depth + 1);
      Patch(start);
      lua_pop(L, 1);
    }
  }

  lua_State* L;
  Module& _module;
  std::string& _out;
};

}  // namespace

// Must run before Decode or PushDefaults uses a cache, and again when descriptions or options that
// shape defaults change, since cached tables are not rebuilt by themselves.
void Module::ResetCaches(lua_State* L) {
  for (int* cache : {&defaultsCache, &metatableCache}) {
    lua_newtable(L);
    // A reference that exists already gets the new table in its old registry slot; a negative one
    // means that none has been taken yet.
    if (*cache >= 0) {
      lua_rawseti(L, LUA_REGISTRYINDEX, *cache);
    } else {
      *cache = luaL_ref(L, LUA_REGISTRYINDEX);
    }
  }
}

// Leaves the message's table on top of the stack. `into` is the stack index of a table to merge
// into, or 0 for a new one. If decoding throws midway, the fields read so far remain in the
// caller's table.
void Decode(lua_State* L, Module& module, const MessageInfo& message, std::string_view bytes,
            int into) {
  Decoder decoder(L, module);
  if (into) {
    lua_pushvalue(L, into);
  } else {
    lua_createtable(L, 0, static_cast<int>(message.fields.size()));
    if (module.options.defaults == Defaults::Metatable) {
      PushCached(L, module.metatableCache, message, [&] {
        lua_createtable(L, 0, 1);
        PushDefaults(L, module, message);
        lua_setfield(L, -2, "__index");
      });
      lua_setmetatable(L, -2);
    }
  }
  decoder.Message(message, bytes.data(), bytes.data() + bytes.size(), 0, 0, into == 0);
}

// `table` must be an absolute index, and the bytes are added behind whatever the buffer already
// holds.
void Encode(lua_State* L, Module& module, const MessageInfo& message, int table) {
  Encoder(L, module).Message(message, table, 0);
}

void PushDefaults(lua_State* L, Module& module, const MessageInfo& message) {
  PushCached(L, module.defaultsCache, message, [&] {
    lua_newtable(L);
    for (const FieldInfo& field : message.fields) {
      // Lists and messages are left out, because this one table serves all messages of the type
      // and a script changing such a value would change it for all.
      if (field.repeated || field.message) continue;
      lua_pushlstring(L, field.name.data(), field.name.size());
      PushDefault(L, module, field);
      lua_rawset(L, -3);
    }
  });
}

// Unlike PushDefault, a field whose description declares no default gives nil, not its type's
// zero.
void PushDeclaredDefault(lua_State* L, Module& module, const FieldInfo& field) {
  if (field.hasDeclaredDefault) return PushDefault(L, module, field);
  lua_pushnil(L);
}

}  // namespace script::pb
