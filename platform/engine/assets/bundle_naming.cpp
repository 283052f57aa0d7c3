/*
 * Derives bundle names from asset paths: the path is split at "/", and the parts that matter are
 * joined with "_" in lower case. BundleNameOfFile and BundleNameOfFolder only adjust the path and
 * leave the rules to BundleNameOfPath. Signing puts a text in front of the extension, and
 * unsigning cuts it out again.
 */
#include "platform/engine/assets/bundle_naming.h"

#include <vector>

#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"

namespace engine::naming {
namespace {

std::string Joined(const std::vector<std::string>& parts, size_t count) {
  return base::ToLower(
      base::Join({parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(count)}, "_"));
}

// Everything from the last "." on; nothing when the name has none.
size_t ExtensionStart(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == name.npos ? name.size() : dot;
}

}  // namespace

std::string BundleNameOfPath(std::string_view path) {
  if (!base::Contains(path, "/")) return std::string(path);
  std::vector<std::string> parts = base::Split(path, '/');
  // The last part counts too, so "Atlas/UI/Common" gives "atlas_ui_common".
  if (path.starts_with(kAtlasFolder)) return Joined(parts, parts.size());
  if (path.starts_with(kVariantsFolder)) {
    if (parts.size() < 4) {
      throw base::ArgumentError("the variant path \"" + std::string(path) +
                                "\" needs a group, a variant and a file");
    }
    // Copied before the erase below removes it. "Variants/UI/English/Lobby/Title.png" loses its
    // file and "English", which leaves "variants_ui_lobby" and then ".english".
    const std::string variant = parts[2];
    parts.pop_back();
    parts.erase(parts.begin() + 2);
    return Joined(parts, parts.size()) + "." + base::ToLower(variant);
  }
  // "Remote/A/B/C/x.png" has five parts and gives "remote_a_b". With four parts or fewer the plain
  // folder rule already keeps at most three.
  if (path.starts_with(kRemoteFolder) && parts.size() > 4) return Joined(parts, 3);
  return Joined(parts, parts.size() - 1);
}

std::string BundleNameOfFile(std::string_view path) {
  if (!path.starts_with(kAtlasFolder)) return BundleNameOfPath(path);
  const size_t dot = path.rfind('.'), slash = path.rfind('/');
  // A dot counts only after the last slash; otherwise "Atlas/v1.2/Common" would be cut inside a
  // folder name.
  const bool extended = dot != path.npos && (slash == path.npos || dot > slash);
  return BundleNameOfPath(extended ? path.substr(0, dot) : path);
}

std::string BundleNameOfFolder(std::string_view folder) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  return BundleNameOfPath(path + "Any");
}

std::string AssetNameOfPath(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
  return std::string(path.substr(path.rfind('/') + 1));
}

std::string SignedFileName(std::string_view fileName, std::string_view sign) {
  const size_t extension = ExtensionStart(fileName);
  return std::string(fileName.substr(0, extension)) + "-" + std::string(sign) +
         std::string(fileName.substr(extension));
}

std::string UnsignedFileName(std::string_view signedName) {
  const size_t extension = ExtensionStart(signedName);
  const std::string_view stem = signedName.substr(0, extension);
  // Cuts at the first "-", so a sign may itself hold more of them: "ui-a-b.english" gives
  // "ui.english". Without a "-" the stem stays whole.
  return std::string(stem.substr(0, stem.find('-'))) + std::string(signedName.substr(extension));
}

}  // namespace engine::naming
