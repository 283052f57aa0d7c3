// Where the scene hears from. Every sound plays as it is, without position, so a scene sounds the
// same with or without one; a scene's builder asks for the active one to add one where it lacks.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  // The first enabled listener on an active object, or null.
  static Ref<AudioListener> Active();

  static void Describe(Registry& types);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
