/*
 * Puts the file, folder, text and general helpers into the script type registry under names that
 * begin with "Framework.". DescribeUtil is the entry point and runs two private functions, one for
 * files and folders and one for the rest. Each static is a script name with a function pointer; a
 * Names call names the parameters of the entry just before it, so the two must stay together when
 * entries move. A braced list after the pointer gives defaults for the last parameters. The two
 * address lookups are wrapped in lambdas, because they return tasks and scripts get an object to
 * poll instead.
 */
#include "runtime/util/util_bindings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/sprite.h"
#include "runtime/util/address_lookup.h"
#include "runtime/util/directory_ex.h"
#include "runtime/util/file_ex.h"
#include "runtime/util/string_extensions.h"
#include "runtime/util/utility.h"

namespace Framework {
namespace {

void DescribeFiles(base::Registry& types) {
  // Stands ahead of FileEx, whose encoded WriteAllText takes this type. The strings are what
  // scripts write, so renaming one breaks scripts even though the C++ still compiles.
  types.Enum<TextEncoding>("Framework.TextEncoding",
                           {{"UTF8", TextEncoding::UTF8},
                            {"ASCII", TextEncoding::ASCII},
                            {"Unicode", TextEncoding::Unicode},
                            {"BigEndianUnicode", TextEncoding::BigEndianUnicode},
                            {"UTF32", TextEncoding::UTF32}});
  using WriteText = void (*)(const std::string&, const std::string&, bool);
  using WriteEncoded = void (*)(const std::string&, const std::string&, TextEncoding, bool);
  // WriteAllText is overloaded, so its bare address names no single function; the casts to the two
  // aliases pick one each, and an alias must change along with its signature. Only the plain form
  // has a default: (path, text) alone reaches it with the flag false, while a call that names an
  // encoding must give the flag as well.
  types.Statics("Framework.FileEx")
      .Static("Exists", &FileEx::Exists)
      .Names("path")
      .Static("ReadAllText", &FileEx::ReadAllText)
      .Names("path")
      .Static("ReadAllBytes", &FileEx::ReadAllBytes)
      .Names("path")
      .Static("GetFileSize", &FileEx::GetFileSize)
      .Names("path")
      .Static("Copy", &FileEx::Copy)
      .Names("source, target")
      .Static("Move", &FileEx::Move)
      .Names("source, target")
      .Static("Delete", &FileEx::Delete)
      .Names("path")
      .Static("WriteAllText", static_cast<WriteText>(&FileEx::WriteAllText), {false})
      .Names("path, text, setNoBackupFlagOnIOS")
      .Static("WriteAllText", static_cast<WriteEncoded>(&FileEx::WriteAllText))
      .Names("path, text, encoding, setNoBackupFlagOnIOS")
      .Static("WriteAllBytes", &FileEx::WriteAllBytes, {false})
      .Names("path, bytes, setNoBackupFlagOnIOS")
      .Static("GetLastWriteTime", &FileEx::GetLastWriteTime)
      .Names("path");
  // GetFiles and GetDirectories can be called with the path alone, as the pattern is then "*".
  // Copy has no default, so scripts must say whether it is recursive.
  types.Statics("Framework.DirectoryEx")
      .Static("Exists", &DirectoryEx::Exists)
      .Names("path")
      .Static("CreateDirectory", &DirectoryEx::CreateDirectory)
      .Names("path")
      .Static("Copy", &DirectoryEx::Copy)
      .Names("source, target, recursive")
      .Static("Move", &DirectoryEx::Move)
      .Names("source, target")
      .Static("Clear", &DirectoryEx::Clear)
      .Names("path")
      .Static("CreateNewDirectory", &DirectoryEx::CreateNewDirectory)
      .Names("path")
      .Static("Delete", &DirectoryEx::Delete)
      .Names("path")
      .Static("GetFiles", &DirectoryEx::GetFiles, {"*"})
      .Names("path, pattern")
      .Static("GetDirectories", &DirectoryEx::GetDirectories, {"*"})
      .Names("path, pattern");
}

void DescribeUtility(base::Registry& types) {
  using Hex = std::string (*)(const std::optional<base::Bytes>&);
  using HexRange = std::string (*)(const std::optional<base::Bytes>&, int, int);
  // With the defaults, MD5File(file) gives the full digest, and SaveTexture2D without an extension
  // goes by the path's own. The casts choose between the two overloads of ByteArrayToHexString, as
  // for WriteAllText.
  types.Statics("Framework.Utility")
      .Static("GetStreamingAssetsURL", &Utility::GetStreamingAssetsURL)
      .Static("GetPersistentDataURL", &Utility::GetPersistentDataURL)
      .Static("GetPlatformFolder", &Utility::GetPlatformFolder)
      .Names("platform")
      .Static("GetNowTimestamp", &Utility::GetNowTimestamp)
      .Static("ConvertUTCDateTimeToMillisecond", &Utility::ConvertUTCDateTimeToMillisecond)
      .Names("utcTime")
      .Static("ConvertUTCDateTimeToSecond", &Utility::ConvertUTCDateTimeToSecond)
      .Names("utcTime")
      .Static("DeleteSavedFile", &Utility::DeleteSavedFile)
      .Names("filePath")
      .Static("DeleteUnusedFiles", &Utility::DeleteUnusedFiles)
      .Names("folderPath, usingFileNames")
      .Static("DeleteExpiredFile", &Utility::DeleteExpiredFile)
      .Names("folderPath, expireSeconds")
      .Static("DelayCall", &Utility::DelayCall)
      .Names("action: fun(), delay")
      .Static("ReadFileLuaByte", &Utility::ReadFileLuaByte)
      .Names("filePath")
      .Static("EncodeUTF8String", &Utility::EncodeUTF8String)
      .Names("bytes")
      .Static("EncodeBase64", &Utility::EncodeBase64)
      .Names("bytes")
      .Static("DecodeBase64", &Utility::DecodeBase64)
      .Names("text")
      .Static("AesEncrypt", &Utility::AesEncrypt)
      .Names("value, password")
      .Static("AesDecrypt", &Utility::AesDecrypt)
      .Names("value, password")
      .Static("MD5File", &Utility::MD5File, {false})
      .Names("file, shorten")
      .Static("GetGUID", &Utility::GetGUID)
      .Static("Vibrate", &Utility::Vibrate)
      .Static("ByteArrayToHexString", static_cast<Hex>(&Utility::ByteArrayToHexString))
      .Names("bytes")
      .Static("ByteArrayToHexString", static_cast<HexRange>(&Utility::ByteArrayToHexString))
      .Names("bytes, startIndex, length")
      .Static("SaveTexture2D", &Utility::SaveTexture2D, {""})
      .Names("path, texture2D, extension")
      .Static("ParseEndPoint", &Utility::ParseEndPoint)
      .Names("endPoint")
      // Scripts wait for the lookup with Engine.WaitFor and then read its address.
      .Static(
          "ParseIPAddress",
          [](const std::string& ip) { return AddressLookup::Follow(Utility::ParseIPAddress(ip)); })
      .Names("ip")
      .Static("ParseDNS",
              [](const std::string& domain) {
                // Follow turns the running task into an AddressLookup, the type registered below,
                // so the script gets its object back without waiting for the DNS answer.
                return AddressLookup::Follow(Utility::ParseDNS(domain));
              })
      .Names("domain");
  // Several files add to the one table.
  types.Statics("Framework.Utility")
      .Static("GetAtlasSprites", &Utility::GetAtlasSprites)
      .Names("atlas");
  // Both are properties, so scripts read them without calling. The address is meant to be read
  // once isDone is true.
  types.Class<AddressLookup>("Framework.AddressLookup")
      .Property("isDone", &AddressLookup::IsDone)
      .Property("address", &AddressLookup::Address);
  types.Statics("Framework.StringExtensions")
      .Static("ToLowerENUS", &StringExtensions::ToLowerENUS)
      .Names("text")
      .Static("ToUpperENUS", &StringExtensions::ToUpperENUS)
      .Names("text");
}

}  // namespace

// A new group of helpers has to be called from here to reach the scripts, since the functions
// above are private to this file.
void DescribeUtil(base::Registry& types) {
  DescribeFiles(types);
  DescribeUtility(types);
}

}  // namespace Framework
