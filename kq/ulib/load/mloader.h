// Installs the engine-side loaders, and the picture, animation and sound extensions, when the
// launcher starts: from then on every kq load in the process uses them.
#pragma once

#include "kq/core/module.h"

namespace kq::ulib {

class MLoader : public ObjectEx {
 public:
  void OnLaunch(NoticeResult& result);
};

void DescribeLoaderModule(Library& library);

}  // namespace kq::ulib
