// A scratch card: pointer strokes become brush stamps painted into a mask render texture, and the
// surface's material cuts the covering picture away where the mask is white. Slot 0 is the mouse,
// slot fingerId + 1 a touch of fingers 0 to 9, and slot 10 also takes the strokes that code draws
// through SimulateScratch; touches of higher fingers have no slot and are ignored.
#pragma once

#include <array>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/command_buffer.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Renderer;
class RectTransform;
}  // namespace engine

namespace Game {

class ScratchCard : public engine::Behaviour {
 public:
  ScratchCard();

  // The divisor of the surface's pixel size that gives the mask's, and of a stroke's length that
  // gives its number of stamps.
  enum class Quality { Low = 4, Medium = 2, High = 1 };
  enum class ScratchMode { Erase = 0, Restore = 1 };

  static constexpr const char* MaskTexProperty = "_MaskTex";
  static constexpr const char* MainTexProperty = "_MainTex";
  static constexpr const char* SourceTexProperty = "_SourceTex";
  static constexpr const char* BlendOpShaderParam = "_BlendOpValue";
  static constexpr int TouchMaxCount = 11;

  bool ManualInitForTest = false;
  base::Ref<engine::Camera> MainCamera;
  base::Ref<engine::Transform> Surface;
  Quality RenderTextureQuality = Quality::High;
  std::shared_ptr<engine::Material> Eraser, Progress, ScratchSurface;
  std::shared_ptr<engine::RenderTexture> RenderTexture;  // the mask
  base::Vector2 BrushScale{1, 1};
  float posZ = 0;
  bool canScratch = true;

  ScratchMode GetMode() const { return _mode; }
  // Also chooses how the brush blends: adding for Erase, taking away for Restore.
  void SetMode(ScratchMode mode);
  bool IsScratching() const;

  // Draws the stroke between two world points at once, whether or not pointers may scratch.
  void SimulateScratch(base::Vector3 sPos, base::Vector3 ePos);
  void FillInstantly();   // all uncovered
  void ClearInstantly();  // all covered
  void Clear();           // covered again at the next update
  void Reset();           // a fresh mask, covered at the next update
  void InitScratch();

  // The surface in pixels: its texture's size, or its rectangle's for a UI surface.
  base::Vector2 ImageSize() const { return imageSize; }
  // A screen point in surface pixels, from the surface's bottom-left corner.
  base::Vector2 ScreenToSurface(base::Vector2 screen) const;
  base::Vector2 WorldToLocal(base::Vector3 world) const;

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;

  void MakeDrawing();
  void GetScratchBounds();
  void CreateRenderTexture();
  void UpdateInput();
  void OnScratch(int slot, base::Vector2 screen);
  void ScratchHole(base::Vector2 at);
  void ScratchLine(int slot);
  void Fill(base::Color colour);
  // The stamp's corners in mask coordinates, 0 to 1: top-left, top-right, bottom-right,
  // bottom-left.
  std::array<base::Vector3, 4> Stamp(base::Vector2 centre) const;
  void DrawIntoMask(const std::shared_ptr<engine::Mesh>& drawn);

  ScratchMode _mode = ScratchMode::Erase;
  std::shared_ptr<engine::Mesh> mesh, quadMesh;
  std::shared_ptr<engine::CommandBuffer> commandBuffer;
  base::Ref<engine::Renderer> scratchRenderer;
  base::Ref<engine::RectTransform> rectTransform;
  base::Vector2 boundsSize, halfBoundsSize, imageSize;
  std::array<base::Vector2, TouchMaxCount> eraseStartPositions{}, eraseEndPositions{};
  base::Vector2 erasePosition;
  bool isCanvasOverlay = false, isFirstFrame = true;
  std::array<bool, TouchMaxCount> isScratching{}, isStartPosition{};
  int lastFrameId = -1;
  bool _initialed = false;
};

}  // namespace Game
