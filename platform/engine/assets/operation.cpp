/*
 * Ends an operation once, however often Finish is called, and provides the wait that moves work
 * out of the current frame.
 */
#include "platform/engine/assets/operation.h"

#include "platform/base/system/log.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/routine.h"

namespace engine {

void Operation::Finish(std::string error) {
  if (_done) return;
  _done = true;
  _error = std::move(error);
  // A listener may drop the last other reference, so this one holds the object until the calls
  // below return.
  const auto keepAlive = Shared(this);
  _source.Succeed();
  Log::Guard([this] { completed.Invoke(); });
}

Task<> LeaveFrame(int frame) {
  if (Time::FrameNumber() == frame) co_await NextFrame();
}

}  // namespace engine
