/*
 * Gives the tweening components one way to read and write whichever transform property they drive,
 * and ends a tween by handing control to the scripts' completion function. GetDriven and SetDriven
 * switch over the same DrivenProperty values, so a new value needs a case in both.
 */
#include "presentation/tween/tweener_drive.h"

#include "platform/engine/ui/rect_transform.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

void CallCompletion(base::Function& slot) {
  const base::Function function = std::exchange(slot, nullptr);
  LuaFunctionHelper::Call(function);
  // Released only after the call has run, since the slot no longer holds the function.
  LuaFunctionHelper::Dispose(function);
}

base::Vector3 GetDriven(const engine::Transform& transform, const engine::RectTransform* rect,
                        DrivenProperty property) {
  switch (property) {
    case DrivenProperty::LocalEulerAngles:
      return transform.LocalEulerAngles();
    case DrivenProperty::Position:
      return transform.Position();
    case DrivenProperty::LocalPosition:
      return transform.LocalPosition();
    case DrivenProperty::AnchoredPosition:
      // Leaves the switch for the return below, where a null `rect` is handled.
      break;
  }
  return rect ? base::WithZ(rect->AnchoredPosition()) : base::Vector3{};
}

void SetDriven(engine::Transform& transform, engine::RectTransform* rect, DrivenProperty property,
               base::Vector3 value) {
  switch (property) {
    case DrivenProperty::LocalEulerAngles:
      return transform.SetLocalEulerAngles(value);
    case DrivenProperty::Position:
      return transform.SetPosition(value);
    case DrivenProperty::LocalPosition:
      return transform.SetLocalPosition(value);
    case DrivenProperty::AnchoredPosition:
      // Only x and y are written: after setting (3, 4, 9), GetDriven gives (3, 4, 0).
      if (rect) rect->SetAnchoredPosition(value.XY());
  }
}

}  // namespace Framework
