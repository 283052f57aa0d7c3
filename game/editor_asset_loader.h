// The game's loader for the authoring tool's direct asset reads; the default one serves, so it adds
// nothing, but it is the one the boot installs.
#pragma once

#include "runtime/assets/editor_asset_loader.h"

namespace Game {

class EditorAssetLoader : public Framework::DefaultEditorAssetLoader {};

}  // namespace Game
