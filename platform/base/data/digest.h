// Message digests, of bytes at hand or of a stream.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"

struct evp_md_ctx_st;

namespace base {

class Digest {
 public:
  enum class Kind { Md5, Sha1, Sha256 };

  explicit Digest(Kind kind);
  Digest& Add(std::string_view bytes);
  Digest& AddFile(const std::string& path);
  Bytes Finish();
  std::string FinishHex();  // lower case

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> _context;
};

inline std::string Md5Hex(std::string_view bytes) {
  return Digest(Digest::Kind::Md5).Add(bytes).FinishHex();
}

inline std::string Sha256Hex(std::string_view bytes) {
  return Digest(Digest::Kind::Sha256).Add(bytes).FinishHex();
}

}  // namespace base
