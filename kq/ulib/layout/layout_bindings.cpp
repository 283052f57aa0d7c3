/*
 * Registers the layout methods of RectTransform with the type registry, together with the Bounds
 * record and, through DescribeScaler, the scaler. Loops over tables produce the families with
 * regular names: property accessors, anchorings and scale modes. The remaining methods are listed
 * one after another in DescribeLayoutExtends. The lambdas do no layout arithmetic; they regroup or
 * fill in arguments and hand over to RectTransformExtends or TransformExtends. Methods that change
 * the rectangle return families::Back(self), the reading ones their value.
 */
#include "kq/ulib/extends/families.h"
#include "kq/ulib/extends/transform_extends.h"
#include "kq/ulib/layout/rect_transform_extends.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

using X = RectTransformExtends;
using engine::RectTransform;
using Self = RectTransform&;

// Turns each row of X::Operations() into one method whose form follows the row's kind: no argument
// for Get, one float for Set, two for SetBoth. A new row in that table is enough to register
// another accessor of an existing property.
void AddAccessors(base::ClassBuilder<RectTransform>& builder) {
  for (const X::Operation& entry : X::Operations()) {
    // The lambdas keep this pointer after the loop has ended. That works because the rows live in
    // a constant array with static storage; rows built on the stack would leave the pointers
    // dangling.
    const X::Operation* operation = &entry;
    switch (entry.kind) {
      case X::Kind::Get:
        builder.Method(entry.name, [operation](Self self) { return X::Get(self, *operation); });
        break;
      case X::Kind::Set:
        builder
            .Method(entry.name,
                    [operation](Self self, float value) {
                      // Only the row's axis changes. Apply reads the pair first and writes the
                      // other component back, so SetPivotX(0.2) on a pivot of (0.5, 1) stores
                      // (0.2, 1).
                      X::Apply(self, *operation, value);
                      return families::Back(self);
                    })
            .Names("value");
        break;
      case X::Kind::SetBoth:
        builder
            .Method(entry.name,
                    [operation](Self self, float x, float y) {
                      X::Apply(self, *operation, x, y);
                      return families::Back(self);
                    })
            .Names("x, y");
        break;
    }
  }
}

// Registers the methods that pin an edge or the centre of the rectangle's bounding box to a point
// of the parent. Percents are fractions of the parent's size, so a tenth is 0.1 here and not 10 as
// in ComScaler.
void AddAnchoring(base::ClassBuilder<RectTransform>& builder) {
  using S = X::Side;
  // Axis 0 is horizontal and axis 1 vertical. With y pointing up, Low means left or bottom and
  // High means right or top.
  struct OneAxis {
    std::string_view name;
    int axis;
    S side;
  };
  static constexpr OneAxis kOne[] = {
      {"AnchorLeft", 0, S::Low},   {"AnchorCenter", 0, S::Middle}, {"AnchorRight", 0, S::High},
      {"AnchorBottom", 1, S::Low}, {"AnchorMiddle", 1, S::Middle}, {"AnchorTop", 1, S::High},
  };
  for (const OneAxis& entry : kOne) {
    builder
        .Method(entry.name,
                [entry](Self self, float fixed, float percent) {
                  const X::AxisAnchor anchor{entry.side, fixed, percent};
                  if (entry.axis == 0) {
                    // std::nullopt leaves the other axis as it is, so a rectangle can stay
                    // stretched vertically while it is anchored to the left.
                    X::Anchor(self, anchor, std::nullopt);
                  } else {
                    X::Anchor(self, std::nullopt, anchor);
                  }
                  return families::Back(self);
                })
        .Names("fixed, percent");
  }
  struct TwoAxes {
    std::string_view name;
    S x, y;
  };
  // The method names put the vertical side first, the rows the horizontal one: AnchorTopLeft is x
  // Low, y High. A row with its two sides swapped would still compile.
  static constexpr TwoAxes kTwo[] = {
      {"AnchorTopLeft", S::Low, S::High},           {"AnchorTopCenter", S::Middle, S::High},
      {"AnchorTopRight", S::High, S::High},         {"AnchorMiddleLeft", S::Low, S::Middle},
      {"AnchorMiddleCenter", S::Middle, S::Middle}, {"AnchorMiddleRight", S::High, S::Middle},
      {"AnchorBottomLeft", S::Low, S::Low},         {"AnchorBottomCenter", S::Middle, S::Low},
      {"AnchorBottomRight", S::High, S::Low},
  };
  for (const TwoAxes& entry : kTwo) {
    builder
        .Method(entry.name,
                [entry](Self self, float xFixed, float yFixed, float xPercent, float yPercent) {
                  // The arguments arrive as both fixed distances and then both percents, and are
                  // regrouped here by axis. AnchorTopRight(20, 10, 0, 0) leaves 20 units between
                  // the box and the parent's right edge and 10 between the box and its top edge.
                  X::Anchor(self, X::AxisAnchor{entry.x, xFixed, xPercent},
                            X::AxisAnchor{entry.y, yFixed, yPercent});
                  return families::Back(self);
                })
        .Names("xFixed, yFixed, xPercent, yPercent");
  }
}

