#include "platform/vendor/call_record.h"

#include "platform/base/tasks/threads.h"

namespace vendor {

void Later(std::function<void()> answer) { base::PostToPool(std::move(answer)); }

}  // namespace vendor
