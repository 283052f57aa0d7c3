/*
 * Describes the loader classes to the type registry, each with its direct base, so that a JSON
 * loader also counts as a string and a binary loader.
 */
#include "kq/ulib/load/u_loader.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeLoaders(base::Registry& types) {
  // Described without a constructor, unlike the loaders below, so it serves here as their common
  // base.
  types.Class<ULoader, Loader>("kq.ulib.ULoader");
  types.Class<UBinaryLoader, ULoader>("kq.ulib.UBinaryLoader").Constructor<>();
  // Encoding is registered once, here; the JSON and XML loaders name this class as their base.
  types.Class<UStringLoader, UBinaryLoader>("kq.ulib.UStringLoader")
      .Constructor<>()
      .Field("Encoding", &UStringLoader::Encoding);
  types.Class<UJSONLoader, UStringLoader>("kq.ulib.UJSONLoader").Constructor<>();
  types.Class<UXMLLoader, UStringLoader>("kq.ulib.UXMLLoader").Constructor<>();
  types.Class<UTextureLoader, UBinaryLoader>("kq.ulib.UTextureLoader").Constructor<>();
  types.Class<USpriteLoader, UTextureLoader>("kq.ulib.USpriteLoader").Constructor<>();
  types.Class<UAssetBundleLoader, UBinaryLoader>("kq.ulib.UAssetBundleLoader").Constructor<>();
  types.Class<UGIFLoader, UBinaryLoader>("kq.ulib.UGIFLoader").Constructor<>();
  types.Class<UAudioLoader, UBinaryLoader>("kq.ulib.UAudioLoader")
      .Constructor<>()
      .Static("getAudioType", &UAudioLoader::getAudioType)
      .Names("url");
}

}  // namespace kq::ulib
