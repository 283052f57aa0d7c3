/*
 * Keeps a process-wide list of the enabled listeners, which OnEnable and OnDisable maintain and
 * Active reads from the front.
 */
#include "platform/engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "platform/base/system/global.h"

namespace engine {
namespace {

struct Listeners {
  std::vector<Ref<AudioListener>> live;  // in the order they were enabled
};

}  // namespace

Ref<AudioListener> AudioListener::Active() {
  auto& live = Global<Listeners>().live;
  // References whose listener has gone are dropped first, so the front one is usable. When it is
  // disabled, the next oldest takes over.
  std::erase_if(live, [](const auto& listener) { return !listener; });
  return live.empty() ? nullptr : live.front();
}

void AudioListener::OnEnable() { Global<Listeners>().live.emplace_back(this); }

void AudioListener::OnDisable() {
  std::erase_if(Global<Listeners>().live,
                [this](const auto& listener) { return !listener || listener.Get() == this; });
}

}  // namespace engine
