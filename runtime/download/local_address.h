// Local files as addresses that a web request reads: "file://" and the absolute path, with what
// an address cannot hold percent-encoded.
#pragma once

#include <string>
#include <string_view>

namespace Framework {

std::string FileAddress(std::string_view path);

}  // namespace Framework
