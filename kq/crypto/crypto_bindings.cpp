/*
 * Publishes the digest, XOR and AES functions of the crypto utilities to scripts as static members
 * of kq.Util. The digests go through lambdas because each name has a text overload too, and the
 * typed parameter settles on the one for bytes.
 */
#include "kq/crypto/crypto_bindings.h"

#include "kq/crypto/hash_util.h"
#include "platform/base/types/registry.h"

namespace kq {

// A script's string is bytes, so these digest it as it stands. AES is CBC with PKCS#7 padding.
void DescribeCrypto(base::Registry& types) {
  using base::Bytes;
  types.Statics("kq.Util")
      .Static("MD5", [](const Bytes& bytes) { return Util::MD5(bytes); })
      .Names("bytes")
      .Static("MD516", [](const Bytes& bytes) { return Util::MD516(bytes); })
      .Names("bytes")
      .Static("MD532", [](const Bytes& bytes) { return Util::MD532(bytes); })
      .Names("bytes")
      .Static("XOR", &Util::XOR)
      .Names("bytes, key")
      .Static("AESEncrypt",
              [](const Bytes& bytes, const Bytes& key, const std::optional<Bytes>& iv) {
                // Mode and padding are left to their C++ defaults, so a script can choose only the
                // bytes, key and IV.
                return Util::AESEncrypt(bytes, key, iv);
              })
      .Names("bytes, key, iv")
      .Static("AESDecrypt",
              [](const Bytes& bytes, const Bytes& key, const std::optional<Bytes>& iv) {
                return Util::AESDecrypt(bytes, key, iv);
              })
      .Names("bytes, key, iv");
}

}  // namespace kq
