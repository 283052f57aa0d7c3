#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>
#include <stdexcept>
#include <thread>

#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/core/util/qm_crypto_utils.h"
#include "tests/corvane/logger/log_test.h"

namespace QuenMoor::CorVane::Logger {
namespace {

using engine::Preferences;
using testing::ElementsAre;

// The log server's upload address on a loopback socket, answering each post with the bytes it is
// told to. It reads the request itself, so that the test sees the body exactly as it was sent.
class LogServer {
 public:
  explicit LogServer(std::string answer) : _answer(std::move(answer)) {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_socket, 16) != 0) {
      throw std::runtime_error("the server cannot listen on loopback");
    }
    socklen_t size = sizeof address;
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    _serving = std::thread([this] { Serve(); });
  }
  ~LogServer() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
    _serving.join();
  }

  struct Post {
    std::string target, contentType, body;
    int64_t arrivedMs = 0;  // on the clock in use
  };
  std::vector<Post> Posts() {
    std::lock_guard lock(_lock);
    return _posts;
  }
  void Status(int status) { _status = status; }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  void Serve() {
    for (;;) {
      const int connection = ::accept(_socket, nullptr, nullptr);
      if (connection < 0) return;
      Answer(connection);
      ::close(connection);
    }
  }

  static std::string Header(const std::string& head, const std::string& name) {
    const size_t at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 4;
    return head.substr(start, head.find("\r\n", start) - start);
  }

  void Answer(int connection) {
    std::string received;
    char chunk[4096];
    size_t headEnd = std::string::npos;
    bool continued = false;
    for (;;) {
      if (headEnd == std::string::npos) headEnd = received.find("\r\n\r\n");
      if (headEnd != std::string::npos) {
        const std::string head = received.substr(0, headEnd + 2);
        if (!continued && Header(head, "Expect") == "100-continue") {
          const std::string go = "HTTP/1.1 100 Continue\r\n\r\n";
          ::send(connection, go.data(), go.size(), MSG_NOSIGNAL);
          continued = true;
        }
        const size_t length = std::stoul("0" + Header(head, "Content-Length"));
        if (received.size() >= headEnd + 4 + length) {
          Post post{head.substr(head.find(' ') + 1, head.find(" HTTP/") - head.find(' ') - 1),
                    Header(head, "Content-Type"), received.substr(headEnd + 4, length),
                    base::Clock::UtcNow().UnixMilliseconds()};
          std::lock_guard lock(_lock);
          _posts.push_back(post);
          break;
        }
      }
      const ssize_t count = ::recv(connection, chunk, sizeof chunk, 0);
      if (count <= 0) return;
      received.append(chunk, static_cast<size_t>(count));
    }
    const std::string reply =
        "HTTP/1.1 " + std::to_string(_status) +
        " Answer\r\nConnection: close\r\nContent-Length: " + std::to_string(_answer.size()) +
        "\r\n\r\n" + _answer;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  std::mutex _lock;
  std::vector<Post> _posts;
  const std::string _answer;
  std::atomic<int> _status = 200;
  int _socket = -1;
  int _port = 0;
  std::thread _serving;
};

constexpr std::string_view kAccepted("\x0a\x00", 2);                   // a head with code 0
constexpr std::string_view kAlreadyReported = "\x0a\x03\x08\x91\x4e";  // code 10001

