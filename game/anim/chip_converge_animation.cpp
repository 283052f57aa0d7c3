/*
 * Play sends earlier chips back to the pool, then builds for each new chip a chain of two legs,
 * explode and converge, and stores the chip with its current leg in `_stateDict`. OnUpdate drives
 * Advance, which steps each leg, writes the result to the transform, swaps a finished leg for its
 * successor and recycles chips that have none left. OnWake has to run before Play, because it
 * makes the pool that MakeChip draws from.
 */
#include "game/anim/chip_converge_animation.h"

#include <limits>

#include "game/anim/flight.h"
#include "platform/base/data/random.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

void ChipConvergeAnimation::OnWake() {
  _layerInt = LayerNumber(_layer);
  _chipPool =
      std::make_shared<Framework::GameObjectPool>(_chipTemplate, std::numeric_limits<int>::max());
}

void ChipConvergeAnimation::OnEnable() {
  // Clears chips left hanging by a play that OnDisable stopped. With `_stopOnDisable` false the
  // flag survives, and the flight goes on from where it was.
  if (!_isPlaying) RecycleAll();
}

void ChipConvergeAnimation::OnDisable() {
  if (_isPlaying && _stopOnDisable) _isPlaying = false;
}

void ChipConvergeAnimation::OnDestroy() {
  _stateDict.clear();
  if (_chipPool) _chipPool->Destroy();
  Framework::LuaFunctionHelper::Dispose(_onFirstReach);
  Framework::LuaFunctionHelper::Dispose(_onComplete);
  _onFirstReach = _onComplete = nullptr;
}

void ChipConvergeAnimation::OnUpdate() {
  if (_isPlaying) Advance(engine::Time::Delta() * timeScale);
}

void ChipConvergeAnimation::RecycleAll() {
  const auto live = std::move(_stateDict);
  _stateDict.clear();
  for (const auto& [chip, state] : live) {
    if (chip && _chipPool) _chipPool->Recycle(&chip->Owner());
  }
}

void ChipConvergeAnimation::Play(const std::vector<int>& chipCountList, base::Vector3 startPostion,
                                 base::Vector3 endPosition) {
  // Raised before anything else so that an Advance further up the call stack, whose callback led
  // here, can tell that its play is over.
  ++_plays;
  RecycleAll();
  _startPosition = startPostion;
  _endPosition = endPosition;
  for (int kind = 0; kind < int(chipCountList.size()); ++kind) {
    for (int i = 0; i < chipCountList[kind]; ++i) MakeChip(kind);
  }
  _firstReached = false;
  _isPlaying = true;
  // The zero step puts the chips at their start before the next frame. If the counts make no
  // chips, the table is empty and `_onComplete` is called from inside this call, without
  // `_onFirstReach`.
  Advance(0);
}

void ChipConvergeAnimation::MakeChip(int kind) {
  if (!_chipPool) throw base::Error("ChipConvergeAnimation has no chip template");
  const auto chip = _chipPool->Retrive();
  chip->SetActive(true);  // a new copy of a template that is kept inactive
  // A kind beyond the end of `_materials` passes null, which leaves the renderer's material as it
  // is.
  PutOnLayer(*chip, _layerInt, kind < int(_materials.size()) ? _materials[kind] : nullptr);
  auto& transform = chip->GetTransform();
  transform.SetParent(&Owner().GetTransform(), false);
  if (initRotation) TurnRandomlyAboutUp(transform);

  auto explode = std::make_shared<ChipAnimationState>();
  const base::Vector2 scatter = RandomInsideUnitCircle();
  const float distance = explodeDistance.Random();
  // With the start at the origin, scatter (0.5, -0.5), distance 100 and direction (0, 20, 0), the
  // target is (50, -30, 0).
  const base::Vector3 target = _startPosition +
                               base::Vector3{scatter.x * distance, scatter.y * distance, 0} +
                               explodeDirection;
  const float speed = explodeSpeed.Random();
  const float chipScale = startScale.Random();
  const float spin = rotationSpeed.Random();
  const float sense = RandomSense();
  explode->startPosition = _startPosition;
  explode->endPosition = target;
  // The time follows from the real path length, `explodeDirection` included: 100 units at speed
  // 400 take 0.25 seconds.
  explode->duration = ChipAnimationState::DurationOf(base::Distance(_startPosition, target), speed);
  explode->curve = _explodeCurve;
  explode->rotationSpeed = base::Vector3{0, 1, 0} * (spin * sense);
  explode->startScale = explode->endScale = chipScale;

  auto converge = std::make_shared<ChipAnimationState>();
  converge->startPosition = target;
  converge->endPosition = _endPosition;
  converge->duration =
      ChipAnimationState::DurationOf(base::Distance(target, _endPosition), convergeSpeed.Random());
  converge->delay = convergeDelay;
  converge->curve = _convergeCurve;
  converge->rotationSpeed = explode->rotationSpeed;
  converge->startScale = explode->endScale;
  converge->endScale = endScale.Random();

  explode->nextState = converge;
  // Just the first leg goes into the table; the second is reached through `nextState`, and its
  // clock stands still until then.
  _stateDict.emplace_back(&transform, explode);
}

void ChipConvergeAnimation::Advance(float deltaTime) {
  const uint64_t play = _plays;
  std::vector<size_t> completed;
  for (size_t i = 0; i < _stateDict.size(); ++i) {
    auto& [chip, state] = _stateDict[i];
    if (!chip) continue;
    state->Update(deltaTime);
    chip->SetLocalPosition(state->position);
    chip->SetLocalScale({state->scale, state->scale, state->scale});
    chip->SetLocalRotation(chip->LocalRotation() * base::Quaternion::Euler(state->rotationSpeed));
    if (state->IsCompleted()) completed.push_back(i);
  }
  // Arrivals first leave the table, so that a callback sees the chips that are still flying.
  bool firstArrival = false;
  std::vector<base::Ref<engine::Transform>> arrived;
  // Handled after the stepping loop, by index, so the entries must keep their places until the
  // erase below.
  for (const size_t i : completed) {
    auto& [chip, state] = _stateDict[i];
    if (state->nextState) {
      state = state->nextState;
    } else {
      arrived.push_back(chip);
      chip = nullptr;
      if (!_firstReached) firstArrival = _firstReached = true;
    }
  }
  std::erase_if(_stateDict, [](const auto& entry) { return !entry.first; });
  for (const auto& chip : arrived) {
    if (chip && _chipPool) _chipPool->Recycle(&chip->Owner());
  }
  if (firstArrival) {
    // Called through a local, so a callback that sets a new `_onFirstReach` does not overwrite the
    // function being run.
    const auto callee = _onFirstReach;
    Framework::LuaFunctionHelper::Call(callee);
    // The callback started another play, which has already run its own Advance, so completion is
    // that play's business.
    if (play != _plays) return;
  }
  if (_isPlaying && _stateDict.empty()) {
    // Cleared before the call, so that a Play made by the callback keeps the flag it sets.
    _isPlaying = false;
    const auto callee = _onComplete;
    Framework::LuaFunctionHelper::Call(callee);
  }
}

// Affects chips made afterwards; those in flight keep the scales drawn in MakeChip. Calls with 2
// and then 0.5 bring the ranges back to where they were.
void ChipConvergeAnimation::ScaleChip(float scale) {
  for (RangeFloat* range : {&startScale, &endScale}) {
    range->min *= scale;
    range->max *= scale;
  }
}

}  // namespace Game
