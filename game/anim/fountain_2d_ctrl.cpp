/*
 * Play instantiates objects in a container and gives each a chain of three legs: inject, landing
 * and collect. Advance steps the current leg, writes its result to the transform, follows
 * `nextState` when a leg is done and destroys the object after the last. The first two legs are in
 * the container's space, while the collect leg's end and control points are in this component's
 * space. `_playing` spans overlapping plays: the canvases are raised when it turns true and
 * removed when the table runs empty.
 */
#include "game/anim/fountain_2d_ctrl.h"

#include <cmath>

#include "game/anim/flight.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/ui/canvas.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

void Fountain2DCtrl::OnWake() { _layerInt = LayerNumber(_layer); }

void Fountain2DCtrl::OnEnable() {
  // Disabling does not clear the flag, so a play cut short by it resumes here with its objects
  // intact.
  if (_playing) return;
  const auto live = std::move(_stateDict);
  _stateDict.clear();
  for (const auto& [object, state] : live) {
    if (object) engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&object->Owner())));
  }
}

void Fountain2DCtrl::OnDestroy() {
  _stateDict.clear();
  Framework::LuaFunctionHelper::Dispose(_onFirstReach);
  Framework::LuaFunctionHelper::Dispose(_onComplete);
  _onFirstReach = _onComplete = nullptr;
}

void Fountain2DCtrl::OnUpdate() {
  if (_playing) Advance(engine::Time::Delta() * timeScale);
}

base::Vector3 Fountain2DCtrl::LocalPointOf(const base::Ref<engine::Transform>& transform) const {
  if (!transform) return {};
  // A direct child's local position is already in this component's space; other transforms go
  // through world space. A null one counts as the origin.
  if (transform->Parent().Get() == &Owner().GetTransform()) return transform->LocalPosition();
  return Owner().GetTransform().InverseTransformPoint(transform->Position());
}

void Fountain2DCtrl::Play(const std::vector<int>& countList,
                          const base::Ref<engine::SceneObject>& parent, base::Vector3 collectPos) {
  if (!_object) throw base::Error("Fountain2DCtrl has no object template");
  const base::Ref<engine::Transform> container = &parent->GetTransform();  // throws when gone
  const base::Vector3 collectLocal = Owner().GetTransform().InverseTransformPoint(collectPos);
  for (int kind = 0; kind < int(countList.size()); ++kind) {
    for (int i = 0; i < countList[kind]; ++i) MakeObject(kind, container, collectPos, collectLocal);
  }
  // A play that joins a running one finds the canvases raised and leaves `_firstReached` alone, so
  // `_onFirstReach` is called once for the whole joined run.
  if (!_playing) {
    for (const auto& raised : _downObjs) {
      if (!raised) continue;
      auto canvas = raised->GetComponent<engine::Canvas>();
      if (!canvas) canvas = raised->AddComponent<engine::Canvas>();
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(_downLayer);
    }
    _firstReached = false;
  }
  _playing = true;
  // Applies the first positions at once. When nothing is flying and the counts make no objects,
  // this also ends the play and calls `_onComplete` before Play returns.
  Advance(0);
}

