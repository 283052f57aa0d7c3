/*
 * Resolves a dotted property path into a chain of links and writes values through it. Parse walks
 * the path once, asking ParseInfo about each part: object references only move the owner along,
 * while value members become links. It then looks for a shortcut that lets SetNumber call a setter
 * directly. Other writes go to the innermost link first and are then copied outwards, link by
 * link, until the first member has the changed value.
 */
#include "kq/ease/tween_info.h"

#include "platform/base/text/strings.h"

namespace kq {
namespace {

using Shape = base::TypeInfo::Shape;

// "alpha" gives "Alpha": the first character upper-cased, the rest unchanged.
std::string Capitalized(std::string_view name) {
  if (name.empty()) return {};
  const auto lead = static_cast<unsigned char>(name[0]);
  // The UTF-8 lead byte tells how many bytes the first character takes: 0xC3, which starts "é",
  // gives 2. The next line limits this to the name's size, so a cut-off character can't push the
  // second substr past the end.
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const size_t first = std::min(length, name.size());
  return base::ToUpper(name.substr(0, first)) + std::string(name.substr(first));
}

// A method found under this name gives null, which lets ParseInfo go on to try a Get and Set pair.
const base::Member* FindData(const base::Class& type, std::string_view name) {
  const base::Member* member = type.FindMember(name);
  if (!member) member = type.FindMember(name, true);
  return member && member->role != base::Member::Role::Method ? member : nullptr;
}

const base::Member* FindMethod(const base::Class& type, const std::string& name) {
  const base::Member* member = type.FindMember(name);
  if (!member) member = type.FindMember(name, true);
  // Methods that another library adds to a class are for scripts, not for property paths.
  return member && member->role == base::Member::Role::Method && !member->extension ? member
                                                                                    : nullptr;
}

// The declared type decides where it can, so an object member that is null now still counts as an
// object. Only a member of type Any is judged by its present value.
bool HoldsObject(const base::Member& member, const base::Value& current) {
  const Shape shape = member.Type().shape;
  return shape == Shape::Object || (shape == Shape::Any && current.Is(base::Kind::Object));
}

}  // namespace

bool TweenInfo::ParseInfo(const base::Value& owner, std::string_view name, base::Value& nextOwner,
                          std::unique_ptr<TweenKeyInfo<>>& link) {
  // Both outputs are cleared first, so no failed lookup leaves an earlier part's result behind.
  nextOwner = nullptr;
  link = nullptr;
  const base::Class* type = owner.GetClass();
  if (!type || owner.IsDestroyed()) return false;

  // A property or field wins over a method pair of the same name.
  if (const base::Member* member = FindData(*type, name)) {
    nextOwner = member->Get(owner);
    if (!HoldsObject(*member, nextOwner)) {
      if (member->role == base::Member::Role::Property) {
        link = std::make_unique<TweenPropertyInfo>(owner, member);
      } else {
        link = std::make_unique<TweenFieldInfo>(owner, member);
      }
    }
    return true;
  }

  const std::string suffix = Capitalized(name);
  const base::Member* getter = FindMethod(*type, "Get" + suffix);
  const base::Member* setter = FindMethod(*type, "Set" + suffix);
  if (!getter || !setter) return false;
  link = std::make_unique<TweenMethodInfo>(owner, std::pair(getter, setter));
  return true;
}

std::optional<TweenInfo> TweenInfo::Parse(const base::Value& target, std::string_view key) {
  TweenInfo info;
  info.Target = target;
  info.Key = key;
  const std::vector<std::string> parts = base::Split(key, '.');
  base::Value owner = target;
  // If a target's "position" is a value record, "position.x" gives two links: position on the
  // target, and x on the copy of the record that was just read. If "position" were an object, only
  // x would become a link, with that object as its owner.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (owner.IsNull() || owner.IsDestroyed()) return std::nullopt;
    base::Value next;
    std::unique_ptr<TweenKeyInfo<>> link;
    if (!ParseInfo(owner, parts[i], next, link)) return std::nullopt;
    if (link) {
      // ParseInfo gives no next owner for a method pair, so nothing could be resolved after it.
      if (link->IsMustBeLeaf() && i + 1 < parts.size()) return std::nullopt;
      info.KeyInfos.push_back(std::move(link));
    } else if (!info.KeyInfos.empty()) {
      return std::nullopt;  // an object inside a copied value could not be written back
    }
    owner = std::move(next);
  }
  if (info.KeyInfos.empty()) return std::nullopt;
  info.FindDirectSetter();
  return info;
}

// Only where the general write would do exactly the same: one member of the target itself, whose
// setter takes a number, so that the object and the value need no checking beyond what the
// setter's own conversion does (a destroyed target still throws there).
void TweenInfo::FindDirectSetter() {
  const auto* link = dynamic_cast<const TweenMemberInfo*>(KeyInfos[0].get());
  // A path that crossed an object reference can also end up with a single link, but that link's
  // owner is not Target. The identity test keeps SetNumber from calling the setter on the wrong
  // object.
  if (KeyInfos.size() != 1 || !link || link->Target.Identity() != Target.Identity() ||
      !Target.Is(base::Kind::Object)) {
    return;
  }
  const base::Member& member = *link->KeyInfo;
  if (!member.setter || member.isStatic || !member.setter->signature->setNumber) return;
  const Shape shape = member.setter->signature->parameters[1]->shape;
  if (shape != Shape::Real && shape != Shape::Integer) return;
  _directSetter = &*member.setter;
  _directMember = &member;
  _directIntegral = shape == Shape::Integer;
  // Left null for an integer member, which sends SetNumber to SetOtherNumber, where the value is
  // converted before the call.
  _setNumber = _directIntegral ? nullptr : _directSetter->signature->setNumber;
}

void TweenInfo::SetOtherNumber(double value) {
  if (IsGone()) return;
  if (!_directSetter) return SetValue(value);
  base::Object* object = Target.GetObject();
  if (_directIntegral) {
    value = ConvertForMember(value, *_directSetter->signature->parameters[1], *_directMember)
                .As<double>();
  }
  _directSetter->signature->setNumber(*_directSetter, *object, value);
}

void TweenInfo::SetValue(const base::Value& value) {
  if (KeyInfos.size() == 1) return KeyInfos[0]->SetValue(value);
  // Reads the enclosing values anew, so that fields changed since the last write are kept. With
  // position at (1, 2, 3), writing 5 to "position.x" copies that record, makes it (5, 2, 3) and
  // stores it whole.
  RefreshValue();
  KeyInfos.back()->SetValue(value);
  // Runs from the second-last link down to link 0, because each step stores the copy that the step
  // before has just changed. With two links the body runs once, with i at 0.
  for (size_t i = KeyInfos.size() - 1; i-- > 0;) KeyInfos[i]->SetValue(KeyInfos[i + 1]->Target);
}

}  // namespace kq
