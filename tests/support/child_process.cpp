/*
 * Starts a program with posix_spawn, sends both of its output streams to one scratch file, and
 * reads that file again whenever the output is asked for. WaitForOutput and Wait can both collect
 * the ended child; whichever does so sets _ended and keeps the status, and after that the process
 * id is not used again.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/base/data/random.h"
#include "platform/base/system/files.h"
#include "platform/base/types/errors.h"

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& scratch)
    : _output(base::paths::Join(scratch, "child-" + base::Guid::New().ToHex() + ".out")) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, _output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The actions run in order, so descriptor 1 is already the file. Duplicating it gives both
  // streams one file offset, and neither overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // posix_spawn returns the error number itself and does not search PATH, so the first word has to
  // be a path.
  const int failed = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw base::Error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  if (!_ended) {
    Signal(SIGKILL);
    Wait();
  }
  base::files::Remove(_output);
}

std::string ChildProcess::Output() const {
  return base::files::IsFile(_output) ? base::files::Read(_output) : "";
}

namespace {

int Count(const std::string& output, const std::string& text) {
  int count = 0;
  // Moves on by one character, so overlapping matches count: "aa" is found twice in "aaa".
  for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

void ChildProcess::WaitForOutput(const std::string& text, int times) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Count(Output(), text) < times) {
    int status = 0;
    // WNOHANG gives 0 while the child runs. A child can be collected once, so its status is kept
    // for a later Wait.
    if (!_ended && waitpid(_pid, &status, WNOHANG) == _pid) {
      _ended = true;
      _status = status;
    }
    // The output is read again because the program may have written the text between the loop's
    // check and its end.
    if (_ended && Count(Output(), text) < times) {
      throw base::Error("the program ended without writing \"" + text + "\":\n" + Output());
    }
    if (std::chrono::steady_clock::now() > deadline) {
      throw base::Error("the program never wrote \"" + text + "\":\n" + Output());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void ChildProcess::Signal(int number) const {
  // Once the child is collected, the system may give its id to another process.
  if (!_ended) kill(_pid, number);
}

int ChildProcess::Wait() {
  if (!_ended) {
    while (waitpid(_pid, &_status, 0) < 0 && errno == EINTR) {
    }
    _ended = true;
  }
  if (WIFEXITED(_status)) return WEXITSTATUS(_status);
  // A child ended by SIGKILL, number 9, gives 137.
  return WIFSIGNALED(_status) ? 128 + WTERMSIG(_status) : -1;
}
