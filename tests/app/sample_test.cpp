// The sample as ./run plays it: the package's content, then the newer one from the CDN.
#include <algorithm>
#include <cstdio>

#include "platform/base/system/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/strings.h"
#include "platform/engine/render/texture.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"
#include "tools/dev-server/dev_server.h"
#include "tools/dev-server/game_server.h"
#include "tools/dev-server/kcp_echo.h"

using namespace base;

namespace {

class SampleTest : public ProcessTest {
 protected:
  // The sample's sources in "source", for a test to change before it packs them.
  void CopySample() {
    for (const std::string& file : files::ListRecursively(SAMPLE)) {
      WriteFile("source" + file.substr(std::string(SAMPLE).size()), files::Read(file));
    }
  }
  // "source" packed into "package".
  void Pack() {
    const ProgramRun packed = RunProgram({PACK_PROGRAM, Path("source"), Path("package")}, Path(""));
    ASSERT_EQ(packed.status, 0) << packed.err;
  }
  void PackSample() {
    CopySample();
    Pack();
  }

  // The package played headless on `input`, in frames of 1/60 s one after the other, so that a
  // busy machine sees each press at the same frame as an idle one. The clock moves with them.
  ProgramRun PlayScreens(const std::string& input, const std::vector<std::string>& more = {},
                         const std::string& size = "810x1440") {
    WriteFile("input.txt", input);
    std::vector<std::string> command = {
        CLIENT_PROGRAM, "--package", Path("package"), "--data",          Path("data"), "--headless",
        "--size",       size,        "--input",       Path("input.txt"), "--strict",   "--fast"};
    command.insert(command.end(), more.begin(), more.end());
    return RunProgram(command, Path(""));
  }

  // Each line, found after the one before it.
  static bool ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
      at = out.find(line, at);
      if (at == std::string::npos) {
        ADD_FAILURE() << "\"" << line << "\" is missing, or out of order, in\n" << out;
        return false;
      }
    }
    return true;
  }
};

TEST_F(SampleTest, ItPlaysItsTourFromThePackageToTheNewerContent) {
  devserver::DevServer server(Path("cdn"));
  const std::string root = server.Start();
  CopySample();
  devserver::GameServer game;
  const std::string gameServer = "127.0.0.1:" + std::to_string(game.Start());
  devserver::KcpEcho kcp;
  const std::string kcpServer = "127.0.0.1:" + std::to_string(kcp.Start());
  WriteFile("source/Lua/Common/Server.lua", "return { address = \"" + root + "\", gameServer = \"" +
                                                gameServer + "\", kcpServer = \"" + kcpServer +
                                                "\" }\n");
  const ProgramRun packed =
      RunProgram({PACK_PROGRAM, Path("source"), Path("package"), "--cdn", Path("cdn")}, Path(""));
  ASSERT_EQ(packed.status, 0) << packed.err;
  const std::string content = files::Read(Path("source/Lua/Common/Content.lua"));
  WriteFile("source/Lua/Common/Content.lua", ReplaceAll(content, "version = 1", "version = 2"));
  const ProgramRun newer =
      RunProgram({PACK_PROGRAM, Path("source"), Path("newer"), "--cdn", Path("cdn")}, Path(""));
  ASSERT_EQ(newer.status, 0) << newer.err;
  WriteFile("cdn/version.txt", newer.out);

  const ProgramRun run =
      RunProgram({CLIENT_PROGRAM, "--package", Path("package"), "--data", Path("data"), "--strict",
                  "--size", "810x1440", "--screenshot", Path("last.png")},
                 Path(""));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const size_t first = run.out.find("content version 1");
  const size_t second = run.out.find("content version 2", first);
  EXPECT_NE(first, std::string::npos) << run.out;
  // Both contents greet the game servers and hear their greetings back.
  for (const char* echoed :
       {"game server: echoed (hello over TCP)", "game server: echoed (hello over KCP)"}) {
    EXPECT_NE(run.out.find(echoed, first), std::string::npos) << echoed;
    EXPECT_NE(run.out.find(echoed, second), std::string::npos) << echoed;
  }
  EXPECT_NE(second, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("the tour is over", second), std::string::npos) << run.out;
  // The start screen's bar is full at the end, in its gold, on the screen's green.
  const auto shot = engine::Texture2D::Decode(files::Read(Path("last.png")), "last");
  EXPECT_EQ(shot->GetPixel32(405, 432), (engine::Color32{242, 193, 78, 255}));
  EXPECT_GT(shot->GetPixel32(405, 1000).g, shot->GetPixel32(405, 1000).r + 30);
}

}  // namespace

