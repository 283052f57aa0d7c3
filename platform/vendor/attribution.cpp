#include "platform/vendor/attribution.h"

#include "platform/vendor/desktop_attribution.h"
#include "platform/vendor/installed.h"

namespace vendor {

using Slot = Installed<Attribution, DesktopAttribution>;

std::shared_ptr<Attribution> Attribution::Current() { return Slot::Get(); }
void Attribution::Install(std::shared_ptr<Attribution> service) {
  Slot::Install(std::move(service));
}

}  // namespace vendor
