/*
 * Describes the components a view carries to the registry: the script behaviour, the animation
 * stub, the show sound, the view options and the view layer. DescribeViewComponents is the way in
 * and runs two local helpers. Static C++ functions are wrapped so that scripts call them as
 * methods of a component, and overloads are picked by an explicit function type.
 */
#include "platform/base/types/registry.h"
#include "runtime/ui/engine_event_listener.h"
#include "runtime/ui/lua_behaviour.h"
#include "runtime/ui/show_sound.h"
#include "runtime/ui/view_options.h"

namespace Framework {
namespace {

// The element helpers are static in C++, so their lambdas take the component as an unused first
// parameter; that gives scripts one calling style for the whole class.
void DescribeLuaBehaviour(base::Registry& types) {
  using L = LuaBehaviour;
  using Object = L::Object;
  using SpriteOf = void (*)(const Object&, std::shared_ptr<engine::Sprite>, bool);
  using TextureOf = void (*)(const Object&, const std::shared_ptr<engine::Texture2D>&, bool);
  // The parameter and help texts of AddEngineEventListener are the same constants that describe
  // EngineEventListener.New, so the two descriptions cannot drift apart.
  types.Class<L, engine::Behaviour>("Framework.LuaBehaviour")
      .Field("stringData", &L::stringData)
      .Method("RegOnActiveChanged", &L::RegOnActiveChanged)
      .Names("handler: fun(active: boolean)")
      .Method("AddEngineEventListener", &L::AddEngineEventListener)
      .Names(EngineEventListenerType::Parameters)
      .Doc(EngineEventListenerType::Explained)
      .Method("RemoveEngineEventListener", &L::RemoveEngineEventListener)
      .Names("eventName, object")
      .Method("SetText",
              [](L&, const Object& object, const std::string& text) { L::SetText(object, text); })
      .Names("object, text")
      .Method("SetInputText", [](L&, const Object& object,
                                 const std::string& text) { L::SetInputText(object, text); })
      .Names("object, text")
      .Method(
          "SetSprite",
          [](L&, const Object& object, std::shared_ptr<engine::Sprite> sprite, bool setNativeSize) {
            // The bare name SetSprite stands for two functions; the cast fixes which one is
            // called. This one hands the sprite straight to the image.
            static_cast<SpriteOf>(&L::SetSprite)(object, std::move(sprite), setNativeSize);
          })
      .Names("object, sprite, setNativeSize")
      .Method("SetSprite",
              [](L&, const Object& object, const std::shared_ptr<engine::Texture2D>& texture,
                 bool setNativeSize) {
                // This overload first builds a sprite from the texture and then calls the sprite
                // form.
                static_cast<TextureOf>(&L::SetSprite)(object, texture, setNativeSize);
              })
      .Names("object, texture, setNativeSize")
      .Method("SetAlpha", [](L&, const Object& object, float alpha) { L::SetAlpha(object, alpha); })
      .Names("object, alpha")
      .Method("GetAlpha", [](L&, const Object& object) { return L::GetAlpha(object); })
      .Names("object")
      .Method("SetColor",
              [](L&, const Object& object, base::Color color) { L::SetColor(object, color); })
      .Names("object, color")
      .Method("CreateStringList",
              [](L&, const std::vector<std::string>& texts) { return L::CreateStringList(texts); })
      .Names("texts");

  using A = AnimationEventStub;
  // The animator finds DispatchEvent by its described name, so changing that string would cut off
  // animation events while the C++ still compiled.
  types.Class<A, engine::Behaviour>("Framework.AnimationEventStub")
      .Method("DispatchEvent", &A::DispatchEvent)
      .Names("eventName")
      .Method("AddListener", &A::AddListener)
      .Names("eventName, handler: fun()")
      .Method("RemoveListener", &A::RemoveListener)
      .Names("eventName");
}

void DescribeViews(base::Registry& types) {
  using S = ShowSound;
  // The sound is chosen once, at wake. With useCustom false, soundName is played; with it true,
  // customSoundID is, even when empty. Setting these fields after the wake plays nothing by
  // itself.
  types.Class<S, engine::Behaviour>("Framework.ShowSound")
      .Constant("DefaultSound", std::string(S::DefaultSound))
      .Field("soundName", &S::soundName)
      .Field("useCustom", &S::useCustom)
      .Field("customSoundID", &S::customSoundID);
  using V = ViewOptions;
  // The same option is offered in two ways: _showSound reaches the stored field directly, while
  // showSound goes through the getter and setter.
  types.Class<V, PrefabOptions>("Framework.ViewOptions")
      .Field("_showSound", &V::_showSound)
      .Property("showSound", &V::showSound, &V::setShowSound)
      .Method("CheckShowSoundComponent", &V::CheckShowSoundComponent);
  using Y = ViewLayer;
  // layerName and cameraDepth are given a getter alone, so scripts can read but not assign them;
  // the three fields are the stored members themselves.
  types.Class<Y, engine::Behaviour>("Framework.ViewLayer")
      .Field("layerCanvas", &Y::layerCanvas)
      .Field("layerCamera", &Y::layerCamera)
      .Field("layerContainer", &Y::layerContainer)
      .Property("layerName", &Y::layerName)
      .Property("cameraDepth", &Y::cameraDepth);
}

}  // namespace

// Both helpers are local to this file, so a component described in a new helper reaches scripts
// only through a call here.
void DescribeViewComponents(base::Registry& types) {
  DescribeLuaBehaviour(types);
  DescribeViews(types);
}

}  // namespace Framework
