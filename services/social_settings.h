// The section "social" of the settings: the social network's ids for this build.
#pragma once

#include <string>

namespace Game {

struct SocialSettings {
  std::string appId;        // 15 digits
  std::string clientToken;  // 32 lower-case hexadecimal digits; a secret of the build
};

}  // namespace Game
