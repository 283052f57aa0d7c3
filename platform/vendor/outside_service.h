// What every outside service's interface shares: an orderly end of the threads it calls back on,
// before the process state they reach goes away.
#pragma once

namespace vendor {

class OutsideService {
 public:
  virtual ~OutsideService() = default;
  // Delivers nothing more afterwards.
  virtual void StopThreads() {}
};

}  // namespace vendor
