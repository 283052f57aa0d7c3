// The device's runtime permissions. On a phone the system asks the person and answers later; the
// desktop stand-in has nobody to ask, so what the settings list as granted is granted and a
// request changes nothing. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {

class Permissions {
 public:
  // Asks for the permission and does not wait for the answer.
  static void Request(const std::string& name);
  static bool IsGranted(const std::string& name);
  // What has been asked for so far, in order, repeats included.
  static const std::vector<std::string>& Requested();

  static void Describe(Registry& types);
};

}  // namespace engine
