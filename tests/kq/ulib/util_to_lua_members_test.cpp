// Every member of the scripts' facade, called from a script and judged by what a script author
// would see happen: a clock moves, a notice arrives, a server receives the bytes, storage reads
// back, a digest equals one computed apart, a sound plays, a target moves. Device facts, which a
// desktop run takes from its settings, are checked against what those settings report.
#include <arpa/inet.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sndfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <regex>
#include <set>
#include <thread>

#include "kq/time/mtime.h"
#include "kq/ulib/assets/package_asset.h"
#include "platform/base/system/files.h"
#include "platform/base/system/settings.h"
#include "platform/base/tasks/threads.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_manifest.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/device/handheld.h"
#include "platform/engine/input/keyboard.h"
#include "platform/script/state.h"
#include "tests/kq/loopback.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;

namespace {

// A script, then what it must see: each check may first run a script, then lets `ms` of frames
// pass, or with kUntil steps until the reading is what it must be (30 s at most), then reads.
constexpr double kUntil = -1;
// Strings left empty and zeros are meaningful here: an empty run skips straight to the reading,
// and 0 ms reads at once with no frame in between, which is how a check shows that a callback has
// not come yet.
struct Check {
  std::string run;
  double ms;
  // A comma-separated list of Lua expressions and the one line that show() makes of their values.
  // "U.ScreenWidth, U.ScreenHeight" must give "720 1280".
  std::string read, seen;
};
// The checks run in order and build on each other, on the same Lua state. What a case's script
// keeps for its checks must therefore be a global, since a local ends with the chunk that declares
// it.
struct Case {
  std::string script;
  std::vector<Check> checks;
};

// Loaded into each test's fresh Lua state. hear(word) builds a callback that appends its word and
// arguments to the global heard, joined by commas and closed by a space: hear('ui') called with a
// bundle named ui adds "ui,ui ". Both hear and show count arguments with select("#"), so a nil is
// written as "nil" instead of ending the list. show rounds numbers to three decimals, which hides
// floating-point noise in volumes and positions. each sorts its texts, so a check does not depend
// on which pool source took which sound.
constexpr std::string_view kHelpers = R"(
  U = kq.ulib.UtilToLua
  heard = ""
  function hear(word) return function(...)
    local parts = { word }
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[#parts + 1] = type(v) == "userdata" and v.name or tostring(v)
    end
    heard = heard .. table.concat(parts, ",") .. " "
  end end
  function hex(bytes) return (bytes:gsub(".", function(c) return string.format("%02x", c:byte()) end)) end
  function show(...)
    local parts = {}
    for i = 1, select("#", ...) do
      local v = select(i, ...)
      parts[i] = type(v) == "number" and string.format("%.15g", math.floor(v * 1000 + 0.5) / 1000)
                 or tostring(v)
    end
    return table.concat(parts, " ")
  end
  function read(path)
    local file = io.open(path, "rb")
    if not file then return nil end
    local bytes = file:read("*a")
    file:close()
    return bytes
  end
  function source(i)
    local object = Engine.SceneObject.Find("AudioPlayers/AudioPlayer" .. i)
    return object and object:GetComponent(Engine.AudioSource)
  end
  function playing(i) return source(i) ~= nil and source(i).isPlaying end
  -- A member of every source that plays or is paused, in sorted order.
  function each(member)
    local seen = {}
    for i = 1, 10 do
      local s = source(i)
      if s and (s.isPlaying or s.isPaused) then seen[#seen + 1] = show(s[member]) end
    end
    table.sort(seen)
    return table.concat(seen, ",")
  end
)";

// The first address of the family that the host's own name leads to, asked of the system.
std::string OwnAddress(int family) {
  // Zero-filled and filled to one byte less than its size, so the name stays terminated even if
  // gethostname cuts it short.
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  addrinfo hints{}, *found = nullptr;
  hints.ai_family = family;
  // A host name that leads to no address of this family gives an empty text, and the check in
  // kDevice then asks the facade for the same.
  if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return "";
  // The IPv6 length is the larger of the two, so one buffer serves both families.
  char text[INET6_ADDRSTRLEN] = {};
  // inet_ntop wants the bare address, not the socket address around it, and the two families keep
  // it at different places. The pointer leads into the list that found owns, so the list may be
  // freed only after the conversion.
  const void* address =
      family == AF_INET
          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr)
          : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr);
  inet_ntop(family, address, text, sizeof text);
  freeaddrinfo(found);
  return text;
}

