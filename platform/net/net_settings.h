// The section "net" of the settings.
#pragma once

#include <string>

namespace base {
class Registry;
}

namespace net {

using namespace base;

struct NetSettings {
  std::string caFile;  // certificates to trust in place of the system's
};

void DescribeNet(Registry& types);

}  // namespace net
