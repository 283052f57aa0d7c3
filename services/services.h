// The device services and the bridges to outside services that the boot adds.
#pragma once

namespace base {
class Registry;
}

namespace Game {

// The game's descriptions, then those of the services.
void DescribeServices(base::Registry& types);

}  // namespace Game
