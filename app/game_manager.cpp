/*
 * Boots the game as a chain of routines and restarts it on demand. OnWake publishes the instance
 * and adds the SDK's plugins; OnStart launches StartUp, which awaits Boot: debug displays, then
 * the service components, then the local content, then Lua and the SDK. Restart reuses
 * InitializeAssets, so both paths read the content the same way. The client follows progress
 * through _running, _bootFailure and _restarting. Services are reached through their Instance
 * references, so AddComponents must come before the steps that use them.
 */
#include "app/game_manager.h"

#include "app/boot_settings.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/logger/qm_logger_plugin.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "game/config/config_file_loader.h"
#include "game/editor_asset_loader.h"
#include "game/game_settings.h"
#include "game/native_receiver.h"
#include "game/utility.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/system/settings.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/scenes.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/permissions.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/web/web_request.h"
#include "presentation/adapt/safe_area_adaptiver.h"
#include "presentation/audio/audio_player.h"
#include "presentation/localization/font_manager.h"
#include "presentation/localization/localization_settings.h"
#include "runtime/assets/asset_bundle_const.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/download/downloader_manager.h"
#include "runtime/download/http_request_sender.h"
#include "runtime/host/android_back_dispatcher.h"
#include "runtime/host/debug.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/net/net_stream_client.h"
#include "runtime/patch/patch_manager.h"
#include "runtime/ui/event_trigger_listener.h"
#include "runtime/ui/touch_bridge.h"
#include "services/ad_mob_component.h"
#include "services/adjust_component.h"
#include "services/aihelp_component.h"
#include "services/bugly_component.h"
#include "services/daza_component.h"
#include "services/facebook_component.h"
#include "services/firebase_component.h"
#include "services/local_notification_component.h"
#include "services/max_component.h"
#include "services/mist_play_component.h"
#include "services/native_utility.h"

