// The top of the display tree, on the launcher's object: its children are the stages, kept in
// depth and drawing order by layer. It parks removed sprites under its hidden "Lounge" object, and
// gives a scene without them a camera and an audio listener.
#pragma once

#include "kq/ulib/display/sprite3d.h"

namespace kq::ulib {

class ComLauncher;

class Root : public Sprite3D {
 public:
  Root(const base::Ref<engine::SceneObject>& object, int cameraDepth);

  const base::Ref<ComLauncher>& Launcher() const { return _launcher; }
  const base::Ref<engine::Transform>& Lounge() const { return _lounge; }

  // Only stages; each one taken sorts the layers again.
  std::shared_ptr<Node> AddChildAt(const std::shared_ptr<Node>& child, int index) override;
  // A removed stage is destroyed.
  std::shared_ptr<Node> RemoveChildAt(int index) override;
  // The root leaves its children's sibling positions alone.
  void RefreshIndex() override {}

  // Camera stages first, by layer and apart in depth, then overlay stages by layer. Equal layers
  // keep their order.
  void SortLayers();

 private:
  base::Ref<ComLauncher> _launcher;
  base::Ref<engine::Transform> _lounge;
};

}  // namespace kq::ulib
