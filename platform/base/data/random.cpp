#include "platform/base/data/random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/system/global.h"
#include "platform/base/text/encodings.h"
#include "platform/base/types/errors.h"

namespace base {

Random::Random() : _state(ReadLittleEndian<uint64_t>(SecureRandomBytes(8))) {}

Random& Random::Shared() { return Global<Random>(); }

// SplitMix64: a seed gives the same numbers with every standard library.
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int Random::Range(int low, int end) {
  if (end <= low) return low;
  return static_cast<int>(low + static_cast<int64_t>(NextBits() % (int64_t{end} - low)));
}

float Random::Range(float low, float high) {
  return low + (high - low) * static_cast<float>(NextDouble());
}

// Straight from the kernel's generator, which also seeds OpenSSL's: asking OpenSSL would first
// set up its whole library, a few milliseconds that the boot would spend on one GUID.
Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count, '\0');
  for (size_t done = 0; done < count;) {
    const ssize_t read = getrandom(bytes.data() + done, count - done, 0);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) throw Error("the system's random source failed");
    done += static_cast<size_t>(read);
  }
  return bytes;
}

Guid Guid::New() {
  Guid guid;
  guid._bytes = SecureRandomBytes(16);
  guid._bytes[6] = static_cast<char>((guid._bytes[6] & 0x0f) | 0x40);
  guid._bytes[8] = static_cast<char>((guid._bytes[8] & 0x3f) | 0x80);
  return guid;
}

std::string Guid::ToHex() const { return EncodeHex(_bytes); }

std::string Guid::ToString() const {
  std::string text = ToHex();
  for (size_t position : {8, 13, 18, 23}) text.insert(position, "-");
  return text;
}

Bytes Guid::ToBytes() const {
  Bytes bytes = _bytes;
  std::reverse(bytes.begin(), bytes.begin() + 4);
  std::swap(bytes[4], bytes[5]);
  std::swap(bytes[6], bytes[7]);
  return bytes;
}

}  // namespace base
