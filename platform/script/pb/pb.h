// The scripts' protobuf module, `require("pb")`: messages as Lua tables, over the types of the
// compiled descriptor sets that the scripts load.
#pragma once

struct lua_State;

namespace script {

// Pushes the module's table. Each Lua state gets its own types and options.
int OpenProtobuf(lua_State* L);

}  // namespace script
