#include "game/launcher.h"

namespace Game {

const kq::Library& GameLibrary() {
  static const kq::Library& library = *[] {
    auto* game = new kq::Library("Game");
    game->Member<Launcher>("Game.Launcher");
    return game;
  }();
  return library;
}

}  // namespace Game
