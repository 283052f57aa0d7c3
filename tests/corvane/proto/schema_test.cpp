// Every message and enum of the schema, file by file and in declaration order, with the numbers,
// names and types of their fields. The server decodes by these, so each is checked against the
// generated descriptors rather than against our own encodings.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corvane/proto/enum.pb.h"
#include "corvane/proto/error.pb.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/logsrv_db.pb.h"
#include "corvane/proto/messages.h"
#include "corvane/proto/qms_api.pb.h"
#include "corvane/proto/qms_db.pb.h"
#include "corvane/proto/struct.pb.h"
#include "corvane/proto/table.pb.h"
#include "platform/base/text/strings.h"

namespace Proto = Quenmoor::Corvane::Proto;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

namespace {

struct Declaration {
  std::string name;
  // "enum: NAME NUMBER, ..." for an enum; "NUMBER NAME [repeated] TYPE, ..." for a message.
  std::string contents;
};

struct SchemaFile {
  std::string name;
  std::vector<std::string> imports;
  std::vector<Declaration> declarations;
};

const std::vector<SchemaFile> kSchema = {
    {"enum.proto",
     {},
     {{"OSType",
       "enum: OSTypeNone 0, OSTypeIOS 1, OSTypeAndroid 2, OSTypeMac 3, OSTypeWindows 4, "
       "OSTypeLinux 5"},
      {"RecordType",
       "enum: RecordTypeNone 0, RecordTypeAppInfo 1, RecordTypeDeviceInfo 2, "
       "RecordTypeRuntimeInfo 3, RecordTypeNetworkEvent 4, RecordTypeNetworkStat 5, "
       "RecordTypeAppEvent 6"},
      {"DeviceVerifyResult",
       "enum: DeviceVerifyResultNone 0, DeviceVerifyResultNew 1, DeviceVerifyResultUpdate 2, "
       "DeviceVerifyReject -1"},
      {"NetworkType",
       "enum: NetworkTypeNone 0, NetworkTypeWifi 1, NetworkTypeWire 2, NetworkTypeMobile 3"},
      {"NetworkDetectFreq",
       "enum: NetworkDetectFreqNone 0, NetworkDetectFreqOnce 1, NetworkDetectFreqStartup 2, "
       "NetworkDetectFreqFocus 3, NetworkDetectFreqTimer 4"},
      {"NetworkDetectType",
       "enum: DetectTypeNone 0, DetectTypeICMPPing 10, DetectTypeTCPConnect 20, "
       "DetectTypeTCPData 21, DetectTypeKCPConnect 30, DetectTypeKCPData 31, "
       "DetectTypeHTTPHead 40, DetectTypeHTTPGet 41, DetectTypeHTTPPost 42, "
       "DetectTypeDNSResolve 50"},
      {"DataEncodeType",
       "enum: DataEncodeTypeNone 0, DataEncodeTypeRaw 1, DataEncodeTypeBase64 2, "
       "DataEncodeTypeHex 3"},
      {"AppEventType",
       "enum: AppEventTypeNone 0, AppEventTypeMetric 1, AppEventTypeError 2, "
       "AppEventTypeSuccess 3, AppEventTypeTag 4"},
      {"NetworkProto",
       "enum: NetworkProtoNone 0, NetworkProtoTCP 1, NetworkProtoUDP 2, NetworkProtoHTTP 3, "
       "NetworkProtoKCP 4"},
      {"QMS_STATUS",
       "enum: QMS_STATUS_INIT 0, QMS_STATUS_VALID 1, QMS_STATUS_OVERRIDE 2, "
       "QMS_STATUS_UNINSTALL 3"},
      {"QMS_PUSH_TYPE", "enum: QMS_PUSH_TYPE_INIT 0, QMS_PUSH_TYPE_FCM 1, QMS_PUSH_TYPE_APN 2"},
      {"QMS_TASK_STATUS",
       "enum: QMS_TASK_STATUS_NONE 0, QMS_TASK_STATUS_INIT 1, QMS_TASK_STATUS_STARTED 2, "
       "QMS_TASK_STATUS_DONE 3"}}},
    {"error.proto",
     {},
     {{"ERR_CODE",
       "enum: ERR_CODE_NONE 0, ERR_CODE_SERVER_DECODE 10, ERR_CODE_SERVER_ENCODE 20, "
       "ERR_CODE_SERVER_SERVICE_NOT_EXISTS 30, ERR_CODE_SERVER_NETWORK 40, "
       "ERR_CODE_SERVER_DATABASE 41, ERR_CODE_SERVER_AUTH 50, ERR_CODE_SERVER_BAD_PARAM 60, "
       "ERR_CODE_SERVER_INTERNAL 99, ERR_CODE_DATA_NOT_FOUND 404, ERR_CODE_CONFIG_NOT_FOUND 101, "
       "ERR_CODE_CONFIG_INCORRECT 102, ERR_CODE_LOG_ALREADY_REPORTED 10001"}}},
    {"struct.proto",
     {"enum.proto"},
     {{"RspHead", "1 Code int32, 2 Msg string"},
      {"CPUInfo",
       "1 Hardware string, 2 CoreNum int64, 3 ArchType string, 4 MaxFreq int64, 5 MinFreq int64, "
       "6 Feature string"},
      {"ScreenInfo",
       "1 RealResWidth int64, 2 RealResHeight int64, 3 ResWidth int64, 4 ResHeight int64, "
       "5 DensityDPI int64, 6 InsetLeft int64, 7 InsetTop int64, 8 InsetWidth int64, "
       "9 InsetHeight int64, 10 HasCutout bool, 11 HasNavigationBar bool"},
      {"MemoryInfo", "1 MemTotal int64, 2 MemFree int64, 3 MemFreq int64, 4 MemModel string"},
      {"AppInfo",
       "1 VersionCode int64, 2 VersionName string, 3 Revision string, 4 ChannelID string, "
       "5 SDKVersion string"},
      {"RuntimeInfo",
       "1 NetworkType NetworkType, 2 MobileNetworkType int32, 3 NetworkCarrier string, "
       "4 Country string, 5 IPAddr string, 6 Locale string, 7 Language string, 8 TimeZone int32, "
       "9 Location string, 10 GameUID string"},
      {"DeviceInfo",
       "1 OSType OSType, 2 OSVersion string, 3 Product string, 4 Model string, 5 SDK string, "
       "6 SDKInt uint32, 7 Brand string, 8 ROM string, 9 CPUInfo CPUInfo, "
       "10 ScreenInfo ScreenInfo, 11 MemoryInfo MemoryInfo, 12 IDFV string"},
      {"AppConfig", "1 AppID string, 2 AppSecret string, 3 AppVersionReq string"},
      {"DeviceFingerPrint",
       "1 Board string, 2 Brand string, 3 Device string, 4 Display string, 5 Model string, "
       "6 Product string, 7 Hardware string, 8 Manufacturer string"},
      {"AndroidParamType",
       "1 BuildSerial string, 2 AndroidID string, 3 IDFA string, 4 GAID string, 5 ADID string, "
       "6 FingerPrint DeviceFingerPrint"},
      {"IOSParamType", "1 IDFA string"},
      {"KeyValuePair", "1 Key string, 2 IntVal int64, 3 StrVal string"},
      {"RecordHead",
       "1 SDKVersion fixed32, 2 Length fixed32, 3 RecordType fixed32, 4 RecordSubType fixed32"},
      {"NetworkEvent",
       "1 TimeStamp int64, 2 SrvDomain string, 3 SrvIP string, 4 SrvCountry string, "
       "5 DNSResolveTime int64, 6 ConnectTime int64, 7 ProtoType string, 8 IsCDN bool, "
       "9 FileSize int64, 10 URL string, 11 Success bool, 12 DownloadTime int64, "
       "13 DownloadSpeed int64, 14 TaskID int32, 15 ConnSid int64, 16 ConnRetriedTimes int32, "
       "17 ErrorCode int64, 18 ErrorStr string"},
      {"AppEvent",
       "1 EventName string, 2 EventType AppEventType, 3 StrVal string, 4 IntVal int64, "
       "5 TimeStamp int64"},
      {"NetworkStat",
       "1 TimeStamp int64, 2 SrvDomain string, 3 SrvIP string, 4 SrvCountry string, "
       "5 LatencyMid int64, 6 LatencyMin int64, 7 LatencyMax int64, 8 PacketLoss int64, "
       "9 PacketSent int64, 10 Duration int64"},
      {"ConstantConfig",
       "1 StatisticsEnable bool, 2 FileSizeLimit int64, 3 UploadPeriodLimit int64, "
       "4 StatisticsInterval int64, 5 PullInterval int64, 10 AppID string"},
      {"NetworkDetectTaskConfig",
       "1 ID int32, 2 AppID string, 3 DetectType NetworkDetectType, 4 DstList string, "
       "5 RetryTimes int32, 6 Timeout int32, 7 SendDataType DataEncodeType, 8 SendData string, "
       "9 ExceptHTTPCode string, 10 ExpectDataType DataEncodeType, 11 ExpectData string, "
       "12 DetectFreq NetworkDetectFreq, 13 DetectInterval int32, 14 ExpireDate string, "
       "100 ExpireTimeSrv int64"},
      {"EventReportConfig",
       "1 Endpoint string, 2 Proto NetworkProto, 3 MaxCached int64, 4 MaxDelay int64"},
      {"ReportConfig",
       "1 AppID string, 2 EndPoint string, 3 Proto NetworkProto, 4 MaxCached int64, "
       "5 MaxDelay int64, 6 RecentRegTime int64"},
      {"GameReqFixConfig", "1 AppID string, 2 URLPrefix string, 3 SrvDomain string"},
      {"LogSrvClientLogReportParam",
       "1 UID string, 2 Platform string, 3 Env string, 4 FileName string, 5 FileCheckSum string"},
      {"LogSrvClientLogReportConfig", "1 Enabled bool, 2 LogTimeStart int64, 3 LogTimeEnd int64"},
      {"LogSrvClientLogCosConfig",
       "1 Region string, 2 Bucket string, 3 SecretID string, 4 SecretKey string"},
      {"QMSLimitConfig", "1 Platform string, 2 Channel string, 3 MsgLimitDaily int32"},
      {"QMSConfig",
       "1 Platform string, 2 Channel string, 3 Type QMS_PUSH_TYPE, 4 AppName string, "
       "5 AppID string, 6 AndroidKey string, 7 IOSPEMProd string, 8 IOSPEMTest string, "
       "9 IOSPassProd string, 10 IOSPassTest string, 11 FCMCredentialJson string"}}},
    {"logsrv_api.proto",
     {"struct.proto", "enum.proto"},
     {{"LogSrvCommonRsp", "1 Head RspHead"},
      {"LogSrvCookieParam",
       "1 AccessToken string, 2 Seq int64, 3 CheckSum string, 4 Version string"},
      {"LogSrvLoginReq",
       "1 AppID string, 2 AppSecret string, 3 DeviceID string, 4 DeviceInfo DeviceInfo, "
       "5 AppInfo AppInfo, 6 RuntimeInfo RuntimeInfo, 7 TaskID int32"},
      {"LogSrvLoginRsp",
       "1 Head RspHead, 2 SvrTimeStamp int64, 3 UploadSeq int64, 4 Cfg ConstantConfig, "
       "5 AccessToken string, 6 NetworkDetectTaskList repeated NetworkDetectTaskConfig, "
       "7 ReportCfg EventReportConfig, 8 ReqFixCfg repeated GameReqFixConfig"},
      {"LogSrvPullReq", "1 TaskID int32, 2 UID string, 3 Platform string"},
      {"LogSrvPullRsp",
       "1 Head RspHead, 2 NetworkDetectTaskList repeated NetworkDetectTaskConfig, "
       "3 ClientLogCfg LogSrvClientLogReportConfig"},
      {"LogSrvQueryLastSeqReq", ""},
      {"LogSrvQueryLastSeqRsp", "1 Head RspHead, 2 Seq int64"},
      {"LogSrvVerifyDeviceIDReq",
       "1 OSType OSType, 2 OSVersion string, 3 DeviceID string, 4 AndroidParam AndroidParamType, "
       "5 IOSParam IOSParamType"},
      {"LogSrvVerifyDeviceIDRsp",
       "1 Head RspHead, 2 VerifyResult DeviceVerifyResult, 3 DeviceID string, "
       "4 ModifiedFields repeated KeyValuePair"},
      {"LogSrvUploadFileReq", ""},
      {"LogSrvUploadFileRsp", "1 Head RspHead, 2 Seq int64"},
      {"LogSrvEventReportReq", ""},
      {"LogSrvEventReportRsp", "1 Head RspHead, 2 Seq int64"},
      {"LogSrvClientLogReportReq", ""},
      {"LogSrvClientLogReportRsp", "1 Head RspHead"},
      {"LogSrvSetLogUserListReq",
       "1 enable bool, 2 target_type string, 3 user_list repeated string, "
       "4 uid_end_with repeated string, 5 log_time_start string, 6 log_time_end string"},
      {"LogSrvSetLogUserListRsp", "1 Head RspHead"}}},
    {"logsrv_db.proto",
     {"struct.proto"},
     {{"DBDeviceInfo",
       "1 LastUploadSeq int64, 2 LastLoginTime int64, 3 SdkVersion string, "
       "4 DeviceInfo DeviceInfo, 5 AppInfo AppInfo, 6 RuntimeInfo RuntimeInfo, 8 AppID string, "
       "9 GameUID string, 10 DeviceID string, 11 RegisterTime int64"},
      {"DBSession",
       "1 SessionID string, 2 LoginTime int64, 3 DeviceID string, 4 AppID string, "
       "5 AppSecret string, 6 Version string, 7 GameUID string, 100 Nonce bytes"},
      {"KeyAccessToken",
       "1 Nonce int32, 2 AppID string, 3 DeviceID string, 4 TimeStamp int64, 9 Magic int32"}}},
    {"qms_api.proto",
     {"enum.proto"},
     {{"QMSErrorCode",
       "enum: QMSErrorCodeNone 0, QMSErrorCodeOK 200, QMSErrorCodeBadRequest 400, "
       "QMSErrorCodeForbidden 403, QMSErrorCodeNotFound 404, QMSErrorCodeInternal 500"},
      {"QMSReportTokenReq",
       "1 uid string, 2 platform string, 3 channel string, 4 push_type QMS_PUSH_TYPE, "
       "5 token string, 6 language string, 7 nick string, 8 non_disturb_time repeated string, "
       "10 time_zone string"},
      {"QMSReportTokenRsp", "1 code QMSErrorCode, 2 msg string"},
      {"QMSMsgPushReq",
       "1 ToUidList repeated string, 2 platform string, 3 title string, 4 body string, "
       "5 topic string, 6 icon string, 7 sound string, 8 image string, 9 badge int32, "
       "10 category string, 11 thread_id string, 12 data string"},
      {"QMSMsgPushRsp",
       "1 code QMSErrorCode, 2 msg string, 3 mum_success int32, 4 failed_list repeated string"},
      {"QMSCommonParam",
       "1 platform string, 2 timestamp int64, 3 signature string, 4 content_type string, "
       "5 version string"},
      {"QMSTaskMsg", "1 language string, 2 title string, 3 content string"},
      {"QMSTaskSendReq",
       "1 uid_file string, 2 push_id string, 3 batch_id string, 4 json string, "
       "5 notice_pic string, 6 pic_type int32, 7 msg_list repeated QMSTaskMsg"},
      {"QMSTaskSendRsp", "1 code QMSErrorCode, 2 msg string, 3 push_id string, 4 batch_id int64"},
      {"QMSTaskQueryReq", "1 push_id string, 2 batch_id string"},
      {"QMSTaskQueryRsp",
       "1 code QMSErrorCode, 2 msg string, 3 status int32, 4 progress int64, 5 rate int32"},
      {"QMSCommonRsp", "1 code QMSErrorCode, 2 msg string"}}},
    {"qms_db.proto",
     {"enum.proto", "qms_api.proto"},
     {{"DBUserToken",
       "1 UID string, 2 DevToken string, 3 Status QMS_STATUS, 4 Type QMS_PUSH_TYPE, "
       "5 LastPushTime int64, 6 PushTimes int32, 7 AppName string, 8 RegisterTime int64, "
       "9 Platform string, 10 Channel string, 11 Nick string, 12 Language string, "
       "13 NonDisturbTime repeated string, 14 TimeZone string"},
      {"DBToken2User", "1 UID string, 2 Platform string, 3 Channel string, 4 DevToken string"},
      {"TaskStatus",
       "1 TaskID string, 2 BatchID string, 3 TotalRow int64, 4 SuccessRow int64, 5 SentRow int64, "
       "6 CreateTime int64, 7 FinishTime int64, 8 Status QMS_TASK_STATUS, 9 Param QMSCommonParam, "
       "10 Req QMSTaskSendReq, 11 Platform string, 101 PKID int64, 102 ParamText string, "
       "103 ReqText string"}}},
    {"table.proto",
     {"struct.proto"},
     {{"EnumItem", "1 Name string, 2 Value uint32"},
      {"EnumConfig", "1 EnumTypeName string, 2 EnumItemAry repeated EnumItem"},
      {"EnumConfigAry", "1 Ary repeated EnumConfig"},
      {"AppConfigAry", "1 Ary repeated AppConfig"},
      {"ConstantConfigAry", "1 Ary repeated ConstantConfig"},
      {"NetworkDetectTaskConfigAry", "1 Ary repeated NetworkDetectTaskConfig"},
      {"ReportConfigAry", "1 Ary repeated ReportConfig"},
      {"LogSrvAppConfigAry", "1 Ary repeated AppConfig"},
      {"LogSrvConstantConfigAry", "1 Ary repeated ConstantConfig"},
      {"LogSrvNetworkDetectTaskConfigAry", "1 Ary repeated NetworkDetectTaskConfig"},
      {"LogSrvClientLogCosConfigAry", "1 Ary repeated LogSrvClientLogCosConfig"},
      {"LogSrvReportConfigAry", "1 Ary repeated ReportConfig"},
      {"LogSrvGameReqFixConfigAry", "1 Ary repeated GameReqFixConfig"},
      {"QMSLimitConfigAry", "1 Ary repeated QMSLimitConfig"},
      {"QMSConfigAry", "1 Ary repeated QMSConfig"}}},
};

// Reached through one generated type each, which also keeps every file in the program.
std::map<std::string, const FileDescriptor*> GeneratedFiles() {
  std::map<std::string, const FileDescriptor*> files;
  for (const FileDescriptor* file :
       {Proto::OSType_descriptor()->file(), Proto::ERR_CODE_descriptor()->file(),
        Proto::RspHead::descriptor()->file(), Proto::LogSrvLoginReq::descriptor()->file(),
        Proto::DBSession::descriptor()->file(), Proto::QMSCommonRsp::descriptor()->file(),
        Proto::TaskStatus::descriptor()->file(), Proto::EnumItem::descriptor()->file()}) {
    files[file->name()] = file;
  }
  return files;
}

std::string TypeName(const FieldDescriptor& field) {
  std::string type = field.is_repeated() ? "repeated " : "";
  if (field.message_type()) return type + field.message_type()->name();
  if (field.enum_type()) return type + field.enum_type()->name();
  return type + field.type_name();
}

void ExpectEnum(const FileDescriptor& file, int index, const Declaration& expected) {
  const auto* type = file.FindEnumTypeByName(expected.name);
  ASSERT_NE(type, nullptr) << expected.name;
  EXPECT_EQ(type->index(), index) << expected.name;
  const auto values = base::Split(expected.contents.substr(6), ',');
  ASSERT_EQ(type->value_count(), static_cast<int>(values.size())) << expected.name;
  for (int i = 0; i < type->value_count(); ++i) {
    const auto* value = type->value(i);
    EXPECT_EQ(value->name() + " " + std::to_string(value->number()), base::Trim(values[i]))
        << expected.name;
  }
}

void ExpectMessage(const FileDescriptor& file, int index, const Declaration& expected) {
  const auto* type = file.FindMessageTypeByName(expected.name);
  ASSERT_NE(type, nullptr) << expected.name;
  EXPECT_EQ(type->index(), index) << expected.name;
  EXPECT_EQ(type->nested_type_count() + type->enum_type_count() + type->oneof_decl_count() +
                type->extension_count() + type->reserved_range_count(),
            0)
      << expected.name;
  const auto fields =
      expected.contents.empty() ? std::vector<std::string>() : base::Split(expected.contents, ',');
  ASSERT_EQ(type->field_count(), static_cast<int>(fields.size())) << expected.name;
  for (int i = 0; i < type->field_count(); ++i) {
    const FieldDescriptor& field = *type->field(i);
    EXPECT_EQ(std::to_string(field.number()) + " " + field.name() + " " + TypeName(field),
              base::Trim(fields[i]))
        << expected.name;
    EXPECT_FALSE(field.has_json_name()) << expected.name << "." << field.name();
  }
}

TEST(SchemaTest, EveryMessageAndEnumHasItsFieldsAndNumbers) {
  const auto files = GeneratedFiles();
  ASSERT_EQ(files.size(), kSchema.size());
  int messages = 0;
  int enums = 0;
  for (const SchemaFile& expected : kSchema) {
    SCOPED_TRACE(expected.name);
    ASSERT_TRUE(files.contains(expected.name));
    const FileDescriptor& file = *files.at(expected.name);
    EXPECT_EQ(file.package(), "quenmoor.corvane.proto");
    EXPECT_EQ(file.syntax(), FileDescriptor::SYNTAX_PROTO3);
    EXPECT_EQ(file.service_count() + file.extension_count(), 0);
    std::vector<std::string> imports;
    for (int i = 0; i < file.dependency_count(); ++i) imports.push_back(file.dependency(i)->name());
    EXPECT_EQ(imports, expected.imports);

    int messageIndex = 0;
    int enumIndex = 0;
    for (const Declaration& declaration : expected.declarations) {
      if (declaration.contents.starts_with("enum:")) {
        ExpectEnum(file, enumIndex++, declaration);
      } else {
        ExpectMessage(file, messageIndex++, declaration);
      }
    }
    EXPECT_EQ(file.message_type_count(), messageIndex);
    EXPECT_EQ(file.enum_type_count(), enumIndex);
    messages += messageIndex;
    enums += enumIndex;
  }
  EXPECT_EQ(messages, 76);
  EXPECT_EQ(enums, 14);
}

}  // namespace
