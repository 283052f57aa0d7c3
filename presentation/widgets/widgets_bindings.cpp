/*
 * Registers the tab, button group and progress bar widgets in the type registry, all from one
 * function. Names texts belong to the method or static registered just before them. Several
 * members appear twice, once under the underscored field name and once as a property without the
 * underscore, so renaming one does not rename the other.
 */
#include "platform/base/types/registry.h"
#include "presentation/widgets/button_group.h"
#include "presentation/widgets/size_delta_progress.h"
#include "presentation/widgets/tab_group.h"

namespace Framework {

void DescribeWidgets(base::Registry& types) {
  types.Class<TabButton, engine::Behaviour>("Framework.TabButton")
      .Field("_button", &TabButton::_button)
      .StateField("_tabGroup", &TabButton::_tabGroup)
      .StateField("_index", &TabButton::_index)
      .StateField("_isSelected", &TabButton::_isSelected)
      .Method("GetButton", &TabButton::GetButton);
  // Names TabButton as its base, which is registered just above.
  types.Class<SwapTabButton, TabButton>("Framework.SwapTabButton")
      .Field("_normalTarget", &SwapTabButton::_normalTarget)
      .Field("_selectedTarget", &SwapTabButton::_selectedTarget);
  using T = TabGroup;
  // selectedIndex is registered with its getter alone; a selection is made through Select or
  // SelectFromHigh, which also update the buttons. The OnChanged handler may receive -1, for no
  // selection.
  types.Class<T, engine::Behaviour>("Framework.TabGroup")
      .Field("_buttons", &T::_buttons)
      .Property("selectedIndex", &T::SelectedIndex)
      .Property("buttonCount", &T::ButtonCount)
      .Method("Select", &T::Select)
      .Names("index")
      .Method("SelectFromHigh", &T::SelectFromHigh)
      .Names("index")
      .Method("OnTabClicked", &T::OnTabClicked)
      .Names("func: fun(index: integer)")
      .Method("OnChanged", &T::OnChanged)
      .Names("func: fun(selectedIndex: integer)")
      .Method("GetButton", &T::GetButton)
      .Names("index");

  using B = ButtonGroup;
  // The grey material is static, one for all groups. SetGreyStatus reads it, so a new material
  // shows on a group at its next call.
  types.Class<B, engine::Behaviour>("Framework.ButtonGroup")
      .Field("_text", &B::_text)
      .Field("_icon", &B::_icon)
      .Property("icon", &B::_icon)
      .Property("text", &B::_text)
      .Property("textEffect", &B::textEffect)
      .Property("button", &B::button)
      .Method("SetGreyStatus", &B::SetGreyStatus)
      .Names("grey")
      .Static("SetGreyMaterial", &B::SetGreyMaterial)
      .Names("material");

  using S = SizeDeltaProgress;
  types.Enum<S::Axis>("Framework.SizeDeltaProgress.Axis",
                      {{"Horizontal", S::Axis::Horizontal}, {"Vertical", S::Axis::Vertical}});
  // Setting maxSize only stores the number: the rectangle keeps its size until the next SetValue,
  // while GetValue changes at once. With sizes 20 to 220 and a width of 120 it gives 0.5; after
  // raising the maximum to 420 it gives 0.25. The SetValue forms below stand in for the C++
  // default arguments, which a method pointer does not carry.
  types.Class<S, engine::Behaviour>("Framework.SizeDeltaProgress")
      .Field("_axis", &S::_axis)
      .Field("_target", &S::_target)
      .Field("_minSize", &S::_minSize)
      .Field("_maxSize", &S::_maxSize)
      .Field("_minDuration", &S::_minDuration)
      .Field("_maxDuration", &S::_maxDuration)
      .Property("maxSize", &S::MaxSize, &S::SetMaxSize)
      .Property("target", &S::Target)
      .Method("GetValue", &S::GetValue)
      .Method("GetDestValue", &S::GetDestValue)
      .Method("SetValue", [](S& self, float value) { return self.SetValue(value); })
      .Names("value")
      .Method("SetValue",
              [](S& self, float value, bool playAnim) { return self.SetValue(value, playAnim); })
      .Names("value, playAnim")
      .Method("SetValue",
              [](S& self, float value, base::Function callback) {
                // This form leaves out playAnim, so the change is animated as in the form with the
                // value alone.
                return self.SetValue(value, true, std::move(callback));
              })
      .Names("value, callback")
      .Method("SetValue",
              [](S& self, float value, bool playAnim, base::Function callback) {
                // With a target set and playAnim false, the callback runs before this call returns
                // 0.
                return self.SetValue(value, playAnim, std::move(callback));
              })
      .Names("value, playAnim, callback");
}

}  // namespace Framework
