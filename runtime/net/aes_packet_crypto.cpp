/*
 * Encrypts and decrypts slices of buffers with OpenSSL's AES-CBC. The public calls meet in
 * Transform, which checks the slices and picks a PacketTransform: a temporary one for a given key,
 * or a cached one per direction for the default key, used under a lock. Encryption starts from the
 * IV for each text, whereas decryption lets its context run on and corrects the first block, so
 * the decryptor carries state between calls.
 */
#include "runtime/net/aes_packet_crypto.h"

#include <openssl/evp.h>

#include <climits>
#include <cstring>

#include "platform/base/data/aes.h"
#include "platform/base/data/digest.h"
#include "platform/base/system/global.h"
#include "platform/base/system/settings.h"
#include "runtime/host/debug.h"

namespace Framework {
namespace {

// The length of the key text alone selects AES-128, AES-192 or AES-256. Null for other lengths
// lets the constructor word the error.
const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

// The transforms of the default key, made on first use and shared by every caller in turn.
struct DefaultTransforms {
  // Held for a whole Run, not just while a transform is made, since both transforms change their
  // cipher context as they work.
  std::mutex mutex;
  std::unique_ptr<PacketTransform> encryptor, decryptor;
};

size_t Transform(std::span<const char> in, size_t inStart, size_t inCount, std::span<char> out,
                 size_t outStart, const std::optional<std::string>& key, bool encrypts) {
  // Comparing inCount with the remainder avoids the sum inStart + inCount, which could wrap
  // around. The first test keeps that subtraction from going below zero.
  if (inStart > in.size() || inCount > in.size() - inStart || outStart > out.size()) {
    throw base::ArgumentError("the slice lies outside the buffer");
  }
  in = in.subspan(inStart, inCount);
  out = out.subspan(outStart);
  // This transform belongs to the call alone, so it needs no lock, at the price of setting up the
  // key each time.
  if (key && !key->empty()) return PacketTransform(*key, encrypts).Run(in, out);

  auto& defaults = base::Global<DefaultTransforms>();
  std::lock_guard lock(defaults.mutex);
  auto& transform = encrypts ? defaults.encryptor : defaults.decryptor;
  // A default key set after the first use (tests, a reloaded settings file) is honoured.
  if (!transform || transform->KeyText() != AESPacketCrypto::DefaultCryptoKey()) {
    // Dropped first, so a new key that the constructor refuses leaves no transform behind and the
    // next call tries again.
    transform.reset();
    transform = std::make_unique<PacketTransform>(AESPacketCrypto::DefaultCryptoKey(), encrypts);
  }
  return transform->Run(in, out);
}

}  // namespace

PacketTransform::PacketTransform(std::string keyText, bool encrypts)
    : _keyText(std::move(keyText)),
      _encrypts(encrypts),
      _context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
  // The steps below collect a reason instead of throwing, so logging and throwing happen in one
  // place. Only the key is set here; the IV follows in Restart for decryption and in Run for
  // encryption.
  const EVP_CIPHER* cipher = CipherFor(_keyText.size());
  std::string reason;
  if (_keyText.empty()) {
    reason = "no packet key is given and the setting longConnection.defaultCryptoKey is empty";
  } else if (!cipher) {
    reason = "a packet key has 16, 24 or 32 characters, not " + std::to_string(_keyText.size());
  } else if (!_context || EVP_CipherInit_ex(_context.get(), cipher, nullptr,
                                            reinterpret_cast<const unsigned char*>(_keyText.data()),
                                            nullptr, encrypts ? 1 : 0) != 1) {
    reason = "the packet cipher is not available";
  }
  // Restart copies 16 bytes of the key text, which is sound only because an empty reason proves a
  // length of at least 16.
  if (reason.empty() && !encrypts && !Restart()) reason = "the packet cipher is not available";
  if (!reason.empty()) {
    Debug::Log(reason);
    throw base::CipherError(reason);
  }
}

// Decryption from the IV, at the start and after a failure inside the cipher, whose state is
// then unknown.
bool PacketTransform::Restart() {
  // With the IV as the chained block, the correction in Decrypt cancels out for the next text, as
  // it should for a context that really starts from the IV.
  std::memcpy(_chained, _keyText.data(), sizeof _chained);
  // With padding on, OpenSSL would hold back the last block until a final call. Off, one update
  // writes all blocks, and the context can go on to the next text.
  return EVP_CipherInit_ex(_context.get(), nullptr, nullptr, nullptr, _chained, 0) == 1 &&
         EVP_CIPHER_CTX_set_padding(_context.get(), 0) == 1;
}

