/*
 * Rolls dice to numbers chosen beforehand by letting the physics run freely and correcting the
 * faces afterwards. RollDice readies dice and spawn points, Simulate fills one recording per dice,
 * TopAxis reads how each rig landed, and PlaySimAnim turns the bodies and starts Playback, which
 * hands each fixed step to PlayStep. Spawn points, dice and recordings are matched by index, so
 * their lists must keep the same order. Init has to run before a throw, since it fills the first
 * two. A new throw stops a running playback before it resets the dice and records again.
 */
#include "game/dice/dice_scene_controller.h"

#include <cmath>
#include <limits>

#include "platform/base/data/random.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/text/format.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/templates.h"

namespace Game {

using engine::Quaternion;
using engine::Vector3;

namespace {

// To the nearest integer, halves to the even one; NaN is 0 and the rest is held within an int.
int RoundToInt(float value) {
  // The limits are tested before the cast, because casting a float outside int's range is
  // undefined. 2147483520 is the largest float below 2^31.
  if (std::isnan(value)) return 0;
  const float rounded = std::nearbyint(value);
  if (rounded >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (rounded <= -2147483648.0f) return std::numeric_limits<int>::min();
  return int(rounded);
}

// Both helpers rest on the enum's order, with the two ends of an axis side by side: value 3 is odd
// and halves to 1, so it is negative Y.
bool IsPositive(DiceAxisType axis) { return int(axis) % 2 == 0; }
int PairOf(DiceAxisType axis) { return int(axis) / 2; }  // 0 X, 1 Y, 2 Z

// Calls a callback that is called once: it is taken out first, so that a throw started inside it
// keeps the callbacks it was given, and released afterwards even when it fails.
void CallOnce(base::Function& slot) {
  base::Function callback = std::move(slot);
  slot = {};
  base::ScopeExit release([&] {
    // If the callback put itself back into the slot while running, the slot still needs it, so it
    // is not released.
    if (!(callback == slot)) callback.Release();
  });
  callback();
}

// A whole number as a script's table holds it, as text or number; anything else is refused.
int ParseWhole(const base::Value& value) {
  std::string text = value.ToString();
  size_t begin = text.find_first_not_of(" \t\r\n"), end = text.find_last_not_of(" \t\r\n");
  std::string_view digits =
      begin == std::string::npos ? "" : std::string_view(text).substr(begin, end - begin + 1);
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  long long number = 0;
  bool valid = !digits.empty();
  for (char c : digits) {
    // The size test comes before the multiplication, so long digit strings cannot overflow number.
    // The int range is checked after the sign is applied: -2147483648 passes, 2147483648 is
    // refused.
    if (c < '0' || c > '9' || number > 1LL << 32) {
      valid = false;
      break;
    }
    number = number * 10 + (c - '0');
  }
  if (negative) number = -number;
  if (!valid || number > std::numeric_limits<int>::max() ||
      number < std::numeric_limits<int>::min())
    throw base::ArgumentError(base::Format("\"{0}\" is not a whole number of a dice", text));
  return int(number);
}

}  // namespace

// Opposite faces add up to seven: 4 and 3 on X, 5 and 2 on Y, 1 and 6 on Z.
DiceSceneController::DiceSceneController()
    : _diceNumMap{{DiceAxisType::PositiveX, 4}, {DiceAxisType::NegativeX, 3},
                  {DiceAxisType::PositiveY, 5}, {DiceAxisType::NegativeY, 2},
                  {DiceAxisType::PositiveZ, 1}, {DiceAxisType::NegativeZ, 6}} {}

// Automatic stepping is off because Simulate advances the physics itself, many steps within one
// call. gravityY is a magnitude; the minus sign points it down.
void DiceSceneController::OnWake() {
  engine::Physics::SetAutoSimulation(false);
  engine::Physics::SetGravity({0, -gravityY, 0});
}

void DiceSceneController::DestroyDice() {
  StopSimAnim();
  _dicePhysicAnims.clear();
  for (auto& dice : _diceControllerList)
    if (dice) engine::DestroyNow(base::Value(base::Ref<engine::SceneObject>(&dice->Owner())));
  for (auto& shadow : _diceShadowList)
    if (shadow) engine::DestroyNow(base::Value(base::Ref<engine::SceneObject>(&shadow->Owner())));
  _diceControllerList.clear();
  _diceShadowList.clear();
}

void DiceSceneController::Init() {
  DestroyDice();
  _spawnPoints.clear();
  if (!spawnPointsTrans) return;
  for (int i = 0; i < spawnPointsTrans->ChildCount(); ++i) {
    auto point = spawnPointsTrans->Child(i).Owner().GetComponent<DiceSpawnPoint>(
        engine::SceneObject::Search::Self, true);
    if (!point) continue;
    point->canChangeMesh = i == 1;
    _spawnPoints.push_back(point);
  }
  if (dicePrefabs.empty()) return;
  for (size_t i = 0; i < _spawnPoints.size(); ++i) {
    const auto& prefab = dicePrefabs[i % dicePrefabs.size()];
    if (!prefab) continue;
    auto dice = engine::Instantiate(*prefab, &GetTransform());
    dice->SetName(base::Format("Dice_{0}", int(i)));
    dice->GetTransform().SetPosition(_spawnPoints[i]->GetTransform().Position());
    dice->GetTransform().SetEulerAngles(_spawnPoints[i]->initRotation);
    auto controller = dice->GetComponent<DiceController>();
    if (!controller) continue;
    _diceControllerList.push_back(controller);
    controller->SetColliderEnable(false);
    controller->SetHitBottomCallback(
        [self = base::Ref<DiceSceneController>(this)](DiceController& hit) {
          if (self) self->OnHitBottom(hit);
        });
  }
}

void DiceSceneController::SetCollisionCallback(base::Function callback) {
  _luaCollisionCallback = std::move(callback);
}

void DiceSceneController::SetCollisionCallback(std::function<void(DiceController&)> callback) {
  _collisionCallback = std::move(callback);
}

void DiceSceneController::MakeShadows() {
  if (!shadowPrefab || _diceShadowList.size() == _diceControllerList.size()) return;
  for (auto& shadow : _diceShadowList)
    if (shadow) engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&shadow->Owner())));
  _diceShadowList.clear();
  for (auto& dice : _diceControllerList) {
    auto shadow = engine::Instantiate(*shadowPrefab, &GetTransform());
    auto follow = shadow->GetComponent<DiceFollow>();
    if (!follow) continue;
    follow->target = dice ? &dice->GetTransform() : nullptr;
    _diceShadowList.push_back(follow);
  }
}

