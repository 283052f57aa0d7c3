// The program's settings: one JSON file whose top-level keys are sections, each a typed record.
//
// A section is a struct with its defaults, described with `types.Settings<T>("key")`.
#pragma once

#include <string>

#include "platform/base/system/global.h"
#include "platform/base/types/value.h"

namespace base {

// The section T. Only start-up and tests write to it; other threads may then read it freely.
template <class T>
T& Settings() {
  return Global<T>();
}

// Throws an error that names the file and the key that is unknown or has the wrong type.
void LoadSettings(const std::string& path);
void ApplySettings(const Value& sections);

}  // namespace base
