// What a screen's template carries so that its script hears the object being enabled and
// disabled, keeps its widgets' UI event listeners by event name and element, and sets texts,
// sprites, colours and alpha of its elements without a binding per element.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/behaviour.h"
#include "runtime/ui/engine_event_listener.h"

namespace Framework {

class LuaBehaviour : public engine::Behaviour {
 public:
  using Object = base::Ref<engine::SceneObject>;

  // Free for the template and the scripts; nothing here reads it.
  std::string stringData;

  // Told true and false as the component is enabled and disabled. The previous function is
  // dropped, not released: the scripts own it.
  void RegOnActiveChanged(base::Function function);

  // One listener per event name and element: a second function for the pair only replaces the
  // first (which is not released) and keeps the one subscription. An empty name, a missing
  // element or a missing function adds nothing.
  void AddEngineEventListener(const std::string& eventName, const Object& object,
                              base::Function function);
  void RemoveEngineEventListener(const std::string& eventName, const Object& object);

  // Each does nothing for a missing element or one without that component.
  static void SetText(const Object& object, const std::string& text);
  static void SetInputText(const Object& object, const std::string& text);
  static void SetSprite(const Object& object, std::shared_ptr<engine::Sprite> sprite,
                        bool setNativeSize);
  // A sprite over the whole texture; a missing texture clears the image's sprite.
  static void SetSprite(const Object& object, const std::shared_ptr<engine::Texture2D>& texture,
                        bool setNativeSize);
  static void SetAlpha(const Object& object, float alpha);
  // 1 for a missing element, and with a warning for one without a graphic.
  static float GetAlpha(const Object& object);
  static void SetColor(const Object& object, base::Color color);
  static std::vector<std::string> CreateStringList(const std::vector<std::string>& texts);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using Listeners = std::vector<std::pair<Object, std::shared_ptr<EngineEventListener>>>;

  void TellActive(bool active);
  // The pair's entry, or the end; entries of destroyed elements are dropped on the way.
  Listeners::iterator Find(Listeners& listeners, const Object& object);

  std::map<std::string, Listeners> _engineEventListeners;
  base::Function _onActiveChanged;
};

// Hears the named events of its object's animations (the animator tells them to the described
// method DispatchEvent) and calls the script function registered under the name.
class AnimationEventStub : public engine::Behaviour {
 public:
  // Without arguments, safely; a name without a function does nothing.
  void DispatchEvent(const std::string& eventName);
  // Replaces the name's function without releasing it; the scripts own it.
  void AddListener(const std::string& eventName, base::Function function);
  void RemoveListener(const std::string& eventName);

 protected:
  void OnDestroy() override { _listenerDict.clear(); }

 private:
  std::map<std::string, base::Function> _listenerDict;
};

}  // namespace Framework
