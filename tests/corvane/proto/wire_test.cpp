// The bytes that the log server reads and writes, worked out by hand from each field's number and
// type, so that a mistake in the schema cannot hide behind a decoder that shares it.
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/logsrv_db.pb.h"
#include "corvane/proto/messages.h"
#include "corvane/proto/qms_api.pb.h"
#include "corvane/proto/qms_db.pb.h"
#include "corvane/proto/struct.pb.h"
#include "corvane/proto/table.pb.h"
#include "platform/base/text/encodings.h"

namespace Proto = Quenmoor::Corvane::Proto;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

namespace {

// "08 32" as its two bytes.
std::string Wire(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 3) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    if (!hex.empty()) hex += ' ';
    static constexpr char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

template <class M>
std::function<std::unique_ptr<Message>()> Make(std::function<void(M&)> fill) {
  return [fill] {
    auto message = std::make_unique<M>();
    fill(*message);
    return message;
  };
}

struct WireCase {
  std::string what;
  std::function<std::unique_ptr<Message>()> make;
  std::string bytes;
};

TEST(WireTest, MessagesEncodeToTheServersBytesAndBack) {
  const std::string ff9 = "FF FF FF FF FF FF FF FF FF";
  const WireCase cases[] = {
      {"an error code", Make<Proto::RspHead>([](auto& m) { m.set_code(10001); }), "08 91 4E"},
      {"a present, empty record between two fields", Make<Proto::DeviceInfo>([](auto& m) {
         m.set_ostype(Proto::OSTypeAndroid);
         m.mutable_cpuinfo();
         m.set_idfv("N/A");
       }),
       "08 02 4A 00 62 03 4E 2F 41"},
      {"an int64 beyond 32 bits",
       Make<Proto::CPUInfo>([](auto& m) { m.set_maxfreq(int64_t{2400} << 20); }),
       "20 80 80 80 B0 09"},
      {"a negative int32, sign-extended",
       Make<Proto::RuntimeInfo>([](auto& m) { m.set_timezone(-3); }),
       "40 FD FF FF FF FF FF FF FF FF 01"},
      {"texts after a number", Make<Proto::AppInfo>([](auto& m) {
         m.set_versioncode(105);
         m.set_channelid("unknown");
         m.set_sdkversion("0.0.4");
       }),
       "08 69 22 07 75 6E 6B 6E 6F 77 6E 2A 05 30 2E 30 2E 34"},
      {"a negative enum value", Make<Proto::LogSrvVerifyDeviceIDRsp>([](auto& m) {
         m.set_verifyresult(Proto::DeviceVerifyReject);
       }),
       "10 " + ff9 + " 01"},
      {"two-byte keys of fields 16 to 18", Make<Proto::NetworkEvent>([](auto& m) {
         m.set_connretriedtimes(1);
         m.set_errorcode(-1);
         m.set_errorstr("abc");
       }),
       "80 01 01 88 01 " + ff9 + " 01 92 01 03 61 62 63"},
      {"fixed32 words, zero left out", Make<Proto::RecordHead>([](auto& m) {
         m.set_sdkversion(4);
         m.set_length(9);
         m.set_recordtype(6);
       }),
       "0D 04 00 00 00 15 09 00 00 00 1D 06 00 00 00"},
      {"field 100 after an enum", Make<Proto::NetworkDetectTaskConfig>([](auto& m) {
         m.set_detecttype(Proto::DetectTypeTCPConnect);
         m.set_expiretimesrv(1);
       }),
       "18 14 A0 06 01"},
      {"field 10 after a gap", Make<Proto::ConstantConfig>([](auto& m) {
         m.set_pullinterval(300000);
         m.set_appid("abc");
       }),
       "28 E0 A7 12 52 03 61 62 63"},
      {"an empty upload window is still written",
       Make<Proto::LogSrvPullRsp>([](auto& m) { m.mutable_clientlogcfg(); }), "1A 00"},
      {"a pull request", Make<Proto::LogSrvPullReq>([](auto& m) {
         m.set_taskid(3);
         m.set_uid("u1");
       }),
       "08 03 12 02 75 31"},
      {"a list of texts", Make<Proto::LogSrvSetLogUserListReq>([](auto& m) {
         m.set_enable(true);
         m.add_user_list("a");
         m.add_user_list("b");
       }),
       "08 01 1A 01 61 1A 01 62"},
      {"an empty list element, and a negative badge", Make<Proto::QMSMsgPushReq>([](auto& m) {
         m.add_touidlist("u");
         m.add_touidlist("");
         m.set_badge(-1);
       }),
       "0A 01 75 0A 00 48 " + ff9 + " 01"},
      {"bytes behind field 100",
       Make<Proto::DBSession>([](auto& m) { m.set_nonce(std::string("\x01\x02\x03", 3)); }),
       "A2 06 03 01 02 03"},
      {"fields 101 and 102", Make<Proto::TaskStatus>([](auto& m) {
         m.set_pkid(1);
         m.set_paramtext("abc");
       }),
       "A8 06 01 B2 06 03 61 62 63"},
      {"the largest uint32", Make<Proto::EnumItem>([](auto& m) { m.set_value(0xFFFFFFFFu); }),
       "10 FF FF FF FF 0F"},
      {"a push result code",
       Make<Proto::QMSReportTokenRsp>([](auto& m) { m.set_code(Proto::QMSErrorCodeOK); }),
       "08 C8 01"},
      {"a list element at its defaults", Make<Proto::AppConfigAry>([](auto& m) { m.add_ary(); }),
       "0A 00"},
      {"nothing but defaults", Make<Proto::LogSrvLoginReq>([](auto&) {}), ""},
  };
  for (const WireCase& test : cases) {
    SCOPED_TRACE(test.what);
    const auto message = test.make();
    const std::string bytes = message->SerializeAsString();
    EXPECT_EQ(Hex(bytes), test.bytes);

    std::unique_ptr<Message> decoded(message->New());
    Proto::ParseInto(*decoded, Wire(test.bytes));
    EXPECT_TRUE(MessageDifferencer::Equals(*decoded, *message)) << Proto::ToJson(*decoded);
  }
}

TEST(WireTest, DecodingKeepsWhatTheSchemaDoesNotName) {
  // Field 50 is unknown to a task's record: kept, and written after all declared fields.
  auto task = Proto::Parse<Proto::TaskStatus>(Wire("90 03 07 5A 01 78"));
  EXPECT_EQ(task.platform(), "x");
  EXPECT_EQ(Hex(task.SerializeAsString()), "5A 01 78 90 03 07");

  // A message without fields keeps all it reads.
  const auto request = Proto::Parse<Proto::LogSrvClientLogReportReq>(Wire("08 01 12 01 61 0A 00"));
  EXPECT_EQ(Hex(request.SerializeAsString()), "08 01 12 01 61 0A 00");

  // An enum number without a name stays that number.
  const auto device = Proto::Parse<Proto::DeviceInfo>(Wire("08 07"));
  EXPECT_EQ(device.ostype(), 7);
  EXPECT_EQ(Hex(device.SerializeAsString()), "08 07");

  // A declared number with another wire type is no error either; the field stays unset.
  const auto head = Proto::Parse<Proto::RspHead>(Wire("0A 01 78"));
  EXPECT_EQ(head.code(), 0);
  EXPECT_EQ(Hex(head.SerializeAsString()), "0A 01 78");
}

TEST(WireTest, RepeatedRecordsMergeAndListsCollect) {
  // Two records of one sub-message merge; the second's values win where it has them.
  const auto stored =
      Proto::Parse<Proto::DBDeviceInfo>(Wire("22 05 08 02 22 01 41 22 05 08 03 1A 01 42"));
  EXPECT_EQ(stored.deviceinfo().ostype(), 3);
  EXPECT_EQ(stored.deviceinfo().model(), "A");
  EXPECT_EQ(stored.deviceinfo().product(), "B");

  // A scalar met twice keeps the last; list records interleaved with it all arrive, in order.
  const auto push = Proto::Parse<Proto::QMSMsgPushRsp>(Wire("22 01 61 08 C8 01 22 01 62 08 90 03"));
  EXPECT_EQ(push.code(), Proto::QMSErrorCodeBadRequest);
  ASSERT_EQ(push.failed_list_size(), 2);
  EXPECT_EQ(push.failed_list(0), "a");
  EXPECT_EQ(push.failed_list(1), "b");
}

TEST(WireTest, BadBytesThrowAndLeaveNoMessage) {
  const std::pair<std::string, std::string> cases[] = {
      {"a varint cut short", "08"},
      {"a length past the end", "12 05 61"},
      {"a varint of eleven bytes", "10 FF FF FF FF FF FF FF FF FF FF 01"},
      {"field number 0", "00 01"},
      {"wire type 6", "0E 01"},
      {"wire type 7", "0F 01"},
      {"an end of group without its start", "0C"},
      {"a fault inside the head", "0A 02 12 05"},
      {"a text that is not UTF-8", "2A 01 FF"},
  };
  for (const auto& [what, hex] : cases) {
    SCOPED_TRACE(what);
    Proto::LogSrvLoginRsp response;
    response.mutable_head()->set_code(50);
    response.set_accesstoken("t");
    try {
      Proto::ParseInto(response, Wire(hex));
      ADD_FAILURE() << "decoded";
    } catch (const Proto::ParseError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::to_string(Wire(hex).size()) + " bytes are not a valid LogSrvLoginRsp");
    }
    EXPECT_EQ(response.ByteSizeLong(), 0u);
  }
}

TEST(WireTest, OnlyAPresentHeadWithCodeZeroIsSuccess) {
  const std::pair<std::string, bool> cases[] = {
      {"", false},                      // no head: its code would read as 0
      {"10 05", false},                 // a sequence number, still no head
      {"0A 00 10 05", true},            // an empty head is code 0
      {"0A 03 08 91 4E 10 05", false},  // already reported
      {"0A 02 08 32", false},
  };
  for (const auto& [hex, success] : cases) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(Proto::Succeeded(Proto::Parse<Proto::LogSrvUploadFileRsp>(Wire(hex))), success);
  }
}

}  // namespace
