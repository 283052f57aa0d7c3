/*
 * Opens the default OpenAL device with one context and shares it as a single AudioDevice for the
 * process. Get opens it on the first call and remembers the outcome, and the destructor closes it
 * when the last holder lets go.
 */
#include "platform/engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"

namespace engine {
namespace {

struct AudioOutput {
  // Set before the outcome is known, so a failed attempt counts as well: a null device with this
  // set means there is none.
  bool tried = false;
  std::shared_ptr<AudioDevice> device;
};

std::shared_ptr<AudioDevice> Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    base::Log::Warning("There is no sound device: sounds play silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    base::Log::Warning("The sound device " +
                       std::string(alcGetString(device, ALC_DEVICE_SPECIFIER)) +
                       " cannot be used: sounds play silently");
    // The context goes before the device, as OpenAL will not close a device that still has one.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // Every sound is heard as it is, wherever its object stands.
  alDistanceModel(AL_NONE);
  return std::make_shared<AudioDevice>(device, context);
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Get() {
  AudioOutput& output = base::Global<AudioOutput>();
  if (!output.tried) {
    output.tried = true;
    output.device = Open();
  }
  return output.device;
}

AudioDevice::AudioDevice(void* device, void* context) : _device(device), _context(context) {}

bool AudioDevice::IsCurrent() const { return alcGetCurrentContext() == _context; }

AudioDevice::~AudioDevice() {
  // A context must not be current when it is destroyed. If another one is current by now, it is
  // left in place.
  if (IsCurrent()) alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(_context));
  alcCloseDevice(static_cast<ALCdevice*>(_device));
}

}  // namespace engine
