/*
 * Finds the GIF for a key in its dictionary or builds one from the holder's text asset, hands it
 * to the player, then evicts those whose last time stamp is too old.
 */
#include "game/anim/gif_dealer.h"

#include "kq/ulib/extends/game_object_extends.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

void GifDealer::OnWake() {
  _gif = kq::ulib::GameObjectExtends::Get<kq::ulib::ComGIF>(Owner(), true);
  _holder = Owner().GetComponent<kq::ulib::ComHolder>();
  _gifDict.clear();
  _gifUsingRecord.clear();
}

void GifDealer::PlayAction(const std::string& actKey, uint64_t timeStamp, uint32_t isLoop,
                           bool setNative) {
  auto found = _gifDict.find(actKey);
  if (found == _gifDict.end() || !found->second) {
    const auto asset = _holder ? _holder->Retrieve<engine::TextAsset>(actKey) : nullptr;
    if (!asset) return;
    found = _gifDict.insert_or_assign(actKey, std::make_shared<kq::ulib::UGIF>(asset->bytes)).first;
  }
  const auto gif = found->second;
  _gifUsingRecord[actKey] = timeStamp;
  if (_gif) {
    _gif->Loop = isLoop;
    _gif->SetGIF(gif, setNative);
  }
  // Runs after SetGIF, so the player has already been handed the new GIF when the one it showed
  // before may be destroyed.
  CleanCache(timeStamp, actKey);
}

void GifDealer::CleanCache(uint64_t now, const std::string& playing) {
  for (const auto& [key, lastUse] : _gifUsingRecord) {
    // With a cacheDuration of 5, a GIF last used at 10 stays at stamp 14 and goes at 15.
    if (key == playing || now - lastUse < cacheDuration) continue;
    const auto cached = _gifDict.find(key);
    if (cached == _gifDict.end()) continue;  // evicted before
    if (cached->second) cached->second->Destroy();
    _gifDict.erase(cached);
  }
}

void GifDealer::OnDestroy() {
  for (const auto& [key, gif] : _gifDict) {
    if (gif) gif->Destroy();
  }
  _gifDict.clear();
}

}  // namespace Game
