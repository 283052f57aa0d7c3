/*
 * Counts the wrapped calls per thread, so that nested ones share one attachment.
 */
#include "corvane/core/native/qm_native_utils.h"

#include "corvane/core/async/async_utils.h"

namespace QuenMoor::CorVane::Core {
namespace {

thread_local int s_jniInvokingCount = 0;

}  // namespace

void QMNativeUtils::AttachJNI() {
  if (AsyncUtils::IsInMainThread()) return;
  if (s_jniInvokingCount == 0) android::JavaVM::AttachCurrentThread();
  ++s_jniInvokingCount;
}

void QMNativeUtils::DetachJNI() {
  if (AsyncUtils::IsInMainThread()) return;
  // Needs an earlier AttachJNI on the same thread: two nested calls count 1, 2, 1, 0, and only the
  // 0 detaches.
  if (--s_jniInvokingCount == 0) android::JavaVM::DetachCurrentThread();
}

int QMNativeUtils::InvokingCount() { return s_jniInvokingCount; }

}  // namespace QuenMoor::CorVane::Core
