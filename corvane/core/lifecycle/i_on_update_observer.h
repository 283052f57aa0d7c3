// What the lifecycle observer calls once a frame, on the main thread.
#pragma once

namespace QuenMoor::CorVane::Core {

class IOnUpdateObserver {
 public:
  virtual ~IOnUpdateObserver() = default;
  virtual void OnUpdate() = 0;
};

}  // namespace QuenMoor::CorVane::Core
