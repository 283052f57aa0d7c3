// AES with one key, for any number of whole messages. One object serves one thread at a time.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/data/bytes.h"
#include "platform/base/types/errors.h"

struct evp_cipher_ctx_st;

namespace base {

// A key or IV of the wrong length, input that is not whole blocks, or bad padding. Its text never
// holds the key.
class CipherError : public Error {
 public:
  using Error::Error;
};

class Aes {
 public:
  static constexpr size_t kBlockSize = 16;

  // Cts is CBC with ciphertext stealing (the CS3 form): any input of at least one block, and output
  // of the same length; it ignores the padding.
  enum class Mode { Cbc = 1, Ecb = 2, Ofb = 3, Cfb = 4, Cts = 5 };
  enum class Padding { None = 1, Pkcs7 = 2, Zeros = 3, AnsiX923 = 4, Iso10126 = 5 };

  // The key has 16, 24 or 32 bytes.
  explicit Aes(std::string_view key, Mode mode = Mode::Cbc, Padding padding = Padding::Pkcs7);

  // The IV has 16 bytes; Ecb ignores it. Zero padding stays on what Decrypt returns.
  Bytes Encrypt(std::string_view plain, std::string_view iv);
  Bytes Decrypt(std::string_view cipher, std::string_view iv);

 private:
  using Context = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

  Bytes Run(const Context& context, std::string_view input, std::string_view iv) const;

  Mode _mode;
  Padding _padding;
  Context _encryptor;
  Context _decryptor;
};

}  // namespace base
