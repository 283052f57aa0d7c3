// A bar whose handle stands for the visible part of a longer content: its size is the share that
// shows, its value (0 to 1) where that part lies. Dragging the handle moves the value with the
// pointer, a press beside the handle moves it a page towards the pointer, and the arrow keys along
// its direction step it. `onValueChanged` listeners run in the order they were added.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler,
                  public RectListener {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Listeners<float> onValueChanged;

  Ref<RectTransform> GetHandleRect() const { return _handleRect; }
  void SetHandleRect(const Ref<RectTransform>& rect);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  float GetValue() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The handle's share of the bar, 0 to 1.
  float GetSize() const { return _size; }
  void SetSize(float size);
  // Whole steps the value snaps to; 0 or 1 for none.
  int GetNumberOfSteps() const { return _steps; }
  void SetNumberOfSteps(int steps);

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnMove(AxisEventData& data) override;

  static void Describe(Registry& types);

 protected:
  virtual void Set(float value, bool sendCallback);
  void UpdateVisuals();
  void OnEnable() override;
  void OnRectResized() override { UpdateVisuals(); }

 private:
  int Axis() const;
  bool Reversed() const;
  bool MayDrag(const PointerEventData& data) const;
  Ref<RectTransform> Container() const;

  Ref<RectTransform> _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _value = 0, _size = 0.2f;
  int _steps = 0;
  Vector2 _offset;  // of the press from the handle's centre
};

}  // namespace engine