// Its controls screen, at 810 x 1440, through the pointer and the keys of an input file; offline,
// the tour ends at once, and the screen stays because the pointer has moved.
TEST_F(SampleTest, ItsControlsAnswerToThePointerAndTheKeysUntilItsQuitButton) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // Points from the bottom-left corner: the first button, the slider's track, the second
  // toggle, then the quit button, once the offline tour has ended (a sanitizer's build is slow).
  const ProgramRun run = PlayScreens(
      "0 pointer move 405 1057\n"
      "3.0 pointer down 405 1057\n3.1 pointer up 405 1057\n"
      "3.2 pointer down 200 533\n3.3 pointer move 300 533\n3.4 pointer up 300 533\n"
      "3.5 pointer down 440 825\n3.6 pointer up 440 825\n"
      "3.7 key down up\n3.8 key up up\n3.9 key down return\n4.0 key up return\n"
      "4.2 pointer down 405 294\n4.3 pointer up 405 294\n"
      "8 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;  // the quit button's, before the file's quit
  const std::vector<std::string> expected = {"the controls screen stays until its quit button",
                                             "controls: Pressed once.", "controls: Vibrate on.",
                                             "controls: Pressed twice.", "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
}

// Its pointer screen, opened from the controls screen at 810 x 1440: a tap on the chip counts, a
// drag moves it, and once its drag listeners are gone it stays where it is.
TEST_F(SampleTest, ItsPointerScreenCountsTapsAndFollowsDrags) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // The "Pointer" button; the chip in the middle of its field, tapped and dragged 100 pixels
  // right and 15 up; "Hold still"; a drag that moves nothing and a second tap; "Back"; "Quit".
  const ProgramRun run = PlayScreens(
      "0 pointer move 615 592\n"
      "3.0 pointer down 615 592\n3.1 pointer up 615 592\n"
      "3.5 pointer down 405 795\n3.6 pointer up 405 795\n"
      "4.0 pointer down 405 795\n4.1 pointer move 425 800\n4.2 pointer move 455 805\n"
      "4.3 pointer move 505 810\n4.4 pointer up 505 810\n"
      "4.6 pointer down 405 292\n4.7 pointer up 405 292\n"
      "5.0 pointer down 505 810\n5.1 pointer move 600 900\n5.2 pointer up 600 900\n"
      "5.4 pointer down 505 810\n5.5 pointer up 505 810\n"
      "5.8 pointer down 615 1177\n5.9 pointer up 615 1177\n"
      "6.2 pointer down 405 294\n6.3 pointer up 405 294\n"
      "10 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "pointer: Tapped once.", "pointer: Dropped at 133, 20.",
      "pointer: The chip stays where it is.", "pointer: Tapped 2 times.", "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
  EXPECT_EQ(run.out.find("Dropped", run.out.find("stays where it is")), std::string::npos);
}

// Its payout screen, opened from the controls screen at 810 x 1440: chips pay out a win and a
// fountain of coins collects the bonus, and each time the balance rolls up once all have arrived.
TEST_F(SampleTest, ItsPayoutScreenFliesChipsAndCoinsToTheBalance) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // "Payout"; "Pay out"; "Collect" well after the balance has settled; "Back to the controls";
  // "Quit". A press while a payout runs is ignored, hence the wide gaps.
  const ProgramRun run = PlayScreens(
      "0 pointer move 300 747\n"
      "3.0 pointer down 300 747\n3.1 pointer up 300 747\n"
      "3.5 pointer down 255 367\n3.6 pointer up 255 367\n"
      "9.0 pointer down 555 367\n9.1 pointer up 555 367\n"
      "16.0 pointer down 405 255\n16.1 pointer up 405 255\n"
      "16.5 pointer down 405 294\n16.6 pointer up 405 294\n"
      "22 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "payout: Paying out 5,000.", "payout: First chip in.",     "payout: All chips in.",
      "payout: Balance 6,250.",    "payout: Collecting 12,500.", "payout: First coin in.",
      "payout: All coins in.",     "payout: Balance 18,750.",    "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
}

// Its book screen, opened from the controls screen at 810 x 1440: rubbing the card row by row
// uncovers most of it and the rest falls away, heard once; a page dragged by its corner across the
// book turns, and so does one turned by the "Page on" button.
TEST_F(SampleTest, ItsBookScreenScratchesItsCardCleanAndTurnsItsPages) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // The "Book" button; the card, from x 180 to 630 and y 862 to 1057, rubbed row by row in a
  // zig-zag whose corners are 0.2 s apart, so that a slow frame still sees each of them; the right
  // page's corner dragged over the binding and let go; "Page on"; "Back"; "Quit".
  std::string input = "0 pointer move 615 481\n3.0 pointer down 615 481\n3.1 pointer up 615 481\n";
  input += "3.4 pointer down 190 875\n";
  const int rows[] = {875, 905, 935, 965, 995, 1025, 1050};
  double at = 3.4;
  for (int row = 0; row < 7; ++row) {
    const int from = row % 2 == 0 ? 190 : 620;
    for (int x : {from, 810 - from}) {
      at += 0.2;
      input += Format("{0} pointer move {1} {2}\n", at, x, rows[row]);
    }
  }
  input += Format("{0} pointer up 190 1050\n", at + 0.2);
  input +=
      "7.5 pointer down 660 530\n7.7 pointer move 560 532\n7.9 pointer move 420 536\n"
      "8.1 pointer move 300 538\n8.3 pointer move 200 540\n8.6 pointer up 200 540\n"
      "10.0 pointer down 555 427\n10.1 pointer up 555 427\n"
      "12.5 pointer down 615 1177\n12.6 pointer up 615 1177\n"
      "13.1 pointer down 405 292\n13.2 pointer up 405 292\n"
      "18 quit 3\n";
  const ProgramRun run = PlayScreens(input);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "book: The card is scratched clean.", "book: Turned to pages 2 and 3 of 6.",
      "book: Turned to pages 4 and 5 of 6.", "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
  const size_t first = run.out.find("scratched clean");
  EXPECT_EQ(run.out.find("scratched clean", first + 1), std::string::npos) << run.out;
}

