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
      .Method("CalculateSize", &T::CalculateSize);
}

void VirtualList::Describe(base::Registry& types) {
  using T = VirtualList;
  types.Enum<Axis>("Framework.VirtualListAxis",
                   {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  types.Class<T, engine::Behaviour>("Framework.VirtualList")
      .Constant("Rebuilding", Rebuilding)
      .Field("requestInterval", &T::requestInterval)
      .Field("allowReverseRequest", &T::allowReverseRequest)
      .Stored("_itemPrefabs", &T::GetItemPrefabs,
              [](T& self, const std::vector<base::Ref<engine::SceneObject>>& templates) {
                self.SetItemPrefabs(templates);
              })
      .Property("itemCount", &T::ItemCount)
      .Property("scrollRect", &T::ScrollRect)
      .Method("RegOnInitializeItem", &T::RegOnInitializeItem)
      .Method("RegOnRequestItem", &T::RegOnRequestItem)
      .Method("RegOnReleaseItem", &T::RegOnReleaseItem)
      .Method("RegOnDestroyItem", &T::RegOnDestroyItem)
      .Method("RegGetItemPrefabIndex", &T::RegGetItemPrefabIndex)
      .Method("SetItemPrefabs", &T::SetItemPrefabs)
      .Method("GetItemPrefabs", &T::GetItemPrefabs)
      .Method("GetRequestedItems", &T::GetRequestedItems)
      .Method("InitializeManually", &T::InitializeManually)
      .Method("Rebuild", &T::Rebuild)
      .Method("AddItems", &T::AddItems)
      .Method("ClearList", &T::ClearList)
      .Method("ForceUpdateList", &T::ForceUpdateList)
      .Method("ForceRebuildLayout", &T::ForceRebuildLayout)
      .Method("NotifyItemSizeChanging", &T::NotifyItemSizeChanging)
      .Method("NotifyItemSizeChanged", &T::NotifyItemSizeChanged);
}

void DescribeVirtualList(base::Registry& types) {
  VirtualListItem::Describe(types);
  VirtualList::Describe(types);
}

}  // namespace Framework
