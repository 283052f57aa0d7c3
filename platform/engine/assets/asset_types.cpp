/*
 * Turns the bytes of a file into an object of the wanted type, and keeps track of the objects
 * handed out. MakeAsset picks the way to read a file from the wanted class and the file's
 * extension; a reference inside its JSON goes through ResolveData to ResolveAssetReference, which
 * loads from a bundle or the resources and so can come back to MakeAsset. Each source keeps a
 * LoadedObjects list, and objects whose bundle left without them move to one process-wide list.
 * UnloadUnusedAssets sweeps them all.
 */
#include "platform/engine/assets/asset_types.h"

#include <algorithm>

#include "platform/base/data/json.h"
#include "platform/base/system/files.h"
#include "platform/base/system/global.h"
#include "platform/base/system/scope_exit.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/field_reader.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/assets/bundle_naming.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/scene/templates.h"

namespace engine {
namespace {

// The files that records and data classes are read from.
constexpr std::string_view kDataExtensions[] = {".json",  ".curve", ".material",
                                                ".atlas", ".anim",  ".controller"};

struct Maker {
  const Class* type;
  std::vector<std::string> extensions;
  AssetMaker make;
};

// Filled while classes are described, like the registry, so a reset of the process keeps it.
std::vector<Maker>& Makers() {
  static std::vector<Maker> makers;
  return makers;
}

struct Making {
  int depth = 0;  // of files that are being made, each for a reference of the one before
};

// Objects whose bundle was unloaded without them.
struct Orphans {
  LoadedObjects objects;
};

// A map with the key "asset" is replaced by the object it names; any other data passes through
// unchanged.
Value ResolveData(const Value& data, const Class& wanted) {
  const Value* path = data.Is(Kind::Map) ? data.AsMap().Find("asset") : nullptr;
  if (!path) return data;
  if (!path->Is(Kind::Text)) throw TypeError("an asset is named by its path");
  return ResolveAssetReference(path->AsString(), wanted);
}

template <class Action>
auto NamingFile(const AssetFile& file, Action action) {
  try {
    return action();
  } catch (const Error& error) {
    throw TypeError(file.name + ": " + error.what());
  }
}

// Tells whether the list's own Value is the last hold on the object. That Value counts as one
// owner or one watcher itself, hence the comparisons with 1 and not 0.
bool OnlyHeldHere(const Value& held) {
  const Object* object = held.GetObject();
  if (!object) return true;
  // A shared asset is held by owners, a scene object (a template) by watchers.
  if (const auto weak = object->weak_from_this(); !weak.expired()) return weak.use_count() == 1;
  return object->WatcherCount() <= 1;
}

}  // namespace

// Only the address of `type` is kept, so the class must outlive the list. The order of the calls
// matters, as MakeAsset takes the first maker that fits.
void AddAssetType(const Class& type, std::vector<std::string> extensions, AssetMaker make) {
  Makers().push_back({&type, std::move(extensions), std::move(make)});
}

const Class& AssetTypeOf(const Value& type) {
  if (type.IsNull()) return ClassOf<Object>();
  if (!type.IsString()) return type.As<const Class&>();
  if (const Class* found = Types().Find(type.AsString())) return *found;
  throw ArgumentError("there is no class '" + type.AsString() + "'");
}

Value MakeAsset(const AssetFile& file, const Class& wanted) {
  // References lead from one file to the next; a circle of them would never end.
  constexpr int kDeepest = 32;
  int& depth = Global<Making>().depth;
  // The outermost file sees 0 and the 32nd nested one 31; the next sees 32 and throws. A circle
  // gets this far because an object is listed as loaded only after it is made, so looking it up
  // meanwhile finds nothing.
  if (depth >= kDeepest) {
    throw TypeError(file.name + ": the references lead too deep, or round in a circle");
  }
  ++depth;
  // Declared after the increment, so the throw above leaves the count alone while every later
  // exit, by return or error, takes it back.
  const ScopeExit leave([&depth] { --depth; });
  const std::string extension = ExtensionOf(file.name);
  const bool json = std::ranges::count(kDataExtensions, extension) > 0;
  if (wanted.form == Class::Form::Record) {
    if (!json) return {};
    return NamingFile(file, [&] {
      return FieldReader(ResolveData).ReadRecord(wanted, ParseJson(file.bytes), "");
    });
  }
  // A maker of a derived class serves a request for its base, so asking for any object from a
  // ".template" file gives the tree and not its text.
  for (const Maker& maker : Makers()) {
    if (maker.type->IsA(wanted) && std::ranges::count(maker.extensions, extension)) {
      return NamingFile(file, [&] { return maker.make(file); });
    }
  }
  for (const Maker& maker : Makers()) {
    if (maker.type == &wanted && maker.extensions.empty()) {
      return NamingFile(file, [&] { return maker.make(file); });
    }
  }
  // True for TextAsset itself and for its bases, so a file that no maker took still loads as text
  // when any asset will do.
  if (ClassOf<TextAsset>().IsA(wanted)) {
    auto text = std::make_shared<TextAsset>();
    text->name = StemOf(paths::FileName(file.name));
    text->bytes = file.bytes;
    return text;
  }
  // A described class of settings or data, such as the build settings, is its fields in JSON.
  const bool readable = wanted.form == Class::Form::Object && wanted.construct &&
                        !wanted.IsA(ClassOf<Component>()) && !wanted.IsA(ClassOf<SceneObject>());
  if (!readable || !json) return {};
  return NamingFile(file, [&] {
    Value object = wanted.Create();
    FieldReader(ResolveData).ReadInto(object, ParseJson(file.bytes), "");
    // Set after the fields are read, so the file's name replaces a name given in the JSON.
    if (auto* asset = object.ObjectIf<Asset>()) asset->name = StemOf(paths::FileName(file.name));
    return object;
  });
}

Value ReadTemplateFile(const AssetFile& file) {
  const auto root = ReadTemplate(ParseJson(file.bytes), ResolveData);
  if (root->Name().empty()) root->SetName(std::string(StemOf(paths::FileName(file.name))));
  return root;
}

Value ResolveAssetReference(const std::string& path, const Class& wanted) {
  const std::string bundleName = naming::BundleNameOfFile(path);
  auto bundle = Bundle::FindLoaded(bundleName);
  // Only when the exact bundle is not loaded: for "ui.hd" the group is "ui.", and a loaded "ui.sd"
  // serves instead. With several loaded, the one opened last is taken.
  if (const size_t dot = bundleName.find('.'); !bundle && dot != bundleName.npos) {
    // Every variant holds the same names, so whichever one is loaded serves.
    const std::string group = bundleName.substr(0, dot + 1);
    for (const auto& loaded : Bundle::AllLoaded()) {
      if (loaded->Name().starts_with(group)) bundle = loaded;
    }
  }
  if (bundle) {
    Value asset = bundle->LoadAsset(naming::AssetNameOfPath(path), wanted);
    // A loaded bundle settles the matter: when it lacks the asset this throws, and the resources
    // are not asked.
    if (asset.IsNull()) {
      throw TypeError("the bundle \"" + bundle->Name() + "\" has no " + wanted.Name() + " \"" +
                      naming::AssetNameOfPath(path) + "\"");
    }
    return asset;
  }
  if (Value resource = Resources::Load(path, wanted); !resource.IsNull()) return resource;
  throw TypeError("\"" + path + "\" is in the bundle \"" + bundleName + "\", which is not loaded");
}

std::string ExtensionOf(std::string_view name) {
  const size_t dot = name.rfind('.');
  // A dot in a folder's name is no extension: "ui.hd/Icon" gives "".
  if (dot == name.npos || name.find('/', dot) != name.npos) return "";
  return ToLower(name.substr(dot));
}

// The result points into `name`, so it must be copied before that text goes. "Main.lua.bytes"
// gives "Main.lua".
std::string_view StemOf(std::string_view name) {
  return name.substr(0, name.size() - ExtensionOf(name).size());
}

// One file can have several entries, one for each type it was made as, such as its text and its
// tree, so the search goes on past an entry of another type.
Value LoadedObjects::Find(size_t file, const Class& wanted) const {
  for (const auto& [index, object] : _objects) {
    if (index != file) continue;
    if (const Object* live = object.GetObject(); live && wanted.IsInstance(*live)) return object;
  }
  return {};
}

// Null and values that are no object are not kept, so asking for such a value again makes it anew.
void LoadedObjects::Add(size_t file, const Value& object) {
  if (object.GetObject()) _objects.emplace_back(file, object);
}

void LoadedObjects::DestroyAll() {
  // The list is emptied before the first object is destroyed, so code that runs meanwhile and
  // comes back to this list cannot disturb the loop.
  for (const auto& [index, object] : std::exchange(_objects, {})) DestroyNow(object);
}

void LoadedObjects::Abandon() {
  auto& orphans = Global<Orphans>().objects._objects;
  for (auto& entry : std::exchange(_objects, {})) orphans.push_back(std::move(entry));
}

// Picks first and destroys afterwards, so the list is not changed while it is being filtered. An
// asset held by another one of the same list still counts as held here and can go only in a later
// sweep.
int LoadedObjects::Sweep() {
  std::vector<Value> unused;
  std::erase_if(_objects, [&](const auto& entry) {
    if (!OnlyHeldHere(entry.second)) return false;
    unused.push_back(entry.second);
    return true;
  });
  for (const Value& object : unused) DestroyNow(object);
  return static_cast<int>(unused.size());
}

int UnloadUnusedAssets() {
  // The orphans go first, so a bundle's asset that only an orphan held can be freed in the same
  // call.
  int count = Global<Orphans>().objects.Sweep() + Resources::SweepUnused();
  for (const auto& bundle : Bundle::AllLoaded()) count += bundle->SweepUnused();
  return count;
}

}  // namespace engine
