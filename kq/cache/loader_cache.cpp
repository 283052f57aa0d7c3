/*
 * Builds cache entries from a new download or from an index line, and derives the file name from
 * the address alone, so the index need not store it.
 */
#include "kq/cache/loader_cache.h"

#include "kq/core/index_file.h"
#include "kq/crypto/hash_util.h"
#include "kq/text/text_util.h"

namespace kq {

// FileName is computed from the member, since the parameter has been moved from; this needs URL to
// be declared before FileName.
LoaderCache::LoaderCache(std::string url, int64_t size)
    : URL(std::move(url)),
      FileName(FileNameOf(URL)),
      Size(size),
      Timestamp(static_cast<int64_t>(Util::Timestamp())) {}

LoaderCache::LoaderCache(std::string_view line) {
  IndexLine fields = IndexLine::Parse(line);
  URL = std::move(fields.key);
  FileName = FileNameOf(URL);
  Size = fields.size;
  Timestamp = fields.timestamp;
}

// A change to this rule orphans existing caches: at the next open the entries no longer find their
// files.
std::string LoaderCache::FileNameOf(std::string_view url) {
  std::string_view path = url;
  if (const size_t query = url.find(QUESTION); query != url.npos && query > 0) {
    path = url.substr(0, query);
  }
  std::string_view stem = path.substr(path.rfind('/') + 1);
  // Only the last extension goes: "a.tar.gz" gives "a.tar".
  if (const size_t point = stem.rfind('.'); point != stem.npos) stem = stem.substr(0, point);
  std::string name = std::string(stem) + FILENAME_SEPARATOR + Util::MD532(std::string(url));
  if (name.size() >= 256) {
    // A file name has at most 255 bytes; the cut must not fall inside a character.
    size_t from = name.size() - 255;
    while (from < name.size() && (static_cast<unsigned char>(name[from]) & 0xC0) == 0x80) ++from;
    name.erase(0, from);
  }
  return name;
}

std::string LoaderCache::ToString() const { return IndexLine{URL, Size, Timestamp}.ToString(); }

}  // namespace kq
