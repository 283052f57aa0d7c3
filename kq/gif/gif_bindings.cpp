/*
 * Registers GIFFrame and GIF with the type registry so that scripts can read their fields and
 * decode frames. A script builds a GIF from bytes, picks a frame from Frames, passes the bytes and
 * that frame to ReadImageData, and then reads the frame's Colors. The frame's colour table and
 * pixels are held by pointer, so lambdas turn them into optional values.
 */
#include "kq/gif/gif_bindings.h"

#include "kq/gif/gif.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeGif(base::Registry& types) {
  types.Class<GIFFrame>("kq.GIFFrame")
      .Property("Transparency", &GIFFrame::Transparency)
      .Property("Delay", &GIFFrame::Delay)
      .Property("TransparencyColorIndex", &GIFFrame::TransparencyColorIndex)
      .Property("OffsetLeft", &GIFFrame::OffsetLeft)
      .Property("OffsetTop", &GIFFrame::OffsetTop)
      .Property("Width", &GIFFrame::Width)
      .Property("Height", &GIFFrame::Height)
      .Property("ColorTablePacked", &GIFFrame::ColorTablePacked)
      .Property("ImageIndex", &GIFFrame::ImageIndex)
      .Property("UseGlobalColorTable", &GIFFrame::UseGlobalColorTable)
      .Property("Interlace", &GIFFrame::Interlace)
      .Property("ColorTableSize", &GIFFrame::ColorTableSize)
      .Property("ColorTable",
                [](const GIFFrame& frame) {
                  // Dereferencing copies the vector, so changing the result never touches the
                  // table that frames may share; a null pointer gives an empty optional.
                  return frame.ColorTable ? std::optional(*frame.ColorTable) : std::nullopt;
                })
      .Property("Colors", [](const GIFFrame& frame) {
        // Copies on each read: a decoded 100 x 50 frame costs 5000 entries every time.
        return frame.Colors ? std::optional(*frame.Colors) : std::nullopt;
      });
  types.Class<GIF, ObjectEx>("kq.GIF")
      .Constructor<base::Bytes>()
      .Names("bytes")
      .Property("Bytes", &GIF::Bytes)
      .Property("Version", &GIF::Version)
      .Property("Width", &GIF::Width)
      .Property("Height", &GIF::Height)
      .Property("Frames", &GIF::Frames)
      .Property("NumFrames", &GIF::NumFrames)
      .Property("GlobalBackgroundColor", &GIF::GlobalBackgroundColor)
      .Static("ReadImageData",
              [](const base::Bytes& bytes, GIFFrame& frame) { GIF::ReadImageData(bytes, frame); })
      .Names("bytes, frame");
}

}  // namespace kq
