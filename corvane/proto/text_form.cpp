// The one-line JSON form of a message, walked through its descriptor. The runtime's own JSON
// printer has neither the blanks that log readers know nor a way to hide a field's value.
#include "corvane/proto/messages.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"

namespace quenmoor::corvane::proto {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Fields that carry session secrets, in whatever message they appear.
bool IsSecret(const FieldDescriptor& field) {
  return field.cpp_type() == FieldDescriptor::CPPTYPE_STRING &&
         (field.name() == "AppSecret" || field.name() == "AccessToken");
}

void AppendString(std::string& out, std::string_view bytes) {
  static constexpr std::string_view kControls = "\b\f\n\r\t";
  static constexpr std::string_view kLetters = "bfnrt";
  out += '"';
  for (const char c : base::ToValidUtf8(bytes)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
    } else if (const size_t at = kControls.find(c); at != kControls.npos) {
      out += '\\';
      out += kLetters[at];
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    }
  }
  out += '"';
}

void AppendMessage(std::string& out, const Message& message);

// Element `index` of a list, or the field's one value when index is -1.
template <class T>
T Read(const Message& message, const FieldDescriptor& field, int index,
       T (Reflection::*single)(const Message&, const FieldDescriptor*) const,
       T (Reflection::*listed)(const Message&, const FieldDescriptor*, int) const) {
  const Reflection& reflection = *message.GetReflection();
  return index < 0 ? (reflection.*single)(message, &field)
                   : (reflection.*listed)(message, &field, index);
}

void AppendValue(std::string& out, const Message& message, const FieldDescriptor& field,
                 int index) {
  const auto read = [&](auto single, auto listed) {
    return Read(message, field, index, single, listed);
  };
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      out += std::to_string(read(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
      break;
    case FieldDescriptor::CPPTYPE_UINT32:
      out += std::to_string(read(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
      break;
    // Quoted, since a JSON reader keeps only 53 bits of a number.
    case FieldDescriptor::CPPTYPE_INT64:
      out += '"' + std::to_string(read(&Reflection::GetInt64, &Reflection::GetRepeatedInt64)) + '"';
      break;
    case FieldDescriptor::CPPTYPE_UINT64:
      out +=
          '"' + std::to_string(read(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64)) + '"';
      break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
      out += base::NumberText(read(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
      break;
    case FieldDescriptor::CPPTYPE_FLOAT:
      out += base::NumberText(read(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
      break;
    case FieldDescriptor::CPPTYPE_BOOL:
      out += read(&Reflection::GetBool, &Reflection::GetRepeatedBool) ? "true" : "false";
      break;
    // A number that the enum does not name is kept on decoding, and shown bare.
    case FieldDescriptor::CPPTYPE_ENUM: {
      const int number = read(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
      if (const auto* value = field.enum_type()->FindValueByNumber(number)) {
        AppendString(out, value->name());
      } else {
        out += std::to_string(number);
      }
      break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
      const std::string bytes = read(&Reflection::GetString, &Reflection::GetRepeatedString);
      if (IsSecret(field)) {
        out += "\"***\"";
      } else if (field.type() == FieldDescriptor::TYPE_BYTES) {
        out += '"' + base::EncodeBase64(bytes) + '"';
      } else {
        AppendString(out, bytes);
      }
      break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      AppendMessage(out, index < 0
                             ? message.GetReflection()->GetMessage(message, &field)
                             : message.GetReflection()->GetRepeatedMessage(message, &field, index));
      break;
  }
}

void AppendMessage(std::string& out, const Message& message) {
  // Only what is set, by ascending number: numbers other than 0, true, texts that are not empty,
  // present messages and lists that are not empty.
  std::vector<const FieldDescriptor*> fields;
  message.GetReflection()->ListFields(message, &fields);
  if (fields.empty()) {
    out += "{ }";
    return;
  }
  out += "{ ";
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldDescriptor& field = *fields[i];
    if (i > 0) out += ", ";
    AppendString(out, field.json_name());
    out += ": ";
    if (!field.is_repeated()) {
      AppendValue(out, message, field, -1);
      continue;
    }
    out += "[ ";
    const int count = message.GetReflection()->FieldSize(message, &field);
    for (int index = 0; index < count; ++index) {
      if (index > 0) out += ", ";
      AppendValue(out, message, field, index);
    }
    out += " ]";
  }
  out += " }";
}

}  // namespace

std::string ToJson(const Message& message) {
  std::string out;
  AppendMessage(out, message);
  return out;
}

}  // namespace quenmoor::corvane::proto
