// Work that a script asked for and that ends in a later frame: never in the frame of the request.
// Poll `isDone`, listen to `completed`, or await Completion() in a routine.
#pragma once

#include "platform/base/tasks/task.h"
#include "platform/base/types/listeners.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/routine.h"

namespace engine {

class Bundle;

class Operation : public Object, public Awaitable {
 public:
  bool IsDone() const { return _done; }
  float Progress() const { return _done ? 1.0f : 0.0f; }
  // Empty unless it failed.
  const std::string& Error() const { return _error; }
  // Succeeds when it is done, failed or not.
  Task<> Completion() const override { return _source.GetTask(); }

  // Heard once, when it is done.
  Listeners<> completed;

  // Marks it done in the current frame, which must be later than that of the request.
  void Finish(std::string error = {});

 private:
  bool _done = false;
  std::string _error;
  TaskSource<> _source;
};

class BundleRequest : public Operation {
 public:
  std::shared_ptr<Bundle> assetBundle;  // null unless it succeeded
};

class AssetRequest : public Operation {
 public:
  Value asset;  // null unless it succeeded
};

// Resumes in the frame after the one in which `frame` was read, or at once when that has passed.
Task<> LeaveFrame(int frame);

}  // namespace engine
