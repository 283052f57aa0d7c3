// Folder helpers for the patch manager and the scripts. Unlike FileEx they let the platform's
// errors reach the caller, but a missing source is still no failure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class DirectoryEx {
 public:
  static bool Exists(const std::string& path);
  // With every missing parent.
  static void CreateDirectory(const std::string& path);

  // Both replace the target with the source. A missing source, or a target that is the source
  // itself, changes nothing; a folder inside the other is an ArgumentError before anything is
  // deleted, since replacing the target would destroy the source.
  static void Copy(const std::string& source, const std::string& target, bool recursive);
  static void Move(const std::string& source, const std::string& target);

  // Empties a folder that exists and keeps it.
  static void Clear(const std::string& path);
  static void CreateNewDirectory(const std::string& path);
  static void Delete(const std::string& path);

  // Full paths of what lies directly inside, sorted. "*" stands for any run of characters and "?"
  // for one. A folder that does not exist throws.
  static std::vector<std::string> GetFiles(const std::string& path,
                                           const std::string& pattern = "*");
  static std::vector<std::string> GetDirectories(const std::string& path,
                                                 const std::string& pattern = "*");

  // Whether a file name fits a pattern of the kind above, in its case.
  static bool Matches(std::string_view name, std::string_view pattern);
  // How two paths lie once ".", ".." and links are resolved.
  enum class Overlap { None, Same, Nested };
  static Overlap OverlapOf(const std::string& a, const std::string& b);
};

}  // namespace Framework
