// Counts the heap allocations of the whole program, so that a benchmark can show that its loop
// makes none. Under the thread sanitizer, which has its own operators, it counts nothing.
#pragma once

namespace bench {

long Allocations();

}  // namespace bench
