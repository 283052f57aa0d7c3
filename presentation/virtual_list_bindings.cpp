/*
 * Registers the virtual list and its item component in the type registry, under the names by which
 * scripts reach them. DescribeVirtualList is the single entry and runs the two Describe functions,
 * the item before the list whose GetRequestedItems hands items out. A Names text describes the
 * parameters of the method registered just before it, so the two must be moved or changed
 * together.
 */
#include "platform/base/types/registry.h"
#include "presentation/virtual_list.h"

namespace Framework {

void VirtualListItem::Describe(base::Registry& types) {
  using T = VirtualListItem;
  types.Class<T, engine::Behaviour>("Framework.VirtualListItem")
      .StateField("index", &T::index)
      .StateField("prefabIndex", &T::prefabIndex)
      .Property("size", &T::size)
      .StateField("luaTarget", &T::luaTarget)
      .Property("rectTransform", &T::GetRectTransform)
      .Method("CalculateSize", &T::CalculateSize)
      .Names("spacing, isVertical");
}

void VirtualList::Describe(base::Registry& types) {
  using T = VirtualList;
  types.Enum<Axis>("Framework.VirtualListAxis",
                   {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  // The handler texts state what each callback must take and give: the initialise handler returns
  // the table that belongs to the item, the index handler turns an entry's index into a template's
  // index, and the other three return nothing.
  types.Class<T, engine::Behaviour>("Framework.VirtualList")
      .Constant("Rebuilding", Rebuilding)
      .Field("requestInterval", &T::requestInterval)
      .Field("allowReverseRequest", &T::allowReverseRequest)
      .Stored("_itemPrefabs", &T::GetItemPrefabs,
              [](T& self, const std::vector<base::Ref<engine::SceneObject>>& templates) {
                // Goes through SetItemPrefabs instead of writing the vector directly. The plain
                // vector becomes a filled optional, so an empty list arrives as an empty vector
                // and not as an absent one.
                self.SetItemPrefabs(templates);
              })
      .Property("itemCount", &T::ItemCount)
      .Property("scrollRect", &T::ScrollRect)
      .Method("RegOnInitializeItem", &T::RegOnInitializeItem)
      .Names("handler: fun(item: any): table")
      .Method("RegOnRequestItem", &T::RegOnRequestItem)
      .Names("handler: fun(item: any)")
      .Method("RegOnReleaseItem", &T::RegOnReleaseItem)
      .Names("handler: fun(item: any)")
      .Method("RegOnDestroyItem", &T::RegOnDestroyItem)
      .Names("handler: fun(item: any)")
      .Method("RegGetItemPrefabIndex", &T::RegGetItemPrefabIndex)
      .Names("handler: fun(index: integer): integer")
      .Method("SetItemPrefabs", &T::SetItemPrefabs)
      .Names("templates")
      .Method("GetItemPrefabs", &T::GetItemPrefabs)
      .Method("GetRequestedItems", &T::GetRequestedItems)
      .Method("InitializeManually", &T::InitializeManually)
      .Method("Rebuild", &T::Rebuild)
      .Names("count")
      .Method("AddItems", &T::AddItems)
      .Names("count")
      .Method("ClearList", &T::ClearList)
      .Method("ForceUpdateList", &T::ForceUpdateList)
      .Method("ForceRebuildLayout", &T::ForceRebuildLayout)
      .Method("NotifyItemSizeChanging", &T::NotifyItemSizeChanging)
      .Names("index, isChanging")
      .Method("NotifyItemSizeChanged", &T::NotifyItemSizeChanged)
      .Names("index");
}

void DescribeVirtualList(base::Registry& types) {
  VirtualListItem::Describe(types);
  VirtualList::Describe(types);
}

}  // namespace Framework
