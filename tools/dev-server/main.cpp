// dev-server: the client's other side on loopback, until SIGINT or SIGTERM.
#include <signal.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>

#include "tools/dev-server/dev_server.h"
#include "tools/dev-server/game_server.h"
#include "tools/dev-server/kcp_echo.h"
#include "tools/dev-server/record.h"
#include "tools/dev-server/web_socket_echo_options.h"

// Outside the try, only declaring the options can throw, which would be a fault of this program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App app(
      "The client's other side on loopback: a CDN serving a folder (the one that pack --cdn "
      "fills), POST /post/..., which records what it receives, and game servers that echo "
      "every frame they receive over TCP, KCP, WebSocket and, with --wss-certificate, WebSocket "
      "over TLS. Faults are ordered per path "
      "with --fault or by posting the form path=PATH&KEY=VALUE... to /_dev/fault, and cleared "
      "by posting to /_dev/clear; GET /_dev/received lists the posts. Below /logsrv/api it is "
      "the log server (verify_device, login, pull, client_log_report, and log_report and "
      "event_report for statistics files and realtime batches). Prints the address it "
      "listens on and those of the game servers; with --record, writes what it received to a "
      "file as it exits.",
      "dev-server");
  std::string cdn;
  int port = 0;
  int gamePort = 0;
  int kcpPort = 0;
  std::vector<std::string> faults, credentials;
  std::string appId, appSecret;
  app.add_option("--cdn", cdn, "the folder to serve")->check(CLI::ExistingDirectory);
  app.add_option("--port", port, "the port on 127.0.0.1; 0 picks a free one")
      ->capture_default_str();
  app.add_option("--game-port", gamePort,
                 "the port on 127.0.0.1 of the game server, which echoes every frame it receives "
                 "over TCP; 0 picks a free one")
      ->capture_default_str();
  app.add_option("--kcp-port", kcpPort,
                 "the UDP port on 127.0.0.1 of the game server that echoes every frame over KCP; "
                 "0 picks a free one")
      ->capture_default_str();
  app.add_option("--fault", faults,
                 "PATH=KEY=VALUE,... with the keys status, delay (s), stall (bytes sent first), "
                 "stall-seconds, cut (bytes sent), change (offset of a byte to invert), times "
                 "(requests spoiled, -1 all); e.g. /a.txt=status=503,times=1");
  devserver::WebSocketEchoOptions echoOptions;
  echoOptions.AddTo(app);
  app.add_option("--app-id", appId,
                 "the application id that the log server accepts; any when "
                 "neither it nor the secret is given");
  app.add_option("--app-secret", appSecret, "the application secret that the log server accepts");
  std::string statistics = "off";
  app.add_option("--statistics", statistics,
                 "what logins tell the client to do with its statistics: off, files (uploaded "
                 "to log_report) or realtime (batches posted to event_report)")
      ->check(CLI::IsMember({"off", "files", "realtime"}))
      ->capture_default_str();
  int64_t fileSize = int64_t{64} * 1024;
  app.add_option("--statistics-file-size", fileSize,
                 "the size in bytes at which the client finishes a statistics file and uploads it")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // Zero means that the option was not given: the check refuses 0 and negative values from the
  // command line, so the later test for a positive value tells the two cases apart.
  int64_t logWindow = 0;
  app.add_option("--client-log-window", logWindow,
                 "SECONDS: every pull asks the client for its logs of the SECONDS before and "
                 "after the server started, which it then uploads to client_log_report")
      ->check(CLI::PositiveNumber);
  std::string record;
  app.add_option("--record", record,
                 "a JSON file to write at exit with what was received: posts, requests per path, "
                 "the log server's verifications, logins, pulls, client logs, statistics files "
                 "and realtime batches, the stored objects and what the game servers echoed");
  app.add_option("--store-credential", credentials,
                 "KEYID:SECRET[:TOKEN], a key that may sign PUTs to /store/<bucket>/<key>");
  // On a bad option, and on --help, this macro returns from main with CLI11's exit code, before a
  // signal is blocked or a server made.
  CLI11_PARSE(app, argc, argv);

  // Blocked here so that only the wait below takes them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A thread inherits the mask of the one that starts it, so this has to come before the servers
  // are made. A thread without the mask could be given the signal, whose default action would end
  // the process before the record is written. A signal that comes during the start stays pending
  // until sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    devserver::DevServer server(cdn);
    server.LogSrv().SetApplication(appId, appSecret);
    for (const std::string& order : faults) {
      // The first equals sign ends the path and the rest goes to ParseFault whole:
      // "/a.txt=status=503,times=1" becomes the path "/a.txt" and the fault "status=503,times=1".
      // A path that itself holds an equals sign cannot be given here.
      const size_t equals = order.find('=');
      if (order.empty() || order[0] != '/' || equals == std::string::npos) {
        throw std::invalid_argument("--fault " + order + ": expected /PATH=KEY=VALUE,...");
      }
      server.SetFault(order.substr(0, equals), devserver::ParseFault(order.substr(equals + 1)));
    }
    for (const std::string& credential : credentials) {
      const size_t first = credential.find(':');
      // A key id must not be empty. The message leaves the argument out, since it can hold a
      // secret.
      if (first == std::string::npos || first == 0) {
        throw std::invalid_argument("--store-credential: expected KEYID:SECRET[:TOKEN]");
      }
      // Only the first two colons divide, so a token may hold more of them. In "K:S:T" they stand
      // at 1 and 3, which makes the secret 3 - 1 - 1 = 1 character long. In "K:S" there is no
      // second one: the length comes out huge, substr stops at the end of the string, and the
      // secret is still "S".
      const size_t second = credential.find(':', first + 1);
      server.Store().AddCredential(
          credential.substr(0, first), credential.substr(first + 1, second - first - 1),
          second == std::string::npos ? "" : credential.substr(second + 1));
    }
    devserver::GameServer game;
    // Faults and credentials are in place before this, so the first request already meets them.
    // The address is known only from here on, since port 0 leaves the choice open, and the
    // realtime endpoint below is built from it. It is printed after the log server has been set
    // up, so a client that waits for that line finds the configuration complete.
    const std::string address = server.Start(port);
    if (statistics != "off") {
      quenmoor::corvane::proto::ConstantConfig config;
      config.set_statisticsenable(true);
      config.set_filesizelimit(fileSize);
      config.set_uploadperiodlimit(600000);
      config.set_statisticsinterval(60000);
      server.LogSrv().SetStatistics(config);
    }
    // This adds to the block above and does not replace it: with "realtime" logins carry both
    // configurations, with "files" the first alone.
    if (statistics == "realtime") {
      quenmoor::corvane::proto::EventReportConfig report;
      report.set_endpoint(address + devserver::LogServer::kRoot + "/event_report");
      report.set_proto(quenmoor::corvane::proto::NetworkProtoHTTP);
      report.set_maxcached(50);
      report.set_maxdelay(10000);
      server.LogSrv().SetReportConfig(report);
    }
    // The window is fixed here, in Unix milliseconds, and does not move with later pulls. With 60
    // seconds it runs from now - 60000 to now + 60000.
    if (logWindow > 0) {
      const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
      quenmoor::corvane::proto::LogSrvClientLogReportConfig window;
      window.set_enabled(true);
      window.set_logtimestart(now - logWindow * 1000);
      window.set_logtimeend(now + logWindow * 1000);
      server.LogSrv().SetClientLogWindow(window);
    }
    // Flushed at once, because output into a pipe is otherwise held in a buffer, and a program
    // that reads the address from there would go on waiting.
    std::cout << "dev-server listening on " << address << '\n' << std::flush;
    std::cout << "game server listening on tcp://127.0.0.1:" << game.Start(gamePort) << '\n'
              << std::flush;
    // Kept until the end of the block, as the record reads the counts through these pointers.
    const auto echoes = echoOptions.Start(std::cout);
    devserver::KcpEcho kcp;
    std::cout << "game server listening on kcp://127.0.0.1:" << kcp.Start(kcpPort) << '\n'
              << std::flush;
    int signal = 0;
    sigwait(&signals, &signal);
    // The servers are told to stop before the record is built, and the objects live on to the end
    // of the block, so their counts and posts can still be read.
    kcp.Stop();
    game.Stop();
    server.Stop();
    if (!record.empty()) {
      base::Map received = devserver::Received(server);
      base::Map echoed{{"tcp", base::Map{{"accepted", static_cast<int64_t>(game.Accepted())},
                                         {"echoed", static_cast<int64_t>(game.Echoed())}}},
                       {"kcp", base::Map{{"accepted", static_cast<int64_t>(kcp.Conversations())},
                                         {"echoed", static_cast<int64_t>(kcp.Echoed())}}}};
      // The plain one first, then the one over TLS, when there is one.
      for (size_t i = 0; i < echoes.size(); ++i) {
        // Any index but 0 goes under "wss", so the order in which Start returns the servers
        // matters. Without a server over TLS that key is absent.
        echoed[i == 0 ? "ws" : "wss"] =
            base::Map{{"accepted", static_cast<int64_t>(echoes[i]->Accepted())},
                      {"echoed", static_cast<int64_t>(echoes[i]->Echoed())}};
      }
      received["gameServers"] = echoed;
      devserver::WriteReceived(received, record);
    }
  } catch (const std::exception& error) {
    // By now the unwinding has destroyed the servers made in the block. An exception during the
    // start ends here too, so no record is written then.
    std::cerr << "dev-server: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
