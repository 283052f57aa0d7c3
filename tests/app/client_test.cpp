/*
 * Runs the client program as a child process and judges it by its exit code, its two output
 * streams and the files it leaves. Each test works on a small Lua game that the pack program turns
 * into a package before the client starts, so a script's prints and its quit code are how a test
 * sees what went on inside. Tests that need their own script pack again over the fixture's empty
 * one. Runs that end by themselves go through RunProgram; the signal tests hold a live
 * ChildProcess, since they must act while the client is still running.
 */
#include <csignal>
#include <cstdio>
#include <regex>

#include "platform/base/system/files.h"
#include "platform/engine/render/texture.h"
#include "tests/support/child_process.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace base;

namespace {

class ClientTest : public ProcessTest {
 protected:
  // An empty Main gives the tests that are only about options a valid package to start from.
  ClientTest() { PackMain("function Main() end\n"); }

  void PackMain(const std::string& main) {
    WriteFile("game/Lua/Common/Main.lua", main);
    const ProgramRun packed = RunProgram({PACK_PROGRAM, Path("game"), Path("package")}, Path(""));
    // A failed pack marks the test as failed and shows the packer's error, but the test goes on,
    // so a client failure after it may only be a consequence.
    EXPECT_EQ(packed.status, 0) << packed.err;
  }

