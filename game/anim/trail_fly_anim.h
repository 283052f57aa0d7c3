// Flights of the lobby: a trail flies from a start to an end point, where a burst of particles
// plays and then removes itself, and the script hears, with a text it gave, that the flight has
// arrived. Flights queue with start times at least `interval` apart, so that many asked for at
// once leave one after the other. A fork (one start, many ends) and a join (many starts, one end)
// queue one flight each and report after the last.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/graphics/layer_name.h"

namespace Game {

class LobbyFuncTask : public base::Object {
 public:
  double startTime = 0;            // milliseconds since 1970, of the replaceable clock
  base::Vector3 startPos, endPos;  // in the component's space
  std::function<void()> onEnd;     // run when the trail arrives
  base::Ref<engine::SceneObject> trail, boom;
};

class TrailFlyAnim : public engine::Behaviour {
 public:
  base::Ref<engine::SceneObject> boom;       // the burst at the end point
  base::Ref<engine::SceneObject> upTrial;    // the trail of a flight upwards
  base::Ref<engine::SceneObject> downTrail;  // the trail of any other
  float duration = 1;                        // seconds of a flight
  double interval = 0.5;                     // least spacing of start times, in milliseconds
  LayerName layer = LayerName::Scene;
  double _lastPlayTime = 0;
  std::vector<std::shared_ptr<LobbyFuncTask>> _funcTasks;  // in queue order
  base::Function _onFuncOfTypePlayEnd;

  // World positions. `onEnd` may be null.
  void AppendTask(base::Vector3 startPos, base::Vector3 endPos, const std::string& data,
                  const base::Function& onEnd);
  // One flight per end (or start) i with text i; `onEnd` goes with the last one, or is called at
  // once when there is none. `datas` must be at least as long.
  void AppendForkTask(base::Vector3 startPos, const std::vector<base::Vector3>& endPoses,
                      const std::vector<std::string>& datas, const base::Function& onEnd);
  void AppendJoinTask(const std::vector<base::Vector3>& startPoses, base::Vector3 endPos,
                      const std::vector<std::string>& datas, const base::Function& onEnd);
  void RegOnFuncOfTypePlayEnd(base::Function function) {
    _onFuncOfTypePlayEnd = std::move(function);
  }
  double GetInterval() const { return interval; }

 protected:
  // Flights still in the air when it is enabled lose their objects, and never arrive.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void StartFlight(const std::shared_ptr<LobbyFuncTask>& task);
  void Arrive(const std::shared_ptr<LobbyFuncTask>& task, base::Ref<engine::SceneObject> trail);
  engine::Routine Burst(base::Ref<engine::SceneObject> burst, float seconds);
  base::Ref<engine::SceneObject> Spawn(const base::Ref<engine::SceneObject>& original,
                                       base::Vector3 at);
};

}  // namespace Game
