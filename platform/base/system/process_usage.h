// What the running process holds of the machine, as the kernel counts it: for reports that show
// whether a long run levels off or keeps growing.
#pragma once

namespace base {

struct ProcessUsage {
  long residentKiB = 0;  // memory in RAM, shared pages included
  int threads = 0;
  int descriptors = 0;  // open files, sockets and pipes
};

// Read from /proc/self; a figure that cannot be read is -1.
ProcessUsage CurrentProcessUsage();

}  // namespace base
