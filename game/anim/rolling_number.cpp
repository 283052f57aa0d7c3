/*
 * Copies the two template texts once per cell and moves each pair of copies down in fixed steps; a
 * text that reaches the bottom returns to the top with the next lower digit. SetNumbersByString
 * lays out the wheels, OnFixedUpdate starts and moves them, Settle hands a finished wheel to
 * tweens, and Finish re-centres the row and calls the script. During a roll the two text lists and
 * the step counts share one index per wheel, counted from the units leftwards. OnWake must run
 * first, since it finds the templates and sets height and speed.
 */
#include "game/anim/rolling_number.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {
namespace {

// 3 digits give 0 separators, 4 and 6 give 1, 7 give 2; a count of 0 gives -1, which ForEachCell
// clamps.
int Separators(int digits) { return digits / 3 - (digits % 3 == 0 ? 1 : 0); }

bool AllDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `k`th digit from the right; none beyond the text.
int DigitAt(const std::string& digits, int k) {
  return k < int(digits.size()) ? digits[digits.size() - 1 - k] - '0' : 0;
}

// fmod keeps the sign of its first argument, so a negative rest is lifted into range: -10 by 80
// gives 70.
float PositiveMod(float value, float divisor) {
  const float rest = std::fmod(value, divisor);
  return rest < 0 ? rest + divisor : rest;
}

engine::RectTransform& RectOf(const engine::Text& text) {
  const auto rect = text.Owner().GetComponent<engine::RectTransform>();
  if (!rect) throw base::Error("RollingNumber: a wheel text has no layout rectangle");
  return *rect;
}

std::shared_ptr<engine::ValueTweener<float>> ToY(engine::Text& text, float y, float seconds) {
  base::Ref<engine::RectTransform> rect = &RectOf(text);
  auto tween =
      engine::Tweens::To<float>([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
                                [rect](float value) {
                                  if (rect)
                                    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
                                },
                                y, seconds);
  // Clear stops a wheel's tweens by its rectangle, so the tween has to carry it as target.
  tween->SetTarget(base::Ref<base::Object>(rect.Get()));
  return tween;
}

}  // namespace

void RollingNumber::OnWake() {
  if (const auto rect = Owner().GetComponent<engine::RectTransform>()) {
    _originSize = rect->GetRect().Size();
  }
  for (auto [name, text] : {std::pair{"Origin", &_originText}, std::pair{"ToShow", &_toShowText}}) {
    const auto child = Owner().GetTransform().Find(name);
    *text = child ? child->Owner().GetComponent<engine::Text>() : nullptr;
    if (!*text) continue;
    auto& rect = RectOf(**text);
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _numberSpace);
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, Height());
  }
  if (_increment > 9) ::Debug::LogError(base::Value("Increment count not be bigger that 9!"));
  // Height 40, 5 steps and 1 second give 200 units a second. It is worked out only here, so later
  // changes to _duration or _increment leave the speed as it is.
  _speed = Height() * float(_increment) / _duration;
  _prefix = usePreFix ? preFix : std::string();
}

float RollingNumber::GetTotalLength(int digits) const {
  return _punctuationSpace * float(Separators(digits)) +
         _numberSpace * float(usePreFix ? digits + 1 : digits);
}

float RollingNumber::GetNumLength(int64_t num) const {
  return GetTotalLength(int(std::to_string(num).size()));
}

template <class F>
float RollingNumber::ForEachCell(int digits, int centredOn, F place) const {
  // x starts half a digit cell beyond the row's right edge. With the default widths, no offset and
  // no prefix, 4 digits are 130 wide: x starts at 80, the digits land at 50, 20 and -10, the
  // separator at -30 and the last digit at -50.
  float x = _offset + _numberSpace / 2 + GetTotalLength(centredOn) / 2;
  const int cells = digits + std::max(0, Separators(digits));
  int digit = 0;
  for (int j = 0; j < cells; ++j) {
    if (j % 4 == 3) {
      // The centres of a digit and a separator lie half of both widths apart; the correction after
      // the call lets the next digit subtract a full _numberSpace again.
      x -= (_numberSpace + _punctuationSpace) / 2;
      place(x, true, -1);
      x += (_numberSpace - _punctuationSpace) / 2;
    } else {
      x -= _numberSpace;
      place(x, false, digit++);
    }
  }
  return x;
}