void DiceSceneController::ResetDiceState() {
  for (size_t i = 0; i < _spawnPoints.size() && i < _diceControllerList.size(); ++i) {
    auto& dice = _diceControllerList[i];
    const auto& point = _spawnPoints[i];
    if (!dice || !point) continue;
    dice->Reset();
    dice->GetTransform().SetPosition(point->GetTransform().Position());
    dice->GetTransform().SetEulerAngles(point->initRotation);
  }
}

float DiceSceneController::SimAndPlay(bool rand, std::optional<std::vector<int>> rollNum) {
  auto& random = base::Random::Shared();
  if (!rollNum) {
    rollNum.emplace();
    for (size_t i = 0; i < _diceControllerList.size(); ++i) rollNum->push_back(random.Range(1, 7));
  }
  const bool isSpec = random.Range(0, 10) > 5;
  const bool exchangeParam = random.Range(0, 10) > 5;
  return RollDice(*rollNum, rand, nullptr, nullptr, isSpec, exchangeParam);
}

float DiceSceneController::LuaRollDice(const base::Table& diceValueList,
                                       base::Function normalcallback, base::Function dustcallback,
                                       bool isSpec, bool exchangeParam) {
  std::vector<int> values;
  // The values are all read before RollDice is called, so a refused one throws while dice and
  // playback are still untouched.
  for (const base::Value& value : diceValueList.Elements()) values.push_back(ParseWhole(value));
  return RollDice(std::move(values), true, std::move(normalcallback), std::move(dustcallback),
                  isSpec, exchangeParam);
}

