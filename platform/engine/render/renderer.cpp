/*
 * Keeps each renderer's material list and the process-wide list of enabled renderers. One flag,
 * _ownCopies, decides whether Materials still has to replace the shared materials by copies.
 * OnEnable and OnDisable maintain the global list, which CollectEnabled prunes before copying it
 * out.
 */
#include "platform/engine/render/renderer.h"

#include "platform/base/system/global.h"

namespace engine {
namespace {

struct Renderers {
  std::vector<Ref<Renderer>> enabled;
};

}  // namespace

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) sharedMaterials.resize(1);
  sharedMaterials.front() = std::move(material);
  // The new material is shared again, so the next Materials call copies the whole list anew.
  _ownCopies = false;
}

std::vector<std::shared_ptr<Material>> Renderer::Materials() {
  if (!_ownCopies) {
    for (auto& material : sharedMaterials) {
      // Null slots stay null, and a material listed twice becomes two separate copies.
      if (material) material = Material::CopyOf(*material);
    }
    _ownCopies = true;
  }
  return sharedMaterials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  const auto own = Materials();
  return own.empty() ? nullptr : own.front();
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials = std::move(materials);
  // The given materials count as its own, so Materials returns them uncopied.
  _ownCopies = true;
}

std::vector<Ref<Renderer>> Renderer::Enabled() {
  std::vector<Ref<Renderer>> all;
  CollectEnabled(all);
  return all;
}

void Renderer::CollectEnabled(std::vector<Ref<Renderer>>& into) {
  auto& enabled = Global<Renderers>().enabled;
  // Drops references that no longer lead to a renderer.
  std::erase_if(enabled, [](const Ref<Renderer>& renderer) { return !renderer; });
  into.assign(enabled.begin(), enabled.end());
}

void Renderer::OnEnable() { Global<Renderers>().enabled.emplace_back(*this); }
void Renderer::OnDisable() { std::erase(Global<Renderers>().enabled, Ref<Renderer>(*this)); }

}  // namespace engine
