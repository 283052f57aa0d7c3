#include "runtime/download/local_address.h"

#include <filesystem>

#include "platform/base/text/encodings.h"

namespace Framework {

std::string FileAddress(std::string_view path) {
  const std::string absolute = std::filesystem::absolute(std::filesystem::path(path)).string();
  return "file://" + base::EncodePercent(absolute, "/");
}

}  // namespace Framework
