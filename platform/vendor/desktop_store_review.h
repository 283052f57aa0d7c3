// The review flow of a desktop run. It shows nothing: a request and a launch succeed later on a
// worker, unless a test or a person ordered an error code for the next one. Every manager
// records into the one process-wide record.
#pragma once

#include <atomic>

#include "platform/vendor/call_record.h"
#include "platform/vendor/store_review.h"

namespace vendor {

class DesktopStoreReview : public StoreReview {
 public:
  struct Shared : CallRecord {
    std::atomic<int> requestError = 0, launchError = 0;  // for the next one; 0 is none
  };
  static Shared& Record();

  void RequestReviewFlow(FlowHandler handler) override;
  void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchHandler handler) override;
};

}  // namespace vendor
