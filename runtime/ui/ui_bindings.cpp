/*
 * Describes the UI event types to the registry, under the names scripts use for them. Pointer
 * triggers, delegate makers and engine event listeners each have a local helper, and
 * DescribeUIEvents calls these in turn before it describes the touch bridge itself. The code holds
 * no state of its own: most entries point straight at a C++ member, and small lambdas step in
 * where a signature has to be adapted or a value bound beforehand.
 */
#include "platform/base/types/registry.h"
#include "runtime/ui/engine_event_listener.h"
#include "runtime/ui/event_trigger_listener.h"
#include "runtime/ui/lua_delegate_creator.h"
#include "runtime/ui/touch_bridge.h"

namespace Framework {

namespace {

using Object = base::Ref<engine::SceneObject>;
using Listener = EventTriggerListener;
using Manager = EventTriggerManager;

// Describes the chain, the listener component and the manager. The manager's add and remove
// methods are generated from a table, because they differ only in their name and in the chain they
// work on.
void DescribeTriggers(base::Registry& types) {
  // Combine and Remove are not offered to scripts here; callbacks are added and taken off through
  // the manager's numbered methods below.
  types.Class<UICallbackChain>("Framework.UICallbackChain")
      .Method("Invoke", &UICallbackChain::Invoke)
      .Property("IsEmpty", &UICallbackChain::IsEmpty)
      .Property("Count", &UICallbackChain::Count);
  // Get is described twice under one name. The transform form goes to the transform's owner, so an
  // object and its own transform lead to the same listener component.
  types.Class<Listener, engine::EventTrigger>("Framework.EventTriggerListener")
      .Field("onPointerClick", &Listener::onPointerClick)
      .Field("onPointerDown", &Listener::onPointerDown)
      .Field("onPointerUp", &Listener::onPointerUp)
      .Field("onPointerEnter", &Listener::onPointerEnter)
      .Field("onPointerExit", &Listener::onPointerExit)
      .Static("Get", [](engine::SceneObject& object) { return Listener::Get(object); })
      .Names("object")
      .Static("Get", [](engine::Transform& transform) { return Listener::Get(transform.Owner()); })
      .Names("transform")
      .Method("OnPointerClick", &Listener::OnPointerClick)
      .Names("data")
      .Method("OnPointerDown", &Listener::OnPointerDown)
      .Names("data")
      .Method("OnPointerUp", &Listener::OnPointerUp)
      .Names("data")
      .Method("OnPointerEnter", &Listener::OnPointerEnter)
      .Names("data")
      .Method("OnPointerExit", &Listener::OnPointerExit)
      .Names("data");

  // One pointer event: the two script names for it and the chain member both of them work on.
  struct Kind {
    std::string_view add, remove;
    Manager::Field field;
  };
  // The names are views of string literals, which live as long as the program, so they cannot
  // dangle. A new pointer event needs its chain in the listener and a row here.
  static constexpr Kind kKinds[] = {
      {"AddPointerClickListener", "RemovePointerClickListener", &Listener::onPointerClick},
      {"AddPointerDownListener", "RemovePointerDownListener", &Listener::onPointerDown},
      {"AddPointerUpListener", "RemovePointerUpListener", &Listener::onPointerUp},
      {"AddPointerEnterListener", "RemovePointerEnterListener", &Listener::onPointerEnter},
      {"AddPointerExitListener", "RemovePointerExitListener", &Listener::onPointerExit},
  };
  // The builder is kept in a variable so that the loop can go on adding to the class: five rows
  // with two methods each make ten.
  auto manager =
      types.Class<Manager, FrameworkComponent>("Framework.EventTriggerManager").Instance();
  for (const Kind& kind : kKinds) {
    // Each lambda captures its own copy of this member pointer. From the first row,
    // AddPointerClickListener ends in AddListener with onPointerClick, and
    // RemovePointerClickListener works on that same chain.
    const Manager::Field field = kind.field;
    manager
        .Method(kind.add,
                [field](Manager& self, const Object& object, const base::Function& function,
                        bool topPriority) {
                  // A null object or function is passed on as it is; AddListener answers it with
                  // 0.
                  return self.AddListener(field, object, function, topPriority);
                },
                {nullptr, nullptr, false})
        .Names("object, handler: fun(), topPriority")
        .Method(kind.remove, [field](Manager& self, const Object& object,
                                     int number) { self.RemoveListener(field, object, number); })
        .Names("object, number");
  }
}

// Each entry turns a script function into a typed engine callback, and its Names text tells
// scripts what the handler will receive. Float and Double both promise a number, as Lua has one
// number type; they differ only in the C++ type of the callback returned.
void DescribeDelegates(base::Registry& types) {
  using C = LuaDelageteCreator;
  types.Statics("Framework.LuaDelageteCreator")
      .Static("Void", &C::Void)
      .Names("handler: fun()")
      .Static("Bool", &C::Bool)
      .Names("handler: fun(value: boolean)")
      .Static("Float", &C::Float)
      .Names("handler: fun(value: number)")
      .Static("Double", &C::Double)
      .Names("handler: fun(value: number)")
      .Static("Vector2", &C::Vector2)
      .Names("handler: fun(value: Engine.Vector2)")
      .Static("Vector3", &C::Vector3)
      .Names("handler: fun(value: Engine.Vector3)")
      .Static("String", &C::String)
      .Names("handler: fun(value: string)")
      .Static("Object", &C::Object)
      .Names("handler: fun(value: any)");
}

// Describes the event names and the listener that takes one of them, so that a script can pass a
// named constant instead of spelling the string.
void DescribeEngineEventListener(base::Registry& types) {
  using T = EngineEventListenerType;
  // Each getter builds a std::string from the constant's view when it is read. A property's name
  // is not its value: DropdownValueChanged yields "Dropdown.onValueChanged", and that value is
  // what the listener compares.
  types.Statics("Framework.EngineEventListenerType")
      .StaticProperty("ButtonOnClick", [] { return std::string(T::ButtonOnClick); })
      .StaticProperty("InputFieldOnValueChanged",
                      [] { return std::string(T::InputFieldOnValueChanged); })
      .StaticProperty("InputFieldOnEndEdit", [] { return std::string(T::InputFieldOnEndEdit); })
      .StaticProperty("ScrollRectOnValueChanged",
                      [] { return std::string(T::ScrollRectOnValueChanged); })
      .StaticProperty("ToggleOnValueChanged", [] { return std::string(T::ToggleOnValueChanged); })
      .StaticProperty("SliderOnValueChanged", [] { return std::string(T::SliderOnValueChanged); })
      .StaticProperty("DropdownValueChanged", [] { return std::string(T::DropdownValueChanged); });
  types.Class<EngineEventListener>("Framework.EngineEventListener")
      .Static("New",
              [](const std::string& eventName, engine::SceneObject& object,
                 const base::Function& function) {
                // Construction already subscribes, so there is no separate start call; a script
                // ends the subscription with Destroy.
                return std::make_shared<EngineEventListener>(eventName, object, function);
              })
      .Names(EngineEventListenerType::Parameters)
      .Doc(EngineEventListenerType::Explained)
      .StateField("listener", &EngineEventListener::listener)
      .Callback("...: any")
      .Doc("Called with what the engine event gives")
      .Method("Destroy", &EngineEventListener::Destroy);
}

}  // namespace

// The one function here that is visible outside; the helpers above are local, so a new helper
// takes effect only once it is called from here.
void DescribeUIEvents(base::Registry& types) {
  DescribeTriggers(types);
  DescribeDelegates(types);
  DescribeEngineEventListener(types);
  // Detach is private, and OnManagerDestroy is how a script reaches it when its table is done with
  // gestures.
  types.Class<TouchBridge, FrameworkComponent>("Framework.TouchBridge")
      .Instance()
      .Method("Initialize", &TouchBridge::Initialize)
      .Names("table")
      .Method("OnManagerDestroy", &TouchBridge::OnManagerDestroy);
}

}  // namespace Framework
