// The sample played for thousands of frames by random input, restarted every few hundred frames,
// against servers that refuse, cut, stall, corrupt and drop: the program must neither crash nor
// hang, and what it holds must level off. The short form runs with the tests; the long one is the
// same test with ENDURANCE_FRAMES, ENDURANCE_RESTARTS and ENDURANCE_SEED in the environment, and
// ENDURANCE_OUTPUT naming a file for the client's output:
//
//   ENDURANCE_FRAMES=100000 ENDURANCE_RESTARTS=200 build/release/bin/whole_tests \
//     --gtest_filter='EnduranceTest.*'
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/dev_server.h"
#include "tools/dev-server/game_server.h"
#include "tools/dev-server/kcp_echo.h"

using namespace base;

namespace {

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : otherwise;
}

// One report line of the client.
struct Census {
  int frame = 0;
  long figures[6] = {};  // as kFigures names them
};

constexpr const char* kFigures[] = {"memory (KiB)",  "threads",        "descriptors",
                                    "scene objects", "Lua references", "Lua memory (KiB)"};

std::vector<Census> ReadReports(const std::string& output) {
  static const std::regex line(
      R"(client: frame (\d+): memory (-?\d+) KiB, threads (-?\d+), descriptors (-?\d+), )"
      R"(objects (\d+), Lua references (-?\d+), Lua (-?\d+) KiB)");
  std::vector<Census> reports;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
       it != std::sregex_iterator(); ++it) {
    Census census;
    census.frame = std::stoi((*it)[1]);
    for (int i = 0; i < 6; ++i) census.figures[i] = std::stol((*it)[i + 2]);
    reports.push_back(census);
  }
  return reports;
}

// The largest or the smallest figure among the reports from `from` to `to`, as fractions of the
// run.
long Extreme(const std::vector<Census>& reports, int figure, bool largest, double from, double to) {
  const size_t begin = size_t(double(reports.size()) * from),
               end = size_t(double(reports.size()) * to);
  long extreme = reports.at(begin).figures[figure];
  for (size_t i = begin; i < end; ++i) {
    const long value = reports[i].figures[figure];
    extreme = largest ? std::max(extreme, value) : std::min(extreme, value);
  }
  return extreme;
}

// Spoils the network at random every few tenths of a second, until it is stopped: faults on the
// CDN's files and the log server's calls, game servers that drop their connections or stop
// listening for a while, so that connecting is refused.
class Saboteur {
 public:
  Saboteur(uint32_t seed, devserver::DevServer& server, devserver::GameServer& game, int gamePort,
           std::vector<std::string> paths)
      : _random(seed),
        _server(server),
        _game(game),
        _gamePort(gamePort),
        _paths(std::move(paths)),
        _thread([this] { Run(); }) {}
  ~Saboteur() {
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
    _server.ClearFaults();
  }

  int Acts() const { return _acts; }

 private:
  void Run() {
    std::unique_lock lock(_mutex);
    while (!_wake.wait_for(lock, std::chrono::milliseconds(50 + _random() % 300),
                           [this] { return _stopping; })) {
      Act();
      ++_acts;
    }
    if (!_listening) _game.Start(_gamePort);
  }

  void Act() {
    const uint32_t choice = _random() % 10;
    if (choice < 6) {
      devserver::Fault fault;
      fault.times = 1 + int(_random() % 4);
      switch (_random() % 5) {
        case 0:
          fault.status = std::array{404, 500, 503}[_random() % 3];
          break;
        case 1:
          fault.delay = 0.05 + double(_random() % 100) / 100.0;
          break;
        case 2:
          fault.cut = _random() % 64;
          break;
        case 3:
          fault.change = _random() % 64;
          break;
        default:  // 4
          fault.stall = _random() % 64;
          fault.stallSeconds = 0.2 + double(_random() % 20) / 10.0;
          break;
      }
      _server.SetFault(_paths[_random() % _paths.size()], fault);
    } else if (choice == 6) {
      _server.ClearFaults();
    } else if (choice == 7) {
      _game.CloseConnections();
    } else if (_listening) {
      _game.Stop();
      _listening = false;
    } else {
      try {
        _game.Start(_gamePort);
        _listening = true;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // the port is not yet free again; the next turn tries once more
      }
    }
  }

  std::mt19937 _random;
  devserver::DevServer& _server;
  devserver::GameServer& _game;
  const int _gamePort;
  const std::vector<std::string> _paths;
  bool _listening = true;
  std::atomic<int> _acts = 0;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _stopping = false;
  std::thread _thread;
};

class EnduranceTest : public ProcessTest {
 protected:
  // The sample with the servers' addresses, its package and a newer content on the CDN. Its quit
  // buttons would end the run early, so here they only say so.
  void PackSample(const std::string& address, const std::string& gameServer,
                  const std::string& kcpServer) {
    for (const std::string& file : files::ListRecursively(SAMPLE)) {
      WriteFile("source" + file.substr(std::string(SAMPLE).size()), files::Read(file));
    }
    WriteFile("source/Lua/Common/Server.lua", "return { address = \"" + address +
                                                  "\", gameServer = \"" + gameServer +
                                                  "\", kcpServer = \"" + kcpServer + "\" }\n");
    const std::string main = files::Read(Path("source/Lua/Common/Main.lua"));
    ASSERT_NE(main.find("Engine.Application.Quit(0)"), std::string::npos);
    WriteFile("source/Lua/Common/Main.lua", ReplaceAll(main, "Engine.Application.Quit(0)",
                                                       "Say(\"quit, which this run ignores\")"));
    const ProgramRun packed =
        RunProgram({PACK_PROGRAM, Path("source"), Path("package"), "--cdn", Path("cdn")}, Path(""));
    ASSERT_EQ(packed.status, 0) << packed.err;
    const std::string content = files::Read(Path("source/Lua/Common/Content.lua"));
    WriteFile("source/Lua/Common/Content.lua", ReplaceAll(content, "version = 1", "version = 2"));
    const ProgramRun newer =
        RunProgram({PACK_PROGRAM, Path("source"), Path("newer"), "--cdn", Path("cdn")}, Path(""));
    ASSERT_EQ(newer.status, 0) << newer.err;
    WriteFile("cdn/version.txt", newer.out);
  }

