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
      .Method("SetCredential", &CosUploader::SetCredential)
      .Method("Upload", &CosUploader::Upload)
      .Method("UploadBytes", &CosUploader::UploadBytes)
      .Method("UploadTexture", &CosUploader::UploadTexture);
}

}  // namespace Game
