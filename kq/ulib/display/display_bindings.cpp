#include "kq/timer/timer.h"
#include "kq/tween/tween.h"
#include "kq/ulib/display/com_view.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/display/stage.h"
#include "kq/ulib/extends/families.h"
#include "kq/ulib/launcher/com_launcher.h"

namespace kq::ulib {
namespace {

using base::Args;

std::shared_ptr<IRunnable> AsRunnable(const std::shared_ptr<base::Object>& object) {
  auto runnable = std::dynamic_pointer_cast<IRunnable>(object);
  if (object && !runnable) {
    throw base::TypeError("a timer, tween or audio player was expected, not " +
                          base::Value(object).TypeName());
  }
  return runnable;
}

// Scripts make a sprite around an object or a transform, or with a new object of a name.
std::shared_ptr<Sprite3D> NewSprite(const base::Value& first, std::optional<bool> hosting) {
  if (first.Is(base::Kind::Bool)) return std::make_shared<Sprite3D>(first.As<bool>());
  const bool host = hosting.value_or(true);
  if (first.IsNull()) return std::make_shared<Sprite3D>(std::optional<std::string>(), host);
  if (first.IsString()) return std::make_shared<Sprite3D>(std::optional(first.AsString()), host);
  if (auto* transform = first.ObjectIf<engine::Transform>()) {
    return std::make_shared<Sprite3D>(base::Ref<engine::Transform>(transform), host);
  }
  return std::make_shared<Sprite3D>(first.As<base::Ref<engine::SceneObject>>(), host);
}

void DescribeSprite(base::Registry& types) {
  using Self = Sprite3D&;
  auto builder = types.Class<Sprite3D, Node>("kq.ulib.Sprite3D");
  builder.Static("New", &NewSprite, {nullptr, nullptr})
      .Names("source: string|boolean|Engine.SceneObject|Engine.Transform, isIndexHosting")
      .Doc(
          "A sprite around an object or a transform, or with a new object of that name; a boolean "
          "alone is isIndexHosting")
      .Property("GameObject", &Sprite3D::GameObject)
      .Property("Transform", &Sprite3D::Transform)
      .Property("IsDestroyed", &Sprite3D::IsDestroyed)
      .Property("DisplayID", &Sprite3D::DisplayID, &Sprite3D::SetDisplayID)
      .Property("IsIndexHosting", &Sprite3D::IsIndexHosting, &Sprite3D::SetIndexHosting)
      .Property("IsOnStage", &Sprite3D::IsOnStage)
      .Method("RefreshIndex", &Sprite3D::RefreshIndex)
      .Method("OnShow", &Sprite3D::OnShow)
      .Method("OnHide", &Sprite3D::OnHide)
      .Method("Destroy", &Sprite3D::Destroy)
      .Method("BindRunnable",
              [](Self self, const std::shared_ptr<base::Object>& runnable) {
                self.BindRunnable(AsRunnable(runnable));
                return base::Shared(&self);
              })
      .Names("runnable")
      .Method("unbindRunnable",
              [](Self self, const std::shared_ptr<base::Object>& runnable) {
                self.unbindRunnable(AsRunnable(runnable).get());
                return base::Shared(&self);
              })
      .Names("runnable")
      .Method("Later", &Sprite3D::Later)
      .Names("handler: fun()")
      .Method("Delay", &Sprite3D::Delay)
      .Names("time, handler: fun()")
      .Method("Loop", &Sprite3D::Loop, {0, 0, nullptr})
      .Names("onOnce: fun(elapsed: number, count: integer), interval, count, onComplete: fun()")
      .Method("Tween", [](Self self, Args targets) {
        return self.Tween(std::vector<base::Value>(targets.begin(), targets.end()));
      });
  families::AddTransformFamily(
      builder, [](Self self) -> engine::Transform& { return self.RequireTransform(); });
  families::AddObjectFamily(builder,
                            [](Self self) -> engine::SceneObject& { return self.RequireObject(); });
}

void DescribeRoot(base::Registry& types) {
  types.Class<Root, Sprite3D>("kq.ulib.Root")
      .Property("Launcher", &Root::Launcher)
      .Property("Lounge", &Root::Lounge)
      .Method("SortLayers", &Root::SortLayers);
}

void DescribeStage(base::Registry& types) {
  using Self = Stage&;
  const auto chain = [](Stage& (Stage::*operation)()) {
    return [operation](Self self) { return base::Shared(&(self.*operation)()); };
  };
  types.Class<Stage, Sprite3D>("kq.ulib.Stage")
      .Property("Layer", &Stage::Layer)
      .Property("Overlay", &Stage::Overlay)
      .Property("Canvas", &Stage::Canvas)
      .Property("CanvasTransform", &Stage::CanvasTransform)
      .Property("CanvasScaler", &Stage::CanvasScaler)
      .Property("Camera", &Stage::Camera)
      .Property("GraphicRaycaster", &Stage::GraphicRaycaster)
      .Property("CameraLength", &Stage::CameraLength)
      .Property("Distance", &Stage::Distance)
      .Property("FieldOfView", &Stage::FieldOfView)
      .Property("DesignedWidth", &Stage::DesignedWidth)
      .Property("DesignedHeight", &Stage::DesignedHeight)
      .Method("FullScreen", chain(&Stage::FullScreen))
      .Method("CanvasScreenSpaceOverlay", chain(&Stage::CanvasScreenSpaceOverlay))
      .Method("CanvasScreenSpaceCamera", chain(&Stage::CanvasScreenSpaceCamera))
      .Method("CanvasWorldSpace", chain(&Stage::CanvasWorldSpace))
      .Method("BlockingNone", chain(&Stage::BlockingNone))
      .Method("Blocking2D", chain(&Stage::Blocking2D))
      .Method("Blocking3D", chain(&Stage::Blocking3D))
      .Method("BlockingAll", chain(&Stage::BlockingAll))
      .Method("ScaleExpand",
              [](Self self, float width, float height) {
                return base::Shared(&self.ScaleExpand(width, height));
              })
      .Names("width, height")
      .Method("ScaleShrink",
              [](Self self, float width, float height) {
                return base::Shared(&self.ScaleShrink(width, height));
              })
      .Names("width, height")
      .Method("TwoD", [](Self self, float distance) { return base::Shared(&self.TwoD(distance)); })
      .Names("distance")
      .Method("ThreeD",
              [](Self self, float distance, float fieldOfView) {
                return base::Shared(&self.ThreeD(distance, fieldOfView));
              })
      .Names("distance, fieldOfView");
}

}  // namespace

// Views themselves stay out of the scripts' reach; their settings do not.
void DescribeViewSettings(base::Registry& types) {
  using V = ComView;
  types.Class<ComView, engine::Behaviour>("kq.ulib.ComView")
      .Field("ViewID", &V::ViewID)
      .Field("Backable", &V::Backable)
      .Field("BackHide", &V::BackHide)
      .Field("Emptyable", &V::Emptyable)
      .Field("EmptyHide", &V::EmptyHide)
      .Field("AutoDestroy", &V::AutoDestroy)
      .Field("DestroyDelay", &V::DestroyDelay);
}

void DescribeDisplay(base::Registry& types) {
  DescribeViewSettings(types);
  DescribeSprite(types);
  DescribeRoot(types);
  DescribeStage(types);
}

}  // namespace kq::ulib
