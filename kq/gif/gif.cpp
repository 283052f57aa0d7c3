#include "kq/gif/gif.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/system/global.h"
#include "platform/base/types/errors.h"

namespace kq {
namespace {

constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControl = 0xF9;
constexpr int kMaxMinimumCodeSize = 11;  // its clear and end codes must fit the table

// The decoder's tables, shared by every GIF and only grown. Every code stands for a string that
// the frame's output already holds, so a code is where that string was written and its length:
// decoding copies from earlier output instead of walking chains of prefixes.
struct LzwBuffers {
  // Room for the frame and for the 16 bytes that a short copy may write past its end.
  std::vector<uint8_t> pixels;
  uint32_t offset[GIF::MaxStackSize];
  uint16_t length[GIF::MaxStackSize];
};

constexpr size_t kCopySlack = 16;

uint64_t Load8(const uint8_t* from) {
  uint64_t bytes;
  std::memcpy(&bytes, from, sizeof bytes);
  return bytes;
}
void Store8(uint8_t* to, uint64_t bytes) { std::memcpy(to, &bytes, sizeof bytes); }

// Copies `count` bytes that end at or before `to`, in 16-byte steps that may write past the count.
void CopyBack(uint8_t* to, const uint8_t* from, size_t count) {
  for (size_t done = 0; done < count; done += 16) {
    const uint64_t low = Load8(from + done);
    const uint64_t high = Load8(from + done + 8);
    Store8(to + done, low);
    Store8(to + done + 8, high);
  }
}

// Bits, least significant first, from the data sub-blocks that follow the minimum code size.
class BitReader {
 public:
  enum class State { Open, Ended, Truncated };

  BitReader(std::string_view bytes, size_t at)
      : _data(reinterpret_cast<const uint8_t*>(bytes.data())), _size(bytes.size()), _at(at) {}

  // False when the sub-blocks end first; State() tells how.
  bool Ensure(int count) {
    while (_count < count) {
      if (_left == 0 && !NextBlock()) return false;
      // Whole bytes while the block and the holder have room.
      const size_t take = std::min<size_t>(_left, static_cast<size_t>(64 - _count) / 8);
      for (size_t i = 0; i < take; ++i)
        _bits |= static_cast<uint64_t>(_data[_at++]) << (_count + 8 * i);
      _count += static_cast<int>(8 * take);
      _left -= take;
    }
    return true;
  }

  unsigned Take(int count) {
    const auto code = static_cast<unsigned>(_bits & ((1u << count) - 1));
    _bits >>= count;
    _count -= count;
    return code;
  }

  State GetState() const { return _state; }

 private:
  // A block whose bytes are cut short by the end of the data holds what there is.
  bool NextBlock() {
    if (_state != State::Open) return false;
    if (_at >= _size) {
      _state = State::Truncated;
      return false;
    }
    const size_t size = _data[_at++];
    _left = std::min(size, _size - _at);
    if (_left == 0) _state = State::Ended;
    return _left != 0;
  }

