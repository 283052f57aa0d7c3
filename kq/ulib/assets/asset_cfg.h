// One record of the display library's catalogue: a line "name|hash|size" that names a
// configuration file or a bundle file, whose file name carries the content hash.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types/object.h"

namespace kq::ulib {

class AssetCfg : public base::Object {
 public:
  AssetCfg() = default;
  explicit AssetCfg(std::string_view line) { ParseLine(line); }

  // Fields after the third are ignored; a size that is not a decimal 32-bit integer throws.
  void ParseLine(std::string_view line);

  const std::string& Name() const { return _name; }
  const std::string& MD5() const { return _md5; }
  int32_t Size() const { return _size; }
  std::string ConfigName() const { return _name + "_" + _md5 + ".txt"; }
  std::string BundleName() const { return _name + "_" + _md5; }

 private:
  std::string _name;
  std::string _md5;
  int32_t _size = 0;
};

namespace catalogue {

// The records of the text's non-blank lines, in order. The lines are used untrimmed.
std::vector<std::shared_ptr<AssetCfg>> ParseAssetConfig(std::string_view text);
// The same, handing each record on as soon as it is read, so that a bad line keeps the ones
// before it.
void ParseAssetConfig(std::string_view text,
                      const std::function<void(std::shared_ptr<AssetCfg>)>& take);

// Backslashes become "/", repeated separators collapse, leading and trailing ones go.
std::string ValidatePath(std::string_view path);
// The number of "/" in the normalised path, not counting a last character.
int GetPathNest(std::string_view path);
// The last segment cut before its last "@", reduced to letters, digits and "_", in underscore
// case.
std::string PathToBundleName(std::string_view path);
// The text after the last "@" of the normalised path treated the same way; none without an "@".
std::optional<std::string> PathToVariantName(std::string_view path);

}  // namespace catalogue
}  // namespace kq::ulib
