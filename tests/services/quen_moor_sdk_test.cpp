// The maker's SDK bridge from Lua, against the desktop's Java side: the reports as the Java side
// receives them, and the social network's answers as messages to "QMSDKObj".
#include <thread>

#include "platform/android/android_settings.h"
#include "platform/android/desktop_device.h"
#include "platform/android/native_messages.h"
#include "platform/base/system/settings.h"
#include "services/quen_moor_sdk.h"
#include "tests/services/service_fixture.h"

namespace {

// Gives each test the sdk global and a recorder for callbacks. Hear(name) makes a callback that
// stores its name and arguments, and Heard() prints them in order of arrival. A call of
// Hear('inviteFail') with 'x' and 2 reads "inviteFail(x 2)", and a table argument is joined with
// commas, as in "requested(7,9)".
class QuenMoorSDKTest : public ServiceTest {
 protected:
  QuenMoorSDKTest() {
    Run(R"(
      sdk = QuenMoor.QuenMoorSDK.Instance
      heard = {}
      function Hear(name) return function(...) heard[#heard + 1] = {name, ...} end end
      function Heard()
        local lines = {}
        for _, call in ipairs(heard) do
          local parts = {}
          for i = 2, select('#', unpack(call)) do
            local value = call[i]
            parts[#parts + 1] = type(value) == 'table' and table.concat(value, ',') or tostring(value)
          end
          lines[#lines + 1] = call[1] .. '(' .. table.concat(parts, ' ') .. ')'
        end
        return table.concat(lines, '; ')
      end
    )");
  }
  // The device collects these over the whole test, so a comparison with the full list also shows
  // that nothing else was sent.
  std::vector<std::string> Sent() { return android::DesktopDevice::Instance().Requests(); }
  std::string Heard() { return Run("return Heard()").AsString(); }
};

TEST_F(QuenMoorSDKTest, ReportsCarryTheJavaSidesAttributionIdOnceItIsKnown) {
  // The name matters: messages from the Java side are addressed to the scene object called
  // "QMSDKObj".
  EXPECT_EQ(Run("return QuenMoor.QuenMoorSDK.Instance == sdk and sdk.sceneObject.name"),
            base::Value("QMSDKObj"));
  // The id in a login's arguments is used until getAdjustId delivers one; from then on that one
  // wins. So the logins of 'r1' carry "rec-id", while the record for 'r2' goes out with
  // "native-id" although it holds 'rec-id' itself. The registration is sent once, ahead of the
  // first accepted login after InitUserinfo named a new user.
  Run(R"(
    local QM = QuenMoor
    sdk:startInit()
    sdk:OnLogin(3, 'r1', 'u1', 9, 'Rolf', 'a.png', nil)           -- refused: no id anywhere
    sdk:InitUserinfo('u1', QM.QMLoginType.FbLoginType, 1700000000, true, 'rec-id')
    sdk:OnLogin(3, 'r1', 'u1', 9, 'Rolf', 'a.png', 'rec-id')      -- registers, then logs in
    sdk:OnLogin(3, 'r1', 'u1', 9, 'Rolf', 'a.png', 'rec-id')      -- logs in only
    sdk:getAdjustId('native-id')
    local record = QM.RoleDataReportInfo.New()
    record.zoneId, record.roleId, record.adjustId = 4, 'r2', 'rec-id'
    sdk:OnLogin(record)
    local user = QM.InitUserData.New()
    user.uid, user.isNewUser = 'u2', false
    sdk:InitUserinfo(user)
    sdk:ReportPay('o1', 'gem', QM.QMPayType.payermaxPay, 'Gems', 2, 5, 199)
    sdk:ReportPay('o2', 'gem', 7, nil, 1, 0, 0)
    sdk:ReportAdData('s', 'reward', QM.AdvertStepType.AdvertRevenuePaid,
                     QM.AdvertResultType.AdvertResultSuccess, 'max', 0.25)
    sdk:OnLogEvent(12)
    local act = QM.AcivityDataReportInfo.New()
    act.sceneId, act.activityId, act.action, act.progress = 'lobby', 'a7', 'open', '50%'
    sdk:OnActivityProgress(act)
  )");
  // The list has no entry for startInit or for the refused login. Enum values arrive as numbers,
  // such as 6 for FbLoginType, but a pay type arrives as a name: payermaxPay gives "payermax", and
  // 7 gives null. Fields left unset in a record arrive as 0 or null, as with the login type and
  // time of 'u2'.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "InitUserinfo(\"u1\", 6, \"rec-id\", 1700000000, true)",
                        "ReportRegister(\"u1\", 6, \"rec-id\")",
                        "onLogin(QMRoleinfo(3, \"r1\", \"Rolf\"), \"rec-id\")",
                        "onLogin(QMRoleinfo(3, \"r1\", \"Rolf\"), \"rec-id\")",
                        "onLogin(QMRoleinfo(4, \"r2\", null), \"native-id\")",
                        "InitUserinfo(\"u2\", 0, \"native-id\", 0, false)",
                        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one call, split to fit
                        "ReportPay(QMPayData(\"o1\", null, \"payermax\", \"gem\", \"Gems\", 2, 5, "
                        "199))",
                        "ReportPay(QMPayData(\"o2\", null, null, \"gem\", null, 1, 0, 0))",
                        "ReportAdData(\"s\", \"reward\", 7, 1, \"max\", 0.25)",
                        "onLogEvent(12)",
                        "onActivityProgress(QMActInfo(\"lobby\", \"a7\", \"open\", \"50%\"))",
                    }));
  // The refused login is not an error: it shows up only as a log line, which says that a role
  // login must pass an adjustId.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_TRUE(std::ranges::any_of(LogLines(), [](const std::string& line) {
    return line.find("角色登录事件必须在透传参数中传adjustId") != std::string::npos;
  }));
}

