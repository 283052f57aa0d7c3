// Trees of objects made from JSON or from one another. docs/formats.md gives the format.
#pragma once

#include "platform/base/types/field_reader.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

// A tree that never wakes and that no search finds: it exists to be instantiated. `assets` resolves
// the references that lead out of it. A fault throws an error that names the field.
Ref<SceneObject> ReadTemplate(const Value& description, const FieldReader::Resolver& assets);

// A deep copy named "<name>(Clone)" with the same local pose. References within the tree lead into
// the copy. Its behaviours wake once all their fields are set.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = nullptr);

// Destroys what is not kept across scenes, then makes each child of the template a root. The
// hooks that wait for the first scene run before it opens.
void OpenScene(const SceneObject& scene);

}  // namespace engine