base::Ref<engine::Text> RollingNumber::Place(const engine::Text& original, float x, float y,
                                             const std::string& text, float width) {
  const auto copy = engine::Instantiate(original.Owner(), &Owner().GetTransform());
  auto label = copy->GetComponent<engine::Text>();
  auto& rect = RectOf(*label);
  if (width != _numberSpace) {
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
  rect.SetAnchoredPosition({x, y});
  label->SetText(text);
  copy->SetActive(true);
  return label;
}

void RollingNumber::Clear() {
  for (auto* list : {&_numberList1, &_numberList2}) {
    for (const auto& text : *list) {
      if (!text) continue;
      engine::Tweens::Kill(RectOf(*text));
      engine::Destroy(base::Value(base::Ref<engine::SceneObject>(&text->Owner())));
    }
    list->clear();
  }
  _restRollingTimes.clear();
}

void RollingNumber::SetNumberImmediately(int number) {
  if (!_toShowText) throw base::Error("RollingNumber has no \"ToShow\" template");
  Clear();
  // Clear has emptied the lists while _maxCount still counts the old wheels, so OnFixedUpdate must
  // no longer index them.
  _isRolling = false;
  const std::string digits = std::to_string(number);
  const float left =
      ForEachCell(int(digits.size()), int(digits.size()), [&](float x, bool separator, int digit) {
        _numberList2.push_back(Place(
            *_toShowText, x, 0, separator ? numberSplit : std::to_string(DigitAt(digits, digit)),
            separator ? _punctuationSpace : _numberSpace));
      });
  if (usePreFix)
    _numberList2.push_back(Place(*_toShowText, left - _numberSpace, 0, preFix, _numberSpace));
}

void RollingNumber::SetNumbers(int64_t toNumber, int fromNumber) {
  SetNumbersByString(std::to_string(toNumber), fromNumber);
}

void RollingNumber::SetNumbersByString(const std::string& toNumStr, int fromNumber) {
  if (!AllDigits(toNumStr)) {
    throw base::Error("RollingNumber: the target \"" + toNumStr + "\" is not a row of digits");
  }
  if (fromNumber < 0) throw base::Error("RollingNumber: the start may not be negative");
  if (!_originText || !_toShowText) {
    throw base::Error("RollingNumber needs the child texts \"Origin\" and \"ToShow\"");
  }
  Clear();
  _fromZero = fromNumber == 0;
  const std::string from = std::to_string(fromNumber);
  const int a = int(toNumStr.size()), b = int(from.size());
  _lengthDelta = GetTotalLength(a) - GetTotalLength(b);
  // A roll from zero is laid out at the target's width at once. Any other keeps the old number's
  // centring until Finish shifts the object.
  const int centredOn = _fromZero ? std::max(a, b) : b;
  const float H = Height();
  const auto wheel = [&](float x, const std::string& shown, const std::string& above, float width,
                         int steps) {
    _numberList1.push_back(Place(*_originText, x, 0, shown, width));
    _numberList2.push_back(Place(*_toShowText, x, H, above, width));
    _restRollingTimes.push_back(steps);
  };
  const auto rolled = [&](int k) {
    // Each trip to the top lowers the digit by one, so the upper text starts _increment above its
    // target: for 7 and 5 steps it shows 2, then 1, 0, 9, 8 and 7.
    return std::to_string((DigitAt(toNumStr, k) + _increment) % 10);
  };
  const float left = ForEachCell(std::max(a, b), centredOn, [&](float x, bool separator, int k) {
    if (separator) {
      wheel(x, _fromZero ? std::string() : numberSplit, numberSplit, _punctuationSpace, 0);
    } else if (a < b) {
      wheel(x, std::to_string(DigitAt(from, k)), k < a ? rolled(k) : std::to_string(_increment),
            _numberSpace, _increment);
    } else {
      // When the number gains a digit, the prefix gives up its cell to it. From 75000 to 150000,
      // cell 5 rolls from the prefix to 1 while the extra wheel further left brings the prefix
      // back in.
      const std::string shown = k < b    ? std::to_string(DigitAt(from, k))
                                : k == b ? (_fromZero ? std::string() : _prefix)
                                         : std::string();
      wheel(x, shown, rolled(k), _numberSpace, _increment);
    }
  });
  if (usePreFix) {
    wheel(left - _numberSpace, b < a ? std::string() : _prefix, a < b ? std::string() : _prefix,
          _numberSpace, 0);
  }
  _maxCount = int(_restRollingTimes.size());
  _isRolling = true;
  _startTime = float(engine::Time::Now());
  _currentNumberIndex = 0;
}

void RollingNumber::OnFixedUpdate() {
  if (!_isRolling) return;
  // At most one wheel starts per fixed step; at the default interval, wheel 4 is due 0.4 seconds
  // after the start.
  if (_currentNumberIndex < _maxCount &&
      float(engine::Time::Now()) >= _startTime + _interval * float(_currentNumberIndex)) {
    ++_currentNumberIndex;
  }
  for (int i = 0; i < _currentNumberIndex; ++i) {
    if (_restRollingTimes[i] < 0) continue;
    auto& current = *_numberList1[i];
    auto& next = *_numberList2[i];
    // Once the first text has ended the wheel, tweens move both texts, so the second must not be
    // stepped as well.
    if (!Move(i, current, next)) Move(i, next, current);
  }
  const int last = _maxCount - 1;
  // The prefix wheel has no steps and can end before the top digit beside it, so the last two
  // wheels are both checked.
  if (last < 0 || _restRollingTimes[last] >= 0 || (last > 0 && _restRollingTimes[last - 1] >= 0)) {
    return;
  }
  Finish();
}

bool RollingNumber::Move(int wheel, engine::Text& moving, engine::Text& other) {
  const float H = Height(), step = float(engine::Time::FixedDelta()) * _speed;
  const auto wrapped = [&](float y) { return H - PositiveMod(H - (y - step), 2 * H); };
  auto& rect = RectOf(moving);
  const float y = wrapped(rect.AnchoredPosition().y);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
  // Looks one step ahead: with H 40 and a step of 4, a text at -36 would next wrap to 40, so it
  // has reached the bottom. If steps remain it is put at 44, which keeps it H above its partner.
  if (!(y < 0 && wrapped(y) > 0) || _restRollingTimes[wheel] < 0) return false;
  if (--_restRollingTimes[wheel] >= 0) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y + 2 * H});
    const std::string& below = other.GetText();
    // Adding 9 modulo 10 takes one away: 7 becomes 6 and 0 becomes 9.
    moving.SetText(AllDigits(below)
                       ? std::to_string((std::stoi(below.substr(below.size() - 1)) + 9) % 10)
                       : std::string());
    return false;
  }
  Settle(moving, other);
  return true;
}