class LogUploadTest : public LogTest {
 protected:
  void UseServer(const LogServer& server) {
    base::Settings<Core::CorVaneSettings>().logServer = server.Root();
  }
  void StartWith(std::optional<std::string> token) {
    const int before = Count("player not login");
    manager = QMLogManager::Create(nullptr, nullptr, [token] { return token; });
    // The first pass comes at once and finds nobody logged in.
    RunUntil([&] { return Count("player not login") > before; });
  }
  int Failures(const std::string& name) {
    return Preferences::GetInt(QMLogManager::PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ + name)
        .value_or(0);
  }
  int64_t At(int hour, int minute) {
    return base::DateTime::FromFields({2027, 1, 15, hour, minute}).UnixMilliseconds();
  }
  int Count(std::string_view text) {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find(text) != std::string::npos;
    return count;
  }
  bool Logged(std::string_view text) {
    for (const auto& line : LogLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(LogUploadTest, FilesOfTheWindowGoUpAsAMultipartFormAndAreDeleted) {
  LogServer server{std::string(kAccepted)};
  UseServer(server);
  const std::string seven = WriteFile("data/Logs/1001/2027011507_01.q7", Scrambled("seven\n"));
  WriteFile("data/Logs/1001/2027011509_02.q7", Scrambled("nine\n"));
  WriteFile("data/Logs/1001/2027011506_01.q7", Scrambled("six\n"));
  WriteFile("data/Logs/1001/2027011510_01.q7", Scrambled("ten\n"));
  WriteFile("data/Logs/2027011508_01.q7", Scrambled("nobody's\n"));
  Preferences::SetInt(
      QMLogManager::PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_ + std::string("2027011507_01.q7"), 1);
  const std::string checkSum = Core::QMCryptoUtils::MD5File16(seven);
  StartWith("tok+en/1");
  manager->OnGamePlayerLogin("1001", "Android", std::nullopt);
  // Either end may come first.
  manager->SetUploadWindow(At(9, 5), At(7, 10));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return Names(Logs("1001")).size() == 2; });
  EXPECT_THAT(Names(Logs("1001")), ElementsAre("2027011506_01.q7", "2027011510_01.q7"));
  EXPECT_THAT(Names(Logs()), ElementsAre("2027011508_01.q7"));
  RunUntil(
      [&] { return !Preferences::HasKey("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_01.q7"); });

  const auto posts = server.Posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].target, "/logsrv/api/client_log_report?AccessToken=tok+en/1");
  const std::string prefix = "multipart/form-data; boundary=";
  ASSERT_EQ(posts[0].contentType.substr(0, prefix.size()), prefix);
  const std::string boundary = posts[0].contentType.substr(prefix.size());
  EXPECT_GE(boundary.size(), 20u);
  auto text = [&](std::string_view name, std::string_view value) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + std::string(name) +
           "\"\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           std::to_string(value.size()) + "\r\n\r\n" + std::string(value) + "\r\n";
  };
  // The environment was never given, and no earlier login stored one.
  const std::string expected =
      text("UID", "1001") + text("Platform", "Android") + text("Env", "") +
      text("FileCheckSum", checkSum) + "--" + boundary +
      "\r\nContent-Disposition: form-data; name=\"LogFile\"; filename=\"2027011507_01.q7\"\r\n"
      "Content-Length: 6\r\n\r\n" +
      Scrambled("seven\n") + "\r\n--" + boundary + "--\r\n";
  EXPECT_EQ(posts[0].body, expected);
  EXPECT_EQ(checkSum.size(), 16u);
  EXPECT_TRUE(Logged("Delete uploaded log file -> " + seven));
}

TEST_F(LogUploadTest, FailuresAreCountedPerFileAcrossPassesAndAlreadyReportedIsOne) {
  LogServer server{std::string(kAlreadyReported)};
  UseServer(server);
  WriteFile("data/Logs/5/2027011507_01.q7", "a");
  WriteFile("data/Logs/5/2027011507_02.q7", "b");
  WriteFile("data/Logs/5/2027011507_03.q7", "");
  Preferences::SetInt("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_01.q7", 2);
  Preferences::SetInt("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_02.q7", 12);
  Preferences::SetInt("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_03.q7", 1);
  StartWith(std::nullopt);
  manager->OnGamePlayerLogin("5", "p", "e");
  manager->SetUploadWindow(At(7, 0), At(7, 30));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] {
    return Failures("2027011507_02.q7") == 13 &&
           !Preferences::HasKey("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_03.q7");
  });
  EXPECT_EQ(Failures("2027011507_01.q7"), 3);
  EXPECT_TRUE(Logged("out of session retry times, skip.."));
  EXPECT_TRUE(Logged("total retried 13, skip.."));
  // The empty file went with its count; no token still posts.
  EXPECT_THAT(Names(Logs("5")), ElementsAre("2027011507_01.q7", "2027011507_02.q7"));
  EXPECT_FALSE(Preferences::HasKey("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_03.q7"));
  ASSERT_EQ(server.Posts().size(), 2u);
  EXPECT_EQ(server.Posts()[0].target, "/logsrv/api/client_log_report?AccessToken=");

  // A server error counts the same; a fresh file is tried three times in a pass, waiting 4 and 5 s.
  server.Status(500);
  Preferences::SetInt("PERSIST_KEY_LOG_UPLOAD_FAILED_COUNT_2027011507_01.q7", 0);
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return Failures("2027011507_01.q7") == 3 && Failures("2027011507_02.q7") == 14; });
  EXPECT_EQ(server.Posts().size(), 6u);
  EXPECT_TRUE(Logged("session retried 1, waitting 3s"));
  EXPECT_TRUE(Logged("session retried 2, waitting 4s"));
}

