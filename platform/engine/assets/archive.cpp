/*
 * Reads and writes a bundle's zip through libzip. Both ways of opening fill an Inside and list its
 * directory once, so the label, comment and names are plain fields afterwards, while Read goes
 * back to the zip itself under a mutex. Failures of libzip come out as a FileError that begins
 * with the label or path. Write builds the zip beside its target and moves it into place only
 * after it has closed without an error.
 */
#include "platform/engine/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

#include "platform/base/system/files.h"

namespace engine {
namespace {

using base::FileError;

// 1 January 2000, as far from the epoch as a zip's MS-DOS time stamp needs.
constexpr time_t kFixedTime = 946684800;

// Copies the text before zip_error_fini, which may free the string that zip_error_strerror gave.
// The error is used up by the call.
std::string ErrorText(zip_error_t& error) {
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

struct Archive::Inside {
  std::string label;
  base::Bytes bytes;  // what a bundle from memory reads
  zip_t* zip = nullptr;
  std::string comment;
  std::vector<std::string> names;
  // Runs parallel to `names` and holds the zip's own index of each. Folders are in neither, so the
  // two numberings differ: for a zip of "a/" and "a/x.png", names[0] is "a/x.png" and indices[0]
  // is 1.
  std::vector<zip_uint64_t> indices;
  mutable std::mutex mutex;  // a zip_t is for one thread at a time

  ~Inside() {
    // This body runs before the members are destroyed, so `bytes` still exists while libzip lets
    // go of it. After a failed open `zip` is null.
    if (zip) zip_discard(zip);
  }

  void ReadDirectory() {
    int length = 0;
    if (const char* text = zip_get_archive_comment(zip, &length, ZIP_FL_ENC_RAW)) {
      comment.assign(text, length);
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* name = zip_get_name(zip, i, ZIP_FL_ENC_GUESS);
      if (!name || std::string_view(name).ends_with('/')) continue;  // a folder
      names.emplace_back(name);
      indices.push_back(i);
    }
  }
};

Archive::Archive(std::unique_ptr<Inside> inside) : _inside(std::move(inside)) {}
Archive::~Archive() = default;

std::unique_ptr<Archive> Archive::OpenFile(const std::string& path) {
  auto inside = std::make_unique<Inside>();
  inside->label = path;
  int code = 0;
  inside->zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!inside->zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    throw FileError(path + ": " + ErrorText(error));
  }
  inside->ReadDirectory();
  return std::unique_ptr<Archive>(new Archive(std::move(inside)));
}

std::unique_ptr<Archive> Archive::OpenBytes(base::Bytes bytes, const std::string& label) {
  auto inside = std::make_unique<Inside>();
  inside->label = label;
  // The bytes must be in place first: the source made below points into them without a copy, so
  // they have to live as long as the zip.
  inside->bytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source =
      zip_source_buffer_create(inside->bytes.data(), inside->bytes.size(), 0, &error);
  if (source) inside->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!inside->zip) {
    // The zip takes over the source only when it opens; until then it has to be freed here.
    if (source) zip_source_free(source);
    throw FileError(label + ": " + ErrorText(error));
  }
  zip_error_fini(&error);
  inside->ReadDirectory();
  return std::unique_ptr<Archive>(new Archive(std::move(inside)));
}

const std::string& Archive::Label() const { return _inside->label; }
const std::string& Archive::Comment() const { return _inside->comment; }
const std::vector<std::string>& Archive::Names() const { return _inside->names; }

base::Bytes Archive::Read(size_t index) const {
  // at() throws for an index out of range, which also covers the unchecked indexing of `indices`
  // below, as both have the same length.
  const std::string& name = _inside->names.at(index);
  std::lock_guard lock(_inside->mutex);
  zip_stat_t stat;
  zip_file_t* file = nullptr;
  const zip_uint64_t entry = _inside->indices[index];
  if (zip_stat_index(_inside->zip, entry, 0, &stat) == 0) {
    file = zip_fopen_index(_inside->zip, entry, 0);
  }
  if (!file) {
    throw FileError(_inside->label + ": " + name + ": " + zip_strerror(_inside->zip));
  }
  base::Bytes bytes(stat.size, '\0');
  // The checksum is verified as the last byte is read.
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  const bool whole =
      read == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, nullptr, 0) == 0;
  // The text belongs to the open file, so it is copied before zip_fclose.
  const std::string error = whole ? "" : zip_file_strerror(file);
  zip_fclose(file);
  if (!whole) throw FileError(_inside->label + ": " + name + ": " + error);
  return bytes;
}

void Archive::Write(const std::string& path, const std::string& comment,
                    std::vector<Entry> entries) {
  std::ranges::sort(entries, {}, &Entry::name);
  const std::string temporary = path + ".part";
  int code = 0;
  zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    throw FileError(path + ": " + ErrorText(error));
  }
  // Never returns. The text is taken before the discard, which frees the zip that holds it, and
  // the partial file is removed, so whatever was at `path` stays as it was.
  auto fail = [&] {
    const std::string text = zip_strerror(zip);
    zip_discard(zip);
    base::files::Remove(temporary);
    throw FileError(path + ": " + text);
  };
  for (const Entry& entry : entries) {
    // The source only points at the entry's bytes, and they are read as late as zip_close, so
    // `entries` must not change or go before then.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      fail();
    }
    if (zip_file_set_mtime(zip, index, kFixedTime, 0) != 0 ||
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0) {
      fail();
    }
  }
  if (zip_set_archive_comment(zip, comment.data(), static_cast<zip_uint16_t>(comment.size())) != 0)
    fail();
  // Compressing and writing happen here. A failed close leaves the zip open, so fail() can still
  // read its error and discard it.
  if (zip_close(zip) != 0) fail();
  base::files::Move(temporary, path);
}

}  // namespace engine
