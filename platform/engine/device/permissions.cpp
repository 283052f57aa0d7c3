/*
 * Looks grants up in the application's facts and logs requests in a list of its own, so Request
 * never changes what IsGranted answers.
 */
#include "platform/engine/device/permissions.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"

namespace engine {
namespace {

struct Asked {
  std::vector<std::string> names;
};

}  // namespace

void Permissions::Request(const std::string& name) { Global<Asked>().names.push_back(name); }

bool Permissions::IsGranted(const std::string& name) {
  const auto& granted = Application::Facts().grantedPermissions;
  // Only an exact match counts, case included.
  return std::find(granted.begin(), granted.end(), name) != granted.end();
}

const std::vector<std::string>& Permissions::Requested() { return Global<Asked>().names; }

}  // namespace engine
