// Turns host names into addresses, with the system's resolver.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/tasks/task.h"

namespace net {

enum class AddressFamily { Any, V4, V6 };

// The addresses of a host as text ("10.0.0.1", "::1"), in the resolver's order. Runs on the pool,
// since a lookup can take seconds; a name that has no address gives an empty list.
base::Task<std::vector<std::string>> LookUpHost(std::string host,
                                                AddressFamily family = AddressFamily::Any);

// The same, waiting for the answer.
std::vector<std::string> LookUpHostNow(const std::string& host,
                                       AddressFamily family = AddressFamily::Any);

// This device's own host name.
std::string OwnHostName();

}  // namespace net
