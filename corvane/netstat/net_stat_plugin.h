// The statistics plugin of the SDK context. It stamps logins with the statistics version and a
// runtime description, takes the statistics configuration from a successful login response into
// NetStatConfig and starts the upload worker after every login response; it keeps the game's
// player id that runtime records carry, and records the scripts' application events.
//
//   context->AddPlugin<NetStatPlugin>();  // right after the log capture's plugin
//   context->GetPlugin<NetStatPlugin>()->LogEvent("shop_open");
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "corvane/core/plugin/qm_plugin.h"
#include "platform/base/tasks/cancellation.h"

namespace QuenMoor::CorVane::NetStat {
class NetStat4LongConn;
class NetStat4ShortConn;
}  // namespace QuenMoor::CorVane::NetStat

namespace QuenMoor::CorVane::NetStat {

class NetStatPlugin : public Core::QMPlugin {
 public:
  // The log server parses records by this code and checks files of an older name again.
  static constexpr const char* VERSION_NAME = "0.0.4";
  static constexpr int32_t VERSION_CODE = 4;

  // The game's player; none until a player logs in while statistics are on. Any thread.
  static std::optional<std::string> PlayerID();
  static void PlayerID(std::optional<std::string> uid);

  // The process's two connection services, which the runtime's reporters use.
  static std::shared_ptr<NetStat4LongConn> GetLongConnectionStat();
  static std::shared_ptr<NetStat4ShortConn> GetShortConnectionStat();

  void Initialize() override;
  void Destroy() override;
  void OnStartUp() override;
  // While statistics are on: the connection services' interval checks, long before short.
  void OnUpdate() override;
  // While statistics are on, whichever way focus or pause went: the intervals start again, or
  // everything measured is written out.
  void OnApplicationFocus(bool focusState) override;
  void OnApplicationPause(bool pauseStatus) override;
  base::Task<> OnCorVaneLoginParam(LoginReq req) override;
  base::Task<> OnCorVaneLoginRsp(LoginRsp loginRsp) override;
  // Tells the server the highest detection task that has finished.
  base::Task<> OnCorVanePullParam(PullReq req) override;
  // A successful response with tasks adds them and runs them all before the hook ends.
  base::Task<> OnCorVanePullRsp(PullRsp rsp) override;
  // `extraParams` is not used. Nothing changes while statistics are off.
  void OnGamePlayerLogin(const std::string& uid, const ExtraParams& extraParams) override;
  void OnGamePlayerLogout() override;

  // Application events; a name or text that is none is an argument error, and nothing is queued.
  void LogEvent(const std::optional<std::string>& evtName);
  void LogEvent(const std::optional<std::string>& evtName, int64_t value);
  void LogEvent(const std::optional<std::string>& evtName, const std::optional<std::string>& value);
  void LogEvent(const std::optional<std::string>& evtName,
                const std::optional<std::string>& strValue, int64_t numValue);
  void LogSuccEvent(const std::optional<std::string>& evtName);
  void LogErrorEvent(const std::optional<std::string>& evtName);
  // A later begin of the same name replaces an earlier one; an end without a begin does nothing.
  void LogEventBegin(const std::optional<std::string>& evtName);
  void LogEventEnd(const std::optional<std::string>& evtName);

  // Bounds the work that the plugin's hooks start; cancelled by Destroy.
  const base::CancelSource cancellation;

 private:
  // Script calls only, on the main thread.
  std::map<std::string, int64_t> EventBeginTimes;
};

}  // namespace QuenMoor::CorVane::NetStat
