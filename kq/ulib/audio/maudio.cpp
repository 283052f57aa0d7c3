/*
 * On the launch notice, gives Util the class object of UAudioPlayer: a type rather than an
 * instance, so no player is made here.
 */
#include "kq/ulib/audio/maudio.h"

#include <limits>

#include "kq/audio/maudio.h"
#include "kq/core/gid.h"
#include "kq/ulib/audio/u_audio_player.h"
#include "platform/base/types/class.h"

namespace kq::ulib {

void MAudio::OnLaunch(NoticeResult&) { Util::SetAudioPlayer(&base::ClassOf<UAudioPlayer>()); }

void DescribeAudioModule(Library& library) {
  library.Module<MAudio>("kq.ulib.MAudio")
      .Handler("OnLaunch", &MAudio::OnLaunch)
      .On(GID::nb_launch, std::numeric_limits<int32_t>::max(), true);
}

}  // namespace kq::ulib
