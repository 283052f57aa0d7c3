// A file that the build compiled into the program (see embed_folder in cmake/targets.cmake).
#pragma once

#include <span>
#include <string_view>

namespace base {

struct EmbeddedFile {
  std::string_view path;  // below the embedded folder
  std::string_view bytes;
};

}  // namespace base
