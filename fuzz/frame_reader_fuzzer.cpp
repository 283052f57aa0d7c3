// Any bytes, cut into slices of any sizes, through the long connection's frame reader. It must hand
// on exactly the frames that a plain walk over the whole stream finds, each once and in order,
// until it stops. With the cipher, each is what a cipher of its own makes of that frame alone, and
// the reader stops at the first frame that does not decrypt.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/system/settings.h"
#include "runtime/net/aes_packet_crypto.h"
#include "runtime/net/packet_builder.h"
#include "runtime/net/packet_reader.h"

namespace {

// The frames of the stream, front to back, up to the first that the reader could never take.
std::vector<std::string> Walk(std::string_view stream) {
  std::vector<std::string> frames;
  while (stream.size() >= 16 && stream[0] == 'B' && stream[1] == 'M') {
    int32_t length = 0;
    std::memcpy(&length, stream.data() + 2, 4);
    if (length < 0 || 16 + int64_t{length} > 65536 || 16 + size_t(length) > stream.size()) break;
    frames.emplace_back(stream.substr(16, length));
    stream.remove_prefix(16 + length);
  }
  return frames;
}

constexpr const char* kKey = "0123456789abcdef";

// Each frame decrypted by a cipher that has seen no other, up to the first that does not decrypt.
std::vector<std::string> DecryptEach(const std::vector<std::string>& frames, bool& failed) {
  std::vector<std::string> plain;
  std::string out(Framework::PacketReader::kCacheSize, '\0');
  failed = false;
  for (const std::string& frame : frames) {
    try {
      const size_t size =
          Framework::AESPacketCrypto::Decrypt(frame, 0, frame.size(), out, 0, std::string(kKey));
      plain.push_back(out.substr(0, size));
    } catch (const std::exception&) {
      failed = true;
      break;
    }
  }
  return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte chooses the cipher and the slice sizes, the second scales them.
  const bool cipher = data[0] & 1;
  const size_t slice = 1 + (static_cast<size_t>(data[0] >> 1) << (data[1] % 10));
  const std::string_view stream(reinterpret_cast<const char*>(data) + 2, size - 2);

  auto builder = std::make_shared<Framework::PacketBuilder>();
  builder->usingCrypt(cipher);
  builder->cryptoKey(kKey);
  Framework::PacketReader reader(builder);
  std::vector<std::string> delivered;
  bool stopped = false;
  for (size_t at = 0; at < stream.size() && !stopped; at += slice) {
    const std::string_view piece = stream.substr(at, slice);
    try {
      stopped = !reader.Receive(piece.data(), piece.size(),
                                [&](base::Bytes payload) { delivered.push_back(payload); });
    } catch (const std::exception&) {
      stopped = true;
    }
    if (reader.Cached() > Framework::PacketReader::kCacheSize) __builtin_trap();
  }
  bool undecryptable = false;
  const std::vector<std::string> expected =
      cipher ? DecryptEach(Walk(stream), undecryptable) : Walk(stream);
  if (delivered.size() > expected.size()) __builtin_trap();
  for (size_t i = 0; i < delivered.size(); ++i) {
    if (delivered[i] != expected[i]) __builtin_trap();
  }
  if (!stopped && (undecryptable || delivered.size() != expected.size())) __builtin_trap();
  return 0;
}
