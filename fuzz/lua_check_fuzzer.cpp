// Any bytes as a script for the packer's syntax check: it either passes or throws one line that
// names the file and a line of the script, and never takes the packer down.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/pack/lua_check.h"
#include "tools/pack/pack_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string code(reinterpret_cast<const char*>(data), size);
  try {
    pack::CheckLua("Lua/Fuzz.lua", code);
  } catch (const pack::PackError& error) {
    const std::string said = error.what();
    const std::string prefix = "Lua/Fuzz.lua:";
    if (!said.starts_with(prefix) || said.find_first_of("\r\n") != std::string::npos) std::abort();
    const size_t digits = said.find_first_not_of("0123456789", prefix.size());
    if (digits == prefix.size() || digits == std::string::npos || said[digits] != ':') std::abort();
    const long line = std::stol(said.substr(prefix.size(), digits - prefix.size()));
    // The compiler counts a carriage return as a line end too.
    const long ends = std::ranges::count(code, '\n') + std::ranges::count(code, '\r');
    if (line < 1 || line > ends + 1) std::abort();
  }
  return 0;
}
