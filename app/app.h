// The application: the boot and the program, which alone know every service.
#pragma once

#include <span>

#include "platform/base/system/embedded_file.h"

namespace base {
class Registry;
}

namespace app {

// Every layer's descriptions, then the boot's.
void DescribeApp(base::Registry& types);

// What the boot needs from the resources when the package brings none of its own: the build
// settings and the objects of the log viewer, the frame-rate display and the kq launcher.
std::span<const base::EmbeddedFile> BuiltinResources();

}  // namespace app
