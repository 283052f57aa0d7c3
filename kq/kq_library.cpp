/*
 * Builds the one Library object by letting each module describe itself to it in a fixed order.
 */
#include "kq/kq_library.h"

#include "kq/audio/maudio.h"
#include "kq/cache/mloader_cache.h"
#include "kq/core/mkq.h"
#include "kq/http/mhttp.h"
#include "kq/load/mload.h"
#include "kq/log/mlogger.h"
#include "kq/storage/mstorage.h"
#include "kq/time/mtime.h"
#include "kq/timer/mtimer.h"
#include "kq/tween/mtween.h"

namespace kq {

// The order of registration, which also orders handlers of equal priority.
const Library& KqLibrary() {
  // Built on the first call, which C++ makes thread-safe, and never deleted, so the reference
  // stays valid even while other statics are destroyed at exit.
  static const Library& library = *[] {
    auto* kq = new Library("kq");
    DescribeLoggerModule(*kq);
    DescribeAudioModule(*kq);
    DescribeErrorModule(*kq);
    DescribeHttpModule(*kq);
    DescribeLoadModule(*kq);
    DescribeLoaderCacheModule(*kq);
    DescribeStatusModule(*kq);
    DescribeStorageModule(*kq);
    DescribeTimerModule(*kq);
    DescribeTimeModule(*kq);
    DescribeTweenModule(*kq);
    return kq;
  }();
  return library;
}

}  // namespace kq
