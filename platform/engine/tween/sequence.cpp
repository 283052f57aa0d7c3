#include "platform/engine/tween/sequence.h"

#include <cmath>

#include "platform/base/system/log.h"

namespace engine {

Sequence::Sequence() {
  SetEase(Ease::Linear);
  _showsEveryLoop = true;
}

bool Sequence::Open(const char* what) const {
  if (!Accepts()) return false;
  if (HasStarted()) {
    Log::Warning(std::string("A sequence that has started takes no more parts (") + what + ")");
    return false;
  }
  return true;
}

void Sequence::Place(double start, const std::shared_ptr<Tween>& tween) {
  if (!tween) throw ArgumentError("a sequence takes a tween, not none");
  if (!Open("a tween")) return;
  if (tween.get() == this || tween->_killed || tween->_nested) {
    Log::Warning(
        "A tween that is killed, in a sequence already, or the sequence itself cannot "
        "be added to a sequence");
    return;
  }
  // An endless part would never let the next one start: it plays one loop.
  if (tween->_loops < 0) tween->_loops = 1;
  tween->_nested = true;
  tween->_playing = false;
  const double span = tween->_delay + static_cast<double>(tween->Duration(true));
  _parts.push_back({tween, nullptr, start, span});
  SetDuration(std::max(_duration, static_cast<float>(start + span)));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
  Place(_duration, tween);
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
  Place(std::max(atPosition, 0.f), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Open("an interval") && seconds > 0 && std::isfinite(seconds))
    SetDuration(_duration + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
  if (!Open("a callback") || !callback) return *this;
  const double at = std::max(atPosition, 0.f);
  _parts.push_back({nullptr, std::move(callback), at, 0});
  SetDuration(std::max(_duration, static_cast<float>(at)));
  return *this;
}

void Sequence::Show(float position, int loop, bool callbacks) {
  const bool backwards = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
  const float forward = backwards ? _duration - position : position;
  // The sequence's own ease bends its time line; parts never run past its ends. Linear time is
  // taken as it is, so that what is placed at a time is reached exactly then.
  const double eased = GetEase() == Ease::Linear ? forward : _duration * Eased(forward);
  const double local = std::clamp(eased, 0.0, static_cast<double>(_duration));
  if (loop != _shownLoop) {
    // A loop that restarts puts every part back to its start, silently, before it runs again.
    if (GetLoopType() != LoopType::Yoyo && _shown >= 0) {
      MoveTo(0, false);
      _shown = -1;
    }
    _shownLoop = loop;
  }
  MoveTo(local, callbacks);
}

void Sequence::MoveTo(double to, bool callbacks) {
  const double from = _shown;
  if (to == from) return;
  _shown = to;
  // A part whose target is gone takes the whole sequence with it, as a tween alone would go.
  for (const Part& part : _parts) {
    if (part.tween && (part.tween->_killed || part.tween->TargetGone())) return Drop();
  }
  const bool forward = to > from;
  const size_t count = _parts.size();
  for (size_t i = 0; i < count && IsActive(); ++i) {
    // Backwards the parts are undone in reverse order, so that the first one placed wins.
    Part& part = _parts[forward ? i : count - 1 - i];
    if (part.tween) {
      // A part not reached yet on either side is left alone.
      if (std::max(from, to) < part.start && !part.tween->HasStarted()) continue;
      MovePart(part, to, callbacks);
    } else if (callbacks) {
      const bool passed =
          forward ? part.start > from && part.start <= to : part.start <= from && part.start > to;
      if (passed) RaisePart(part);
    }
  }
}

void Sequence::MovePart(Part& part, double to, bool callbacks) {
  Tween& tween = *part.tween;
  const double inner =
      std::clamp(to - part.start - tween._delay, 0.0, static_cast<double>(tween.Duration(true)));
  if (tween.HasStarted() && inner == tween._time) return;
  tween._elapsedDelay = tween._delay;
  tween.Move(inner, callbacks, true);
  if (tween._killed) Drop();
}

void Sequence::RaisePart(const Part& part) {
  const Callback callback = part.callback;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Warning(std::string("A sequence's callback failed: ") + error.what());
  }
}

void Sequence::OnKilled() {
  for (Part& part : _parts) {
    if (part.tween && !part.tween->_killed) {
      part.tween->_killed = true;
      part.tween->OnKilled();
    }
  }
}

}  // namespace engine
