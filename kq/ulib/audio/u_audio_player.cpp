#include "kq/ulib/audio/u_audio_player.h"

#include <algorithm>
#include <string>

#include "kq/timer/timer.h"
#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/transform.h"

namespace kq::ulib {
namespace {

using engine::AudioSource;
using engine::SceneObject;

// Shared by every player of the process.
struct SourcePool {
  std::vector<base::Ref<AudioSource>> caches;  // idle, the last returned at the back
  int seed = 0;                                // numbers the source objects
  base::Ref<SceneObject> audioPlayerGO;        // "AudioPlayers", made on first need
};

SourcePool& Pool() { return base::Global<SourcePool>(); }

// The clip that the URL names among the loaded bundles. A clip that cannot be decoded is logged
// with its name, and the player goes on as if there were none.
std::shared_ptr<engine::AudioClip> FindClip(const std::string& url) {
  for (const auto& bundle : engine::Bundle::AllLoaded()) {
    try {
      const base::Value found = bundle->LoadAsset(url, base::ClassOf<engine::AudioClip>());
      if (auto* clip = found.ObjectIf<engine::AudioClip>()) {
        return std::static_pointer_cast<engine::AudioClip>(clip->shared_from_this());
      }
    } catch (const base::Error& error) {
      base::Log::Error("The sound " + url + " cannot be played: " + error.what());
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

UAudioPlayer::~UAudioPlayer() = default;

void UAudioPlayer::OnPlay(std::function<void(bool)> onComplete) {
  if (!clip) clip = FindClip(URL);
  if (!clip) return onComplete(false);
  Play(std::move(onComplete));
}

void UAudioPlayer::Play(std::function<void(bool)> onComplete) {
  source = RetrieveSource();
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
  // Weak: the timer module holds the timer, and the timer must not hold the player.
  playTimer =
      Util::Delay(clip->Length() * 1000,
                  base::Function([weak = std::weak_ptr<UAudioPlayer>(
                                      std::static_pointer_cast<UAudioPlayer>(shared_from_this())),
                                  onComplete = std::move(onComplete)] {
                    const auto self = weak.lock();
                    if (!self) return;
                    self->playTimer = nullptr;
                    self->ReturnSource();
                    onComplete(true);
                  }));
}

void UAudioPlayer::OnPause() {
  if (source) source->Pause();
  if (playTimer) playTimer->Pause();
}

void UAudioPlayer::OnResume() {
  if (source) source->Resume();
  if (playTimer) playTimer->Resume();
}

void UAudioPlayer::OnStop() {
  ReturnSource();
  if (const auto timer = std::exchange(playTimer, nullptr)) timer->Stop();
}

void UAudioPlayer::OnVolume(double level) {
  volume = static_cast<float>(std::clamp(level, 0.0, 1.0));
  if (source) source->SetVolume(volume);
}

void UAudioPlayer::ReturnSource() {
  if (!source) return;
  const auto returned = std::exchange(source, nullptr);
  returned->Stop();
  returned->SetClip(nullptr);
  RestoreSource(returned);
}

base::Ref<AudioSource> UAudioPlayer::RetrieveSource() {
  SourcePool& pool = Pool();
  // A source whose object a scene change or a script destroyed is gone from the pool.
  std::erase_if(pool.caches, [](const auto& source) { return !source; });
  if (!pool.caches.empty()) {
    auto source = std::move(pool.caches.back());
    pool.caches.pop_back();
    source->Owner().SetActive(true);
    return source;
  }
  if (!pool.audioPlayerGO) {
    pool.audioPlayerGO = SceneObject::Create("AudioPlayers");
    pool.audioPlayerGO->KeepAcrossScenes();
  }
  const auto object = SceneObject::Create("AudioPlayer" + std::to_string(++pool.seed),
                                          &pool.audioPlayerGO->GetTransform());
  return object->AddComponent<AudioSource>();
}

void UAudioPlayer::RestoreSource(const base::Ref<AudioSource>& source) {
  if (!source) return;
  SourcePool& pool = Pool();
  if (pool.caches.size() >= maxCahces) {
    engine::Destroy(base::Value(base::Ref<SceneObject>(&source->Owner())));
    return;
  }
  source->SetTime(0);
  source->Owner().SetActive(false);
  pool.caches.push_back(source);
}

}  // namespace kq::ulib
