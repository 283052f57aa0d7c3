// One line on what the running program holds, for runs that must show that it levels off: the
// process's memory, threads and descriptors, the scene's objects, and the Lua references that C++
// holds and Lua's own memory after a full collection.
//
//   memory 181244 KiB, threads 14, descriptors 31, objects 412, Lua references 980, Lua 6120 KiB
#pragma once

#include <string>

namespace app {

// Main thread, between frames. Lua's figures are -1 while there is no Lua state.
std::string UsageReport();

}  // namespace app
