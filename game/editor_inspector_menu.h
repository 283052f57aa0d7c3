// A component that the authoring tool hangs its inspector menu on; a device gives it nothing to do,
// but scenes and scripts may still name it.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace Game {

class EditorInspectorMenu : public engine::Behaviour {};

}  // namespace Game
