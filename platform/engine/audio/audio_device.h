// The one sound output of the process, opened when a sound first plays. Clips and sources hold it,
// so it closes only after the last of them. On a machine without a sound device there is none,
// and sources go through the same states and times without it: only no sound comes out.
#pragma once

#include <memory>

namespace engine {

class AudioDevice {
 public:
  // Opens the device on the first call. Null when there is no device; that is said once in the
  // log, and not tried again until the process is reset.
  static std::shared_ptr<AudioDevice> Get();

  AudioDevice(void* device, void* context);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // Whether names of sources and buffers now reach this device. One that outlived a reset of the
  // process is no longer current, and its names may be another's: it frees them when it closes.
  bool IsCurrent() const;

 private:
  void* _device;
  void* _context;
};

}  // namespace engine
