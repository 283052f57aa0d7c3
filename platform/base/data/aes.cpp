#include "platform/base/data/aes.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/base/data/random.h"

namespace base {
namespace {

const unsigned char* Raw(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

const EVP_CIPHER* FindCipher(size_t keySize, Aes::Mode mode) {
  static constexpr const char* kModes[] = {"CBC", "ECB", "OFB", "CFB"};
  const auto index = static_cast<size_t>(mode) - 1;
  if (index >= std::size(kModes)) throw CipherError("unknown cipher mode");
  if (keySize != 16 && keySize != 24 && keySize != 32) {
    throw CipherError("an AES key has 16, 24 or 32 bytes");
  }
  return EVP_get_cipherbyname(("AES-" + std::to_string(keySize * 8) + "-" + kModes[index]).c_str());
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
      _padding(padding),
      _encryptor(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free),
      _decryptor(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
  const EVP_CIPHER* cipher = FindCipher(key.size(), mode);
  for (auto* context : {_encryptor.get(), _decryptor.get()}) {
    const int encrypts = context == _encryptor.get();
    if (EVP_CipherInit_ex(context, cipher, nullptr, Raw(key), nullptr, encrypts) != 1) {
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
