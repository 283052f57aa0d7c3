// What finds the objects under a pointer. Each enabled raycaster answers for its part of the scene;
// the event system sorts their answers so that the first is what the pointer meets first.
#pragma once

#include <limits>

#include "platform/engine/input/event_data.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {

class Canvas;
class Graphic;

class BaseRaycaster : public Behaviour {
 public:
  // Appends what lies under the data's position, in its own order, the nearest first.
  virtual void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  // The camera through which it sees; null for an overlay canvas.
  virtual Ref<Camera> EventCamera() const = 0;
  // Answers of a higher priority come first. Overlay canvases sort before cameras.
  virtual int SortOrderPriority() const { return std::numeric_limits<int>::min(); }
  virtual int RenderOrderPriority() const { return std::numeric_limits<int>::min(); }

  // Enabled, in the order they were enabled.
  static const std::vector<Ref<BaseRaycaster>>& All();

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The graphics of its canvas, by their rectangles: those that draw on top come first. A graphic
// of a nested canvas that is enabled belongs to that canvas, which needs a raycaster of its own.
class GraphicRaycaster : public BaseRaycaster {
 public:
  enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

  // Graphics seen from behind are not hit.
  bool ignoreReversedGraphics = true;
  // The scene has no colliders, so no kind of them keeps rays from the canvas yet.
  BlockingObjects blockingObjects = BlockingObjects::None;

  void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) override;
  Ref<Camera> EventCamera() const override;
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;

  Ref<Canvas> GetCanvas() const;

  static void Describe(Registry& types);

 private:
  struct Hit {
    Ref<Graphic> graphic;
    int depth;
  };
  // Its canvas's graphics in drawing order, gathered again only when the tree, what is active or
  // what is enabled has changed.
  void Gather(SceneObject& object, bool top);

  std::vector<Hit> _graphics, _hits;  // kept, so that a frame allocates no list
  uint64_t _gathered = 0;
  std::vector<Ref<Component>> _components;
};

}  // namespace engine
