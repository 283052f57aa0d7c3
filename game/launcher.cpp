/*
 * Builds the game's kq library once, on the first call, from the launcher and the script
 * forwarder.
 */
#include "game/launcher.h"

#include "game/mlua.h"

namespace Game {

const kq::Library& GameLibrary() {
  static const kq::Library& library = *[] {
    auto* game = new kq::Library("Game");
    game->Member<Launcher>("Game.Launcher");
    DescribeLuaForwarder(*game);
    return game;
  }();
  return library;
}

}  // namespace Game
