// The program `client`: it prepares the process as its command line asks, puts the boot object in
// the first scene and runs frames until the program quits.
#pragma once

namespace app {

// Gives the exit code. Process-wide state is reset before it returns.
int RunClient(int argc, char** argv);

}  // namespace app
