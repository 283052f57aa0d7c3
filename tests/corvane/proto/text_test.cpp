// What log lines show of a message, and the texts that a message may hold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/logsrv_db.pb.h"
#include "corvane/proto/messages.h"
#include "corvane/proto/qms_api.pb.h"
#include "corvane/proto/struct.pb.h"

namespace Proto = Quenmoor::Corvane::Proto;
using google::protobuf::Message;

namespace {

template <class M>
std::function<std::unique_ptr<Message>()> Make(std::function<void(M&)> fill) {
  return [fill] {
    auto message = std::make_unique<M>();
    fill(*message);
    return message;
  };
}

TEST(TextFormTest, MessagesPrintOnOneLineInTheJsonForm) {
  const std::pair<std::function<std::unique_ptr<Message>()>, std::string> cases[] = {
      {Make<Proto::LogSrvPullReq>([](auto&) {}), "{ }"},
      {Make<Proto::LogSrvLoginReq>([](auto& m) {
         m.set_appid("app");
         m.set_appsecret("s3cr3t");
         auto& device = *m.mutable_deviceinfo();
         device.set_ostype(Proto::OSTypeAndroid);
         device.set_sdkint(30);
         device.mutable_cpuinfo()->set_corenum(8);
         device.mutable_screeninfo();
         m.set_taskid(5);
       }),
       R"({ "AppID": "app", "AppSecret": "***", "DeviceInfo": { "OSType": "OSTypeAndroid", )"
       R"("SDKInt": 30, "CPUInfo": { "CoreNum": "8" }, "ScreenInfo": { } }, "TaskID": 5 })"},
      // An empty secret is left out like any other empty text.
      {Make<Proto::LogSrvLoginReq>([](auto& m) { m.set_appid("app"); }), R"({ "AppID": "app" })"},
      {Make<Proto::LogSrvLoginRsp>([](auto& m) {
         m.mutable_head()->set_code(50);
         m.mutable_head()->set_msg("bad \"x\"\n\x01");
         m.set_svrtimestamp(1700000000000);
         m.set_accesstoken("token");
         auto& task = *m.add_networkdetecttasklist();
         task.set_id(1);
         task.set_detecttype(Proto::DetectTypeHTTPGet);
         m.add_networkdetecttasklist();
       }),
       R"({ "Head": { "Code": 50, "Msg": "bad \"x\"\n\u0001" }, "SvrTimeStamp": "1700000000000", )"
       R"("AccessToken": "***", "NetworkDetectTaskList": [ { "ID": 1, )"
       R"("DetectType": "DetectTypeHTTPGet" }, { } ] })"},
      {Make<Proto::LogSrvCookieParam>([](auto& m) {
         m.set_accesstoken("token");
         m.set_seq(5);
       }),
       R"({ "AccessToken": "***", "Seq": "5" })"},
      {Make<Proto::LogSrvSetLogUserListReq>([](auto& m) {
         m.set_enable(true);
         m.set_target_type("all");
         m.add_user_list("a");
         m.add_user_list("b");
       }),
       R"({ "enable": true, "targetType": "all", "userList": [ "a", "b" ] })"},
      {Make<Proto::QMSMsgPushRsp>([](auto& m) {
         m.set_code(Proto::QMSErrorCodeOK);
         m.set_mum_success(3);
       }),
       R"({ "code": "QMSErrorCodeOK", "mumSuccess": 3 })"},
      {Make<Proto::LogSrvVerifyDeviceIDRsp>([](auto& m) {
         m.mutable_head();
         m.set_verifyresult(Proto::DeviceVerifyReject);
       }),
       R"({ "Head": { }, "VerifyResult": "DeviceVerifyReject" })"},
      // A number that the enum does not name, as it arrived.
      {Make<Proto::DeviceInfo>([](auto& m) { m.set_ostype(static_cast<Proto::OSType>(7)); }),
       R"({ "OSType": 7 })"},
      {Make<Proto::DBSession>([](auto& m) { m.set_nonce(std::string("\x01\x02\x03", 3)); }),
       R"({ "Nonce": "AQID" })"},
      {Make<Proto::RecordHead>([](auto& m) { m.set_recordtype(6); }), R"({ "RecordType": 6 })"},
      {Make<Proto::AppConfig>([](auto& m) { m.set_appsecret("s"); }), R"({ "AppSecret": "***" })"},
  };
  for (const auto& [make, text] : cases) {
    const auto message = make();
    EXPECT_EQ(Proto::ToJson(*message), text);
  }
}

TEST(TextFormTest, MaskingLeavesTheWireAlone) {
  Proto::LogSrvLoginReq request;
  request.set_appsecret("s3cr3t");
  EXPECT_EQ(Proto::ToJson(request).find("s3cr3t"), std::string::npos);
  EXPECT_EQ(request.SerializeAsString(), "\x12\x06s3cr3t");
  EXPECT_EQ(request.appsecret(), "s3cr3t");
}

TEST(ValidTextTest, TextThatIsNotUtf8IsReplacedBeforeItTravels) {
  EXPECT_EQ(Proto::ValidText("a\xFF"
                             "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Proto::ValidText("caf\xC3\xA9 \xF0\x9F\x98\x80"), "caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(Proto::ValidText(static_cast<const char*>(nullptr)), "");

  // Whatever the bytes, what ValidText gives survives the decoder's own check.
  const std::string cases[] = {"\xFF",    "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                               "\xE2\x82"};
  for (const std::string& bad : cases) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    Proto::RuntimeInfo info;
    info.set_gameuid(Proto::ValidText(bad));
    const auto decoded = Proto::Parse<Proto::RuntimeInfo>(info.SerializeAsString());
    EXPECT_EQ(decoded.gameuid(), info.gameuid());
    EXPECT_NE(Proto::ToJson(decoded).find("GameUID"), std::string::npos);
  }
}

}  // namespace
