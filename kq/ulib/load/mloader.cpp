/*
 * Connects loader type ids to the engine-side loader classes, and file extensions to those type
 * ids, when the launch notice arrives. A load by extension therefore takes two steps: ".png" gives
 * the sprite type, and the sprite type gives USpriteLoader.
 */
#include "kq/ulib/load/mloader.h"

#include <limits>

#include "kq/core/gid.h"
#include "kq/load/mload.h"
#include "kq/ulib/load/u_loader.h"
#include "platform/base/types/class.h"

namespace kq::ulib {

void MLoader::OnLaunch(NoticeResult&) {
  using base::ClassOf;
  // The class descriptor is registered, not an instance.
  Util::LoaderClass(std::string(kq::GID::loader_binary), &ClassOf<UBinaryLoader>());
  Util::LoaderClass(std::string(kq::GID::loader_string), &ClassOf<UStringLoader>());
  Util::LoaderClass(std::string(kq::GID::loader_json), &ClassOf<UJSONLoader>());
  Util::LoaderClass(std::string(kq::GID::loader_xml), &ClassOf<UXMLLoader>());
  Util::LoaderClass(std::string(LoaderType::loader_asset_bundle), &ClassOf<UAssetBundleLoader>());
  Util::LoaderClass(std::string(LoaderType::loader_sprite), &ClassOf<USpriteLoader>());
  Util::LoaderClass(std::string(LoaderType::loader_texture), &ClassOf<UTextureLoader>());
  Util::LoaderClass(std::string(LoaderType::loader_gif), &ClassOf<UGIFLoader>());
  Util::LoaderClass(std::string(LoaderType::loader_audio), &ClassOf<UAudioLoader>());
  // Pictures default to sprites; a caller who wants the bare texture has to ask for the texture
  // type.
  for (const char* picture : {".bmp", ".png", ".jpg", ".tiff"}) {
    Util::LoaderDefault(picture, std::string(LoaderType::loader_sprite));
  }
  Util::LoaderDefault(".gif", std::string(LoaderType::loader_gif));
  // These are the four extensions that UAudioLoader::getAudioType recognises.
  for (const char* sound : {".mp3", ".wav", ".ogg", ".aiff"}) {
    Util::LoaderDefault(sound, std::string(LoaderType::loader_audio));
  }
}

void DescribeLoaderModule(Library& library) {
  library.Module<MLoader>("kq.ulib.MLoader")
      .Handler("OnLaunch", &MLoader::OnLaunch)
      .On(kq::GID::nb_launch, std::numeric_limits<int32_t>::max(), true);
}

}  // namespace kq::ulib
