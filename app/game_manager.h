// The boot: the component that the first scene carries. It brings the long-lived services up in a
// fixed order over the first frames, reads the local content state and starts the scripts; later
// it restarts the scripts' game on their request.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/routine.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/manager.h"

namespace Game {

class GameManager : public Framework::Manager {
 public:
  static inline base::Ref<GameManager> Instance;

  // Runs the restart on the boot object. It is not guarded against overlapping runs.
  void RestartGame();
  // Replaces the current scene with "Main".
  void LoadMainScene();

  // The log viewer and the frame-rate display follow the debug switch each time: made once from
  // their resource and shown while it is on, hidden while it is off.
  void HandleLogger();
  void HandleFPS();
  // Makes the kq launcher object once; it is never hidden.
  void HandleKQ();

  // What stopped the start routine, if something did; the later steps never ran.
  const std::optional<std::string>& BootFailure() const { return _bootFailure; }
  // The start routine has run to its end.
  bool IsRunning() const { return _running; }
  // A restart has begun and not yet run the scripts' Main again.
  bool IsRestarting() const { return _restarting > 0; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnStart() override;
  // Passed on to the scripts' "OnApplicationPause" and "OnApplicationQuit", while there is Lua.
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  engine::Routine StartUp();
  engine::Routine Boot();
  // Each service wakes inside its AddComponent call; this is also the order of restarts.
  void AddComponents();
  // The local content state, read again by each restart.
  engine::Routine InitializeAssets();
  engine::Routine Restart();
  // Tells the log whether the product's web server answers; nothing depends on it.
  static engine::Routine PreRequest(std::string address);

  // Made from the resource on first use.
  base::Ref<engine::SceneObject> Instantiated(base::Ref<engine::SceneObject>& slot,
                                              const std::string& resource);

  base::Ref<engine::SceneObject> _logViewer, _fpsDisplay, _launcher;
  std::optional<std::string> _bootFailure;
  bool _running = false;
  int _restarting = 0;  // restarts under way
};

}  // namespace Game
