// The section "boot" of the settings: what the boot needs beyond the services' own sections.
#pragma once

#include <string>

namespace Game {

struct BootSettings {
  // One GET to the product's web server, whose outcome is only logged; empty skips it.
  std::string preRequestAddress;
};

}  // namespace Game
