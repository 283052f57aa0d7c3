// Fire-and-forget with the failure logged, and small adapters between tasks and routines.
#pragma once

#include "platform/base/tasks/task.h"
#include "platform/engine/scene/routine.h"

namespace QuenMoor::CorVane::Core {

class TaskExtensions {
 public:
  // Returns at once. When the task ends, a cancellation is logged at DEBUG and any other failure
  // at ERROR, on the kind of thread that called this. Never throws.
  static void CaptureErrors(const base::AnyTask& task);
  // A failure goes to the platform's report of failures that nobody awaited.
  static void WrapErrors(const base::AnyTask& task);
  // A routine that waits a frame at a time until the task has ended, and then fails as it did.
  static engine::Routine AsIEnumerator(base::AnyTask task);
};

}  // namespace QuenMoor::CorVane::Core
