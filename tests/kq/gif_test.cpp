/*
 * Checks kq's GIF decoder in two ways: against giflib's reader on files that giflib wrote, and
 * against hand-computed colours on streams packed code by code. Building a GIF only parses the
 * block structure; pixels appear when Decode runs ReadImageData on one frame, so errors in image
 * data surface there and not in the constructor. Colours are ARGB with the bottom line first.
 * RawGif appends blocks strictly in call order, which lets a test leave out, repeat or cut short
 * whatever it needs.
 */
#include "kq/gif/gif.h"

#include "kq/kq_library.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/gif_files.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Bytes;

namespace {

// A file written byte by byte, for what giflib's writer would never make.
struct RawGif {
  // Public, so that tests can append stray bytes between blocks or pass on a file without a
  // trailer.
  std::string bytes;

  // A screen of width x height with a global table of `colors` entries: red i, green 0, blue 0.
  RawGif(int width, int height, int colors = 4, int background = 0) {
    bytes = "GIF89a";
    U16(width), U16(height);
    // The header stores the table size as an exponent, 2 << bits entries: 4 colours give bits = 1,
    // and 5 would be rounded up to 8 entries. With 0 colours the table flag stays clear and no
    // table follows.
    int bits = 0;
    while ((2 << bits) < colors) ++bits;
    bytes += static_cast<char>(colors ? 0x80 | bits : 0);
    bytes += static_cast<char>(background);
    bytes += '\0';
    for (int i = 0; colors && i < (2 << bits); ++i)
      bytes += std::string{static_cast<char>(i), 0, 0};
  }
  // Low byte first, as GIF stores its numbers; value has to fit in 16 bits.
  RawGif& U16(int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
    return *this;
  }
  RawGif& Control(bool transparent, int delay, int index) {
    bytes += "\x21\xF9\x04";
    bytes += static_cast<char>(transparent ? 1 : 0);
    U16(delay);
    bytes += static_cast<char>(index);
    bytes += '\0';
    return *this;
  }
  // Codes of the given sizes, packed least significant bit first into sub-blocks.
  RawGif& Image(int width, int height, int minimum, const std::vector<std::pair<int, int>>& codes,
                bool terminate = true, bool interlaced = false) {
    bytes += '\x2C';
    U16(0), U16(0), U16(width), U16(height);
    bytes += interlaced ? '\x40' : '\0';
    bytes += static_cast<char>(minimum);
    std::string packed;
    uint32_t bits = 0;
    int count = 0;
    // The codes {4, 3}, {1, 3}, {5, 3} add up to 4 + (1 << 3) + (5 << 6) = 0x14C over 9 bits,
    // which gives the bytes 0x4C and 0x01. The caller picks each size and must widen it where a
    // decoder would.
    for (const auto& [code, size] : codes) {
      bits |= static_cast<uint32_t>(code) << count;
      for (count += size; count >= 8; count -= 8, bits >>= 8) packed += static_cast<char>(bits);
    }
    if (count > 0) packed += static_cast<char>(bits);
    // A sub-block's length is a single byte, hence at most 255 bytes in each; a length of 0 ends
    // the data, and terminate = false leaves that out.
    for (size_t at = 0; at < packed.size(); at += 255) {
      const std::string block = packed.substr(at, 255);
      bytes += static_cast<char>(block.size());
      bytes += block;
    }
    if (terminate) bytes += '\0';
    return *this;
  }
  RawGif& End() {
    bytes += '\x3B';
    return *this;
  }
};

// Entry i of RawGif's table as decoded: Red(2) is 0xFF020000.
uint32_t Red(int i) { return 0xFF000000u | static_cast<uint32_t>(i) << 16; }

// The pixels are stored in the frame that the GIF points to, so even a const GIF gains them; the
// caller gets a copy.
std::vector<uint32_t> Decode(const GIF& gif, size_t frame = 0) {
  GIF::ReadImageData(gif.Bytes, *gif.Frames.at(frame));
  return *gif.Frames[frame]->Colors;
}

class GifTest : public ProcessTest {};

TEST_F(GifTest, AgreesWithGiflibOnFilesItWrites) {
  using gif_files::FileSpec;
  using gif_files::FrameSpec;
  // Frames of small tables set colorsUsed to match. The 60,000 partly noisy pixels of "full
  // tables" are enough to fill the 4,096 LZW codes, and a one-line interlaced frame has lines in
  // the first pass only.
  const struct {
    const char* name;
    FileSpec spec;
  } cases[] = {
      {"plain", {37, 23, 256, {{0, 0, 37, 23}}}},
      {"interlaced", {19, 29, 256, {{0, 0, 19, 29, true}}}},
      {"interlaced, one line", {5, 1, 256, {{0, 0, 5, 1, true}}}},
      {"transparent", {20, 20, 8, {{0, 0, 20, 20, false, 0, 3, 0, 8}}}},
      {"local table", {30, 10, 4, {{2, 3, 25, 7, false, 16, -1, 0, 16}}}},
      {"two colours", {40, 40, 2, {{0, 0, 40, 40, false, 0, -1, 0, 2}}}},
      {"no global table", {9, 9, 0, {{0, 0, 9, 9, true, 32, 31, 0, 32}}}},
      {"full tables", {300, 200, 256, {{0, 0, 300, 200}}, 7}},
      {"frames",
       {64, 48, 256, {{0, 0, 64, 48, false, 0, 5, 10}, {8, 4, 40, 30, true, 64, 60, 25, 64}}, 3}},
  };
  for (const auto& [name, spec] : cases) {
    const std::string bytes = gif_files::Encode(spec);
    const auto expected = gif_files::DecodeWithGiflib(bytes);
    const GIF gif{Bytes(bytes)};
    ASSERT_EQ(gif.NumFrames(), static_cast<int>(spec.frames.size())) << name;
    EXPECT_EQ(gif.Version, "89a");
    EXPECT_EQ(gif.Width, spec.width);
    for (size_t f = 0; f < spec.frames.size(); ++f) {
      const FrameSpec& frame = spec.frames[f];
      const GIFFrame& decoded = *gif.Frames[f];
      EXPECT_EQ(decoded.OffsetLeft, frame.left) << name;
      EXPECT_EQ(decoded.Height, frame.height) << name;
      EXPECT_EQ(decoded.Interlace(), frame.interlaced) << name;
      EXPECT_EQ(decoded.UseGlobalColorTable(), frame.localColors == 0) << name;
      EXPECT_EQ(decoded.Transparency, frame.transparent >= 0) << name;
      // The file counts hundredths of a second and the decoder gives milliseconds.
      EXPECT_EQ(decoded.Delay, frame.delay * 10) << name;
      EXPECT_EQ(Decode(gif, f), expected[f]) << name << ", frame " << f;
    }
  }
}

TEST_F(GifTest, InterlacedLinesAndBottomUpRows) {
  // Sixteen lines of one pixel, decoded in the order 0, 8, 4, 12, 2, 6, 10, 14, 1, 3, ... 15.
  std::vector<std::pair<int, int>> codes{{16, 5}};
  // With a minimum size of 4, 16 clears, 17 ends and 18 is the first free code. The first literal
  // after a clear defines nothing and each later one defines a code, so row 14 brings next to 32,
  // and row 15 and the end code take 6 bits.
  int next = 18, size = 5;
  for (int row = 0; row < 16; ++row) {
    codes.emplace_back(row, size);
    if (row > 0 && ++next == 32) ++size;
  }
  codes.emplace_back(17, size);
  const GIF gif{Bytes(RawGif(1, 16, 16).Image(1, 16, 4, codes, true, true).End().bytes)};
  const std::vector<int> lines{0, 8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15};
  std::vector<uint32_t> expected(16);
  for (int row = 0; row < 16; ++row) expected[15 - lines[row]] = Red(row);
  EXPECT_EQ(Decode(gif), expected);
}

TEST_F(GifTest, AFullTableWithoutClearCodeGoesOnDecoding) {
  // Only literals, which still define a code each, so the table fills after 3,838 of them.
  const int count = 5000;
  std::vector<std::pair<int, int>> codes{{4, 3}};
  std::vector<uint32_t> expected(count);
  int next = 6, size = 3;
  for (int i = 0; i < count; ++i) {
    codes.emplace_back(i % 4, size);
    expected[i] = Red(i % 4);
    // Codes 6 to 4095 are taken once i reaches 4090. From then on next stands still and the size
    // stays at 12 bits, so the 909 literals left must decode without defining anything.
    if (i > 0 && next < 4096) {
      ++next;
      if (next == (1 << size) && next < 4096) ++size;
    }
  }
  codes.emplace_back(5, size);
  const GIF gif{Bytes(RawGif(count, 1).Image(count, 1, 2, codes).End().bytes)};
  EXPECT_EQ(Decode(gif), expected);
}

TEST_F(GifTest, CorruptStreamsEndTheFrameAtColourZero) {
  const uint32_t zero = Red(0);
  // With a minimum of 2, 4 clears, 5 ends and 6 is the first free code, so 7 straight after one
  // literal is undefined. In the last case 6 is used while being defined and means 1, 1, which
  // fills the frame before the third code. Indices beyond the table give 0, not opaque colour
  // zero, and decoding goes on.
  const struct {
    const char* name;
    int minimum;
    std::vector<std::pair<int, int>> codes;
    std::vector<uint32_t> colors;
  } cases[] = {
      {"a minimum code size above 11", 12, {{1, 13}, {2, 13}}, {zero, zero, zero}},
      {"a first code that is no literal", 2, {{4, 3}, {6, 3}, {1, 3}}, {zero, zero, zero}},
      {"a code beyond the next free one", 2, {{1, 3}, {7, 3}, {1, 3}}, {Red(1), zero, zero}},
      {"the end code", 2, {{2, 3}, {5, 3}, {1, 3}}, {Red(2), zero, zero}},
      {"indices beyond the table", 3, {{5, 4}, {1, 4}, {7, 4}}, {0, Red(1), 0}},
      {"a last string longer than the frame",
       2,
       {{1, 3}, {6, 3}, {6, 3}},
       {Red(1), Red(1), Red(1)}},
  };
  for (const auto& [name, minimum, codes, colors] : cases) {
    const GIF gif{Bytes(RawGif(3, 1, 4).Image(3, 1, minimum, codes).End().bytes)};
    EXPECT_EQ(Decode(gif), colors) << name;
  }
}

TEST_F(GifTest, TransparencyNeverChangesTheSharedTable) {
  RawGif raw(2, 1, 4);
  raw.Control(true, 10, 1).Image(2, 1, 2, {{4, 3}, {1, 3}, {2, 3}, {5, 3}});
  // Index 200 lies beyond the four entries, so it must change nothing. Frame 1 also shows index 1
  // in its own colour, although frame 0 made it transparent.
  raw.Control(true, 0, 200).Image(2, 1, 2, {{4, 3}, {1, 3}, {2, 3}, {5, 3}});
  // The third frame's data stops short, and decoding it throws.
  raw.Control(true, 0, 1).Image(2, 1, 2, {{4, 3}, {1, 3}}, false);
  const GIF gif{Bytes(raw.bytes)};
  ASSERT_EQ(gif.NumFrames(), 3);
  EXPECT_EQ(Decode(gif, 0), (std::vector<uint32_t>{0, Red(2)}));
  EXPECT_EQ(gif.Frames[0]->Delay, 100);
  EXPECT_EQ(Decode(gif, 1), (std::vector<uint32_t>{Red(1), Red(2)}));
  EXPECT_ERROR(Decode(gif, 2), "ends inside a frame's image data");
  // Checked after the throw, since a table altered for a frame and put back only on success would
  // still hold 0 here.
  EXPECT_EQ(gif.GlobalColorTable->at(1), Red(1));
  EXPECT_EQ(gif.Frames[2]->ColorTable, gif.GlobalColorTable);
}

TEST_F(GifTest, ThePreParseReadsBlocksAsTheyCome) {
  RawGif raw(4, 4, 4, 9);
  // Two control blocks before one image: the later one counts, and it stays in force for the
  // following frames too, as Frames[2] shows.
  raw.Control(true, 5, 2).Control(false, 7, 0);
  raw.Image(1, 1, 2, {{4, 3}, {1, 3}, {5, 3}});
  // The literal is split because a hex escape would swallow the letters a, b and c as digits, and
  // the length is given because of the zero byte inside.
  raw.bytes += std::string(
      "\x21\xFE\x03"
      "abc"
      "\x00",
      7);                   // a comment
  raw.bytes += "\x21\x99";  // an unknown extension: nothing more is read
  raw.bytes += std::string("\x00", 1);
  raw.Image(1, 1, 2, {{4, 3}, {1, 3}, {5, 3}});
  // The trailer does not stop the parse, nor does the zero byte before the second image; only 0x99
  // as an introducer does. Three of the four images therefore count.
  raw.End();
  raw.Image(1, 1, 2, {{4, 3}, {1, 3}, {5, 3}});  // after the trailer
  raw.bytes += "\x99";
  raw.Image(1, 1, 2, {{4, 3}, {1, 3}, {5, 3}});  // after an unknown introducer: not read

  const GIF gif{Bytes(raw.bytes)};
  ASSERT_EQ(gif.NumFrames(), 3);
  EXPECT_FALSE(gif.Frames[0]->Transparency);
  EXPECT_EQ(gif.Frames[0]->Delay, 70);
  EXPECT_EQ(gif.Frames[2]->Delay, 70);
  EXPECT_EQ(gif.GlobalBackgroundColor, 0u);  // index 9 lies beyond the table

  // A wrong signature gives an empty GIF without an error, while a block cut short throws.
  EXPECT_EQ(GIF(Bytes("GIX89a")).NumFrames(), 0);
  EXPECT_EQ(GIF(Bytes("GIX89a")).Version, "");
  EXPECT_ERROR(GIF(Bytes(RawGif(1, 1).bytes + "\x21\xFE\x03"
                                              "ab")),
               "ends inside an extension");
  EXPECT_ERROR(GIF(Bytes(RawGif(1, 1).bytes + "\x21\xF9\x04\x01")), "graphic control");
  EXPECT_ERROR(GIF(Bytes("GIF89a\x01")), "screen descriptor");
}

TEST_F(GifTest, FramesOfMoreThan31BitsAreRefused) {
  RawGif raw(65535, 65535);
  raw.Image(65535, 65535, 2, {{4, 3}, {5, 3}});
  const GIF gif{Bytes(raw.bytes)};
  // 65535 x 65535 is 4,294,836,225 pixels, about twice the limit. The constructor accepts such a
  // frame because it only notes the size.
  EXPECT_ERROR(Decode(gif), "more than 2^31 - 1 pixels");
}

TEST_F(GifTest, ScriptsReadTheStructure) {
  base::Types().Include(DescribeKq);
  script::State lua;
  const std::string bytes = gif_files::Encode(
      {8, 6, 4, {{0, 0, 8, 6, false, 0, 2, 3, 4}, {1, 1, 4, 4, false, 0, -1, 0, 4}}});
  lua.Globals().Set("bytes", base::Value(Bytes(bytes)));
  // Lua counts from 1, so Frames[1] is the first frame, with 8 x 6 = 48 colours. table.concat
  // takes only strings and numbers, hence tostring around the boolean.
  EXPECT_EQ(lua.DoString(R"(
    local gif = kq.GIF.New(bytes)
    local frame = gif.Frames[1]
    kq.GIF.ReadImageData(gif.Bytes, frame)
    return table.concat({gif.Version, gif.Width, gif.Height, gif.NumFrames, frame.Delay,
                         tostring(frame.Transparency), #frame.Colors, #gif.Frames[2].ColorTable}, ' '))"),
            base::Value("89a 8 6 2 30 true 48 4"));
}

}  // namespace
