#include "game/widgets/widgets.h"

#include "game/widgets/extend_text.h"
#include "game/widgets/rect_size_constraint.h"
#include "platform/base/types/registry.h"

namespace Game {
namespace {

void DescribeTextAndSizes(base::Registry& types) {
  using T = ExtendText;
  types.Class<T, engine::Text>("Game.ExtendText")
      .Field("useSuffix", &T::useSuffix)
      .Method("StringEllipsis", &T::StringEllipsis)
      .Method("GetTextLength", &T::GetTextLength)
      .Method("StripLength", &T::StripLength);
  types.Class<ContentSizeFitterEx, engine::ContentSizeFitter>("Game.ContentSizeFitterEx");
  types.Class<RectTransChangeNotifier, engine::Behaviour>("Game.RectTransChangeNotifier")
      .Method("AddListener", &RectTransChangeNotifier::AddLuaListener);
  using C = RectSizeConstraint;
  types.Class<C, engine::Behaviour>("Game.RectSizeConstraint")
      .Field("_target", &C::_target)
      .Field("padding", &C::padding)
      .Method("OnNotify", &C::OnNotify);
}

}  // namespace

void DescribeWidgets(base::Registry& types) { types.Include(DescribeTextAndSizes); }

}  // namespace Game