// Its lobby screen, opened from the controls screen at 810 x 1440: a double tap, a tap and a hold
// of the hold button, a quick swipe up over the map, and the map scrolled back to its first hall.
TEST_F(SampleTest, ItsLobbyScreenTellsTapsHoldsAndSwipesAndScrollsBackToTheFirstHall) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // "Lobby"; "Twice" twice; "Hold" tapped, then held 1.4 s; a swipe up over the map; "Top";
  // "Back"; "Quit".
  const ProgramRun run = PlayScreens(
      "0 pointer move 195 476\n"
      "3.0 pointer down 195 476\n3.1 pointer up 195 476\n"
      "3.6 pointer down 405 322\n3.65 pointer up 405 322\n"
      "3.75 pointer down 405 322\n3.8 pointer up 405 322\n"
      "4.3 pointer down 217 322\n4.4 pointer up 217 322\n"
      "4.8 pointer down 217 322\n6.2 pointer up 217 322\n"
      "6.6 pointer down 405 650\n6.63 pointer move 405 720\n6.66 pointer move 405 800\n"
      "6.69 pointer move 405 880\n6.72 pointer up 405 880\n"
      "7.4 pointer down 592 322\n7.5 pointer up 592 322\n"
      "9.0 pointer down 615 1177\n9.1 pointer up 615 1177\n"
      "9.6 pointer down 405 292\n9.7 pointer up 405 292\n"
      "14 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "lobby: Tapped twice.", "lobby: Tapped, not held.",       "lobby: Held for a second.",
      "lobby: Swiped up.",    "lobby: Back at the first hall.", "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
  // The release after the hold clicks nothing.
  EXPECT_EQ(run.out.find("Tapped, not held.", run.out.find("Held for a second.")),
            std::string::npos);
}

