// The game's launcher: kq's display library started and driven from the game's own code, so that
// the game's kq modules register with kq's and the library's.
#pragma once

#include "kq/core/module.h"
#include "kq/ulib/launcher/com_launcher.h"

namespace Game {

class Launcher : public kq::ulib::ComLauncher {};

// The game's kq classes; the launcher stands for them when kq starts.
const kq::Library& GameLibrary();

}  // namespace Game
