/*
 * Wraps payloads in frames of magic, little-endian length and body, and takes them apart again,
 * encrypting or decrypting when the switch is on. Build and Parse each have their own transform
 * slot and work buffer, so a writer and a reader can run side by side. TransformFor rebuilds a
 * slot's cipher when the key version has moved on.
 */
#include "runtime/net/packet_builder.h"

#include <climits>
#include <cstring>

#include "platform/base/types/errors.h"

namespace Framework {
namespace {

constexpr size_t kLengthOffset = 2;

// Reads two bytes unchecked; callers test the length first.
bool HasMagic(const char* start) {
  return start[0] == PacketBuilder::PACK_HEAD_MAGIC_START_STR[0] &&
         start[1] == PacketBuilder::PACK_HEAD_MAGIC_START_STR[1];
}

int32_t LengthField(const char* start) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) {
    // The step through unsigned char stops a byte such as 0xFF from sign-extending over the higher
    // bits. Bytes 05 01 00 00 give 5 + 256 = 261.
    bits |= static_cast<uint32_t>(static_cast<unsigned char>(start[kLengthOffset + i])) << (8 * i);
  }
  return static_cast<int32_t>(bits);
}

// A frame's whole length must be a positive 32-bit number, as the peer's own arithmetic has it.
int64_t CheckedFrameLength(int32_t payloadLength) {
  if (payloadLength < 0 || payloadLength > INT32_MAX - int32_t{PacketBuilder::PACK_HEAD_LENGTH}) {
    throw base::Error("invalid protocol");
  }
  return int64_t{payloadLength} + int64_t{PacketBuilder::PACK_HEAD_LENGTH};
}

}  // namespace

bool PacketBuilder::usingCrypt() const { return _on; }

void PacketBuilder::usingCrypt(bool value) { _on = value; }

std::optional<std::string> PacketBuilder::cryptoKey() const {
  std::lock_guard lock(_mutex);
  return _key;
}

void PacketBuilder::cryptoKey(std::optional<std::string> value) {
  std::lock_guard lock(_mutex);
  _key = std::move(value);
  // Counts every assignment, so setting the same key again also rebuilds both transforms.
  ++_keyVersion;
}

PacketTransform* PacketBuilder::TransformFor(Slot& slot, bool encrypts) {
  // Read before the key: if the key changes in between, the new cipher is stored under the old
  // number and merely rebuilt on the next call.
  const uint64_t version = _keyVersion;
  if (slot.version == version) return slot.transform.get();
  const std::optional<std::string> key = cryptoKey();
  // Emptied first, so that a constructor that throws cannot leave the previous key's cipher in
  // use. Null tells the caller to use the default key.
  slot.transform.reset();
  // A key that gives no cipher is tried, and its failure logged, again on every frame.
  if (key && !key->empty()) slot.transform = std::make_unique<PacketTransform>(*key, encrypts);
  slot.version = version;
  return slot.transform.get();
}

base::Bytes PacketBuilder::Build(const char* buffer, size_t startIndex, size_t length) {
  std::span<const char> payload(buffer + startIndex, length);
  if (_on) {
    std::span<char> out(*_encryptBuffer);
    PacketTransform* transform = TransformFor(_encryptor, true);
    const size_t size =
        transform ? transform->Run(payload, out)
                  : AESPacketCrypto::Encrypt(payload, 0, payload.size(), out, 0, std::nullopt);
    payload = out.first(size);
  }
  // Measures the body after encryption, since that is what the length field holds.
  if (payload.size() > size_t{INT32_MAX} - PACK_HEAD_LENGTH) {
    throw base::ArgumentError("a payload of " + std::to_string(length) + " bytes is too long");
  }
  base::Bytes frame(PACK_HEAD_LENGTH + payload.size(), '\0');
  frame[0] = PACK_HEAD_MAGIC_START_STR[0];
  frame[1] = PACK_HEAD_MAGIC_START_STR[1];
  for (size_t i = 0; i < 4; ++i) {
    frame[kLengthOffset + i] = static_cast<char>(payload.size() >> (8 * i));
  }
  std::memcpy(frame.data() + PACK_HEAD_LENGTH, payload.data(), payload.size());
  return frame;
}

base::Bytes PacketBuilder::Parse(const char* buffer, size_t startIndex, size_t length) {
  const char* start = buffer + startIndex;
  if (length < PACK_HEAD_LENGTH) throw base::Error("incomplete packet");
  if (!HasMagic(start)) throw base::Error("invalid protocol");
  const int64_t frameLength = CheckedFrameLength(LengthField(start));
  // Bytes beyond the frame are allowed and ignored.
  if (static_cast<int64_t>(length) < frameLength) throw base::Error("incomplete packet");
  const std::span<const char> payload(start + PACK_HEAD_LENGTH, frameLength - PACK_HEAD_LENGTH);

  if (!_on) return base::Bytes(payload.data(), payload.size());
  std::span<char> out(*_decryptBuffer);
  PacketTransform* transform = TransformFor(_decryptor, false);
  const size_t size =
      transform ? transform->Run(payload, out)
                : AESPacketCrypto::Decrypt(payload, 0, payload.size(), out, 0, std::nullopt);
  // Copied out, because the next Parse reuses the buffer.
  return base::Bytes(out.data(), size);
}

int64_t PacketBuilder::TryParsePacketLength(const char* buffer, size_t startIndex, size_t length) {
  const char* start = buffer + startIndex;
  // The length test comes first, so HasMagic cannot read past a short slice. A result above -1
  // does not mean that the body has arrived.
  if (length < PACK_HEAD_LENGTH || !HasMagic(start)) return -1;
  return CheckedFrameLength(LengthField(start));
}

}  // namespace Framework
