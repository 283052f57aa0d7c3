#include "platform/base/data/aes.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <climits>

#include "platform/base/data/random.h"

namespace base {
namespace {

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Fetched, not looked up by name: ciphertext stealing exists only in the provider's table.
std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)> FindCipher(size_t keySize, Aes::Mode mode) {
  static constexpr const char* kModes[] = {"CBC", "ECB", "OFB", "CFB", "CBC-CTS"};
  const auto index = static_cast<size_t>(mode) - 1;
  if (index >= std::size(kModes)) throw CipherError("unknown cipher mode");
  if (keySize != 16 && keySize != 24 && keySize != 32) {
    throw CipherError("an AES key has 16, 24 or 32 bytes");
  }
  const std::string name = "AES-" + std::to_string(keySize * 8) + "-" + kModes[index];
  return {EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr), EVP_CIPHER_free};
}

Bytes PaddingFor(size_t size, Aes::Padding padding) {
  const size_t count = Aes::kBlockSize - size % Aes::kBlockSize;
  const char last = static_cast<char>(count);
  switch (padding) {
    case Aes::Padding::None:
      return {};
    case Aes::Padding::Pkcs7:
      return Bytes(count, last);
    case Aes::Padding::Zeros:
      return Bytes(count % Aes::kBlockSize, '\0');
    case Aes::Padding::AnsiX923:
      return Bytes(count - 1, '\0') + last;
    case Aes::Padding::Iso10126:
      return SecureRandomBytes(count - 1) + last;
  }
  throw CipherError("unknown padding mode");
}

}  // namespace

Aes::Aes(std::string_view key, Mode mode, Padding padding)
    : _mode(mode),
      _padding(mode == Mode::Cts ? Padding::None : padding),
      _encryptor(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free),
      _decryptor(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
  const auto cipher = FindCipher(key.size(), mode);
  char form[] = OSSL_CIPHER_CTS_MODE_CS3;
  const OSSL_PARAM parameters[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, form, 0), OSSL_PARAM_END};
  for (auto* context : {_encryptor.get(), _decryptor.get()}) {
    const int encrypts = context == _encryptor.get();
    if (!cipher || EVP_CipherInit_ex2(context, cipher.get(), Raw(key), nullptr, encrypts,
                                      mode == Mode::Cts ? parameters : nullptr) != 1) {
      throw CipherError("the cipher is not available");
    }
    EVP_CIPHER_CTX_set_padding(context, 0);
  }
}

Bytes Aes::Encrypt(std::string_view plain, std::string_view iv) {
  return Run(_encryptor, std::string(plain) + PaddingFor(plain.size(), _padding), iv);
}

Bytes Aes::Decrypt(std::string_view cipher, std::string_view iv) {
  Bytes plain = Run(_decryptor, cipher, iv);
  if (_padding == Padding::None || _padding == Padding::Zeros) return plain;

  const size_t count = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
  const bool valid = count >= 1 && count <= kBlockSize && count <= plain.size() &&
                     (_padding == Padding::Iso10126 ||
                      plain.ends_with(PaddingFor(plain.size() - count, _padding)));
  if (!valid) throw CipherError("the padding is invalid");
  plain.resize(plain.size() - count);
  return plain;
}

Bytes Aes::Run(const Context& context, std::string_view input, std::string_view iv) const {
  if (_mode != Mode::Ecb && iv.size() != kBlockSize) throw CipherError("an AES IV has 16 bytes");
  if ((_mode == Mode::Cbc || _mode == Mode::Ecb) && input.size() % kBlockSize != 0) {
    throw CipherError("the input is not a whole number of blocks");
  }
  if (_mode == Mode::Cts && input.size() < kBlockSize) {
    throw CipherError("ciphertext stealing needs at least one block");
  }
  Bytes output(input.size(), '\0');
  int written = 0;
  if (input.size() > INT_MAX ||
      EVP_CipherInit_ex(context.get(), nullptr, nullptr, nullptr,
                        _mode == Mode::Ecb ? nullptr : Raw(iv), -1) != 1 ||
      EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                       Raw(input), static_cast<int>(input.size())) != 1) {
    throw CipherError("the cipher failed");
  }
  return output;
}

}  // namespace base
