/*
 * Works on single files and checks that they exist first, so that a missing one gives a default or
 * does nothing. The write methods all end in GuardedWrite, which logs failures; the overload that
 * takes an encoding passes its text through Encode before that. Copy and Move ask DirectoryEx
 * whether both paths are the same before they touch anything. No state is kept between calls.
 */
#include "runtime/util/file_ex.h"

#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"
#include "runtime/host/debug.h"
#include "runtime/util/directory_ex.h"

namespace Framework {
namespace {

using namespace base;

// A rename cannot cross file systems; a copy can.
void MoveFile(const std::string& source, const std::string& target) {
  try {
    files::Move(source, target);
  } catch (const FileError&) {
    // With the source gone a copy has nothing to work from, so the rename's own error goes on to
    // the caller.
    if (!files::IsFile(source)) throw;
    files::Copy(source, target);
    // Removed last, so a copy that throws leaves the source in place.
    files::Remove(source);
  }
}

void GuardedWrite(const std::string& path, std::string_view bytes) {
  const std::string folder = paths::Folder(path);
  // A bare file name has no folder part, and then there is nothing to create.
  if (!folder.empty() && !files::IsFolder(folder)) {
    try {
      files::CreateFolders(folder);
    } catch (const std::exception& error) {
      // The write is still tried after this, so one bad path can log two errors.
      Debug::LogError(std::string("Cannot create the folder of a file: ") + error.what());
    }
  }
  try {
    files::Write(path, bytes);
  } catch (const std::exception& error) {
    Debug::LogError(std::string("Cannot write a file: ") + error.what());
  }
}

// Appends the bytes of one unsigned unit in the order asked for. The 16-bit unit 0x20AC becomes AC
// 20 in little-endian order and 20 AC in big-endian order; the cast keeps the lowest eight bits of
// each shifted value.
template <class Unit>
void AppendUnit(Bytes& bytes, Unit unit, bool bigEndian) {
  for (size_t i = 0; i < sizeof unit; ++i) {
    const size_t shift = 8 * (bigEndian ? sizeof unit - 1 - i : i);
    bytes.push_back(static_cast<char>(unit >> shift));
  }
}

}  // namespace

bool FileEx::Exists(const std::string& path) { return files::IsFile(path); }

std::string FileEx::ReadAllText(const std::string& path) {
  return files::IsFile(path) ? std::string(files::Read(path)) : std::string();
}

// Unlike ReadAllText, this lets the caller tell a missing file, which gives no value, from an
// empty one, which gives zero bytes.
std::optional<Bytes> FileEx::ReadAllBytes(const std::string& path) {
  if (!files::IsFile(path)) return std::nullopt;
  return files::Read(path);
}

int64_t FileEx::GetFileSize(const std::string& path) {
  return files::IsFile(path) ? static_cast<int64_t>(files::Size(path)) : 0;
}

void FileEx::Copy(const std::string& source, const std::string& target) {
  if (!files::IsFile(source) ||
      DirectoryEx::OverlapOf(source, target) == DirectoryEx::Overlap::Same) {
    return;
  }
  files::Copy(source, target);
}

void FileEx::Move(const std::string& source, const std::string& target) {
  // Equal paths must stop here: the fallback in MoveFile copies and then removes the source, which
  // would delete the only file.
  if (!files::IsFile(source) ||
      DirectoryEx::OverlapOf(source, target) == DirectoryEx::Overlap::Same) {
    return;
  }
  MoveFile(source, target);
}

void FileEx::Delete(const std::string& path) {
  // A path that names a folder is left alone.
  if (files::IsFile(path)) files::Remove(path);
}

void FileEx::WriteAllText(const std::string& path, const std::string& text, TextEncoding encoding,
                          bool) {
  GuardedWrite(path, Encode(text, encoding));
}

// Writes the bytes of the text as they stand, without the ToValidUtf8 step that the other overload
// applies for UTF8.
void FileEx::WriteAllText(const std::string& path, const std::string& text, bool) {
  GuardedWrite(path, text);
}

void FileEx::WriteAllBytes(const std::string& path, const Bytes& bytes, bool) {
  GuardedWrite(path, bytes);
}

DateTime FileEx::GetLastWriteTime(const std::string& path) {
  if (!files::IsFile(path)) return Clock::LocalNow();
  // In the offset of that day, which daylight saving time may make another than today's.
  const DateTime written = files::LastWriteTime(path);
  return written.InZone(Clock::ZoneOffsetMinutesAt(written));
}

// UTF8 needs no conversion and leaves early. The other encodings work on decoded code points,
// because one character may take several bytes in the input and two units in the output.
Bytes FileEx::Encode(const std::string& text, TextEncoding encoding) {
  if (encoding == TextEncoding::UTF8) return Bytes(ToValidUtf8(text));
  const std::u32string points = DecodeUtf8(text);
  const bool big = encoding == TextEncoding::BigEndianUnicode;
  Bytes bytes;
  for (const char32_t point : points) {
    switch (encoding) {
      case TextEncoding::ASCII:
        // The replacement is made per code point, so a two-byte character such as "é" becomes a
        // single "?".
        bytes.push_back(point < 0x80 ? static_cast<char>(point) : '?');
        break;
      case TextEncoding::UTF32:
        AppendUnit(bytes, static_cast<uint32_t>(point), false);
        break;
      // Covers Unicode and BigEndianUnicode, both UTF-16, which differ only in the byte order held
      // in big.
      default:
        if (point < 0x10000) {
          AppendUnit(bytes, static_cast<uint16_t>(point), big);
        } else {  // a surrogate pair
          // For U+1F600 the remainder is 0xF600: its upper part 0x3D gives the unit D83D and its
          // lower ten bits 0x200 give DE00. The high unit must come first in either byte order.
          AppendUnit(bytes, static_cast<uint16_t>(0xD800 + ((point - 0x10000) >> 10)), big);
          AppendUnit(bytes, static_cast<uint16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)), big);
        }
    }
  }
  return bytes;
}

}  // namespace Framework
