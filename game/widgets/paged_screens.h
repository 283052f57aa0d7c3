// Two screens made of snapped pages. The game-mode carousel shrinks the pages beside the current
// one, switches off those further away and shows the current page with a row of dots. The home
// screen slides a highlight bar under its tabs as the pages scroll, selects the tab of the page,
// keeps only the pages on screen active and tells the scripts of the scroll and the drags.
#pragma once

#include <string>
#include <vector>

#include "game/widgets/scroll_snap_helper.h"
#include "platform/engine/render/sprite.h"
#include "presentation/widgets/tab_group.h"

namespace Game {

// Pages that shape the screen follow the scroll position rounded to a thousandth of a page.
float RoundedPagePosition(float normalized, int pageCount);

class GameplayHelper : public ScrollSnapHelper {
 public:
  float _pageScale = 0.8f;
  base::Ref<engine::Transform> _pointArea;
  std::shared_ptr<engine::Sprite> _selected, _unselected;

  // The base's refresh, then the panels, the pages and the dots again. Scripts reach this one.
  void RefreshScrollSnap();

  int PreviousPage() const { return _previousPage; }

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnSelectionPageChanged(int page) override;

 private:
  void CollectPanels();
  void UpdatePages();
  void RebuildDots();
  void ShowDot(int page, bool selected);

  int _previousPage = -1;
  std::vector<base::Ref<engine::Transform>> _panels;
  base::Vector2 _currentNormalizedPosition;
};

class HomeScreenHelper : public ScrollSnapHelper {
 public:
  base::Ref<Framework::TabGroup> _tabGroup;
  base::Ref<engine::RectTransform> _tabBar;
  // "RIGHT" or "LEFT": the way the last scroll went.
  std::string direction = "LEFT";

  void ChangePageDirectly(int page) override;
  void SetNormalTabWidth(float value) { _normalTabWidth = value; }
  void RegBarHideFunc(base::Function updateBarPosY);
  void RegBeginDrag(base::Function begin);
  void RegEndDrag(base::Function end);

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnSelectionPageChanged(int page) override;
  void OnSelectionChangeEnd(int page) override;

 private:
  void ShowOnlyCurrentPage();

  int _pageCount = 0;
  base::Function _barPosYAdapter;
  base::Vector2 _currentNormalizedPosition, _barAnchoredPosition;
  float _normalTabWidth = 0;
};

}  // namespace Game
