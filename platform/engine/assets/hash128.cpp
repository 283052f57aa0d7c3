/*
 * Makes the 16 bytes from a file's content or from text, and writes them as text that Parse reads
 * back to an equal hash.
 */
#include "platform/engine/assets/hash128.h"

#include <algorithm>

#include "platform/base/data/digest.h"
#include "platform/base/text/encodings.h"

namespace engine {

Hash128 Hash128::Of(std::string_view fileBytes) {
  const base::Bytes digest = base::Digest(base::Digest::Kind::Sha256).Add(fileBytes).Finish();
  Hash128 hash;
  std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
  return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  if (text.size() != 32 || !base::IsHex(text)) return std::nullopt;
  // Relies on the IsHex test above. Setting bit 0x20 turns upper case into lower case, so "F" and
  // "f" both give 15, and "7F" becomes 7 * 16 + 15 = 127.
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  Hash128 hash;
  for (size_t i = 0; i < hash.bytes.size(); ++i) {
    hash.bytes[i] = static_cast<uint8_t>(digit(text[2 * i]) << 4 | digit(text[2 * i + 1]));
  }
  return hash;
}

std::string Hash128::ToString() const {
  return base::EncodeHex(std::string_view(reinterpret_cast<const char*>(bytes.data()), 16));
}

}  // namespace engine
