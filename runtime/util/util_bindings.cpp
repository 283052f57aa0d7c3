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
  types.Enum<TextEncoding>("Framework.TextEncoding",
                           {{"UTF8", TextEncoding::UTF8},
                            {"ASCII", TextEncoding::ASCII},
                            {"Unicode", TextEncoding::Unicode},
                            {"BigEndianUnicode", TextEncoding::BigEndianUnicode},
                            {"UTF32", TextEncoding::UTF32}});
  using WriteText = void (*)(const std::string&, const std::string&, bool);
  using WriteEncoded = void (*)(const std::string&, const std::string&, TextEncoding, bool);
  types.Statics("Framework.FileEx")
      .Static("Exists", &FileEx::Exists)
      .Static("ReadAllText", &FileEx::ReadAllText)
      .Static("ReadAllBytes", &FileEx::ReadAllBytes)
      .Static("GetFileSize", &FileEx::GetFileSize)
      .Static("Copy", &FileEx::Copy)
      .Static("Move", &FileEx::Move)
      .Static("Delete", &FileEx::Delete)
      .Static("WriteAllText", static_cast<WriteText>(&FileEx::WriteAllText), {false})
      .Static("WriteAllText", static_cast<WriteEncoded>(&FileEx::WriteAllText))
      .Static("WriteAllBytes", &FileEx::WriteAllBytes, {false})
      .Static("GetLastWriteTime", &FileEx::GetLastWriteTime);
  types.Statics("Framework.DirectoryEx")
      .Static("Exists", &DirectoryEx::Exists)
      .Static("CreateDirectory", &DirectoryEx::CreateDirectory)
      .Static("Copy", &DirectoryEx::Copy)
      .Static("Move", &DirectoryEx::Move)
      .Static("Clear", &DirectoryEx::Clear)
      .Static("CreateNewDirectory", &DirectoryEx::CreateNewDirectory)
      .Static("Delete", &DirectoryEx::Delete)
      .Static("GetFiles", &DirectoryEx::GetFiles, {"*"})
      .Static("GetDirectories", &DirectoryEx::GetDirectories, {"*"});
}

void DescribeUtility(base::Registry& types) {
  using Hex = std::string (*)(const std::optional<base::Bytes>&);
  using HexRange = std::string (*)(const std::optional<base::Bytes>&, int, int);
  types.Statics("Framework.Utility")
      .Static("GetStreamingAssetsURL", &Utility::GetStreamingAssetsURL)
      .Static("GetPersistentDataURL", &Utility::GetPersistentDataURL)
      .Static("GetPlatformFolder", &Utility::GetPlatformFolder)
      .Static("GetNowTimestamp", &Utility::GetNowTimestamp)
      .Static("ConvertUTCDateTimeToMillisecond", &Utility::ConvertUTCDateTimeToMillisecond)
      .Static("ConvertUTCDateTimeToSecond", &Utility::ConvertUTCDateTimeToSecond)
      .Static("DeleteSavedFile", &Utility::DeleteSavedFile)
      .Static("DeleteUnusedFiles", &Utility::DeleteUnusedFiles)
      .Static("DeleteExpiredFile", &Utility::DeleteExpiredFile)
      .Static("DelayCall", &Utility::DelayCall)
      .Static("ReadFileLuaByte", &Utility::ReadFileLuaByte)
      .Static("EncodeUTF8String", &Utility::EncodeUTF8String)
      .Static("EncodeBase64", &Utility::EncodeBase64)
      .Static("DecodeBase64", &Utility::DecodeBase64)
      .Static("AesEncrypt", &Utility::AesEncrypt)
      .Static("AesDecrypt", &Utility::AesDecrypt)
      .Static("MD5File", &Utility::MD5File, {false})
      .Static("GetGUID", &Utility::GetGUID)
      .Static("Vibrate", &Utility::Vibrate)
      .Static("ByteArrayToHexString", static_cast<Hex>(&Utility::ByteArrayToHexString))
      .Static("ByteArrayToHexString", static_cast<HexRange>(&Utility::ByteArrayToHexString))
      .Static("SaveTexture2D", &Utility::SaveTexture2D, {""})
      .Static("ParseEndPoint", &Utility::ParseEndPoint)
      // Scripts wait for the lookup with Engine.WaitFor and then read its address.
      .Static(
          "ParseIPAddress",
          [](const std::string& ip) { return AddressLookup::Follow(Utility::ParseIPAddress(ip)); })
      .Static("ParseDNS", [](const std::string& domain) {
        return AddressLookup::Follow(Utility::ParseDNS(domain));
      });
  // Several files add to the one table.
  types.Statics("Framework.Utility").Static("GetAtlasSprites", &Utility::GetAtlasSprites);
  types.Class<AddressLookup>("Framework.AddressLookup")
      .Property("isDone", &AddressLookup::IsDone)
      .Property("address", &AddressLookup::Address);
  types.Statics("Framework.StringExtensions")
      .Static("ToLowerENUS", &StringExtensions::ToLowerENUS)
      .Static("ToUpperENUS", &StringExtensions::ToUpperENUS);
}

}  // namespace

void DescribeUtil(base::Registry& types) {
  DescribeFiles(types);
  DescribeUtility(types);
}

}  // namespace Framework
