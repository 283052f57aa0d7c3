// A property path such as "position.x" resolved against one tween target: zero or more object
// references, followed once here, then one or more value members, each inside the value before
// it. Writing goes back out through the copies of the records that the member sits in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kq/ease/tween_key_info.h"

namespace kq {

class TweenInfo {
 public:
  // Null when a part is missing, a method pair is not last, an object reference lies inside a
  // value, or the path ends at an object.
  static std::optional<TweenInfo> Parse(const base::Value& target, std::string_view key);

  // Looks `name` up on the owner's class: a property or field (a link when it holds a value, none
  // when it holds an object; either way the next owner is what it holds now), else a pair of
  // methods Get<Name> and Set<Name> (a link and no next owner).
  static bool ParseInfo(const base::Value& owner, std::string_view name, base::Value& nextOwner,
                        std::unique_ptr<TweenKeyInfo<>>& link);

  // Gives every inner link a fresh copy of the value that it sits in.
  void RefreshValue() {
    for (size_t i = 1; i < KeyInfos.size(); ++i) KeyInfos[i]->Target = KeyInfos[i - 1]->GetValue();
  }
  // The target, or the object that the path's first member belongs to, has been destroyed: the
  // path is then skipped rather than read or written.
  bool IsGone() const { return Target.IsDestroyed() || KeyInfos.front()->Target.IsDestroyed(); }
  // The last link's value; refresh first.
  base::Value GetValue() const { return KeyInfos.back()->GetValue(); }
  void SetValue(const base::Value& value);
  // The same for a number. A path that is one numeric member of the target itself goes straight
  // to the member's setter, since tweens write it at every tick.
  void SetNumber(double value) {
    base::Object* object = _setNumber ? Target.GetObject() : nullptr;
    if (object) [[likely]] {
      _setNumber(*_directSetter, *object, value);
    } else {
      SetOtherNumber(value);
    }
  }

  base::Value Target;

 private:
  void FindDirectSetter();
  // What SetNumber does for a member that is an integer, a nested one, or a destroyed target,
  // which it leaves alone.
  void SetOtherNumber(double value);

  // Beside the target, since a tick reads them together.
  const base::Callable* _directSetter = nullptr;
  // Its setNumber, for a member that is not an integer: one load fewer before the call.
  void (*_setNumber)(const base::Callable&, base::Object&, double) = nullptr;
  const base::Member* _directMember = nullptr;
  bool _directIntegral = false;

 public:
  std::vector<std::unique_ptr<TweenKeyInfo<>>> KeyInfos;  // the first member first
  std::string Key;
};

}  // namespace kq
