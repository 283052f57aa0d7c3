// What scripts see of the Lua host.
#pragma once

namespace base {
class Registry;
}

namespace Framework {

void DescribeLua(base::Registry& types);

}  // namespace Framework
