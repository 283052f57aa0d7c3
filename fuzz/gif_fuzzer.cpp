// Any bytes as a GIF: the structure and every frame of a sensible size are read, and whatever the
// bytes, the decoder stays inside its tables and gives each frame Width x Height colours.
#include <cstdint>
#include <cstdlib>

#include "kq/gif/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::unique_ptr<kq::GIF> gif;
  try {
    gif = std::make_unique<kq::GIF>(base::Bytes(reinterpret_cast<const char*>(data), size));
  } catch (const base::Error&) {
    return 0;
  }
  for (const auto& frame : gif->Frames) {
    const uint64_t count = uint64_t(frame->Width) * uint64_t(frame->Height);
    if (count > (1u << 22)) continue;
    try {
      kq::GIF::ReadImageData(gif->Bytes, *frame);
    } catch (const base::Error&) {
      continue;
    }
    if (!frame->Colors || frame->Colors->size() != count) std::abort();
  }
  return 0;
}
