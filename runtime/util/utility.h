// The client's general toolbox, for the services and the scripts: data folder addresses, time
// stamps, file clean-up in the persistent folder, delayed calls, text and byte conversions, a
// password cipher, file digests, identifiers, hex dumps, and sprite atlases as script tables.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/base/data/date_time.h"
#include "platform/base/tasks/task.h"
#include "platform/base/types/value.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/render/texture.h"

namespace engine {
class SpriteAtlas;
}

namespace Framework {

class Utility {
 public:
  // "file://" and the path on the desktop editors and on iOS (and, for the persistent folder, on
  // Android too); the bare path elsewhere.
  static std::string GetStreamingAssetsURL();
  static std::string GetPersistentDataURL();
  // "iOS" for iOS and the macOS editor, "Android" for everything else.
  static std::string GetPlatformFolder(engine::Platform platform);

  // Milliseconds since 1970 UTC, with their fraction.
  static double GetNowTimestamp();
  static double ConvertUTCDateTimeToMillisecond(const base::DateTime& utcTime);
  // Whole seconds, toward zero.
  static int ConvertUTCDateTimeToSecond(const base::DateTime& utcTime);

  // These throw the platform's file errors. A path without the persistent folder in it is taken
  // relative to that folder.
  static void DeleteSavedFile(const std::string& filePath);
  // Names are relative to the persistent folder, the folder included ("Config/a/b.txt"), and
  // compared exactly. A missing folder is nothing to do.
  static void DeleteUnusedFiles(const std::string& folderPath,
                                const std::vector<std::string>& usingFileNames);
  static void DeleteExpiredFile(const std::string& folderPath, double expireSeconds);

  // After `delay` seconds of game time, on the global routine runner; at once, inside this call,
  // for a delay of 0 or less.
  static void DelayCall(const base::Function& action, float delay);

  static base::Bytes ReadFileLuaByte(const std::string& filePath);
  // What is not UTF-8 becomes U+FFFD.
  static std::string EncodeUTF8String(const base::Bytes& bytes);
  static std::string EncodeBase64(const base::Bytes& bytes);
  // Throws for text that is not Base64.
  static base::Bytes DecodeBase64(const std::string& str64);

  // AES-CBC with PKCS#7 padding. The key is the password's bytes, so it has 16, 24 or 32 of them,
  // and the IV its first 16. A wrong password or damaged input throws.
  static base::Bytes AesEncrypt(const base::Bytes& value, const std::string& password);
  static base::Bytes AesDecrypt(const base::Bytes& value, const std::string& password);

  // 32 lower-case hex digits; shortened, the 16 in the middle. A failure throws
  // "md5 file fail, error:" and its reason.
  static std::string MD5File(const std::string& file, bool shorten);
  static std::string GetGUID();

  // A new Lua table of every sprite of the atlas by its name, with every "(Clone)" taken out and
  // every "-" made "_": "coin-big(Clone)" is `coin_big`. The caller releases the table.
  static base::Table GetAtlasSprites(const engine::SpriteAtlas& atlas);

  // The platform's default short vibration.
  static void Vibrate();

  // "[0x5,0xab]"; "[]" for no bytes at all.
  static std::string ByteArrayToHexString(const std::optional<base::Bytes>& bytes);
  static std::string ByteArrayToHexString(const std::optional<base::Bytes>& bytes, int startIndex,
                                          int length);

  // Host and port of "host:port", split at the last colon that is not in "://" or in brackets:
  // the host keeps any scheme and brackets ("ws://10.0.0.5:8080" gives "ws://10.0.0.5" and 8080,
  // "[::1]:7000" gives "[::1]" and 7000). Without a port, 443 when "https" is anywhere in the text
  // or it begins with "wss://", else 80. A port that is not a number from 1 to 65535 throws.
  static std::pair<std::string, int> ParseEndPoint(const std::string& endPoint);
  // The IP address of a literal (brackets allowed) at once, of a host name through the DNS cache;
  // nothing when a lookup finds none within 3 s. A cached name is answered at once, and looked up
  // again in the background.
  static base::Task<std::optional<std::string>> ParseIPAddress(std::string ip);
  // Looks the host up, without any scheme prefix, and caches its first address under the text as
  // it was asked for. Gives the cache's entry after the lookup or 3 s, whichever comes first.
  static base::Task<std::optional<std::string>> ParseDNS(std::string domain);
  // Exactly ".jpg" writes a JPEG, anything else a PNG; an empty extension is the path's own. The
  // file is written whole or not at all, and failures, the encoding's among them, are logged.
  static void SaveTexture2D(const std::string& path,
                            const std::shared_ptr<engine::Texture2D>& texture2D,
                            const std::string& extension);

  template <class T>
  static bool IsNullOrEmptyArray(const std::optional<std::vector<T>>& data) {
    return !data || data->empty();
  }
};

}  // namespace Framework
