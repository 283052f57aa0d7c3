// What the renderer's own files share about the graphics context. Not for other layers.
#pragma once

#include <cstdint>

namespace engine::gpu {

// Changes each time a context is made; 0 while there is none. A handle made under another
// generation is gone with its context and must not be freed.
uint64_t Generation();
void SetGeneration(uint64_t generation);

}  // namespace engine::gpu
