// One entry of the download cache: an address, the file that holds its bytes, their size and when
// they were stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kq/core/object_ex.h"

namespace kq {

class LoaderCache : public ObjectEx {
 public:
  static constexpr char CFG_SEPARATOR = '|';
  static constexpr char QUESTION = '?';
  static constexpr char FILENAME_SEPARATOR = '_';

  // Stored now.
  LoaderCache(std::string url, int64_t size);
  // From its index line; throws when the line is not well-formed.
  explicit LoaderCache(std::string_view line);

  // The address's file name without extension, "_" and the MD5 of the whole address: "icon_<32
  // digits>" for ".../img/icon.png?v=3". Only the last 255 bytes of a longer name are kept, so the
  // digest survives.
  static std::string FileNameOf(std::string_view url);

  // The index line.
  std::string ToString() const override;

  std::string URL;
  std::string FileName;
  int64_t Size = 0;
  int64_t Timestamp = 0;  // ms since 1970 UTC
};

}  // namespace kq
