// A GIF file (87a or 89a) held in memory. Construction reads the whole structure at once: header,
// colour tables, frames and their graphic controls. A frame's pixels are decoded only when asked
// for, as ARGB colours whose rows run from the bottom of the image to the top. The display library
// derives its engine-side GIF from this class. Decoding shares one set of buffers, so it runs on
// one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kq/core/object_ex.h"
#include "kq/gif/gif_frame.h"
#include "platform/base/data/bytes.h"

namespace kq {

class GIF : public ObjectEx {
 public:
  static constexpr std::string_view Signatures = "GIF";
  static constexpr int MaxStackSize = 4096;  // entries of the LZW code table

  // Bytes that do not begin with "GIF" give a GIF without frames. Data that ends inside an
  // extension or a descriptor throws.
  explicit GIF(base::Bytes bytes);

  // Decodes one frame of these bytes into its Colors. A corrupt code stream ends the frame early,
  // its missing pixels colour index 0; data that ends where a sub-block is due, and a frame of more
  // than 2^31 - 1 pixels, throw. The colour tables are never changed.
  static void ReadImageData(std::string_view bytes, GIFFrame& frame);

  int NumFrames() const { return static_cast<int>(Frames.size()); }

  base::Bytes Bytes;  // the display library clears it once every frame is decoded
  std::string Version;
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<std::shared_ptr<GIFFrame>> Frames;
  std::shared_ptr<const GIFColorTable> GlobalColorTable;
  uint32_t GlobalBackgroundColor = 0;  // 0 when the index lies beyond the table

 private:
  class Reader;

  void PreParse();
  void ReadGraphicControl(Reader& reader);
  void ReadImageDescriptor(Reader& reader);
  // Colours from the index map, lines put in their place: interlaced passes and bottom row first.
  static void SetPixels(const uint8_t* pixels, GIFFrame& frame);

  std::shared_ptr<GIFFrame> _pending;  // made by a graphic control, taken by the next image
};

}  // namespace kq
