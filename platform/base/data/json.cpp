#include "platform/base/data/json.h"

#include <nlohmann/json.hpp>

namespace base {
namespace {

using Json = nlohmann::ordered_json;

// Both conversions recurse; this also ends a table that holds itself.
constexpr int kMaxDepth = 256;

void CheckDepth(int depth) {
  if (depth > kMaxDepth) throw Error("the JSON is nested too deeply");
}

Value Import(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) return json.get<uint64_t>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    List list;
    for (const Json& element : json) list.push_back(Import(element));
    return list;
  }
  if (json.is_object()) {
    Map map;
    for (auto entry = json.begin(); entry != json.end(); ++entry) map[entry.key()] = Import(*entry);
    return map;
  }
  return {};
}

Json Export(const Value& value, int depth) {
  CheckDepth(depth);
  switch (value.GetKind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return value.As<bool>();
    case Kind::Int32:
    case Kind::UInt32:
    case Kind::Int64:
      return value.As<int64_t>();
    case Kind::UInt64:
      return value.As<uint64_t>();
    case Kind::Double:
      return value.Fits<int64_t>() ? Json(value.As<int64_t>()) : Json(value.As<double>());
    case Kind::Table:
      return Export(value.AsTable().Snapshot(), depth);
    case Kind::List: {
      Json array = Json::array();
      for (const Value& element : value.AsList()) array.push_back(Export(element, depth + 1));
      return array;
    }
    case Kind::Map: {
      Json object = Json::object();
      for (const auto& [key, element] : value.AsMap()) object[key] = Export(element, depth + 1);
      return object;
    }
    default:
      return value.ToString();
  }
}

}  // namespace

Value ParseJson(std::string_view text) {
  auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    CheckDepth(depth);
    return true;
  };
  try {
    return Import(Json::parse(text, limitDepth, true, true));
  } catch (const Json::exception& error) {
    // Without the library's own "[json.exception...] " and the text it last read, which may be a
    // secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw Error(std::string(message.substr(0, message.find("; last read"))));
  }
}

std::string ToJson(const Value& value, bool indented) {
  return Export(value, 0).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace base