// After a failure a file waits 3 + 1 s and then 4 + 1 s of game time before it is sent again; the
// hops between the threads add frames, not a second. Measured from the line that announces the
// wait, since the exchange before it takes real time while frames run.
TEST_F(LogUploadTest, RetriesWaitFourAndThenFiveSeconds) {
  LogServer server{std::string(kAccepted)};
  server.Status(500);
  UseServer(server);
  constexpr size_t kFiles = 2;
  for (size_t file = 1; file <= kFiles; ++file) {
    WriteFile("data/Logs/5/2027011507_0" + std::to_string(file) + ".q7", "a");
  }
  StartWith("t");
  manager->OnGamePlayerLogin("5", "p", "e");
  manager->SetUploadWindow(At(7, 0), At(7, 30));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] {
    return server.Posts().size() == 3 * kFiles &&
           Count("out of session") == static_cast<int>(kFiles);
  });
  // The SDK's lines begin with the UTC time of day, "HH:mm:ss.fff".
  std::vector<int64_t> announced;
  for (const auto& line : LogLines()) {
    if (line.find("session retried") == std::string::npos) continue;
    announced.push_back(((std::stoll(line.substr(0, 2)) * 60 + std::stoll(line.substr(3, 2))) * 60 +
                         std::stoll(line.substr(6, 2))) *
                            1000 +
                        std::stoll(line.substr(9, 3)));
  }
  const auto posts = server.Posts();
  ASSERT_EQ(announced.size(), 2u * kFiles);
  for (size_t file = 0; file < kFiles; ++file) {
    for (size_t retry = 1; retry <= 2; ++retry) {
      const int64_t stated = 3000 + 1000 * static_cast<int64_t>(retry);
      const int64_t waited =
          posts[3 * file + retry].arrivedMs % 86'400'000 - announced[2 * file + retry - 1];
      EXPECT_GE(waited, stated) << "file " << file << ", retry " << retry;
      EXPECT_LT(waited, stated + 1000) << "file " << file << ", retry " << retry;
    }
  }
}

TEST_F(LogUploadTest, FailureCountsOutliveARestart) {
  LogServer server{std::string(kAlreadyReported)};
  WriteFile("data/Logs/5/2027011507_01.q7", "a");
  for (int run = 1; run <= 2; ++run) {
    if (run == 2) Restart();
    UseServer(server);
    StartWith("t");
    manager->OnGamePlayerLogin("5", "p", "e");
    manager->SetUploadWindow(At(7, 0), At(7, 30));
    manager->uploadFilesTrigger.Load()->Raise();
    // Three tries a pass: the second run goes on from the first one's count.
    RunUntil([&] { return Failures("2027011507_01.q7") == 3 * run; });
  }
  EXPECT_EQ(server.Posts().size(), 6u);
}

TEST_F(LogUploadTest, APassThatCannotRunEndsWithAWarningAndTheLoopGoesOn) {
  LogServer server{std::string(kAccepted)};
  UseServer(server);
  auto warnings = [&] {
    int count = 0;
    for (const auto& line : LogLines()) count += line.find("[Warning]") != std::string::npos;
    return count;
  };
  StartWith("t");
  manager->OnGamePlayerLogin("5", "p", "e");
  // The writer has not made the log folder yet.
  manager->SetUploadWindow(At(7, 0), At(7, 30));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return warnings() == 1; });
  EXPECT_TRUE(Logged("There is no log folder"));
  // A window that ends beyond the year 9999.
  WriteFile("data/Logs/5/2027011507_01.q7", "a");
  manager->SetUploadWindow(At(7, 0), std::numeric_limits<int64_t>::max());
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return warnings() == 2; });
  EXPECT_TRUE(server.Posts().empty());
  manager->SetUploadWindow(At(7, 0), At(7, 30));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return Names(Logs("5")).empty(); });
  EXPECT_EQ(server.Posts().size(), 1u);
}

TEST_F(LogUploadTest, AnUnreachableServerCountsAFailureAndItsErrorTextHoldsNoToken) {
  // Nothing listens on port 1 of the loopback.
  base::Settings<Core::CorVaneSettings>().logServer = "http://127.0.0.1:1";
  WriteFile("data/Logs/5/2027011507_01.q7", "a");
  StartWith("tok-of-the-session");
  manager->OnGamePlayerLogin("5", "p", "e");
  manager->SetUploadWindow(At(7, 0), At(7, 30));
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return Failures("2027011507_01.q7") == 3; });
  EXPECT_TRUE(Logged("upload failed: "));
  for (const auto& line : LogLines()) {
    EXPECT_EQ(line.find("tok-of-the-session"), std::string::npos) << line;
  }
}

TEST_F(LogUploadTest, AForcedUploadTakesTheLastTwoHoursOfEveryPlayerWithoutALogin) {
  LogServer server{std::string(kAccepted)};
  UseServer(server);
  WriteFile("data/Logs/a/2027011507_01.q7", "x");
  WriteFile("data/Logs/b/2027011508_01.q7", "y");
  WriteFile("data/Logs/b/2027011505_01.q7", "old");
  StartWith("t");
  manager->SetUploadWindow(Core::QMTimeUtils::CurrentUnixMs() - 7200000,
                           Core::QMTimeUtils::CurrentUnixMs());
  manager->forceUploadAllLogsTrigger->Raise();
  manager->uploadFilesTrigger.Load()->Raise();
  RunUntil([&] { return server.Posts().size() == 2; });
  RunUntil([&] { return Names(Logs("b")).size() == 1 && Names(Logs("a")).empty(); });
  EXPECT_THAT(Names(Logs("b")), ElementsAre("2027011505_01.q7"));
  EXPECT_THAT(server.Posts()[0].body, testing::HasSubstr("\r\n\r\na\r\n"));
}

}  // namespace
}  // namespace QuenMoor::CorVane::Logger
