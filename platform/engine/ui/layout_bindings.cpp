/*
 * Registers the layout components and helpers with the type registry, which makes them reachable
 * by name. DescribeLayout is the entry point: it runs the components' Describe functions, base
 * classes ahead of derived ones, then adds the static functions of LayoutUtility and
 * LayoutRebuilder. Component entries pair getters with setters, so a write runs the setter's own
 * logic, while the static ones go through small lambdas that check their arguments before passing
 * a plain reference on.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/layout.h"

namespace engine {
namespace {

// Turns a handle into the reference the native layout functions take; an empty handle ends in a
// NullError instead of being dereferenced.
RectTransform& Need(const Ref<RectTransform>& rect) {
  if (!rect) throw NullError("a layout needs a rectangle");
  return *rect;
}

}  // namespace

// A size left unset reads back as -1, which makes no request. The priority starts at 1, above the
// 0 of a layout group, so on a shared object a size given here wins over the group's.
void LayoutElement::Describe(Registry& types) {
  using T = LayoutElement;
  types.Class<T, Behaviour>("Engine.LayoutElement")
      .Stored("ignoreLayout", &T::IgnoreLayout, &T::SetIgnoreLayout)
      .Stored("minWidth", &T::MinWidth, &T::SetMinWidth)
      .Stored("minHeight", &T::MinHeight, &T::SetMinHeight)
      .Stored("preferredWidth", &T::PreferredWidth, &T::SetPreferredWidth)
      .Stored("preferredHeight", &T::PreferredHeight, &T::SetPreferredHeight)
      .Stored("flexibleWidth", &T::FlexibleWidth, &T::SetFlexibleWidth)
      .Stored("flexibleHeight", &T::FlexibleHeight, &T::SetFlexibleHeight)
      .Stored("layoutPriority", &T::LayoutPriority, &T::SetLayoutPriority);
}

void LayoutGroup::Describe(Registry& types) {
  using T = LayoutGroup;
  // The arguments run left, right, top, bottom: 1, 2, 3, 4 gives horizontal 1 + 2 = 3 and vertical
  // 3 + 4 = 7.
  types.Record<RectOffset>("Engine.RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom)
      .Constructor<int, int, int, int>({0, 0, 0, 0})
      .Names("left, right, top, bottom")
      .Property("horizontal", &RectOffset::Horizontal)
      .Property("vertical", &RectOffset::Vertical);
  types.Class<T, Behaviour>("Engine.LayoutGroup");
  // SetLayoutHorizontal and SetLayoutVertical are still pure virtual here, so no instance of this
  // exact class can exist and its construct entry is cleared.
  ClassOf<T>().construct = nullptr;
  // The sizes have no setter: they are totals stored by the group's calculation, so a read gives
  // the last result. The method pointers name virtual functions, so a call runs the override of
  // the actual group, a row or a column.
  types.Extend<T>()
      .Stored("padding", &T::Padding, &T::SetPadding)
      .Stored("childAlignment", &T::ChildAlignment, &T::SetChildAlignment)
      .Property("minWidth", &T::MinWidth)
      .Property("preferredWidth", &T::PreferredWidth)
      .Property("flexibleWidth", &T::FlexibleWidth)
      .Property("minHeight", &T::MinHeight)
      .Property("preferredHeight", &T::PreferredHeight)
      .Property("flexibleHeight", &T::FlexibleHeight)
      .Method("CalculateLayoutInputHorizontal", &T::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &T::CalculateLayoutInputVertical)
      .Method("SetLayoutHorizontal", &T::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &T::SetLayoutVertical);
}

void HorizontalOrVerticalLayoutGroup::Describe(Registry& types) {
  using T = HorizontalOrVerticalLayoutGroup;
  types.Class<T, LayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup");
  // Still abstract, since the row and column classes supply the layout passes.
  ClassOf<T>().construct = nullptr;
  // These setters compare first, so writing the value already held marks nothing for rebuilding.
  types.Extend<T>()
      .Stored("spacing", &T::Spacing, &T::SetSpacing)
      .Stored("childForceExpandWidth", &T::ChildForceExpandWidth, &T::SetChildForceExpandWidth)
      .Stored("childForceExpandHeight", &T::ChildForceExpandHeight, &T::SetChildForceExpandHeight)
      .Stored("childControlWidth", &T::ChildControlWidth, &T::SetChildControlWidth)
      .Stored("childControlHeight", &T::ChildControlHeight, &T::SetChildControlHeight);
}

void HorizontalLayoutGroup::Describe(Registry& types) {
  types.Class<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
      "Engine.HorizontalLayoutGroup");
}

void VerticalLayoutGroup::Describe(Registry& types) {
  types.Class<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("Engine.VerticalLayoutGroup");
}

void ContentSizeFitter::Describe(Registry& types) {
  using T = ContentSizeFitter;
  types.Enum<FitMode>("Engine.FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                         {"MinSize", FitMode::MinSize},
                                         {"PreferredSize", FitMode::PreferredSize}});
  types.Class<T, Behaviour>("Engine.ContentSizeFitter")
      .Stored("horizontalFit", &T::HorizontalFit, &T::SetHorizontalFit)
      .Stored("verticalFit", &T::VerticalFit, &T::SetVerticalFit)
      .Method("SetLayoutHorizontal", &T::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &T::SetLayoutVertical);
}

void DescribeLayout(Registry& types) {
  LayoutElement::Describe(types);
  LayoutGroup::Describe(types);
  HorizontalOrVerticalLayoutGroup::Describe(types);
  HorizontalLayoutGroup::Describe(types);
  VerticalLayoutGroup::Describe(types);
  ContentSizeFitter::Describe(types);
  using U = LayoutUtility;
  // Wraps one LayoutUtility function with checks. The axis is tested before the rectangle, so axis
  // 2 with an empty handle reports the axis. The inner lambda captures the function pointer by
  // value because it outlives this call.
  const auto size = [](float (*read)(const RectTransform&, int)) {
    return [read](const Ref<RectTransform>& rect, int axis) {
      if (axis != 0 && axis != 1) throw ArgumentError("an axis is 0 or 1");
      return read(Need(rect), axis);
    };
  };
  // No axis check is needed here, as each of these functions passes a fixed 0 or 1 itself.
  const auto along = [](float (*read)(const RectTransform&)) {
    return [read](const Ref<RectTransform>& rect) { return read(Need(rect)); };
  };
  types.Statics("Engine.LayoutUtility")
      .Static("GetMinSize", size(&U::GetMinSize))
      .Names("rect, axis")
      .Doc("axis is 0 for the width, 1 for the height")
      .Static("GetPreferredSize", size(&U::GetPreferredSize))
      .Names("rect, axis")
      .Doc("axis is 0 for the width, 1 for the height")
      .Static("GetFlexibleSize", size(&U::GetFlexibleSize))
      .Names("rect, axis")
      .Doc("axis is 0 for the width, 1 for the height")
      .Static("GetMinWidth", along(&U::GetMinWidth))
      .Names("rect")
      .Static("GetPreferredWidth", along(&U::GetPreferredWidth))
      .Names("rect")
      .Static("GetFlexibleWidth", along(&U::GetFlexibleWidth))
      .Names("rect")
      .Static("GetMinHeight", along(&U::GetMinHeight))
      .Names("rect")
      .Static("GetPreferredHeight", along(&U::GetPreferredHeight))
      .Names("rect")
      .Static("GetFlexibleHeight", along(&U::GetFlexibleHeight))
      .Names("rect");
  // Both go through Need, so an empty handle throws before any layout is marked or rebuilt.
  types.Statics("Engine.LayoutRebuilder")
      .Static(
          "MarkLayoutForRebuild",
          [](const Ref<RectTransform>& rect) { LayoutRebuilder::MarkLayoutForRebuild(Need(rect)); })
      .Names("rect")
      .Static("ForceRebuildLayoutImmediate",
              [](const Ref<RectTransform>& rect) {
                LayoutRebuilder::ForceRebuildLayoutImmediate(Need(rect));
              })
      .Names("rect");
}

}  // namespace engine