TEST_F(QuenMoorSDKTest, TheSocialNetworksAnswersReachTheCallbacksThatTheLastCallRegistered) {
  // The token is kept in a global instead of going through Hear, so that its fields can be read.
  // The failure callback is not used by this login but stays registered for the FBLoginFail below.
  Run(R"(
    sdk:FBLogInWithReadPermissions({}, function(token) login = token end, Hear('loginFail'))
  )");
  RunUntilLua("login ~= nil");
  EXPECT_EQ(Run("return login.user_id .. ' ' .. tostring(login.isExpired)"),
            base::Value("desktop-user false"));
  EXPECT_EQ(Run("return sdk:FBCurrentAccessToken().access_token == login.access_token"),
            base::Value(true));
  // Calls the failure handler directly with the JSON that a message would carry. The callback gets
  // the message first and then the code: "loginFail(no network 4)". The token is asked for right
  // after FBLogOut, within the same script, and is already gone.
  Run(R"(
    sdk:FBLoginFail('{"errCode": 4, "message": "no network"}')
    sdk:FBLogOut()
    noToken = sdk:FBCurrentAccessToken() == nil
    sdk:FBShareLink('https://game.invalid/x', Hear('shared'), Hear('shareFail'), Hear('cancel'))
  )");
  // Waits for loginFail and shared. The count is cumulative, so each later wait names the new
  // total.
  RunUntilLua("#heard == 2");
  EXPECT_EQ(Run("return noToken"), base::Value(true));
  // The link was already shared, yet its cancel callback still runs: an answer does not clear the
  // callbacks.
  Run(R"(
    sdk:FBShareCancel()
    local info = QuenMoor.FBAppRequestInfo.New()
    info.message, info.to = 'join me', {'7', '9'}
    sdk:FBAppRequest(info, Hear('requested'), Hear('inviteFail'))
  )");
  RunUntilLua("#heard == 4");
  // The Java side answers from its own thread; the messages keep their order.
  std::thread([] {
    // FBShareFail now reaches 'inviteFail' and not 'shareFail', because FBAppRequest put its own
    // failure callback in the place that FBShareLink had filled.
    android::NativeMessages::Send("QMSDKObj", "FBShareFail", R"({"errCode": 2, "message": "x"})");
    // Sent without a payload; it still reaches the callback of the request that was answered
    // before.
    android::NativeMessages::Send("QMSDKObj", "FBRequestSuccess");
  }).join();
  RunUntilLua("#heard == 6");
  EXPECT_EQ(Heard(),
            "loginFail(no network 4); shared(); cancel(); requested(7,9); inviteFail(x 2); "
            "requested()");
  // An empty permission list is passed as null. The invitation is one JSON text in which unset
  // fields are written out as null or 0 and not left out.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "FBLogin(null)", "FBLogOut()", "FBShareLink(\"https://game.invalid/x\")",
                        R"(FBInviteFriend("{"message":"join me","actionType":null,"objectId":null,)"
                        R"("to":["7","9"],"length":0,"filter":null,"data":null,"title":null}"))"}));
  // No token reaches the log.
  const std::string token = Run("return login.access_token").AsString();
  for (const std::string& line : LogLines()) EXPECT_EQ(line.find(token), std::string::npos);
}

