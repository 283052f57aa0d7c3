// One link of a property path: a member of the value or object that it holds as `Target`, which
// it reads and writes. A path through records is a chain of links, each holding a copy of the
// record that the one before it reads.
#pragma once

#include <utility>

#include "platform/base/types/value.h"

namespace kq {

template <class T = void>
class TweenKeyInfo;

template <>
class TweenKeyInfo<void> {
 public:
  virtual ~TweenKeyInfo() = default;

  // A link that no further member can follow.
  virtual bool IsMustBeLeaf() const = 0;
  virtual base::Value GetValue() const = 0;
  // A number becomes the member's type: integers take the nearest one, halves going to the even
  // one, and throw out of range. Any other value is written as it is.
  virtual void SetValue(const base::Value& value) = 0;

  base::Value Target;
};

// A link with the description of what it reaches.
template <class T>
class TweenKeyInfo : public TweenKeyInfo<> {
 public:
  TweenKeyInfo(base::Value target, T keyInfo) : KeyInfo(std::move(keyInfo)) {
    Target = std::move(target);
  }

  T KeyInfo;
};

// A described property or field: both are members with a getter and, unless read-only, a setter.
class TweenMemberInfo : public TweenKeyInfo<const base::Member*> {
 public:
  using TweenKeyInfo::TweenKeyInfo;

  bool IsMustBeLeaf() const override { return false; }
  base::Value GetValue() const override;
  void SetValue(const base::Value& value) override;
};

class TweenPropertyInfo final : public TweenMemberInfo {
 public:
  using TweenMemberInfo::TweenMemberInfo;
};

class TweenFieldInfo final : public TweenMemberInfo {
 public:
  using TweenMemberInfo::TweenMemberInfo;
};

// A pair of methods Get<Name>() and Set<Name>(value). Nothing can follow it, since what the getter
// gives cannot be written back.
class TweenMethodInfo final
    : public TweenKeyInfo<std::pair<const base::Member*, const base::Member*>> {
 public:
  using TweenKeyInfo::TweenKeyInfo;

  bool IsMustBeLeaf() const override { return true; }
  base::Value GetValue() const override;
  void SetValue(const base::Value& value) override;
};

// The number converted for a member of that type; anything else unchanged.
base::Value ConvertForMember(const base::Value& value, const base::TypeInfo& type,
                             const base::Member& member);

}  // namespace kq
