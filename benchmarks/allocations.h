// Counts the heap allocations of the whole program, so that a benchmark can show that its loop
// makes none.
#pragma once

namespace bench {

long Allocations();

}  // namespace bench
