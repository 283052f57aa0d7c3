// The packer's check that a script compiles, as the client will compile it.
#pragma once

#include <string>

namespace pack {

// Throws a PackError naming `file` and the line of the first syntax fault in `code`.
void CheckLua(const std::string& file, const std::string& code);

}  // namespace pack
