// A whole number shown as a row of digit wheels, like a mechanical counter: a separator every three
// digits and an optional prefix (a currency sign) in front. A roll spins each digit wheel down a
// fixed number of steps to its target digit, the wheels starting one after another from the
// units, each settling with a small overshoot. The wheels are copies of two child texts, "Origin"
// (the value shown) and "ToShow" (the value above it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/text.h"

namespace Game {

class RollingNumber : public engine::Behaviour {
 public:
  std::vector<base::Ref<engine::Text>> _numberList1;  // per wheel, the value shown
  std::vector<base::Ref<engine::Text>> _numberList2;  // per wheel, the value above it
  float _duration = 1;                                // seconds for a wheel's `_increment` steps
  float _interval = 0.1f;        // seconds between the starts of neighbouring wheels
  float _offset = 0;             // horizontal shift of the row
  float _numberSpace = 30;       // width of a digit cell
  float _punctuationSpace = 10;  // width of a separator cell
  int _increment = 5;            // steps each digit wheel rolls; at most 9
  float _bufferTime = 0.1f;      // seconds of the final drop
  float _harmonicTime = 0.2f;    // seconds of the final settle
  float _bufferLength = 5;       // depth of the final overshoot
  float _speed = 0;              // units a second
  bool _isRolling = false;
  float _startTime = 0;  // game time
  int _maxCount = 0;     // wheels of the roll, separators and prefix included
  bool _fromZero = false;
  float _lengthDelta = -1;             // width of the target less that of the start
  float _tweakTime = 0.2f;             // seconds of the final re-centring
  int _currentNumberIndex = 0;         // wheels started
  std::vector<int> _restRollingTimes;  // per wheel; below 0 once it has finished
  base::Vector2 _originSize;           // y is the height of a digit
  base::Ref<engine::Text> _originText, _toShowText;
  base::Function onComplete;
  std::string numberSplit = ",";
  bool usePreFix = true;
  std::string preFix;
  std::string _prefix;  // `preFix` when `usePreFix` was set at wake-up

  // `toNumStr` is digits only and `fromNumber` not negative; anything else is refused before
  // anything changes.
  void SetNumbersByString(const std::string& toNumStr, int fromNumber);
  void SetNumbers(int64_t toNumber, int fromNumber);
  // Ends a roll in progress without calling `onComplete`.
  void SetNumberImmediately(int number);
  float GetNumLength(int64_t num) const;
  float GetTotalLength(int digits) const;
  void SetNumberSpace(float size) { _numberSpace = size; }
  void SetPunctuationSpace(float size) { _punctuationSpace = size; }
  // From 75000 to 150000.
  void Test() { SetNumbersByString("150000", 75000); }

 protected:
  void OnWake() override;

 private:
  void OnFixedUpdate() override;

  float Height() const { return _originSize.y; }
  void Clear();
  // Walks the cells from the right; `place` gets the cell's x, whether it is a separator and, for
  // a digit cell, its digit number from the right. Returns the x left of the last cell.
  template <class F>
  float ForEachCell(int digits, int centredOn, F place) const;
  base::Ref<engine::Text> Place(const engine::Text& original, float x, float y,
                                const std::string& text, float width);
  // True when the wheel ended with this move.
  bool Move(int wheel, engine::Text& moving, engine::Text& other);
  void Settle(engine::Text& moving, engine::Text& other);
  void Finish();
};

}  // namespace Game
