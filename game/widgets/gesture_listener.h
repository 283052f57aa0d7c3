// Drag listeners for scripts: one that reports a drag's course and tells a quick swipe's direction,
// and one that hands on the four drag events with position and delta.
#pragma once

#include <deque>
#include <map>

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/scene/behaviour.h"

namespace Game {

// One drag delta in pixels, at game time in seconds.
struct DragDelta {
  float x = 0, y = 0, time = 0;
};

enum class GestureType {
  begin_drag = 0,
  drag = 1,
  end_drag = 2,
  left = 3,
  right = 4,
  up = 5,
  down = 6
};

// Begin-drag, drag and end-drag listeners hear the pointer's position in screen pixels. At the end
// of a drag the last few deltas decide a swipe: when their sum points into the up or down sector
// (`AngleVertical` degrees wide) or the left or right one (`AngleHorizontal` wide) and they took
// less than `TimeLimit` seconds, those listeners are called. Listeners are called directly: an
// error of one ends that dispatch and reaches the event system.
class GestureListener : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  static constexpr int maxDeltas = 5;

  float AngleHorizontal = 60;
  float AngleVertical = 60;
  float TimeLimit = 0.5f;

  // A function already listening to that kind is not added again.
  void AddListener(GestureType type, const base::Function& function);
  void RemoveListener(GestureType type, const base::Function& function);
  size_t ListenerCount(GestureType type) const;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override { listenerMap.clear(); }

 private:
  void Remember(const engine::PointerEventData& data);
  void Raise(GestureType type, const std::vector<base::Value>& arguments);
  // The kinds of swipe that the queued deltas make, which empties the queue.
  std::vector<GestureType> Swipes();

  int pointerID = 0;
  std::deque<DragDelta> deltas;
  std::map<GestureType, std::vector<base::Function>> listenerMap;
};

// Hands each drag event to its script function with the pointer's position and delta.
class DragEventNotifier : public engine::Behaviour,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  void RegOnInitializePotentialDrag(const base::Function& func) {
    _onInitializePotentialDrag = func;
  }
  void RegOnBeginDrag(const base::Function& func) { _onBeginDrag = func; }
  void RegOnEndDrag(const base::Function& func) { _onEndDrag = func; }
  void RegOnDrag(const base::Function& func) { _onDrag = func; }

  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  base::Function _onInitializePotentialDrag, _onBeginDrag, _onEndDrag, _onDrag;
};

}  // namespace Game
