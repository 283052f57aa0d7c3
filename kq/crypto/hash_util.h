// Digests that name stored files, a repeating-key XOR and one-call AES for scripts and the
// library. Text is digested as ASCII, every other character counting as "?", so that stored names
// keep finding their files.
#pragma once

#include <optional>
#include <string>

#include "platform/base/data/aes.h"
#include "platform/base/data/bytes.h"

namespace kq::Util {

base::Bytes MD5(const base::Bytes& bytes);
base::Bytes MD5(const std::string& text);
// Digest bytes 4 to 11 as 16 upper-case hexadecimal digits.
std::string MD516(const base::Bytes& bytes);
std::string MD516(const std::string& text);
// All 16 digest bytes as 32 upper-case hexadecimal digits.
std::string MD532(const base::Bytes& bytes);
std::string MD532(const std::string& text);
// A literal is text.
inline base::Bytes MD5(const char* text) { return MD5(std::string(text)); }
inline std::string MD516(const char* text) { return MD516(std::string(text)); }
inline std::string MD532(const char* text) { return MD532(std::string(text)); }

// Byte i is XORed with key byte i modulo the key's length. An empty key throws unless the bytes are
// empty too.
base::Bytes XOR(const base::Bytes& bytes, const base::Bytes& key);

// Without an IV the key's first 16 bytes serve, zero-filled. A key of another length than 16, 24 or
// 32 bytes, or bad padding, is logged and gives nothing.
std::optional<base::Bytes> AESEncrypt(const base::Bytes& bytes, const base::Bytes& key,
                                      const std::optional<base::Bytes>& iv = std::nullopt,
                                      base::Aes::Mode mode = base::Aes::Mode::Cbc,
                                      base::Aes::Padding padding = base::Aes::Padding::Pkcs7);
std::optional<base::Bytes> AESDecrypt(const base::Bytes& bytes, const base::Bytes& key,
                                      const std::optional<base::Bytes>& iv = std::nullopt,
                                      base::Aes::Mode mode = base::Aes::Mode::Cbc,
                                      base::Aes::Padding padding = base::Aes::Padding::Pkcs7);

}  // namespace kq::Util
