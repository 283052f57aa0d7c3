// The UI toolkit that screens are made of: lists, rich text, effects, sound, tweens for the
// scripts, screen adaptation and languages.
#pragma once

#include "runtime/runtime.h"

namespace Framework {

// The runtime's descriptions first, then the toolkit's.
void DescribePresentation(base::Registry& types);

}  // namespace Framework
