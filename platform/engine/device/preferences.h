// The engine's key-value store: small texts and numbers that outlive the process, in the file
// "preferences.json" of the persistent data folder.
//
// A key holds one kind at a time, and asking for another kind finds nothing, as does a missing key;
// an empty text is a value like any other. Every change reaches the disk at once, written under a
// temporary name and renamed, so a killed process leaves the previous file or the new one and
// never a mix. Save() makes the file survive a power cut too. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace engine {

class Preferences {
 public:
  static std::optional<std::string> GetString(const std::string& key);
  static std::optional<int> GetInt(const std::string& key);
  static std::optional<float> GetFloat(const std::string& key);

  // These throw a FileError when the file cannot be written; the value is then kept in memory.
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // The changes that `changes` makes reach the disk in one write when it returns, so that a killed
  // process finds all of them or none. Calls may nest; the outermost writes.
  static void Together(const std::function<void()>& changes);

  static bool HasKey(const std::string& key);
  static void Save();

  static std::string Path();

  static void Describe(Registry& types);
};

}  // namespace engine
