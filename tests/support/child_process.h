// Another program of the build running beside the test, which the test can signal and kill, as a
// person or the system would.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // Starts `command` (the program's path first) with its standard output and error going to
  // files in `scratch`, and its input from /dev/null.
  ChildProcess(const std::vector<std::string>& command, const std::string& scratch);
  // Kills it, if it still runs, and waits for it.
  ~ChildProcess();

  // Waits, polling, until its output (both streams) holds `text` that many times; throws after
  // 30 s or when the program ends first.
  void WaitForOutput(const std::string& text, int times = 1);
  std::string Output() const;

  void Signal(int number) const;
  // The exit code, or 128 plus the signal's number when a signal ended it.
  int Wait();

 private:
  pid_t _pid = -1;
  std::string _output;
  bool _ended = false;
  int _status = -1;
};
