/*
 * Builds a scrolling map of generated rows under a canvas that stays inactive until everything is
 * wired. Three groups are filled row by row, with positions measured from the content's centre.
 * The scroll view and the map helper sit on one object and share the view and content rectangles.
 */
#include "tests/game/lobby_map_scene.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace lobby_map_scene {

using engine::RectTransform, engine::SceneObject;

namespace {

base::Ref<RectTransform> MakeRect(const std::string& name,
                                  const base::Ref<engine::Transform>& parent,
                                  engine::Vector2 position, engine::Vector2 size) {
  auto object = SceneObject::Create(name, parent);
  auto rect = object->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

}  // namespace

Map Make(int rows, bool ordered) {
  Map map;
  auto root = SceneObject::Create("Canvas");
  // Nothing under an inactive root wakes, so the helper's fields are all filled by the time it
  // does.
  root->SetActive(false);
  map.canvas = root->AddComponent<engine::Canvas>();
  auto view = MakeRect("Map", &root->GetTransform(), {0, 0}, {300, 400});
  map.scroll = view->Owner().AddComponent<Framework::InnerScrollRect>();
  map.scroll->horizontal = false;
  map.scroll->inertia = false;
  map.scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  map.scroll->viewport = view;
  // The extra 400 is one view height: 100 rows give 4400, which leaves a scroll range of 4000, 40
  // a row.
  map.height = float(rows) * 40 + 400;
  map.content = MakeRect("Content", view, {0, 0}, {300, map.height});
  map.content->SetAnchorMin({0.5f, 1});
  map.content->SetAnchorMax({0.5f, 1});
  map.content->SetAnchoredPosition({0, map.Top()});
  map.scroll->content = map.content;
  auto bgs = MakeRect("Bgs", map.content, {0, 0}, {300, map.height});
  auto lines = MakeRect("Lines", map.content, {0, 0}, {300, map.height});
  auto points = MakeRect("UnlockPoints", map.content, {0, 0}, {300, map.height});
  for (int i = 0; i < rows; ++i) {
    // With 100 rows, row 0 is at 2200 - 200 = 2000, half a view below the content's top.
    const float y = map.height / 2 - 200 - 40 * float(i);
    MakeRect("Bg" + std::to_string(i), bgs, {0, y}, {300, 40});
    MakeRect("Line" + std::to_string(i), lines, {float(i % 3) * 50 - 50, y}, {20, 60});
    const bool building = i % 2 == 0;
    auto point = MakeRect((building ? "Building" : "EventPos") + std::to_string(i), points,
                          {float(i % 5) * 40 - 80, y}, {60, 30});
    if (building) {
      // The tests reach these by child index, so their order matters: outside the band the first
      // stays on and the other two go off.
      for (int c = 0; c < 3; ++c) MakeRect("Part" + std::to_string(c), point, {0, 0}, {60, 30});
    } else {
      auto holder = MakeRect("Holder", point, {0, 0}, {60, 30});
      MakeRect("Icon", holder, {0, 0}, {40, 20});
      MakeRect("Glow", holder, {0, 0}, {60, 30});
    }
  }
  map.helper = view->Owner().AddComponent<Game::LobbyMapHelper>();
  map.helper->viewRect = view;
  map.helper->content = map.content;
  map.helper->bgs = bgs;
  map.helper->lines = lines;
  map.helper->unlockPoints = points;
  map.helper->scrollRect = map.scroll;
  map.helper->betaOptimization = ordered;
  map.helper->scale = 2;
  map.helper->scaleDuration = 0.3f;
  map.helper->focusDuration = 0.5f;
  root->SetActive(true);
  return map;
}

}  // namespace lobby_map_scene
