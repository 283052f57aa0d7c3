/*
 * Holds the start-up and per-frame work of the rotation and text tweens, and what all tweens of
 * one value share. The current value is read once through the getter, either by From or when the
 * tween starts, and turned into a start and an end. After that a frame maps position and loop to
 * an eased fraction, computes the value for it and hands that to the setter.
 */
#include "platform/engine/tween/tweener.h"

#include <cmath>

#include "platform/engine/text/text_markup.h"

namespace engine {

namespace detail {
// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v) { return std::round(v); }
double Snap(double v) { return std::round(v); }
Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Vector4 Snap(Vector4 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
}  // namespace detail

// NaN and both infinities become 0, as do negative durations, so the stored duration is finite and
// not negative.
Tweener::Tweener(float duration) {
  SetDuration(std::isfinite(duration) ? std::max(duration, 0.f) : 0.f);
}

// Both flags must be set before ReadValues, which uses them to choose and swap the ends. Once the
// values are read the call changes nothing, so a second From cannot swap them back.
Tweener& Tweener::From(bool relative) {
  if (!Accepts() || HasStarted() || _valuesRead) return *this;
  _from = true;
  _relative = relative;
  Guarded([this] {
    ReadValues();
    // Keeps Startup from reading again: by then the getter would return the value ShowStart has
    // just written, and the way back would be lost.
    _valuesRead = true;
    ShowStart();
  });
  return *this;
}

Tweener& Tweener::SetSnapping(bool snapping) {
  if (Accepts()) _snapping = snapping;
  return *this;
}

// Rotations.

namespace {

// The same angle between -180 and 180 degrees.
float Shortest(float degrees) {
  // fmod keeps the sign, so one correction is enough: 270 becomes -90, -270 becomes 90 and 540
  // becomes 180. Exactly 180 and -180 stay as they are.
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped > 180) wrapped -= 360;
  if (wrapped < -180) wrapped += 360;
  return wrapped;
}

}  // namespace

RotationTweener::RotationTweener(Getter getter, Setter setter, Vector3 end, float duration,
                                 RotateMode mode)
    : Tweener(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _endAngles(end),
      _mode(mode) {}

void RotationTweener::ReadValues() {
  const Quaternion current = _getter();
  _startRotation = current;
  _startAngles = current.EulerAngles();
  const bool adds = _mode == RotateMode::WorldAxisAdd || _mode == RotateMode::LocalAxisAdd;
  if (adds) {
    // The change is the amount to turn by; From turns there first and back.
    _change = _endAngles;
    // With {0, 90, 0} the start is the current rotation turned by 90, and the change of -90 has
    // undone that at amount 1.
    if (_from) {
      _startRotation = _mode == RotateMode::WorldAxisAdd ? Quaternion::Euler(_endAngles) * current
                                                         : current * Quaternion::Euler(_endAngles);
      _change = -_endAngles;
    }
    return;
  }
  Vector3 end = _relative ? _startAngles + _endAngles : _endAngles;
  // The swap must come before the change is computed, so that a From runs from the end angles to
  // the current ones. In Fast mode, going from 350 to 10 gives -340, which wraps to 20, and the
  // angle runs on from 350 to 370.
  if (_from) std::swap(_startAngles, end);
  _startRotation = Quaternion::Euler(_startAngles);
  _change = end - _startAngles;
  if (_mode == RotateMode::Fast)
    _change = {Shortest(_change.x), Shortest(_change.y), Shortest(_change.z)};
}

// The amount may leave the range 0 to 1, through incremental loops or an ease that overshoots.
// Multiplying the turn on the left applies it about the parent's axes, on the right about the
// rotation's own.
Quaternion RotationTweener::At(float amount) const {
  switch (_mode) {
    case RotateMode::WorldAxisAdd:
      return Quaternion::Euler(_change * amount) * _startRotation;
    case RotateMode::LocalAxisAdd:
      return _startRotation * Quaternion::Euler(_change * amount);
    default:
      return Quaternion::Euler(_startAngles + _change * amount);
  }
}

void RotationTweener::ShowStart() { _setter(At(0)); }

void RotationTweener::Show(float position, int loop, bool) {
  _setter(At(static_cast<float>(Increments(loop)) + Eased(Forward(position, loop))));
}

// Texts.

TextTweener::TextTweener(Getter getter, Setter setter, std::string end, float duration,
                         bool richText)
    : Tweener(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _endText(std::move(end)),
      _richText(richText) {}

TextTweener::Cuts TextTweener::Cut(const std::string& text) const {
  // The byte at which each code point starts, and one past the end.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and start no code point. For "éa", three
    // bytes long, the starts are 0 and 2, and the end added below is 3.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(text.size());
  const MarkedText marked = ReadMarkup(text, _richText, FontStyle::Normal);
  Cuts cuts{text, {}};
  cuts.ends.reserve(marked.characters.size() + 1);
  // The first n characters end where the next one's source starts, so the tags between them
  // (a closing one, or the opening of what comes next) are taken whole.
  for (size_t n = 0; n < marked.characters.size(); ++n) {
    const int source =
        std::clamp(marked.characters[n].source, 0, static_cast<int>(starts.size()) - 1);
    cuts.ends.push_back(n == 0 ? 0 : starts[source]);
  }
  // The last cut takes in closing tags after the final character. It also gives an empty text one
  // entry, so that At can subtract 1 from the size without wrapping.
  cuts.ends.push_back(text.size());
  return cuts;
}

void TextTweener::ReadValues() {
  std::string current = _getter();
  std::string end = _relative ? current + _endText : _endText;
  if (_from) std::swap(current, end);
  _start = Cut(current);
  _end = Cut(end);
}

std::string TextTweener::At(float fraction) const {
  const size_t characters = _end.ends.size() - 1;
  // Clamped because eases such as the back and elastic ones leave the range 0 to 1, which would
  // index past the cuts.
  const auto shown = static_cast<size_t>(std::clamp(
      std::lround(static_cast<double>(characters) * fraction), 0L, static_cast<long>(characters)));
  std::string text = _end.text.substr(0, shown == characters ? _end.text.size() : _end.ends[shown]);
  // What is left of the start text past as many characters.
  const size_t startCharacters = _start.ends.size() - 1;
  // With start "hello" and end "abc", two characters shown give "ab" followed by "llo".
  if (shown < startCharacters) text += _start.text.substr(_start.ends[shown]);
  return text;
}

void TextTweener::ShowStart() { _setter(At(0)); }

void TextTweener::Show(float position, int loop, bool) {
  // Increments plays no part here, so an incremental loop types the text again just as a
  // restarting one does.
  _setter(At(Eased(Forward(position, loop))));
}

}  // namespace engine
