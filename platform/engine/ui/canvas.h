// The root of a tree of graphics, and how that tree reaches the screen. An overlay canvas has
// screen pixels as its world and draws over every camera; a camera canvas stands at a distance in
// front of its camera, filling its view; a world canvas is placed like any object and drawn by the
// cameras that see its layer. Canvases draw in their sorting order, the lowest first; a nested
// canvas draws with its root unless it overrides the sorting.
#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/render/gpu_mesh.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Vertex channels beyond position, colour and the first texture coordinates, as flags.
enum class AdditionalCanvasShaderChannels {
  None = 0,
  TexCoord1 = 1,
  TexCoord2 = 2,
  TexCoord3 = 4,
  Normal = 8,
  Tangent = 16
};

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  // The channels that its graphics' shaders are promised. The canvas's vertices carry every
  // channel of a UIVertex whatever this says, so it only records what a screen asked for.
  AdditionalCanvasShaderChannels additionalShaderChannels = AdditionalCanvasShaderChannels::None;
  // A nested canvas with its own sorting draws its own batches in its own order.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool override);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  // Layout units per screen pixel, in the screen modes; a scaler sets it.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  bool IsRootCanvas() const;
  Ref<Canvas> RootCanvas() const;
  // Whether it draws its own batches: a root, or one that overrides the sorting.
  bool IsBatchRoot() const { return IsRootCanvas() || _overrideSorting; }
  // The mode of its root, where a camera canvas without a camera counts as an overlay.
  RenderMode EffectiveMode() const;

  // In the last frame that was drawn.
  int BatchCount() const { return int(_runs.size()); }

  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasSystem;

  struct Entry {
    Graphic* graphic;
    float alpha;  // of the canvas groups above it
    StencilUse stencil;
    uint64_t worldVersion = 0;
    int firstVertex = 0, vertexCount = 0;
  };
  struct Run {
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture2D> texture;
    StencilUse stencil;
    int first, count;
  };

  // Places a root canvas of a screen mode over the screen or before its camera.
  void Fit();
  void Collect(SceneObject& object, float alpha, int masks, bool top);
  // Gathers the meshes again, or only moves those that moved.
  void Rebuild(bool whole);
  void Place(Entry& entry, UIVertex* out);
  void Draw(const Matrix4& viewProjection);

  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _scaleFactor = 1;
  std::vector<Entry> _entries;
  std::vector<UIVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Run> _runs;
  GpuMesh _gpu;
  bool _changed = true;
};

// Clips what lies below its object to the shape of the graphic on it; masks nest, and clip by
// shape, so also when turned.
class Mask : public Behaviour, public ICanvasRaycastFilter {
 public:
  // Pointer rays reach what lies below it only inside its rectangle.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool show);

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _showMaskGraphic = true;
};

// A subtree's opacity and whether it takes part in pointer input.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) override { return blocksRaycasts; }
  // Whether the controls below it may be used: false when it or a group above it, up to one that
  // ignores its parents, says so.
  static bool AllowsInteraction(const SceneObject& object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts = true;
  // Grows whenever a group is enabled, disabled or changes what it lets controls do.
  static uint64_t ChangeCount();

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _alpha = 1;
  bool _ignoreParentGroups = false, _interactable = true;
};

// Prepares and draws every canvas, from the frame's phases.
class CanvasSystem {
 public:
  CanvasSystem();

  // Something was enabled, disabled or reordered: gather the canvases again.
  void MarkStructure() { ++_structure; }
  // Grows with each such change.
  uint64_t StructureCount() const { return _structure; }
  // A graphic's mesh is dirty.
  void MarkMeshes() { _meshesDirty = true; }

  void Layout();
  void Prepare();
  void DrawFor(Camera* camera, const Matrix4& viewProjection);
  void DrawOverlay();

  // How many graphics rebuilt their meshes in the last prepared frame.
  int RebuiltGraphics() const { return _rebuilt; }
  std::vector<Ref<CanvasScaler>> scalers;  // enabled

 private:
  friend class Canvas;
  friend class Graphic;

  std::vector<Ref<Canvas>> _all;     // enabled, in the order they were enabled
  std::vector<Canvas*> _batchRoots;  // sorted
  uint64_t _structure = 1, _gathered = 0, _hierarchy = 0, _moves = 0;
  bool _meshesDirty = true, _listening = false;
  int _rebuilt = 0;
};

}  // namespace engine
