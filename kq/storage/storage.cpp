#include "kq/storage/storage.h"

#include "kq/core/index_file.h"
#include "kq/crypto/hash_util.h"
#include "kq/text/text_util.h"

namespace kq {

Storage::Storage(std::string name, int64_t size)
    : Name(std::move(name)),
      FileName(Util::MD532(Name)),
      Size(size),
      Timestamp(static_cast<int64_t>(Util::Timestamp())) {}

Storage::Storage(std::string_view line) {
  IndexLine fields = IndexLine::Parse(line);
  Name = std::move(fields.key);
  FileName = Util::MD532(Name);
  Size = fields.size;
  Timestamp = fields.timestamp;
}

std::string Storage::ToString() const { return IndexLine{Name, Size, Timestamp}.ToString(); }

}  // namespace kq
