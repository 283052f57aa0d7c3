// The scratch card's own shaders, which a manager uses unless the scene gives it others:
// "Game/ScratchMask" cuts a surface away where "_MaskTex" is white; "Game/ScratchBrush" adds its
// texture's alpha into the mask, or takes it away, as "_BlendOpValue" chooses;
// "Game/ScratchProgress" reduces the mask in "_MainTex" to one pixel whose red channel is the
// scratched fraction, and "Game/ScratchProgressCutOff" counts only the texels where the surface's
// alpha ("_SourceTex") is above "_CutOff". The fraction is an exact 1 for a mask that is white
// throughout, and an exact 0 for one that is black.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/shader.h"

namespace Game {

// One shader for each of those names, made once; null for another name.
std::shared_ptr<engine::Shader> ScratchShader(const std::string& name);

}  // namespace Game
