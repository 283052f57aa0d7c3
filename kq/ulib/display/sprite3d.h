// A node of the display tree that mirrors one scene object. A sprite that hosts its transform
// (index-hosting) has it placed under its parent's transform in the order of the node children.
// On stage (its tree's root is the display root) the timers and tweens bound to it run; hidden by
// a parent that is not on stage, they pause. Destroy ends it with its children and its object.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kq/node/node.h"
#include "kq/promise/runnable.h"
#include "platform/engine/scene/scene_object.h"

namespace kq {
class Timer;
class Tween;
}  // namespace kq

namespace kq::ulib {

class Sprite3D : public Node {
 public:
  explicit Sprite3D(base::Ref<engine::SceneObject> object, bool isIndexHosting = true);
  explicit Sprite3D(const base::Ref<engine::Transform>& transform, bool isIndexHosting = true);
  // A new empty object; without a name "Sprite3D<n>", n counting from 1 in the process.
  explicit Sprite3D(const std::optional<std::string>& name, bool isIndexHosting = true);
  explicit Sprite3D(bool isIndexHosting = true);
  ~Sprite3D() override;

  // How many sprites live in the process: for finding leaks.
  static int LiveCount();

  const base::Ref<engine::SceneObject>& GameObject() const { return _gameObject; }
  const base::Ref<engine::Transform>& Transform() const { return _transform; }
  // The object's transform, which must be there.
  engine::Transform& RequireTransform() const;
  engine::SceneObject& RequireObject() const;
  // The sprite's own end, which scripts can still ask about: the object itself stays usable.
  bool IsDestroyed() const { return _isDestroyed; }

  // Only sprites are taken, and only while this one is not destroyed; else null.
  std::shared_ptr<Node> AddChildAt(const std::shared_ptr<Node>& child, int index) override;
  // A removed sprite that hosts its transform is parked under the root's lounge, out of sight. It
  // hears no OnHide.
  std::shared_ptr<Node> RemoveChildAt(int index) override;
  std::shared_ptr<Node> SetChildIndex(const Node* child, int index) override;

  virtual uint32_t DisplayID() const { return displayID; }
  virtual void SetDisplayID(uint32_t id) { displayID = id; }
  // Gives the hosted transforms of the children consecutive sibling positions in child order.
  virtual void RefreshIndex();
  virtual void OnShow();
  virtual void OnHide();
  virtual void OnDestroy();

  bool IsOnStage();
  bool IsIndexHosting() const { return _isIndexHosting; }
  void SetIndexHosting(bool hosting);

  // Once: stops what is bound, destroys the children from the last, leaves the parent and destroys
  // the object.
  void Destroy();

  Sprite3D& BindRunnable(const std::shared_ptr<IRunnable>& runnable);
  Sprite3D& unbindRunnable(const IRunnable* runnable);
  std::shared_ptr<Timer> Later(const base::Function& handler);
  std::shared_ptr<Timer> Delay(double time, const base::Function& handler);
  std::shared_ptr<Timer> Loop(const base::Function& onOnce, double interval = 0, int count = 0,
                              const base::Function& onComplete = nullptr);
  // Over the sprite itself when no target is given.
  std::shared_ptr<kq::Tween> Tween(std::vector<base::Value> targets = {});

 private:
  // Children that are sprites and not destroyed, as they stand now: callbacks may change the tree.
  std::vector<std::shared_ptr<Sprite3D>> SpriteChildren() const;
  std::vector<std::shared_ptr<IRunnable>>& Runnables();

  base::Ref<engine::SceneObject> _gameObject;
  base::Ref<engine::Transform> _transform;
  bool _isDestroyed = false;
  bool _isIndexHosting = true;
  uint32_t displayID = 0;
  // Empty once destroyed, when binding fails.
  std::optional<std::vector<std::shared_ptr<IRunnable>>> runnableCaches{std::in_place};
};

}  // namespace kq::ulib