float DiceSceneController::RollDice(std::vector<int> rollNum, bool rand,
                                    base::Function normalcallback, base::Function dustcallback,
                                    bool isSpec, bool exchangeParam) {
  if (exchangeParam && _spawnPoints.size() >= 2 && _spawnPoints[0] && _spawnPoints[1]) {
    // The copy is needed because the first ApplyParam overwrites point 0. The exchange is made on
    // the points themselves, so the next throw that asks for it swaps them back.
    const DiceSpawnPointParam first(*_spawnPoints[0]);
    _spawnPoints[0]->ApplyParam(*_spawnPoints[1]);
    _spawnPoints[1]->ApplyParam(first);
  }
  for (size_t i = 0; i < _diceControllerList.size(); ++i) {
    auto& dice = _diceControllerList[i];
    if (!dice) continue;
    dice->SetColliderEnable(true);
    const bool special =
        isSpec && i < _spawnPoints.size() && _spawnPoints[i] && _spawnPoints[i]->canChangeMesh;
    if (auto mesh = dice->rig ? dice->rig->Owner().GetComponent<engine::MeshCollider>() : nullptr)
      mesh->SetSharedMesh(special ? specMesh : baseMesh);
  }
  _normalCallback = std::move(normalcallback);
  _dustCallback = std::move(dustcallback);
  StopSimAnim();
  ResetDiceState();
  MakeShadows();

  const float step = engine::Time::FixedDelta();
  // Caps the simulation at ten seconds of physics time: 500 steps of 0.02 s.
  const int limit = RoundToInt(10.0f / step);
  _dicePhysicAnims.clear();
  for (size_t i = 0;
       i < _diceControllerList.size() && i < rollNum.size() && i < _spawnPoints.size(); ++i) {
    auto& dice = _diceControllerList[i];
    // Stopping at the first gap, rather than skipping it, keeps recording i, spawn point i and
    // dice i together, which Simulate, Throw and AllStopped count on.
    if (!dice || !_spawnPoints[i]) break;
    _dicePhysicAnims.emplace_back(dice, ConvertNumToAxis(rollNum[i]));
    _spawnPoints[i]->isShot = false;
    _spawnPoints[i]->remainTime = _spawnPoints[i]->delay;
    dice->rig->SetVelocity({});
    dice->rig->SetAngularVelocity({});
    dice->Owner().SetActive(false);
  }
  int steps = 0;
  Simulate(rand, limit, steps);
  // The resting pose has to be read here, because PlaySimAnim puts the rigs back at their spawn
  // points.
  for (auto& anim : _dicePhysicAnims)
    if (anim.diceController) anim.lastAxisType = TopAxis(anim.diceController->rig->GetTransform());
  PlaySimAnim();
  return step * float(steps) * aniSpeed;
}

// Each pass throws the dice that are due, records the poses and then steps the physics, so frame 0
// is the starting pose. Waiting dice are recorded too, which keeps a pose for each step in their
// lists. With a step of 0.02 s, a delay of 0.04 s leads to a throw in pass 2, counted from 0. At
// least one pass is made.
void DiceSceneController::Simulate(bool rand, int limit, int& steps) {
  const float step = engine::Time::FixedDelta();
  do {
    for (size_t i = 0; i < _dicePhysicAnims.size(); ++i) {
      auto& anim = _dicePhysicAnims[i];
      auto& point = *_spawnPoints[i];
      if (!anim.diceController) continue;
      if (!point.isShot && point.remainTime <= 0) Throw(i, rand);
      const auto& rig = anim.diceController->rig->GetTransform();
      anim.frames.push_back(
          std::make_unique<DicePhysicAnimFrameTransform>(steps, rig.Position(), rig.Rotation()));
      point.remainTime -= step;
    }
    engine::Physics::Simulate(step);
    ++steps;
  } while (steps < limit && !AllStopped());
}

// With rand, the dice is turned by a random offset just to read a new forward direction from it;
// the next SetEulerAngles restores the set starting rotation, so the offset changes the direction
// and not the pose. Normalising leaves the strength to throwForce and angularForce.
void DiceSceneController::Throw(size_t i, bool rand) {
  auto& dice = *_dicePhysicAnims[i].diceController;
  auto& point = *_spawnPoints[i];
  dice.Owner().SetActive(true);
  point.isShot = true;
  auto& transform = dice.GetTransform();
  Vector3 direction = point.GetTransform().Forward().Normalized();
  if (rand) {
    auto& random = base::Random::Shared();
    Vector3 angles;
    for (int axis = 0; axis < 3; ++axis)
      angles[axis] = random.Range(MinRandRotation[axis], MaxRandRotation[axis]);
    transform.SetEulerAngles(point.GetTransform().EulerAngles() + angles);
    direction = transform.Forward().Normalized();
  }
  transform.SetEulerAngles(point.initRotation);
  dice.rig->AddForce(direction * point.throwForce);
  dice.rig->SetAngularVelocity(point.angular.Normalized() * point.angularForce);
}

