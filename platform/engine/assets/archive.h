// The zip file that holds a bundle, read from a file or from bytes. Reading is safe on any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/data/bytes.h"

namespace engine {

class Archive {
 public:
  // A missing, unreadable or damaged file throws a FileError that begins with `label`.
  static std::unique_ptr<Archive> OpenFile(const std::string& path);
  static std::unique_ptr<Archive> OpenBytes(base::Bytes bytes, const std::string& label);
  ~Archive();

  const std::string& Label() const;
  const std::string& Comment() const;
  const std::vector<std::string>& Names() const;  // of the files, in the archive's order
  base::Bytes Read(size_t index) const;

  struct Entry {
    std::string name;
    std::string bytes;
  };
  // The same entries give the same file, byte for byte: they are sorted by name, compressed alike
  // and carry one fixed time stamp. Written under a temporary name, then renamed.
  static void Write(const std::string& path, const std::string& comment,
                    std::vector<Entry> entries);

 private:
  struct Inside;
  explicit Archive(std::unique_ptr<Inside> inside);

  std::unique_ptr<Inside> _inside;
};

}  // namespace engine
