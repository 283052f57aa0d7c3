/*
 * Looks assets up by the position of their key, and on waking unpacks each atlas into further key
 * and value pairs, which the same lookup then finds. The atlases themselves stay in the lists.
 */
#include "kq/ulib/components/com_holder.h"

#include <algorithm>

#include "kq/log/logging.h"
#include "kq/text/text_util.h"
#include "kq/ulib/core/util_engine.h"
#include "platform/base/text/strings.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {
namespace {

std::string WithoutClone(std::string_view name) { return base::ReplaceAll(name, "(Clone)", ""); }

}  // namespace

std::shared_ptr<engine::Asset> ComHolder::Retrieve(const std::string& key) const {
  // The first of several equal keys wins; a key with no value at its index counts as missing.
  const auto found = std::find(Keys.begin(), Keys.end(), key);
  if (found == Keys.end()) return nullptr;
  const auto index = static_cast<size_t>(found - Keys.begin());
  return index < Values.size() ? Values[index] : nullptr;
}

// Sprites appended here are visited too, and skipped, since they are no atlases.
void ComHolder::OnWake() {
  if (!AtlasToKeys) return;
  for (size_t i = 0; i < Values.size(); ++i) {
    const auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(Values[i]);
    if (!atlas) continue;
    // A copy, because Hold may grow Keys and move its strings. An atlas beyond the end of Keys
    // gets an empty key, so its sprites' keys start with "_" when the prefix is on.
    const std::string atlasKey = i < Keys.size() ? Keys[i] : std::string();
    const auto sprites = atlas->GetSprites();
    for (const auto& sprite : sprites) {
      // If validation leaves "Icon" as it is, "Icon(Clone)" becomes "icon", held as "ui_icon"
      // under the atlas key "ui", or as plain "icon" without the prefix.
      const std::string part =
          Util::StrBeginLowerCase(UtilEngine::ValidateVarName(WithoutClone(sprite->name)));
      Hold(AtlasKeyPrefix ? std::string(atlasKey).append("_").append(part) : part, part, sprite);
    }
  }
}

void ComHolder::Hold(const std::string& key, const std::string& part,
                     std::shared_ptr<engine::Asset> value) {
  const auto found = std::find(Keys.begin(), Keys.end(), key);
  const auto index = static_cast<size_t>(found - Keys.begin());
  if (found == Keys.end() || index >= Values.size()) {
    Keys.push_back(key);
    Values.push_back(std::move(value));
    return;
  }
  // The later sprite replaces the asset in place, so the key keeps its index, and the warning
  // names what was covered.
  Values[index] = std::move(value);
  Util::Warn("SpriteAtlas.[" + part + "] conflicts to " + ObjectPath() + ".ComHolder." + key +
             " => covered");
}

std::string ComHolder::ObjectPath() const {
  std::vector<std::string> names;
  for (auto transform = base::Ref<engine::Transform>(&GetTransform()); transform;
       transform = transform->Parent()) {
    names.push_back(WithoutClone(transform->Owner().Name()));
  }
  std::reverse(names.begin(), names.end());
  return base::Join(names, ".");
}

}  // namespace kq::ulib
