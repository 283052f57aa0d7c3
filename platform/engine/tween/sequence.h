// A tween made of others: tweens, pauses and callbacks placed on one time line, side by side
// where they overlap. Appending puts a part at the current end; inserting at a time of its own.
// The sequence then drives its parts (their own control calls are ignored) and its duration is
// where its last part ends. A part starts, and reads its start values, when the sequence first
// reaches it. Parts are added before the sequence starts; later ones are refused with a warning.
// A sequence's own ease, linear unless set, bends its whole time line. A part whose target is
// gone drops the whole sequence, without callbacks.
#pragma once

#include <vector>

#include "platform/engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  Sequence& Append(const std::shared_ptr<Tween>& tween);
  Sequence& Insert(float atPosition, const std::shared_ptr<Tween>& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atPosition, Callback callback);

  size_t PartCount() const { return _parts.size(); }

 private:
  struct Part {
    std::shared_ptr<Tween> tween;  // none for a callback
    Callback callback;
    double start = 0, span = 0;  // a tween's delay is part of its span
  };

  bool Open(const char* what) const;
  void Place(double start, const std::shared_ptr<Tween>& tween);
  void Show(float position, int loop, bool callbacks) override;
  void OnKilled() override;
  // Moves the time line from where it was shown to `to`, driving the parts on the way.
  void MoveTo(double to, bool callbacks);
  void MovePart(Part& part, double to, bool callbacks);
  void RaisePart(const Part& part);

  std::vector<Part> _parts;
  double _shown = -1;  // the time last shown; below 0 before the start
  int _shownLoop = 0;
};

}  // namespace engine
