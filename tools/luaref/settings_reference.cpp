#include "tools/luaref/settings_reference.h"

#include <algorithm>
#include <cctype>

#include "platform/base/data/json.h"

namespace luaref {
namespace {

using base::Class;
using base::Member;
using base::TypeInfo;
using base::Value;
using Shape = TypeInfo::Shape;

constexpr const char* kIntroduction = R"(# Settings

<!-- Written by luaref from the settings' descriptions. Do not edit: rebuild the target
lua-reference instead. -->

The client reads one JSON file (`client --settings FILE`) whose top-level keys are the sections
below. Every key may be left out and keeps its default. An unknown key or a value of the wrong type
stops the program with an error that names the file and the key. A record inside a section is an
object of its own keys, shown here by dotted names; an enumeration takes the name of a value or
its number.
)";

// A record that scripts do not know by name is a group of keys; a named one is a value of its own.
bool IsGroup(const base::Registry& types, const TypeInfo& info) {
  return info.shape == Shape::Record && types.Find(info.type().Name()) != &info.type();
}

std::string TypeText(const base::Registry& types, const TypeInfo& info) {
  std::string text;
  switch (info.shape) {
    case Shape::Enum: {
      const Class& type = info.type();
      for (const auto& [name, number] : type.enumerators) {
        text += (text.empty() ? "one of `" : ", `") + name + "`";
      }
      return text.empty() ? "integer" : text;
    }
    case Shape::Integer:
      text = info.min < 0 ? "integer" : "integer, not negative";
      break;
    case Shape::List:
      text = "list of " + (IsGroup(types, *info.element) ? std::string("objects")
                                                         : TypeText(types, *info.element));
      break;
    case Shape::Map:
      text = "object of " + TypeText(types, *info.element);
      break;
    case Shape::Record:
      text = IsGroup(types, info) ? "object" : info.type().Name();
      break;
    default:
      text = info.Name();
  }
  return info.nullable ? text + ", or null" : text;
}

// A record as the object of its keys that the settings file would hold, not as its text form.
Value AsWritten(const Value& value) {
  if (value.Is(base::Kind::List)) {
    base::List list;
    for (const Value& element : value.AsList()) list.push_back(AsWritten(element));
    return list;
  }
  if (value.Is(base::Kind::Map)) {
    base::Map map;
    for (const auto& [key, element] : value.AsMap()) map[key] = AsWritten(element);
    return map;
  }
  if (!value.Is(base::Kind::Record)) return value;
  base::Map map;
  for (const Member* member : value.GetClass()->AllMembers()) {
    if (member->stored && !member->isStatic) map[member->name] = AsWritten(member->Get(value));
  }
  return map;
}

std::string DefaultText(const TypeInfo& info, const Value& value) {
  if (info.shape == Shape::Enum && value.IsNumber()) {
    return "`" + info.type().EnumName(value.As<int>()) + "`";
  }
  return "`" + base::ToJson(AsWritten(value)) + "`";
}

std::string Escape(std::string text) {
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2)) {
    text.replace(at, 1, "\\|");
  }
  return text;
}

// A key, secret, token or password that the build gives is not repeated here.
bool IsSecret(const std::string& key, const Value& value) {
  std::string name = key;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool secret = name.ends_with("key") || name.ends_with("token") ||
                      name.find("secret") != name.npos || name.find("password") != name.npos;
  return secret && value.IsString() && !value.AsString().empty();
}

struct Row {
  std::string key;
  std::string type;
  std::string value;
  std::string doc;
};

// The keys that the reader sets: those that templates would set, and the groups inside them.
void AddRows(const base::Registry& types, std::vector<Row>& rows, const Class& type,
             const Value& record, const std::string& prefix) {
  for (const Member* member : type.AllMembers()) {
    if (!member->stored || !member->setter || member->isStatic) continue;
    const TypeInfo& info = *member->setter->signature->parameters.back();
    const std::string key = prefix + member->name;
    const Value value = member->Get(record);
    if (IsGroup(types, info) && !value.IsNull()) {
      if (!member->doc.empty()) rows.push_back({key, "object", "", member->doc});
      AddRows(types, rows, info.type(), value, key + ".");
      continue;
    }
    const std::string shown =
        IsSecret(member->name, value) ? "set by the build, not shown" : DefaultText(info, value);
    rows.push_back({key, TypeText(types, info), shown, member->doc});
    if (info.shape == Shape::List && IsGroup(types, *info.element)) {
      const Class& element = info.element->type();
      AddRows(types, rows, element, element.Create(), key + "[].");
    }
  }
}

}  // namespace

std::string WriteSettingsReference(const base::Registry& types) {
  std::vector<const base::SettingsSection*> sections;
  for (const auto& section : types.SettingsSections()) sections.push_back(&section);
  std::ranges::sort(sections, {}, &base::SettingsSection::key);

  std::string out = kIntroduction;
  for (const base::SettingsSection* section : sections) {
    const Value record = section->read();
    const Class& type = *record.GetClass();
    out += "\n## `" + section->key + "`\n\n";
    if (!type.doc.empty()) out += type.doc + "\n\n";
    std::vector<Row> rows;
    AddRows(types, rows, type, record, "");
    if (rows.empty()) {
      out += "No keys.\n";
      continue;
    }
    const bool documented =
        std::ranges::any_of(rows, [](const Row& row) { return !row.doc.empty(); });
    out += documented ? "| key | type | default | meaning |\n|---|---|---|---|\n"
                      : "| key | type | default |\n|---|---|---|\n";
    for (const Row& row : rows) {
      out += "| `" + row.key + "` | " + Escape(row.type) + " | " + Escape(row.value) + " |";
      if (documented) out += " " + Escape(row.doc) + " |";
      out += "\n";
    }
  }
  return out;
}

}  // namespace luaref
