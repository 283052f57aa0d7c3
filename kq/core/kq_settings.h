// The section "kq" of the settings.
#pragma once

#include <string>

namespace kq {

struct KqSettings {
  std::string maintainer;  // named in the version banner; empty names nobody
};

}  // namespace kq
