// Builds and cuts the long connection's frames: "BM", the payload's length as a signed 32-bit
// little-endian integer, ten zero bytes, then the payload, encrypted when the cipher is on.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/base/types/object.h"
#include "runtime/net/aes_packet_crypto.h"
#include "runtime/net/net_stream_interfaces.h"

namespace Framework {

class PacketBuilder : public base::Object, public INetStreamPacketBuilder {
 public:
  static constexpr size_t PACK_HEAD_LENGTH = 16;
  static constexpr std::array<char, 2> PACK_HEAD_MAGIC_START_STR = {'B', 'M'};
  static constexpr size_t kBufferSize = 65536;

  bool usingCrypt() const override;
  void usingCrypt(bool value) override;
  std::optional<std::string> cryptoKey() const override;
  void cryptoKey(std::optional<std::string> value) override;

  base::Bytes Build(const char* buffer, size_t startIndex, size_t length) override;
  base::Bytes Parse(const char* buffer, size_t startIndex, size_t length) override;
  int64_t TryParsePacketLength(const char* buffer, size_t startIndex, size_t length) override;

 private:
  // A direction's own transform for the key of one version; none for the default key, whose
  // shared transform AESPacketCrypto keeps.
  struct Slot {
    std::unique_ptr<PacketTransform> transform;
    uint64_t version = UINT64_MAX;
  };
  PacketTransform* TransformFor(Slot& slot, bool encrypts);

  // Scripts switch and change the key while frames go by; a frame reads the switch and the key's
  // version without the lock, and takes it only to see a new key.
  std::atomic<bool> _on = false;
  std::atomic<uint64_t> _keyVersion = 0;
  mutable std::mutex _mutex;
  std::optional<std::string> _key;

  // Build runs in the writer and Parse in the reader, each one at a time, so each direction has
  // its own buffer and transform.
  Slot _encryptor, _decryptor;
  std::unique_ptr<std::array<char, kBufferSize>> _encryptBuffer =
      std::make_unique<std::array<char, kBufferSize>>();
  std::unique_ptr<std::array<char, kBufferSize>> _decryptBuffer =
      std::make_unique<std::array<char, kBufferSize>>();
};

}  // namespace Framework
