#include "kq/ease/tween_info.h"

#include "platform/base/text/strings.h"

namespace kq {
namespace {

using Shape = base::TypeInfo::Shape;

// "alpha" gives "Alpha": the first character upper-cased, the rest unchanged.
std::string Capitalized(std::string_view name) {
  if (name.empty()) return {};
  const auto lead = static_cast<unsigned char>(name[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const size_t first = std::min(length, name.size());
  return base::ToUpper(name.substr(0, first)) + std::string(name.substr(first));
}

const base::Member* FindData(const base::Class& type, std::string_view name) {
  const base::Member* member = type.FindMember(name);
  if (!member) member = type.FindMember(name, true);
  return member && member->role != base::Member::Role::Method ? member : nullptr;
}

const base::Member* FindMethod(const base::Class& type, const std::string& name) {
  const base::Member* member = type.FindMember(name);
  if (!member) member = type.FindMember(name, true);
  return member && member->role == base::Member::Role::Method ? member : nullptr;
}

bool HoldsObject(const base::Member& member, const base::Value& current) {
  const Shape shape = member.Type().shape;
  return shape == Shape::Object || (shape == Shape::Any && current.Is(base::Kind::Object));
}

}  // namespace

bool TweenInfo::ParseInfo(const base::Value& owner, std::string_view name, base::Value& nextOwner,
                          std::unique_ptr<TweenKeyInfo<>>& link) {
  nextOwner = nullptr;
  link = nullptr;
  const base::Class* type = owner.GetClass();
  if (!type || owner.IsDestroyed()) return false;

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
  for (size_t i = 0; i < parts.size(); ++i) {
    if (owner.IsNull() || owner.IsDestroyed()) return std::nullopt;
    base::Value next;
    std::unique_ptr<TweenKeyInfo<>> link;
    if (!ParseInfo(owner, parts[i], next, link)) return std::nullopt;
    if (link) {
      if (link->IsMustBeLeaf() && i + 1 < parts.size()) return std::nullopt;
      info.KeyInfos.push_back(std::move(link));
    } else if (!info.KeyInfos.empty()) {
      return std::nullopt;  // an object inside a copied value could not be written back
    }
    owner = std::move(next);
  }
  if (info.KeyInfos.empty()) return std::nullopt;
  return info;
}

void TweenInfo::RefreshValue() {
  for (size_t i = 1; i < KeyInfos.size(); ++i) KeyInfos[i]->Target = KeyInfos[i - 1]->GetValue();
}

void TweenInfo::SetValue(const base::Value& value) {
  if (KeyInfos.size() == 1) return KeyInfos[0]->SetValue(value);
  RefreshValue();
  KeyInfos.back()->SetValue(value);
  for (size_t i = KeyInfos.size() - 1; i-- > 0;) KeyInfos[i]->SetValue(KeyInfos[i + 1]->Target);
}

}  // namespace kq