  // What the saboteur spoils: every file of the CDN and the log server's calls.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const std::string& file : files::ListRecursively(Path("cdn"))) {
      paths.push_back(file.substr(Path("cdn").size()));
    }
    for (const char* call : {"verify_device", "login", "pull", "client_log_report"}) {
      paths.push_back(std::string("/logsrv/api/") + call);
    }
    return paths;
  }
};

TEST_F(EnduranceTest, RandomPlayWithRestartsOnAFailingNetworkLevelsOff) {
  const int frames = FromEnvironment("ENDURANCE_FRAMES", 2400);
  const int restarts = FromEnvironment("ENDURANCE_RESTARTS", 5);
  const int seed = FromEnvironment("ENDURANCE_SEED", 14);
  const int restartEvery = frames / (restarts + 1);
  const int reportEvery = std::max(frames / 40, 1);

  devserver::DevServer server(Path("cdn"));
  const std::string root = server.Start();
  devserver::GameServer game;
  const int gamePort = game.Start();
  devserver::KcpEcho kcp;
  const int kcpPort = kcp.Start();
  PackSample(root, "127.0.0.1:" + std::to_string(gamePort), "127.0.0.1:" + std::to_string(kcpPort));
  ProgramRun run;
  int acts = 0;
  {
    Saboteur saboteur(seed, server, game, gamePort, Paths());
    // A hang ends in a kill, with the status of `timeout`, long after the run should be over.
    run = RunProgram({"timeout",
                      "-k",
                      "10",
                      std::to_string(600 + frames / 10),
                      CLIENT_PROGRAM,
                      "--package",
                      Path("package"),
                      "--data",
                      Path("data"),
                      "--headless",
                      "--fast",
                      "--size",
                      "810x1440",
                      "--frames",
                      std::to_string(frames),
                      "--random-input",
                      std::to_string(seed),
                      "--restart-every",
                      std::to_string(restartEvery),
                      "--report-every",
                      std::to_string(reportEvery)},
                     Path(""));
    acts = saboteur.Acts();
  }
  // The long form's output is worth keeping.
  if (const char* keep = std::getenv("ENDURANCE_OUTPUT")) files::Write(keep, run.out + run.err);
  ASSERT_EQ(run.status, 0) << (run.status == 124 ? "the client hung\n" : "") << run.err;
  for (const char* report : {"Sanitizer", "runtime error:"}) {
    EXPECT_EQ(run.err.find(report), std::string::npos) << run.err;
  }
  EXPECT_GT(acts, 0);

  // The game restarted as often as asked, and each time ran the scripts' Main again.
  const std::string last = "client: restart " + std::to_string(restarts) + " at frame";
  EXPECT_NE(run.out.find(last), std::string::npos) << run.out.substr(run.out.size() - 4000);
  size_t mains = 0;
  for (size_t at = 0; (at = run.out.find("[Sample] build ", at)) != std::string::npos; ++at) {
    ++mains;
  }
  EXPECT_GE(mains, size_t(restarts) + 1);

  const std::vector<Census> reports = ReadReports(run.out);
  ASSERT_EQ(reports.size(), size_t(frames / reportEvery)) << run.out.substr(run.out.size() - 4000);
  EXPECT_EQ(reports.back().frame, frames);
  std::string table;
  for (const Census& census : reports) {
    table += std::to_string(census.frame);
    for (long figure : census.figures) table += " " + std::to_string(figure);
    table += "\n";
  }
  // Leaks grow with time; what a screen or a restart holds comes and goes. Later on each figure
  // stays within a margin of what it was half the run before: the peak of what the process holds
  // in the last quarter against the second's, once the caches and pools have filled, and the
  // floor of the objects and references in the second half against the first's. A screen that
  // happens to show at a report lifts those, and the one that the last restart leads to may stay
  // up to the end, so their windows are halves, each holding restarts and screens enough.
  // Memory gets the most, since the allocator keeps what it was given.
  const struct {
    bool peak;
    double factor;
    long slack;
  } kMargins[] = {{true, 1.10, 16384}, {true, 1, 4},      {true, 1, 8},
                  {false, 1.10, 20},   {false, 1.10, 20}, {true, 1.25, 1024}};
  for (int figure = 0; figure < 6; ++figure) {
    const bool peak = kMargins[figure].peak;
    const long earlier = Extreme(reports, figure, peak, peak ? 0.25 : 0, 0.5),
               later = Extreme(reports, figure, peak, peak ? 0.75 : 0.5, 1);
    EXPECT_GT(earlier, 0) << kFigures[figure];
    EXPECT_LE(later, long(earlier * kMargins[figure].factor) + kMargins[figure].slack)
        << kFigures[figure] << (peak ? ", its peak," : ", its floor,") << " grew from " << earlier
        << " to " << later << "\nframe memory threads descriptors objects references lua\n"
        << table;
  }
  std::cout << "frame memory threads descriptors objects references lua\n" << table;
}

}  // namespace