// A dice waiting for its delay may look at rest, so isShot is asked as well. With nothing recorded
// the answer is true.
bool DiceSceneController::AllStopped() const {
  for (size_t i = 0; i < _diceControllerList.size() && i < _dicePhysicAnims.size(); ++i) {
    const auto& dice = _diceControllerList[i];
    if (!dice || !dice->IsStop() || !_spawnPoints[i]->isShot) return false;
  }
  return true;
}

// The last recorded index is taken as the step of the landing, since Simulate records the pose
// before it steps the physics. Smoke and collision share that index, so indices never fall along
// the list.
void DiceSceneController::OnHitBottom(DiceController& dice) {
  for (auto& anim : _dicePhysicAnims) {
    if (anim.diceController.Get() != &dice) continue;
    const int index = anim.frames.empty() ? 0 : anim.frames.back()->index;
    anim.frames.push_back(std::make_unique<DicePhysicAnimFrameSmoke>(index));
    anim.frames.push_back(std::make_unique<DicePhysicAnimFrameCollision>(index));
    return;
  }
}

DiceAxisType DiceSceneController::TopAxis(const engine::Transform& transform) {
  const Vector3 right = transform.Right(), up = transform.Up(), forward = transform.Forward();
  const float a = std::abs(right.y), b = std::abs(up.y), c = std::abs(forward.y);
  if (a > b && a > c) return right.y > 0 ? DiceAxisType::PositiveX : DiceAxisType::NegativeX;
  if (b > a && b > c) return up.y > 0 ? DiceAxisType::PositiveY : DiceAxisType::NegativeY;
  return forward.y > 0 ? DiceAxisType::PositiveZ : DiceAxisType::NegativeZ;
}

// The quarter turns are given for two ends of the same sign; differing signs reverse them. With +X
// on top and +Y wanted, the body turns -90 degrees about Z, which brings +Y to where +X was: the
// dice landed with 4 up and shows 5.
void DiceSceneController::FlipDiceToNum(DiceController& dice, DiceAxisType current,
                                        DiceAxisType wanted) {
  if (!dice.diceBody) return;
  if (current == wanted) return dice.diceBody->SetLocalRotation({});
  float sign = IsPositive(current) ? 1.0f : -1.0f;
  if (!IsPositive(wanted)) sign = -sign;
  const int from = PairOf(current), to = PairOf(wanted);
  Vector3 euler;
  if (from == to) {
    // A half turn about either of the other two axes reaches the opposite face; the pick varies
    // how the side faces lie.
    const bool high = base::Random::Shared().Range(1, 10) >= 5;
    const Vector3 opposite[3][2] = {
        {{0, 0, 180}, {0, 180, 0}}, {{0, 0, 180}, {180, 0, 0}}, {{180, 0, 0}, {0, 180, 0}}};
    euler = opposite[from][high];
  } else {
    // Row: the current axis's pair; column: the wanted one's.
    const Vector3 quarter[3][3] = {{{}, {0, 0, -90}, {0, 90, 0}},
                                   {{0, 0, 90}, {}, {-90, 0, 0}},
                                   {{0, -90, 0}, {90, 0, 0}, {}}};
    euler = quarter[from][to];
  }
  dice.diceBody->SetLocalRotation(Quaternion::Euler(euler * sign));
}

void DiceSceneController::DicePlayAnimation(const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size() && i < _diceControllerList.size(); ++i)
    if (_diceControllerList[i]) _diceControllerList[i]->PlayAnimation(names[i]);
}

// ResetDiceState clears the body's turn, so the flips have to come after it and before the routine
// starts.
void DiceSceneController::PlaySimAnim() {
  StopSimAnim();
  _curSimAnimIndex = 0;
  ResetDiceState();
  for (auto& anim : _dicePhysicAnims)
    if (anim.diceController)
      FlipDiceToNum(*anim.diceController, anim.lastAxisType, anim.wantToBeAxisType);
  _diceAnimRoutine = StartRoutine(Playback());
}

