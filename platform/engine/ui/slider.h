// A control that picks a value between a minimum and a maximum: pressing or dragging along its
// handle's parent (or its fill's) puts the value under the pointer, and the arrow keys along its
// direction step it by a tenth (or by 1 for whole numbers). It shows the value by the anchors of
// its fill and handle, or by the amount of a filled image. `onValueChanged` listeners run in the
// order they were added.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable,
               public IDragHandler,
               public IInitializePotentialDragHandler,
               public RectListener {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Listeners<float> onValueChanged;

  Ref<RectTransform> GetFillRect() const { return _fillRect; }
  void SetFillRect(const Ref<RectTransform>& rect);
  Ref<RectTransform> GetHandleRect() const { return _handleRect; }
  void SetHandleRect(const Ref<RectTransform>& rect);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction);
  // Also mirrors the fill's and handle's rectangles when the axis or its sense changes.
  void SetDirection(Direction direction, bool includeRectLayouts);
  float GetMinValue() const { return _minValue; }
  void SetMinValue(float value);
  float GetMaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  bool GetWholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  float GetValue() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float value);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  // A slider follows the pointer from the first pixel.
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnMove(AxisEventData& data) override;
  Ref<Selectable> FindSelectableOnLeft() const override;
  Ref<Selectable> FindSelectableOnRight() const override;
  Ref<Selectable> FindSelectableOnUp() const override;
  Ref<Selectable> FindSelectableOnDown() const override;

  static void Describe(Registry& types);

 protected:
  virtual void Set(float value, bool sendCallback);
  void UpdateVisuals();
  void OnEnable() override;
  void OnRectResized() override { UpdateVisuals(); }

 private:
  int Axis() const;
  bool Reversed() const;
  float Clamped(float value) const;
  float StepSize() const;
  bool MayDrag(const PointerEventData& data) const;
  void UpdateDrag(const PointerEventData& data, const Ref<Camera>& camera);
  // Where presses and drags are measured: the handle's parent, else the fill's.
  Ref<RectTransform> ClickRect() const;

  Ref<RectTransform> _fillRect, _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _minValue = 0, _maxValue = 1, _value = 0;
  bool _wholeNumbers = false;
  Vector2 _offset;  // of the press from the handle's centre, in the handle's coordinates
};

}  // namespace engine
