/*
 * Turns play requests into running audio sources and follows them until they end. Play files a
 * request under a new id and asks for its clip, OnLoaded gives it a source, MaybeStart begins it,
 * and OnUpdate counts the repeats and calls the end callback. Endings meet in Stop, which lets go
 * of callback, source and asset request together. The requests and the two volumes sit in one
 * shared AudioState, while the sources and their pool belong to the component.
 */
#include "presentation/audio/audio_player.h"

#include "platform/base/system/global.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

// What belongs to the class rather than to the one component.
struct AudioState {
  int increment = 0;
  std::map<int, std::shared_ptr<PlayingAudio>> _playingAudioDict;  // the live requests by id
  float soundVolume = 1;
  float musicVolume = 1;
};

AudioState& State() { return base::Global<AudioState>(); }

float Now() { return static_cast<float>(engine::Time::Now()); }

float GlobalVolume(AudioType type) {
  return type == AudioType::Music ? State().musicVolume : State().soundVolume;
}

}  // namespace

AudioParams::AudioParams(std::string path, AudioType type, int loopTimes, float delayTime,
                         float volume, base::Function onEnd)
    : path(std::move(path)),
      type(type),
      loopTimes(loopTimes == 0  ? 1
                : loopTimes < 0 ? -1
                                : loopTimes),
      delayTime(delayTime),
      volume(volume) {
  // This tests the parameter, which hides the member of the same name. A passed 0 is stored as 1
  // and plays once, yet it takes the else branch here and its callback is released.
  if (loopTimes > 0) {
    this->onEnd = std::move(onEnd);
  } else {
    LuaFunctionHelper::Dispose(onEnd);
  }
}

// The count is raised before it is read, so the first id is 1 and 0 stays free as the answer to a
// refused request.
PlayingAudio::PlayingAudio(std::shared_ptr<AudioParams> para)
    : id(++State().increment), createTime(Now()), para(std::move(para)) {}

int PlayingAudio::increment() { return State().increment; }

float AudioPlayer::SoundVolume() { return State().soundVolume; }
float AudioPlayer::MusicVolume() { return State().musicVolume; }
const std::map<int, std::shared_ptr<PlayingAudio>>& AudioPlayer::PlayingAudios() {
  return State()._playingAudioDict;
}

void AudioPlayer::OnWake() {
  Instance = this;
  _audio = engine::SceneObject::Create("AudioPlayer", &GetTransform());
}

// The requests are the class's, but their sources are this component's.
void AudioPlayer::OnDestroy() {
  StopAll();
  if (Instance.Get() == this) Instance = nullptr;
  if (_preloadRequest) std::exchange(_preloadRequest, nullptr)->Unload();
}

int AudioPlayer::PlaySound(const std::string& path, int loopTimes, float delayTime, float volume,
                           base::Function onEnd) {
  return Play(path, AudioType::Sound, loopTimes, delayTime, volume, std::move(onEnd));
}

int AudioPlayer::PlayMusic(const std::string& path, int loopTimes, float delayTime, float volume,
                           base::Function onEnd) {
  return Play(path, AudioType::Music, loopTimes, delayTime, volume, std::move(onEnd));
}

int AudioPlayer::Play(const std::string& path, AudioType type, int loopTimes, float delayTime,
                      float volume, base::Function onEnd) {
  auto para =
      std::make_shared<AudioParams>(path, type, loopTimes, delayTime, volume, std::move(onEnd));
  if (path.empty()) {
    LogError("Audio path cannot be empty.");
    // Nothing is kept, the callback included.
    LuaFunctionHelper::Dispose(para->onEnd);
    return 0;
  }
  const auto audio = std::make_shared<PlayingAudio>(std::move(para));
  const int id = audio->id;
  // The callback carries a checked reference and the id, not the request itself, so a player
  // destroyed or a request stopped before the answer is simply passed over.
  const base::Ref<AudioPlayer> self(this);
  // The answer comes in a later frame, so the entry may go in once the request is made.
  audio->request = AssetManager::Instance->LoadAsset(
      {path}, base::ClassOf<engine::AudioClip>(),
      [self, id](const base::List& assets) {
        if (self) self->OnLoaded(id, assets);
      },
      nullptr);
  State()._playingAudioDict[id] = audio;
  return id;
}

void AudioPlayer::OnLoaded(int id, const base::List& assets) {
  const auto found = State()._playingAudioDict.find(id);
  if (found == State()._playingAudioDict.end()) return;  // stopped meanwhile
  const std::shared_ptr<PlayingAudio> audio = found->second;
  auto* clip = assets.empty() ? nullptr : assets.front().ObjectIf<engine::AudioClip>();
  if (!clip) return Stop(id);
  audio->source = TakeSource();
  audio->source->SetClip(base::Shared(clip));
  // OnUpdate counts the plays and restarts the source, so the source must not loop by itself.
  audio->source->SetLoop(false);
  MaybeStart(*audio);
}

void AudioPlayer::MaybeStart(PlayingAudio& audio) {
  // Called when the clip arrives and when the delay ends; whichever comes later does the start.
  // With a request at 10 s and a delay of 2, a clip at 11 waits for the update at 12, while a clip
  // at 13 finds the delay already 0 and starts at once.
  if (!audio.source || audio.para->delayTime > 0 || audio.startTime != 0) return;
  audio.source->SetVolume(GlobalVolume(audio.para->type) * audio.para->volume);
  audio.source->SetEnabled(true);
  audio.source->Play();
  audio.startTime = Now();
}

