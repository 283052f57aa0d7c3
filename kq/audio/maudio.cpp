/*
 * Turns audio notices into work on groups and players, and offers the Util functions that send
 * those notices. A play request creates a player of the installed class, puts it into its group
 * and starts it; the other requests pick their groups through Groups and pass the command on. The
 * global factor and the factor of each group number are stored here, apart from the groups, so
 * that later players start with them.
 */
#include "kq/audio/maudio.h"

#include "kq/core/gid.h"
#include "kq/log/logging.h"
#include "platform/base/types/class.h"

namespace kq {

// Only the pointer is kept, so the class must outlive its use here. Null turns playing off again.
void MAudio::OnPlayer(NoticeResult&, const base::Class* type) { playerType = type; }

void MAudio::OnPlay(NoticeResult& result, const std::string& url, int group, double volumeBegin,
                    double volumeTime, double volume, double delay, int count,
                    base::Function onOnce, base::Function onComplete) {
  if (!playerType) return;
  // A group is made by the first play of its number and stays when its players have ended, along
  // with its paused state: a sound played into a paused group waits for the resume.
  auto& audioGroup = groupMap[group];
  if (!audioGroup) audioGroup = std::make_shared<AudioGroup>(group);
  // A factor that OnVolume stored earlier wins: with 0.5 set for group 3 beforehand, the first
  // sound of group 3 starts at 0.5. Only a number without one gets 1.
  const double groupVolume = groupVolumeMap.try_emplace(group, 1.0).first->second;

  if (!playerType->construct) return;
  const base::Value made = playerType->Create();
  // Any exit up to here leaves result.Data unset, so the caller gets no player.
  if (!made.Fits<std::shared_ptr<AudioPlayer>>()) return;
  const auto player = made.As<std::shared_ptr<AudioPlayer>>();
  if (!player) return;

  // Held here: a callback below may reset the module, which empties the map.
  const auto into = audioGroup;
  // The member is the global factor; the parameter of the same name is the level that this sound
  // fades to.
  into->Add(player, this->volume, groupVolume);
  player->URL = url;
  player->Count = count;
  player->OnOnce = std::move(onOnce);
  player->OnComplete = std::move(onComplete);
  // So that a sound can start quiet and fade in.
  player->SetVolume(volumeBegin);
  // With volumeBegin 0, volume 1 and volumeTime 1000, the own factor is 0 now and rises to 1 in
  // the second after the delay. With volumeBegin equal to volume there is no fade.
  player->Play(delay, volume, volumeTime);
  result.Data = player;
}

// Returns shared pointers in a list of its own, so a callback that resets the module in mid-loop
// neither breaks the caller's loop nor frees a group in use. A number without a group gives an
// empty list and creates nothing.
std::vector<std::shared_ptr<AudioGroup>> MAudio::Groups(std::optional<int> group) const {
  std::vector<std::shared_ptr<AudioGroup>> groups;
  if (group) {
    if (const auto found = groupMap.find(*group); found != groupMap.end()) {
      groups.push_back(found->second);
    }
  } else {
    for (const auto& [number, each] : groupMap) groups.push_back(each);
  }
  return groups;
}

void MAudio::OnPause(NoticeResult&, std::optional<int> group) {
  for (const auto& each : Groups(group)) each->Pause();
}

void MAudio::OnResume(NoticeResult&, std::optional<int> group) {
  for (const auto& each : Groups(group)) each->Resume();
}

void MAudio::OnStop(NoticeResult&, std::optional<int> group, bool trigger) {
  for (const auto& each : Groups(group)) each->Stop(trigger);
}

void MAudio::OnVolume(NoticeResult&, double value, std::optional<int> group) {
  if (group) {
    const auto stored = groupVolumeMap.find(*group);
    // Only a stored equal value ends it here; a first value is stored even when it is 1.
    if (stored != groupVolumeMap.end() && stored->second == value) return;
    groupVolumeMap[*group] = value;
    for (const auto& each : Groups(group)) each->UpdateGroupVolume(value);
    return;
  }
  if (value == volume) return;
  // The factors multiply: global 0.5, group 0.8 and own 1 make the engine play at 0.4.
  volume = value;
  for (const auto& each : Groups(std::nullopt)) each->UpdateGlobalVolume(value);
}

void MAudio::OnStatus(NoticeResult&) {
  Util::Info("audio global volume : ({0})", volume);
  for (const auto& [number, group] : groupMap) {
    const auto stored = groupVolumeMap.find(number);
    Util::Info("audio group[{0}] : volume - {1}, count - {2}", number,
               stored == groupVolumeMap.end() ? 1.0 : stored->second, group->Players.size());
  }
}

void MAudio::OnReset(NoticeResult&) {
  // Emptied before the stops, so that a callback they run cannot change the map being walked. The
  // player class stays installed, so sounds can be played again right after a reset.
  const auto groups = std::move(groupMap);
  groupMap.clear();
  for (const auto& [number, group] : groups) group->Stop(false);
  volume = 1;
  groupVolumeMap.clear();
}

void DescribeAudioModule(Library& library) {
  library.Module<MAudio>("kq.MAudio")
      .Handler("OnPlayer", &MAudio::OnPlayer)
      .On(GID::ni_audio_player)
      .Handler("OnPlay", &MAudio::OnPlay)
      .On(GID::ni_audio_play)
      .Handler("OnPause", &MAudio::OnPause)
      .On(GID::ni_audio_pause)
      .Handler("OnResume", &MAudio::OnResume)
      .On(GID::ni_audio_resume)
      .Handler("OnStop", &MAudio::OnStop)
      .On(GID::ni_audio_stop)
      .Handler("OnVolume", &MAudio::OnVolume)
      .On(GID::ni_audio_volume)
      .Handler("OnStatus", &MAudio::OnStatus)
      .On(GID::nb_status)
      .Handler("OnReset", &MAudio::OnReset)
      .On(GID::nb_reset);
}

namespace Util {

void SetAudioPlayer(const base::Class* playerClass) { Notify(GID::ni_audio_player, playerClass); }

std::shared_ptr<AudioPlayer> Play(const std::string& url, int group, double volumeBegin,
                                  double volumeTime, double volume, double delay, int count,
                                  const base::Function& onOnce, const base::Function& onComplete) {
  // The order must be that of OnPlay's parameters: the volumes and times are all doubles, so a
  // swap would compile unnoticed.
  return Notify<std::shared_ptr<AudioPlayer>>(GID::ni_audio_play, url, group, volumeBegin,
                                              volumeTime, volume, delay, count, onOnce, onComplete);
}

void Pause(std::optional<int> group) { Notify(GID::ni_audio_pause, group); }

void Resume(std::optional<int> group) { Notify(GID::ni_audio_resume, group); }

void Stop(std::optional<int> group, bool trigger) { Notify(GID::ni_audio_stop, group, trigger); }

void SetVolume(double volume, std::optional<int> group) {
  Notify(GID::ni_audio_volume, volume, group);
}

}  // namespace Util
}  // namespace kq