// Its lobby screen's second page, reached with "Pages": a swipe left over the pager turns to the
// second offer, its "Next" button to the third, and the sections open one at a time.
TEST_F(SampleTest, ItsLobbyScreenPagesThroughOffersAndOpensOneSectionAtATime) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // "Lobby"; "Pages"; a swipe left over the pager; "Next"; the first section's header, then the
  // second's; "Map"; "Back"; "Quit".
  const ProgramRun run = PlayScreens(
      "0 pointer move 195 476\n"
      "3.0 pointer down 195 476\n3.1 pointer up 195 476\n"
      "4.0 pointer down 450 1177\n4.1 pointer up 450 1177\n"
      "5.0 pointer down 620 967\n5.03 pointer move 560 967\n5.06 pointer move 480 967\n"
      "5.09 pointer move 400 967\n5.12 pointer move 320 967\n5.15 pointer up 320 967\n"
      "7.0 pointer down 615 772\n7.1 pointer up 615 772\n"
      "9.0 pointer down 405 675\n9.1 pointer up 405 675\n"
      "11.0 pointer down 405 442\n11.1 pointer up 405 442\n"
      "13.0 pointer down 450 1177\n13.1 pointer up 450 1177\n"
      "14.0 pointer down 615 1177\n14.1 pointer up 615 1177\n"
      "14.6 pointer down 405 292\n14.7 pointer up 405 292\n"
      "19 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {"lobby: Swipe the offers, or open a section.",
                                             "lobby: Page 2 of 4: Weekend cup.",
                                             "lobby: Page 3 of 4: Lucky hour.",
                                             "lobby: Opened Rules.",
                                             "lobby: Opened Rewards.",
                                             "lobby: Back on the map.",
                                             "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
  // Opening the second section closed the first.
  EXPECT_NE(run.out.find("lobby: Closed Rules.", run.out.find("Opened Rules.")), std::string::npos)
      << run.out;
  // One swipe and one press turn one page each: nothing skips to the last offer.
  EXPECT_EQ(run.out.find("Page 4 of 4"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Opened Help."), std::string::npos) << run.out;
}

// Its services screen, opened from the controls screen at 810 x 1440 and pressed button by button:
// each result shows, the reward is counted, and the screenshot reaches the store as a JPEG. No
// credential of the upload is printed or left in the client's data.
TEST_F(SampleTest, ItsServicesScreenShowsWhatEachServiceAnswers) {
  constexpr const char* kSecret = "store-secret-4e1b9c";
  constexpr const char* kToken = "store-token-a07d33";
  devserver::DevServer server(Path("cdn"));
  server.Store().AddCredential("sample-key", kSecret, kToken);
  const std::string root = server.Start();
  CopySample();
  // No server address: the tour ends at once and the screens stay.
  WriteFile("source/Lua/Common/Server.lua",
            std::string("return { storage = { appID = \"1250000000\", region = \"local\", "
                        "bucket = \"screenshots\", keyId = \"sample-key\", secret = \"") +
                kSecret + "\", token = \"" + kToken + "\" } }\n");
  WriteFile("settings.json",
            "{ \"objectStorage\": { \"endpoint\": \"" + root + "/store/{bucket}/{key}\" } }\n");
  Pack();
  ASSERT_FALSE(HasFatalFailure());
  // The controls screen's "Services" button, then the left column's buttons from the top, the
  // first ad load failing, then "Back" and the controls screen's quit button.
  // The first press waits a second for the start-up's sign-in and the controls screen, which a
  // busy machine's slow frames put off.
  std::string input =
      "0 pointer move 615 1177\n1.2 pointer down 615 1177\n1.3 pointer up 615 1177\n"
      "1.5 service ads.fail 204\n";
  const std::pair<int, int> presses[] = {{2, 1132}, {3, 1132}, {4, 1003}, {5, 874},
                                         {6, 745},  {7, 616},  {8, 487},  {9, 358}};
  for (const auto& [second, y] : presses) {
    input += Format("{0} pointer down 255 {1}\n{0}.1 pointer up 255 {1}\n", second, y);
  }
  // The upload has a few seconds before the screen goes.
  input +=
      "14 pointer down 405 202\n14.1 pointer up 405 202\n"
      "14.5 pointer down 405 294\n14.6 pointer up 405 294\n17 quit 3\n";
  const ProgramRun run = PlayScreens(input, {"--settings", Path("settings.json")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "services: Load ad: No ad to show (204).",
      "services: Load ad: An ad from Desktop is ready.",
      "services: Watch ad: Rewarded 1 coin.",
      "services: Remind me: A reminder goes out in 1 min once the game is away.",
      "services: Copy code: Copied \"invite code 7F3A\".",
      "services: Paste: The clipboard holds \"invite code 7F3A\".",
      "services: Sign in: Signed in as desktop-user.",
      "services: Share: Shared as shots/",
      "services: back",
      "controls: Goodbye."};
  ASSERT_TRUE(ExpectInOrder(run.out, expected));
  const size_t key = run.out.find("shots/");
  const std::string name = run.out.substr(key, run.out.find(".jpg", key) + 4 - key);
  const std::optional<std::string> stored = server.Store().Get("screenshots/" + name);
  ASSERT_TRUE(stored) << name;
  EXPECT_EQ(stored->substr(0, 3), "\xFF\xD8\xFF");  // a JPEG's start of image
  for (const std::string& text : {run.out, run.err}) {
    EXPECT_EQ(text.find(kSecret), std::string::npos);
    EXPECT_EQ(text.find(kToken), std::string::npos);
  }
  for (const std::string& file : files::ListRecursively(Path("data"))) {
    const std::string bytes = files::Read(file);
    EXPECT_EQ(bytes.find(kSecret), std::string::npos) << file;
    EXPECT_EQ(bytes.find(kToken), std::string::npos) << file;
  }
}

// Its list screen, opened from the controls screen at 810 x 1440: a sideways drag on the first
// strip scrolls its chips, and drags up, the first begun on that strip, scroll the whole list.
// Frames of 1/60 s, so that a busy machine sees the same drags and rests.
TEST_F(SampleTest, ItsListScreenScrollsByDragsAndAStripHandsUpwardDragsToTheList) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // The "List" button a second after start-up; the strip, entry 6, lies at y 584 until the list
  // moves; each drag has seconds to come to rest before the next; then "Back" and "Quit".
  std::string input =
      "0 pointer move 457 1177\n1.2 pointer down 457 1177\n1.3 pointer up 457 1177\n";
  const auto drag = [&](double start, int x0, int y0, int x1, int y1) {
    input += Format("{0} pointer down {1} {2}\n", start, x0, y0);
    for (int step = 1; step <= 6; ++step) {
      input += Format("{0} pointer move {1} {2}\n", start + 0.05 * step, x0 + (x1 - x0) * step / 6,
                      y0 + (y1 - y0) * step / 6);
    }
    input += Format("{0} pointer up {1} {2}\n", start + 0.35, x1, y1);
  };
  drag(3, 600, 584, 370, 584);
  drag(6, 405, 584, 405, 820);
  drag(9, 405, 400, 405, 1000);
  input +=
      "12 pointer down 615 1177\n12.1 pointer up 615 1177\n"
      "13.5 pointer down 405 294\n13.6 pointer up 405 294\n18 quit 3\n";
  const ProgramRun run = PlayScreens(input);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const size_t back = run.out.find("list: back");
  ASSERT_NE(back, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("controls: Goodbye.", back), std::string::npos) << run.out;
  // What the screen said each time it came to rest: the top entry, and the first chip of strip 6
  // while it is in view and scrolled.
  std::vector<std::pair<int, int>> rests;
  for (size_t at = run.out.find("list: Entry "); at < back;
       at = run.out.find("list: Entry ", at + 1)) {
    int top = 0, chip = 0;
    const int read = std::sscanf(
        run.out.c_str() + at, "list: Entry %d is at the top. Strip 6 shows chip %d.", &top, &chip);
    ASSERT_GE(read, 1) << run.out.substr(at, 80);
    rests.emplace_back(top, chip);
  }
  ASSERT_FALSE(rests.empty()) << run.out;
  EXPECT_EQ(rests.front(), (std::pair{1, 0}));
  // The sideways drag scrolled the strip and not the list; the upward one begun on the strip
  // scrolled the list and left the strip as it was.
  const auto has = [&](auto test) { return std::any_of(rests.begin(), rests.end(), test); };
  EXPECT_TRUE(has([](auto rest) { return rest.first == 1 && rest.second >= 2; })) << run.out;
  EXPECT_TRUE(has([](auto rest) { return rest.first >= 3 && rest.second >= 2; })) << run.out;
  EXPECT_GE(rests.back().first, 6) << run.out;
}

// Its rich-text screen, opened from the controls screen at 810 x 1440: a click on the link reaches
// the script's handler, the last tab fills the bar, and once it is full the claim button is no
// longer grey and takes a click. Then "Back" and the controls screen's quit button.
TEST_F(SampleTest, ItsRichTextScreenAnswersItsLinkAndItsTabs) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // The screen's button waits two seconds for the start-up and the controls screen; each later
  // step leaves a second or more, the bar's fill included, for a busy machine's slow frames.
  const ProgramRun run = PlayScreens(
      "0 pointer move 255 937\n2 pointer down 255 937\n2.1 pointer up 255 937\n"
      "4 pointer down 405 975\n4.1 pointer up 405 975\n"
      "5 pointer down 603 630\n5.1 pointer up 603 630\n"
      "7.5 pointer down 405 435\n7.6 pointer up 405 435\n"
      "9 pointer down 615 1177\n9.1 pointer up 615 1177\n"
      "10.5 pointer down 405 294\n10.6 pointer up 405 294\n14 quit 3\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {"rich text: tab Daily, 35%",
                                             "rich text: link rules (sample-rules)",
                                             "rich text: tab Monthly, 100%",
                                             "rich text: claimed",
                                             "rich text: back",
                                             "controls: Goodbye."};
  ExpectInOrder(run.out, expected);
}

// Its language screen, opened from the controls screen on a tall phone with a notch: German's
// words come in its font, then Chinese ones from the system's fallback face, all inside the safe
// area, with the bottom bar stretched over the border below it.
TEST_F(SampleTest, ItsLanguageScreenSwitchesTextsAndFontsInsideTheSafeArea) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // Android 8.1 reports no safe area, and 2400 / 1080 is taller than the threshold.
  WriteFile("settings.json", "{ \"device\": { \"apiLevel\": 27 } }\n");
  // The controls screen's "Language" button, then Deutsch and 繁體中文, from the bottom-left.
  const ProgramRun run = PlayScreens(
      "0 pointer move 820 1236\n"
      "3.0 pointer down 820 1236\n3.1 pointer up 820 1236\n"
      "6.0 pointer down 540 1309\n6.1 pointer up 540 1309\n"
      "9.0 pointer down 540 818\n9.1 pointer up 540 818\n"
      "13 quit 0\n",
      {"--settings", Path("settings.json"), "--screenshot", Path("language.png")}, "1080x2400");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::vector<std::string> expected = {
      "HasDangerArea:True,SupportEngineSafeArea:False,Resolution:(1080.0, 2400.0)",
      "language: showing English",
      "language: German (de-DE), font Serif",
      "language: showing German",
      "language: ChineseTraditional (zh-TW), font Sans",
      "language: showing ChineseTraditional"};
  ExpectInOrder(run.out, expected);
  // The choice is stored for the next run.
  EXPECT_NE(files::Read(Path("data/preferences.json")).find("ChineseTraditional"),
            std::string::npos);
  // The safe area begins 70 pixels up; the bottom bar covers the border and 16 pixels more.
  const auto shot = engine::Texture2D::Decode(files::Read(Path("language.png")), "language");
  const engine::Color32 ink{38, 43, 56, 255}, well{219, 224, 237, 255};
  EXPECT_EQ(shot->GetPixel32(540, 10), ink);
  EXPECT_EQ(shot->GetPixel32(540, 80), ink);
  EXPECT_EQ(shot->GetPixel32(540, 110), well);
}

