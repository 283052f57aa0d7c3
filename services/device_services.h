// The device services and the bridges to outside services, as the scripts see them.
#pragma once

namespace base {
class Registry;
}

namespace Framework {

// The game's descriptions first, then these services'.
void DescribeDeviceServices(base::Registry& types);

}  // namespace Framework
