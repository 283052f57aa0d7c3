// What draws an object's mesh in the world, with materials that it shares with other renderers
// or holds as its own copies. The base class of mesh renderers.
#pragma once

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  // Shared ones: a change shows in every renderer that uses them.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;  // lower draws first, within one camera

  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Its own copies, made from the shared ones on first use; from then on they are the shared ones.
  std::vector<std::shared_ptr<Material>> Materials();
  std::shared_ptr<Material> OwnMaterial();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // The enabled ones on active objects, in the order they were enabled.
  static std::vector<Ref<Renderer>> Enabled();
  // The same into a list that is kept, so that a frame allocates nothing.
  static void CollectEnabled(std::vector<Ref<Renderer>>& into);

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _ownCopies = false;
};

class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
