// Writes the settings file's reference: each section with its keys, their types and defaults.
#pragma once

#include <string>

#include "platform/base/types/registry.h"

namespace luaref {

// Markdown, the sections in the order of their keys.
std::string WriteSettingsReference(const base::Registry& types);

}  // namespace luaref
