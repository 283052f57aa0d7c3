// Uploads a file, bytes or a texture (as JPEG) that a script names to a bucket of the object store,
// with temporary credentials that the script hands in, and reports progress and the result to Lua
// functions on the main thread. The credentials live only in memory and are never logged.
//
// Lua strings are bytes, so `Upload` always takes its string as a file path; bytes go through
// `UploadBytes`, which no path can be mistaken for.
#pragma once

#include <memory>
#include <optional>

#include "platform/base/types/object.h"
#include "platform/base/types/value.h"
#include "platform/net/object_storage_client.h"

namespace engine {
class Texture2D;
}

namespace Game {

class CosUploader : public base::Object {
 public:
  void SetConfig(const std::string& appID, const std::string& region);
  void SetCredential(const std::string& tmpSecretID, const std::string& tmpSecretKey,
                     int64_t keyStartTimeSecond, int64_t tmpExpiredTime,
                     const std::string& sessionToken);

  // `onProgress` may be nil; `onComplete` hears true or false once.
  void Upload(const std::string& bucket, const std::string& key, const std::string& srcPath,
              const base::Function& onProgress, const base::Function& onComplete);
  void UploadBytes(const std::string& bucket, const std::string& key, const base::Bytes& data,
                   const base::Function& onProgress, const base::Function& onComplete);
  // The texture's pixels as a JPEG of the encoder's usual quality; a render texture's as drawn.
  // Throws for a null texture or one that cannot be encoded, before anything is sent.
  void UploadTexture(const std::string& bucket, const std::string& key,
                     const std::shared_ptr<engine::Texture2D>& texture,
                     const base::Function& onProgress, const base::Function& onComplete);

 private:
  void Start(net::PutObjectRequest request, const base::Function& onProgress,
             const base::Function& onComplete);

  std::optional<net::ObjectStorageConfig> _config;
  std::optional<net::SessionCredential> _credentialProvider;
};

}  // namespace Game
