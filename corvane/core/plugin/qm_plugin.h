// The base of every SDK plugin. A plugin overrides the hooks it needs; each one does nothing here,
// and the four that return a task return one that has ended. The plugin manager makes the plugin,
// gives it its context and then calls the hooks, in this order over its life:
//
//   Initialize, OnStartUp (once each, always in that order), then as they come: OnUpdate (between
//   ScheduleUpdate and UnscheduleUpdate), pause, focus, the log server's login and pull hooks, the
//   game player's login and logout; and Destroy, once, at quit.
//
// The login and pull parameter hooks run on the thread that builds the request (the main thread
// for the session's own requests); the response hooks run on a pool thread, so a plugin that
// touches engine objects there moves to the main thread itself.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "corvane/core/lifecycle/i_on_update_observer.h"
#include "corvane/proto/messages.h"
#include "platform/base/tasks/task.h"
#include "platform/base/types/object.h"

namespace QuenMoor::CorVane::Core {

class CorVaneContext;
class CorVanePluginMgr;
class IQMLogger;

class QMPlugin : public base::Object, public IOnUpdateObserver {
 public:
  using ExtraParams = std::optional<std::map<std::string, std::string>>;
  using LoginReq = std::shared_ptr<Quenmoor::Corvane::Proto::LogSrvLoginReq>;
  using LoginRsp = std::shared_ptr<const Quenmoor::Corvane::Proto::LogSrvLoginRsp>;
  using PullReq = std::shared_ptr<Quenmoor::Corvane::Proto::LogSrvPullReq>;
  using PullRsp = std::shared_ptr<const Quenmoor::Corvane::Proto::LogSrvPullRsp>;

  QMPlugin();
  ~QMPlugin() override;

  // The owning context; null inside a constructor, and once the context has gone.
  std::shared_ptr<CorVaneContext> ctx() const { return _ctx.lock(); }

  virtual void Initialize() {}
  virtual void Destroy() {}
  virtual void OnStartUp() {}
  void OnUpdate() override {}
  virtual void OnApplicationFocus(bool /*focusState*/) {}
  virtual void OnApplicationPause(bool /*pauseStatus*/) {}
  // The request holds the session's fields; a plugin adds its own. It is sent once every plugin's
  // task has ended.
  virtual base::Task<> OnCorVaneLoginParam(LoginReq req);
  // Every decoded login response, successful or not.
  virtual base::Task<> OnCorVaneLoginRsp(LoginRsp rsp);
  // The request arrives empty; the plugins fill it.
  virtual base::Task<> OnCorVanePullParam(PullReq req);
  virtual base::Task<> OnCorVanePullRsp(PullRsp rsp);
  virtual void OnGamePlayerLogin(const std::string& /*uid*/, const ExtraParams& /*extraParams*/) {}
  virtual void OnGamePlayerLogout() {}

 protected:
  // Registers with the context's lifecycle observer, so that OnUpdate runs each frame.
  void ScheduleUpdate();
  void UnscheduleUpdate();
  // Runs the action; a failure is logged at ERROR and not passed on.
  void InvokeWithTryCatch(const std::function<void()>& action);

  // Tagged with the plugin's own class once the manager has taken it in.
  std::shared_ptr<IQMLogger> _logger;

 private:
  friend class CorVanePluginMgr;

  std::weak_ptr<CorVaneContext> _ctx;
};

}  // namespace QuenMoor::CorVane::Core
