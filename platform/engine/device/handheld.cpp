#include "platform/engine/device/handheld.h"

#include "platform/base/system/global.h"

namespace engine {
namespace {

struct Motor {
  int64_t vibrations = 0;
};

}  // namespace

void Handheld::Vibrate() { ++base::Global<Motor>().vibrations; }

int64_t Handheld::Vibrations() { return base::Global<Motor>().vibrations; }

}  // namespace engine
