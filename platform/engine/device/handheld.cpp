/*
 * Counts vibrations and collects addresses in one Motor that base::Global shares between the
 * calls, so the recorders and their readers see the same state; nothing here resets it.
 */
#include "platform/engine/device/handheld.h"

#include "platform/base/system/global.h"

namespace engine {
namespace {

struct Motor {
  int64_t vibrations = 0;
  std::vector<std::string> openedURLs;
};

}  // namespace

void Handheld::Vibrate() { ++base::Global<Motor>().vibrations; }

int64_t Handheld::Vibrations() { return base::Global<Motor>().vibrations; }

void Handheld::OpenURL(const std::string& url) { base::Global<Motor>().openedURLs.push_back(url); }

const std::vector<std::string>& Handheld::OpenedURLs() { return base::Global<Motor>().openedURLs; }

}  // namespace engine