// Its kq screen, opened from the controls screen at 810 x 1440: the cards are dealt by tweens, the
// badge comes from the catalogue and the prizes from the configuration, the spin button and a
// swipe are heard; then back to the controls screen and in again, and the program quits while
// the screen is shown. Generous gaps between the presses, for a busy machine's slow frames.
TEST_F(SampleTest, ItsKqScreenBuildsTweensAndHearsItsButtonAndASwipe) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  const ProgramRun run = PlayScreens(
      "0 pointer move 457 747\n"
      "3.0 pointer down 457 747\n3.1 pointer up 457 747\n"
      "6.0 pointer down 405 315\n6.1 pointer up 405 315\n"
      "7.0 touch down 0 200 700\n7.05 touch move 0 400 700\n7.1 touch move 0 600 700\n"
      "7.15 touch up 0 600 700\n"
      "9.0 pointer down 405 180\n9.1 pointer up 405 180\n"
      "11.0 pointer down 457 747\n11.1 pointer up 457 747\n"
      "15 quit 0\n",
      {"--screenshot", Path("kq.png")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // The prize table loads while the cards are dealt: either may be told first.
  ASSERT_TRUE(ExpectInOrder(
      run.out, {"kq: the badge came from bundle kq", "kq: shown",
                "kq: Prizes: Bronze 100 · Silver 250 · Gold 1000", "kq: Spun 1 time.",
                "kq: swiped right", "kq: back", "kq: shown", "kq: the prize table is read"}));
  ASSERT_TRUE(ExpectInOrder(run.out, {"kq: shown", "kq: the cards are dealt", "kq: Spun 1 time.",
                                      "kq: back", "kq: shown", "kq: the cards are dealt"}));
  // The first card stands dealt in its colour, and the catalogue's badge in its gold.
  const auto shot = engine::Texture2D::Decode(files::Read(Path("kq.png")), "kq");
  EXPECT_EQ(shot->GetPixel32(110, 1440 - 460), (engine::Color32{228, 87, 46, 255}));
  EXPECT_EQ(shot->GetPixel32(300, 1440 - 840), (engine::Color32{242, 193, 78, 255}));
}

// The spin button and a swipe move the cards through the facade's tweens: the program quits a
// quarter of a second into the spin, or into the shake to the right, and its last frame shows the
// first card turned, or moved, from where it stands at rest.
TEST_F(SampleTest, ItsKqScreenSpinsAndShakesTheCardsItDealt) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  const std::string open =
      "0 pointer move 457 747\n3.0 pointer down 457 747\n3.1 pointer up 457 747\n";
  const struct {
    std::string name, input, heard;
  } runs[] = {
      {"rest", "5.9 quit 0\n", "kq: the cards are dealt"},
      {"spun", "6.0 pointer down 405 315\n6.1 pointer up 405 315\n6.35 quit 0\n",
       "kq: Spun 1 time."},
      {"shaken",
       "7.0 touch down 0 200 700\n7.05 touch move 0 400 700\n7.1 touch move 0 600 700\n"
       "7.15 touch up 0 600 700\n7.3 quit 0\n",
       "kq: swiped right"},
  };
  // At rest the first card covers x 82 to 277 and y 248 to 502 from the top.
  const engine::Color32 card{228, 87, 46, 255};
  const auto at = [](const auto& shot, int x, int top) { return shot->GetPixel32(x, 1440 - top); };
  for (const auto& run : runs) {
    const ProgramRun played =
        PlayScreens(open + run.input, {"--screenshot", Path(run.name + ".png")});
    ASSERT_EQ(played.status, 0) << played.out << played.err;
    ASSERT_NE(played.out.find(run.heard), std::string::npos) << played.out;
    const auto shot = engine::Texture2D::Decode(files::Read(Path(run.name + ".png")), run.name);
    SCOPED_TRACE(run.name);
    if (run.name == "rest") {
      EXPECT_EQ(at(shot, 95, 460), card);
      EXPECT_EQ(at(shot, 95, 490), card);
      EXPECT_NE(at(shot, 60, 380), card);
      EXPECT_NE(at(shot, 295, 460), card);
    } else if (run.name == "spun") {
      // Turned about its middle: its lower left corner has swung in, its left side out.
      EXPECT_NE(at(shot, 95, 490), card);
      EXPECT_EQ(at(shot, 60, 380), card);
    } else {
      // Some 30 pixels to the right.
      EXPECT_NE(at(shot, 95, 460), card);
      EXPECT_EQ(at(shot, 295, 460), card);
    }
  }
}