// Stopping does not call the normal callback, which stays in its slot until a later playback ends
// or RollDice replaces it.
void DiceSceneController::StopSimAnim() {
  _diceAnimRoutine.Stop();
  _diceAnimRoutine = {};
}

void DiceSceneController::PlayDiceHideAnim() {
  StopSimAnim();
  ResetDiceState();
}

// The first dice's recording sets the length for all: 200 entries at an aniSpeed of 1.5 play over
// 300 fixed steps. With no recordings it goes straight to the normal callback.
engine::Routine DiceSceneController::Playback() {
  if (!_dicePhysicAnims.empty()) {
    const int frames = int(_dicePhysicAnims.front().frames.size());
    const int total = RoundToInt(aniSpeed * float(frames));
    if (total <= 0) co_return;
    while (_curSimAnimIndex < total) {
      PlayStep(total, frames);
      co_await engine::NextFixedStep();
    }
    ResetDiceState();
    for (auto& dice : _diceControllerList)
      if (dice) dice->SetColliderEnable(false);
  }
  if (_normalCallback) CallOnce(_normalCallback);
}

// Turns playback time into a place n in the recording: step 150 of 300 is 0.5, and a curve value
// of 0.5 with 200 entries gives 100. The clamp covers curves that leave 0 to 1 and lists of
// different lengths.
void DiceSceneController::PlayStep(int total, int frames) {
  const float fraction = float(_curSimAnimIndex) / float(total);
  for (auto& anim : _dicePhysicAnims) {
    if (!anim.diceController) continue;
    auto& dice = *anim.diceController;
    auto& list = anim.frames;
    const int n =
        std::clamp(RoundToInt(aniCurve.Evaluate(fraction) * float(frames)), 0, int(list.size()));
    // Poses passed over may be dropped, but a landing that the curve jumped past still has to
    // happen, so it is run now.
    for (int k = 0; k < n; ++k) {
      auto& frame = *list[k];
      if (!frame.isExecuted() && !dynamic_cast<DicePhysicAnimFrameTransform*>(&frame))
        RunFrame(frame, dice);
    }
    // Landings lengthen the list, so an entry's index is at most its position and the search can
    // start at n. With one landing in step 3 the indices run 0 1 2 3 3 3 4, and n = 4 finds its
    // pose at position 6.
    for (size_t k = size_t(n); k < list.size(); ++k) {
      if (list[k]->index > n) break;
      if (list[k]->index == n) RunFrame(*list[k], dice);
    }
  }
  ++_curSimAnimIndex;
}

// CallOnce empties the slot, so the dust callback goes with the first smoke, whichever dice raised
// it.
void DiceSceneController::RunFrame(DicePhysicAnimFrame& frame, DiceController& dice) {
  frame.Execute(*this, dice);
  if (dynamic_cast<DicePhysicAnimFrameSmoke*>(&frame) && _dustCallback) CallOnce(_dustCallback);
}

int DiceSceneController::ConvertAxisToNum(DiceAxisType axis) const {
  for (const auto& [key, value] : _diceNumMap)
    if (key == axis) return value;
  throw base::ArgumentError(base::Format("no face lies on the axis {0}", int(axis)));
}

DiceAxisType DiceSceneController::ConvertNumToAxis(int num) const {
  for (const auto& [key, value] : _diceNumMap)
    if (value == num) return key;
  return DiceAxisType::PositiveY;
}

void DiceSceneController::GenerateSmoke(Vector3 position, const std::string& name) {
  if (!smokePrefab) return;
  auto smoke = engine::Instantiate(*smokePrefab, &GetTransform());
  smoke->GetTransform().SetPosition(position);
  smoke->GetTransform().SetSiblingIndex(0);
  smoke->SetName(name);
}

void DiceSceneController::OnDiceCollision(DiceController& dice) {
  // The reference is tested again before the second callback, because the script's one may have
  // destroyed the dice.
  const base::Ref<DiceController> keep(&dice);
  if (_luaCollisionCallback) _luaCollisionCallback(keep);
  if (_collisionCallback && keep) _collisionCallback(*keep);
}

}  // namespace Game
