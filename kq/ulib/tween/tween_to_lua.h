// What a script holds to build and steer one kq tween: every building call returns the same
// wrapper, so that a screen writes one chain of calls. It keeps no state beside the tween, which
// runs, is advanced by the tween module and ends whether or not the script keeps the wrapper.
// Main thread only.
#pragma once

#include <memory>

#include "kq/tween/tween.h"

namespace kq::ulib {

class TweenToLua : public base::Object {
 public:
  // Throws when there is no tween to wrap.
  explicit TweenToLua(std::shared_ptr<kq::Tween> tween);

  kq::Tween& tween() const { return *_tween; }
  const std::shared_ptr<kq::Tween>& Wrapped() const { return _tween; }

  double Rate() const { return _tween->Rate; }
  void SetRate(double rate) { _tween->Rate = rate; }

 private:
  const std::shared_ptr<kq::Tween> _tween;
};

}  // namespace kq::ulib
