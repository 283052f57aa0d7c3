#include "corvane/netstat/net_stat_plugin.h"

#include <mutex>

#include "platform/base/system/global.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

struct PlayerState {
  std::mutex lock;
  std::optional<std::string> playerID;
};

}  // namespace

std::optional<std::string> NetStatPlugin::PlayerID() {
  auto& state = base::Global<PlayerState>();
  std::lock_guard lock(state.lock);
  return state.playerID;
}

void NetStatPlugin::PlayerID(std::optional<std::string> uid) {
  auto& state = base::Global<PlayerState>();
  std::lock_guard lock(state.lock);
  state.playerID = std::move(uid);
}

}  // namespace QuenMoor::CorVane::NetStat
