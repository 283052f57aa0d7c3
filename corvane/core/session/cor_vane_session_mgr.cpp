#include "corvane/core/session/cor_vane_session_mgr.h"

#include <algorithm>

#include "corvane/core/config/cor_vane_core_config.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/device/qm_device_info.h"
#include "corvane/core/request/cor_vane_request.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/proto/logsrv_api.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/tasks/delay.h"

namespace QuenMoor::CorVane::Core {
namespace {

namespace Proto = Quenmoor::Corvane::Proto;
using base::Task;

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<CorVaneSessionMgr>()->WithPrefixTag("CorVane");
  return s_logger;
}

using LoginRequest = CorVaneRequest<Proto::LogSrvLoginReq, Proto::LogSrvLoginRsp>;
using PullRequest = CorVaneRequest<Proto::LogSrvPullReq, Proto::LogSrvPullRsp>;

// A cancellable wait of milliseconds of uptime.
Task<> WaitMs(int64_t milliseconds, const base::CancelToken& token) {
  return base::Delay(static_cast<double>(milliseconds) / 1000, token);
}

std::shared_ptr<CorVanePluginMgr> PluginsOf(const std::weak_ptr<CorVaneContext>& ctx) {
  const auto context = ctx.lock();
  return context ? context->pluginMgr() : nullptr;
}

Task<std::shared_ptr<Proto::LogSrvLoginReq>> BuildLogin(std::weak_ptr<CorVaneContext> ctx) {
  const std::string deviceId = co_await QMDeviceInfo::DeviceID();
  const auto deviceInfo = co_await QMDeviceInfo::GetDeviceInfo();
  const auto appInfo = co_await QMDeviceInfo::GetAppInfo();
  const auto context = ctx.lock();
  const auto config = context ? context->config() : nullptr;
  if (!config) throw base::NullError("the SDK has no configuration to log in with");
  auto request = std::make_shared<Proto::LogSrvLoginReq>();
  request->set_appid(Proto::ValidText(config->appId));
  request->set_appsecret(Proto::ValidText(config->appSecret));
  request->set_deviceid(Proto::ValidText(deviceId));
  *request->mutable_deviceinfo() = *deviceInfo;
  *request->mutable_appinfo() = *appInfo;
  if (const auto plugins = context->pluginMgr()) {
    co_await plugins->ForEachPluginDoAsync([request](const std::shared_ptr<QMPlugin>& plugin) {
      return plugin->OnCorVaneLoginParam(request);
    });
  }
  co_return request;
}

Task<std::shared_ptr<Proto::LogSrvPullReq>> BuildPull(std::weak_ptr<CorVaneContext> ctx) {
  auto request = std::make_shared<Proto::LogSrvPullReq>();
  if (const auto plugins = PluginsOf(ctx)) {
    co_await plugins->ForEachPluginDoAsync([request](const std::shared_ptr<QMPlugin>& plugin) {
      return plugin->OnCorVanePullParam(request);
    });
  }
  co_return request;
}

}  // namespace

struct CorVaneSessionMgr::Requests {
  std::shared_ptr<LoginRequest> loginRequest = LoginRequest::Create("CorVaneLogin", "login", true);
  std::shared_ptr<PullRequest> pullRequest = PullRequest::Create("CorVanePull", "pull", false);
};

