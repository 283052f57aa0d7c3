/*
 * Turns requests into queued tasks and, at each update, starts those whose time has come.
 * StartFlight copies the trail and lets a tweener carry it; its completion calls Arrive, which
 * copies the burst, removes the trail and reports to the registered handler and then to the
 * caller's own. The copies become children of this object and are placed in its local space, which
 * is also how OnEnable finds the ones left over.
 */
#include "game/anim/trail_fly_anim.h"

#include "platform/engine/effects/particle_system.h"
#include "platform/engine/scene/templates.h"
#include "presentation/tween/normalized_tweener.h"
#include "presentation/util/ui_utility.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/util/utility.h"

namespace Game {
namespace {

engine::Curve Line() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

int ChildCount(const engine::SceneObject& object) { return int(object.Children().size()); }

void CheckTexts(size_t positions, size_t texts) {
  if (texts < positions) {
    throw base::Error("TrailFlyAnim: fewer texts than positions (" + std::to_string(texts) +
                      " for " + std::to_string(positions) + ")");
  }
}

}  // namespace

// Only the copies go; tasks still queued stay and start once they are due.
void TrailFlyAnim::OnEnable() {
  const auto children = Owner().Children();
  for (auto* child : children) {
    engine::Destroy(base::Value(base::Ref<engine::SceneObject>(child)));
  }
  if (children.empty()) return;
  const base::Value count(int(children.size()));
  ::Debug::LogFormat("Destroy game objects (count: {0}) in LobbyFuncAnim", base::Args(&count, 1));
}

void TrailFlyAnim::OnDisable() {
  if (ChildCount(Owner()) == 0) return;
  const base::Value count(ChildCount(Owner()));
  ::Debug::LogFormat("Exist {0} game objects in LobbyFuncAnim", base::Args(&count, 1));
}

void TrailFlyAnim::OnDestroy() {
  Framework::LuaFunctionHelper::Dispose(_onFuncOfTypePlayEnd);
  _onFuncOfTypePlayEnd = nullptr;
}

void TrailFlyAnim::AppendTask(base::Vector3 startPos, base::Vector3 endPos, const std::string& data,
                              const base::Function& onEnd) {
  double now = Framework::Utility::GetNowTimestamp();
  // _lastPlayTime may lie ahead of the clock when several tasks wait. Three requests at 1000 with
  // an interval of 0.5 get 1000, 1000.5 and 1001.
  if (now - _lastPlayTime < interval) now = _lastPlayTime + interval;
  _lastPlayTime = now;
  auto task = std::make_shared<LobbyFuncTask>();
  task->startTime = now;
  // Converted when queued, so the path follows this object if it moves before or during the
  // flight.
  task->startPos = Owner().GetTransform().InverseTransformPoint(startPos);
  task->endPos = Owner().GetTransform().InverseTransformPoint(endPos);
  task->trail = startPos.y < endPos.y ? upTrial : downTrail;
  // Trail and burst are fixed when the task is queued, whereas duration is read when the flight
  // starts.
  task->boom = boom;
  base::Ref<TrailFlyAnim> self = this;
  task->onEnd = [self, data, onEnd] {
    if (self) {
      // Copied, so the handler may register another one while it runs.
      const auto told = self->_onFuncOfTypePlayEnd;
      Framework::LuaFunctionHelper::Call(told, data);
    }
    if (onEnd) Framework::LuaFunctionHelper::Call(onEnd);
  };
  _funcTasks.push_back(std::move(task));
}

void TrailFlyAnim::AppendForkTask(base::Vector3 startPos,
                                  const std::vector<base::Vector3>& endPoses,
                                  const std::vector<std::string>& datas,
                                  const base::Function& onEnd) {
  // Checked before the first task is queued, so a short list leaves the queue as it was.
  CheckTexts(endPoses.size(), datas.size());
  if (endPoses.empty()) return Framework::LuaFunctionHelper::Call(onEnd);
  for (size_t i = 0; i < endPoses.size(); ++i) {
    // The last task has the latest start time, and it alone carries onEnd; the others pass null.
    AppendTask(startPos, endPoses[i], datas[i], i + 1 == endPoses.size() ? onEnd : nullptr);
  }
}

void TrailFlyAnim::AppendJoinTask(const std::vector<base::Vector3>& startPoses,
                                  base::Vector3 endPos, const std::vector<std::string>& datas,
                                  const base::Function& onEnd) {
  CheckTexts(startPoses.size(), datas.size());
  if (startPoses.empty()) return Framework::LuaFunctionHelper::Call(onEnd);
  for (size_t i = 0; i < startPoses.size(); ++i) {
    AppendTask(startPoses[i], endPos, datas[i], i + 1 == startPoses.size() ? onEnd : nullptr);
  }
}

void TrailFlyAnim::OnUpdate() {
  if (_funcTasks.empty()) return;
  const double now = Framework::Utility::GetNowTimestamp();
  // Taken out before they start, so that a flight queued meanwhile keeps its place.
  std::vector<std::shared_ptr<LobbyFuncTask>> due;
  std::erase_if(_funcTasks, [&](const auto& task) {
    if (task->startTime > now) return false;
    due.push_back(task);
    return true;
  });
  // Tasks that come due in the same frame start together, in queue order.
  for (const auto& task : due) StartFlight(task);
}

base::Ref<engine::SceneObject> TrailFlyAnim::Spawn(const base::Ref<engine::SceneObject>& original,
                                                   base::Vector3 at) {
  // Without a template, StartFlight arrives at once and Arrive shows no burst.
  if (!original) return nullptr;
  const auto object = engine::Instantiate(*original, &Owner().GetTransform());
  Framework::UIUtility::SetGameObjectLayer(object, LayerNumber(layer));
  object->GetTransform().SetLocalPosition(at);
  object->SetActive(true);
  return object;
}

void TrailFlyAnim::StartFlight(const std::shared_ptr<LobbyFuncTask>& task) {
  const auto trail = Spawn(task->trail, task->startPos);
  if (!trail) return Arrive(task, nullptr);  // nothing to fly: it is there at once
  auto tweener = trail->GetComponent<Framework::NormalizedTweener>();
  if (!tweener) {
    tweener = trail->AddComponent<Framework::NormalizedTweener>();
    // Only a newly added tweener gets these curves; a trail that brings its own tweener keeps the
    // curves set on it.
    tweener->_curveX = tweener->_curveY = tweener->_curveZ = Line();
  }
  tweener->SetType(int(Framework::NormalizedTweener::TweenType::LocalPostion));
  base::Ref<TrailFlyAnim> self = this;
  tweener->OnCompleteCS([self, task, trail] {
    // The component may be gone by the time the tween completes; then nothing is reported.
    if (self) self->Arrive(task, trail);
  });
  tweener->To(task->endPos, duration, 0);
}

// The trail is a copy: the tween whose completion calls this may go with it.
// NOLINTBEGIN(performance-unnecessary-value-param)
void TrailFlyAnim::Arrive(const std::shared_ptr<LobbyFuncTask>& task,
                          base::Ref<engine::SceneObject> trail) {
  // NOLINTEND(performance-unnecessary-value-param)
  if (const auto burst = Spawn(task->boom, task->endPos)) {
    for (const auto& system : burst->GetComponents(engine::ClassOf<engine::ParticleSystem>(),
                                                   engine::SceneObject::Search::Children)) {
      static_cast<engine::ParticleSystem*>(system.Get())->Play();
    }
    StartRoutine(Burst(burst, Framework::UIUtility::GetParticleSystemLifeTime(burst)));
  }
  if (trail) engine::Destroy(base::Value(trail));
  // Called last, so the script's handlers run after the burst has started and the trail has been
  // handed to Destroy.
  if (task->onEnd) task->onEnd();
}

engine::Routine TrailFlyAnim::Burst(base::Ref<engine::SceneObject> burst, float seconds) {
  // A lifetime of 0 or less removes the burst without a wait.
  if (seconds > 0) co_await engine::Seconds(seconds);
  // OnEnable may have destroyed the burst during the wait.
  if (burst) engine::Destroy(base::Value(burst));
}

}  // namespace Game
