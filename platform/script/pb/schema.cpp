/*
 * Turns serialized descriptor sets into plain tables of messages, fields and enums, which the
 * encoder and decoder use in place of protobuf's own descriptors. Load cuts a set into files, lets
 * the descriptor pool check and link each one, describes its types, then its fields, and finally
 * enters the names in the indexes that the Find functions read. Fields point straight at the
 * descriptions of their types, so hiding a name affects lookups by name and nothing else. Pointers
 * to descriptions are handed out freely and stay good until Clear, which drops everything
 * together.
 */
#include "platform/script/pb/schema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <climits>

namespace script::pb {

namespace gp = google::protobuf;

namespace {

// Indexed by the field type numbers of descriptor.proto, which start at 1, so slot 0 matches no
// type. The order must not change: 9 has to give "string" and 14 "enum".
constexpr const char* kTypeNames[] = {"",         "double",   "float",   "int64",  "uint64",
                                      "int32",    "fixed64",  "fixed32", "bool",   "string",
                                      "group",    "message",  "bytes",   "uint32", "enum",
                                      "sfixed32", "sfixed64", "sint32",  "sint64"};

// Field numbers below this are found through a table in one step, higher ones by binary search.
// The limit keeps one large field number from making the table huge.
constexpr size_t kDirectNumbers = 256;

// The wire type of a single value. A packed field gets that of its elements too, although the
// packed run itself travels as a length-delimited record.
Wire WireOf(Type type) {
  switch (type) {
    case Type::Double:
    case Type::Fixed64:
    case Type::SFixed64:
      return kFixed64;
    case Type::Float:
    case Type::Fixed32:
    case Type::SFixed32:
      return kFixed32;
    case Type::String:
    case Type::Bytes:
    case Type::Message:
      return kLength;
    case Type::Group:
      return kStartGroup;
    default:
      return kVarint;
  }
}

// Keeps the first error of a file.
class FirstError : public gp::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& filename, const std::string& element, const gp::Message*,
                ErrorLocation, const std::string& message) override {
    // The pool may report several errors for one file, and later ones are often consequences of
    // the first. The element is left out when it is empty, which gives "a.proto: message" instead
    // of "a.proto: a.B.x: message".
    if (text.empty()) text = filename + ": " + (element.empty() ? "" : element + ": ") + message;
  }
  std::string text;
};

// Reads a varint of a descriptor set's framing; false at a truncated or overlong one.
bool ReadVarint(std::string_view bytes, size_t& at, uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    value |= uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return true;
  }
  return false;
}

}  // namespace

const char* TypeName(Type type) { return kTypeNames[static_cast<int>(type)]; }

// Needs byNumber sorted by number, as DescribeEnum builds it. A number without a value gives null.
const std::string* EnumInfo::NameOf(int32_t number) const {
  const auto it = std::lower_bound(byNumber.begin(), byNumber.end(), number,
                                   [](const auto& entry, int32_t n) { return entry.first < n; });
  return it != byNumber.end() && it->first == number ? &it->second : nullptr;
}

// Takes the table when the number lies within it, where 0 means no field and other entries are the
// index plus one. Numbers beyond the table, negative ones included, go to a binary search, which
// relies on fields being sorted by number.
const FieldInfo* MessageInfo::Find(int32_t number) const {
  if (number >= 0 && static_cast<size_t>(number) < byNumber.size()) {
    const int16_t index = byNumber[static_cast<size_t>(number)];
    return index ? &fields[static_cast<size_t>(index - 1)] : nullptr;
  }
  const auto it =
      std::lower_bound(fields.begin(), fields.end(), number,
                       [](const FieldInfo& field, int32_t n) { return field.number < n; });
  return it != fields.end() && it->number == number ? &*it : nullptr;
}

