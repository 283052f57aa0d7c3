// From starting `client --headless --fast` on a package whose Main is one line to that Main
// running, against a bare program that opens the same window and shows one frame. Each run is a
// new process; the time ends when the program's marker line arrives on its output, and the
// program's peak resident memory is read at that moment.
//
// The package is built as a release is, so the debug switch is off: a test build also shows the
// frame-rate display and the log viewer, whose first drawing (the software rasteriser compiling
// the interface's shaders) the bare window does not do.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/system/files.h"
#include "platform/base/text/format.h"
#include "platform/base/types/errors.h"

extern char** environ;

namespace {

constexpr const char* kSize = "810x1440";

// A program of the build until it has said `marker`; then killed.
class Run {
 public:
  Run(const std::vector<std::string>& command, const std::string& marker) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw base::Error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int failed =
        posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed) {
      close(pipe[0]);
      throw base::Error("cannot start " + command[0]);
    }
    std::string seen;
    char buffer[4096];
    while (seen.find(marker) == std::string::npos) {
      const ssize_t count = read(pipe[0], buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        close(pipe[0]);
        throw base::Error(
            base::Format("{0} ended without saying \"{1}\":\n{2}", command[0], marker, seen));
      }
      seen.append(buffer, size_t(count));
    }
    _output = pipe[0];
  }
  ~Run() {
    kill(_pid, SIGKILL);
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(_output);
  }

  // Its peak resident memory so far.
  double PeakBytes() const {
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) * 1024;
    }
    return 0;
  }

 private:
  pid_t _pid = -1;
  int _output = -1;
};

// A package whose Main says that it ran, and a data folder for it, made once and removed when
// the benchmarks end.
class StartupPackage {
 public:
  StartupPackage() {
    char pattern[] = "/tmp/startup-XXXXXX";
    if (!mkdtemp(pattern)) throw base::Error("no folder for the startup package");
    _root = pattern;
    base::files::CreateFolders(_root + "/source/Lua/Common");
    base::files::Write(_root + "/source/Lua/Common/Main.lua",
                       "function Main() print(\"main ran\") end\n");
    base::files::CreateFolders(_root + "/source/Resources");
    base::files::Write(_root + "/source/Resources/GameSettings.json",
                       R"({ "environment": "Release", "buildNumber": 1 })");
    const std::string pack =
        std::string(PACK_PROGRAM) + " '" + _root + "/source' '" + _root + "/package' >/dev/null";
    if (std::system(pack.c_str()) != 0) throw base::Error("the startup package was not made");
    command = {CLIENT_PROGRAM, "--package", _root + "/package", "--data", _root + "/data",
               "--headless",   "--fast",    "--size",           kSize};
  }
  ~StartupPackage() { base::files::Remove(_root); }

  std::vector<std::string> command;

 private:
  std::string _root;
};

void Measure(benchmark::State& state, const std::vector<std::string>& command,
             const std::string& marker) {
  double peak = 0;
  for (auto _ : state) {
    std::optional<Run> run;
    run.emplace(command, marker);
    state.PauseTiming();
    peak = run->PeakBytes();
    run.reset();  // killing it is no part of the figure
    state.ResumeTiming();
  }
  state.counters["peak_bytes"] = peak;
}

void Client(benchmark::State& state) {
  static const StartupPackage package;
  Measure(state, package.command, "main ran");
}

void BareWindow(benchmark::State& state) {
  Measure(state, {BARE_WINDOW_PROGRAM, "810", "1440"}, "first frame");
}

}  // namespace

BENCHMARK(Client)->Name("startup")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareWindow)->Name("startup/reference")->Unit(benchmark::kMillisecond)->UseRealTime();
