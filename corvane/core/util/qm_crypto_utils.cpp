#include "corvane/core/util/qm_crypto_utils.h"

#include "platform/base/data/digest.h"
#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"

namespace QuenMoor::CorVane::Core {
namespace {

// Every character outside ASCII, and every fault in the UTF-8, becomes one "?".
std::string AsciiBytes(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  for (const char32_t c : base::DecodeUtf8(text)) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return ascii;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string QMCryptoUtils::MD5EncodeString32(std::string_view text) {
  return base::Md5Hex(AsciiBytes(text));
}

std::string QMCryptoUtils::MD5EncodeString16(std::string_view text) {
  return MD5EncodeString32(text).substr(8, 16);
}

std::string QMCryptoUtils::MD5File32(const std::string& path) {
  if (!base::files::IsFile(path)) return "";
  try {
    return base::Digest(base::Digest::Kind::Md5).AddFile(path).FinishHex();
  } catch (const std::exception& error) {
    throw base::Error(std::string("md5 file fail, error:") + error.what());
  }
}

std::string QMCryptoUtils::MD5File16(const std::string& path) {
  const std::string digest = MD5File32(path);
  if (digest.empty()) throw base::ArgumentError("no file to digest: " + path);
  return digest.substr(8, 16);
}

base::Bytes QMCryptoUtils::Base64Decode(std::string_view text) {
  try {
    return base::DecodeBase64(text);
  } catch (const std::exception& error) {
    throw QMFormatError(std::string("The input is not a valid Base64 text: ") + error.what());
  }
}

base::Bytes QMCryptoUtils::HexStringDecode(std::string_view text) {
  base::Bytes bytes;
  bytes.reserve(text.size() / 2);
  for (size_t at = 0; at + 1 < text.size(); at += 2) {
    const int high = HexDigit(text[at]), low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0) {
      throw QMFormatError("Not a hexadecimal pair: \"" + std::string(text.substr(at, 2)) + "\"");
    }
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

}  // namespace QuenMoor::CorVane::Core
