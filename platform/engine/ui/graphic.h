// Something the interface draws inside its layout rectangle. A graphic keeps the mesh it last
// built, in its own coordinates, and builds again only when marked dirty; its canvas gathers the
// meshes of its graphics into as few draw calls as their materials and textures allow.
#pragma once

#include "platform/base/data/vectors.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/vertex_helper.h"

namespace engine {

class Canvas;

// A component that changes the mesh of the graphic on its object, after the graphic built it;
// several run in the order of the components.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

// A component that gives the graphic on its object another material to draw with; several run in
// the order of the components, each given what the one before returned. Return a material that is
// kept, not a new one each time, so that graphics can still share draw calls.
class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> material) = 0;
};

// A component that changes how the graphic on its object meets the stencil of the masks above
// it; several run in the order of the components. It is not asked for a graphic whose own object
// has a mask.
class StencilModifier {
 public:
  virtual ~StencilModifier() = default;
  virtual StencilUse ModifyStencil(StencilUse stencil) = 0;
};

// A component that lets pointer rays through at some points of the graphics on its object and
// below it, such as a mask outside its shape.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // The camera is null for an overlay canvas.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;
};

class Graphic : public Behaviour, public RectListener {
 public:
  // The material that a graphic without one draws with, shared by all.
  static std::shared_ptr<Material> DefaultMaterial();

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  // Multiplies its colour where it is drawn, so that a fade leaves the colour alone.
  Color GetTint() const { return _tint; }
  void SetTint(Color tint);
  // Moves the tint there over the seconds, of unscaled time when `ignoreTimeScale`; at once for 0.
  // A new fade replaces the one under way.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  std::shared_ptr<Material> GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material);
  // Its own, or the default, through the material modifiers on its object.
  std::shared_ptr<Material> MaterialForRendering() const;
  // How it meets the masks above it, `inside` being the ordinary way (drawn only inside them):
  // through the stencil modifiers on its object.
  virtual StencilUse StencilForRendering(StencilUse inside) const;
  // The texture it draws; null draws white.
  virtual std::shared_ptr<Texture2D> MainTexture() const;

  bool raycastTarget = true;

  RectTransform& GetRectTransform() const;
  Ref<Canvas> GetCanvas() const;  // the nearest on it or above it

  void SetVerticesDirty();
  void SetMaterialDirty();
  void SetAllDirty();
  // Its size becomes that of what it shows; nothing for a graphic that has no such size.
  virtual void SetNativeSize() {}

  // Whether a pointer ray at the screen point may hit it, once it lies in its rectangle: the
  // raycast filters on its object and its ancestors all let it through, up to a canvas that sorts
  // on its own. What it draws does not matter, so one with an empty mesh still takes hits.
  virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& eventCamera);

  // Builds the mesh now, when it is dirty, modifiers included.
  void Rebuild();
  const VertexHelper& BuiltMesh() const { return _mesh; }
  bool IsDirty() const { return _dirty; }

  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  // Fills `mesh`, which is empty, in the graphic's own coordinates. This one draws its rectangle
  // in its colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  // The rectangle to draw in.
  Rect DrawingRect() const { return GetRectTransform().GetRect(); }
  Color32 VertexColor() const { return Color32::From(_color); }

  void OnEnable() override;
  void OnDisable() override;
  void OnRectResized() override { SetVerticesDirty(); }

 private:
  Color _color = kWhite, _tint = kWhite;
  std::shared_ptr<Material> _material;
  VertexHelper _mesh;
  bool _dirty = true;
};

}  // namespace engine
