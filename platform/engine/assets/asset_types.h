// How the file of an asset becomes the object that bundles and resources hand out. Templates and
// scenes are JSON; any file loads as a TextAsset; a record type, or a described class that is no
// component, reads its fields from a .json, .curve, .material or .atlas file; a later layer adds
// its own classes (images, fonts) with AddAssetType.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/engine.h"

namespace engine {

struct AssetFile {
  std::string name;  // as the bundle or the resources name it, for errors and object names
  Bytes bytes;
};

using AssetMaker = std::function<Value(const AssetFile& file)>;

// `extensions` (with the dot, lower case) are the files that it reads; with none it is used only
// when exactly `type` is asked for. Call it while describing classes.
void AddAssetType(const Class& type, std::vector<std::string> extensions, AssetMaker make);

// A template or a scene: the tree of objects that its JSON describes.
Value ReadTemplateFile(const AssetFile& file);

// The type that a script names by its class table or its name; nothing means any asset. An unknown
// name throws an ArgumentError.
const Class& AssetTypeOf(const Value& type);

// Null when the file is not of that type. A broken file throws an error that names it and the
// field.
Value MakeAsset(const AssetFile& file, const Class& wanted);

// What `{"asset": "UI/Common/Icon.png"}` in a template or scene stands for: the asset at that path
// below the game's asset folder, from the loaded bundle that holds it (the active variant of a
// variant bundle), else from the resources.
Value ResolveAssetReference(const std::string& path, const Class& wanted);

// The file's extension in lower case, dot included: "Main.lua.bytes" -> ".bytes".
std::string ExtensionOf(std::string_view name);
// The part of a file name before its last dot.
std::string_view StemOf(std::string_view name);

// The objects that one source has handed out, so that asking again gives the same object and
// unloading finds them all. Main thread only.
class LoadedObjects {
 public:
  Value Find(size_t file, const Class& wanted) const;
  void Add(size_t file, const Value& object);
  // Destroys every object.
  void DestroyAll();
  // Lets them live on by themselves; the sweep frees each once nothing holds it.
  void Abandon();
  // Destroys those that nothing outside holds, and gives their number.
  int Sweep();

 private:
  std::vector<std::pair<size_t, Value>> _objects;
};

// Destroys every loaded object that nothing but its bundle or the resources hold, also those of
// bundles unloaded without their objects. Gives their number.
int UnloadUnusedAssets();

}  // namespace engine
