// Components that a template carries so that the scripts get what it refers to in one go: the
// holders name the objects (any engine objects, or scene objects), the options name booleans.
// They take no part in the frame: each disables itself when it wakes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_object.h"

namespace Framework {

template <class T>
class ObjectHolder : public engine::Behaviour {
 public:
  // A later entry of the same key wins.
  std::map<std::string, T> GetAssetDict() const;
  // Sets table[key] for each present object, a sprite atlas as a table of its sprites, and then
  // releases the table, whose reference the caller hands over.
  void CopyToLuaTable(const base::Table& table) const;
  // "key=number|" per entry, "null" for an object that is not there.
  std::string ToString() const override;

  std::vector<std::string> _keys;
  std::vector<T> _objects;

 protected:
  void OnWake() override { SetEnabled(false); }
  void OnDestroy() override {
    _keys.clear();
    _objects.clear();
  }
};

class AssetHolder : public ObjectHolder<base::Value> {};
class GameObjectHolder : public ObjectHolder<base::Ref<engine::SceneObject>> {};

class PrefabOptions : public engine::Behaviour {
 public:
  void CopyToLuaTable(const base::Table& table) const;
  base::Table GetOptions() const;
  bool GetBoolValue(const std::string& key, bool defaultValue) const;

  std::vector<std::string> _boolKeys;
  std::vector<bool> _boolValues;

 protected:
  void OnWake() override { SetEnabled(false); }
};

// Marks a place in a template with an object and a tag.
class PrefabPlaceHolder : public engine::Behaviour {
 public:
  base::Value Prefab;
  std::string Tag;
};

// A number that stays the object's for the rest of the process.
int InstanceNumber(const base::Object& object);

}  // namespace Framework
