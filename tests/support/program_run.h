// Runs another program of the build, as a person would from a shell.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit code
  std::string out, err;
};

// `environment` is a list of NAME=VALUE. The outputs pass through files in `scratch`.
ProgramRun RunProgram(const std::vector<std::string>& command, const std::string& scratch,
                      const std::vector<std::string>& environment = {});