  const uint8_t* _data;
  size_t _size;
  size_t _at;
  size_t _left = 0;
  uint64_t _bits = 0;
  int _count = 0;
  State _state = State::Open;
};

// Fills `pixels[0, count)` with the indices that the code stream gives; what a corrupt stream
// leaves out is 0. A table that is full takes no more entries, and 12-bit codes go on.
void DecodeLzw(std::string_view bytes, size_t at, LzwBuffers& lzw, size_t count) {
  uint8_t* const pixels = lzw.pixels.data();
  size_t position = 0;
  const int minimum = static_cast<uint8_t>(bytes[at]);
  if (minimum <= kMaxMinimumCodeSize) {
    const unsigned clear = 1u << minimum;
    const unsigned end = clear + 1;
    int codeSize = minimum + 1;
    unsigned mask = (1u << codeSize) - 1;
    unsigned next = clear + 2;
    bool previous = false;
    size_t previousAt = 0;  // where the previous code's string was written
    size_t previousLength = 0;
    BitReader reader(bytes, at + 1);

    while (position < count) {
      if (!reader.Ensure(codeSize)) {
        if (reader.GetState() == BitReader::State::Truncated) {
          throw base::Error("the GIF data ends inside a frame's image data");
        }
        break;
      }
      const unsigned code = reader.Take(codeSize) & mask;
      if (code == clear) {
        codeSize = minimum + 1;
        mask = (1u << codeSize) - 1;
        next = clear + 2;
        previous = false;
        continue;
      }
      if (code == end || code > next) break;
      // After a clear code only a literal can come: nothing else has been defined.
      if (!previous && code >= clear) break;

      uint8_t* const out = pixels + position;
      const size_t room = count - position;
      size_t length;
      if (code < clear) {
        length = 1;
        *out = static_cast<uint8_t>(code);
      } else if (code < next) {
        length = lzw.length[code];
        const uint8_t* from = pixels + lzw.offset[code];
        if (length <= room) {
          CopyBack(out, from, length);
        } else {
          std::memcpy(out, from, room);
        }
      } else {
        // The code being defined: the previous string and its own first character, which the copy
        // reaches as it goes.
        length = previousLength + 1;
        const uint8_t* from = pixels + previousAt;
        for (size_t i = 0; i < std::min(length, room); ++i) out[i] = from[i];
      }

      if (previous && next < static_cast<unsigned>(GIF::MaxStackSize)) {
        lzw.offset[next] = static_cast<uint32_t>(previousAt);
        lzw.length[next] = static_cast<uint16_t>(previousLength + 1);
        ++next;
        if ((next & mask) == 0 && next < static_cast<unsigned>(GIF::MaxStackSize)) {
          ++codeSize;
          mask += next;
        }
      }
      previous = true;
      previousAt = position;
      previousLength = length;
      position += std::min(length, room);
    }
  }
  std::memset(pixels + position, 0, count - position);
}

}  // namespace

// Reads the structure; data that ends inside it throws.
class GIF::Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  bool AtEnd() const { return _at >= _bytes.size(); }
  size_t Position() const { return _at; }

  uint8_t Byte(const char* inside) {
    if (AtEnd()) throw base::Error(std::string("the GIF data ends inside ") + inside);
    return static_cast<uint8_t>(_bytes[_at++]);
  }
  int UInt16(const char* inside) {
    const int low = Byte(inside);
    return low | Byte(inside) << 8;
  }

  std::shared_ptr<const GIFColorTable> ColorTable(int entries) {
    auto table = std::make_shared<GIFColorTable>(entries);
    for (uint32_t& color : *table) {
      const uint32_t red = Byte("a colour table");
      const uint32_t green = Byte("a colour table");
      color = 0xFF000000u | red << 16 | green << 8 | Byte("a colour table");
    }
    return table;
  }

  // Each a size byte and up to that many bytes, until a size of 0. When `strict`, data that ends
  // where a size is due throws; otherwise the skipping just stops.
  void SkipSubBlocks(bool strict) {
    for (;;) {
      if (AtEnd() && !strict) return;
      const size_t size = Byte("an extension's sub-blocks");
      if (size == 0) return;
      _at += std::min(size, _bytes.size() - _at);
    }
  }

 private:
  std::string_view _bytes;
  size_t _at = 0;
};

GIF::GIF(base::Bytes bytes) : Bytes(std::move(bytes)) { PreParse(); }

void GIF::PreParse() {
  if (!std::string_view(Bytes).starts_with(Signatures)) return;
  Reader reader(Bytes);
  for (size_t i = 0; i < Signatures.size(); ++i) reader.Byte("the signature");
  for (int i = 0; i < 3; ++i) Version += static_cast<char>(reader.Byte("the version"));
  Width = reader.UInt16("the screen descriptor");
  Height = reader.UInt16("the screen descriptor");
  const int packed = reader.Byte("the screen descriptor");
  const size_t background = reader.Byte("the screen descriptor");
  reader.Byte("the screen descriptor");  // aspect ratio
  if (packed & 0x80) {
    GlobalColorTable = reader.ColorTable(2 << (packed & 7));
    if (background < GlobalColorTable->size()) {
      GlobalBackgroundColor = (*GlobalColorTable)[background];
    }
  }

  while (!reader.AtEnd()) {
    switch (reader.Byte("a block")) {
      case kExtension: {
        const int label = reader.Byte("an extension");
        if (label == kGraphicControl) {
          ReadGraphicControl(reader);
        } else if (label == 0x01 || label == 0xFE || label == 0xFF) {
          reader.SkipSubBlocks(true);
        }
        break;
      }
      case kImage:
        ReadImageDescriptor(reader);
        break;
      case 0x00:
      case kTrailer:
        break;
      default:
        return;
    }
  }
}

