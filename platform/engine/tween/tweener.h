// A tween of one value, read through a getter and written through a setter: numbers, vectors and
// colours (`ValueTweener<T>`), rotations (`RotationTweener`) and texts (`TextTweener`).
//
// The start value is read when the tween first moves, after its delay, so that a tween queued
// behind others starts from where they left the value. `From` reads it at once instead.
#pragma once

#include <cmath>
#include <string>

#include "platform/base/data/vectors.h"
#include "platform/engine/tween/tween.h"

namespace engine {

// How a rotation moves to its end angles (Euler angles in degrees).
enum class RotateMode : int {
  Fast,           // each angle the shortest way, so never more than 180 degrees about an axis
  FastBeyond360,  // the angles as they are, so 720 turns twice
  WorldAxisAdd,   // turns by the angles about the parent's axes
  LocalAxisAdd,   // turns by the angles about its own axes
};

class Tweener : public Tween {
 public:
  // Turns it around: the value jumps to the end value now and animates back to the one it had.
  // With `relative` the end value is added to the current one first. Only before it starts.
  Tweener& From(bool relative = false);
  // Whether the end value is an amount added to the start value.
  // Whether every value written is rounded to whole numbers (vectors: each component).
  Tweener& SetSnapping(bool snapping = true);

 protected:
  explicit Tweener(float duration);

  // Reads the current value and fixes start and end; a From swaps them.
  virtual void ReadValues() = 0;
  // Writes the start value (for a From, at once).
  virtual void ShowStart() = 0;
  void Startup() final {
    if (!_valuesRead) ReadValues();
    _valuesRead = true;
  }
  // The position within a loop on the way from start to end: yoyo loops run back.
  float Forward(float position, int loop) const {
    return GetLoopType() == LoopType::Yoyo && loop % 2 == 1 ? _duration - position : position;
  }
  int Increments(int loop) const { return GetLoopType() == LoopType::Incremental ? loop : 0; }

  bool _from = false, _relative = false, _snapping = false, _valuesRead = false;
};

namespace detail {
// Out of line: inlined, the compiler would round every value, snapping or not, and then choose.
[[gnu::noinline]] float Snap(float v);
[[gnu::noinline]] double Snap(double v);
[[gnu::noinline]] Vector2 Snap(Vector2 v);
[[gnu::noinline]] Vector3 Snap(Vector3 v);
[[gnu::noinline]] Vector4 Snap(Vector4 v);
inline Color Snap(Color v) { return v; }  // channels run from 0 to 1: nothing to round to
}  // namespace detail

// T is float, double, Vector2, Vector3, Vector4 or Color.
template <class T>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTweener(Getter getter, Setter setter, T end, float duration)
      : Tweener(duration), _setter(std::move(setter)), _end(end), _getter(std::move(getter)) {}

  T StartValue() const { return _start; }

 private:
  void ReadValues() override {
    const T current = _getter();
    const T end = _relative ? current + _end : _end;
    _start = _from ? end : current;
    _end = _from ? current : end;
    _change = _end - _start;
  }
  void ShowStart() override { _setter(_snapping ? detail::Snap(_start) : _start); }
  void Show(float position, int loop, bool) override {
    const float fraction = Eased(Forward(position, loop));
    T value;
    if constexpr (std::is_same_v<T, double>) {
      value = _start + _change * (Increments(loop) + static_cast<double>(fraction));
    } else {
      value = _start + _change * (static_cast<float>(Increments(loop)) + fraction);
    }
    if (_snapping) value = detail::Snap(value);
    _setter(value);
  }

  // What a frame reads first; the getter serves only the start.
  Setter _setter;
  T _start{}, _change{}, _end{};
  Getter _getter;
};

// Animates a rotation to end angles (Euler, degrees) by one of the rotate modes.
class RotationTweener final : public Tweener {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(Quaternion)>;

  RotationTweener(Getter getter, Setter setter, Vector3 end, float duration, RotateMode mode);

  RotateMode Mode() const { return _mode; }

 private:
  void ReadValues() override;
  void ShowStart() override;
  void Show(float position, int loop, bool callbacks) override;
  Quaternion At(float amount) const;  // `amount` of the change: 0 start, 1 end

  Getter _getter;
  Setter _setter;
  Vector3 _endAngles;
  RotateMode _mode;
  Quaternion _startRotation;
  Vector3 _startAngles, _change;
};

// Types a text in: after a share s of the way it shows the first s of the end text's characters
// followed by what is left of the start text past as many. With `richText` mark-up tags count
// as no character and are never cut, so the text shown is always whole mark-up.
class TextTweener final : public Tweener {
 public:
  using Getter = std::function<std::string()>;
  using Setter = std::function<void(const std::string&)>;

  TextTweener(Getter getter, Setter setter, std::string end, float duration, bool richText = true);

 private:
  struct Cuts {
    std::string text;
    std::vector<size_t> ends;  // ends[n]: bytes that hold the first n characters, tags after them
  };

  void ReadValues() override;
  void ShowStart() override;
  void Show(float position, int loop, bool callbacks) override;
  Cuts Cut(const std::string& text) const;
  std::string At(float fraction) const;

  Getter _getter;
  Setter _setter;
  std::string _endText;
  bool _richText;
  Cuts _start, _end;
};

}  // namespace engine
