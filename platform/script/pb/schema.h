// The message and enum types that the scripts' protobuf module has loaded, in the shape that its
// encoder and decoder walk. Built from compiled descriptor sets through libprotobuf's descriptor
// pool, which checks and resolves them; nothing else here sees libprotobuf.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script::pb {

// The field types, numbered as on the wire's descriptors.
enum class Type : uint8_t {
  Double = 1,
  Float,
  Int64,
  UInt64,
  Int32,
  Fixed64,
  Fixed32,
  Bool,
  String,
  Group,
  Message,
  Bytes,
  UInt32,
  Enum,
  SFixed32,
  SFixed64,
  SInt32,
  SInt64,
};

// "int32", "string", ...
const char* TypeName(Type type);

enum Wire : uint8_t {
  kVarint = 0,
  kFixed64 = 1,
  kLength = 2,
  kStartGroup = 3,
  kEndGroup = 4,
  kFixed32 = 5
};

struct EnumInfo {
  std::string fullName;  // with the leading dot
  std::string_view baseName;
  // Sorted by number; of values sharing a number only the first declared is kept.
  std::vector<std::pair<int32_t, std::string>> byNumber;
  std::unordered_map<std::string, int32_t> byName;

  const std::string* NameOf(int32_t number) const;
  int32_t First() const { return firstNumber; }
  int32_t firstNumber = 0;
};

struct MessageInfo;

struct FieldInfo {
  std::string name;
  int32_t number = 0;
  Type type = Type::Int32;
  Wire wire = kVarint;
  bool repeated = false;
  bool packed = false;
  bool map = false;
  // Set fields are written even when they hold the default (proto2, `optional`, oneof members).
  bool presence = false;
  int oneof = -1;                        // an index into MessageInfo::oneofs
  const MessageInfo* message = nullptr;  // of a message, group or map field
  const EnumInfo* enumType = nullptr;
  std::string typeName;  // the scalar's name, or the full name of a message or enum

  // What an absent field reads as: the declared default, or zero, "", false, the first enum value.
  bool hasDeclaredDefault = false;
  int64_t integerDefault = 0;  // also the bits of an unsigned default
  double realDefault = 0;
  std::string textDefault;

  // Numbers, booleans and enums, which a repeated field may carry packed whatever it declares.
  bool Packable() const {
    return type != Type::String && type != Type::Group && type != Type::Message &&
           type != Type::Bytes;
  }
};

struct MessageInfo {
  std::string fullName;  // with the leading dot
  std::string_view baseName;
  bool proto3 = false;
  bool mapEntry = false;
  std::vector<FieldInfo> fields;           // by number
  std::vector<const FieldInfo*> declared;  // in the order of the .proto file
  std::vector<std::string> oneofs;

  // The field of a number, or null.
  const FieldInfo* Find(int32_t number) const;
  const FieldInfo* Find(std::string_view name) const;

  std::vector<int16_t> byNumber;  // index + 1 into fields, for small numbers
};

struct LoadResult {
  bool ok = true;
  size_t offset = 0;  // where reading stopped: the whole input on success
  std::string error;
};

class Schema {
 public:
  Schema();
  ~Schema();

  // A FileDescriptorSet. Files already loaded unchanged are kept; the first file that fails stops
  // the load, with the ones before it loaded.
  LoadResult Load(std::string_view bytes);
  // Forgets every type.
  void Clear();
  // Forgets one type until its file is loaded again. Types that use it still do.
  void Hide(std::string_view name);

  // With or without the leading dot; null when not loaded.
  const MessageInfo* FindMessage(std::string_view name) const;
  const EnumInfo* FindEnum(std::string_view name) const;

  struct Entry {
    const MessageInfo* message = nullptr;
    const EnumInfo* enumType = nullptr;
  };
  // Every visible type, file by file in the order loaded, each file in declaration order.
  std::vector<Entry> Types() const;

 private:
  struct Pool;
  struct File {
    std::vector<MessageInfo*> messages;
    std::vector<EnumInfo*> enums;
  };

  void Index(const File& file);

  std::unique_ptr<Pool> _pool;
  std::deque<MessageInfo> _messages;
  std::deque<EnumInfo> _enums;
  std::vector<File> _files;
  std::unordered_map<std::string_view, const MessageInfo*> _messagesByName;  // without the dot
  std::unordered_map<std::string_view, const EnumInfo*> _enumsByName;
};

}  // namespace script::pb
