/*
 * Answers each review step on a worker through Later, with the error code ordered for that step or
 * 0, and notes every call in the shared record.
 */
#include "platform/vendor/desktop_store_review.h"

#include "platform/base/system/global.h"

namespace vendor {

std::unique_ptr<StoreReview> StoreReview::Create() {
  DesktopStoreReview::Record().Add("Create()");
  return std::make_unique<DesktopStoreReview>();
}

DesktopStoreReview::Shared& DesktopStoreReview::Record() {
  return base::Global<DesktopStoreReview::Shared>();
}

void DesktopStoreReview::RequestReviewFlow(FlowHandler handler) {
  Record().Add("RequestReviewFlow()");
  // The exchange reads and clears the code in one step, so an order of 5 fails this request with a
  // null info and the next one succeeds.
  const int error = Record().requestError.exchange(0);
  Later([handler = std::move(handler), error] {
    handler(error, error ? nullptr : std::make_shared<ReviewInfo>());
  });
}

void DesktopStoreReview::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchHandler handler) {
  Record().Add(info ? "LaunchReviewFlow(info)" : "LaunchReviewFlow()");
  const int error = Record().launchError.exchange(0);
  Later([handler = std::move(handler), error] { handler(error); });
}

}  // namespace vendor
