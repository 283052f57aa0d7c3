/*
 * Posts client log uploads as multipart forms to a development server that each test starts and
 * stops. The fixture sets the access token before any request goes out. The test walks one table
 * of uploads whose order matters, because a queued answer code is used up along the way, then
 * reads back what the server kept and how many uploads it refused.
 */
#include <httplib.h>

#include "platform/base/data/digest.h"
#include "tests/support/process_test.h"
#include "tools/dev-server/dev_server.h"

namespace {

namespace proto = quenmoor::corvane::proto;

class LogServerTest : public ProcessTest {
 protected:
  LogServerTest() : server("") {
    server.Start();
    server.LogSrv().SetAccessToken("t/k+1");
  }
  ~LogServerTest() override { server.Stop(); }

  httplib::Result Upload(const std::string& query, const std::string& file,
                         const std::string& checkSum) {
    httplib::Client client(server.Address());
    client.set_url_encode(false);  // the query goes as it stands, as the SDK sends it
    const httplib::MultipartFormDataItems form = {
        {"UID", "player-7", "", "text/plain; charset=utf-8"},
        {"Platform", "web", "", "text/plain; charset=utf-8"},
        {"Env", "dev", "", "text/plain; charset=utf-8"},
        {"FileCheckSum", checkSum, "", "text/plain; charset=utf-8"},
        {"LogFile", file, "2027011508.log", ""},
    };
    return client.Post("/logsrv/api/client_log_report" + query, form);
  }

  devserver::DevServer server;
};

TEST_F(LogServerTest, AnUploadNeedsTheTokenAsSentAndAMatchingChecksum) {
  const std::string file = "\x01\x02scrambled";
  // The form carries 16 of the MD5's 32 hex digits, from digit 8 to digit 23.
  const std::string sum = base::Md5Hex(file).substr(8, 16);
  server.LogSrv().QueueUploadCodes({proto::ERR_CODE_LOG_ALREADY_REPORTED});
  struct Case {
    std::string query, checkSum;
    int code;
  };
  // The first upload gets the queued code, so the same upload sent again gets 0, and both are
  // kept. The escaped token, the missing token and the wrong checksum make up the three refusals
  // counted below.
  for (const Case& c :
       {Case{"?AccessToken=t/k+1", sum, proto::ERR_CODE_LOG_ALREADY_REPORTED},
        Case{"?AccessToken=t/k+1", sum, 0},
        Case{"?AccessToken=t%2Fk%2B1", sum, proto::ERR_CODE_SERVER_AUTH},
        Case{"", sum, proto::ERR_CODE_SERVER_AUTH},
        Case{"?AccessToken=t/k+1", "0000000000000000", proto::ERR_CODE_SERVER_BAD_PARAM}}) {
    const auto answer = Upload(c.query, file, c.checkSum);
    ASSERT_TRUE(answer) << c.query;
    // A refusal travels as the code in the message's head, while the HTTP status stays 200.
    ASSERT_EQ(answer->status, 200);
    proto::LogSrvClientLogReportRsp response;
    ASSERT_TRUE(response.ParseFromString(answer->body));
    EXPECT_EQ(response.head().code(), c.code) << c.query << " " << c.checkSum;
  }
  const auto uploads = server.LogSrv().Uploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1].uid, "player-7");
  EXPECT_EQ(uploads[1].env, "dev");
  EXPECT_EQ(uploads[1].fileName, "2027011508.log");
  EXPECT_EQ(uploads[1].file, file);
  EXPECT_EQ(server.LogSrv().Refused("client_log_report"), 3);

  // What is no form at all, or no message, is refused outright.
  httplib::Client client(server.Address());
  EXPECT_EQ(client.Post("/logsrv/api/client_log_report", "x", "text/plain")->status, 400);
  EXPECT_EQ(client.Post("/logsrv/api/login", std::string("\xff\xff", 2), "")->status, 400);
}

}  // namespace
