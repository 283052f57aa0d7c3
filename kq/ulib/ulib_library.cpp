#include "kq/ulib/ulib_library.h"

#include "kq/kq_library.h"
#include "kq/ulib/audio/maudio.h"
#include "kq/ulib/display/root.h"
#include "platform/base/types/registry.h"
#include "platform/engine/engine.h"

namespace kq::ulib {

void DescribeAudio(base::Registry& types);
void DescribeCore(base::Registry& types);

const Library& UlibLibrary() {
  static const Library& library = *[] {
    auto* ulib = new Library("kq.ulib");
    DescribeAudioModule(*ulib);
    // The launcher hands the registry the root it made.
    ulib->Member<Root>("kq.ulib.Root", true);
    return ulib;
  }();
  return library;
}

void DescribeUlib(base::Registry& types) {
  types.Include(engine::DescribeEngine);
  types.Include(DescribeKq);
  DescribeAudio(types);
  DescribeCore(types);
}

}  // namespace kq::ulib
