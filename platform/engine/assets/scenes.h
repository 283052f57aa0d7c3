// Opening a scene by name: a scene file ("Lobby.scene") of a loaded bundle, else of the resources.
#pragma once

#include "platform/engine/assets/operation.h"

namespace engine {

class Scenes {
 public:
  // Destroys what is not kept across scenes and makes the scene's objects. A name that no loaded
  // bundle and no resource holds throws an ArgumentError; so does a broken file.
  static void Load(const std::string& name);
  // The same, in a later frame.
  static std::shared_ptr<Operation> LoadAsync(const std::string& name);
};

}  // namespace engine
