// Installs the engine's player as kq's audio player class when the launcher starts.
#pragma once

#include "kq/core/module.h"

namespace kq::ulib {

class MAudio : public ObjectEx {
 public:
  void OnLaunch(NoticeResult& result);
};

void DescribeAudioModule(Library& library);

}  // namespace kq::ulib
