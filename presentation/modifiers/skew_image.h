// An image whose corners are moved each by its own offset, in layout units, after the image built
// its mesh: left-bottom, left-top, right-top, and right-bottom for every further vertex (so a
// sliced or tiled image moves all but its first three vertices with the right-bottom corner).
#pragma once

#include "platform/engine/ui/image.h"

namespace Framework {

class SkewImage : public engine::Image {
 public:
  // Each change builds the graphic again.
  base::Vector3 GetOffsetLeftBottom() const { return _offsetLeftBottom; }
  void SetOffsetLeftBottom(base::Vector3 offset) { Change(_offsetLeftBottom, offset); }
  base::Vector3 GetOffsetRightBottom() const { return _offsetRightBottom; }
  void SetOffsetRightBottom(base::Vector3 offset) { Change(_offsetRightBottom, offset); }
  base::Vector3 GetOffsetLeftTop() const { return _offsetLeftTop; }
  void SetOffsetLeftTop(base::Vector3 offset) { Change(_offsetLeftTop, offset); }
  base::Vector3 GetOffsetRightTop() const { return _offsetRightTop; }
  void SetOffsetRightTop(base::Vector3 offset) { Change(_offsetRightTop, offset); }

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  void Change(base::Vector3& member, base::Vector3 value) {
    member = value;
    SetAllDirty();
  }

  base::Vector3 _offsetLeftBottom, _offsetRightBottom, _offsetLeftTop, _offsetRightTop;
};

}  // namespace Framework
