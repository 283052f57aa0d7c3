// Cutting encrypted frames of 1 KiB out of a received stream and decrypting them, against OpenSSL
// decrypting the same cipher texts into one buffer.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>

#include "runtime/net/packet_builder.h"

namespace {

constexpr int kFrames = 64;
// Padding fills the last block of 16: 1,007 + 1 = 1,008, or 63 blocks, and the 16 bytes ahead of
// the cipher text make 1,024. One byte more of plain text would cost a whole further block.
constexpr size_t kPlain = 1007;  // a block of padding less than 1,024 - 16
const std::string kKey = "0123456789abcdef";

// The stream that a reader would find in its cache.
std::string Stream() {
  Framework::PacketBuilder sender;
  sender.usingCrypt(true);
  sender.cryptoKey(kKey);
  std::string stream;
  for (int i = 0; i < kFrames; ++i) {
    // Frames differ in their letter, starting again at 'a' with frame 26, but not in length, which
    // OpenSsl relies on.
    const std::string plain(kPlain, static_cast<char>('a' + i % 26));
    stream += sender.Build(plain.data(), 0, plain.size());
  }
  return stream;
}

void Packets(benchmark::State& state) {
  const std::string stream = Stream();
  Framework::PacketBuilder builder;
  builder.usingCrypt(true);
  builder.cryptoKey(kKey);
  for (auto _ : state) {
    size_t position = 0;
    while (position < stream.size()) {
      // The length found here both bounds the parse and moves the position to the next frame, so
      // it must be positive for the walk to end.
      const int64_t length =
          builder.TryParsePacketLength(stream.data(), position, stream.size() - position);
      benchmark::DoNotOptimize(builder.Parse(stream.data(), position, length));
      position += static_cast<size_t>(length);
    }
  }
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void OpenSsl(benchmark::State& state) {
  const std::string stream = Stream();
  // Holds only because all frames are equally long; the reference does no parsing to find them.
  const size_t frame = stream.size() / kFrames;
  const auto* key = reinterpret_cast<const unsigned char*>(kKey.data());
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Cipher and key are set once, outside the timing. The key's bytes serve as the initialisation
  // vector too.
  EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key);
  std::array<unsigned char, 2048> plain;
  for (auto _ : state) {
    for (size_t position = 0; position < stream.size(); position += frame) {
      int written = 0, last = 0;
      // Null arguments keep the cipher and key and reset only the vector. CBC carries state from
      // block to block, so without this the next frame's first block would decrypt wrongly.
      EVP_DecryptInit_ex(context, nullptr, nullptr, nullptr, key);
      EVP_DecryptUpdate(context, plain.data(), &written,
                        reinterpret_cast<const unsigned char*>(stream.data() + position + 16),
                        static_cast<int>(frame - 16));
      // The update holds back the last block, giving 992 bytes; this strips its padding and
      // appends the other 15.
      EVP_DecryptFinal_ex(context, plain.data() + written, &last);
      benchmark::DoNotOptimize(plain.data());
    }
  }
  EVP_CIPHER_CTX_free(context);
  state.SetItemsProcessed(state.iterations() * kFrames);
}

}  // namespace

BENCHMARK(Packets)->Name("packets");
BENCHMARK(OpenSsl)->Name("packets/reference");
