/*
 * Turns mouse and touch strokes into brush quads drawn into a mask texture, which is handed to the
 * surface and progress materials. InitScratch has to run first: it measures the surface and
 * creates the mask, and until then OnUpdate does nothing. On each new frame UpdateInput converts
 * pointer positions to surface pixels and keeps a start and an end point per slot, slot 0 for the
 * mouse and finger id plus one for touches. OnUpdate then draws a stamp or a row of stamps for
 * each scratching slot.
 */
#include "game/scratch/scratch_card.h"

#include <cmath>

#include "platform/engine/input/input.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "runtime/host/debug.h"

namespace Game {

using base::Vector2, base::Vector3;
using engine::Input;

namespace {

// SimulateScratch borrows only this slot's two points and does not mark it as scratching, so
// OnUpdate does not repeat the stroke.
constexpr int kSimulatedSlot = 10;

// A mask side from a surface side: at least one pixel, and no cast of a NaN or of a size no
// texture can have.
int MaskSide(float pixels, int quality) {
  const float side = pixels / float(quality);
  // Negated because comparisons with NaN are false: NaN and 0.4 both give 1, while `side < 1`
  // would let NaN through to the cast. 1000 pixels at quality 2 give 500.
  if (!(side >= 1)) return 1;
  return side > 8192 ? 8192 : int(side);
}

// The world box of a mesh renderer's vertices, x and y.
Vector2 WorldBoundsSize(const engine::Renderer& renderer) {
  const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(&renderer);
  // The zero size returned here makes WorldToLocal answer 0 on both axes.
  if (!meshRenderer || !meshRenderer->mesh || meshRenderer->mesh->vertices.empty()) return {};
  const auto& toWorld = renderer.GetTransform().LocalToWorld();
  // Starting from the infinities lets the first vertex set both corners. The box is aligned to the
  // world axes, so a unit square turned by 45 degrees measures about 1.41 each way.
  Vector3 low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
  for (const Vector3& vertex : meshRenderer->mesh->vertices) {
    const Vector3 p = toWorld.TransformPoint(vertex);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return {high.x - low.x, high.y - low.y};
}

}  // namespace

void ScratchCard::SetMode(ScratchMode mode) {
  _mode = mode;
  // Add raises the mask by the brush; ReverseSubtract takes the brush away from what the mask
  // holds. Without an Eraser only the mode is stored.
  if (Eraser) {
    Eraser->SetInt(BlendOpShaderParam, mode == ScratchMode::Erase
                                           ? int(engine::BlendOp::Add)
                                           : int(engine::BlendOp::ReverseSubtract));
  }
}

bool ScratchCard::IsScratching() const {
  for (bool scratching : isScratching) {
    if (scratching) return true;
  }
  return false;
}

// Each slot's first sample must count as a start, even if no press was seen before it.
ScratchCard::ScratchCard() { isStartPosition.fill(true); }

void ScratchCard::OnStart() {
  MakeDrawing();
  if (ManualInitForTest) InitScratch();
}

// Made at start, or earlier when code draws before the card has started.
void ScratchCard::MakeDrawing() {
  if (commandBuffer) return;
  commandBuffer = std::make_shared<engine::CommandBuffer>("ScratchCard");
  quadMesh = std::make_shared<engine::Mesh>();
  // Placeholders that ScratchHole overwrites with a stamp's corners. The order is top left, top
  // right, bottom right, bottom left, as the texture coordinates and triangles expect.
  quadMesh->vertices.assign(4, Vector3{});
  quadMesh->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  quadMesh->colors.assign(4, base::Color{1, 1, 1, 1});
  quadMesh->triangles = {0, 1, 2, 2, 3, 0};
}

void ScratchCard::InitScratch() {
  // The bounds come first, since the mask takes its size from imageSize; the flag comes last and
  // lets OnUpdate begin.
  GetScratchBounds();
  CreateRenderTexture();
  _initialed = true;
}

void ScratchCard::GetScratchBounds() {
  // Dropped first, so that a repeated call after Surface changed keeps nothing of the old one.
  scratchRenderer = nullptr;
  rectTransform = nullptr;
  if (Surface) {
    scratchRenderer = Surface->Owner().GetComponent<engine::Renderer>();
    rectTransform = dynamic_cast<engine::RectTransform*>(Surface.Get());
  }
  // A renderer wins over a rect transform. Its image size is that of its texture; without one it
  // is zero and the mask shrinks to a single pixel.
  if (scratchRenderer) {
    const auto material = scratchRenderer->SharedMaterial();
    const auto texture = material ? material->MainTexture() : nullptr;
    imageSize = texture ? Vector2{float(texture->Width()), float(texture->Height())} : Vector2{};
    boundsSize = WorldBoundsSize(*scratchRenderer);
    halfBoundsSize = boundsSize / 2;
  } else if (rectTransform) {
    const base::Rect rect = rectTransform->GetRect();
    imageSize = {rect.width, rect.height};
    const Vector3 scale = Surface->WorldScale();
    // The bounds are in world units and the image size in rect units: a 400 by 200 rect at scale
    // 0.01 has bounds of 4 by 2.
    boundsSize = {rect.width * scale.x, rect.height * scale.y};
    halfBoundsSize = boundsSize / 2;
    const auto canvas =
        Surface->Owner().GetComponent<engine::Canvas>(engine::SceneObject::Search::Parents);
    // Replaces any camera assigned before; for a surface in a canvas the canvas decides.
    MainCamera = canvas ? canvas->worldCamera : nullptr;
    isCanvasOverlay = canvas && canvas->EffectiveMode() == engine::RenderMode::ScreenSpaceOverlay;
  } else {
    Debug::LogError("Can't find Renderer or RectTransform Component!");
  }
}

void ScratchCard::CreateRenderTexture() {
  // The quality's number is a divisor, so a larger one means a coarser mask. ScratchLine spaces
  // its stamps by the same number, which is about one mask pixel.
  const int quality = int(RenderTextureQuality);
  auto mask = std::make_shared<engine::RenderTexture>(MaskSide(imageSize.x, quality),
                                                      MaskSide(imageSize.y, quality));
  mask->name = "scratch mask";
  mask->BindTarget();  // created at once
  // The mask it replaces is of no further use to the card; scripts that kept it see it empty.
  if (RenderTexture) RenderTexture->Unload();
  RenderTexture = mask;
  if (ScratchSurface) ScratchSurface->SetTexture(MaskTexProperty, mask);
  if (Progress) {
    Progress->SetTexture(MainTexProperty, mask);
    if (Progress->HasProperty(SourceTexProperty) && ScratchSurface) {
      Progress->SetTexture(SourceTexProperty, ScratchSurface->MainTexture());
    }
  }
}

void ScratchCard::Reset() {
  // Uses the image size measured by the last InitScratch; the surface is not measured again.
  CreateRenderTexture();
  isFirstFrame = true;
}

// Only raises the flag: the next update empties the mask before it draws that frame's strokes, so
// those survive.
void ScratchCard::Clear() { isFirstFrame = true; }

void ScratchCard::FillInstantly() { Fill({1, 1, 1, 1}); }

void ScratchCard::ClearInstantly() { Fill({0, 0, 0, 0}); }

void ScratchCard::Fill(base::Color colour) {
  if (!RenderTexture) return;
  engine::CommandBuffer fill("ScratchCard");
  fill.SetRenderTarget(RenderTexture);
  fill.ClearRenderTarget(false, true, colour);
  fill.Execute();
}

void ScratchCard::OnUpdate() {
  // The frame check keeps a second call within one frame from drawing the strokes twice.
  if (!_initialed || lastFrameId == engine::Time::FrameNumber()) return;
  UpdateInput();
  if (isFirstFrame) {
    Fill({0, 0, 0, 0});
    isFirstFrame = false;
  }
  // Turning canScratch off withholds the drawing only; the pointers are still followed.
  if (canScratch) {
    for (int slot = 0; slot < TouchMaxCount; ++slot) {
      if (!isScratching[slot]) continue;
      if (eraseStartPositions[slot] == eraseEndPositions[slot]) {
        // A first contact: a single stamp where this slot's stroke begins.
        ScratchHole(eraseStartPositions[slot]);
      } else {
        ScratchLine(slot);
      }
    }
  }
  lastFrameId = engine::Time::FrameNumber();
}

void ScratchCard::UpdateInput() {
  // On a device with both a mouse and touch, both branches run, which is why the mouse has a slot
  // of its own.
  if (!Input::TouchSupported() || Input::MousePresent()) {
    if (Input::GetMouseButtonDown(0)) {
      // A press only arms the slot. The first sample comes from a later frame with the button
      // still held.
      isScratching[0] = false;
      isStartPosition[0] = true;
    } else if (Input::GetMouseButtonUp(0)) {
      isScratching[0] = false;
    } else if (Input::GetMouseButton(0)) {
      OnScratch(0, Input::MousePosition());
    }
  }
  if (!Input::TouchSupported()) return;
  for (const engine::Touch& touch : Input::Touches()) {
    // Finger 0 takes slot 1; a negative id lands below 1 and is skipped.
    const int slot = touch.fingerId + 1;
    if (slot < 1 || slot >= TouchMaxCount) continue;  // fingers above 9 have no slot
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        isScratching[slot] = false;
        isStartPosition[slot] = true;
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        OnScratch(slot, touch.position);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        isScratching[slot] = false;
        break;
    }
  }
}

Vector2 ScratchCard::ScreenToSurface(Vector2 screen) const {
  Vector3 world = WithZ(screen);
  // In an overlay canvas world positions are screen pixels, so the point is used as it is.
  // Otherwise the camera projects it to the depth posZ, and without a camera the result is (0, 0).
  if (!isCanvasOverlay) {
    if (!MainCamera) return {};
    world = MainCamera->ScreenToWorldPoint({screen.x, screen.y, posZ});
  }
  return WorldToLocal(world);
}

Vector2 ScratchCard::WorldToLocal(Vector3 world) const {
  if (!Surface) return {};
  const Vector3 local = Surface->InverseTransformPoint(world);
  const Vector3 scale = Surface->WorldScale();
  // Adding half the bounds moves the origin from the surface's centre to its lower left corner,
  // then the result is scaled to image pixels. With bounds of 4 by 2 and an image of 400 by 200,
  // the scaled local point (1, 0) becomes (3, 1) and then (300, 100). This relies on the surface's
  // pivot being its centre.
  const Vector2 q{local.x * scale.x + halfBoundsSize.x, local.y * scale.y + halfBoundsSize.y};
  const auto toPixels = [](float along, float image, float bounds) {
    return bounds != 0 ? along * image / bounds : 0.f;
  };
  return {toPixels(q.x, imageSize.x, boundsSize.x), toPixels(q.y, imageSize.y, boundsSize.y)};
}

void ScratchCard::OnScratch(int slot, Vector2 screen) {
  erasePosition = ScreenToSurface(screen);
  if (isStartPosition[slot]) {
    eraseEndPositions[slot] = eraseStartPositions[slot];
    eraseStartPositions[slot] = erasePosition;
  } else {
    eraseEndPositions[slot] = erasePosition;
  }
  isStartPosition[slot] = !isStartPosition[slot];
  // The first sample of a stroke: both points are made equal, so OnUpdate draws one stamp and the
  // previous stroke's start, just copied into the end, is not joined to this one.
  if (!isScratching[slot]) {
    eraseEndPositions[slot] = eraseStartPositions[slot];
    isScratching[slot] = true;
  }
}

std::array<Vector3, 4> ScratchCard::Stamp(Vector2 centre) const {
  const auto brush = Eraser ? Eraser->MainTexture() : nullptr;
  const float tw = brush ? float(brush->Width()) : 0, th = brush ? float(brush->Height()) : 0;
  // From pixels to the mask's 0 to 1 range. For an image of 400 by 200, a 40 by 40 brush at scale
  // 1 and the centre (100, 100), the corner is (0.2, 0.4) and the size 0.1 by 0.2. Without a brush
  // texture the quad has no area.
  const float x = (centre.x - BrushScale.x * tw * 0.5f) / imageSize.x;
  const float y = (centre.y - BrushScale.y * th * 0.5f) / imageSize.y;
  const float width = BrushScale.x * tw / imageSize.x, height = BrushScale.y * th / imageSize.y;
  return {Vector3{x, y + height, 0}, Vector3{x + width, y + height, 0}, Vector3{x + width, y, 0},
          Vector3{x, y, 0}};
}

void ScratchCard::DrawIntoMask(const std::shared_ptr<engine::Mesh>& drawn) {
  // Callers run MakeDrawing first, as the command buffer is used here unchecked.
  if (!RenderTexture || !Eraser) return;
  commandBuffer->Clear();
  commandBuffer->SetOrthographic(0, 1, 0, 1);
  commandBuffer->SetRenderTarget(RenderTexture);
  // The target is not cleared beforehand, so strokes add up; the Eraser's blend operation decides
  // whether they erase or restore.
  commandBuffer->DrawMesh(drawn, {}, Eraser);
  commandBuffer->Execute();
  commandBuffer->Clear();  // holds no mesh or mask between strokes
}

void ScratchCard::ScratchHole(Vector2 at) {
  MakeDrawing();
  const auto corners = Stamp(at);
  quadMesh->vertices.assign(corners.begin(), corners.end());
  quadMesh->MarkChanged();
  DrawIntoMask(quadMesh);
}

void ScratchCard::ScratchLine(int slot) {
  const Vector2 start = eraseStartPositions[slot], end = eraseEndPositions[slot];
  const float distance = base::Distance(start, end);
  // One stamp per quality step: 90 pixels at quality 2 give 45 stamps, 2 pixels apart. A distance
  // that is not finite or is a million or more gives none, which also keeps the cast in range.
  // Neither does a stroke shorter than one step draw anything.
  const int n =
      std::isfinite(distance) && distance < 1e6f ? int(distance) / int(RenderTextureQuality) : 0;
  if (n < 1) return;
  MakeDrawing();
  if (!mesh) mesh = std::make_shared<engine::Mesh>();
  // The mesh is kept between strokes, so the last stroke's quads have to go first.
  mesh->Clear();
  const Vector2 step = (end - start) / float(n);
  for (int i = 0; i < n; ++i) {
    for (const Vector3& corner : Stamp(start + step * float(i))) mesh->vertices.push_back(corner);
    mesh->uv.insert(mesh->uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    mesh->colors.insert(mesh->colors.end(), 4, base::Color{1, 1, 1, 1});
    // Four vertices per stamp, so the second stamp's triangles are 4, 5, 6 and 6, 7, 4.
    const int v = 4 * i;
    mesh->triangles.insert(mesh->triangles.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
  }
  mesh->MarkChanged();
  DrawIntoMask(mesh);
}

void ScratchCard::SimulateScratch(Vector3 sPos, Vector3 ePos) {
  // Takes world positions, not screen ones, and draws within the call, whatever canScratch says.
  // InitScratch must have run, since the conversion needs the bounds and the drawing needs the
  // mask.
  eraseStartPositions[kSimulatedSlot] = WorldToLocal(sPos);
  eraseEndPositions[kSimulatedSlot] = WorldToLocal(ePos);
  ScratchLine(kSimulatedSlot);
}

}  // namespace Game
