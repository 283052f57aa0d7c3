#include "game/config/config_file_loader.h"
#include "platform/base/types/registry.h"

namespace Game {

void DescribeConfig(base::Registry& types) {
  using L = ConfigFileLoader;
  types.Class<L, Framework::FrameworkComponent>("Game.ConfigFileLoader")
      .Instance()
      .Field("ConfigFailIgnore", &L::ConfigFailIgnore)
      // What the packaged manifest names, "config_md5" among them: the remote manifest's file.
      .Property("OriginConfigDict", &L::OriginConfigDict)
      .Method("Initialize", &L::Initialize)
      .Method("InitializeParams", &L::InitializeParams)
      .Method("SetMaxLoadingFileCount", &L::SetMaxLoadingFileCount)
      .Method("LoadManifest", &L::LoadManifest)
      .Method("LoadAllConfig", &L::LoadAllConfig)
      .Method("UpdateConfig", &L::UpdateConfig);
  types.Statics("Game.DeCompressionHelper")
      .Static("CompressBytes", &DeCompressionHelper::CompressBytes)
      .Static("Decompress", &DeCompressionHelper::Decompress);
}

}  // namespace Game
