#include "app/game_manager.h"

#include "app/boot_settings.h"
#include "platform/base/system/settings.h"
#include "platform/engine/assets/scenes.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/web/web_request.h"
#include "runtime/host/debug.h"
#include "runtime/host/thread_loom.h"

namespace Game {

using engine::Routine;

void GameManager::OnWake() {
  Instance = this;
  Owner().KeepAcrossScenes();
}

void GameManager::OnStart() { StartRoutine(BootRoutine()); }

void GameManager::RestartGame() { StartRoutine(Restart()); }

void GameManager::LoadMainScene() { engine::Scenes::Load("Main"); }

// A failure stops the boot at its step; the client reads it to end the run.
Routine GameManager::BootRoutine() {
  try {
    co_await Boot();
    _running = true;
  } catch (const std::exception& error) {
    Debug::LogException(error);
    _bootFailure = error.what();
  }
}

Routine GameManager::Boot() {
  AddComponents();
  if (const std::string& address = base::Settings<BootSettings>().preRequestAddress;
      !address.empty()) {
    StartRoutine(PreRequest(address));
  }
  co_return;
}

void GameManager::AddComponents() { AddComponent<Framework::ThreadLoom>(); }

Routine GameManager::Restart() {
  RestartAllComponents();
  co_return;
}

Routine GameManager::PreRequest(std::string address) {
  co_await engine::NextFrame();
  auto request = engine::WebRequest::Get(address);
  co_await request->Send();
  if (request->IsNetworkError() || request->IsHttpError() || !request->Error().empty()) {
    Debug::Log("PreRequest web server failed:" + request->Error());
  } else {
    Debug::Log("PreRequest web server success:" + request->Data());
  }
}

}  // namespace Game
