// The long connection's packet cipher: AES-CBC with PKCS#7 padding whose key is a key text's ASCII
// bytes and whose IV is their first 16. Also the scripts' own cipher and an MD5 digest.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"
#include "platform/base/types/object.h"

struct evp_cipher_ctx_st;

namespace Framework {

// The settings section "longConnection".
struct LongConnectionSettings {
  // Shared with the game server; used where no key text is given. Never logged.
  std::string defaultCryptoKey;
};

// One direction of the cipher for one key text. One call at a time.
class PacketTransform {
 public:
  // Logs why and throws when the key text gives no AES key. The log never holds the key.
  PacketTransform(std::string keyText, bool encrypts);
  PacketTransform(const PacketTransform&) = delete;
  PacketTransform& operator=(const PacketTransform&) = delete;

  // The bytes written to `out`; throws when the result may not fit or the input does not decrypt.
  size_t Run(std::span<const char> in, std::span<char> out);
  const std::string& KeyText() const { return _keyText; }

 private:
  // Decryption keeps its context running from one text to the next instead of starting it again
  // with the IV, which costs more than a frame's blocks: only a text's first block depends on the
  // IV, so it is put right with the block that the context chained from instead. The padding is
  // checked here.
  size_t Decrypt(std::span<const char> in, std::span<char> out);
  bool Restart();

  std::string _keyText;
  bool _encrypts;
  std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> _context;
  // The block that decryption's context chains from: the last cipher text block it took, or the IV.
  unsigned char _chained[16] = {};
};

class AESPacketCrypto : public base::Object {
 public:
  static constexpr size_t kScratchSize = 8192;

  static const std::string& DefaultCryptoKey();

  // The bytes written from outStartIndex. Encrypt takes plain text of at most the room behind
  // outStartIndex less 17 bytes, so that its cipher text leaves a block free; Decrypt takes cipher
  // text that fits the room. Absent or empty keys are the default key.
  static size_t Encrypt(std::span<const char> inBuffer, size_t inStartIndex, size_t inCount,
                        std::span<char> outBuffer, size_t outStartIndex,
                        const std::optional<std::string>& cryptoKey);
  static size_t Decrypt(std::span<const char> inBuffer, size_t inStartIndex, size_t inCount,
                        std::span<char> outBuffer, size_t outStartIndex,
                        const std::optional<std::string>& cryptoKey);

  // The scripts' whole-array forms, through an 8,192-byte scratch buffer: encryption takes at
  // most 8,175 bytes, decryption whatever encryption gives.
  static base::Bytes Encrypt(const base::Bytes& buffer, const std::optional<std::string>& key);
  static base::Bytes Decrypt(const base::Bytes& buffer, const std::optional<std::string>& key);

  // The 16-byte MD5 digest.
  static base::Bytes Md5Encode16(const std::string& inputData);
};

}  // namespace Framework
