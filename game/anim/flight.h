// What the chip and fountain animations share in making their flying objects.
#pragma once

#include <memory>

#include "platform/base/data/vectors.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

// The part of a leg's motion done: 0 while its delay lasts, then 1 at once for a leg of no length
// or no duration, whose division would give no number. Not clamped.
float LegFraction(float time, float delay, float duration);

// Puts the object, and the first mesh renderer's object in its tree, on `layer`; that renderer
// draws with `material` unless it is null.
void PutOnLayer(engine::SceneObject& object, int layer,
                const std::shared_ptr<engine::Material>& material);
// A turn about its own up axis by a random whole number of degrees from 0 to 359.
void TurnRandomlyAboutUp(engine::Transform& transform);
// Uniform over the disc of radius 1.
base::Vector2 RandomInsideUnitCircle();
// +1 or -1, evenly.
float RandomSense();

}  // namespace Game