// Registers every pairing of a mode name with a reference suffix, for example
// ScaleModeShowAllToGlobal. M is RectTransformExtends' own enumeration, distinct from the
// ScaleMode that ComScaler uses. A call works once and remembers nothing, so a later change of the
// parent or the screen needs another call.
void AddScaleModes(base::ClassBuilder<RectTransform>& builder) {
  using R = X::Reference;
  using M = X::ScaleMode;
  static constexpr std::pair<std::string_view, R> kReferences[] = {
      {"", R::Parent}, {"ByGlobal", R::ByGlobal}, {"ToGlobal", R::ToGlobal}};
  static constexpr std::pair<std::string_view, M> kModes[] = {
      {"ScaleModeFullWidth", M::FullWidth},
      {"ScaleModeFullHeight", M::FullHeight},
      {"ScaleModeFull", M::Full},
      {"ScaleModeShowAll", M::ShowAll},
      {"ScaleModeNoBorder", M::NoBorder}};
  for (const auto& [suffix, reference] : kReferences) {
    for (const auto& [mode_name, mode] : kModes) {
      const std::string name = std::string(mode_name) + std::string(suffix);
      const R r = reference;
      const M m = mode;
      if (m == M::FullWidth || m == M::FullHeight) {
        // Two fixed paddings, then two percent paddings, of that axis.
        builder
            .Method(name,
                    [r, m](Self self, float fixed1, float fixed2, float percent1, float percent2) {
                      X::Paddings paddings;
                      if (m == M::FullWidth) {
                        // The order is that of Paddings: four fixed values, then four fractions,
                        // both as left, right, top, bottom. The zeros for the other axis have no
                        // effect, because FullWidth sets no height.
                        paddings = {fixed1, fixed2, 0, 0, percent1, percent2, 0, 0};
                      } else {
                        // Here fixed1 is the top padding and fixed2 the bottom one. With a parent
                        // 400 high, the arguments (10, 20, 0, 0.1) give a height of 0.9 × 400 − 30
                        // = 330.
                        paddings = {0, 0, fixed1, fixed2, 0, 0, percent1, percent2};
                      }
                      X::Scale(self, r, m, paddings);
                      return families::Back(self);
                    })
            .Names("fixed1, fixed2, percent1, percent2");
      } else {
        builder
            .Method(name,
                    [r, m](Self self, float left, float right, float top, float bottom,
                           float leftPercent, float rightPercent, float topPercent,
                           float bottomPercent) {
                      X::Scale(self, r, m,
                               {left, right, top, bottom, leftPercent, rightPercent, topPercent,
                                bottomPercent});
                      return families::Back(self);
                    })
            .Names(
                "left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent");
      }
    }
  }
}

}  // namespace

// Declared by hand, so the signature has to match the definition; a difference shows up only when
// linking.
void DescribeScaler(base::Registry& types);

