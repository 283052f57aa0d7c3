// The target of a dispatcher's or a signal's events. Its owner is usually the target, so an object
// is watched, not kept: that makes no cycle. Any other value is kept.
#pragma once

#include "platform/base/types/value.h"

namespace kq {

class TargetLink {
 public:
  TargetLink() = default;
  explicit TargetLink(const base::Value& target) : _given(!target.IsNull()) {
    if (base::Object* object = target.GetObject()) {
      _object = object;
    } else {
      _value = target;
    }
  }

  // Even when the object has gone since.
  bool IsGiven() const { return _given; }
  // Null once a watched object is gone.
  base::Value Get() const { return _object ? base::Value(*_object) : _value; }

 private:
  base::Ref<base::Object> _object;
  base::Value _value;
  bool _given = false;
};

}  // namespace kq
