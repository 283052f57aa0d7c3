// A fixed piece of CPU work that scripts run to compare devices: it logs how long it took.
#pragma once

namespace Game {

class PerformanceTester {
 public:
  // Ten million rounds of a random draw and integer arithmetic; logs "Time:" with the elapsed
  // milliseconds, then the result, which the work depends on so that nothing is optimised away.
  static void Test1();
};

}  // namespace Game