// Only the transparency bit of the packed byte is used; disposal is ignored.
void GIF::ReadGraphicControl(Reader& reader) {
  constexpr const char* kInside = "a graphic control extension";
  reader.Byte(kInside);  // block size
  auto frame = std::make_shared<GIFFrame>();
  frame->Transparency = (reader.Byte(kInside) & 1) != 0;
  frame->Delay = reader.UInt16(kInside) * 10;
  frame->TransparencyColorIndex = reader.Byte(kInside);
  reader.Byte(kInside);  // terminator
  _pending = std::move(frame);
}

void GIF::ReadImageDescriptor(Reader& reader) {
  constexpr const char* kInside = "an image descriptor";
  auto frame = std::exchange(_pending, nullptr);
  if (!frame) {
    frame = std::make_shared<GIFFrame>();
    if (!Frames.empty()) {
      frame->Transparency = Frames.back()->Transparency;
      frame->TransparencyColorIndex = Frames.back()->TransparencyColorIndex;
      frame->Delay = Frames.back()->Delay;
    }
  }
  frame->OffsetLeft = reader.UInt16(kInside);
  frame->OffsetTop = reader.UInt16(kInside);
  frame->Width = reader.UInt16(kInside);
  frame->Height = reader.UInt16(kInside);
  frame->ColorTablePacked = reader.Byte(kInside);
  frame->ColorTable =
      frame->UseGlobalColorTable() ? GlobalColorTable : reader.ColorTable(frame->ColorTableSize());
  frame->ImageIndex = static_cast<int64_t>(reader.Position());
  if (!reader.AtEnd()) reader.Byte(kInside);  // minimum code size
  reader.SkipSubBlocks(false);
  Frames.push_back(std::move(frame));
}

void GIF::ReadImageData(std::string_view bytes, GIFFrame& frame) {
  const uint64_t count = static_cast<uint64_t>(frame.Width) * static_cast<uint64_t>(frame.Height);
  if (count > INT32_MAX) throw base::Error("a GIF frame of more than 2^31 - 1 pixels");
  if (frame.ImageIndex < 0 || static_cast<uint64_t>(frame.ImageIndex) >= bytes.size()) {
    throw base::Error("the GIF data ends before a frame's image data");
  }
  auto& lzw = base::Global<LzwBuffers>();
  if (lzw.pixels.size() < count + kCopySlack) lzw.pixels.resize(count + kCopySlack);
  DecodeLzw(bytes, static_cast<size_t>(frame.ImageIndex), lzw, count);
  SetPixels(lzw.pixels.data(), frame);
}

void GIF::SetPixels(const uint8_t* pixels, GIFFrame& frame) {
  // Indices beyond the table, and the transparent one, give 0; the table itself stays as it is.
  uint32_t colors[256] = {};
  if (frame.ColorTable) {
    std::copy_n(frame.ColorTable->begin(), std::min<size_t>(frame.ColorTable->size(), 256), colors);
  }
  if (frame.Transparency && frame.TransparencyColorIndex >= 0 &&
      frame.TransparencyColorIndex < 256) {
    colors[frame.TransparencyColorIndex] = 0;
  }

  const size_t width = static_cast<size_t>(frame.Width);
  const int height = frame.Height;
  frame.Colors = std::make_shared<std::vector<uint32_t>>(width * static_cast<size_t>(height));
  uint32_t* const out = frame.Colors->data();
  // The four interlaced passes: lines 0, 8, 16... then 4, 12... then 2, 6... then 1, 3...
  static constexpr int kStarts[] = {0, 4, 2, 1};
  static constexpr int kSteps[] = {8, 8, 4, 2};
  int pass = 0;
  int line = 0;
  for (int row = 0; row < height; ++row) {
    if (frame.Interlace()) {
      while (line >= height) {
        ++pass;
        line = kStarts[pass];
      }
    } else {
      line = row;
    }
    const uint8_t* in = pixels + static_cast<size_t>(row) * width;
    uint32_t* target = out + static_cast<size_t>(height - 1 - line) * width;
    for (size_t x = 0; x < width; ++x) target[x] = colors[in[x]];
    if (frame.Interlace()) line += kSteps[pass];
  }
}

}  // namespace kq
