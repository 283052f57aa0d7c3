// A fault in the source folder, reported as one line that names the file and the line.
#pragma once

#include "platform/base/types/errors.h"

namespace pack {

class PackError : public base::Error {
 public:
  PackError(const std::string& file, int line, const std::string& message)
      : Error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace pack
