// The platform's in-app review: ask for a review flow, then launch it. Both answer later, on any
// thread, with an error code (0 for none).
#pragma once

#include <functional>
#include <memory>

namespace vendor {

// What the request gives and the launch takes; opaque to the game.
struct ReviewInfo {
  virtual ~ReviewInfo() = default;
};

class StoreReview {
 public:
  using FlowHandler = std::function<void(int error, std::shared_ptr<ReviewInfo> info)>;
  using LaunchHandler = std::function<void(int error)>;

  // A new review manager of the build's implementation.
  static std::unique_ptr<StoreReview> Create();
  virtual ~StoreReview() = default;

  virtual void RequestReviewFlow(FlowHandler handler) = 0;
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewInfo> info, LaunchHandler handler) = 0;
};

}  // namespace vendor
