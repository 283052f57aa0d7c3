/*
 * Registers the config loader and the compression helpers with the type registry for the scripts.
 * The texts in Names also describe the signatures of the callbacks the scripts pass in.
 */
#include "game/config/config_file_loader.h"
#include "platform/base/types/registry.h"

namespace Game {

void DescribeConfig(base::Registry& types) {
  using L = ConfigFileLoader;
  // Scripts reach the loader through its Instance, which OnWake sets, so the component must have
  // woken before they use it.
  types.Class<L, Framework::FrameworkComponent>("Game.ConfigFileLoader")
      .Instance()
      .Field("ConfigFailIgnore", &L::ConfigFailIgnore)
      // What the packaged manifest names, "config_md5" among them: the remote manifest's file.
      .Property("OriginConfigDict", &L::OriginConfigDict)
      .Method("Initialize", &L::Initialize)
      .Method("InitializeParams", &L::InitializeParams)
      .Names("rootURL, manifestFileName, requiredConfigList, requestTimeout")
      .Method("SetMaxLoadingFileCount", &L::SetMaxLoadingFileCount)
      .Names("count")
      .Method("LoadManifest", &L::LoadManifest)
      .Names("onComplete: fun(ok: boolean, names: string[])")
      .Method("LoadAllConfig", &L::LoadAllConfig)
      .Names(
          "onComplete: fun(ok: boolean), onLoadSingleConfigSuccess: fun(name: string, data: "
          "string)")
      .Method("UpdateConfig", &L::UpdateConfig)
      .Names("fileKey, fileName, onComplete: fun(name: string, data: string)");
  // These helpers have no object behind them: both are static functions on bytes.
  types.Statics("Game.DeCompressionHelper")
      .Static("CompressBytes", &DeCompressionHelper::CompressBytes)
      .Names("bytes")
      .Static("Decompress", &DeCompressionHelper::Decompress)
      .Names("bytes");
}

}  // namespace Game
