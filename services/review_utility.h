// The platform's in-app review, for the scripts: it asks for a review flow and launches it. Errors
// are logged and end the attempt; the scripts are not told.
#pragma once

#include "platform/engine/scene/routine.h"

namespace Game {

class ReviewUtility {
 public:
  // On the shared routine runner, so that it outlives the caller's object.
  static void ShowReview();

 private:
  static engine::Routine Review();
};

}  // namespace Game
