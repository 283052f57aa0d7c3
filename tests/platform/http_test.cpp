/*
 * Runs the HTTP client against real servers on the loopback address, inside the test process. A
 * test registers its handlers on a Running server, calls Start for the root URL, sends requests
 * with Fetch or HttpTransfer and waits for the response with Await. Handlers run on the server's
 * threads, so whatever they share with the test is atomic or under a mutex, and is declared before
 * the server so that it outlives it.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <dlfcn.h>

#include <mutex>
#include <thread>

#include "platform/base/system/files.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/format.h"
#include "platform/net/http_client.h"
#include "tests/support/process_test.h"

using namespace net;

namespace {

// A server on a loopback port for the life of the test.
template <class Server>
class Running {
 public:
  // Hands its arguments to the server's constructor; the TLS server takes its certificate and key
  // paths this way.
  template <class... Args>
  explicit Running(Args&&... args) : server(std::forward<Args>(args)...) {}
  // The order matters: stop makes listen_after_bind return, and only then can join finish. A
  // std::thread destroyed while still joinable would end the process, and one that was never
  // started is not joinable.
  ~Running() {
    ResetProcess();  // closes the connections that the server would wait for
    server.stop();
    if (_thread.joinable()) _thread.join();
  }
  // Binds on the calling thread, so the port that the system picked is known before the URL is
  // built; only the accepting loop moves to the new thread.
  std::string Start(std::string_view scheme = "http") {
    const int port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    return Format("{0}://127.0.0.1:{1}", scheme, port);
  }

  Server server;

 private:
  std::thread _thread;
};

class HttpTest : public ProcessTest {};

TEST_F(HttpTest, BodiesStreamBothWaysAndProgressCountsWithoutALength) {
  Running<httplib::Server> http;
  http.server.Put("/echo", [](const httplib::Request& in, httplib::Response& out) {
    out.set_content(in.method + ":" + in.body + ":" + in.get_header_value("Content-Type") + ":" +
                        in.get_header_value("Transfer-Encoding"),
                    "text/plain");
  });
  http.server.Get("/chunks", [](const httplib::Request&, httplib::Response& out) {
    // Called again with the offset reached so far: it writes at 0, 1000 and 2000, and ends the
    // body at 3000. A chunked response carries no length.
    out.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 3000) return sink.done(), true;
      return sink.write(std::string(1000, 'x').data(), 1000);
    });
  });
  http.server.Get("/moved", [](const auto&, auto& out) { out.set_redirect("/chunks"); });
  const std::string root = http.Start();

  int pieces = 0;
  // Makes a body reader that yields "a", then "b", then 0 for the end. The readers share the
  // counter, so it must be reset before the second request.
  auto stream = [&] {
    return [&](char* buffer, size_t room) -> size_t {
      if (pieces == 2 || room < 2) return 0;
      buffer[0] = static_cast<char>('a' + pieces++);
      return 1;
    };
  };
  auto streamed = Await(Fetch({.url = root + "/echo", .method = "PUT", .readBody = stream()}));
  // The empty third field shows that no Content-Type was sent. Without a size the body goes out
  // chunked; with bodySize, below, the last field is empty too.
  EXPECT_EQ(streamed.body, "PUT:ab::chunked");
  pieces = 0;
  auto sized =
      Await(Fetch({.url = root + "/echo", .method = "PUT", .readBody = stream(), .bodySize = 2}));
  EXPECT_EQ(sized.body, "PUT:ab::");

  std::string seen;
  // The body goes to onData alone, so response.body stays empty. The callback refers to seen,
  // which must live until the transfer has ended.
  auto transfer = HttpTransfer::Start({.url = root + "/moved",
                                       .onData = [&](std::string_view data) { seen += data; },
                                       .keepBody = false});
  auto response = Await(transfer.Response());
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, "");
  EXPECT_EQ(seen.size(), 3000u);
  EXPECT_EQ(transfer.Progress().received, 3000u);
  EXPECT_EQ(transfer.Progress().receiveTotal, 0u);  // never announced
  EXPECT_EQ(Await(Fetch({.url = root + "/moved", .followRedirects = false})).status, 302);
}

TEST_F(HttpTest, SlowServersTimeOutAndAbortsEndTransfers) {
  std::atomic<bool> release = false;  // outlives the server, whose handler may still read it
  Running<httplib::Server> http;
  http.server.Get("/slow", [&](const auto&, auto& out) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    out.set_content("late", "text/plain");
  });
  const std::string root = http.Start();
  // Declared after the server and so destroyed before it: the waiting handlers are released first,
  // even if an assertion leaves the test early. Otherwise the server's destructor would wait for
  // them for ever.
  ScopeExit unblock([&] { release = true; });

  // The handler sends nothing while it waits, so either limit ends the transfer, with the same
  // outcome.
  EXPECT_EQ(Await(Fetch({.url = root + "/slow", .timeout = 0.2})).outcome, HttpOutcome::TimedOut);
  EXPECT_EQ(Await(Fetch({.url = root + "/slow", .stallTimeout = 0.2})).outcome,
            HttpOutcome::TimedOut);
  auto transfer = HttpTransfer::Start({.url = root + "/slow"});
  transfer.Abort();
  const auto aborted = Await(transfer.Response());
  EXPECT_EQ(aborted.outcome, HttpOutcome::Aborted);
  // The error text must not give away the server's address.
  EXPECT_EQ(aborted.error.find("127.0.0.1"), std::string::npos);
}

bool CurlIsLoaded() {
  // RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does not
  // load it. A handle found this way counts as one more reference, which dlclose gives back.
  void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

// libcurl is opened by the first transfer, so that a run that sends none never loads it; a limit
// of connections set before then holds for the transfers that come.
TEST_F(HttpTest, TheFirstTransferLoadsTheLibraryAndKeepsTheLimitSetBefore) {
  if (CurlIsLoaded()) GTEST_SKIP() << "a transfer of an earlier test in this process loaded it";
  std::mutex mutex;
  int inside = 0, most = 0;
  Running<httplib::Server> http;
  http.server.Get("/one", [&](const auto&, auto& out) {
    {
      // Locked only while counting. Held through the sleep, the mutex would itself keep a second
      // request out, and most could not show an overlap.
      std::lock_guard lock(mutex);
      most = std::max(most, ++inside);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard lock(mutex);
    --inside;
    out.set_content("one", "text/plain");
  });
  const std::string root = http.Start();
  SetConnectionsPerServer(1);
  EXPECT_FALSE(CurlIsLoaded());
  auto first = HttpTransfer::Start({.url = root + "/one"});
  auto second = HttpTransfer::Start({.url = root + "/one"});
  EXPECT_EQ(Await(first.Response()).body, "one");
  EXPECT_EQ(Await(second.Response()).body, "one");
  EXPECT_TRUE(CurlIsLoaded());
  // Server threads may still be running, so the result is read under the lock too. The lock is
  // declared after the server and is released before the server shuts down.
  std::lock_guard lock(mutex);
  EXPECT_EQ(most, 1);
}

// A self-signed certificate for 127.0.0.1, written as PEM files.
void MakeCertificate(const std::string& certificatePath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  // This pointer belongs to the certificate: the entry is added in place, and the name is not
  // freed here.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same, which lets the certificate serve as its own authority when it
  // is named as the CA file.
  X509_set_issuer_name(certificate, name);
  // A client that checks the host of an IP address URL looks for an IP entry among the alternative
  // names.
  X509_EXTENSION* altName =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  // Adds a copy, so the extension is still ours to free.
  X509_add_ext(certificate, altName, -1);
  X509_EXTENSION_free(altName);
  // The signature covers all the fields above, so signing comes last.
  X509_sign(certificate, key, EVP_sha256());
  FILE* out = std::fopen(certificatePath.c_str(), "w");
  PEM_write_X509(out, certificate);
  std::fclose(out);
  out = std::fopen(keyPath.c_str(), "w");
  // With no cipher given, the key is written unencrypted and the server can read it without a
  // password.
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

TEST_F(HttpTest, TlsIsVerifiedAgainstTheTrustedCertificates) {
  // The files must exist first, because the server loads them in its constructor.
  MakeCertificate(Path("cert.pem"), Path("key.pem"));
  Running<httplib::SSLServer> https(Path("cert.pem").c_str(), Path("key.pem").c_str());
  // Sends the request's Authorization header back, so that the test can look at the signature.
  https.server.Get("/", [](const auto& in, auto& out) {
    out.set_content(in.get_header_value("Authorization"), "text/plain");
  });
  const std::string root = https.Start("https");

  const auto untrusted = Await(Fetch({.url = root + "/"}));
  EXPECT_EQ(untrusted.outcome, HttpOutcome::Failed);
  Settings<NetSettings>().caFile = Path("cert.pem");
  const auto signedRequest = Await(
      Fetch({.url = root + "/", .signing = HttpRequest::Signing{"eu", "s3", "id", "secret"}}));
  EXPECT_TRUE(signedRequest.IsSuccess()) << signedRequest.error;
  EXPECT_THAT(signedRequest.body, testing::StartsWith("AWS4-HMAC-SHA256 Credential=id/"));
  EXPECT_THAT(signedRequest.body, testing::HasSubstr("/eu/s3/aws4_request"));
  // The secret only keys the signature and must never travel in the header.
  EXPECT_THAT(signedRequest.body, testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
