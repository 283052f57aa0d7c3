// What an input field draws over its text while it is focused: the caret, blinking, or the
// selection, laid out from the characters that its text component last drew. The field makes it
// as a child of its text component, which it covers exactly; it takes no pointer hits.
#pragma once

#include "platform/engine/ui/graphic.h"

namespace engine {

class InputField;

class CaretGraphic : public Graphic {
 public:
  CaretGraphic() { raycastTarget = false; }

  Ref<InputField> field;
  // Whether the blink shows the caret now; the field sets it.
  bool shown = true;

  static void Describe(Registry& types);

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  void Quad(VertexHelper& mesh, Rect area, Color color) const;
};

}  // namespace engine
