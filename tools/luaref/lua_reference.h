// Writes what scripts see of the described classes as annotation files that a Lua language
// server reads, so that editors complete and check the names.
#pragma once

#include <map>
#include <string>

#include "platform/base/types/registry.h"

namespace luaref {

// The reference's files by name ("Engine.lua"), one for each global table that classes live in.
std::map<std::string, std::string> WriteLuaReference(const base::Registry& types);

}  // namespace luaref
