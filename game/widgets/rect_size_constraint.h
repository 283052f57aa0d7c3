// Layout helpers that follow sizes: a fitter that sizes its rectangle to whole numbers, a notifier
// that tells listeners when its rectangle changes size, and a constraint that keeps its
// rectangle as large as a target's plus padding.
#pragma once

#include <functional>

#include "platform/base/types/listeners.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout.h"

namespace Game {

// The content size fitter, with the fitted size rounded up to a whole number, so that what it
// holds never lands between pixels.
class ContentSizeFitterEx : public engine::ContentSizeFitter {
 public:
  void SetLayoutHorizontal() override { FitAlongAxis(0); }
  void SetLayoutVertical() override { FitAlongAxis(1); }
  // Whether the last layout set that axis's size.
  bool Drives(int axis) const { return _tracker[axis]; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitAlongAxis(int axis);

  bool _tracker[2] = {false, false};
};

// Tells its listeners, with its rectangle, each time that rectangle changes size.
class RectTransChangeNotifier : public engine::Behaviour, public engine::RectListener {
 public:
  using Listener = std::function<void(const base::Ref<engine::RectTransform>&)>;

  // There is no removal: a listener that belongs to a component should capture a Ref to it.
  void AddListener(Listener listener);
  // A script's function, released with the notifier.
  void AddLuaListener(const base::Function& function);

 protected:
  void OnDestroy() override;

 private:
  void OnRectResized() override;

  base::Listeners<const base::Ref<engine::RectTransform>&> _onRectTransformChange;
  std::vector<base::Function> _luaListeners;
};

// Keeps its own rectangle the size of the target's rectangle plus `padding`, from the first change
// of the target's size on.
class RectSizeConstraint : public engine::Behaviour {
 public:
  base::Ref<engine::SceneObject> _target;
  engine::RectOffset padding;

  void OnNotify(const base::Ref<engine::RectTransform>& rt);

 protected:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace Game
