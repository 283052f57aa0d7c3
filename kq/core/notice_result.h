// What every notice handler gets first: the value that goes back to the notifier, and a way to end
// the dispatch. Records are recycled, since a notice goes out every frame.
#pragma once

#include "platform/base/types/value.h"

namespace kq {

class NoticeResult {
 public:
  // A record with no data that is not stopped, from the pool when it has one.
  static NoticeResult* Instance();
  // Clears the record and gives it back to the pool, unless it is there already.
  void Restore();

  // No later handler runs; the notifier still gets Data.
  void Stop() { IsStopped = true; }

  base::Value Data;
  bool IsStopped = false;

 private:
  bool _pooled = false;
};

}  // namespace kq
