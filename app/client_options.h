// What the command line of `client` asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct ClientOptions {
  std::string package;  // the folder that `pack` wrote
  std::string data;     // the persistent data folder
  std::optional<std::string> settings;
  std::optional<std::pair<int, int>> size;  // of the screen, in pixels
  bool headless = false;
  bool fast = false;  // frames of 1/60 s, one after the other
  std::optional<int> frames;
  std::optional<std::string> input;
  std::optional<uint32_t> randomInput;  // the seed
  std::optional<int> restartEvery;      // frames
  std::optional<int> reportEvery;       // frames
  std::optional<std::string> screenshot;
  bool strict = false;
};

// Either the options or the exit code of a run that is already over (help, or a bad command line,
// which is then reported on one line).
struct ParsedCommandLine {
  std::optional<ClientOptions> options;
  int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace app
