/*
 * Packs and unpacks whole GZip buffers in memory with zlib, each call working on a stream of its
 * own. Compression sizes its output in advance and finishes in one pass, while decompression,
 * which cannot know the result's size, collects it chunk by chunk. Both release the zlib stream
 * before they throw for a failed run.
 */
#include <zlib.h>

#include "game/config/config_file_loader.h"
#include "platform/base/types/errors.h"

namespace Game {
namespace {

constexpr size_t kChunk = 102400;
constexpr int kGzip = 15 + 16;  // the largest window, with the GZip header and trailer

}  // namespace

base::Bytes DeCompressionHelper::CompressBytes(const base::Bytes& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzip, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw base::Error("GZip: the compressor cannot start");
  }
  // deflateBound covers the worst case for this stream's settings, which lets the single Z_FINISH
  // call below reach Z_STREAM_END without a loop for more room.
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw base::Error("GZip: the compressor failed");
  return base::Bytes(std::move(out));
}

base::Bytes DeCompressionHelper::Decompress(const base::Bytes& bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzip) != Z_OK)
    throw base::Error("GZip: the decompressor cannot start");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::string chunk(kChunk, '\0');
  int status = Z_OK;
  // An output of 250000 bytes takes three passes of 102400, 102400 and 45200 bytes. Empty input
  // leaves at once and ends in the error below.
  while (status != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const size_t produced = chunk.size() - stream.avail_out;
    out.append(chunk.data(), produced);
    // Input that ends before the GZip trailer is cut: an error, not a shorter result.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) break;
  }
  // zlib sets no msg when the input merely runs out, hence the fallback text.
  const std::string message = stream.msg ? stream.msg : "the data is cut short";
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw base::Error("GZip: " + message);
  return base::Bytes(std::move(out));
}

}  // namespace Game
