/*
 * Keeps rectangles in step with measured or neighbouring sizes. The fitter works within the layout
 * pass, one axis at a time, while the other two classes work by events: a constraint puts a
 * notifier on its target at start, and each size change there comes back through OnNotify to
 * resize the constraint's own rectangle.
 */
#include "game/widgets/rect_size_constraint.h"

#include <cmath>

#include "runtime/host/game_object_extensions.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::LayoutRebuilder, engine::LayoutUtility, engine::RectTransform;

void ContentSizeFitterEx::FitAlongAxis(int axis) {
  // Cleared first, so that an axis switched to Unconstrained no longer reports as driven.
  _tracker[axis] = false;
  const FitMode fit = axis == 0 ? HorizontalFit() : VerticalFit();
  if (fit == FitMode::Unconstrained) return;
  _tracker[axis] = true;
  RectTransform& rect = GetRectTransform();
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis);
  // A measured 120.2 becomes 121; rounding up rather than to the nearest keeps the content from
  // being cut.
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis(axis), std::ceil(size));
}

void ContentSizeFitterEx::OnEnable() {
  ContentSizeFitter::OnEnable();
  SetDirty();
}

void ContentSizeFitterEx::OnDisable() {
  _tracker[0] = _tracker[1] = false;
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
  ContentSizeFitter::OnDisable();
}

void RectTransChangeNotifier::AddListener(Listener listener) {
  _onRectTransformChange.Add(std::move(listener));
}

void RectTransChangeNotifier::AddLuaListener(const base::Function& function) {
  if (!function) return;
  // Kept besides the copy in the listener, because OnDestroy needs the function itself to dispose
  // of it.
  _luaListeners.push_back(function);
  _onRectTransformChange.Add([function](const base::Ref<RectTransform>& rt) {
    Framework::LuaFunctionHelper::Call(function, rt);
  });
}

void RectTransChangeNotifier::OnRectResized() {
  if (!_onRectTransformChange.Count()) return;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rect) return;
  _onRectTransformChange.Invoke(base::Ref<RectTransform>(rect));
}

void RectTransChangeNotifier::OnDestroy() {
  // Listeners go before the functions are disposed of, so none is left that could call a released
  // one.
  _onRectTransformChange.RemoveAllListeners();
  for (const auto& function : _luaListeners) Framework::LuaFunctionHelper::Dispose(function);
  _luaListeners.clear();
}

void RectSizeConstraint::OnWake() {
  if (!_target) engine::Destroy(base::Value(base::Ref<RectSizeConstraint>(this)));
}

void RectSizeConstraint::OnStart() {
  if (!_target) return;
  // Constraints on the same target share one notifier, each adding its own listener.
  auto notifier =
      Framework::GameObjectExtensions::GetOrAddComponent<RectTransChangeNotifier>(_target);
  // Held weakly: a destroyed constraint is no longer told.
  notifier->AddListener([self = base::Ref<RectSizeConstraint>(this)](const auto& rt) {
    if (self) self->OnNotify(rt);
  });
}

void RectSizeConstraint::OnNotify(const base::Ref<RectTransform>& rt) {
  auto* own = dynamic_cast<RectTransform*>(&GetTransform());
  if (!own || !rt) return;
  const engine::Rect size = rt->GetRect();
  // A 200 by 50 target with 10 of padding on every side gives 220 by 70.
  own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                 size.width + float(padding.Horizontal()));
  own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                 size.height + float(padding.Vertical()));
}

}  // namespace Game
