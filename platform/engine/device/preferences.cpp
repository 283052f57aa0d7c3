/*
 * Holds the preferences in memory as one map and mirrors them to a JSON file. The first call of a
 * static method that needs the store builds it, which reads the file once; from then on reads are
 * answered from the map alone. Each change edits the map and then rewrites the whole file, unless
 * a batch is open, in which case the write waits for the batch to end.
 */
#include "platform/engine/device/preferences.h"

#include <map>
#include <variant>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/engine/device/device_settings.h"

namespace engine {
namespace {

using Entry = std::variant<std::string, int, float>;

// The file keeps one object per kind, so that a float that happens to be whole stays a float.
constexpr const char* kSections[] = {"text", "int", "float"};

class PreferenceStore {
 public:
  // The path is taken once, so the persistent data folder must be set before the first use of the
  // store; a later change does not move it.
  PreferenceStore() : _path(Preferences::Path()) {
    if (!files::IsFile(_path)) return;
    try {
      // Entries are added one by one, so a bad value halfway leaves some behind; that is why the
      // handler clears the map.
      Read(ParseJson(files::Read(_path)));
    } catch (const std::exception& error) {
      // The file is only ever replaced whole, so this is damage from outside; the next change
      // writes a sound file again.
      _entries.clear();
      Log::Warning(_path + ": " + error.what() + " (the preferences start empty)");
    }
  }

  template <class T>
  std::optional<T> Get(const std::string& key) const {
    const auto entry = _entries.find(key);
    // The kind must match exactly: a key that holds the int 3 gives nothing when asked for a
    // float.
    if (entry == _entries.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
  }

  bool Has(const std::string& key) const { return _entries.contains(key); }

  void Set(const std::string& key, Entry value) {
    // The map changes before the write, so the new value stays readable if the write throws.
    _entries[key] = std::move(value);
    Write(false);
  }

  void Erase(const std::string& key) {
    if (_entries.erase(key)) Write(false);
  }

  void Clear() {
    _entries.clear();
    Write(false);
  }

  // Writes once when the outermost batch ends, whether or not it failed.
  void Batch(const std::function<void()>& changes) {
    ++_batchDepth;
    try {
      changes();
    } catch (...) {
      // Changes made before the failure are kept and written, not rolled back. In a batch inside
      // another the depth goes from 2 to 1 here, and the outer one writes.
      if (--_batchDepth == 0) Write(false);
      throw;
    }
    if (--_batchDepth == 0) Write(false);
  }

  void Write(bool sync) const {
    // A Save inside a batch still writes at once, with the changes made so far.
    if (_batchDepth > 0 && !sync) return;
    Map kinds[std::size(kSections)];
    for (const auto& [key, entry] : _entries) {
      // The variant's index picks the section, so the order of Entry's alternatives must match
      // kSections: 0 is text, 1 int, 2 float.
      std::visit([&](const auto& value) { kinds[entry.index()][key] = Text(value); }, entry);
    }
    Map sections;
    for (size_t kind = 0; kind < std::size(kSections); ++kind) {
      sections[kSections[kind]] = Value(kinds[kind]);
    }
    files::CreateFolders(paths::Folder(_path));
    files::AtomicWriter writer(_path);
    writer.Write(ToJson(sections, true));
    writer.Commit(sync);
  }

 private:
  template <class T>
  static Value Text(const T& value) {
    return detail::FormatArgument(value);  // a float as it was written, not its double
  }

  void Read(const Value& file) {
    const Map& sections = file.AsMap();
    for (size_t kind = 0; kind < std::size(kSections); ++kind) {
      const Value* section = sections.Find(kSections[kind]);
      // A section may be absent. A key found in two sections ends with the later kind, as float is
      // read last.
      if (!section) continue;
      for (const auto& [key, value] : section->AsMap()) {
        if (kind == 0) _entries[key] = value.As<std::string>();
        if (kind == 1) _entries[key] = value.As<int>();
        if (kind == 2) _entries[key] = value.As<float>();
      }
    }
  }

  std::string _path;
  std::map<std::string, Entry> _entries;
  int _batchDepth = 0;
};

PreferenceStore& Store() { return Global<PreferenceStore>(); }

}  // namespace

std::optional<std::string> Preferences::GetString(const std::string& key) {
  return Store().Get<std::string>(key);
}
std::optional<int> Preferences::GetInt(const std::string& key) { return Store().Get<int>(key); }
std::optional<float> Preferences::GetFloat(const std::string& key) {
  return Store().Get<float>(key);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Store().Set(key, value);
}
void Preferences::SetInt(const std::string& key, int value) { Store().Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Store().Set(key, value); }
void Preferences::DeleteKey(const std::string& key) { Store().Erase(key); }
void Preferences::DeleteAll() { Store().Clear(); }
void Preferences::Together(const std::function<void()>& changes) { Store().Batch(changes); }
bool Preferences::HasKey(const std::string& key) { return Store().Has(key); }
void Preferences::Save() { Store().Write(true); }

std::string Preferences::Path() {
  return paths::Join(Settings<DeviceSettings>().persistentDataPath, "preferences.json");
}

}  // namespace engine
