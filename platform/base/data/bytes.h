// Binary data. It is a string in every way but its type, which tells a Value that it is not text.
#pragma once

#include <string>
#include <string_view>

namespace base {

class Bytes : public std::string {
 public:
  using std::string::string;
  Bytes() = default;
  Bytes(std::string bytes) : std::string(std::move(bytes)) {}
  explicit Bytes(std::string_view bytes) : std::string(bytes) {}
};

// The little-endian form of an integer, whatever the processor's own order.
template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
  const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
  for (size_t i = 0; i < sizeof bits; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
}

// Throws when the bytes end too early.
template <class Integer>
Integer ReadLittleEndian(std::string_view bytes, size_t offset = 0) {
  using Bits = std::make_unsigned_t<Integer>;
  Bits bits = 0;
  for (size_t i = 0; i < sizeof bits; ++i) {
    bits |= static_cast<Bits>(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
  }
  return static_cast<Integer>(bits);
}

}  // namespace base
