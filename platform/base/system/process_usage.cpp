/*
 * Takes a snapshot of the process by searching the text of /proc/self/status and counting the
 * entries of /proc/self/fd.
 */
#include "platform/base/system/process_usage.h"

#include <dirent.h>

#include <fstream>
#include <string>

namespace base {
namespace {

// A "Name:  value ..." line of /proc/self/status.
long StatusField(const std::string& status, const std::string& name) {
  // The newline ties the name to the start of a line; the caller puts one before the text so that
  // the first line matches too.
  const size_t at = status.find("\n" + name + ":");
  if (at == std::string::npos) return -1;
  try {
    // Skips newline, name and colon. stol passes over blanks and stops at the unit: "VmRSS:   1234
    // kB" gives 1234.
    return std::stol(status.substr(at + name.size() + 2));
  } catch (const std::exception&) {
    return -1;
  }
}

// The entries of /proc/self/fd but the one that the listing itself opens.
int OpenDescriptors() {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return -1;
  int count = 0;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(folder);
  // With descriptors 0, 1 and 2 open, the listing counts four and this gives 3.
  return count - 1;
}

}  // namespace

ProcessUsage CurrentProcessUsage() {
  std::ifstream file("/proc/self/status");
  const std::string status =
      "\n" + std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  ProcessUsage usage;
  usage.residentKiB = StatusField(status, "VmRSS");
  usage.threads = static_cast<int>(StatusField(status, "Threads"));
  usage.descriptors = OpenDescriptors();
  return usage;
}

}  // namespace base
