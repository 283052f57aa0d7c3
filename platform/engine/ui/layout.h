// Automatic layout. Sources tell the sizes an interface object asks for (a minimum, a preferred
// size and a share of what is left over); controllers set rectangles from them: a group places its
// children in a row or a column, a fitter sizes its own rectangle to its content. A change marks
// the layout for rebuilding, and the frame's layout phase rebuilds what was marked, so an unchanged
// screen rebuilds nothing. A rebuild asks every source of a tree for its widths (children first),
// sets the widths (parents first), then does the same for the heights.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/text/text_anchor.h"
#include "platform/engine/ui/rect_transform.h"

namespace engine {

// Space inside the edges of a rectangle, in layout units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

// A component that tells the layout what size its object asks for. A negative size says nothing;
// of the sources on one object, those of the highest priority that say something count, and among
// them the largest value.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // Called before the sizes of that axis are read, children before parents.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual int LayoutPriority() const = 0;
};

// A component that sets rectangles: its own (a self controller) or its children's. Widths are set
// before heights, and the self controllers of an object before its other controllers.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool ControlsSelf() const { return false; }
};

// The sizes the layout sees on an object, by the rules of `LayoutSource`. With no source saying
// otherwise they are 0; the preferred size is never below the minimum.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

// Sizes of its own object that override or add to what other sources say, or takes its object out
// of its parent's group altogether.
class LayoutElement : public Behaviour, public LayoutSource {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore);
  float MinWidth() const override { return _sizes[0]; }
  float MinHeight() const override { return _sizes[1]; }
  float PreferredWidth() const override { return _sizes[2]; }
  float PreferredHeight() const override { return _sizes[3]; }
  float FlexibleWidth() const override { return _sizes[4]; }
  float FlexibleHeight() const override { return _sizes[5]; }
  void SetMinWidth(float size) { Set(0, size); }
  void SetMinHeight(float size) { Set(1, size); }
  void SetPreferredWidth(float size) { Set(2, size); }
  void SetPreferredHeight(float size) { Set(3, size); }
  void SetFlexibleWidth(float size) { Set(4, size); }
  void SetFlexibleHeight(float size) { Set(5, size); }
  int LayoutPriority() const override { return _priority; }
  void SetLayoutPriority(int priority);

  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int index, float size);
  void SetDirty();

  float _sizes[6] = {-1, -1, -1, -1, -1, -1};
  bool _ignoreLayout = false;
  int _priority = 1;
};

// Places the active children of its object that the layout does not ignore.
class LayoutGroup : public Behaviour, public LayoutSource, public LayoutController {
 public:
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset padding);
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return _totalMin[0]; }
  float PreferredWidth() const override { return _totalPreferred[0]; }
  float FlexibleWidth() const override { return _totalFlexible[0]; }
  float MinHeight() const override { return _totalMin[1]; }
  float PreferredHeight() const override { return _totalPreferred[1]; }
  float FlexibleHeight() const override { return _totalFlexible[1]; }
  int LayoutPriority() const override { return 0; }

  RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }
  // The children it placed in its last rebuild.
  const std::vector<RectTransform*>& RectChildren() const { return _children; }
  // Whether the children it would place now differ from those.
  bool ChildrenChanged() const;

  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  void SetDirty();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of that size along the axis begins, padding included, by the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // From the left or top edge of its rectangle; without a size the child keeps its own.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class F>
  void EachChild(F visit) const;

  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _children;
  float _totalMin[2] = {}, _totalPreferred[2] = {}, _totalFlexible[2] = {};
};

// Children in a row or a column, `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }
  // Whether it sets the children's sizes, from their layout sizes, or only places them.
  bool ChildControlWidth() const { return _control[0]; }
  bool ChildControlHeight() const { return _control[1]; }
  void SetChildControlWidth(bool control) { Change(_control[0], control); }
  void SetChildControlHeight(bool control) { Change(_control[1], control); }
  // Whether every child takes a share of the space left over, as if flexible.
  bool ChildForceExpandWidth() const { return _expand[0]; }
  bool ChildForceExpandHeight() const { return _expand[1]; }
  void SetChildForceExpandWidth(bool expand) { Change(_expand[0], expand); }
  void SetChildForceExpandHeight(bool expand) { Change(_expand[1], expand); }

  static void Describe(Registry& types);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                     float& flexible) const;

  float _spacing = 0;
  bool _control[2] = {true, true}, _expand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  static void Describe(Registry& types);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  static void Describe(Registry& types);
};

// Sizes its own rectangle, along each axis it fits, to the minimum or preferred size that the
// sources on its object give.
class ContentSizeFitter : public Behaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode HorizontalFit() const { return _fit[0]; }
  FitMode VerticalFit() const { return _fit[1]; }
  void SetHorizontalFit(FitMode fit);
  void SetVerticalFit(FitMode fit);

  void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
  void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }
  bool ControlsSelf() const override { return true; }

  RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }
  const Class* NeededTransform() const override;
  static void Describe(Registry& types);

 protected:
  void HandleSelfFittingAlongAxis(int axis);
  void SetDirty();
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// Rebuilds layouts: later, in the frame's layout phase, or at once.
class LayoutRebuilder {
 public:
  // Marks the layout that the rectangle belongs to: that of the outermost of the unbroken line of
  // groups above it, or its own when it has a controller and no group above.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout of the tree below the rectangle now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

  // The frame's layout phase: rebuilds what was marked, and what lost or gained a child.
  void RebuildMarked();
  // How many layouts the last layout phase rebuilt.
  int RebuiltLayouts() const { return _rebuilt; }
  // Inside a rebuild, where rebuilding again would start over what is being laid out.
  bool Rebuilding() const { return _current != nullptr; }

 private:
  friend class LayoutGroup;

  void Rebuild(RectTransform& root);

  std::vector<Ref<RectTransform>> _marked;
  std::vector<LayoutGroup*> _groups;  // enabled
  RectTransform* _current = nullptr;  // being rebuilt
  uint64_t _hierarchy = 0, _activity = 0;
  int _rebuilt = 0;
};

}  // namespace engine
