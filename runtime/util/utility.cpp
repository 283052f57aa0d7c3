/*
 * Carries out the toolbox mostly as thin layers over the platform's files, clock, digest and
 * cipher. It keeps no state of its own: the folder helpers read the persistent folder from the
 * application's facts on each call and resolve relative paths against it. Delayed calls run on
 * CoroutineProxy, and sprite tables are made by LuaManager's Instance, which must therefore exist
 * before GetAtlasSprites is called.
 */
#include "runtime/util/utility.h"

#include <algorithm>

#include "platform/base/data/aes.h"
#include "platform/base/data/digest.h"
#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/files.h"
#include "platform/base/text/encodings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/device/handheld.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/routine.h"
#include "runtime/host/coroutine_proxy.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/util/file_ex.h"

namespace Framework {
namespace {

using namespace base;
using engine::Application;
using engine::Platform;

bool OnDesktopEditor() {
  const auto& facts = Application::Facts();
  return facts.editor && (facts.platform == Platform::MacOS || facts.platform == Platform::Windows);
}

const std::string& PersistentPath() { return Application::Facts().persistentDataPath; }

// Below the persistent folder, as the clean-up's lists name it: "Config/a/b.txt".
std::string RelativeName(const std::string& path) {
  // With "/data/app" as the persistent folder, "/data/app/Config/a.txt" becomes "/Config/a.txt"
  // here and "Config/a.txt" at the end. A path from elsewhere keeps its folders.
  std::string name =
      path.starts_with(PersistentPath()) ? path.substr(PersistentPath().size()) : path;
  // The lists use "/", so a path with backslashes would match no entry, and DeleteUnusedFiles
  // would remove a file that is in use.
  name = ReplaceAll(name, "\\", "/");
  return name.starts_with('/') ? name.substr(1) : name;
}

// The action is taken by value because the routine outlives the call that made it; a reference
// would dangle after the first wait.
engine::Routine CallLater(Function action, float delay) {
  co_await engine::Seconds(delay);
  if (action) action.Call({});
}

Aes PasswordCipher(const std::string& password) { return Aes(password); }

std::string IvOf(const std::string& password) { return password.substr(0, Aes::kBlockSize); }

}  // namespace

std::string Utility::GetStreamingAssetsURL() {
  const auto& facts = Application::Facts();
  const bool address = OnDesktopEditor() || facts.platform == Platform::IOS;
  return (address ? "file://" : "") + facts.streamingDataPath;
}

std::string Utility::GetPersistentDataURL() {
  const auto& facts = Application::Facts();
  const bool address =
      OnDesktopEditor() || facts.platform == Platform::IOS || facts.platform == Platform::Android;
  return (address ? "file://" : "") + facts.persistentDataPath;
}

std::string Utility::GetPlatformFolder(Platform platform) {
  // The platform is the caller's but the editor flag is the running application's, so MacOS gives
  // "iOS" only when asked from inside an editor.
  const bool macEditor = platform == Platform::MacOS && Application::Facts().editor;
  return platform == Platform::IOS || macEditor ? "iOS" : "Android";
}

double Utility::GetNowTimestamp() { return ConvertUTCDateTimeToMillisecond(Clock::UtcNow()); }

double Utility::ConvertUTCDateTimeToMillisecond(const DateTime& utcTime) {
  // Divides as a double to keep the fraction: 1500 microseconds give 1.5.
  return static_cast<double>(utcTime.UnixMicroseconds()) / 1000.0;
}

int Utility::ConvertUTCDateTimeToSecond(const DateTime& utcTime) {
  // Divides as integers, so 1,999,999 microseconds give 1 and -1,999,999 give -1.
  return static_cast<int>(utcTime.UnixMicroseconds() / 1'000'000);
}

void Utility::DeleteSavedFile(const std::string& filePath) {
  const bool inside = Contains(filePath, PersistentPath());
  files::Remove(inside ? filePath : paths::Join(PersistentPath(), filePath));
}

void Utility::DeleteUnusedFiles(const std::string& folderPath,
                                const std::vector<std::string>& usingFileNames) {
  const std::string folder = paths::Join(PersistentPath(), folderPath);
  if (!files::IsFolder(folder)) return;
  for (const std::string& file : files::ListRecursively(folder)) {
    // Whatever is not listed goes, at any depth, so an empty list removes every file under the
    // folder.
    if (std::find(usingFileNames.begin(), usingFileNames.end(), RelativeName(file)) ==
        usingFileNames.end()) {
      files::Remove(file);
    }
  }
}

void Utility::DeleteExpiredFile(const std::string& folderPath, double expireSeconds) {
  const DateTime now = Clock::LocalNow();
  for (const std::string& file :
       files::ListRecursively(paths::Join(PersistentPath(), folderPath))) {
    // Strictly greater: with a limit of 60, a file exactly 60 seconds old stays. All files are
    // measured against the one time taken before the loop.
    if (now.SecondsSince(files::LastWriteTime(file)) > expireSeconds) files::Remove(file);
  }
}

void Utility::DelayCall(const Function& action, float delay) {
  if (delay > 0) {
    CoroutineProxy::Start(CallLater(action, delay));
  } else if (action) {
    action.Call({});
  }
}

void Utility::SaveTexture2D(const std::string& path,
                            const std::shared_ptr<engine::Texture2D>& texture2D,
                            const std::string& extension) {
  // Stands outside the try, so an exception from here reaches the caller instead of the log.
  const engine::Texture2D& texture = Require(texture2D);
  Bytes bytes;
  try {
    // The extension only picks the format, and the path is used as it stands: "a.png" with ".jpg"
    // puts JPEG data into a.png. Case counts, so ".JPG" gives a PNG.
    const bool jpeg = (extension.empty() ? paths::Extension(path) : extension) == ".jpg";
    bytes = jpeg ? texture.EncodeToJPG() : texture.EncodeToPNG();
  } catch (const std::exception& error) {
    Debug::LogException(error);
    // Nothing has been written yet, so a file already at the path stays as it was.
    return;
  }
  FileEx::WriteAllBytes(path, bytes, true);
}

Bytes Utility::ReadFileLuaByte(const std::string& filePath) { return files::Read(filePath); }

std::string Utility::EncodeUTF8String(const Bytes& bytes) { return ToValidUtf8(bytes); }

// The base:: is needed here and in DecodeBase64: without it the name finds this member first, and
// the function would call itself without end.
std::string Utility::EncodeBase64(const Bytes& bytes) { return base::EncodeBase64(bytes); }

Bytes Utility::DecodeBase64(const std::string& str64) { return base::DecodeBase64(str64); }

Bytes Utility::AesEncrypt(const Bytes& value, const std::string& password) {
  // AesDecrypt derives the key and the IV in the same way. Change both together, or data encrypted
  // earlier can no longer be read.
  return PasswordCipher(password).Encrypt(value, IvOf(password));
}

Bytes Utility::AesDecrypt(const Bytes& value, const std::string& password) {
  return PasswordCipher(password).Decrypt(value, IvOf(password));
}

std::string Utility::MD5File(const std::string& file, bool shorten) {
  std::string digest;
  try {
    digest = Digest(Digest::Kind::Md5).AddFile(file).FinishHex();
  } catch (const std::exception& error) {
    throw Error(std::string("md5 file fail, error:") + error.what());
  }
  // Characters 8 to 23: an empty file's d41d8cd98f00b204e9800998ecf8427e shortens to
  // 8f00b204e9800998.
  return shorten ? digest.substr(8, 16) : digest;
}

std::string Utility::GetGUID() { return Guid::New().ToHex(); }

std::string Utility::ByteArrayToHexString(const std::optional<Bytes>& bytes) {
  return ByteArrayToHexString(bytes, 0, bytes ? static_cast<int>(bytes->size()) : 0);
}

std::string Utility::ByteArrayToHexString(const std::optional<Bytes>& bytes, int startIndex,
                                          int length) {
  // Tested before the range, so absent bytes give "[]" whatever start and length are asked for.
  if (!bytes) return "[]";
  // The signs are checked first, then the sum is made as size_t, so large values do not overflow
  // int. Of 5 bytes, 3+2 passes and 3+3 throws.
  if (startIndex < 0 || length < 0 || static_cast<size_t>(startIndex) + length > bytes->size()) {
    throw ArgumentError("the range " + std::to_string(startIndex) + "+" + std::to_string(length) +
                        " lies outside " + std::to_string(bytes->size()) + " bytes");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "[";
  for (int i = startIndex; i < startIndex + length; ++i) {
    // Unsigned, so that bytes from 0x80 up also give digit indexes from 0 to 15.
    const auto byte = static_cast<unsigned char>((*bytes)[i]);
    if (i > startIndex) text += ',';
    text += "0x";
    // A high digit of zero is left out: 5 is "0x5", while 171 has 10 and 11 and is "0xab".
    if (byte >= 16) text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text + "]";
}

void Utility::Vibrate() { engine::Handheld::Vibrate(); }

base::Table Utility::GetAtlasSprites(const engine::SpriteAtlas& atlas) {
  base::Table table = LuaManager::Instance->NewTable();
  for (const auto& sprite : atlas.GetSprites()) {
    // Names that become equal share one key, so of "coin-big" and "coin_big" the later sprite
    // stays. The underscore lets scripts write the name as a plain Lua field.
    table.Set(ReplaceAll(ReplaceAll(sprite->name, "(Clone)", ""), "-", "_"), base::Value(sprite));
  }
  return table;
}

}  // namespace Framework