std::shared_ptr<CorVaneSessionMgr> CorVaneSessionMgr::Create(
    const std::weak_ptr<CorVaneContext>& ctx) {
  auto session = std::make_shared<CorVaneSessionMgr>(ctx);
  const std::weak_ptr<CorVaneSessionMgr> weak = session;
  session->_requests->loginRequest
      ->RequestParam([ctx](const base::CancelToken&) { return BuildLogin(ctx); })
      .OnResponse([weak, ctx](std::shared_ptr<const Proto::LogSrvLoginRsp> response) -> Task<bool> {
        return [](std::weak_ptr<CorVaneSessionMgr> weak, std::weak_ptr<CorVaneContext> ctx,
                  std::shared_ptr<const Proto::LogSrvLoginRsp> response) -> Task<bool> {
          const bool success = Proto::Succeeded(*response);
          if (const auto self = weak.lock(); self && success) {
            {
              std::lock_guard lock(self->_tokenLock);
              self->_accessToken = response->accesstoken();
            }
            self->_isLoggedIn = true;
            if (response->has_cfg())
              CorVaneCoreConfig::pullInterval(response->cfg().pullinterval());
            QMTimeUtils::UpdateServerTime(response->svrtimestamp());
          }
          if (const auto plugins = PluginsOf(ctx)) {
            co_await plugins->ForEachPluginDoAsync(
                [response](const std::shared_ptr<QMPlugin>& plugin) {
                  return plugin->OnCorVaneLoginRsp(response);
                });
          }
          co_return success;
        }(weak, ctx, std::move(response));
      });
  session->_requests->pullRequest
      ->RequestParam([ctx](const base::CancelToken&) { return BuildPull(ctx); })
      .QueryString([weak] {
        const auto self = weak.lock();
        return "AccessToken=" + (self ? self->accessToken().value_or("") : std::string());
      })
      .OnResponse([ctx](std::shared_ptr<const Proto::LogSrvPullRsp> response) -> Task<bool> {
        return [](std::weak_ptr<CorVaneContext> ctx,
                  std::shared_ptr<const Proto::LogSrvPullRsp> response) -> Task<bool> {
          if (const auto plugins = PluginsOf(ctx)) {
            co_await plugins->ForEachPluginDoAsync(
                [response](const std::shared_ptr<QMPlugin>& plugin) {
                  return plugin->OnCorVanePullRsp(response);
                });
          }
          co_return true;
        }(ctx, std::move(response));
      });
  return session;
}

CorVaneSessionMgr::CorVaneSessionMgr(std::weak_ptr<CorVaneContext> context)
    : ctx(std::move(context)), _requests(std::make_unique<Requests>()) {}

CorVaneSessionMgr::~CorVaneSessionMgr() = default;

std::optional<std::string> CorVaneSessionMgr::accessToken() const {
  std::lock_guard lock(_tokenLock);
  return _accessToken;
}

Task<> CorVaneSessionMgr::StartWorker(base::CancelToken cancellationToken) {
  return Work(base::Shared(this), std::move(cancellationToken));
}

Task<> CorVaneSessionMgr::WaitForCorVaneLoggedInTillDeath(base::CancelToken cancellationToken) {
  return LoginLoop(base::Shared(this), std::move(cancellationToken));
}

Task<bool> CorVaneSessionMgr::WaitForCorVaneLoggedIn(base::CancelToken cancellationToken) {
  return LoginOnce(base::Shared(this), std::move(cancellationToken));
}

Task<bool> CorVaneSessionMgr::LoginOnce(std::shared_ptr<CorVaneSessionMgr> self,
                                        base::CancelToken token) {
  if (self->_isLoggedIn) co_return true;
  co_return (co_await self->_requests->loginRequest->GetResultAsync(token)).success;
}

Task<> CorVaneSessionMgr::Work(std::shared_ptr<CorVaneSessionMgr> self, base::CancelToken token) {
  try {
    co_await LoginLoop(self, token);
    Logger()->Info("logged in; first pull in " + std::to_string(kFirstPullDelayMs) + " ms");
    co_await WaitMs(kFirstPullDelayMs, token);
    co_await PullLoop(self, token);
  } catch (const base::Cancelled&) {
    // The context's quit: the waits end here.
  }
  Logger()->Info("worker stopped");
}

Task<> CorVaneSessionMgr::LoginLoop(std::shared_ptr<CorVaneSessionMgr> self,
                                    base::CancelToken token) {
  int64_t retryMs = kLoginRetryStartMs;
  while (!self->_isLoggedIn && !token.IsCancelled()) {
    if ((co_await self->_requests->loginRequest->GetResultAsync(token)).success) co_return;
    Logger()->Warn("login failed; next attempt in " + std::to_string(retryMs) + " ms");
    co_await WaitMs(retryMs, token);
    retryMs = std::min(retryMs + kLoginRetryStepMs, kLoginRetryLongestMs);
  }
}

Task<> CorVaneSessionMgr::PullLoop(std::shared_ptr<CorVaneSessionMgr> self,
                                   base::CancelToken token) {
  while (!token.IsCancelled()) {
    // What a pull brings, the plugins act on in their hooks.
    co_await self->_requests->pullRequest->GetResultAsync(token);
    const int64_t interval = CorVaneCoreConfig::pullInterval();
    Logger()->Debug("next pull in " + std::to_string(interval) + " ms");
    co_await WaitMs(interval, token);
  }
}

}  // namespace QuenMoor::CorVane::Core
