// client --package DIR --data DIR [...]: see `client --help`.
#include <cstdio>
#include <cstdlib>

#include "app/client.h"

// As the engine's own exit does: the orderly shutdown is over when RunClient returns, and what is
// left goes with the process, so that no static destructor runs after it.
int main(int argc, char** argv) {
  const int code = app::RunClient(argc, argv);
  std::fflush(nullptr);
  std::_Exit(code);
}
