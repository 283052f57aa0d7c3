// The audio module: plays sounds in numbered groups through the engine side's player class, and
// pauses, resumes, stops and re-levels a group or everything. Until a player class is installed,
// play requests do nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kq/audio/audio_group.h"
#include "kq/audio/audio_player.h"
#include "kq/core/module.h"

namespace kq {

class MAudio : public ObjectEx {
 public:
  void OnPlayer(NoticeResult& result, const base::Class* type);
  void OnPlay(NoticeResult& result, const std::string& url, int group, double volumeBegin,
              double volumeTime, double volume, double delay, int count, base::Function onOnce,
              base::Function onComplete);
  // Without a group number each acts on every group.
  void OnPause(NoticeResult& result, std::optional<int> group);
  void OnResume(NoticeResult& result, std::optional<int> group);
  void OnStop(NoticeResult& result, std::optional<int> group, bool trigger);
  // A group's factor may be set before the group exists.
  void OnVolume(NoticeResult& result, double volume, std::optional<int> group);
  void OnStatus(NoticeResult& result);
  void OnReset(NoticeResult& result);

  double volume = 1;  // the global factor
  const base::Class* playerType = nullptr;
  std::map<int, std::shared_ptr<AudioGroup>> groupMap;
  std::map<int, double> groupVolumeMap;

 private:
  // The groups that a number names: that one if it exists, or all of them.
  std::vector<std::shared_ptr<AudioGroup>> Groups(std::optional<int> group) const;
};

void DescribeAudioModule(Library& library);

namespace Util {

// The engine side's player class, which must derive from AudioPlayer and be described.
void SetAudioPlayer(const base::Class* playerClass);
// Times in ms. Null while no player class is set.
std::shared_ptr<AudioPlayer> Play(const std::string& url, int group = 0, double volumeBegin = 1,
                                  double volumeTime = 1000, double volume = 1, double delay = 0,
                                  int count = 1, const base::Function& onOnce = nullptr,
                                  const base::Function& onComplete = nullptr);
void Pause(std::optional<int> group = std::nullopt);
void Resume(std::optional<int> group = std::nullopt);
void Stop(std::optional<int> group = std::nullopt, bool trigger = false);
void SetVolume(double volume, std::optional<int> group = std::nullopt);

}  // namespace Util
}  // namespace kq