  // Passes on just the options it is given, without adding Usual(), so that a test can leave out a
  // required one.
  ProgramRun Client(std::vector<std::string> more) {
    std::vector<std::string> command = {CLIENT_PROGRAM};
    command.insert(command.end(), more.begin(), more.end());
    return RunProgram(command, Path(""));
  }
  // Nothing in this fixture creates the data folder; a later test expects it to exist once the
  // client has run.
  std::vector<std::string> Usual() {
    return {"--package", Path("package"), "--data", Path("data")};
  }
};

TEST_F(ClientTest, HelpNamesEveryOption) {
  const ProgramRun help = Client({"--help"});
  EXPECT_EQ(help.status, 0);
  // "--input" can't be satisfied by "--random-input", which has a single dash before "input", so
  // both must be listed.
  for (const char* option : {"--package", "--data", "--settings", "--size", "--headless", "--fast",
                             "--frames", "--input", "--random-input", "--restart-every",
                             "--report-every", "--screenshot", "--strict"}) {
    EXPECT_THAT(help.out, testing::HasSubstr(option));
  }
}

TEST_F(ClientTest, BadInputGetsOneLineNamingTheFault) {
  WriteFile("input.txt", "0 pause\n0.5 pointer down 10\n");
  WriteFile("settings.json", R"({"device": {"screenWidth": "wide"}})");
  // Writing a file is what makes the folder "empty" exist: a folder without a package is another
  // fault than "none", which isn't there at all.
  WriteFile("empty/readme.txt", "");
  struct Case {
    std::vector<std::string> arguments;
    std::string says;
  };
  const Case cases[] = {
      {{"--package", Path("package")}, "--data is required"},
      {{"--package", Path("none"), "--data", Path("data")}, "none"},
      {{"--package", Path("empty"), "--data", Path("data")}, "no package here"},
      {{"--size", "1080*1920"}, "expected WxH"},
      {{"--frames", "0"}, "--frames"},
      {{"--restart-every", "0"}, "--restart-every"},
      {{"--report-every", "-5"}, "--report-every"},
      {{"--random-input", "seven"}, "--random-input"},
      {{"--input", Path("input.txt")}, "input.txt:2: wrong arguments for pointer"},
      {{"--settings", Path("settings.json")}, "screenWidth"},
  };
  for (const Case& each : cases) {
    std::vector<std::string> arguments = each.arguments;
    // Rows that start with "--package" are whole command lines. The others get the usual package
    // and data put in front, which leaves the tested option as the only fault: {"--frames", "0"}
    // runs as --package ... --data ... --frames 0.
    if (arguments[0] != "--package") {
      const auto usual = Usual();
      arguments.insert(arguments.begin(), usual.begin(), usual.end());
    }
    const ProgramRun run = Client(arguments);
    SCOPED_TRACE(each.says);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.err, testing::StartsWith("client: "));
    EXPECT_THAT(run.err, testing::HasSubstr(each.says));
    // Together with the "client: " prefix, one newline means that the message is a single finished
    // line, with no usage text or second error after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST_F(ClientTest, ItEndsAfterItsFramesOrWithTheCodeOfAQuit) {
  EXPECT_EQ(
      Client({"--package", Path("package"), "--data", Path("data"), "--fast", "--frames", "3"})
          .status,
      0);
  EXPECT_TRUE(files::IsFolder(Path("data")));
  // This run has no --frames, so the quit at 0.5 is what ends it, and the 4 must come through as
  // the exit code. The comment line and the pause and resume before it must not stop the reading.
  WriteFile("quit.txt", "# a person leaves\n0.1 pause\n0.2 resume\n0.5 quit 4\n");
  const ProgramRun quit = Client({"--package", Path("package"), "--data", Path("data"), "--fast",
                                  "--headless", "--input", Path("quit.txt")});
  EXPECT_EQ(quit.status, 4) << quit.err;
}

// The restarts that a long run asks for are the scripts' own: "DestroyGame", then Main again, on
// the same Lua state, while a generator's clicks reach the scripts and the reports count.
TEST_F(ClientTest, ItRestartsTheGameEveryFewFramesUnderRandomInputAndReportsWhatItHolds) {
  // Mains and Presses are globals, so they outlive a restart. The check on Presses adds the
  // listener in the first Main only; without it, each restart would add one more and a click would
  // be counted several times.
  PackMain(R"(
function Main()
  Mains = (Mains or 0) + 1
  print("main " .. Mains)
  if not Presses then
    Presses = 0
    Engine.Looper.onUpdate:AddListener(function()
      if Engine.Input.GetMouseButtonDown(0) then Presses = Presses + 1 end
    end)
  end
end
function DestroyGame() print("destroyed after main " .. Mains) end
function OnApplicationQuit() print("presses " .. Presses) end
)");
  auto arguments = Usual();
  // With 400 frames and a restart every 100, restarts come at frames 100, 200 and 300, which makes
  // four Mains. Frame 400 ends the run instead of starting a fifth.
  arguments.insert(arguments.end(), {"--headless", "--fast", "--frames", "400", "--restart-every",
                                     "100", "--report-every", "200", "--random-input", "5"});
  const ProgramRun run = Client(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  // Each search starts at the previous match, so the lines must appear in this order and not
  // merely somewhere in the output.
  size_t at = 0;
  for (const char* line :
       {"main 1", "restart 1 at frame 100", "destroyed after main 1", "main 2", "frame 200: memory",
        "restart 3 at frame 300", "main 4", "presses ", "frame 400: memory"}) {
    at = run.out.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("main 5"), std::string::npos);
  // 8 is the length of "presses "; stoi then reads the digits and stops at the end of the line.
  EXPECT_GT(std::stoi(run.out.substr(run.out.find("presses ") + 8)), 5);
  // Whatever the figures are, they are there: the objects of the boot, the Lua that it holds.
  std::smatch report;
  ASSERT_TRUE(std::regex_search(
      run.out, report,
      std::regex(R"(frame 400: memory (\d+) KiB, threads (\d+), descriptors (\d+), objects (\d+), )"
                 R"(Lua references (\d+), Lua (\d+) KiB)")));
  // Group 0 is the whole match and no number, so the six figures start at 1.
  for (size_t i = 1; i < report.size(); ++i) EXPECT_GT(std::stol(report[i]), 0) << i;
}

// A fast run's clock keeps its frames' time: 600 frames are ten seconds to the scripts, however
// quickly they were drawn.
TEST_F(ClientTest, AFastRunsClockMovesWithItsFrames) {
  PackMain(R"(
local started
function Main() started = Framework.Utility.GetNowTimestamp() end
function OnApplicationQuit()
  print(string.format("elapsed %d ms", Framework.Utility.GetNowTimestamp() - started))
end)");
  auto arguments = Usual();
  // 601 frames have 600 steps between the first and the last, hence the upper bound of 10000 ms
  // below. The lower bound leaves the boot one second, or 60 frames.
  arguments.insert(arguments.end(), {"--headless", "--fast", "--frames", "601"});
  const ProgramRun run = Client(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  int elapsed = 0;
  const size_t at = run.out.find("elapsed ");
  ASSERT_NE(at, std::string::npos) << run.out;
  ASSERT_EQ(std::sscanf(run.out.c_str() + at, "elapsed %d ms", &elapsed), 1);
  // Main runs some frames after the first one, once the boot has loaded the scripts.
  EXPECT_GE(elapsed, 9000);
  EXPECT_LE(elapsed, 10000);
}

// The back button of a phone is the key "escape".
TEST_F(ClientTest, KeysOfTheInputFileReachTheScripts) {
  PackMain("function Main() end\nfunction OnAndroidBackTouched() Engine.Application.Quit(7) end\n");
  // Without the key the run would end after its 600 frames with code 0, so the 7 can only come
  // from the script's handler.
  WriteFile("keys.txt", "1 key down Escape\n1.1 key up Escape\n");
  auto arguments = Usual();
  arguments.insert(arguments.end(), {"--headless", "--frames", "600", "--input", Path("keys.txt")});
  const ProgramRun run = Client(arguments);
  EXPECT_EQ(run.status, 7) << run.err;
}

TEST_F(ClientTest, ItDrawsAtTheAskedSizeAndKeepsTheLastFrameAsAPicture) {
  // The anchors stretch the bar over the full width and sizeDelta adds no width but a height of
  // 10. With the pivot at the bottom edge it grows upwards, so it covers rows 0 to 9 of the 48.
  PackMain(R"(
function Main()
  local canvas = Engine.SceneObject.New("Canvas"):AddComponent(Engine.Canvas)
  local image = Engine.SceneObject.New("Bar", canvas.transform):AddComponent(Engine.Image)
  image.color = Engine.Color.New(1, 0, 0, 1)
  local rect = image.rectTransform
  rect.anchorMin = Engine.Vector2.New(0, 0)
  rect.anchorMax = Engine.Vector2.New(1, 0)
  rect.pivot = Engine.Vector2.New(0.5, 0)
  rect.sizeDelta = Engine.Vector2.New(0, 10)
  rect.anchoredPosition = Engine.Vector2.New(0, 0)
  Engine.Application.Quit(0)  -- the frame in which it quits is still drawn
end
)");
  auto arguments = Usual();
  for (const char* more : {"--fast", "--headless", "--size", "64x48"}) {
    arguments.push_back(more);
  }
  arguments.insert(arguments.end(), {"--screenshot", Path("last.png")});
  const ProgramRun run = Client(arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto shot = engine::Texture2D::Decode(files::Read(Path("last.png")), "last");
  EXPECT_EQ(shot->Width(), 64);
  EXPECT_EQ(shot->Height(), 48);
  EXPECT_EQ(shot->GetPixel32(30, 5), (Color32{255, 0, 0, 255}));  // the bar along the bottom
  // Row 20 lies above the bar and must show the opaque black background, which rules out a picture
  // that is red all over.
  EXPECT_EQ(shot->GetPixel32(30, 20), (Color32{0, 0, 0, 255}));
}

TEST_F(ClientTest, TheScriptsEndTheRunAndAFailingMainIsReportedOnOneLine) {
  struct Case {
    std::string main;
    bool strict;
    int status;
    std::string says;  // on the error stream's last line
  };
  // The last two rows run the same script and differ only in strict: a logged error turns its quit
  // code 0 into 1 there, and is let pass otherwise.
  const Case cases[] = {
      {"function Main() Engine.Application.Quit(5) end", false, 5, ""},
      {"function Main() error('the table is broken') end", false, 1,
       "client: the boot failed: Common/Main.lua:1: the table is broken"},
      {"function Main() Game.LoggerInterface.LogError('odd') Engine.Application.Quit(0) end", true,
       1, ""},
      {"function Main() Game.LoggerInterface.LogError('odd') Engine.Application.Quit(0) end", false,
       0, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.main);
    PackMain(each.main);
    std::vector<std::string> arguments = Usual();
    if (each.strict) arguments.push_back("--strict");
    const ProgramRun run = Client(arguments);
    EXPECT_EQ(run.status, each.status) << run.err;
    // An empty text means that the error stream isn't checked; searching for it anyway would
    // demand a blank line.
    if (!each.says.empty()) {
      // The newlines on both sides make the message a whole line, not a part of a longer one.
      EXPECT_THAT(run.err, testing::HasSubstr("\n" + each.says + "\n")) << run.err;
    }
  }
}

// The parameter is the number of the signal to send.
class ClientSignalTest : public ClientTest, public testing::WithParamInterface<int> {};

TEST_P(ClientSignalTest, ASignalEndsTheFrameLoopInOrder) {
  PackMain(R"(
    function Main() print("main ran") end
    function OnApplicationQuit() print("the scripts heard the quit") end)");
  ChildProcess client({CLIENT_PROGRAM, "--package", Path("package"), "--data", Path("data")},
                      Path(""));
  // A signal sent earlier could arrive before Main has run, and the test would then depend on how
  // fast the client boots.
  client.WaitForOutput("main ran");
  client.Signal(GetParam());
  // The shell's convention for a process ended by a signal: SIGINT, 2, gives 130 and SIGTERM, 15,
  // gives 143.
  EXPECT_EQ(client.Wait(), 128 + GetParam());
  const std::string output = client.Output();
  const size_t quitting = output.find("client: quitting on signal " + std::to_string(GetParam()));
  ASSERT_NE(quitting, std::string::npos) << output;
  // Searching from the client's own message on requires the scripts to hear of the quit after it.
  EXPECT_NE(output.find("the scripts heard the quit", quitting), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Signals, ClientSignalTest, testing::Values(SIGINT, SIGTERM));

}  // namespace
