#include "corvane/core/plugin/qm_plugin.h"

#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"

namespace QuenMoor::CorVane::Core {

QMPlugin::QMPlugin() : _logger(QMLogger::GetLogger<QMPlugin>()->WithPrefixTag("CorVane")) {}

QMPlugin::~QMPlugin() = default;

// The hooks take their messages by value: an override is a coroutine, which must own them.
// NOLINTBEGIN(performance-unnecessary-value-param)
base::Task<> QMPlugin::OnCorVaneLoginParam(LoginReq) { return {}; }
base::Task<> QMPlugin::OnCorVaneLoginRsp(LoginRsp) { return {}; }
base::Task<> QMPlugin::OnCorVanePullParam(PullReq) { return {}; }
base::Task<> QMPlugin::OnCorVanePullRsp(PullRsp) { return {}; }
// NOLINTEND(performance-unnecessary-value-param)

void QMPlugin::ScheduleUpdate() {
  const auto context = ctx() ? ctx() : CorVaneContext::Instance();
  if (const auto observer = context->lifecycleObserver()) {
    observer->ScheduleUpdate(base::Shared(this));
  }
}

void QMPlugin::UnscheduleUpdate() {
  const auto context = ctx();
  if (!context) return;
  if (const auto observer = context->lifecycleObserver()) {
    observer->UnscheduleUpdate(base::Shared(this));
  }
}

void QMPlugin::InvokeWithTryCatch(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (const std::exception& error) {
    _logger->Error(error);
  }
}

}  // namespace QuenMoor::CorVane::Core
