/*
 * Builds object trees from descriptions or from existing objects, and opens a scene from such a
 * tree. Both ways use TreeBuilder, which creates all objects and components before it sets fields,
 * under a root that stays dormant so that no behaviour becomes active halfway. The caller takes
 * the finished tree with Release. ReadTemplate hands it over still dormant, Instantiate wakes its
 * copy, and OpenScene moves the children out to the top level and lets the builder destroy the
 * root.
 */
#include "platform/engine/scene/templates.h"

#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/world.h"

namespace engine {

// Builds a tree in two passes, objects and then fields, so that a field can refer to any of them.
// The tree is dormant meanwhile, and destroyed if the building fails.
class TreeBuilder {
 public:
  TreeBuilder() {
    // The flag has no effect until RefreshActive applies it. Whatever is attached afterwards is
    // inactive through its parent.
    _root->_dormant = true;
    _root->RefreshActive();
  }
  // Release leaves null here, which DestroyNow ignores.
  ~TreeBuilder() { DestroyNow(_root); }

  void Read(const Value& description, const FieldReader::Resolver& assets) {
    ReadObject(*_root, description, "");
    const FieldReader reader([&](const Value& data, const Class& wanted) {
      // A map with "ref" names an object in this tree by its path from the root; anything else
      // goes to the asset resolver. Both results are then fitted to the class that the field
      // wants.
      const Value* path = data.Is(Kind::Map) ? data.AsMap().Find("ref") : nullptr;
      return Narrow(path ? FindInTree(path->AsString()) : assets(data, wanted), wanted);
    });
    for (auto& [target, fields, path] : _unread) reader.ReadInto(target, fields, path);
  }

  void Copy(const SceneObject& original) {
    CopyObject(original, *_root);
    // The pairs are complete by now, so Remap finds the copy of an object even when it comes later
    // in the tree than the field that refers to it.
    for (auto& [from, to] : _copies) {
      for (const Member* member : to.GetClass()->AllMembers()) {
        if (member->stored) member->Set(to, Remap(member->Get(from)));
      }
    }
  }

  SceneObject& Root() { return *_root; }
  Ref<SceneObject> Release() { return std::exchange(_root, nullptr); }

  static void Wake(SceneObject& root) {
    root._dormant = false;
    root.RefreshActive();
  }

 private:
  static const List& ListAt(const Value& value, const std::string& path) {
    if (!value.Is(Kind::List)) throw TypeError(path + ": expected a list");
    return value.AsList();
  }

  // The object's name is set first because the path is made from it: a child Panel of Root has the
  // path "Root/Panel", which error messages use. What is left of the description, without the
  // components and children, is queued for the second pass.
  void ReadObject(SceneObject& object, const Value& description, const std::string& parentPath) {
    if (!description.Is(Kind::Map)) throw TypeError(parentPath + "children: expected an object");
    Map own = description.AsMap();
    if (const Value* name = own.Find("name")) object.SetName(name->ToString());
    const std::string path = parentPath + object.Name();
    if (const Value* components = own.Find("components")) {
      for (const Value& each : ListAt(*components, path + ".components"))
        ReadComponent(object, each, path);
    }
    if (const Value* children = own.Find("children")) {
      for (const Value& each : ListAt(*children, path + ".children")) {
        ReadObject(*SceneObject::Create("", object.GetTransform()), each, path + "/");
      }
    }
    own.erase("components");
    own.erase("children");
    _unread.emplace_back(object, own, path);
  }

  void ReadComponent(SceneObject& object, const Value& description, const std::string& path) {
    Map fields = description.Is(Kind::Map) ? description.AsMap() : Map();
    const std::string name = fields["type"].ToString();
    const Class* type = Types().Find(name);
    if (!type) throw TypeError(path + ": unknown component type \"" + name + "\"");
    // The type picks the class and is not a field, so it is gone before the rest is queued.
    fields.erase("type");
    _unread.emplace_back(object.AddComponent(*type), fields, path + ":" + name);
  }

  Value FindInTree(const std::string& path) const {
    const auto found = _root->GetTransform().Find(path);
    if (!found) throw TypeError("there is no object \"" + path + "\"");
    return found->Owner();
  }

