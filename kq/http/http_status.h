// The names that kq's logs give HTTP statuses, such as NotFound for 404.
#pragma once

#include <string>

namespace kq {

// The status's name, or its number when it has none.
std::string HttpStatusName(int status);

}  // namespace kq
