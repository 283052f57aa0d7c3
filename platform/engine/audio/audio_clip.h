// A sound, decoded whole when it is loaded: MP3, Ogg Vorbis, WAV or AIFF, from a file or from
// bytes (a bundle's). Its length is that of what was decoded, not what a header claims. Sources
// play it; the device gets its samples on the first play that has a device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/assets/asset.h"

namespace engine {

class AudioDevice;

class AudioClip : public Asset {
 public:
  // `name` is what an error names. A file that is not a sound of these kinds, or holds none,
  // throws an Error that names it.
  static std::shared_ptr<AudioClip> FromBytes(const Bytes& bytes, const std::string& name);
  static std::shared_ptr<AudioClip> FromFile(const std::string& path);
  // The same, with an error that leaves naming it to the caller (a bundle names its files).
  static std::shared_ptr<AudioClip> Decode(const Bytes& bytes, const std::string& name);

  double Length() const { return frequency ? static_cast<double>(samples) / frequency : 0; }
  int64_t samples = 0;  // per channel
  int channels = 0;     // 1 or 2: more are mixed down to two
  int frequency = 0;    // samples per second

  // The device's copy of the samples, made on the first call; 0 without a device. What holds the
  // result keeps the copy alive, also past an unload of the clip.
  struct Buffer {
    std::shared_ptr<AudioDevice> device;
    unsigned id = 0;
    ~Buffer();
  };
  std::shared_ptr<Buffer> DeviceBuffer();

  static void Describe(Registry& types);

 private:
  void OnUnload() override;

  std::vector<int16_t> _pcm;  // interleaved
  std::shared_ptr<Buffer> _buffer;
};

}  // namespace engine
