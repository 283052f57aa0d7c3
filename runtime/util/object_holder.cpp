/*
 * Hands scripts the objects and booleans that a template lists. Keys and values sit in parallel
 * vectors matched by index, and the loops that export or look up entries stop at the shorter one,
 * so uneven lists are never read past their end. The holder methods are templates over the entry
 * type and rely on small overloads to test and reach an object of either kind.
 */
#include "runtime/util/object_holder.h"

#include <unordered_map>

#include "platform/engine/render/sprite.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

// Holders hold engine objects: anything else counts as missing.
bool IsPresent(const base::Value& object) { return object.GetObject() != nullptr; }
// The overloads for both entry types let the templates below use one body for values and scene
// object references.
bool IsPresent(const base::Ref<engine::SceneObject>& object) { return bool(object); }
const base::Object* Target(const base::Value& object) { return object.GetObject(); }
const base::Object* Target(const base::Ref<engine::SceneObject>& object) { return object.Get(); }

}  // namespace

// Numbers start at 1 and follow the order in which objects are first asked about, not the order of
// their creation.
int InstanceNumber(const base::Object& object) {
  // Keyed by the object's lifeline, which outlives it, so that a new object at the same address
  // takes a new number.
  static std::unordered_map<const void*, std::pair<std::weak_ptr<void>, int>> numbers;
  static int next = 0;
  const auto& lifeline = object.GetLifeline();
  auto& entry = numbers[lifeline.get()];
  // A new map entry holds an empty weak pointer, which counts as expired, so first-time and stale
  // entries both take a fresh number here.
  if (entry.first.expired() || entry.first.lock() != lifeline) {
    entry = {lifeline, ++next};
  }
  return entry.second;
}

template <class T>
std::map<std::string, T> ObjectHolder<T>::GetAssetDict() const {
  std::map<std::string, T> dict;
  for (size_t i = 0; i < _keys.size() && i < _objects.size(); ++i) {
    // Absent objects are skipped, so they never overwrite: with the key "a" listed twice, first
    // with an object and then without one, the object stays.
    if (IsPresent(_objects[i])) dict[_keys[i]] = _objects[i];
  }
  return dict;
}

template <class T>
void ObjectHolder<T>::CopyToLuaTable(const base::Table& table) const {
  for (size_t i = 0; i < _keys.size() && i < _objects.size(); ++i) {
    if (!IsPresent(_objects[i])) continue;
    const base::Value object(_objects[i]);
    if (const auto* atlas = object.ObjectIf<engine::SpriteAtlas>()) {
      const base::Table sprites = Utility::GetAtlasSprites(*atlas);
      table.Set(_keys[i], sprites);
      // Released only after the outer table has been given the sprite table.
      sprites.Release();
    } else {
      table.Set(_keys[i], object);
    }
  }
  table.Release();
}

template <class T>
std::string ObjectHolder<T>::ToString() const {
  std::string text;
  // Runs over all keys, even those beyond the last object, so that gaps show: keys "a" and "b"
  // with one object numbered 7 give "a=7|b=null|".
  for (size_t i = 0; i < _keys.size(); ++i) {
    const bool present = i < _objects.size() && IsPresent(_objects[i]);
    text += _keys[i] + "=" +
            (present ? std::to_string(InstanceNumber(*Target(_objects[i]))) : "null") + "|";
  }
  return text;
}

// The method bodies live in this source file, so each entry type needs a line here; a holder of
// another type would fail to link.
template class ObjectHolder<base::Value>;
template class ObjectHolder<base::Ref<engine::SceneObject>>;

void PrefabOptions::CopyToLuaTable(const base::Table& table) const {
  for (size_t i = 0; i < _boolKeys.size() && i < _boolValues.size(); ++i) {
    table.Set(_boolKeys[i], bool(_boolValues[i]));
  }
  table.Release();
}

// Fills a table of its own and returns it unreleased, whereas CopyToLuaTable releases the one it
// is given.
base::Table PrefabOptions::GetOptions() const {
  base::Table table = LuaManager::Instance->NewTable();
  for (size_t i = 0; i < _boolKeys.size() && i < _boolValues.size(); ++i) {
    table.Set(_boolKeys[i], bool(_boolValues[i]));
  }
  return table;
}

bool PrefabOptions::GetBoolValue(const std::string& key, bool defaultValue) const {
  for (size_t i = 0; i < _boolKeys.size() && i < _boolValues.size(); ++i) {
    // The first entry of a repeated key decides here, while in the tables filled above the last
    // one remains.
    if (_boolKeys[i] == key) return _boolValues[i];
  }
  return defaultValue;
}

}  // namespace Framework