namespace Game {

using engine::Routine, engine::SceneObject;

void GameManager::OnWake() {
  engine::Permissions::Request("android.permission.GLOBAL_SEARCH");
  Instance = this;
  // LoadMainScene replaces the scene; without this the boot object would go with the old one.
  Owner().KeepAcrossScenes();
  // The SDK exists before any service; its plugins join it here as they are built.
  const auto sdk = QuenMoor::CorVane::Core::CorVaneContext::Instance();
  sdk->AddPlugin<QuenMoor::CorVane::Logger::QMLoggerPlugin>();
  sdk->AddPlugin<QuenMoor::CorVane::NetStat::NetStatPlugin>();
}

void GameManager::OnStart() { StartRoutine(StartUp()); }

void GameManager::RestartGame() { StartRoutine(Restart()); }

void GameManager::LoadMainScene() { engine::Scenes::Load("Main"); }

void GameManager::HandleLogger() {
  // Nothing is made just to be hidden: with the switch off and no viewer yet, neither branch acts.
  if (GameSettings::IsCheatingUser()) {
    Instantiated(_logViewer, "Reporter")->SetActive(true);
  } else if (_logViewer) {
    _logViewer->SetActive(false);
  }
}

void GameManager::HandleFPS() {
  if (GameSettings::IsCheatingUser()) {
    Instantiated(_fpsDisplay, "FPSDisplay")->SetActive(true);
  } else if (_fpsDisplay) {
    _fpsDisplay->SetActive(false);
  }
}

void GameManager::HandleKQ() { Instantiated(_launcher, "KQLauncher"); }

// The slot is passed by reference so that the new object is kept in the caller's member; the next
// call finds it there and returns without loading. A missing resource throws, which during the
// boot ends up as BootFailure.
base::Ref<SceneObject> GameManager::Instantiated(base::Ref<SceneObject>& slot,
                                                 const std::string& resource) {
  if (slot) return slot;
  const auto original =
      engine::Resources::Load(resource, base::ClassOf<SceneObject>()).As<base::Ref<SceneObject>>();
  if (!original) throw base::Error("the boot's resource \"" + resource + "\" is missing");
  slot = engine::Instantiate(*original);
  slot->KeepAcrossScenes();
  return slot;
}

// The boot has no guard of its own: a failure stops it at its step, and the client reads what it
// was to end the run.
Routine GameManager::StartUp() {
  // An exception in Boot, also one thrown after it was suspended, comes out of the co_await. Then
  // _running stays false and _bootFailure is set, so the client sees one or the other.
  try {
    co_await Boot();
    _running = true;
  } catch (const std::exception& error) {
    Debug::LogException(error);
    _bootFailure = error.what();
  }
}

Routine GameManager::Boot() {
  HandleLogger();
  HandleFPS();
  NativeReceiver::Initialize();
  engine::Tweens::Initialize();
  HandleKQ();
  AddComponents();
  if (const std::string& address = base::Settings<BootSettings>().preRequestAddress;
      !address.empty()) {
    // Started and not awaited: the boot goes on without waiting for the answer.
    StartRoutine(PreRequest(address));
  }
  // The content in use first, then the packaged configuration manifest: the scripts' Main may
  // read both.
  co_await InitializeAssets();
  co_await Game::ConfigFileLoader::Instance->Initialize();
  Framework::SafeAreaAdaptiver::SetSystemVersionSource(
      [] { return Framework::NativeUtility::GetSystemVersion(); });
  Framework::SafeAreaAdaptiver::Initialize();
  Framework::LuaManager::Instance->InitStart();
  QuenMoor::CorVane::Core::CorVaneContext::Instance()->StartUp();
}

void GameManager::AddComponents() {
  using namespace Framework;
  AddComponent<ThreadLoom>();
  AddComponent<PatchManager>();
  AddComponent<LuaManager>();
  AddComponent<AssetManager>();
  AddComponent<AndroidBackDispatcher>();
  AddComponent<EventTriggerManager>();
  AddComponent<FontManager>();
  AddComponent<AudioPlayer>();
  AddComponent<TouchBridge>();
  AddComponent<DownloaderManager>();
  AddComponent<Game::ConfigFileLoader>();
  AddComponent<Game::FirebaseComponent>();
  AddComponent<Game::FacebookComponent>();
  // Where IsHuaWei alone holds, DAZA, AdMob and MAX are all left out; where IsAmazon alone holds,
  // DAZA and AdMob are added; where neither does, DAZA and MAX.
  if (!Game::Utility::IsHuaWei()) AddComponent<Game::DAZAComponent>();
  if (Game::Utility::IsAmazon()) {
    AddComponent<Game::AdMobComponent>();
  } else if (!Game::Utility::IsHuaWei()) {
    AddComponent<Game::MAXComponent>();
  }
  AddComponent<Game::BuglyComponent>();
  AddComponent<Game::AdjustComponent>();
  AddComponent<Game::MistPlayComponent>();
  AddComponent<HTTPRequestSender>();
  AddComponent<LocalNotificationComponent>();
  AddComponent<Game::AIHelpComponent>();
  AddComponent<NetStreamClient>();
}

// The content in use: where each bundle lies, the bundle manifest, the scripts, and the variants
// of the language.
Routine GameManager::InitializeAssets() {
  const auto assets = Framework::AssetManager::Instance;
  // The simulated mode skips the patch state, the manifest and the script bundle; the loader and
  // the variants below are set in both modes.
  if (!Framework::AssetBundleSettings::SimulateAssetBundleInEditor()) {
    co_await Framework::PatchManager::Instance->Initialize();
    co_await assets->LoadManifest();
    co_await assets->LoadLuaBundle();
  }
  assets->SetEditorAssetLoader(std::make_shared<EditorAssetLoader>());
  // The language is read anew by each run, so a restart after a change of language takes up the
  // new variant.
  std::vector<std::string> variants = {Framework::LocalizationSettings::CurrentLanguage()};
  assets->SetActiveVariants(variants);
}

// The Lua state, its looper and every service but their restart work survive; "DestroyGame" lets
// the scripts let go of the old game first.
Routine GameManager::Restart() {
  // A count and not a flag, as restarts can overlap: with two under way it is 2, and IsRestarting
  // stays true until both have ended.
  ++_restarting;
  // Also when the restart fails or is stopped with the boot object.
  base::ScopeExit done([self = base::Ref<GameManager>(this)] {
    if (self) --self->_restarting;
  });
  const auto lua = Framework::LuaManager::Instance;
  lua->ClearSearchBundle();
  lua->CallFunction("DestroyGame");
  RestartAllComponents();
  co_await InitializeAssets();
  lua->RestartMain();
}

void GameManager::OnPause(bool paused) {
  // Tested because a pause can come before AddComponents has made the Lua manager.
  if (const auto lua = Framework::LuaManager::Instance) {
    Framework::LuaFunctionHelper::Call(lua->GetFunction("OnApplicationPause"), paused);
  }
}

// A failure inside the scripts' quit reaches the log, as the engine's own quit hooks do.
void GameManager::OnQuit() {
  if (const auto lua = Framework::LuaManager::Instance) lua->CallFunction("OnApplicationQuit");
}

// The address is taken by value: it is copied into the routine's frame, where it lasts across the
// suspensions whatever becomes of the caller's string.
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
