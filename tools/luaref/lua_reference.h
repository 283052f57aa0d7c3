// Writes what scripts see of the described classes as annotation files that a Lua language
// server reads, so that editors complete and check the names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/types/registry.h"

namespace luaref {

// How many of the parameters that scripts pass the descriptions name, callbacks' signatures
// counted as one each, and the members whose parameters go unnamed.
struct NameCount {
  size_t named = 0;
  size_t total = 0;
  std::vector<std::string> unnamed;  // a member once for each unnamed overload

  double Share() const {
    return total == 0 ? 1 : static_cast<double>(named) / static_cast<double>(total);
  }
};
NameCount CountNames(const base::Registry& types);

// The reference's files by name ("Engine.lua"), one for each global table that classes live in.
// Throws a base::Error naming every member of UndescribedTypes.
std::map<std::string, std::string> WriteLuaReference(const base::Registry& types);

// "Engine.TextGenerator.verts: UIVertex" for each member that scripts see whose parameter, result
// or field is a record, object or enumeration that scripts cannot name: they would get a value
// without members, and the reference could only call it a table.
std::vector<std::string> UndescribedTypes(const base::Registry& types);

}  // namespace luaref
