/*
 * Registers the object pool, the two holders, the template options and the placeholder with the
 * type registry, under the names that scripts use. DescribePool is the entry point and leaves the
 * holders to a shared template, since they have the same members.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/util/game_object_pool.h"
#include "runtime/util/object_holder.h"

namespace Framework {
namespace {

// ObjectHolder itself is not registered, so a member added to it reaches scripts only when it is
// listed here, and then for both holders at once. GetAssetDict is not among those listed.
template <class Holder>
void DescribeHolder(base::Registry& types, std::string_view name) {
  types.Class<Holder, engine::Behaviour>(name)
      .Field("_keys", &Holder::_keys)
      .Field("_objects", &Holder::_objects)
      .Method("CopyToLuaTable", &Holder::CopyToLuaTable)
      .Names("table")
      .Method("ToString", &Holder::ToString);
}

}  // namespace

// Each Names call belongs to the constructor or method just before it and lists the parameters in
// their C++ order, so a new entry must not come between the two.
void DescribePool(base::Registry& types) {
  types.Class<GameObjectPool>("Framework.GameObjectPool")
      .Constructor<base::Ref<engine::SceneObject>, int>()
      .Names("prefab, size")
      .Method("Retrive", &GameObjectPool::Retrive)
      .Method("Recycle", &GameObjectPool::Recycle)
      .Names("object")
      .Method("Destroy", &GameObjectPool::Destroy);
  DescribeHolder<AssetHolder>(types, "Framework.AssetHolder");
  DescribeHolder<GameObjectHolder>(types, "Framework.GameObjectHolder");
  types.Class<PrefabOptions, engine::Behaviour>("Framework.PrefabOptions")
      .Field("_boolKeys", &PrefabOptions::_boolKeys)
      .Field("_boolValues", &PrefabOptions::_boolValues)
      .Method("CopyToLuaTable", &PrefabOptions::CopyToLuaTable)
      .Names("table")
      .Method("GetOptions", &PrefabOptions::GetOptions)
      .Method("GetBoolValue", &PrefabOptions::GetBoolValue)
      .Names("key, defaultValue");
  // Set by templates; scripts have no use for it but may read it.
  types.Class<PrefabPlaceHolder, engine::Behaviour>("Framework.PrefabPlaceHolder")
      .Field("Prefab", &PrefabPlaceHolder::Prefab)
      .Field("Tag", &PrefabPlaceHolder::Tag);
}

}  // namespace Framework