// Relies on Run having checked that the input is a non-zero multiple of 16 bytes and fits the
// output; the reads at size - 16 and size - 1 depend on it.
size_t PacketTransform::Decrypt(std::span<const char> in, std::span<char> out) {
  auto* output = reinterpret_cast<unsigned char*>(out.data());
  const auto* input = reinterpret_cast<const unsigned char*>(in.data());
  const size_t size = in.size();
  unsigned char last[16];
  std::memcpy(last, input + size - 16, sizeof last);  // before the output may overwrite it
  int written = 0;
  if (EVP_CipherUpdate(_context.get(), output, &written, input, static_cast<int>(size)) != 1 ||
      static_cast<size_t>(written) != size) {
    Restart();
    throw base::CipherError("the padding is invalid");
  }
  // Decrypted with the chained block in place of the IV: the first block differs by the two.
  const auto* iv = reinterpret_cast<const unsigned char*>(_keyText.data());
  // CBC gives the first block as D(c) ^ chained where D(c) ^ iv is wanted. XOR with chained ^ iv
  // removes the one and puts in the other. Later blocks chain from cipher text within this input
  // and are right already.
  for (size_t i = 0; i < 16; ++i) output[i] ^= _chained[i] ^ iv[i];
  // Updated before the padding is judged: the context has moved on to this block even if the text
  // is then rejected, and the two must stay in step for the next one.
  std::memcpy(_chained, last, sizeof last);
  // PKCS#7: the last byte counts the padding, 1 to 16 bytes of that same value.
  const unsigned padding = output[size - 1];
  bool valid = padding >= 1 && padding <= 16;
  // A 32-byte result ending in five bytes of value 5 passes and yields 27 bytes. A padding of 16
  // in a single block yields 0, an empty text.
  for (size_t i = 1; valid && i <= padding; ++i) valid = output[size - i] == padding;
  if (!valid) throw base::CipherError("the padding is invalid");
  return size - padding;
}

size_t PacketTransform::Run(std::span<const char> in, std::span<char> out) {
  // Plain text leaves a block and a byte of the buffer free (65,519 of 65,536 bytes, 8,175 of
  // 8,192), so that a frame of it fits the receiver's cache; decryption takes any such text.
  const size_t needed = _encrypts ? in.size() + 17 : in.size();
  // 100 bytes of plain text ask for 117 bytes of room although their cipher text takes 112. The
  // INT_MAX limit is there because OpenSSL takes lengths as int.
  if (needed > out.size() || in.size() > INT_MAX) {
    throw base::CipherError(_encrypts ? "the cipher text does not fit the buffer"
                                      : "the plain text does not fit the buffer");
  }
  // Padding adds at least one byte, so even an empty text encrypts to a full block and empty
  // cipher text cannot be genuine.
  if (!_encrypts && (in.empty() || in.size() % 16 != 0)) {
    throw base::CipherError("the cipher text is not a whole number of blocks");
  }
  if (!_encrypts) return Decrypt(in, out);
  auto* output = reinterpret_cast<unsigned char*>(out.data());
  // The null cipher and key and the direction -1 below keep what the constructor set, so only the
  // IV is renewed and the key is not set up again.
  int written = 0, last = 0;
  // The IV is the key text's first 16 bytes.
  if (EVP_CipherInit_ex(_context.get(), nullptr, nullptr, nullptr,
                        reinterpret_cast<const unsigned char*>(_keyText.data()), -1) != 1 ||
      EVP_CipherUpdate(_context.get(), output, &written,
                       reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(_context.get(), output + written, &last) != 1) {
    throw base::CipherError(_encrypts ? "the packet cipher failed" : "the padding is invalid");
  }
  // For 20 bytes the update writes 16 and the final call the padded rest, another 16, so 32 in
  // all. Exactly 16 bytes also give 32, the second block being pure padding.
  return static_cast<size_t>(written) + static_cast<size_t>(last);
}

// Read from the settings on each call, which is how Transform notices that the key has changed.
const std::string& AESPacketCrypto::DefaultCryptoKey() {
  return base::Settings<LongConnectionSettings>().defaultCryptoKey;
}

size_t AESPacketCrypto::Encrypt(std::span<const char> inBuffer, size_t inStartIndex, size_t inCount,
                                std::span<char> outBuffer, size_t outStartIndex,
                                const std::optional<std::string>& cryptoKey) {
  return Transform(inBuffer, inStartIndex, inCount, outBuffer, outStartIndex, cryptoKey, true);
}

size_t AESPacketCrypto::Decrypt(std::span<const char> inBuffer, size_t inStartIndex, size_t inCount,
                                std::span<char> outBuffer, size_t outStartIndex,
                                const std::optional<std::string>& cryptoKey) {
  return Transform(inBuffer, inStartIndex, inCount, outBuffer, outStartIndex, cryptoKey, false);
}

base::Bytes AESPacketCrypto::Encrypt(const base::Bytes& buffer,
                                     const std::optional<std::string>& key) {
  // The array's size is the room that Run checks against: 8,175 bytes pass and give 8,176.
  char scratch[kScratchSize];
  return base::Bytes(scratch, Encrypt(buffer, 0, buffer.size(), scratch, 0, key));
}

base::Bytes AESPacketCrypto::Decrypt(const base::Bytes& buffer,
                                     const std::optional<std::string>& key) {
  // Must hold the text with its padding, since Decrypt writes whole blocks and only then returns
  // the shorter length that is copied out.
  char scratch[kScratchSize];
  return base::Bytes(scratch, Decrypt(buffer, 0, buffer.size(), scratch, 0, key));
}

base::Bytes AESPacketCrypto::Md5Encode16(const std::string& inputData) {
  return base::Digest(base::Digest::Kind::Md5).Add(inputData).Finish();
}

}  // namespace Framework
