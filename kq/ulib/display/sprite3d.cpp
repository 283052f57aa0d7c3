/*
 * Keeps the node tree and the scene's transforms in step, and ties timers and tweens to a sprite's
 * time on stage. A change to the children goes through Node first, and the transforms follow its
 * result, with RefreshIndex putting the hosted ones in child order. Attaching a child compares its
 * on-stage state before and after and sends OnShow or OnHide down the tree, which resume or pause
 * what BindRunnable has gathered. Destroy is the one-way end and leaves a sprite without object,
 * children or runnables.
 */
#include "kq/ulib/display/sprite3d.h"

#include <algorithm>
#include <atomic>

#include "kq/timer/timer.h"
#include "kq/tween/tween.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "platform/base/system/global.h"

namespace kq::ulib {
namespace {

struct SpriteCounters {
  int seed = 0;
};

// Counts the C++ sprites, not their scene objects: a sprite destroyed but still held somewhere
// stays in the count, which is how a leak shows.
std::atomic<int> live{0};

std::string NextName() {
  return "Sprite3D" + std::to_string(++base::Global<SpriteCounters>().seed);
}

}  // namespace

// The other constructors delegate here, so a sprite is counted once, matching the one decrease in
// the destructor.
Sprite3D::Sprite3D(base::Ref<engine::SceneObject> object, bool isIndexHosting)
    : _gameObject(std::move(object)), _isIndexHosting(isIndexHosting) {
  if (_gameObject) _transform = &_gameObject->GetTransform();
  ++live;
}

Sprite3D::Sprite3D(const base::Ref<engine::Transform>& transform, bool isIndexHosting)
    : Sprite3D(transform ? base::Ref<engine::SceneObject>(&transform->Owner()) : nullptr,
               isIndexHosting) {}

Sprite3D::Sprite3D(const std::optional<std::string>& name, bool isIndexHosting)
    : Sprite3D(engine::SceneObject::Create(name ? *name : NextName()), isIndexHosting) {}

Sprite3D::Sprite3D(bool isIndexHosting) : Sprite3D(std::optional<std::string>(), isIndexHosting) {}

Sprite3D::~Sprite3D() { --live; }

int Sprite3D::LiveCount() { return live; }

engine::Transform& Sprite3D::RequireTransform() const { return *_transform; }

engine::SceneObject& Sprite3D::RequireObject() const { return *_gameObject; }

std::shared_ptr<Node> Sprite3D::AddChildAt(const std::shared_ptr<Node>& child, int index) {
  const auto sprite = std::dynamic_pointer_cast<Sprite3D>(child);
  // A destroyed sprite has no object to place children under, and nothing would end them.
  if (!sprite || _isDestroyed) return nullptr;
  // Must be read before the node is attached, which changes the root this answer comes from.
  const bool wasOnStage = sprite->IsOnStage();
  if (!Node::AddChildAt(child, index)) return nullptr;
  if (sprite->_isIndexHosting) {
    if (sprite->_transform && _transform) sprite->_transform->SetParent(_transform, false);
    RefreshIndex();
  }
  // Telling this sprite reaches the child through its children, and its other children too.
  if (sprite->IsOnStage() != wasOnStage) {
    // Overrides must bear repeats, as siblings already shown get OnShow again. A move from one
    // place on stage to another sends nothing.
    if (wasOnStage) {
      OnHide();
    } else {
      OnShow();
    }
  }
  return child;
}

std::shared_ptr<Node> Sprite3D::RemoveChildAt(int index) {
  auto removed = Node::RemoveChildAt(index);
  const auto* sprite = dynamic_cast<Sprite3D*>(removed.get());
  // Without this the object would stay under the old parent's transform. When there is no root
  // there is no lounge either, and the transform stays put.
  if (sprite && sprite->_isIndexHosting && sprite->_transform) {
    if (const auto root = UtilEngine::GetRoot()) {
      sprite->_transform->SetParent(root->Lounge(), false);
    }
  }
  return removed;
}

std::shared_ptr<Node> Sprite3D::SetChildIndex(const Node* child, int index) {
  auto moved = Node::SetChildIndex(child, index);
  const auto* sprite = dynamic_cast<const Sprite3D*>(moved.get());
  if (sprite && sprite->_isIndexHosting) RefreshIndex();
  return moved;
}

// Moves only what is out of place, so that adding at the end costs no pass over the siblings.
void Sprite3D::RefreshIndex() {
  // Counts hosted children only: with A hosted, B not and C hosted, A gets 0 and C gets 1. Going
  // upwards, a move among siblings leaves the settled positions alone: for children C, A, B over
  // transforms in the order A, B, C, C goes to 0 and the other two are then found in place.
  int position = 0;
  for (int i = 0; i < NumChildren(); ++i) {
    const auto* sprite = dynamic_cast<Sprite3D*>(GetChildAt(i).get());
    if (!sprite || !sprite->_isIndexHosting || !sprite->_transform) continue;
    engine::Transform& transform = *sprite->_transform;
    const auto parent = transform.Parent();
    // The range test has to precede Child(position). The transform's own parent is asked, not this
    // sprite's transform, since a stage keeps hosted children under its canvas.
    if (!parent || position >= parent->ChildCount() || &parent->Child(position) != &transform) {
      transform.SetSiblingIndex(position);
    }
    ++position;
  }
}

std::vector<std::shared_ptr<Sprite3D>> Sprite3D::SpriteChildren() const {
  std::vector<std::shared_ptr<Sprite3D>> sprites;
  sprites.reserve(static_cast<size_t>(NumChildren()));
  for (int i = 0; i < NumChildren(); ++i) {
    if (auto sprite = std::dynamic_pointer_cast<Sprite3D>(GetChildAt(i))) {
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

// Both walks go over copies and skip what a callback destroyed on the way.
void Sprite3D::OnShow() {
  if (runnableCaches) {
    const auto runnables = *runnableCaches;
    for (const auto& runnable : runnables) runnable->Resume();
  }
  for (const auto& child : SpriteChildren()) {
    if (!child->_isDestroyed) child->OnShow();
  }
}

void Sprite3D::OnHide() {
  for (const auto& child : SpriteChildren()) {
    if (!child->_isDestroyed) child->OnHide();
  }
  if (runnableCaches) {
    const auto runnables = *runnableCaches;
    for (const auto& runnable : runnables) runnable->Pause();
  }
}

void Sprite3D::OnDestroy() {
  if (!runnableCaches) return;
  // The list is taken away before anything is stopped, so a callback that tries to bind something
  // new gets the error from Runnables() and cannot change the list being walked.
  const auto runnables = std::move(*runnableCaches);
  runnableCaches.reset();
  for (const auto& runnable : runnables) runnable->Stop(false);
}

bool Sprite3D::IsOnStage() { return dynamic_cast<ulib::Root*>(&Root()) != nullptr; }

void Sprite3D::SetIndexHosting(bool hosting) {
  if (hosting == _isIndexHosting) return;
  _isIndexHosting = hosting;
  if (!hosting) return;
  // Re-adding at the same index runs the parent's own AddChildAt, which places the transform, in a
  // stage under its canvas. The flag must be set by then, or the transform would be passed over.
  // Switching hosting off leaves the transform where it is.
  if (auto* parent = dynamic_cast<Sprite3D*>(Parent())) {
    parent->AddChildAt(base::Shared(this), parent->GetChildIndex(this));
  }
}

void Sprite3D::Destroy() {
  if (_isDestroyed) return;
  // Set before any callback: a second Destroy returns at once, including the one the root makes
  // when a stage leaves it, and AddChildAt takes no more children.
  _isDestroyed = true;
  const auto keep = base::Shared(this);  // callbacks below may drop the last other holder
  OnDestroy();
  // A child whose removal is refused is destroyed all the same.
  for (int i = NumChildren() - 1; i >= 0; --i) {
    // A child's end may take siblings with it: if the last of three also removes the second, one
    // is left, index 1 is skipped and index 0 still gets its turn.
    if (i >= NumChildren()) continue;
    const auto child = std::dynamic_pointer_cast<Sprite3D>(GetChildAt(i));
    if (child) child->Destroy();
  }
  // Comes while the transform is still there, because removal may move it to the lounge; the
  // object is destroyed after that.
  RemoveSelf();
  if (_gameObject) engine::Destroy(base::Value(_gameObject));
  _gameObject = nullptr;
  _transform = nullptr;
  // Nothing can reach a destroyed sprite's events any more; its listeners would only keep what
  // they hold, often the sprite itself, alive.
  RemoveEventListener();
}

std::vector<std::shared_ptr<IRunnable>>& Sprite3D::Runnables() {
  if (!runnableCaches) throw base::Error("the sprite has been destroyed");
  return *runnableCaches;
}

Sprite3D& Sprite3D::BindRunnable(const std::shared_ptr<IRunnable>& runnable) {
  auto& runnables = Runnables();
  if (!runnable) return *this;
  // A stopped runnable never runs again, so a long-lived sprite does not gather them.
  std::erase_if(runnables,
                [&](const auto& bound) { return bound->IsStopped() && bound != runnable; });
  if (std::find(runnables.begin(), runnables.end(), runnable) == runnables.end()) {
    runnables.push_back(runnable);
  }
  // Brings the runnable in line at once: a timer bound off stage waits, paused, until OnShow
  // resumes it.
  if (IsOnStage()) {
    runnable->Resume();
  } else {
    runnable->Pause();
  }
  return *this;
}

// Only forgets the runnable, without stopping or pausing it; from then on the sprite's OnHide and
// Destroy pass it by.
Sprite3D& Sprite3D::unbindRunnable(const IRunnable* runnable) {
  if (runnableCaches) {
    std::erase_if(*runnableCaches, [&](const auto& bound) { return bound.get() == runnable; });
  }
  return *this;
}

std::shared_ptr<Timer> Sprite3D::Later(const base::Function& handler) {
  // Called for its error alone, here and in the three methods below. If the timer were made first,
  // a destroyed sprite would leave one behind that nothing is bound to stop.
  Runnables();
  auto timer = Util::Later(handler);
  BindRunnable(timer);
  return timer;
}

std::shared_ptr<Timer> Sprite3D::Delay(double time, const base::Function& handler) {
  Runnables();
  auto timer = Util::Delay(time, handler);
  BindRunnable(timer);
  return timer;
}

std::shared_ptr<Timer> Sprite3D::Loop(const base::Function& onOnce, double interval, int count,
                                      const base::Function& onComplete) {
  Runnables();
  auto timer = Util::Loop(onOnce, interval, count, onComplete);
  BindRunnable(timer);
  return timer;
}

std::shared_ptr<kq::Tween> Sprite3D::Tween(std::vector<base::Value> targets) {
  Runnables();
  if (targets.empty()) targets.emplace_back(base::Shared(this));
  auto tween = Util::Tween(std::move(targets));
  BindRunnable(tween);
  return tween;
}

}  // namespace kq::ulib