  // A reference to an object also serves a field that wants one of its components.
  static Value Narrow(const Value& value, const Class& wanted) {
    const auto* object = value.ObjectIf<SceneObject>();
    // Null, assets and objects that already fit pass through unchanged. Otherwise the object's
    // first matching component is taken, without looking in its children.
    if (!object || wanted.IsInstance(*object)) return value;
    if (const auto component = object->GetComponent(wanted)) return component;
    throw TypeError("\"" + object->Name() + "\" has no " + wanted.Name());
  }

  void CopyObject(const SceneObject& from, SceneObject& to) {
    Pair(from, to);
    for (const auto& component : from.GetComponents(ClassOf<Component>())) {
      // For the source's transform this replaces the plain one that Create made, so a derived
      // transform keeps its class. The pair holds what AddComponent returned, the component now in
      // use.
      Pair(component, to.AddComponent(component->GetClass()));
    }
    for (const SceneObject* child : from.Children()) {
      CopyObject(*child, *SceneObject::Create("", to.GetTransform()));
    }
  }

  void Pair(const Value& from, const Value& to) {
    // The list drives the second pass in order, and the map answers which copy belongs to a given
    // original.
    _copies.emplace_back(from, to);
    _copyOf[from.Identity()] = to;
  }

  // A reference into the source tree becomes one to its counterpart in the copy: if a door refers
  // to its own handle, the new door refers to the new handle. References to other objects and to
  // assets stay as they are, and those to destroyed objects become null. Lists and maps are
  // rebuilt element by element, to any depth.
  Value Remap(Value value) const {
    if (value.Is(Kind::Object)) {
      const auto copy = _copyOf.find(value.Identity());
      return copy != _copyOf.end() ? copy->second : value.IsDestroyed() ? Value() : value;
    }
    if (value.Is(Kind::List)) {
      List list = value.AsList();
      for (Value& element : list) element = Remap(element);
      return list;
    }
    if (value.Is(Kind::Map)) {
      Map map = value.AsMap();
      for (auto& [key, element] : map) element = Remap(element);
      return map;
    }
    // A record that fits inside a value cannot hold a reference.
    if (value.Is(Kind::Record) && value.GetClass()->inlineSize == 0) {
      for (const Member* member : value.GetClass()->AllMembers()) {
        if (member->stored) member->Set(value, Remap(member->Get(value)));
      }
    }
    return value;
  }

  Ref<SceneObject> _root = SceneObject::Create("");
  // An object's own fields come after those of its components and children.
  std::vector<std::tuple<Value, Map, std::string>> _unread;
  std::vector<std::pair<Value, Value>> _copies;
  std::unordered_map<const void*, Value> _copyOf;
};

Ref<SceneObject> ReadTemplate(const Value& description, const FieldReader::Resolver& assets) {
  TreeBuilder builder;
  builder.Read(description, assets);
  return builder.Release();
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
  TreeBuilder builder;
  // Under its parent before its fields are set, so that a layout rectangle's anchored position
  // puts the copy where its source stands in the same parent.
  builder.Root().GetTransform().SetParent(parent, false);
  builder.Copy(original);
  // Has to follow Copy, which sets the stored name to that of the source: Door becomes
  // Door(Clone).
  builder.Root().SetName(original.Name() + "(Clone)");
  const auto copy = builder.Release();
  // Comes last, with the fields and the name set, because behaviours wake inside this call.
  TreeBuilder::Wake(*copy);
  return copy;
}

void OpenScene(const SceneObject& scene) {
  Application::OpeningScene();
  TreeBuilder builder;
  builder.Copy(scene);
  // The old scene is cleared only when the copy is complete, so a failure in Copy leaves its
  // objects standing.
  Global<World>().Clear(false);
  // Walks a copy of the list, since SetParent takes each child out of the original. A root that
  // wakes may destroy one that is still to come, hence the test.
  for (SceneObject* root : std::vector(builder.Root().Children())) {
    if (!root->IsDestroyed()) root->GetTransform().SetParent(nullptr, false);
  }
}

}  // namespace engine
