#include "kq/ulib/display/view.h"

#include "kq/event/signal.h"
#include "kq/timer/timer.h"
#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/extends/game_object_extends.h"
#include "platform/base/system/global.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/scene/templates.h"

namespace kq::ulib {
namespace {

struct ViewCounters {
  int seed = 0;
};

base::Ref<engine::SceneObject> EmptyView() {
  auto object =
      engine::SceneObject::Create("View" + std::to_string(++base::Global<ViewCounters>().seed));
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<ulib::ComView>();
  return object;
}

base::Ref<engine::SceneObject> Required(const std::string& url) {
  auto object = View::Load(url);
  if (!object) throw base::Error("no bundle holds the view " + url);
  return object;
}

}  // namespace

base::Ref<engine::SceneObject> View::Load(const std::string& url) {
  const auto bundle = UtilEngine::LoadBundleByAssetURL(url);
  if (!bundle) return nullptr;
  const base::Value found = bundle->LoadAsset(url, base::ClassOf<engine::SceneObject>());
  const auto* original = found.ObjectIf<engine::SceneObject>();
  if (!original) return EmptyView();
  auto copy = engine::Instantiate(*original);
  copy->SetName(original->Name());
  return copy;
}

View::View(const std::string& url, bool isIndexHosting) : View(Required(url), isIndexHosting) {
  URL = url;
}

View::View(const base::Ref<engine::SceneObject>& object, bool isIndexHosting)
    : Sprite2D(object, isIndexHosting) {
  if (object) ComView = GameObjectExtends::Get<ulib::ComView>(*object, true);
}

View::View(const base::Ref<engine::RectTransform>& rectTransform, bool isIndexHosting)
    : View(rectTransform ? base::Ref<engine::SceneObject>(&rectTransform->Owner()) : nullptr,
           isIndexHosting) {}

View::View(bool isIndexHosting) : View(EmptyView(), isIndexHosting) {}

uint32_t View::DisplayID() const { return ComView->ViewID; }
void View::SetDisplayID(uint32_t id) { ComView->ViewID = id; }

int View::DestroyDelay() const {
  return ComView->AutoDestroy ? static_cast<int>(ComView->DestroyDelay) : -1;
}

void View::SetDestroyDelay(int delay) {
  ComView->AutoDestroy = delay >= 0;
  if (delay >= 0) ComView->DestroyDelay = static_cast<uint32_t>(delay);
}

const std::shared_ptr<Signal>& View::Lazy(std::shared_ptr<Signal>& signal) {
  if (!signal) signal = std::make_shared<Signal>(base::Value(base::Shared(this)));
  return signal;
}
const std::shared_ptr<Signal>& View::OnAutoDestroySignal() { return Lazy(onAutoDestroy); }
const std::shared_ptr<Signal>& View::OnHideSignal() { return Lazy(onHide); }
const std::shared_ptr<Signal>& View::OnBackSignal() { return Lazy(onBack); }
const std::shared_ptr<Signal>& View::OnEmptySignal() { return Lazy(onEmpty); }

void View::StopDestroyTimer() {
  if (const auto timer = std::exchange(destroyTimer, nullptr)) timer->Stop(false);
}

void View::OnShow() {
  hideFrom = GID::hide_from_default;
  Sprite2D::OnShow();
  StopDestroyTimer();
}

void View::AutoDestroy() {
  if (IsDestroyed()) return;
  const auto keep = base::Shared(this);
  if (onAutoDestroy && onAutoDestroy->Trigger()) return;
  Destroy();
}

void View::OnHide() {
  const auto keep = base::Shared(this);  // listeners may drop the last other holder
  Sprite2D::OnHide();
  // A second hide replaces the pending destruction, which would otherwise outlive a later show.
  StopDestroyTimer();
  const int delay = DestroyDelay();
  if (delay == 0) {
    AutoDestroy();
  } else if (delay > 0) {
    const std::weak_ptr<View> weak = std::static_pointer_cast<View>(keep);
    destroyTimer = Util::Delay(delay, base::Function([weak] {
                                 const auto self = weak.lock();
                                 if (!self) return;
                                 self->destroyTimer = nullptr;
                                 self->AutoDestroy();
                               }));
  }
  if (onHide) onHide->Trigger({base::Value(hideFrom)});
}

void View::OnDestroy() {
  Sprite2D::OnDestroy();
  StopDestroyTimer();
  if (URL) UtilEngine::UnloadBundleByAssetURL(std::exchange(URL, std::nullopt));
}

void View::OnBack() {
  if (onBack && onBack->Trigger()) return;
  if (ComView && ComView->BackHide) {
    hideFrom = GID::hide_from_back;
    RemoveSelf();
  }
}

bool View::CheckEmpty(base::Vector2 position) {
  return !Contains(ScreenToLocal(position.x, position.y));
}

void View::OnEmpty(base::Vector2 position) {
  if (onEmpty && onEmpty->Trigger({base::Value(position)})) return;
  if (ComView && ComView->EmptyHide) {
    hideFrom = GID::hide_from_empty;
    RemoveSelf();
  }
}

}  // namespace kq::ulib