void AudioPlayer::OnUpdate() {
  const float now = Now();
  // An end callback may play or stop: walk the ids as they stood, skipping those gone since.
  std::vector<int> ids;
  ids.reserve(State()._playingAudioDict.size());
  for (const auto& [id, audio] : State()._playingAudioDict) ids.push_back(id);
  std::vector<int> finished;
  for (const int id : ids) {
    const auto found = State()._playingAudioDict.find(id);
    if (found == State()._playingAudioDict.end()) continue;
    const std::shared_ptr<PlayingAudio> audio = found->second;
    AudioParams& para = *audio->para;
    // The delay counts from the request: a clip that came later starts on arrival.
    if (para.delayTime > 0 && now - audio->createTime >= para.delayTime) {
      para.delayTime = 0;
      MaybeStart(*audio);
    }
    if (!audio->source || audio->startTime == 0) continue;
    const auto& clip = audio->source->Clip();
    // A play is over once the clip's length has passed since its start: 3 s begun at 10 end with
    // the first update at 13 or later. A clip that is gone counts as over.
    if (clip && clip->Length() > now - audio->startTime) continue;
    // Read before the count drops. For 3 plays the count goes 3, 2, 1 with a restart after the
    // first two, and the third is the last; -1 is neither lowered nor ever last.
    const bool lastLoop = para.loopTimes == 1;
    if (para.loopTimes > 0) --para.loopTimes;
    if (lastLoop) {
      finished.push_back(id);
      LuaFunctionHelper::Call(para.onEnd);
      continue;
    }
    audio->startTime = now;
    audio->source->Stop();
    audio->source->Play();
  }
  // Stop releases the callback, so it has to come after the call. If the callback has already
  // stopped its own id, this does nothing.
  for (const int id : finished) Stop(id);
}

void AudioPlayer::Stop(int id) {
  const auto found = State()._playingAudioDict.find(id);
  if (id <= 0 || found == State()._playingAudioDict.end()) return;
  const std::shared_ptr<PlayingAudio> audio = found->second;
  // Out of the table first, so a clip still on its way finds no entry in OnLoaded; the local
  // pointer keeps the request alive for the steps below.
  State()._playingAudioDict.erase(found);
  LuaFunctionHelper::Dispose(audio->para->onEnd);
  GiveBackSource(audio->source);
  audio->source = nullptr;
  if (audio->request) audio->request->Unload();
}

void AudioPlayer::StopAll() {
  // Stop erases from the table, so the ids are copied before the first one is stopped.
  std::vector<int> ids;
  for (const auto& [id, audio] : State()._playingAudioDict) ids.push_back(id);
  for (const int id : ids) Stop(id);
}

void AudioPlayer::Restart() {
  StopAll();
  if (_preloadRequest) std::exchange(_preloadRequest, nullptr)->Unload();
}

void AudioPlayer::SetSoundVolume(float volume) { SetVolume(AudioType::Sound, volume); }
void AudioPlayer::SetMusicVolume(float volume) { SetVolume(AudioType::Music, volume); }

void AudioPlayer::SetVolume(AudioType type, float volume) {
  float& global = type == AudioType::Music ? State().musicVolume : State().soundVolume;
  if (global == volume) return;
  global = volume;
  // The request's own factor stays, as when it started.
  for (const auto& [id, audio] : State()._playingAudioDict) {
    if (audio->para->type == type && audio->source) {
      audio->source->SetVolume(volume * audio->para->volume);
    }
  }
}

void AudioPlayer::PreloadAudio(const std::vector<std::string>& paths) {
  // Until Restart or OnDestroy clears the request, a later call is ignored, even with other paths.
  if (_preloadRequest) return;
  const base::Ref<AudioPlayer> self(this);
  _preloadRequest = AssetManager::Instance->LoadAsset(
      paths, base::ClassOf<engine::AudioClip>(),
      [self](const base::List& assets) {
        if (self) self->Log("Audio preload completed. Loaded count: {0}", int(assets.size()));
      },
      nullptr);
}

base::Ref<engine::AudioSource> AudioPlayer::TakeSource() {
  while (!_sourcePool.empty()) {
    const base::Ref<engine::AudioSource> source = _sourcePool.front();
    _sourcePool.erase(_sourcePool.begin());
    if (source) return source;  // one destroyed from outside is dropped
  }
  const auto source = _audio->AddComponent<engine::AudioSource>();
  source->SetEnabled(false);
  return source;
}

void AudioPlayer::GiveBackSource(const base::Ref<engine::AudioSource>& source) {
  if (!source) return;
  // The limit is on idle sources, not on sounds at once: of 10 given back to an empty pool, 8 are
  // kept and 2 destroyed.
  if (static_cast<int>(_sourcePool.size()) >= SourcePoolSize) {
    engine::Destroy(base::Value(source));
    return;
  }
  source->Stop();
  source->SetEnabled(false);
  _sourcePool.push_back(source);
}

}  // namespace Framework
