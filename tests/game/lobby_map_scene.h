// A lobby map for tests and benchmarks: a 300 x 400 view over a content 300 units wide, whose
// backgrounds, lines and unlock points lie in rows from the top down.
#pragma once

#include "game/widgets/lobby_map_helper.h"
#include "platform/engine/ui/canvas.h"

namespace lobby_map_scene {

struct Map {
  base::Ref<engine::Canvas> canvas;
  base::Ref<Game::LobbyMapHelper> helper;
  base::Ref<Framework::InnerScrollRect> scroll;
  base::Ref<engine::RectTransform> content;
  float height = 0;
  // The content's anchored y with its top at the view's top, and the largest it scrolls to.
  float Top() const { return -height / 2; }
  float Bottom() const { return height / 2 - 400; }
};

// `rows` rows 40 units apart, each with a background, a line and a point that is a building or
// an event position by turns. The helper wakes and starts in the first frame.
Map Make(int rows, bool ordered);

}  // namespace lobby_map_scene
