/*
 * Describes the three mesh modifiers to the type registry under their "Framework." names, so that
 * values can be set by field name.
 */
#include "platform/base/types/registry.h"
#include "presentation/modifiers/italic.h"
#include "presentation/modifiers/perspective.h"
#include "presentation/modifiers/skew_image.h"

namespace Framework {

void DescribeModifiers(base::Registry& types) {
  types.Class<Italic, engine::Behaviour>("Framework.Italic").Field("slope", &Italic::slope);
  // Like `slope`, `angle` is bound straight to the member: writing it runs no code of the class.
  types.Class<Perspective, engine::Behaviour>("Framework.Perspective")
      .Field("angle", &Perspective::angle);
  using S = SkewImage;
  // The offsets go through their setters, since a bare write to the member would skip SetAllDirty.
  types.Class<S, engine::Image>("Framework.SkewImage")
      .Stored("offsetLeftBottom", &S::GetOffsetLeftBottom, &S::SetOffsetLeftBottom)
      .Stored("offsetRightBottom", &S::GetOffsetRightBottom, &S::SetOffsetRightBottom)
      .Stored("offsetLeftTop", &S::GetOffsetLeftTop, &S::SetOffsetLeftTop)
      .Stored("offsetRightTop", &S::GetOffsetRightTop, &S::SetOffsetRightTop);
}

}  // namespace Framework