void Fountain2DCtrl::MakeObject(int kind, const base::Ref<engine::Transform>& container,
                                base::Vector3 collectPos, base::Vector3 collectLocal) {
  const auto object = engine::Instantiate(*_object, container);
  PutOnLayer(*object, _layerInt, kind < int(_materials.size()) ? _materials[kind] : nullptr);
  auto group = object->GetComponent<engine::SortingGroup>();
  if (!group) group = object->AddComponent<engine::SortingGroup>();
  // The same order as the raised canvases get. The collect leg removes the group when the object
  // changes parent.
  group->sortingOrder = _downLayer;
  auto& transform = object->GetTransform();
  transform.SetParent(container, false);
  if (initRotation) TurnRandomlyAboutUp(transform);

  auto inject = std::make_shared<FountainState>();
  const float scale = _startScale.Random();
  const float x = _injectDistance.Random();
  const float y = _injectHeight.Random();
  const float spin = _rotationSpeed.Random() * RandomSense();
  inject->delay = _injectDelay.Random();
  inject->endPosition = {x, y, 0};
  inject->duration = _injectDuration;
  inject->curve = _injectCurve;
  inject->rotationSpeed = {0, spin, 0};
  inject->startScale = inject->endScale = scale;

  auto landing = std::make_shared<FountainState>();
  // The object lands further out on the side it was thrown to: x = -30 with a landing distance of
  // 20 gives -(30 + 20) = -50. An x of 0 counts as right.
  const float side = x < 0 ? -1.0f : 1.0f;
  landing->startPosition = inject->endPosition;
  landing->endPosition = {side * (std::abs(x) + _landingDistance.Random()), _landingDepth.Random(),
                          0};
  landing->duration = _landingDuration;
  landing->curve = _landingCurve;
  landing->rotationSpeed = inject->rotationSpeed;
  landing->startScale = landing->endScale = inject->endScale;

  // Chosen once, from the world position the object has before a leg has moved it, so the random
  // throw to either side has no influence.
  const auto& chosen = transform.Position().x < collectPos.x ? _bezierPoints : _bezierPointsRight;
  std::vector<base::Vector3> points;
  points.reserve(chosen.size());
  // Converted now, so control points that move during the flight do not bend the path.
  for (const auto& point : chosen) points.push_back(LocalPointOf(point));
  auto collect = std::make_shared<CollectState>(
      &transform, &Owner().GetTransform(), std::move(points),
      _jumpLayerPos ? _jumpLayerPos->LocalPosition() : base::Vector3{});
  collect->startPosition = landing->endPosition;
  collect->endPosition = collectLocal;
  collect->duration = _collectDuration;
  collect->delay = _collectDelay;
  collect->curve = _collectCurve;
  collect->rotationSpeed = inject->rotationSpeed;
  collect->startScale = landing->endScale;
  collect->endScale = _endScale.Random();

  inject->nextState = landing;
  landing->nextState = collect;
  _stateDict.emplace_back(&transform, inject);
  // Hidden until Advance finds its leg moving, so objects waiting out their inject delay do not
  // pile up visibly at the origin.
  object->SetActive(false);
}

void Fountain2DCtrl::Advance(float deltaTime) {
  std::vector<size_t> completed;
  for (size_t i = 0; i < _stateDict.size(); ++i) {
    auto& [object, state] = _stateDict[i];
    if (!object) continue;
    state->Update(deltaTime);
    object->SetLocalPosition(state->position);
    object->SetLocalScale({state->scale, state->scale, state->scale * _thickness});
    object->SetLocalRotation(object->LocalRotation() *
                             base::Quaternion::Euler(state->rotationSpeed));
    if (state->Moving() && !object->Owner().IsActive()) object->Owner().SetActive(true);
    if (state->IsCompleted()) completed.push_back(i);
  }
  bool firstArrival = false;
  for (const size_t i : completed) {
    auto& [object, state] = _stateDict[i];
    if (state->nextState) {
      state = state->nextState;
      continue;
    }
    engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&object->Owner())));
    object = nullptr;
    if (!_firstReached) firstArrival = _firstReached = true;
  }
  // Erased only after the loop, because `completed` holds indices into this table.
  std::erase_if(_stateDict, [](const auto& entry) { return !entry.first; });
  if (firstArrival) {
    // `_playing` is still true here, so a Play from this callback joins the run, and its objects
    // keep the check below from ending it.
    const auto callee = _onFirstReach;
    Framework::LuaFunctionHelper::Call(callee);
  }
  if (!_playing || !_stateDict.empty()) return;
  // The flag and the canvases are dealt with before `_onComplete` is called, so that a Play made
  // by it starts from rest and raises the canvases again.
  _playing = false;
  for (const auto& raised : _downObjs) {
    if (!raised) continue;
    if (const auto canvas = raised->GetComponent<engine::Canvas>()) {
      engine::DestroyNow(base::Value(canvas));
    }
  }
  const auto callee = _onComplete;
  Framework::LuaFunctionHelper::Call(callee);
}

}  // namespace Game