TEST_F(QuenMoorSDKTest, AnswersWithoutACallbackAreDroppedAndParametersComeFromTheJavaSide) {
  auto& android = base::Settings<android::AndroidSettings>();
  // The names on the Java side differ from those the scripts see: "QmUid" is read as qm_uid and
  // "OsVersion" as os_v. Keys not given here, such as the model, test the defaults.
  android.publicParam = {{"appid", "com.example"}, {"QmUid", "42"}, {"OsVersion", "13"}};
  android.launchData = "game://open";
  android.deferredAppLink = "game://deferred";
  // The login passes no callbacks, so its request is sent but its answer goes nowhere. The app
  // link is answered from launchData and the deferred one from deferredAppLink.
  Run(R"(
    sdk:FBShareFail('not even JSON')          -- no callback: not parsed
    sdk:FBLoginFail('not even JSON')
    sdk:FBShareSuccess()
    sdk:FBRequestSuccess('a,b')
    sdk:FBLogInWithReadPermissions({'email', 'public_profile'}, nil, nil)
    sdk:FBGetAppLink(Hear('link'))
    sdk:FBFetchDeferredAppLink(Hear('deferred'))
    sdk:getAdjustId('adj-1')
    param = sdk:getPublicParamFromClient()
    sdk:recivePublicParam('{"appid": "a", "is_gs": true, "ts": 12, "tz": "+8"}')
    received = sdk.publicParam
  )");
  // Two is the full count: the answers without a callback add nothing to heard.
  RunUntilLua("#heard == 2");
  EXPECT_EQ(Heard(), "link(game://open); deferred(game://deferred)");
  // The adjustId comes from getAdjustId, not from publicParam. A missing zoneid is nil, but a
  // missing model is empty text, which the brackets make visible. The table was fetched before
  // recivePublicParam and still has its old values.
  EXPECT_EQ(Run("return table.concat({param.appid, param.qm_uid, param.os_v, param.adjustId, "
                "tostring(param.zoneid), '[' .. param.model .. ']'}, ' ')"),
            base::Value("com.example 42 13 adj-1 nil []"));
  // Values keep their JSON types, so the boolean is_gs needs tostring before it can be joined. A
  // key that is not in the text, such as version, is nil.
  EXPECT_EQ(Run("return table.concat({received.appid, tostring(received.is_gs), received.ts, "
                "received.tz, tostring(received.version)}, ' ')"),
            base::Value("a true 12 +8 nil"));
  // The permissions become one text joined with commas. Being first in the list, it also shows
  // that the four answers before it sent nothing to the Java side.
  EXPECT_EQ(Sent()[0], "FBLogin(\"email,public_profile\")");
}

}  // namespace
