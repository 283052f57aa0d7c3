/*
 * Registers the object storage section of the settings and the uploader class, so that scripts can
 * configure it and start uploads. The three upload calls share one shape: a bucket, a key, a
 * source, then a progress function and a completion function. Each Names list belongs to the
 * method registered just before it, so the two have to be moved together.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/texture.h"
#include "services/cos_uploader.h"
#include "services/object_storage_settings.h"

namespace Game {

void DescribeCosUploader(base::Registry& types) {
  types.Settings<ObjectStorageSettings>("objectStorage")
      .Field("endpoint", &ObjectStorageSettings::endpoint)
      .Doc("With {bucket}, {appID}, {region} and {key}; empty, every upload fails.");
  types.Class<CosUploader>("Game.CosUploader")
      .Constructor()
      .Method("SetConfig", &CosUploader::SetConfig)
      .Names("appID, region")
      .Method("SetCredential", &CosUploader::SetCredential)
      .Names("tmpSecretID, tmpSecretKey, keyStartTimeSecond, tmpExpiredTime, sessionToken")
      .Method("Upload", &CosUploader::Upload)
      .Names("bucket, key, srcPath, onProgress: fun(ratio: number), onComplete: fun(ok: boolean)")
      .Method("UploadBytes", &CosUploader::UploadBytes)
      .Names("bucket, key, data, onProgress: fun(ratio: number), onComplete: fun(ok: boolean)")
      .Method("UploadTexture", &CosUploader::UploadTexture)
      .Names("bucket, key, texture, onProgress: fun(ratio: number), onComplete: fun(ok: boolean)");
}

}  // namespace Game
