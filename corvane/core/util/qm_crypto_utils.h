// MD5 digests of texts and files as lower-case hexadecimal, and Base64 and hex decoding.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/data/bytes.h"
#include "platform/base/types/errors.h"

namespace QuenMoor::CorVane::Core {

// A text that is not in the form it must have.
class QMFormatError : public base::ArgumentError {
 public:
  using ArgumentError::ArgumentError;
};

class QMCryptoUtils {
 public:
  // Of the text's ASCII bytes; each other character counts as "?".
  static std::string MD5EncodeString32(std::string_view text);
  static std::string MD5EncodeString16(std::string_view text);  // digits 8 to 23 of the above
  // Empty when the file does not exist.
  static std::string MD5File32(const std::string& path);
  // Fails when the file does not exist.
  static std::string MD5File16(const std::string& path);
  static base::Bytes Base64Decode(std::string_view text);
  // A trailing odd character is ignored.
  static base::Bytes HexStringDecode(std::string_view text);
};

}  // namespace QuenMoor::CorVane::Core