// The old text drops out of the cell while the final one, by now close to 0, dips to
// -_bufferLength and rises to 0.
void RollingNumber::Settle(engine::Text& moving, engine::Text& other) {
  ToY(moving, -Height(), _bufferTime);
  auto settle = engine::Tweens::NewSequence();
  settle->Append(ToY(other, -_bufferLength, _bufferTime));
  auto rise = ToY(other, 0, _harmonicTime);
  rise->SetEase(engine::Ease::OutCubic);
  settle->Append(rise);
  settle->SetTarget(base::Ref<base::Object>(&RectOf(other)));
}

void RollingNumber::Finish() {
  // From 75000 to 150000 the default widths grow from 190 to 220 with the right edge staying put,
  // so the object's local x goes to 15. A roll from zero is centred already.
  if (!_fromZero) {
    base::Ref<engine::Transform> self = &Owner().GetTransform();
    auto tween = engine::Tweens::To<float>([self] { return self ? self->LocalPosition().x : 0.0f; },
                                           [self](float x) {
                                             if (!self) return;
                                             auto position = self->LocalPosition();
                                             position.x = x;
                                             self->SetLocalPosition(position);
                                           },
                                           _lengthDelta / 2, _tweakTime);
    tween->SetEase(engine::Ease::OutCubic).SetTarget(base::Ref<base::Object>(self.Get()));
  }
  // Cleared before the script is called, so that a roll started from onComplete is not switched
  // off. The settling tweens may still be running then.
  _isRolling = false;
  const auto callee = onComplete;
  Framework::LuaFunctionHelper::Call(callee);
}

}  // namespace Game
