/*
 * Loads the fonts by name and applies them, and carries localization calls to global script
 * functions. LoadFonts fills `_fonts`, SetFont reads it, and Restart unloads it. LocalizeText
 * joins the two when it wakes: it sets the font through FontManager::Instance, then passes the
 * text and its key to the scripts. Either half is skipped if its manager is not there.
 */
#include "presentation/localization/font_manager.h"

#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/localization/localization_property.h"
#include "runtime/assets/asset_manager.h"
#include "runtime/lua/lua_function_helper.h"
#include "runtime/lua/lua_manager.h"

namespace Framework {

namespace {

// A global function of the scripts, or none, without a warning for one they do not define.
base::Function ScriptGlobal(const std::string& name) {
  const auto lua = LuaManager::Instance;
  // Looked up afresh on each call, so a function the scripts redefine is picked up; a global of
  // another kind counts as none.
  if (!lua || !lua->State()) return nullptr;
  const base::Value value = lua->State()->Globals().Get(name);
  return value.Is(base::Kind::Function) ? value.As<base::Function>() : nullptr;
}

}  // namespace

void detail::TellScripts(engine::Behaviour& component, const std::string& type,
                         const base::Value& value) {
  if (!LuaManager::Instance) return;
  LuaFunctionHelper::Call(ScriptGlobal("OnSetLocalizationProperty"),
                          base::Value(base::Ref<engine::Behaviour>(&component)), type, value);
}

std::shared_ptr<engine::Font> LocalizationFonts::GetFont(const std::string& name) const {
  const auto found = std::find(_fontNames.begin(), _fontNames.end(), name);
  if (found == _fontNames.end()) return nullptr;
  const size_t index = size_t(found - _fontNames.begin());
  // The lists may differ in length. With names "Default" and "Title" but one font, "Title" has
  // index 1, which is not below 1, so there is no font.
  return index < _fonts.size() ? _fonts[index] : nullptr;
}

void FontManager::LoadFonts(const std::string& path, const base::Function& callback) {
  const base::Ref<FontManager> self = this;
  // The request is kept so that Restart can unload what it loaded.
  _request = AssetManager::Instance->LoadAsset<LocalizationFonts>(
      {path}, [self, callback](const base::List& assets) {
        // The manager may be gone by the time the load finishes. The callback still runs then, and
        // also when nothing was loaded, so scripts waiting on it carry on.
        if (self) {
          self->_fonts =
              assets.empty() ? nullptr : assets.front().As<std::shared_ptr<LocalizationFonts>>();
        }
        LuaFunctionHelper::Call(callback);
        // The callback serves a single load, so it is released right after its call.
        LuaFunctionHelper::Dispose(callback);
      });
}

void FontManager::SetFont(const base::Ref<engine::Text>& text, const std::string& fontName) {
  if (!text || fontName.empty() || !_fonts) return;
  if (auto font = _fonts->GetFont(fontName)) text->SetFont(std::move(font));
}

void FontManager::Restart() {
  if (_request) _request->Unload();
  _fonts = nullptr;
}

void FontManager::OnDestroy() {
  Restart();
  // Another manager may have taken over Instance by now, and it must not be cleared by this one.
  if (Instance.Get() == this) Instance = nullptr;
}

void LocalizeText::OnWake() {
  const auto text = engine::LiveComponent<engine::Text>(Owner());
  if (const auto fonts = FontManager::Instance) fonts->SetFont(text, _fontName);
  if (LuaManager::Instance) {
    LuaFunctionHelper::Call(ScriptGlobal("OnLocalizeText"), text, _key);
  }
}

}  // namespace Framework
