/*
 * Drives a Book without a pointer, through the same drag, update and release steps a user's drag
 * goes through. Single flips and the run to the end share one coroutine, Flip, on a path measured
 * from the book's bottom corners. isFlipping holds off a second single flip and is cleared by the
 * book's OnFlip or once the tween after the release is over.
 */
#include "game/book/auto_flip.h"

#include <cmath>

#include "platform/engine/scene/scene_object.h"

namespace Game {

using base::Vector3;

void AutoFlip::OnStart() {
  if (!ControledBook) ControledBook = Owner().GetComponent<Book>();
  if (AutoStartFlip) StartFlipping();
  if (ControledBook) {
    // ControledBook can be reassigned later, so the book that holds the listener is remembered for
    // OnDestroy.
    _heard = ControledBook;
    _listener = ControledBook->OnFlip.Add(base::Bind(this, &AutoFlip::PageFlipped));
  }
}

void AutoFlip::OnDestroy() {
  if (_heard) _heard->OnFlip.Remove(_listener);
}

void AutoFlip::StartFlipping() { StartRoutine(FlipToEnd()); }

AutoFlip::Path AutoFlip::Parameters() const {
  const Book& book = *ControledBook;
  const int frames = AnimationFramesCount > 0 ? AnimationFramesCount : 1;
  const float xl = (book.ebr.x - book.ebl.x) / 2 * 0.9f;
  // With corners at x -100 and 100, y -50 and 40 steps, xc is 0, xl 90, h 45 and dx 4.5, so the
  // corner stays a tenth short of both ends.
  return {.xc = (book.ebr.x + book.ebl.x) / 2,
          .xl = xl,
          .h = std::abs(book.ebr.y) * 0.9f,
          .frameTime = PageFlipTime / float(frames),
          .dx = 2 * xl / float(frames)};
}

void AutoFlip::FlipRightPage() {
  // On the last page no drag can start, so no flip would ever end this one.
  if (isFlipping || !ControledBook || ControledBook->currentPage >= ControledBook->TotalPageCount())
    return;
  isFlipping = true;
  StartRoutine(FlipRTL(Parameters(), true));
}

void AutoFlip::FlipLeftPage() {
  if (isFlipping || !ControledBook) return;
  isFlipping = true;
  StartRoutine(FlipLTR(Parameters(), true));
}

engine::Routine AutoFlip::Flip(Path path, bool rightToLeft, bool single) {
  const base::Ref<Book> book = ControledBook;
  if (!book) co_return;
  float x = rightToLeft ? path.xc + path.xl : path.xc - path.xl;
  const auto at = [path](float x) {
    // The parabola gives -h at both ends and 0 at xc; with h 45 and xl 90, x 45 gives -11.25.
    const float y =
        path.xl != 0 ? -path.h / (path.xl * path.xl) * (x - path.xc) * (x - path.xc) : -path.h;
    return Vector3{x, y, 0};
  };
  if (rightToLeft) {
    book->DragRightPageToPoint(at(x));
  } else {
    book->DragLeftPageToPoint(at(x));
  }
  for (int i = 0; i < AnimationFramesCount; ++i) {
    if (rightToLeft) {
      book->UpdateBookRTLToPoint(at(x));
    } else {
      book->UpdateBookLTRToPoint(at(x));
    }
    co_await engine::Seconds(path.frameTime);
    // The book may have been destroyed during the wait.
    if (!book) co_return;
    x += rightToLeft ? -path.dx : path.dx;
  }
  book->ReleasePage();
  if (!single) co_return;
  // A page that falls back ends without OnFlip: the flag goes once the book's tween is over.
  const engine::Routine tween = book->currentRoutine;
  co_await engine::Until([tween] { return !tween; });
  isFlipping = false;
}

engine::Routine AutoFlip::FlipToEnd() {
  co_await engine::Seconds(DelayBeforeStarting);
  if (!ControledBook) co_return;
  // Read after the delay, since Book::OnStart is what fills in the corners.
  const Path path = Parameters();
  if (Mode == FlipMode::RightToLeft) {
    while (ControledBook && ControledBook->currentPage < ControledBook->TotalPageCount()) {
      StartRoutine(FlipRTL(path, false));
      co_await engine::Seconds(TimeBetweenPages);
    }
  } else {
    while (ControledBook && ControledBook->currentPage > 0) {
      StartRoutine(FlipLTR(path, false));
      co_await engine::Seconds(TimeBetweenPages);
    }
  }
}

}  // namespace Game
