// The attribution service's object in a scene: how it wants to be started. A component that finds
// "startManually" on starts the service itself, with the other three switches.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace vendor {

class AttributionObject : public engine::Behaviour {
 public:
  bool startManually = true;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
};

}  // namespace vendor