// Its effects screen, opened from the controls screen at 810 x 1440: the pictures drawn with the
// effects, and the button under the cover pressed through the hole but not beside it.
TEST_F(SampleTest, ItsEffectsScreenDrawsTheEffectsAndTakesTouchesThroughItsHole) {
  PackSample();
  ASSERT_FALSE(HasFatalFailure());
  // The "Effects" button two seconds after start-up, for a busy machine's slow frames; then the
  // hole's middle, beside the hole, and the middle again, a second apart.
  const ProgramRun run = PlayScreens(
      "0 pointer move 450 592\n2 pointer down 450 592\n2.1 pointer up 450 592\n"
      "4 pointer down 562 585\n4.1 pointer up 562 585\n"
      "5 pointer down 440 585\n5.1 pointer up 440 585\n"
      "6 pointer down 562 585\n6.1 pointer up 562 585\n8 quit 0\n",
      {"--screenshot", Path("effects.png")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const size_t shown = run.out.find("effects: shown");
  ASSERT_NE(shown, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("effects: Pressed through the hole 2 times.", shown), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("effects: Pressed through the hole 3 times.", shown), std::string::npos);
  const auto shot = engine::Texture2D::Decode(files::Read(Path("effects.png")), "effects");
  const engine::Color32 emblem = shot->GetPixel32(247, 1012), button = shot->GetPixel32(562, 585),
                        cover = shot->GetPixel32(440, 585);
  EXPECT_GT(emblem.r, 200);  // the emblem's golden middle, where its quarters meet
  EXPECT_GT(emblem.g, 150);
  EXPECT_LT(emblem.b, 120);
  EXPECT_GT(button.b, 180);  // the blue button, seen through the hole
  EXPECT_LT(button.r, 100);
  EXPECT_LT(cover.r, 90);  // the dark cover beside it
  EXPECT_LT(cover.b, 100);
}