// A loopback socket of the kind that a script's socket talks to.
struct Peer {
  // The port is left at zero, so the system picks a free one and parallel runs do not collide.
  // getsockname then reads back which one it was.
  explicit Peer(int type) : fd(socket(AF_INET, type, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Only a stream socket has to listen; for a datagram socket the bind is enough.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (type == SOCK_STREAM && listen(fd, 1) != 0)) {
      throw std::runtime_error("the peer cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // A message that does not arrive ends the wait after ten seconds with an empty text, so the
    // test fails with a comparison instead of hanging.
    timeval wait{.tv_sec = 10, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  }
  // The accepted connection exists only after a stream's first Receive; -1 marks that there is
  // none to close.
  ~Peer() {
    if (accepted >= 0) close(accepted);
    close(fd);
  }
  // What arrives first: on a stream, after accepting its one connection.
  std::string Receive(bool stream) {
    // Accepting this late is enough: the system completes the connection from the listen queue and
    // holds the bytes, so the script can connect and send before anyone accepts. Later calls reuse
    // the same connection.
    if (stream && accepted < 0) accepted = accept(fd, nullptr, nullptr);
    char bytes[256];
    // One read of at most 256 bytes, so messages must stay short. A closed connection, an error
    // and a timeout all come back as an empty text.
    const ssize_t got = recv(stream ? accepted : fd, bytes, sizeof bytes, 0);
    return got > 0 ? std::string(bytes, static_cast<size_t>(got)) : "";
  }
  int fd, accepted = -1;
  int port = 0;
};

// Gives every test its own Lua state with the helpers loaded, a device described by known
// settings, and RunCases to work through a table. The tests differ mainly in the table and in what
// they set up around it.
class UtilToLuaMembersTest : public LauncherTest {
 protected:
  static void SetUpTestSuite() {
    LauncherTest::SetUpTestSuite();
    // The last argument keeps a driver that the environment already names, so a run can still be
    // made audible from outside.
    setenv("ALSOFT_DRIVERS", "null", 0);  // the silent device
  }

  UtilToLuaMembersTest() {
    Frame();
    // What the desktop run reports as its device: none of these is a default.
    auto& device = base::Settings<engine::DeviceSettings>();
    // The values differ from one another, so a member that handed on its neighbour's setting would
    // show up in kDevice.
    device.version = "7.8.9";
    device.language = "German";
    // Carrier data makes both U.IsNetworkEnabled and U.IsNetworkDataEnabled read true.
    device.reachability = engine::Reachability::CarrierData;
    device.deviceModel = "Model T";
    device.deviceName = "Kitchen phone";
    device.deviceUniqueIdentifier = "id-42";
    device.graphicsDeviceID = 17;
    device.graphicsDeviceName = "Quad GPU";
    device.graphicsDeviceVendor = "Vendor V";
    device.graphicsDeviceVendorID = 99;
    device.graphicsDeviceVersion = "OpenGL ES 3.1";
    device.graphicsMemorySize = 2048;
    device.operatingSystem = "Android OS 14 / API-34";
    device.processorType = "arm64";
    device.processorCount = 6;
    device.systemMemory = 12288;
    // The stage scales expected in kDisplay are worked out from this 720 x 1280 screen; a change
    // here changes them too.
    device.screenWidth = 720;
    device.screenHeight = 1280;
    // Each folder has its own name, so the path members cannot be mistaken for one another.
    device.dataPath = Path("data");
    device.streamingDataPath = Path("streaming");
    device.temporaryCachePath = Path("temporary");
    device.persistentDataPath = Path("persistent");
    // U.Quit() must not end the test process. The code it was asked for is read back through
    // QuitCode().
    engine::Application::SetExit([](int) {});

    // Empties the listener's record, so that a later Take() holds only what the test itself
    // caused.
    Take();  // the launch
    Run(kHelpers);
    auto globals = lua.Globals();
    std::string dir = Path("");
    // Scripts write dir .. 'data' and compare it with whole paths, so there must be exactly one
    // slash between them.
    if (!dir.ends_with('/')) dir += '/';
    globals.Set("dir", dir);
    // Lets a table's Lua expression compare a member with the platform's own answer inside the
    // script. The function holds this, which is sound because the Lua state is a member of the
    // fixture.
    globals.Set("apart", base::Function([this](const std::string& what) { return Apart(what); }));
  }

  // One round of waiting: a frame, then the jobs queued for the main thread. Without the second
  // call, callbacks that are handed over through that queue would not be heard.
  void Step() override {
    Frame();
    base::RunMainThreadJobs();
  }
  base::Value Run(std::string_view script) { return lua.DoString(script); }
  // The expression is pasted between the parentheses of a call, so a list becomes several
  // arguments and one line of text.
  std::string Show(const std::string& expression) {
    return Run("return show(" + expression + ")").As<std::string>();
  }

  // What the platform itself reports, for the members that only hand it on.
  std::string Apart(const std::string& what) {
    if (what == "ipv4") return OwnAddress(AF_INET);
    if (what == "ipv6") return OwnAddress(AF_INET6);
    // Microseconds become whole milliseconds. Going through base::Value gives a text that can be
    // compared with Lua's tostring of the same number.
    if (what == "utc") return base::Value(clock->UnixMicroseconds() / 1000).ToString();
    if (what == "zone") return base::Value(kq::Util::TimeZone()).ToString();
    if (what == "opened") {
      std::string urls;
      for (const auto& url : engine::Handheld::OpenedURLs()) urls += url + " ";
      return urls;
    }
    if (what == "vibrations") return std::to_string(engine::Handheld::Vibrations());
    if (what == "quit") {
      const auto code = engine::Application::QuitCode();
      // Code 0 is a real answer, so a quit that was not asked for needs a word of its own.
      return code ? std::to_string(*code) : "none";
    }
    // A misspelt word in a table stops the test rather than being compared as if it were an
    // answer.
    throw std::invalid_argument(what);
  }

  // For each check the order is fixed: its script, then the time, then the reading. State left by
  // one case is still there for the next, so tables that read heard are run one case at a time,
  // with heard emptied in between.
  void RunCases(std::span<const Case> cases) {
    for (const Case& c : cases) {
      // Names the case in a failure message, since all the tables fail at the same EXPECT line.
      SCOPED_TRACE(c.script);
      Run(c.script);
      for (const Check& check : c.checks) {
        if (!check.run.empty()) Run(check.run);
        // An exact comparison is fine for this floating-point value, as -1 is stored exactly and
        // only copied.
        if (check.ms == kUntil) {
          // On a failure the expectation below says what was seen instead.
          EXPECT_NO_THROW(RunUntil([&] { return Show(check.read) == check.seen; }));
        } else if (check.ms > 0) {
          // The whole time passes as a single frame, which is why U.FrameMS reads 40 after a check
          // of 40 ms. The queued jobs follow, as in Step().
          Frame(check.ms);
          base::RunMainThreadJobs();
        }
        // A failed check does not stop the run, so the remaining checks still report. After a
        // kUntil wait this reads once more, and on a timeout it shows the last value.
        EXPECT_EQ(Show(check.read), check.seen) << check.run << " then " << check.ms << " ms";
      }
    }
  }

  script::State lua;
};

// The clock moves only with the frames, so one frame of 1500 ms shifts all three readings by
// exactly 1500. The starting values are globals because the check reads them in a later chunk.
const Case kTime[] = {
    // The manual clock stands at 2027-01-15 08:00 UTC; nothing has synchronised UTC yet.
    {"t0, u0, r0 = U.Timestamp, U.UTCTime, U.TimeRunning",
     {{"", 0, "tostring(t0) == apart('utc'), tostring(u0) == apart('utc')", "true true"},
      {"", 1500, "U.Timestamp - t0, U.UTCTime - u0, U.TimeRunning - r0", "1500 1500 1500"}}},
    {"", {{"", 0, "tostring(U.TimeZone) == apart('zone')", "true"}}},
};

// The notice to the listener answers nil, while ni_error_tostring returns a text through the same
// call. In the logger case each level is tried with a message just below it, marked hidden, and
// one at that level; Debug has none below to try. That case has no checks because its result is in
// the log, which the test reads afterwards.
const Case kNoticesAndLogs[] = {
    // The test's listener hears key notices.
    {"answer = U.Notify('nb_key_down', {97})", {{"", 0, "answer", "nil"}}},
    {"", {{"", 0, "U.Notify('ni_error_tostring', {1})", "timeout"}}},
    {"", {{"", 0, "U.ErrorCodeToString(1), U.ErrorCodeToString(2)", "timeout manual stopped"}}},
    {"U.LoggerError() U.Warn('hidden {0}', {1}) U.Error('shown {0}', {2})"
     " U.LoggerWarn() U.Info('hidden') U.Warn('warned {0}{1}', {'a', 'b'})"
     " U.LoggerInfo() U.Debug('hidden') U.Info('informed')"
     " U.LoggerDebug() U.Debug('debugged {0}', {true})",
     {}},
};

TEST_F(UtilToLuaMembersTest, TimeNoticesAndTheLoggersReachTheirModules) {
  RunCases(kTime);
  RunCases(kNoticesAndLogs);
  // The exact text also shows that ni_error_tostring did not reach this listener as a key notice.
  EXPECT_EQ(Take(), "nb_key_down:97 ");
  std::string log;
  for (const std::string& line : LogLines()) log += line + "\n";
  // One word marks every message that its level should stop, so a single search covers them all.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("hidden")));
  // The placeholders are filled by position, and a Lua true is written as True.
  for (const char* line : {"shown 2", "warned ab", "informed", "debugged True"}) {
    EXPECT_THAT(log, testing::HasSubstr(line));
  }
  // U.Error logged on purpose above; this takes that error out before the test ends.
  TakeErrors();
}

// Digests and ciphers, each against one that a separate tool computed.
const Case kBytes[] = {
    {"",
     {{"", 0, "hex(U.MD5('abc')), U.MD532('abc'), U.MD516('abc')",
       "900150983cd24fb0d6963f7d28e17f72 900150983CD24FB0D6963F7D28E17F72 3CD24FB0D6963F7D"}}},
    {"",
     {{"", 0, "hex(U.XOR('abcde', '\\1\\2')), U.XOR(U.XOR('abcde', 'k!'), 'k!')",
       "6060626664 abcde"}}},
    // Without an IV, a 16-byte key is its own.
    {"",
     {{"", 0, "hex(U.AESEncrypt('plain', '0123456789abcdef'))",
       "a16c04b9704fbb83f15effb1baba78b9"}}},
    {"",
     {{"", 0, "hex(U.AESEncrypt('sixteen bytes!!!', 'ABCDEFGHIJKLMNOP', 'fedcba9876543210'))",
       "38a3cde9712e52d0644ee9792d3198e59e55ee6af9ca2acee120d105c7bbbcdb"}}},
    {"",
     {{"", 0, "U.AESDecrypt(U.AESEncrypt('plain', '0123456789abcdef'), '0123456789abcdef')",
       "plain"},
      {"", 0,
       "U.AESDecrypt(U.AESEncrypt('x', 'ABCDEFGHIJKLMNOP', 'fedcba9876543210'),"
       " 'ABCDEFGHIJKLMNOP', 'fedcba9876543210')",
       "x"}}},
};

// U.MD5 returns raw bytes, hence hex(), while the other two return upper-case text; U.MD516 is the
// middle 16 digits of U.MD532, from the ninth on. The XOR key repeats over the text: 61 62 63 64
// 65 with 01 02 gives 60 60 62 66 64. Padding is always added, so five bytes encrypt to one block
// of 16, but a text of exactly 16 bytes to two blocks.
TEST_F(UtilToLuaMembersTest, DigestsAndCiphersEqualThoseComputedApart) { RunCases(kBytes); }

// `root` is a loopback HTTP server: /headers answers the two headers it got, /post the body,
// /fail always fails; /slow never answers in time.
const Case kNetwork[] = {
    {"U.HttpGet(root .. '/headers', hear('get'), 'A,1,B,2', nil, 1, 10, 600000)",
     {{"", kUntil, "heard", "get,A=1;B=2 "}}},
    {"U.HttpGet(root .. '/headers', hear('bare'), nil, nil, 1, 10, 600000)",
     {{"", kUntil, "heard", "bare,A=;B= "}}},
    {"U.HttpPost(root .. '/post', 'payload', hear('post'), 'A,3', nil, 1, 10, 600000)",
     {{"", kUntil, "heard", "post,got payload with 3 "}}},
    // A failure ends the request with its code at once; only timeouts are tried again, here
    // after 10 ms, and the last one ends it with the timeout's code.
    {"U.HttpGet(root .. '/fail', hear('failed'), nil, hear('retry'), 1, 10, 600000)",
     {{"", kUntil, "heard", "failed,382905 "}}},
    {"U.HttpGet(root .. '/slow', hear('slow'), nil, hear('retry'), 2, 10, 200)",
     {{"", kUntil, "heard", "retry,1 retry,2 slow,1 "}}},
    {"U.HttpPost(root .. '/slow', 'x', hear('slow'), nil, hear('retry'), 0, 10, 200)",
     {{"", kUntil, "heard", "slow,1 "}}},
    // The type follows the extension unless it is given.
    {"U.Load(dir .. 'prize.json', function(prize) heard = prize.coins end)",
     {{"", kUntil, "heard", "250"}}},
    {"U.Load(dir .. 'prize.json', hear('text'), 'string')",
     {{"", kUntil, "heard", "text,{\"coins\": 250} "}}},
    {"U.Load(root .. '/headers', hear('load'), 'string', hear('progress'))",
     {{"", kUntil, "heard", "progress,1 load,A=;B= "}}},
    // The answers to both timed-out attempts come once the load has ended, and go unheard.
    {"U.Load(root .. '/late', hear('load'), 'string', hear('progress'), hear('retry'), 1, 10, 200)",
     {{"", kUntil, "heard", "retry,1 load,1 "},
      {"release()", kUntil, "late()", "2"},
      {"U.HttpGet(root .. '/headers', hear('after'), nil, nil, 1, 10, 600000)", kUntil, "heard",
       "retry,1 load,1 after,A=;B= "}}},
    // Sockets to the test's peers: `tcp` and `udp` are their ports.
    {"s = U.TCP() s:AddEventListener(kq.GID.e_socket_changed, function(e)"
     " heard = heard .. table.concat(e.Args, ',') .. ' ' end) s:Connect('127.0.0.1', tcp)",
     {{"", kUntil, "heard", "1 "}, {"s:Send('over tcp')", 0, "heard", "1 "}}},
    {"d = U.UDP() d:Connect('127.0.0.1', udp)",
     {{"", kUntil, "d.IsConnected", "true"}, {"d:Send('over udp')", 0, "d.IsConnected", "true"}}},
};

// In the request calls the last three numbers are the retries, the pause before each in
// milliseconds and the timeout. Two retries against /slow therefore mean three attempts: "retry,1
// retry,2 slow,1 ". With no retries the first timeout already ends the request. The server's
// threads answer while the test steps frames, so these cases wait with kUntil instead of a fixed
// time.
TEST_F(UtilToLuaMembersTest, HttpLoadsAndSocketsReachTheirPeers) {
  kqtest::Loopback http;
  // A header that was not sent reads as an empty text, so a request without headers answers
  // "A=;B=".
  http.server.Get("/headers", [](const httplib::Request& in, httplib::Response& out) {
    out.set_content("A=" + in.get_header_value("A") + ";B=" + in.get_header_value("B"), "text");
  });
  http.server.Post("/post", [](const httplib::Request& in, httplib::Response& out) {
    out.set_content("got " + in.body + " with " + in.get_header_value("A"), "text/plain");
  });
  // The route ignores the request; its status is what reaches the script as the failure's code,
  // and the retry callback must stay silent.
  http.server.Get("/fail", [](const auto&, httplib::Response& out) { out.status = 500; });
  // The slow answers wait until the script releases them, or the test ends.
  std::atomic<bool> released = false;
  // Atomic, like released, because the server's threads and the test's thread both use them.
  std::atomic<int> late = 0;
  const auto slow = [&](const httplib::Request& in, httplib::Response& out) {
    // At most 1000 waits of 10 ms, about ten seconds, far beyond the 200 ms that the scripts
    // allow. The limit keeps a handler from waiting forever if nobody releases it.
    for (int i = 0; i < 1000 && !released; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    out.set_content("late", "text/plain");
    // Counted only after the wait, and only for /late, so late() reaching 2 tells that both
    // abandoned attempts have got as far as their answer.
    if (in.path == "/late") ++late;
  };
  http.server.Get("/slow", slow);
  http.server.Post("/slow", slow);
  http.server.Get("/late", slow);
  // The flag is not set back. Once the /late case has called release(), /slow would answer without
  // delay, so cases that need a timeout must stand before that one in the table.
  lua.Globals().Set("release", base::Function([&] { released = true; }));
  lua.Globals().Set("late", base::Function([&] { return late.load(); }));
  lua.Globals().Set("root", http.Start());
  // The same file is loaded twice: by its extension it arrives as a table with coins in it, and as
  // 'string' it arrives as this very text, space included.
  WriteFile("prize.json", R"({"coins": 250})");
  // Both must be listening, and their ports known to Lua, before the table runs.
  Peer tcp(SOCK_STREAM), udp(SOCK_DGRAM);
  lua.Globals().Set("tcp", tcp.port);
  lua.Globals().Set("udp", udp.port);

  for (const Case& c : kNetwork) {
    // heard only ever grows, and the expected texts are whole, so each case has to start from an
    // empty one.
    Run("heard = ''");
    RunCases(std::span(&c, 1));
  }
  // The check after s:Send lets no time pass; the bytes are waited for here, on the peer's side.
  EXPECT_EQ(tcp.Receive(true), "over tcp");
  EXPECT_EQ(udp.Receive(false), "over udp");
  // Frees handlers that still wait, so the server need not sit out their ten seconds.
  released = true;
  // s and d are globals left by the last two cases, so those cases must have run.
  Run("s:Disconnect() d:Disconnect()");
  TakeErrors();
}

// The second value holds a zero byte, and its length of 5 shows that it is not cut there; a key
// that was not written reads as nil. U.LoaderCacheCheck gives the path of the cached file, or the
// address itself when there is none, which is why a miss is tested with == url. Closing the cache
// makes it answer false but keeps its files: after reopening, "kept" is read back.
const Case kStorage[] = {
    {"U.InitStorage(dir .. 'store') U.WriteStorage('a', 'one') U.WriteStorage('b', 'two\\0!')",
     {{"", 0, "U.ReadStorage('a'), #U.ReadStorage('b'), U.ReadStorage('none')", "one 5 nil"},
      // A second start over the same folder finds what was written.
      {"U.InitStorage(dir .. 'store')", 0, "U.ReadStorage('a')", "one"},
      {"U.ClearStorage('a')", 0, "U.ReadStorage('a'), U.ReadStorage('b') ~= nil", "nil true"},
      {"U.ClearStorage()", 0, "U.ReadStorage('b')", "nil"}}},
    {"url = 'http://cdn.invalid/a.png' U.OpenLoaderCache(dir .. 'cache', 1, 1)"
     " U.LoaderCacheNew(url, 'picture')",
     {{"", 0, "U.IsLoaderCachable(), U.IsLoaderCacheExist(url), read(U.LoaderCacheCheck(url))",
       "true true picture"},
      {"", 0, "U.LoaderCacheCheck('http://cdn.invalid/other.png')", "http://cdn.invalid/other.png"},
      {"U.LoaderCacheClear(url)", 0, "U.IsLoaderCacheExist(url), U.LoaderCacheCheck(url) == url",
       "false true"},
      {"U.LoaderCacheNew(url, 'again') U.LoaderCacheClear()", 0, "U.IsLoaderCacheExist(url)",
       "false"},
      {"U.LoaderCacheNew(url, 'kept') U.CloseLoaderCache()", 0,
       "U.IsLoaderCachable(), U.IsLoaderCacheExist(url)", "false false"},
      {"U.OpenLoaderCache(dir .. 'cache', 1, 1)", 0, "read(U.LoaderCacheCheck(url))", "kept"}}},
};

TEST_F(UtilToLuaMembersTest, StorageAndTheDownloadCacheReadBackWhatWasWritten) {
  RunCases(kStorage);
}

// A catalogue in the streaming folder: ui needs base, scene comes in en and zh, and the package
// "Game/UI" maps asset addresses to bundles; `one` is a bundle file outside it.
const Case kBundles[] = {
    {"b = U.LoadBundle(dir .. 'one')",
     {{"", 0, "b.name, U.RetrieveFromLoadedBundle('note.txt') ~= nil", "one true"},
      {"U.UnloadBundle(dir .. 'one')", 0, "U.RetrieveFromLoadedBundle('note.txt')", "nil"},
      {"U.LoadBundle(dir .. 'one') U.UnloadBundle()", 0, "U.RetrieveFromLoadedBundle('note.txt')",
       "nil"}}},
    {"",
     {{"", 0, "U.InitManifest(), table.concat(U.GetAllBundleNames(), ',')",
       "true ui,base,scene.en,scene.zh"}}},
    {"U.InitManifest() ui = U.LoadBundleByName('ui')",
     {{"", 0, "ui.name, U.RetrieveFromLoadedBundle('icon.txt') ~= nil", "ui true"},
      {"U.UnloadBundleByName('ui')", 0, "U.RetrieveFromLoadedBundle('icon.txt')", "nil"},
      {"U.LoadBundleByName('ui') U.UnloadBundleByName()", 0,
       "U.RetrieveFromLoadedBundle('icon.txt')", "nil"}}},
    {"U.InitManifest() byUrl = U.LoadBundleByAssetURL('Game/UI/Ui/Icon.png')",
     {{"", 0, "byUrl.name, U.RetrieveFromLoadedBundle('icon.txt') ~= nil", "ui true"},
      {"U.UnloadBundleByAssetURL('Game/UI/Ui/Other.png')", 0,
       "U.RetrieveFromLoadedBundle('icon.txt')", "nil"},
      {"U.LoadBundleByAssetURL('Game/UI/Ui/Icon.png') U.UnloadBundleByAssetURL()", 0,
       "U.RetrieveFromLoadedBundle('icon.txt')", "nil"}}},
    // The callbacks come in a later round of the main thread's queue.
    {"U.InitManifest() U.LoadBundleAsync(dir .. 'one', hear('one'))",
     {{"", 0, "heard", ""}, {"", kUntil, "heard", "one,one "}}},
    {"U.InitManifest() U.LoadBundleByNameAsync('ui', hear('ui'), hear('progress'))",
     {{"", kUntil, "heard", "progress,0,2 progress,1,2 progress,2,2 ui,ui "}}},
    {"U.InitManifest() U.LoadBundleByNameAsync('nothing', hear('nothing'))",
     {{"", kUntil, "heard", "nothing,nil "}}},
    {"U.InitManifest() U.LoadBundleByAssetURLAsync('Game/UI/Ui/Icon.png', hear('url'))",
     {{"", kUntil, "heard", "url,ui "}}},
    // The variant group decides which of scene's bundles a load by name takes.
    {"U.InitManifest() U.SetVariants('lang', {'en', 'zh'})",
     {{"", 0,
       "U.GetCurVariant('lang'), U.ValidateVariantName('zh'), U.LoadBundleByName('scene').name",
       "en en scene.en"},
      {"U.SetCurVariant('lang', 'zh')", 0,
       "U.GetCurVariant('lang'), U.ValidateVariantName('en'), U.LoadBundleByName('scene').name",
       "zh zh scene.zh"},
      {"U.ClearVariants('lang')", 0, "U.GetCurVariant('lang'), U.ValidateVariantName('en')",
       "nil en"}}},
};

// An address such as Game/UI/Ui/Icon.png leads to the bundle ui, and so does Ui/Other.png, which
// the bundle does not hold: unloading by it still unloads ui. Loading ui by name reports progress
// out of 2, the bundle itself and its dependency base. The first variant given becomes the current
// one, and U.ValidateVariantName answers with the current variant for any in the group; once the
// group is cleared, it returns the name it was given.
TEST_F(UtilToLuaMembersTest, BundlesLoadByUrlNameAndAssetAndUnloadAgain) {
  const auto bundle = [&](const std::string& file, const std::string& name,
                          std::vector<engine::Archive::Entry> entries) {
    WriteFile(file, "");
    engine::Archive::Write(Path(file), name, std::move(entries));
  };
  bundle("one", "one", {{"note.txt", "a note"}});
  // The entry bundles|v1 goes with the file bundles_v1.txt on the next line, and ui|aa in that
  // file with the bundle file ui_aa below. The other bundles have no entry and lie under their
  // plain names.
  WriteFile("streaming/AssetsBundles/kq.txt", "bundles|v1|64\n");
  WriteFile("streaming/AssetsBundles/bundles_v1.txt", "ui|aa|10\n");
  // The map keeps the order of insertion, and U.GetAllBundleNames is expected to list the names in
  // that order, not sorted.
  base::OrderedMap<std::string, engine::BundleManifest::Entry> manifest;
  manifest["ui"].dependencies = {"base"};
  manifest["base"] = {};
  manifest["scene.en"] = {};
  manifest["scene.zh"] = {};
  // The manifest is itself an entry of a bundle, and U.InitManifest must read it from there before
  // any load by name.
  bundle("streaming/AssetsBundles/AssetsBundles", "AssetsBundles",
         {{"AssetBundleManifest.json", engine::BundleManifest::Write(manifest)}});
  // The entries carry full paths, yet the scripts ask for 'icon.txt' alone.
  bundle("streaming/AssetsBundles/ui_aa", "ui",
         {{"assets/res/ui/icon.txt", "an icon"}, {"assets/res/ui/Icon.png", "png"}});
  for (const std::string name : {"base", "scene.en", "scene.zh"}) {
    bundle("streaming/AssetsBundles/" + name, name, {{name + ".txt", name}});
  }
  // Ties the address prefix Game/UI to a package; the loads by asset address depend on it.
  launcher->Packages.push_back(std::make_shared<kq::ulib::PackageAsset>());
  launcher->Packages.back()->Path = "Game/UI";
  launcher->Packages.back()->Prefix = "";

  for (const Case& c : kBundles) {
    Run("heard = ''");
    RunCases(std::span(&c, 1));
    // Some cases end with bundles still loaded. Both calls are needed, one for bundles loaded by
    // path and one for those loaded by name, or a later check could find an asset that an earlier
    // case left behind.
    Run("U.UnloadBundle() U.UnloadBundleByName()");
  }
  TakeErrors();
}

// Sounds from a bundle `click` of half a second; the pool's sources are AudioPlayer1, 2, ...
const Case kSounds[] = {
    // Twice, fading in from silence over 200 ms, after a delay of 100 ms.
    {"p = U.Play('click', 2, 0, 200, 1, 100, 2, hear('once'), hear('complete'))",
     {{"", 50, "playing(1)", "false"},
      {"", 50, "playing(1), source(1).volume", "true 0.25"},
      {"", 100, "source(1).volume", "0.75"},
      {"", 350, "heard", ""},
      {"", 50, "heard", "once,1 "},
      {"", 450, "heard", "once,1 "},
      {"", 50, "heard", "once,1 once,2 complete "}}},
    {"U.Play('click', 2, 1, 0, 1, 0, 0) U.Play('click', 3, 1, 0, 1, 0, 0)",
     {{"U.Pause(2)", 16, "each('isPaused')", "false,true"},
      {"U.Pause()", 16, "each('isPaused')", "true,true"},
      {"U.Resume(3)", 16, "each('isPaused')", "false,true"},
      {"U.Resume()", 16, "each('isPaused')", "false,false"},
      {"U.SetVolume(0.5, 3)", 16, "each('volume')", "0.5,1"},
      {"U.SetVolume(0.25)", 16, "each('volume')", "0.125,0.25"}}},
    {"U.Play('click', 2, 1, 0, 1, 0, 0, nil, hear('two')) U.Play('click', 3, 1, 0, 1, 0, 0, nil,"
     " hear('three')) U.Play('click', 4, 1, 0, 1, 0, 0, nil, hear('four'))",
     {{"U.Stop(2)", 16, "heard, each('isPlaying')", " true,true"},
      {"U.Stop(3, true)", 16, "heard, each('isPlaying')", "three  true"},
      {"U.Stop(nil, true)", 16, "heard, each('isPlaying')", "three four  "}}},
};

// In the first case the sound starts at 100 ms, and the frame that starts it already counts for
// the fade: 50 of 200 ms is 0.25, and 100 ms later 150 of 200 is 0.75. The half second ends at 600
// ms and its repeat at 1100 ms, where the completion follows. Volumes multiply: 0.5 for group 3
// under 0.25 for all gives 0.125. A stopped group reports completion only when the second argument
// is true.
TEST_F(UtilToLuaMembersTest, SoundsPlayFadePauseAndStopByGroup) {
  const std::string tone = Path("tone.wav");
  SF_INFO info{.samplerate = 8000, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  SNDFILE* file = sf_open(tone.c_str(), SFM_WRITE, &info);
  // 4000 samples at 8000 a second make the half second on which the expected times rest.
  std::vector<short> samples(4000);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<short>(6000 * std::sin(static_cast<double>(i) * 0.1));
  }
  // The count is in frames, which equals the number of samples only because there is one channel.
  sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  // Closing completes the file, so it has to come before the file is read into the bundle.
  sf_close(file);
  WriteFile("sounds", "");
  engine::Archive::Write(Path("sounds"), "sounds", {{"click.wav", base::files::Read(tone)}});
  // Nothing below hands this bundle on; opening it is what lets U.Play find 'click' by name.
  const auto sounds = engine::Bundle::Open(Path("sounds"));
  for (const Case& c : kSounds) {
    Run("heard = ''");
    RunCases(std::span(&c, 1));
    // The last U.SetVolume would otherwise still scale the next case's sounds, and sources still
    // playing would appear in its each() lists. The frame lets the stop take effect.
    Run("U.Stop() U.SetVolume(1)");
    Frame();
  }
}

// The device as the settings describe it, the folders, and the platform's own hand-overs.
const Case kDevice[] = {
    {"",
     {{"", 0, "U.AppVersion, U.EngineVersion, U.SystemLanguage", "7.8.9 1.0.0 12"},
      {"", 0, "U.IsNetworkEnabled, U.IsNetworkDataEnabled", "true true"},
      {"", 0, "U.DeviceModel, U.DeviceName, U.DeviceUniqueIdentifier",
       "Model T Kitchen phone id-42"},
      {"", 0, "U.GraphicsDeviceID, U.GraphicsDeviceName, U.GraphicsDeviceVendor",
       "17 Quad GPU Vendor V"},
      {"", 0, "U.GraphicsDeviceVendorID, U.GraphicsDeviceVersion, U.GraphicsMemorySize",
       "99 OpenGL ES 3.1 2048"},
      {"", 0, "U.OperatingSystem, U.ProcessorType, U.ProcessorCount, U.SystemMemorySize",
       "Android OS 14 / API-34 arm64 6 12288"},
      {"", 0, "U.ScreenWidth, U.ScreenHeight", "720 1280"},
      {"", 0, "U.IsEditor, U.IsAndroid, U.IsIPhone, U.IsMac, U.IsWin, U.IsLinux",
       "false true false false false false"},
      {"", 0, "U.IPV4 == apart('ipv4'), U.IPV6 == apart('ipv6')", "true true"}}},
    // The frame's length, as the launcher measured the last one.
    {"", {{"", 40, "U.FrameMS", "40"}, {"", 25, "U.FrameMS", "25"}}},
    {"",
     {{"", 0, "U.DataPath == dir .. 'data', U.StreamingPath == dir .. 'streaming'", "true true"},
      {"", 0, "U.TemporaryPath == dir .. 'temporary', U.PersistentPath == dir .. 'persistent'",
       "true true"},
      {"", 0, "U.GetDataUrl('a/b') == dir .. 'data/a/b', U.GetStreamingUrl('/abs')", "true /abs"},
      {"", 0,
       "U.GetTemporaryUrl('t') == dir .. 'temporary/t',"
       " U.GetPersistentUrl('p') == dir .. 'persistent/p'",
       "true true"}}},
    {"U.OpenURL('https://help.invalid/kq') U.Vibrate() U.Vibrate()",
     {{"", 0, "apart('opened'), apart('vibrations')", "https://help.invalid/kq  2"},
      {"U.Quit()", 0, "apart('quit')", "0"}}},
};

// The language German reads as the number 12, and a path that is already absolute, such as /abs,
// comes back without the folder in front. The modifier keys are pressed from here because the
// table's scripts cannot press them.
TEST_F(UtilToLuaMembersTest, DeviceFactsAndFoldersAreWhatThePlatformReports) {
  RunCases(kDevice);
  // One left and one right key, so that a modifier must be recognised from either side of the
  // keyboard.
  engine::Keyboard::Press("left ctrl");
  engine::Keyboard::Press("right alt");
  // The facade is read only after a frame has taken in the key changes.
  Frame();
  EXPECT_EQ(Show("U.IsCtrlDown, U.IsShiftDown, U.IsAltDown"), "true false true");
  // The second round turns all three answers round, which shows that a release is noticed as well
  // as a press.
  engine::Keyboard::Release("left ctrl");
  engine::Keyboard::Release("right alt");
  engine::Keyboard::Press("left shift");
  Frame();
  EXPECT_EQ(Show("U.IsCtrlDown, U.IsShiftDown, U.IsAltDown"), "false true false");
}

// The display: the main thread's queue, the splash page, the root and its parking place, the
// stages, and tweens over the targets given.
const Case kDisplay[] = {
    {"U.CallByMainThread(hear('first')) U.CallByMainThread(hear('second'))",
     {{"", 0, "heard", ""}, {"", 16, "heard", "first second "}}},
    {"splash = Engine.SceneObject.New('splash') kq.ulib.UtilEngine.Launcher.SplashGO = splash",
     {{"U.HideSplash()", 0, "splash.active", "false"},
      {"U.ShowSplash()", 0, "splash.active", "true"}}},
    {"",
     {{"", 0, "U.RootGO.name, U.RootGO == kq.ulib.UtilEngine.Root.GameObject", "KQLauncher true"},
      {"", 0, "U.Lounge == kq.ulib.UtilEngine.Lounge, U.Lounge.parent == U.RootGO.transform",
       "true true"}}},
    // On a 720 x 1280 screen: a designed 360 x 320 area shows at twice its size when it must
    // fit whole, at four times when it must fill the screen.
    {"s = U.GetStageFullScreen()",
     {{"", 16, "s.Overlay, s.Layer, s.CanvasTransform.localScale.x", "true 0 1"}}},
    {"s = U.GetStageExpand(3, 360, 320)",
     {{"", 16, "s.Overlay, s.Layer, s.CanvasTransform.localScale.x", "true 3 2"}}},
    {"s = U.GetStageShrink(4, 360, 320)",
     {{"", 16, "s.Overlay, s.Layer, s.CanvasTransform.localScale.x", "true 4 4"}}},
    {"s = U.GetStageFullScreen2D(5, 300)",
     {{"", 16, "s.Overlay, s.Layer, s.Camera.orthographic, s.Canvas.planeDistance",
       "false 5 true 300"}}},
    {"s = U.GetStageExpand2D(6, 360, 320)",
     {{"", 16, "s.Layer, s.Camera.orthographic, s.DesignedWidth, s.DesignedHeight",
       "6 true 360 320"}}},
    {"s = U.GetStageShrink2D(7, 360, 320, 250)",
     {{"", 16, "s.Layer, s.Camera.orthographic, s.Canvas.planeDistance", "7 true 250"}}},
    {"s = U.GetStageFullScreen3D(8, 400, 45)",
     {{"", 16, "s.Layer, s.Camera.orthographic, s.Camera.fieldOfView, s.Canvas.planeDistance",
       "8 false 45 400"}}},
    {"s = U.GetStageExpand3D(9, 360, 320, nil, 30)",
     {{"", 16, "s.Layer, s.Camera.orthographic, s.Camera.fieldOfView", "9 false 30"}}},
    {"s = U.GetStageShrink3D(10, 360, 320, 500, 50)",
     {{"", 16, "s.Layer, s.Camera.fieldOfView, s.Canvas.planeDistance", "10 50 500"}}},
    {"a = Engine.SceneObject.New('a') b = Engine.SceneObject.New('b')"
     " U.Tween(a, b):LocalMoveBy(10, nil, nil, 100):LocalMoveTo(nil, 4, nil, 100)",
     {{"", 100, "a.transform.localPosition.x, b.transform.localPosition.x", "10 10"},
      {"", 50, "a.transform.localPosition.y, b.transform.localPosition.y", "2 2"}}},
};

// The scales come from 720 / 360 = 2 and 1280 / 320 = 4: the area fits whole at the smaller and
// fills the screen at the larger. In the tween both objects move together and the steps follow one
// another: x reaches 10 after 100 ms, and 50 ms into the second step y is halfway to 4. An axis
// given as nil is left alone.
TEST_F(UtilToLuaMembersTest, TheQueueSplashRootStagesAndTweensActOnTheScene) { RunCases(kDisplay); }

// The names called as members of the facade in a script: "U.Play(" and "U.ScreenWidth" give
// Play and ScreenWidth.
void Called(const std::string& script, std::set<std::string>& names) {
  // Static, so the pattern is built once for all the calls. The word boundary keeps a longer name
  // that merely ends in U from matching.
  static const std::regex member(R"(\bU\.([A-Za-z0-9]+))");
  // A default-constructed iterator marks the end. The iterators point into script, which must
  // outlive the loop.
  for (std::sregex_iterator at(script.begin(), script.end(), member), end; at != end; ++at) {
    names.insert((*at)[1]);
  }
}

// Compares the names in the tables' scripts with the members registered for the facade, so a new
// member without a case fails here. A name counts as covered by being written in a script; whether
// its result is checked depends on the case.
TEST_F(UtilToLuaMembersTest, EveryMemberHasACase) {
  std::set<std::string> covered;
  // The tables have different lengths and so different types; spans make them one list. A new
  // table must be added here, or its members are reported as missing.
  for (const auto& cases : {std::span<const Case>(kTime), std::span<const Case>(kNoticesAndLogs),
                            std::span<const Case>(kBytes), std::span<const Case>(kNetwork),
                            std::span<const Case>(kStorage), std::span<const Case>(kBundles),
                            std::span<const Case>(kSounds), std::span<const Case>(kDevice),
                            std::span<const Case>(kDisplay)}) {
    for (const Case& c : cases) {
      Called(c.script, covered);
      // The space keeps the end of one script from running into the start of the other and forming
      // a wrong name.
      for (const Check& check : c.checks) Called(check.run + " " + check.read, covered);
    }
  }
  // The modifier keys are pressed by the test itself.
  covered.insert({"IsCtrlDown", "IsShiftDown", "IsAltDown"});
  const base::Class* facade = base::Types().Find("kq.ulib.UtilToLua");
  // Fatal, because the lines below read through this pointer.
  ASSERT_TRUE(facade);
  std::vector<std::string> missing;
  for (const auto& member : facade->members) {
    // Collects all the names first, so one failure lists every member that lacks a case.
    if (!covered.contains(member->name)) missing.push_back(member->name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  // Without this, an empty or shortened member list would pass, as nothing in it could be missing.
  EXPECT_GE(facade->members.size(), 116u);
}

}  // namespace
