/*
 * Computes MD5 digests, a repeating-key XOR and one-call AES over whole byte strings held in
 * memory. Text is first reduced to ASCII and then takes the same path as bytes, and the
 * hexadecimal forms are cut from that one digest. Both AES directions share a helper that picks
 * the IV, runs the cipher and turns an exception into a log line and an empty optional.
 */
#include "kq/crypto/hash_util.h"

#include "kq/log/logging.h"
#include "platform/base/data/digest.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"

namespace kq::Util {
namespace {

// Works on decoded characters, not on bytes, so a two-byte "é" becomes one "?". Different texts
// can therefore share a digest: "é1" and "ü1" both count as "?1".
std::string Ascii(const std::string& text) {
  std::string ascii;
  for (char32_t c : base::DecodeUtf8(text)) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return ascii;
}

std::string UpperHex(std::string_view bytes) { return base::ToUpper(base::EncodeHex(bytes)); }

// Each call builds its own transform: a cached one would keep the IV and padding of the call that
// made it.
std::optional<base::Bytes> RunAes(bool encrypt, const base::Bytes& bytes, const base::Bytes& key,
                                  const std::optional<base::Bytes>& iv, base::Aes::Mode mode,
                                  base::Aes::Padding padding) {
  // The try covers the cipher's construction as well as its run, so a failure in either ends in
  // the same nullopt. Callers must test the optional itself, since an empty byte string is a valid
  // result.
  try {
    base::Bytes vector = iv.value_or(base::Bytes());
    if (!iv) {
      vector = key.substr(0, base::Aes::kBlockSize);
      vector.resize(base::Aes::kBlockSize, '\0');
    }
    base::Aes aes(key, mode, padding);
    return encrypt ? aes.Encrypt(bytes, vector) : aes.Decrypt(bytes, vector);
  } catch (const std::exception& failure) {
    Error(failure.what());
    return std::nullopt;
  }
}

}  // namespace

base::Bytes MD5(const base::Bytes& bytes) {
  return base::Digest(base::Digest::Kind::Md5).Add(bytes).Finish();
}
base::Bytes MD5(const std::string& text) { return MD5(base::Bytes(Ascii(text))); }

std::string MD516(const base::Bytes& bytes) { return UpperHex(MD5(bytes).substr(4, 8)); }
std::string MD516(const std::string& text) { return UpperHex(MD5(text).substr(4, 8)); }

std::string MD532(const base::Bytes& bytes) { return UpperHex(MD5(bytes)); }
std::string MD532(const std::string& text) { return UpperHex(MD5(text)); }

base::Bytes XOR(const base::Bytes& bytes, const base::Bytes& key) {
  // Checked before the loop, where an empty key would mean a modulo by zero. With no bytes the
  // loop never runs, so an empty key is harmless there.
  if (key.empty() && !bytes.empty()) throw base::ArgumentError("XOR needs a key of some bytes");
  base::Bytes result(bytes);
  for (size_t i = 0; i < result.size(); ++i) {
    // With a 3-byte key, byte 7 uses key byte 1. Applying the same key again restores the input.
    result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  }
  return result;
}

std::optional<base::Bytes> AESEncrypt(const base::Bytes& bytes, const base::Bytes& key,
                                      const std::optional<base::Bytes>& iv, base::Aes::Mode mode,
                                      base::Aes::Padding padding) {
  return RunAes(true, bytes, key, iv, mode, padding);
}

std::optional<base::Bytes> AESDecrypt(const base::Bytes& bytes, const base::Bytes& key,
                                      const std::optional<base::Bytes>& iv, base::Aes::Mode mode,
                                      base::Aes::Padding padding) {
  return RunAes(false, bytes, key, iv, mode, padding);
}

}  // namespace kq::Util
