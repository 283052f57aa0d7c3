/*
 * Runs the store review as one routine in two waits: first for the review flow, then for its
 * launch. Each vendor callback completes a task source that the routine awaits, which turns the
 * callbacks into straight-line code.
 */
#include "services/review_utility.h"

#include "platform/base/tasks/task.h"
#include "platform/vendor/store_review.h"
#include "runtime/host/coroutine_proxy.h"
#include "runtime/host/debug.h"

namespace Game {
namespace {

// Joins the callback's two arguments, since a task source is completed with one value.
struct Flow {
  int error = 0;
  std::shared_ptr<vendor::ReviewInfo> info;
};

}  // namespace

void ReviewUtility::ShowReview() {
  Debug::LogWarning("try show review.");
  Debug::LogWarning("android");
  Framework::CoroutineProxy::Start(Review());
}

engine::Routine ReviewUtility::Review() {
  Debug::LogWarning("start review");
  const std::shared_ptr<vendor::StoreReview> manager = vendor::StoreReview::Create();
  Debug::LogWarning("create manager");
  const base::TaskSource<Flow> requested;
  manager->RequestReviewFlow([requested](int error, std::shared_ptr<vendor::ReviewInfo> info) {
    requested.Succeed(Flow{error, std::move(info)});
  });
  Debug::LogWarning("create review flow");
  const Flow flow = co_await requested.GetTask();
  // A failed request ends here, before the launch, so the info is used only when the error is 0.
  if (flow.error != 0) {
    const base::Value code[] = {flow.error};
    Debug::LogFormat("requestFlowOperation:{0}", code);
    co_return;
  }
  const base::TaskSource<int> launched;
  manager->LaunchReviewFlow(flow.info, [launched](int error) { launched.Succeed(error); });
  if (co_await launched.GetTask() == 0) Debug::LogWarning("review end");
}

}  // namespace Game
