// The statistics plugin of the SDK context: the version that stamps every statistics record and
// login, and the game's player id that runtime records carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "corvane/core/plugin/qm_plugin.h"

namespace QuenMoor::CorVane::NetStat {

class NetStatPlugin : public Core::QMPlugin {
 public:
  // The log server parses records by this code and checks files of an older name again.
  static constexpr const char* VERSION_NAME = "0.0.4";
  static constexpr int32_t VERSION_CODE = 4;

  // The game's player; none until a player logs in while statistics are on. Any thread.
  static std::optional<std::string> PlayerID();
  static void PlayerID(std::optional<std::string> uid);
};

}  // namespace QuenMoor::CorVane::NetStat
