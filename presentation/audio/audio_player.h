// The service that plays sound effects and music for the scripts. A request names a clip's asset
// path; the clip comes through the asset manager and plays on a source from a small pool, after
// an optional delay and as many times as asked, and the script's end callback hears when the last
// play is over. Each request has an id to stop it by. Two global factors, one for sounds and one
// for music, scale the requests' own volumes.
//
//   Framework.AudioPlayer.Instance:PlaySound("Sound/Click.wav", 1, 0, 0.8, function() ... end)
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_source.h"
#include "runtime/assets/asset_request.h"
#include "runtime/host/framework_component.h"

namespace Framework {

enum class AudioType { Sound = 0, Music = 1 };

class AudioParams : public base::Object {
 public:
  // A loop count of 0 plays once, a negative one for ever. The end callback is kept only for a
  // positive count; otherwise it is released at once, so neither of those ever calls back.
  AudioParams(std::string path, AudioType type, int loopTimes, float delayTime, float volume,
              base::Function onEnd);

  std::string path;
  AudioType type;
  int loopTimes;    // plays still to do; -1 for ever
  float delayTime;  // seconds before the first play; 0 once it has passed
  float volume;     // the request's own factor
  base::Function onEnd;
};

class PlayingAudio : public base::Object {
 public:
  explicit PlayingAudio(std::shared_ptr<AudioParams> para);

  // The class's count of ids given (its last id): 1, 2, 3 ... for the life of the process.
  static int increment();
  int id;
  float createTime;     // game time of the request
  float startTime = 0;  // game time of the latest start; 0 before the first
  std::shared_ptr<AudioParams> para;
  base::Ref<engine::AudioSource> source;  // once the clip has come
  std::shared_ptr<AssetGroupRequest> request;
};

class AudioPlayer : public FrameworkComponent {
 public:
  static inline base::Ref<AudioPlayer> Instance;
  static constexpr int SourcePoolSize = 8;  // idle sources kept

  // Ids from 1; 0, with an error, for an empty path.
  int PlaySound(const std::string& path, int loopTimes, float delayTime, float volume,
                base::Function onEnd);
  int PlayMusic(const std::string& path, int loopTimes, float delayTime, float volume,
                base::Function onEnd);
  // Releases the request's end callback without calling it. Unknown ids do nothing.
  void Stop(int id);
  void StopAll();
  // Applies to what plays already, at once.
  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  // Loads the clips once, in one request that holds them until the restart.
  void PreloadAudio(const std::vector<std::string>& paths);

  static float SoundVolume();
  static float MusicVolume();
  // The live requests by id; they and the volumes belong to the class and outlive a restart.
  static const std::map<int, std::shared_ptr<PlayingAudio>>& PlayingAudios();

  // Stops everything and lets go of the preloaded clips.
  void Restart() override;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;

  int Play(const std::string& path, AudioType type, int loopTimes, float delayTime, float volume,
           base::Function onEnd);
  void OnLoaded(int id, const base::List& assets);
  void MaybeStart(PlayingAudio& audio);
  void SetVolume(AudioType type, float volume);
  base::Ref<engine::AudioSource> TakeSource();
  void GiveBackSource(const base::Ref<engine::AudioSource>& source);

  base::Ref<engine::SceneObject> _audio;                    // carries every source
  std::vector<base::Ref<engine::AudioSource>> _sourcePool;  // idle and disabled, oldest first
  std::shared_ptr<AssetGroupRequest> _preloadRequest;
};

}  // namespace Framework
