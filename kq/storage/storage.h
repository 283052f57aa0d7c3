// One entry of the blob storage's index: a blob's name, the file that holds it, its size and when
// it was written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kq/core/object_ex.h"

namespace kq {

class Storage : public ObjectEx {
 public:
  static constexpr char CFG_SEPARATOR = '|';

  // Written now.
  Storage(std::string name, int64_t size);
  // From its index line; throws when the line is not well-formed.
  explicit Storage(std::string_view line);

  // The index line.
  std::string ToString() const override;

  std::string Name;
  // The MD5 of the name, in 32 upper-case digits: stored blobs are found by it.
  std::string FileName;
  int64_t Size = 0;
  int64_t Timestamp = 0;  // ms since 1970 UTC
};

}  // namespace kq
