/*
 * Runs a fixed loop between two timestamps, then logs the elapsed time and the total.
 */
#include "game/performance_tester.h"

#include "platform/base/data/random.h"
#include "platform/base/text/format.h"
#include "runtime/host/debug.h"
#include "runtime/util/utility.h"

namespace Game {

void PerformanceTester::Test1() {
  const double start = Framework::Utility::GetNowTimestamp();
  base::Random& random = base::Random::Shared();
  int total = 0;
  for (int i = 0; i < 10'000'000; ++i) {
    const bool one = random.Range(1, 2) == 1;  // always, but the draw is part of the work
    // With `one` true, remainders 0, 1 and 2 add 3, 10 and 0, so three rounds add 13; ten million
    // rounds end at 43,333,332, which fits an int.
    switch (i % 3) {
      case 1:
        total += one ? 10 : 30;
        break;
      case 2:
        total += one ? 0 : 2;
        break;
      default:
        total += 5;
        total += one ? -2 : -6;
    }
  }
  Debug::Log(base::Format("Time:{0}", Framework::Utility::GetNowTimestamp() - start));
  Debug::Log(total);
}

}  // namespace Game
