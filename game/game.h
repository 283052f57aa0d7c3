// The game's own native code: build settings, device facts and the small classes the boot and the
// scripts use.
#pragma once

namespace base {
class Registry;
}

namespace Game {

// The runtime's descriptions, then the game's.
void DescribeGame(base::Registry& types);

}  // namespace Game
