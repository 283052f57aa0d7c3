// The application: the boot and the program, which alone know every service.
#pragma once

namespace base {
class Registry;
}

namespace app {

// Every layer's descriptions, then the boot's.
void DescribeApp(base::Registry& types);

}  // namespace app
