/*
 * Registers PageSnapView with the type registry: its settings as fields, its state and events as
 * properties, and its calls as methods. A Names call gives the parameter names of the Method just
 * before it, so the two must stay together and in order.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/ui/page_snap_view.h"

namespace engine {

void PageSnapView::Describe(Registry& types) {
  using T = PageSnapView;
  // The event properties return pointers to the component's own lists, not copies, so they are
  // valid only as long as the component. The cast to ListenerList gives lists with different
  // arguments one common type. Of the properties, `currentPage` alone is given a setter, and that
  // setter changes the number without moving the content; ChangePage is the call that glides.
  types.Class<T, Behaviour>("Engine.PageSnapView")
      .Field("startingPage", &T::startingPage)
      .Field("swipeTime", &T::swipeTime)
      .Field("swipeDistance", &T::swipeDistance)
      .Field("transitionSpeed", &T::transitionSpeed)
      .Field("maskArea", &T::maskArea)
      .Property("onPageChanged",
                [](T& self) { return static_cast<ListenerList*>(&self.onPageChanged); })
      .Property("onChangeStarted",
                [](T& self) { return static_cast<ListenerList*>(&self.onChangeStarted); })
      .Property("onChangeEnded",
                [](T& self) { return static_cast<ListenerList*>(&self.onChangeEnded); })
      .Property("scrollView", &T::ScrollView)
      .Property("container", &T::Container)
      .Property("currentPage", &T::CurrentPage, &T::SetCurrentPage)
      .Property("pageCount", &T::PageCount)
      .Property("isSettled", &T::IsSettled)
      .Property("isMoveStarted", &T::IsMoveStarted)
      .Property("childObjects", &T::ChildObjects)
      .Method("ChangePage", &T::ChangePage)
      .Names("page")
      .Method("NextScreen", &T::NextScreen)
      .Method("PreviousScreen", &T::PreviousScreen)
      .Method("PositionForPage", &T::PositionForPage)
      .Names("page, position")
      .Method("PageForPosition", &T::PageForPosition)
      .Names("position")
      .Method("AddChild", &T::AddChild)
      .Names("object, worldPositionStays")
      .Method("RemoveChild", &T::RemoveChild)
      .Names("index")
      .Method("ReadPages", &T::ReadPages)
      .Method("LayoutPages", &T::LayoutPages)
      .Method("UpdateVisiblePages", &T::UpdateVisiblePages)
      .Method("SetPositionForCurrentPage", &T::SetPositionForCurrentPage)
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data");
}

}  // namespace engine