void DescribeLayoutExtends(base::Registry& types) {
  DescribeScaler(types);
  types.Record<Bounds>("kq.ulib.Bounds")
      .Field("center", &Bounds::center)
      .Field("extents", &Bounds::extents)
      .Property("min", &Bounds::Min)
      .Property("max", &Bounds::Max)
      .Property("size", &Bounds::Size);

  auto builder = types.Extend<RectTransform>();
  AddAccessors(builder);
  AddAnchoring(builder);
  AddScaleModes(builder);
  // Width and height are the rectangle's own, before its local scale, whereas GetBounds measures
  // the box after scale and rotation. An unrotated rectangle 100 wide with a scale of 2 has a
  // GetWidth of 100 and a GetBoundWidth of 200.
  builder.Method("GetWidth", [](Self self) { return X::GetWidth(self); })
      .Method("GetHeight", [](Self self) { return X::GetHeight(self); })
      .Method("SetWidth",
              [](Self self, float width) {
                X::SetWidth(self, width);
                return families::Back(self);
              })
      .Names("width")
      .Method("SetHeight",
              [](Self self, float height) {
                X::SetHeight(self, height);
                return families::Back(self);
              })
      .Names("height")
      .Method("SetSize",
              [](Self self, float width, float height) {
                X::SetSize(self, width, height);
                return families::Back(self);
              })
      .Names("width, height")
      .Method("SetWidthLeft",
              [](Self self, float width, float padding) {
                // The padding is a plain distance from the parent's edge; this setter and the
                // three after it take no percents.
                X::SetWidthLeft(self, width, padding);
                return families::Back(self);
              })
      .Names("width, padding")
      .Method("SetWidthRight",
              [](Self self, float width, float padding) {
                X::SetWidthRight(self, width, padding);
                return families::Back(self);
              })
      .Names("width, padding")
      .Method("SetHeightTop",
              [](Self self, float height, float padding) {
                X::SetHeightTop(self, height, padding);
                return families::Back(self);
              })
      .Names("height, padding")
      .Method("SetHeightBottom",
              [](Self self, float height, float padding) {
                X::SetHeightBottom(self, height, padding);
                return families::Back(self);
              })
      .Names("height, padding")
      .Method("GetIsXAbsolute", [](Self self) { return X::GetIsXAbsolute(self); })
      .Method("GetIsYAbsolute", [](Self self) { return X::GetIsYAbsolute(self); })
      .Method("GetOriginOffsetToParent", [](Self self) { return X::GetOriginOffsetToParent(self); })
      .Method("SyncOrigin",
              [](Self self, const base::Ref<RectTransform>& target) {
                // A null pointer from the target is read by SyncOrigin as the parent, so this form
                // then acts like the one without arguments.
                X::SyncOrigin(self, target.Get());
                return families::Back(self);
              })
      .Names("target")
      .Method("SyncOrigin",
              [](Self self) {
                // The parent supplies the pivot to align with; a rectangle without a RectTransform
                // parent stays as it is.
                X::SyncOrigin(self, nullptr);
                return families::Back(self);
              })
      .Method("LocalToParent",
              [](Self self, float x, float y) { return X::LocalToParent(self, x, y); })
      .Names("x, y")
      .Method("ParentToLocal",
              [](Self self, float x, float y) { return X::ParentToLocal(self, x, y); })
      .Names("x, y")
      .Method("LocalToWorld",
              [](Self self, float x, float y) { return X::LocalToWorld(self, x, y); })
      .Names("x, y")
      // Beside the transforms' own three-component form, which it would otherwise hide.
      .Method("LocalToWorld", [](Self self, float x, float y,
                                 float z) { return TransformExtends::LocalToWorld(self, x, y, z); })
      .Names("x, y, z")
      .Method("LocalToScreen",
              [](Self self, float x, float y) { return X::LocalToScreen(self, x, y); })
      .Names("x, y")
      .Method("ScreenToWorld",
              [](Self self, float x, float y) { return X::ScreenToWorld(self, x, y); })
      .Names("x, y")
      .Method("ScreenToLocal",
              [](Self self, float x, float y) { return X::ScreenToLocal(self, x, y); })
      .Names("x, y")
      .Method("GetRect", [](Self self) { return X::GetRect(self); })
      .Method("GetBounds", [](Self self) { return X::GetBounds(self); })
      .Method("GetBoundLeft", [](Self self) { return X::GetBounds(self).Min().x; })
      .Method("GetBoundRight", [](Self self) { return X::GetBounds(self).Max().x; })
      .Method("GetBoundTop", [](Self self) { return X::GetBounds(self).Max().y; })
      .Method("GetBoundBottom", [](Self self) { return X::GetBounds(self).Min().y; })
      .Method("GetBoundWidth", [](Self self) { return X::GetBounds(self).Size().x; })
      .Method("GetBoundHeight", [](Self self) { return X::GetBounds(self).Size().y; })
      .Method("GetWorldBounds", [](Self self) { return X::GetWorldBounds(self); })
      .Method("GetScreenBounds", [](Self self) { return X::GetScreenBounds(self); })
      .Method("GetCanvas", [](Self self) { return X::GetCanvas(self); })
      .Method("GetCamera", [](Self self) { return X::GetCamera(self); })
      .Method("StretchHorizontal",
              [](Self self, float left, float right, float leftPercent, float rightPercent) {
                X::StretchHorizontal(self, left, right, leftPercent, rightPercent);
                return families::Back(self);
              })
      .Names("left, right, leftPercent, rightPercent")
      .Method("StretchVertical",
              [](Self self, float top, float bottom, float topPercent, float bottomPercent) {
                // Top comes before bottom in the arguments, though the bottom values end up in the
                // anchor and offset minimum and the top ones in the maximum.
                X::StretchVertical(self, top, bottom, topPercent, bottomPercent);
                return families::Back(self);
              })
      .Names("top, bottom, topPercent, bottomPercent")
      .Method("StretchBoth",
              [](Self self, float left, float right, float top, float bottom, float leftPercent,
                 float rightPercent, float topPercent, float bottomPercent) {
                X::StretchBoth(self, left, right, top, bottom, leftPercent, rightPercent,
                               topPercent, bottomPercent);
                return families::Back(self);
              })
      .Names("left, right, top, bottom, leftPercent, rightPercent, topPercent, bottomPercent")
      .Method("MarkLayoutForRebuild",
              [](Self self) {
                X::MarkLayoutForRebuild(self);
                return families::Back(self);
              })
      .Method("ForceRebuildLayoutImmediate", [](Self self) {
        X::ForceRebuildLayoutImmediate(self);
        return families::Back(self);
      });
}

}  // namespace kq::ulib