// A linear scan that matches the exact name; null when there is none.
const FieldInfo* MessageInfo::Find(std::string_view name) const {
  for (const FieldInfo& field : fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Ties protobuf's descriptors to the descriptions made from them. The keys are addresses owned by
// `descriptors`, so the maps must be replaced along with it.
struct Schema::Pool {
  gp::DescriptorPool descriptors;
  std::unordered_map<const gp::FileDescriptor*, size_t> files;  // to an index of _files
  std::unordered_map<const gp::Descriptor*, MessageInfo*> messages;
  std::unordered_map<const gp::EnumDescriptor*, EnumInfo*> enums;
};

// Constructor and destructor stand here because unique_ptr needs the complete Pool to destroy it.
Schema::Schema() : _pool(std::make_unique<Pool>()) {}
Schema::~Schema() = default;

// Every MessageInfo, FieldInfo and EnumInfo pointer given out before is dangling afterwards. The
// pool is replaced as a whole because a DescriptorPool cannot unload single files.
void Schema::Clear() {
  _messagesByName.clear();
  _enumsByName.clear();
  _files.clear();
  _messages.clear();
  _enums.clear();
  _pool = std::make_unique<Pool>();
}

// Removes only the index entries; the description stays, as fields of other messages may point at
// it. Loading the same file again brings the name back.
void Schema::Hide(std::string_view name) {
  if (name.starts_with('.')) name.remove_prefix(1);
  _messagesByName.erase(name);
  _enumsByName.erase(name);
}

// Takes ".game.Item" and "game.Item" alike, as the index keys have no leading dot.
const MessageInfo* Schema::FindMessage(std::string_view name) const {
  if (name.starts_with('.')) name.remove_prefix(1);
  const auto it = _messagesByName.find(name);
  return it == _messagesByName.end() ? nullptr : it->second;
}

const EnumInfo* Schema::FindEnum(std::string_view name) const {
  if (name.starts_with('.')) name.remove_prefix(1);
  const auto it = _enumsByName.find(name);
  return it == _enumsByName.end() ? nullptr : it->second;
}

std::vector<Schema::Entry> Schema::Types() const {
  std::vector<Entry> entries;
  for (const File& file : _files) {
    for (const MessageInfo* message : file.messages) {
      // Skips hidden types: their descriptions are still listed in the file, but the name no
      // longer leads to them.
      if (FindMessage(message->fullName) == message) entries.push_back({message, nullptr});
    }
    for (const EnumInfo* enumType : file.enums) {
      if (FindEnum(enumType->fullName) == enumType) entries.push_back({nullptr, enumType});
    }
  }
  return entries;
}

// Also run for a file that is loaded again, where it writes the same entries and restores hidden
// ones.
void Schema::Index(const File& file) {
  for (const MessageInfo* message : file.messages) {
    _messagesByName[std::string_view(message->fullName).substr(1)] = message;
  }
  for (const EnumInfo* enumType : file.enums) {
    _enumsByName[std::string_view(enumType->fullName).substr(1)] = enumType;
  }
}

namespace {

template <typename Info>
void Name(Info& info, const std::string& fullName) {
  // The leading dot is how descriptors write a full name. It also means that rfind finds a dot
  // even without a package: ".Item" gives "Item", as ".game.Item" does.
  info.fullName = "." + fullName;
  const size_t dot = info.fullName.rfind('.');
  info.baseName = std::string_view(info.fullName).substr(dot + 1);
}

void DescribeEnum(const gp::EnumDescriptor* descriptor, EnumInfo& info) {
  Name(info, descriptor->full_name());
  for (int i = 0; i < descriptor->value_count(); ++i) {
    const gp::EnumValueDescriptor* value = descriptor->value(i);
    info.byName.emplace(value->name(), value->number());
    if (i == 0) info.firstNumber = value->number();
    const auto at = std::lower_bound(info.byNumber.begin(), info.byNumber.end(), value->number(),
                                     [](const auto& entry, int32_t n) { return entry.first < n; });
    // With aliases, several names share a number. Given A = 0, B = 1, C = 1, byName holds all
    // three but byNumber keeps B for 1, the first declared. Inserting at the lower bound keeps the
    // list sorted for NameOf.
    if (at == info.byNumber.end() || at->first != value->number()) {
      info.byNumber.emplace(at, value->number(), value->name());
    }
  }
}

void SetDefault(const gp::FieldDescriptor* descriptor, FieldInfo& field) {
  // The values below are filled in even when none was declared, since protobuf then answers with
  // the type's zero or the enum's first value. This flag tells the two cases apart.
  field.hasDeclaredDefault = descriptor->has_default_value();
  switch (descriptor->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32:
      field.integerDefault = descriptor->default_value_int32();
      break;
    case gp::FieldDescriptor::CPPTYPE_INT64:
      field.integerDefault = descriptor->default_value_int64();
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT32:
      field.integerDefault = descriptor->default_value_uint32();
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT64:
      // Keeps the 64 bits and not the value: 2^64 - 1 is stored as -1, so a reader must cast it
      // back for unsigned types.
      field.integerDefault = static_cast<int64_t>(descriptor->default_value_uint64());
      break;
    case gp::FieldDescriptor::CPPTYPE_DOUBLE:
      field.realDefault = descriptor->default_value_double();
      break;
    case gp::FieldDescriptor::CPPTYPE_FLOAT:
      field.realDefault = descriptor->default_value_float();
      break;
    case gp::FieldDescriptor::CPPTYPE_BOOL:
      field.integerDefault = descriptor->default_value_bool();
      break;
    case gp::FieldDescriptor::CPPTYPE_ENUM:
      field.integerDefault = descriptor->default_value_enum()->number();
      break;
    // Covers bytes fields as well, which share this C++ type.
    case gp::FieldDescriptor::CPPTYPE_STRING:
      field.textDefault = descriptor->default_value_string();
      break;
    default:
      break;
  }
}

}  // namespace

// Files are taken one by one, and a failure stops at the bad one while those before it stay
// loaded. A file's imports must be loaded already or come earlier in the set, otherwise the pool
// refuses to build it.
LoadResult Schema::Load(std::string_view bytes) {
  LoadResult result;
  size_t at = 0;
  while (at < bytes.size()) {
    // Remembers where this file's record begins, as `at` moves on while the record is read.
    result.offset = at;
    uint64_t tag = 0;
    uint64_t length = 0;
    if (!ReadVarint(bytes, at, tag)) return {false, result.offset, "truncated descriptor set"};
    // A FileDescriptorSet is a run of length-delimited records in field 1, so each file must begin
    // with this tag.
    if (tag != (1 << 3 | kLength)) return {false, result.offset, "not a descriptor set"};
    // Compared with what is left rather than adding to `at`, which a huge length could overflow.
    // The INT32_MAX limit is there because ParseFromArray takes an int.
    if (!ReadVarint(bytes, at, length) || length > bytes.size() - at || length > INT32_MAX) {
      return {false, result.offset, "truncated descriptor set"};
    }
    gp::FileDescriptorProto proto;
    if (!proto.ParseFromArray(bytes.data() + at, static_cast<int>(length))) {
      return {false, result.offset, "a file's descriptor does not parse"};
    }
    FirstError errors;
    const gp::FileDescriptor* file = _pool->descriptors.BuildFileCollectingErrors(proto, &errors);
    if (!file) return {false, result.offset, errors.text};
    at += length;

    // For a file identical to one it already holds, the pool returns the existing descriptor. Its
    // types are described already, so only the names are entered again.
    if (const auto known = _pool->files.find(file); known != _pool->files.end()) {
      Index(_files[known->second]);
      continue;
    }
    _pool->files.emplace(file, _files.size());
    File& entry = _files.emplace_back();

    // Types first, so that fields can point at any of them.
    std::vector<std::pair<const gp::Descriptor*, MessageInfo*>> built;
    auto addEnum = [&](const gp::EnumDescriptor* descriptor) {
      // The address is kept in the maps and in the file's list, so _enums, like _messages, must be
      // a container that does not move its elements when it grows.
      EnumInfo& info = _enums.emplace_back();
      DescribeEnum(descriptor, info);
      _pool->enums.emplace(descriptor, &info);
      entry.enums.push_back(&info);
    };
    // A lambda cannot name itself, so it receives itself as an argument to descend into nested
    // messages. These include the entry types that protobuf makes for map fields.
    auto addMessage = [&](auto& self, const gp::Descriptor* descriptor) -> void {
      MessageInfo& info = _messages.emplace_back();
      Name(info, descriptor->full_name());
      info.proto3 = file->syntax() == gp::FileDescriptor::SYNTAX_PROTO3;
      info.mapEntry = descriptor->options().map_entry();
      _pool->messages.emplace(descriptor, &info);
      entry.messages.push_back(&info);
      built.emplace_back(descriptor, &info);
      for (int i = 0; i < descriptor->nested_type_count(); ++i)
        self(self, descriptor->nested_type(i));
      for (int i = 0; i < descriptor->enum_type_count(); ++i) addEnum(descriptor->enum_type(i));
    };
    for (int i = 0; i < file->message_type_count(); ++i)
      addMessage(addMessage, file->message_type(i));
    for (int i = 0; i < file->enum_type_count(); ++i) addEnum(file->enum_type(i));

    for (auto& [descriptor, info] : built) {
      for (int i = 0; i < descriptor->oneof_decl_count(); ++i) {
        const gp::OneofDescriptor* oneof = descriptor->oneof_decl(i);
        // A proto3 `optional` field sits in a synthetic oneof of its own, which is not one the
        // schema's author wrote and so is left out.
        if (!oneof->is_synthetic()) info->oneofs.push_back(oneof->name());
      }
      for (int i = 0; i < descriptor->field_count(); ++i) {
        const gp::FieldDescriptor* source = descriptor->field(i);
        FieldInfo& field = info->fields.emplace_back();
        field.name = source->name();
        field.number = source->number();
        // A plain cast, so the Type enum has to keep descriptor.proto's numbers.
        field.type = static_cast<Type>(source->type());
        field.wire = WireOf(field.type);
        field.repeated = source->is_repeated();
        field.packed = source->is_packed();
        field.map = source->is_map();
        field.presence = source->has_presence();
        // Null for synthetic oneofs too, so the name searched for is one of those collected above.
        if (const gp::OneofDescriptor* oneof = source->real_containing_oneof()) {
          field.oneof =
              static_cast<int>(std::find(info->oneofs.begin(), info->oneofs.end(), oneof->name()) -
                               info->oneofs.begin());
        }
        if (source->message_type()) {
          // The type comes from this file, described in the first pass, or from an import,
          // described when that file was loaded.
          field.message = _pool->messages.at(source->message_type());
          field.typeName = field.message->fullName;
        } else if (source->enum_type()) {
          field.enumType = _pool->enums.at(source->enum_type());
          field.typeName = field.enumType->fullName;
        } else {
          field.typeName = TypeName(field.type);
        }
        SetDefault(source, field);
      }
      // Both the binary search and the table need this order. Sorting moves the fields, so
      // pointers to them may be taken only afterwards.
      std::sort(info->fields.begin(), info->fields.end(),
                [](const FieldInfo& a, const FieldInfo& b) { return a.number < b.number; });
      for (size_t i = 0; i < info->fields.size(); ++i) {
        const auto number = static_cast<size_t>(info->fields[i].number);
        if (number >= kDirectNumbers) continue;
        if (info->byNumber.size() <= number) info->byNumber.resize(number + 1);
        // Stored plus one, so that the zeros from resize mean no field. Fields numbered 1, 5 and
        // 1000 give a table of six entries with 1 at [1] and 2 at [5], while 1000 is left to the
        // search. Distinct numbers below 256 keep the index well within int16_t.
        info->byNumber[number] = static_cast<int16_t>(i + 1);
      }
      for (int i = 0; i < descriptor->field_count(); ++i) {
        // Restores the order of declaration, which the sort lost, as pointers into the sorted
        // fields.
        info->declared.push_back(info->Find(descriptor->field(i)->number()));
      }
    }
    // Comes last, so a name can be found only once its description is complete.
    Index(entry);
  }
  result.offset = bytes.size();
  return result;
}

}  // namespace script::pb
