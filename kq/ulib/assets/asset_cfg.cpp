/*
 * Reads the catalogue's text into records and derives bundle and variant names from paths. The
 * text is cut into lines, and each non-blank one becomes an AssetCfg whose constructor splits it
 * at the bars. The path functions all normalise through ValidatePath first, so either kind of
 * slash gives the same result.
 */
#include "kq/ulib/assets/asset_cfg.h"

#include <cctype>
#include <charconv>

#include "kq/text/text_util.h"
#include "platform/base/types/errors.h"

namespace kq::ulib {
namespace {

bool IsBlank(std::string_view line) {
  for (const char c : line) {
    // isspace is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the cast.
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string NameOfSegment(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // Other characters are dropped, not replaced: "my-ui.v2" goes on as "myuiv2".
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') kept += c;
  }
  return Util::ToUnderscoreCase(kept);
}

std::string_view LastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void AssetCfg::ParseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t bar = line.find('|', start);
    // After the last bar the count is huge and substr clamps it to the rest of the line. Empty
    // fields are kept, so "a||5" gives "a", "" and "5", and there is always a first field.
    fields.push_back(line.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  _name = std::string(fields[0]);
  _md5 = fields.size() > 1 ? std::string(fields[1]) : "";
  // Reset first, so that parsing a line without a size into a used record does not keep the old
  // one. "a|b" gives 0, whereas "a|b|" has an empty size and throws.
  _size = 0;
  if (fields.size() > 2) {
    const std::string_view text = fields[2];
    const char* end = text.data() + text.size();
    // from_chars takes a minus but no plus, so a leading plus is skipped here. It also stops
    // quietly at the first odd character, so the check below needs stop to be the end: "12 " is
    // refused.
    const auto [stop, error] =
        std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, _size);
    if (error != std::errc() || stop != end || text.empty()) {
      throw base::ArgumentError("the size \"" + std::string(text) +
                                "\" of the catalogue record \"" + std::string(line) +
                                "\" is not a 32-bit decimal integer");
    }
  }
}

namespace catalogue {

std::vector<std::shared_ptr<AssetCfg>> ParseAssetConfig(std::string_view text) {
  std::vector<std::shared_ptr<AssetCfg>> records;
  // If a line throws, the records gathered so far are lost with the local vector.
  ParseAssetConfig(text,
                   [&](std::shared_ptr<AssetCfg> record) { records.push_back(std::move(record)); });
  return records;
}

void ParseAssetConfig(std::string_view text,
                      const std::function<void(std::shared_ptr<AssetCfg>)>& take) {
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // With CRLF line ends the "\r" would otherwise join the last field and make its size invalid.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!IsBlank(line)) take(std::make_shared<AssetCfg>(line));
    start = end + 1;
  }
}

std::string ValidatePath(std::string_view path) {
  std::string normal;
  for (char c : path) {
    if (c == '\\') c = '/';
    // Dropping a separator at the front or after another one turns "//a//b/" into "a/b/"; the loop
    // below removes the last one.
    if (c == '/' && (normal.empty() || normal.back() == '/')) continue;
    normal += c;
  }
  while (!normal.empty() && normal.back() == '/') normal.pop_back();
  return normal;
}

int GetPathNest(std::string_view path) {
  const std::string normal = ValidatePath(path);
  int nest = 0;
  // Comparing i + 1 avoids subtracting from an unsigned size, which would wrap for an empty path.
  // "a/b/c" gives 2.
  for (size_t i = 0; i + 1 < normal.size(); ++i) nest += normal[i] == '/';
  return nest;
}

std::string PathToBundleName(std::string_view path) {
  const std::string normal = ValidatePath(path);
  // A view into normal, which must stay alive until the name is made. "ui/main@hd" is cut to
  // "main@hd", then to "main".
  std::string_view last = LastSegment(normal);
  if (const size_t at = last.rfind('@'); at != std::string_view::npos) last = last.substr(0, at);
  return NameOfSegment(last);
}

std::optional<std::string> PathToVariantName(std::string_view path) {
  const std::string normal = ValidatePath(path);
  const size_t at = normal.rfind('@');
  if (at == std::string::npos) return std::nullopt;
  // A path ending in "@" still returns a value, made from empty text; only a path without one
  // gives nullopt.
  return NameOfSegment(std::string_view(normal).substr(at + 1));
}

}  // namespace catalogue
}  // namespace kq::ulib
