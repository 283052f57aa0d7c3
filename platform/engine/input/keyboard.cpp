/*
 * Queues the host's key reports and folds them into three sets once per input phase, so that every
 * query gives the same answer until the next Latch.
 */
#include "platform/engine/input/keyboard.h"

#include <set>
#include <string>
#include <vector>

#include "platform/base/system/global.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct KeyState {
  struct Report {
    std::string key;
    bool down;
  };

  // The frame takes in what was reported before it, at its start.
  KeyState() {
    OnPhase(Phase::Input).Add([] { Global<KeyState>().Latch(); });
  }

  void Latch() {
    down.clear();
    up.clear();
    for (const Report& report : pending) {
      // Only a change of held counts, so a repeated press of a held key is no new going down. A
      // press and a release of "a" in one gap leave it in down and up but not in held, so a short
      // tap is still seen.
      if (report.down && held.insert(report.key).second) down.insert(report.key);
      if (!report.down && held.erase(report.key)) up.insert(report.key);
    }
    pending.clear();
  }

  std::vector<Report> pending;
  std::set<std::string, std::less<>> held, down, up;
};

KeyState& Keys() { return Global<KeyState>(); }

}  // namespace

void Keyboard::Press(std::string_view key) { Keys().pending.push_back({std::string(key), true}); }

void Keyboard::Release(std::string_view key) {
  Keys().pending.push_back({std::string(key), false});
}

bool Keyboard::IsHeld(std::string_view key) { return Keys().held.contains(key); }
bool Keyboard::WentDown(std::string_view key) { return Keys().down.contains(key); }
bool Keyboard::WentUp(std::string_view key) { return Keys().up.contains(key); }
bool Keyboard::AnyHeld() { return !Keys().held.empty(); }
bool Keyboard::AnyDown() { return !Keys().down.empty(); }

}  // namespace engine
