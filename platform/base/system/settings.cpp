/*
 * Finds the registered section for each top-level key and overlays the file's fields on its
 * current record.
 */
#include "platform/base/system/settings.h"

#include <algorithm>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/types/field_reader.h"
#include "platform/base/types/registry.h"

namespace base {

void LoadSettings(const std::string& path) {
  // Outside the try, so a failed read is not given the path prefix below.
  const Bytes text = files::Read(path);
  try {
    ApplySettings(ParseJson(text));
  } catch (const Error& error) {
    throw Error(path + ": " + error.what());
  }
}

void ApplySettings(const Value& sections) {
  if (!sections.Is(Kind::Map)) throw Error("expected an object of sections");
  for (const auto& [key, fields] : sections.AsMap()) {
    const auto& known = Types().SettingsSections();
    const auto section = std::ranges::find(known, key, &SettingsSection::key);
    if (section == known.end()) throw Error(key + ": unknown key");
    // Works on a record that is written back only after every field was read; sections handled
    // before a failing one stay applied.
    Value record = section->read();
    FieldReader().ReadInto(record, fields, key);
    section->write(record);
  }
}

}  // namespace base
