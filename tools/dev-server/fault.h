// A fault that a test orders for one path of the development server: what goes wrong with the
// answers to the next requests for it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace devserver {

struct Fault {
  std::optional<int> status;  // answer with this status and a short text instead
  double delay = 0;           // seconds to wait before answering
  // Send this many bytes of the body, then hold the connection without sending more, for
  // `stallSeconds` or until the server stops, and then close it.
  std::optional<size_t> stall;
  double stallSeconds = 3600;
  std::optional<size_t> cut;     // send this many bytes of the announced body, then close
  std::optional<size_t> change;  // the offset of a body byte to invert
  int times = -1;                // how many requests it spoils; -1 for all of them
};

// From words such as {"status": "503", "times": "1"}, the same keys as the fields ("stall-seconds"
// for stallSeconds). Throws std::invalid_argument naming the key that is unknown or bad.
Fault ParseFault(const std::map<std::string, std::string>& words);
// From "status=503,times=1".
Fault ParseFault(const std::string& text);

}  // namespace devserver
