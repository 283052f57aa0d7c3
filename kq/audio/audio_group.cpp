/*
 * Passes each command on to the group's players and keeps the list to those still live. Add hangs
 * a handler on the player, and the player calls it when it ends, which takes it out of the list.
 */
#include "kq/audio/audio_group.h"

#include <algorithm>

namespace kq {

void AudioGroup::Add(const std::shared_ptr<AudioPlayer>& player, double globalVolume,
                     double groupVolume) {
  // Paused before it is played, so that Play holds its start or its delay back until the group
  // resumes.
  if (_paused) player->Pause();
  player->Group = Group;
  player->SetGroupVolume(groupVolume);
  player->SetGlobalVolume(globalVolume);
  // Weak, because the group owns the player and the player owns this handler: a strong pointer
  // would close a cycle.
  player->onStopped = [weak = std::weak_ptr<AudioGroup>(std::static_pointer_cast<AudioGroup>(
                           shared_from_this()))](const std::shared_ptr<AudioPlayer>& stopped) {
    if (const auto group = weak.lock()) group->OnPlayerStopped(stopped);
  };
  Players.push_back(player);
}

void AudioGroup::OnPlayerStopped(const std::shared_ptr<AudioPlayer>& player) {
  player->onStopped = nullptr;
  std::erase(Players, player);
}

// Each walks a copy: a player's engine side or its callbacks may end players of the group.
void AudioGroup::Pause() {
  if (_paused) return;
  _paused = true;
  for (const auto& player : std::vector(Players)) player->Pause();
}

void AudioGroup::Resume() {
  if (!_paused) return;
  _paused = false;
  for (const auto& player : std::vector(Players)) player->Resume();
}

void AudioGroup::Stop(bool trigger) {
  const auto players = Players;
  for (auto player = players.rbegin(); player != players.rend(); ++player) (*player)->Stop(trigger);
}

void AudioGroup::UpdateGlobalVolume(double volume) {
  for (const auto& player : std::vector(Players)) player->SetGlobalVolume(volume);
}

void AudioGroup::UpdateGroupVolume(double volume) {
  for (const auto& player : std::vector(Players)) player->SetGroupVolume(volume);
}

}  // namespace kq
