/*
 * Registers the settings section "net" with its one field, caFile, after including the base
 * module's descriptions.
 */
#include "platform/base/types/registry.h"
#include "platform/net/net_settings.h"

namespace net {

void DescribeNet(Registry& types) {
  types.Include(DescribeBase);
  types.Settings<NetSettings>("net")
      .Field("caFile", &NetSettings::caFile)
      .Doc("Certificates to trust in place of the system's.");
}

}  // namespace net
