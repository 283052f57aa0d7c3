#include "kq/ulib/display/com_view.h"
#include "kq/ulib/extends/families.h"
#include "kq/ulib/gif/com_gif.h"
#include "kq/ulib/layout/com_scaler.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"

namespace kq::ulib {
namespace {

using engine::SceneObject;
using X = GameObjectExtends;

template <class C>
void AddGetter(base::ClassBuilder<SceneObject>& builder, std::string_view name) {
  builder
      .Method(name, [](SceneObject& self, bool autoAdd) { return X::Get<C>(self, autoAdd); },
              {false})
      .Names("autoAdd");
}

void DescribeObjectExtends(base::Registry& types) {
  auto builder = types.Extend<SceneObject>();
  families::AddObjectFamily(builder, [](SceneObject& self) -> SceneObject& { return self; });
  families::AddTransformFamily(
      builder, [](SceneObject& self) -> engine::Transform& { return self.GetTransform(); });
  AddGetter<engine::Text>(builder, "GetText");
  AddGetter<engine::Image>(builder, "GetImage");
  AddGetter<engine::RawImage>(builder, "GetRawImage");
  AddGetter<engine::Button>(builder, "GetButton");
  AddGetter<engine::InputField>(builder, "GetInput");
  AddGetter<engine::ScrollRect>(builder, "GetScroll");
  AddGetter<engine::Slider>(builder, "GetSlider");
  AddGetter<engine::Toggle>(builder, "GetToggle");
  AddGetter<engine::CanvasGroup>(builder, "GetCanvasGroup");
  AddGetter<ComGIF>(builder, "GetGIF");
  AddGetter<ComView>(builder, "GetView");
  AddGetter<ComScaler>(builder, "GetScaler");
  using Self = SceneObject&;
  builder.Method("GetVisibleInHierarchy", [](Self self) { return X::GetVisibleInHierarchy(self); })
      .Method("GetColor", [](Self self) { return X::GetColor(self); })
      .Method("GetRectTransform", [](Self self) { return X::GetRectTransform(self); })
      .Method(
          "AddEventListener",
          [](Self self, const std::string& type, const base::Function& handler, base::Args cache) {
            X::AddEventListener(self, type, handler, base::List(cache.begin(), cache.end()));
            return families::Back(self);
          })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Doc("The values after the handler come first in the event's Args")
      .Method(
          "Once",
          [](Self self, const std::string& type, const base::Function& handler, base::Args cache) {
            X::Once(self, type, handler, base::List(cache.begin(), cache.end()));
            return families::Back(self);
          })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Method("RemoveEventListener",
              [](Self self, const std::optional<std::string>& type, const base::Function& handler) {
                X::RemoveEventListener(self, TypeOrAll(type), handler);
                return families::Back(self);
              })
      .Names("type, handler: fun(event: kq.Event)")
      .Method("HasEventListener",
              [](Self self, const std::optional<std::string>& type, const base::Function& handler) {
                return X::HasEventListener(self, TypeOrAll(type), handler);
              })
      .Names("type, handler: fun(event: kq.Event)")
      .Method("Dispatch",
              [](Self self, const std::string& type, base::Args args) {
                return X::Dispatch(self, type, base::List(args.begin(), args.end()));
              })
      .Names("type")
      .Method("Dispatch",
              [](Self self, const std::shared_ptr<Event>& event) { X::Dispatch(self, event); })
      .Names("event");
}

void DescribeTransformExtends(base::Registry& types) {
  auto builder = types.Extend<engine::Transform>();
  families::AddTransformFamily(builder,
                               [](engine::Transform& self) -> engine::Transform& { return self; });
}

}  // namespace

void DescribeWidgetExtends(base::Registry& types);
void DescribeLayoutExtends(base::Registry& types);

void DescribeExtends(base::Registry& types) {
  DescribeObjectExtends(types);
  DescribeTransformExtends(types);
  DescribeWidgetExtends(types);
  DescribeLayoutExtends(types);
}

}  // namespace kq::ulib
