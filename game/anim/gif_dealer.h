// Plays named GIFs of its object's asset holder on its GIF player, keeping each decoded GIF for a
// while after its last use so that switching between a few actions does not decode them again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "kq/ulib/components/com_holder.h"
#include "kq/ulib/gif/com_gif.h"
#include "platform/engine/scene/behaviour.h"

namespace Game {

class GifDealer : public engine::Behaviour {
 public:
  // In the unit of the callers' time stamps: a GIF unused for this long is let go.
  uint64_t cacheDuration = 5;

  // Shows the GIF held under `actKey` (a text asset holding a GIF file); nothing at all happens
  // when the holder has no such asset. `isLoop` is the loop count, 0 for ever.
  void PlayAction(const std::string& actKey, uint64_t timeStamp, uint32_t isLoop, bool setNative);

  base::Ref<kq::ulib::ComGIF> _gif;
  base::Ref<kq::ulib::ComHolder> _holder;
  std::map<std::string, std::shared_ptr<kq::ulib::UGIF>> _gifDict;
  // Outlives the GIF it stands for, so a key keeps its last use after eviction.
  std::map<std::string, uint64_t> _gifUsingRecord;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  // Unsigned: a stamp earlier than a key's last use wraps round and evicts it. The key on show is
  // kept whatever the duration, since the player draws from it.
  void CleanCache(uint64_t now, const std::string& playing);
};

}  // namespace Game
