#include "platform/base/system/process_usage.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "tests/support/process_test.h"

namespace {

using ProcessUsageTest = ProcessTest;

// Each figure follows what the process takes; descriptors also what it gives back.
TEST_F(ProcessUsageTest, ItCountsDescriptorsThreadsAndResidentMemory) {
  const base::ProcessUsage before = base::CurrentProcessUsage();
  EXPECT_GT(before.residentKiB, 0);
  EXPECT_GE(before.threads, 1);
  EXPECT_GE(before.descriptors, 3);  // the standard three at least

  const int first = open("/dev/null", O_RDONLY), second = open("/dev/null", O_RDONLY);
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  std::thread thread([&] {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return done; });
  });
  constexpr size_t kBytes = 64 << 20;
  auto block = std::make_unique<char[]>(kBytes);
  // Touched, so that it is resident, and read back, so that it is not optimised away.
  std::memset(block.get(), 1, kBytes);
  EXPECT_EQ(*static_cast<volatile char*>(&block[kBytes / 2]), 1);

  const base::ProcessUsage during = base::CurrentProcessUsage();
  EXPECT_EQ(during.descriptors, before.descriptors + 2);
  EXPECT_EQ(during.threads, before.threads + 1);
  EXPECT_GE(during.residentKiB, before.residentKiB + 60L * 1024);

  {
    std::lock_guard lock(mutex);
    done = true;
  }
  wake.notify_one();
  thread.join();
  close(first);
  close(second);
  const base::ProcessUsage after = base::CurrentProcessUsage();
  EXPECT_EQ(after.descriptors, before.descriptors);
}

}  // namespace
