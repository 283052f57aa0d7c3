/*
 * Connects a screen's script to its object: activity changes and widget events go out to script
 * functions, and static helpers write to elements through whichever component they find.
 * Subscriptions sit in a map from event name to a list of element and listener pairs, and both
 * adding and removing go through Find, which also drops entries of vanished elements. Destruction
 * empties the stored state before it unsubscribes anything. The animation stub works apart from
 * this, with one function per event name.
 */
#include "runtime/ui/lua_behaviour.h"

#include <algorithm>

#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

// An empty reference and an absent component both come out as null, so the setters below need a
// single check.
template <class T>
base::Ref<T> ComponentOf(const base::Ref<engine::SceneObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void LuaBehaviour::RegOnActiveChanged(base::Function function) {
  _onActiveChanged = std::move(function);
}

void LuaBehaviour::OnEnable() { TellActive(true); }
void LuaBehaviour::OnDisable() { TellActive(false); }

void LuaBehaviour::TellActive(bool active) {
  if (!_onActiveChanged) return;
  // Hold the function: it may register another one, or destroy this object.
  const base::Function function = _onActiveChanged;
  // A script error ends here in the log, so enabling or disabling the object carries on.
  try {
    function(active);
  } catch (const std::exception& error) {
    Debug::LogError(error.what());
  }
}

void LuaBehaviour::OnDestroy() {
  // The field is emptied before Release runs, so code reached from the release no longer finds the
  // function here.
  if (_onActiveChanged) std::exchange(_onActiveChanged, nullptr).Release();
  // Each listener unsubscribes; the functions they hold stay the scripts'.
  auto all = std::exchange(_engineEventListeners, {});
  // The map was moved out first: an unsubscription that reaches back into this object meets an
  // empty map and cannot disturb this loop.
  for (auto& [name, listeners] : all) {
    for (auto& [object, listener] : listeners) listener->Destroy();
    listeners.clear();
  }
  all.clear();
}

LuaBehaviour::Listeners::iterator LuaBehaviour::Find(Listeners& listeners, const Object& object) {
  // This erasure can move entries and the end of the list, so iterators taken before a call to
  // Find are no longer valid. Callers ask for listeners.end() afterwards.
  std::erase_if(listeners, [](const auto& entry) { return !entry.first; });
  return std::ranges::find_if(listeners,
                              [&](const auto& entry) { return entry.first.Get() == object.Get(); });
}

void LuaBehaviour::AddEngineEventListener(const std::string& eventName, const Object& object,
                                          base::Function function) {
  // An element that reports itself doomed is refused too, although its reference still tests as
  // present.
  if (eventName.empty() || !object || object->IsDoomed() || !function) return;
  Listeners& listeners = _engineEventListeners[eventName];
  if (const auto found = Find(listeners, object); found != listeners.end()) {
    // The listener reads this field at every event, so changing it is enough and the next event
    // calls the new function.
    found->second->listener = std::move(function);
    return;
  }
  // The entry is kept even when the listener found nothing to subscribe to, for example for an
  // unknown event name.
  listeners.emplace_back(object,
                         std::make_shared<EngineEventListener>(eventName, *object, function));
}

void LuaBehaviour::RemoveEngineEventListener(const std::string& eventName, const Object& object) {
  if (eventName.empty() || !object) return;
  // A lookup with find, unlike the indexing used when adding, leaves no empty list behind for a
  // name that was never used.
  const auto entry = _engineEventListeners.find(eventName);
  if (entry == _engineEventListeners.end()) return;
  Listeners& listeners = entry->second;
  const auto found = Find(listeners, object);
  if (found == listeners.end()) return;
  // Erasing the entry drops the list's share, so this one keeps the listener alive until Destroy
  // has run.
  const std::shared_ptr<EngineEventListener> listener = found->second;
  listeners.erase(found);
  listener->Destroy();
}

void LuaBehaviour::SetText(const Object& object, const std::string& text) {
  if (const auto label = ComponentOf<engine::Text>(object)) label->SetText(text);
}

void LuaBehaviour::SetInputText(const Object& object, const std::string& text) {
  if (const auto input = ComponentOf<engine::InputField>(object)) input->SetText(text);
}

void LuaBehaviour::SetSprite(const Object& object, std::shared_ptr<engine::Sprite> sprite,
                             bool setNativeSize) {
  const auto image = ComponentOf<engine::Image>(object);
  if (!image) return;
  image->SetSprite(std::move(sprite));
  // The size is taken after the new sprite is in place; the other way round it would follow the
  // old one.
  if (setNativeSize) image->SetNativeSize();
}

void LuaBehaviour::SetSprite(const Object& object,
                             const std::shared_ptr<engine::Texture2D>& texture,
                             bool setNativeSize) {
  if (!object) return;
  std::shared_ptr<engine::Sprite> sprite;
  if (texture) {
    // A texture of 256 by 128 gives the rectangle 0, 0, 256, 128.
    const base::Rect whole{0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height())};
    sprite = engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
  }
  SetSprite(object, std::move(sprite), setNativeSize);
}

void LuaBehaviour::SetAlpha(const Object& object, float alpha) {
  const auto graphic = ComponentOf<engine::Graphic>(object);
  if (!graphic) return;
  // The whole colour is read and written back, so red, green and blue keep their values.
  base::Color color = graphic->GetColor();
  color.a = alpha;
  graphic->SetColor(color);
}

float LuaBehaviour::GetAlpha(const Object& object) {
  if (!object) return 1;
  const auto graphic = ComponentOf<engine::Graphic>(object);
  if (!graphic) {
    Debug::LogWarning("There is no graphic on " + object->Name());
    return 1;
  }
  return graphic->GetColor().a;
}

void LuaBehaviour::SetColor(const Object& object, base::Color color) {
  if (const auto graphic = ComponentOf<engine::Graphic>(object)) graphic->SetColor(color);
}

std::vector<std::string> LuaBehaviour::CreateStringList(const std::vector<std::string>& texts) {
  return texts;
}

void AnimationEventStub::DispatchEvent(const std::string& eventName) {
  const auto found = _listenerDict.find(eventName);
  if (found == _listenerDict.end()) return;
  const base::Function function = found->second;  // the call may remove the entry
  LuaFunctionHelper::Call(function);
}

void AnimationEventStub::AddListener(const std::string& eventName, base::Function function) {
  _listenerDict[eventName] = std::move(function);
}

void AnimationEventStub::RemoveListener(const std::string& eventName) {
  _listenerDict.erase(eventName);
}

}  // namespace Framework
