// Turns the pages of a book by itself: the corner runs along a parabola from one bottom end of the
// book through its vertical centre to the other, in AnimationFramesCount steps.
#pragma once

#include "game/book/book.h"

namespace Game {

class AutoFlip : public engine::Behaviour {
 public:
  FlipMode Mode = FlipMode::RightToLeft;
  float PageFlipTime = 1;      // seconds one flip takes
  float TimeBetweenPages = 1;  // seconds between the starts of two flips
  float DelayBeforeStarting = 0;
  bool AutoStartFlip = true;
  base::Ref<Book> ControledBook;  // the book on the same object when empty
  int AnimationFramesCount = 40;  // corner positions per flip

  // Flips until the scripts have brought the page to the end (or to 0 from left to right).
  void StartFlipping();
  // One flip each, ignored while one of theirs is still running.
  void FlipRightPage();
  void FlipLeftPage();

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Path {
    float xc, xl, h, frameTime, dx;
  };
  Path Parameters() const;
  void PageFlipped() { isFlipping = false; }
  engine::Routine FlipToEnd();
  // One flip; `single` when FlipRightPage or FlipLeftPage started it.
  engine::Routine FlipRTL(Path path, bool single) { return Flip(path, true, single); }
  engine::Routine FlipLTR(Path path, bool single) { return Flip(path, false, single); }
  engine::Routine Flip(Path path, bool rightToLeft, bool single);

  bool isFlipping = false;
  base::Ref<Book> _heard;  // the book whose OnFlip it listens to
  base::ListenerId _listener = 0;
};

}  // namespace Game
