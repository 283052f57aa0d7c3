// One image of a GIF file: where it sits, how long it shows, which colours it uses and where its
// compressed pixels begin. Its colours are decoded only when asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/types/object.h"

namespace kq {

// 0xAARRGGBB; every table entry is opaque, and the transparent colour is 0.
using GIFColorTable = std::vector<uint32_t>;

class GIFFrame : public base::Object {
 public:
  bool UseGlobalColorTable() const { return (ColorTablePacked & 0x80) == 0; }
  bool Interlace() const { return (ColorTablePacked & 0x40) != 0; }
  int ColorTableSize() const { return 2 << (ColorTablePacked & 7); }

  bool Transparency = false;
  int32_t Delay = 0;  // ms
  int32_t TransparencyColorIndex = 0;
  int32_t OffsetLeft = 0;
  int32_t OffsetTop = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t ColorTablePacked = 0;
  // The local table, or the file's global one, shared; null when the file has neither.
  std::shared_ptr<const GIFColorTable> ColorTable;
  int64_t ImageIndex = 0;  // where the LZW minimum code size byte is
  // Width x Height colours, the bottom row first; null until decoded.
  std::shared_ptr<std::vector<uint32_t>> Colors;
};

}  // namespace kq
