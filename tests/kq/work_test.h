// The base of the HTTP and load tests: kq started with its Lua descriptions, ticks for time, and a
// completion handler that writes what it hears.
#pragma once

#include "kq/http/retrying_promise.h"
#include "kq/kq_library.h"
#include "platform/base/types/registry.h"
#include "tests/support/process_test.h"

namespace kqtest {

class WorkTest : public ProcessTest {
 protected:
  WorkTest() {
    base::Types().Include(kq::DescribeKq);
    kq::Util::Init();
  }

  void Tick(double ms) { kq::Util::Notify(kq::GID::nb_timer, ms); }
  // Waits for the real network, and gives the payload or the code.
  base::Value Settled(const std::shared_ptr<kq::RetryingPromise>& work) {
    RunUntil([&] { return !work->IsPending(); });
    return work->Value();
  }

  std::string heard;
  base::Function Hear() {
    return base::Function([this](const base::Value& result) { heard += result.ToString() + " "; });
  }
};

}  // namespace kqtest
