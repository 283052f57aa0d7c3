// What the two index fuzzers share: a scratch folder on a memory file system, a quiet kq, and a
// folder laid out with the fuzzed index and a file for every key it seems to name.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "kq/core/util.h"
#include "kq/log/logging.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"

namespace index_fuzzing {

inline const std::string& Root() {
  static const std::string root = [] {
    kq::Util::Init();
    kq::Util::LoggerLevel(kq::LoggerLevel::NONE);
    const char* shm = base::files::IsFolder("/dev/shm") ? "/dev/shm" : "/tmp";
    return std::string(shm) + "/kq-index-fuzz-" + std::to_string(::getpid());
  }();
  return root;
}

// `fileName` turns a key into the name of its data file.
template <class FileName>
void LayOut(const std::string& folder, const std::string& indexName, std::string_view index,
            FileName fileName) {
  namespace files = base::files;
  files::Remove(Root());
  files::CreateFolders(folder);
  files::Write(base::paths::Join(folder, indexName), index);
  for (const std::string& line : base::Split(index, '\n')) {
    const std::string name = fileName(line.substr(0, line.find('|')));
    if (base::paths::IsPlainName(name)) files::Write(base::paths::Join(folder, name), "data");
  }
}

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace index_fuzzing
