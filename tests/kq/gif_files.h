// GIF files made with giflib's writer, and the colours that giflib's reader decodes from them, for
// tests and benchmarks of kq's decoder.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace gif_files {

// The tests fill this by position in braces, so the order of the fields matters. colorsUsed is a
// divisor and must be at least 1; it must also not exceed the size of the table the frame uses, or
// pixels would name colours the table lacks.
struct FrameSpec {
  int left = 0, top = 0, width = 16, height = 16;
  bool interlaced = false;
  int localColors = 0;  // 0: the global table
  int transparent = -1;
  int delay = 0;         // hundredths of a second
  int colorsUsed = 256;  // pixels take indices below this
};

struct FileSpec {
  int width = 16, height = 16;
  // With 0 here, each frame has to bring its own localColors, since giflib refuses an image that
  // has no colour table at all.
  int globalColors = 256;  // 0: none
  std::vector<FrameSpec> frames{FrameSpec{}};
  unsigned seed = 1;
};

// giflib makes maps only for counts that are powers of two and gives null for others. It copies
// the colours, so the vector may go, and the caller has to free the map.
inline ColorMapObject* MakeMap(int count, unsigned seed) {
  std::vector<GifColorType> colors(count);
  std::mt19937 random(seed);
  for (auto& color : colors) {
    color = {static_cast<GifByteType>(random()), static_cast<GifByteType>(random()),
             static_cast<GifByteType>(random())};
  }
  return GifMakeMapObject(count, colors.data());
}

// Pixels run in lines of smooth runs and noise, so that the codes grow long and the table fills.
inline std::vector<GifPixelType> MakePixels(const FrameSpec& frame, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<GifPixelType> pixels(static_cast<size_t>(frame.width) * frame.height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const bool noise = random() % 4 == 0;
    // Without noise the index rises by one every seven pixels and wraps at colorsUsed: with 4
    // colours, pixel 20 takes index 2 and pixel 28 takes 28 / 7 % 4 = 0.
    pixels[i] = static_cast<GifPixelType>((noise ? random() : i / 7) % frame.colorsUsed);
  }
  return pixels;
}

// giflib's output callback. UserData is the string whose address Encode gave to EGifOpen, and
// returning any count but size would count as a failed write.
inline int Write(GifFileType* file, const GifByteType* data, int size) {
  static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), size);
  return size;
}

inline void Check(int result) {
  if (result != GIF_OK) throw std::runtime_error("giflib failed");
}

// Interlaced frames are handed to the writer in the order of their passes.
inline std::string Encode(const FileSpec& spec) {
  std::string bytes;
  int error = 0;
  GifFileType* file = EGifOpen(&bytes, Write, &error);
  if (!file) throw std::runtime_error("giflib cannot write");
  EGifSetGifVersion(file, true);
  ColorMapObject* global = spec.globalColors ? MakeMap(spec.globalColors, spec.seed) : nullptr;
  Check(EGifPutScreenDesc(file, spec.width, spec.height, 8, 0, global));
  for (size_t f = 0; f < spec.frames.size(); ++f) {
    const FrameSpec& frame = spec.frames[f];
    // A control extension applies to the image after it, so it goes out before the descriptor. A
    // frame with neither transparency nor delay gets none.
    if (frame.transparent >= 0 || frame.delay) {
      GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, frame.delay, frame.transparent};
      GifByteType extension[4];
      EGifGCBToExtension(&control, extension);
      Check(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension));
    }
    // Tables and pixels take different seeds for each frame, so a decoder that mixes up frames or
    // tables gives visibly different colours.
    ColorMapObject* local =
        frame.localColors ? MakeMap(frame.localColors, spec.seed + 100 + f) : nullptr;
    Check(EGifPutImageDesc(file, frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                           local));
    auto pixels = MakePixels(frame, spec.seed + static_cast<unsigned>(f));
    const auto putLine = [&](int line) {
      Check(
          EGifPutLine(file, pixels.data() + static_cast<size_t>(line) * frame.width, frame.width));
    };
    // giflib's writer takes lines as they come and does not reorder them. For 16 lines the passes
    // give 0, 8, then 4, 12, then 2, 6, 10, 14, then the odd ones.
    if (frame.interlaced) {
      for (const auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int line = start; line < frame.height; line += step) putLine(line);
      }
    } else {
      for (int line = 0; line < frame.height; ++line) putLine(line);
    }
    if (local) GifFreeMapObject(local);
  }
  if (global) GifFreeMapObject(global);
  // Closing writes the trailer, so the string is complete only from here on.
  if (EGifCloseFile(file, &error) != GIF_OK) throw std::runtime_error("giflib cannot close");
  return bytes;
}

struct Reading {
  std::string_view bytes;
  size_t at = 0;
};

// Near the end this returns fewer bytes than asked, which giflib takes as an error. Since at never
// passes the size, the subtraction cannot wrap.
inline int Read(GifFileType* file, GifByteType* data, int size) {
  auto& reading = *static_cast<Reading*>(file->UserData);
  const size_t count = std::min(static_cast<size_t>(size), reading.bytes.size() - reading.at);
  std::copy_n(reading.bytes.data() + reading.at, count, data);
  reading.at += count;
  return static_cast<int>(count);
}

// Every frame as giflib decodes it, turned into ARGB with the bottom line first and the transparent
// index as 0, as kq's decoder gives it.
inline std::vector<std::vector<uint32_t>> DecodeWithGiflib(std::string_view bytes) {
  Reading reading{bytes};
  int error = 0;
  GifFileType* file = DGifOpen(&reading, Read, &error);
  if (!file || DGifSlurp(file) != GIF_OK) throw std::runtime_error("giflib cannot read");
  std::vector<std::vector<uint32_t>> frames;
  for (int f = 0; f < file->ImageCount; ++f) {
    const SavedImage& image = file->SavedImages[f];
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
    GraphicsControlBlock control{};
    // Set beforehand because the call below leaves control alone when a frame has no control
    // extension; a zeroed block would make index 0 transparent.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(file, f, &control);
    // Entries past the end of the map stay 0, so an index the table lacks decodes to 0.
    uint32_t colors[256] = {};
    for (int i = 0; map && i < map->ColorCount; ++i) {
      const GifColorType c = map->Colors[i];
      colors[i] = 0xFF000000u | uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | c.Blue;
    }
    if (control.TransparentColor >= 0) colors[control.TransparentColor] = 0;
    const int width = image.ImageDesc.Width;
    const int height = image.ImageDesc.Height;
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (int line = 0; line < height; ++line) {
      for (int x = 0; x < width; ++x) {
        argb[static_cast<size_t>(height - 1 - line) * width + x] =
            colors[image.RasterBits[static_cast<size_t>(line) * width + x]];
      }
    }
    frames.push_back(std::move(argb));
  }
  DGifCloseFile(file, &error);
  return frames;
}

}  // namespace gif_files
