#include "platform/base/data/digest.h"

#include <openssl/evp.h>

#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"

namespace base {

Digest::Digest(Kind kind) : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
  const EVP_MD* algorithm = kind == Kind::Md5    ? EVP_md5()
                            : kind == Kind::Sha1 ? EVP_sha1()
                                                 : EVP_sha256();
  if (!_context || EVP_DigestInit_ex(_context.get(), algorithm, nullptr) != 1) {
    throw Error("the digest is not available");
  }
}

Digest& Digest::Add(std::string_view bytes) {
  EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size());
  return *this;
}

Digest& Digest::AddFile(const std::string& path) {
  files::ReadInChunks(path, [this](std::string_view chunk) { Add(chunk); });
  return *this;
}

Bytes Digest::Finish() {
  Bytes digest(EVP_MD_CTX_get_size(_context.get()), '\0');
  EVP_DigestFinal_ex(_context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
  return digest;
}

std::string Digest::FinishHex() { return EncodeHex(Finish()); }

}  // namespace base
