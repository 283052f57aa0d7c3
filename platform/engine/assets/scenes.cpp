/*
 * Finds a scene by name, first in the loaded bundles and then in the resources, and opens it.
 * LoadAsync does the same through Load in a later frame and hands an error to the operation.
 */
#include "platform/engine/assets/scenes.h"

#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/templates.h"

namespace engine {
namespace {

Ref<SceneObject> FindScene(const std::string& name) {
  // Bundles are asked for the last part only, the resources below for the whole path: "UI/Main"
  // means "Main.scene" there and "UI/Main.scene" here.
  const std::string file = naming::AssetNameOfPath(name) + ".scene";
  // The bundle loaded first wins when several hold the scene.
  for (const auto& bundle : Bundle::AllLoaded()) {
    if (Value scene = bundle->LoadAsset(file, ClassOf<SceneObject>()); !scene.IsNull()) {
      return scene.As<Ref<SceneObject>>();
    }
  }
  return Resources::Load(name + ".scene", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
}

Task<> LoadLater(std::shared_ptr<Operation> operation, std::string name) {
  co_await LeaveFrame(Time::FrameNumber());
  std::string error;
  try {
    Scenes::Load(name);
  } catch (const std::exception& failure) {
    // A missing scene also ends up here, as the error that Load throws.
    error = failure.what();
  }
  operation->Finish(error);
}

}  // namespace

void Scenes::Load(const std::string& name) {
  const auto scene = FindScene(name);
  if (!scene) throw ArgumentError("there is no scene \"" + name + "\"");
  OpenScene(*scene);
}

std::shared_ptr<Operation> Scenes::LoadAsync(const std::string& name) {
  auto operation = std::make_shared<Operation>();
  LoadLater(operation, name).LogFailure();
  return operation;
}

}  // namespace engine
