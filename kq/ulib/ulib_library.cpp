#include "kq/ulib/ulib_library.h"

#include "kq/kq_library.h"
#include "kq/ulib/assets/massets.h"
#include "kq/ulib/assets/mbundle.h"
#include "kq/ulib/assets/mvariant.h"
#include "kq/ulib/audio/maudio.h"
#include "kq/ulib/display/mui.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/http/u_http_request.h"
#include "kq/ulib/load/mloader.h"
#include "kq/ulib/log/mlogger.h"
#include "platform/base/types/registry.h"
#include "platform/engine/engine.h"

namespace kq::ulib {

void DescribeAudio(base::Registry& types);
void DescribeCore(base::Registry& types);
void DescribeAssets(base::Registry& types);
void DescribeLoaders(base::Registry& types);
void DescribeHttpRequests(base::Registry& types);
void DescribeGifComponents(base::Registry& types);
void DescribeTweens(base::Registry& types);

const Library& UlibLibrary() {
  static const Library& library = *[] {
    auto* ulib = new Library("kq.ulib");
    // First, so that it answers even the library's own start-up lines.
    DescribeEngineLoggerModule(*ulib);
    DescribeAudioModule(*ulib);
    // The launcher hands the registry the root it made.
    ulib->Member<Root>("kq.ulib.Root", true);
    DescribeBundleModule(*ulib);
    DescribeVariantModule(*ulib);
    DescribeAssetsModule(*ulib);
    DescribeLoaderModule(*ulib);
    DescribeHttpModule(*ulib);
    // Before the game's modules, so that it hears the input broadcasts before the scripts do.
    DescribeUIModule(*ulib);
    return ulib;
  }();
  return library;
}

void DescribeUlib(base::Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Include(DescribeKq);
  DescribeAudio(types);
  DescribeCore(types);
  DescribeAssets(types);
  DescribeLoaders(types);
  DescribeHttpRequests(types);
  DescribeGifComponents(types);
  DescribeTweens(types);
}

}  // namespace kq::ulib
