/*
 * Turns the command line into ClientOptions or into the exit code of a run that is over. The
 * options are bound to local variables, which parsing fills in; an option left out keeps its
 * field's default. The library's checks and the test of --size here both fail by throwing a
 * ParseError, so one handler settles help and bad input alike.
 */
#include "app/client_options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  CLI::App cli(
      "Runs a package that pack made, keeping what it writes in the persistent data folder: the "
      "boot brings the services up over the first frames, reads the package's content and runs "
      "the scripts' Main. Ends when the program is asked to "
      "quit (exit code as asked), after --frames (0), on SIGINT or SIGTERM (128 plus the "
      "signal's number), always in order; a failed boot ends it with 1.",
      "client");
  ClientOptions options;
  // The text is kept apart from options.size until the parse is over, as WxH needs a test of its
  // own.
  std::string size;
  cli.add_option("--package", options.package, "the package folder (from pack)")
      ->required()
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data", options.data, "the persistent data folder; made when missing")
      ->required();
  cli.add_option("--settings", options.settings, "the JSON settings file")
      ->check(CLI::ExistingFile);
  cli.add_option("--size", size, "the screen's size in pixels, WxH, such as 1080x1920");
  cli.add_flag("--headless", options.headless,
               "draw offscreen, without a window (also when there is no display)");
  cli.add_flag("--fast", options.fast,
               "frames of 1/60 s one after the other, without sleeping; the clock moves with them");
  cli.add_option("--frames", options.frames, "quit with code 0 after this many frames")
      ->check(CLI::PositiveNumber);
  cli.add_option("--input", options.input,
                 "a file of timed events, one a line: SECONDS EVENT..., where EVENT is pause, "
                 "resume, focus, blur, quit [CODE], pointer down|move|up X Y [BUTTON] (the mouse), "
                 "touch down|move|up|cancel FINGER X Y, scroll DX DY, key down|up NAME, text "
                 "WORDS... (typed) or service NAME ARGUMENTS... (an outside service's event or "
                 "failure, such as service ads.fail 204); points are pixels from the bottom-left "
                 "corner")
      ->check(CLI::ExistingFile);
  cli.add_option("--random-input", options.randomInput,
                 "make input events at every frame from a generator with this seed, anywhere on "
                 "the screen and after those of --input: the mouse clicks, drags and scrolls, two "
                 "fingers tap and swipe, keys go down and up (escape is the back button), words "
                 "are typed, and now and then the program is paused or loses focus for a while; "
                 "a seed gives the same events again");
  // PositiveNumber matters here: the frame loop takes its frame number modulo this value, so 0
  // would divide by zero. The same holds for --report-every.
  cli.add_option("--restart-every", options.restartEvery,
                 "restart the game every this many frames, as a script does with "
                 "Game.GameManager.Instance:RestartGame(), once the boot has ended; one that falls "
                 "due during a restart waits for its end")
      ->check(CLI::PositiveNumber);
  cli.add_option("--report-every", options.reportEvery,
                 "log every this many frames, and at the last one, the process's resident memory, "
                 "threads and open descriptors, the scene's objects, and the Lua references held "
                 "and Lua's memory after a full collection")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", options.screenshot, "write the last frame drawn to this PNG file");
  cli.add_flag("--strict", options.strict, "exit 1 if an error was logged");
  try {
    cli.parse(argc, argv);
    // Empty when --size was not given; options.size then stays without a value and the screen size
    // of the device settings holds.
    if (!size.empty()) {
      std::smatch parts;
      // Each side is 1 to 99999 with no leading zero, so std::stoi cannot overflow. "1080x1920"
      // gives parts[1] 1080 and parts[2] 1920, while "0x600" and "1080X1920" are refused.
      if (!std::regex_match(size, parts, std::regex("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})"))) {
        throw CLI::ValidationError("--size", "expected WxH, such as 1080x1920: " + size);
      }
      options.size = {std::stoi(parts[1]), std::stoi(parts[2])};
    }
  } catch (const CLI::ParseError& error) {
    // Help arrives as an exception too, with exit code 0; cli.exit prints the text and gives that
    // code back.
    if (error.get_exit_code() == 0) return {std::nullopt, cli.exit(error)};  // --help
    std::cerr << "client: " << error.what() << "\n";
    // Code 2 tells a bad command line from a run that failed, which ends with 1.
    return {std::nullopt, 2};
  }
  return {std::move(options), 0};
}

}  // namespace app
