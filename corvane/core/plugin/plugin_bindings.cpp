#include "corvane/core/plugin/plugin_bindings.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/routine.h"

namespace QuenMoor::CorVane::Core {
namespace {

namespace Proto = Quenmoor::Corvane::Proto;

// A message hook that a script called. Scripts hand the message in encoded, as `pb.encode` makes
// it, wait for the run with `Engine.WaitFor` and read the message back as the hook left it: a
// parameter hook's request as the plugin filled it.
class QMPluginHookRun : public base::Object, public engine::Awaitable {
 public:
  template <class Message, class Hook>
  static std::shared_ptr<QMPluginHookRun> Start(const base::Bytes& encoded, Hook hook) {
    auto message = std::make_shared<Message>(Proto::Parse<Message>(encoded));
    base::Task<> done = hook(message);
    return std::make_shared<QMPluginHookRun>(std::move(message), std::move(done));
  }

  // Only a hook makes one: there is no run without a message.
  QMPluginHookRun(std::shared_ptr<const google::protobuf::Message> message, base::Task<> done)
      : _message(std::move(message)), _done(std::move(done)) {}

  // Ends with the hook's task, and fails as it does.
  base::Task<> Completion() const override { return _done; }
  bool isDone() const { return _done.IsDone(); }
  // The hook may still be changing it before then.
  base::Bytes message() const {
    if (!isDone()) throw base::Error("The plugin's hook has not ended yet");
    return base::Bytes(_message->SerializeAsString());
  }

 private:
  std::shared_ptr<const google::protobuf::Message> _message;
  base::Task<> _done;
};

template <class Message, class Hook>
auto HookOf(Hook hook) {
  return [hook](QMPlugin& plugin, const base::Bytes& encoded) {
    return QMPluginHookRun::Start<Message>(encoded, [&](std::shared_ptr<Message> message) {
      return (plugin.*hook)(std::move(message));
    });
  };
}

}  // namespace

void DescribePlugins(base::Registry& types) {
  types.Class<QMPluginHookRun>("QuenMoor.CorVane.Core.QMPluginHookRun")
      .Property("isDone", &QMPluginHookRun::isDone)
      .Property("message", &QMPluginHookRun::message);
  types.Class<QMPlugin>("QuenMoor.CorVane.Core.QMPlugin")
      .Constructor()
      .Property("ctx", &QMPlugin::ctx)
      .Method("Initialize", &QMPlugin::Initialize)
      .Method("Destroy", &QMPlugin::Destroy)
      .Method("OnStartUp", &QMPlugin::OnStartUp)
      .Method("OnUpdate", &QMPlugin::OnUpdate)
      .Method("OnApplicationFocus", &QMPlugin::OnApplicationFocus)
      .Names("focusState")
      .Method("OnApplicationPause", &QMPlugin::OnApplicationPause)
      .Names("pauseStatus")
      .Method("OnCorVaneLoginParam", HookOf<Proto::LogSrvLoginReq>(&QMPlugin::OnCorVaneLoginParam))
      .Names("encoded")
      .Doc("encoded: the message as protobuf bytes")
      .Method("OnCorVaneLoginRsp", HookOf<Proto::LogSrvLoginRsp>(&QMPlugin::OnCorVaneLoginRsp))
      .Names("encoded")
      .Method("OnCorVanePullParam", HookOf<Proto::LogSrvPullReq>(&QMPlugin::OnCorVanePullParam))
      .Names("encoded")
      .Method("OnCorVanePullRsp", HookOf<Proto::LogSrvPullRsp>(&QMPlugin::OnCorVanePullRsp))
      .Names("encoded")
      .Method("OnGamePlayerLogin", &QMPlugin::OnGamePlayerLogin)
      .Names("uid, extraParams")
      .Method("OnGamePlayerLogout", &QMPlugin::OnGamePlayerLogout);
  types.Class<CorVanePluginMgr>("QuenMoor.CorVane.Core.CorVanePluginMgr")
      .Method("AddPlugin", [](CorVanePluginMgr& plugins,
                              const base::Class* type) { return plugins.AddPlugin(type); })
      .Names("type")
      .Method("GetPlugin", [](const CorVanePluginMgr& plugins,
                              const base::Class* type) { return plugins.GetPlugin(type); })
      .Names("type")
      .Method("InitializePlugins", &CorVanePluginMgr::InitializePlugins)
      .Method("StartUpPlugins", &CorVanePluginMgr::StartUpPlugins)
      .Method("StartUpPluginsIfRequested", &CorVanePluginMgr::StartUpPluginsIfRequested)
      .Method("Destroy", &CorVanePluginMgr::Destroy);
}

}  // namespace QuenMoor::CorVane::Core
