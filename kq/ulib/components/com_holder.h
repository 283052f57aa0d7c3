// Named assets of an object template: parallel lists of keys and values, so that scripts fetch
// an asset by name. A sprite atlas among the values can stand for all its sprites, one key each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/behaviour.h"

namespace kq::ulib {

class ComHolder : public engine::Behaviour {
 public:
  std::vector<std::string> Keys;
  std::vector<std::shared_ptr<engine::Asset>> Values;  // Values[i] belongs to Keys[i]
  bool AtlasToKeys = true;
  bool AtlasKeyPrefix = true;  // "<atlas key>_<sprite>"
  // For the authoring tools that fill the lists; not read here.
  std::string ClassPrefix = "Holder";
  bool FolderToAssets = true;
  bool FolderRecursive = true;
  bool FromSelections = false;

  // Null when the key is not there.
  std::shared_ptr<engine::Asset> Retrieve(const std::string& key) const;
  template <class T>
  std::shared_ptr<T> Retrieve(const std::string& key) const {
    return std::dynamic_pointer_cast<T>(Retrieve(key));
  }

 protected:
  void OnWake() override;

 private:
  void Hold(const std::string& key, const std::string& part, std::shared_ptr<engine::Asset> value);
  // The names of the object and its ancestors, top first, without "(Clone)", joined with ".".
  std::string ObjectPath() const;
};

}  // namespace kq::ulib
