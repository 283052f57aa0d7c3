// A screen or dialog of the display tree: a 2D sprite made from an object template of a bundle, or
// empty, with its settings in a ComView. It can close itself on the back key or on a click outside
// it, tells its listeners why it was hidden, and destroys itself some time after it was hidden
// unless a listener holds it back. Destroying it releases the bundle it came from.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kq/ulib/display/com_view.h"
#include "kq/ulib/display/sprite2d.h"

namespace kq {
class Signal;
}

namespace kq::ulib {

class View : public Sprite2D {
 public:
  // A new instance of the bundle's template under `url`, carrying the template's name; without
  // one a new empty view object. Null when no bundle holds the address.
  static base::Ref<engine::SceneObject> Load(const std::string& url);

  // Fails when no bundle holds the address.
  explicit View(const std::string& url, bool isIndexHosting = true);
  explicit View(const base::Ref<engine::SceneObject>& object, bool isIndexHosting = true);
  explicit View(const base::Ref<engine::RectTransform>& rectTransform, bool isIndexHosting = true);
  // A new object "View<n>", n counting from 1.
  explicit View(bool isIndexHosting = true);

  std::optional<std::string> URL;
  base::Ref<ulib::ComView> ComView;

  uint32_t DisplayID() const override;
  void SetDisplayID(uint32_t id) override;
  // -1 when auto-destruction is off; writing a negative value turns it off, keeping the delay.
  int DestroyDelay() const;
  void SetDestroyDelay(int delay);
  bool Backable() const { return ComView->Backable; }
  void SetBackable(bool value) { ComView->Backable = value; }
  bool BackHide() const { return ComView->BackHide; }
  void SetBackHide(bool value) { ComView->BackHide = value; }
  bool Emptyable() const { return ComView->Emptyable; }
  void SetEmptyable(bool value) { ComView->Emptyable = value; }
  bool EmptyHide() const { return ComView->EmptyHide; }
  void SetEmptyHide(bool value) { ComView->EmptyHide = value; }
  // The reason of the coming or last hide; 0 before the first show.
  int HideFrom() const { return hideFrom; }
  bool HasDestroyTimer() const { return destroyTimer != nullptr; }

  // Each made on first use, with the view as target.
  const std::shared_ptr<Signal>& OnAutoDestroySignal();
  const std::shared_ptr<Signal>& OnHideSignal();
  const std::shared_ptr<Signal>& OnBackSignal();
  const std::shared_ptr<Signal>& OnEmptySignal();

  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  virtual void OnBack();
  // Whether a screen point in pixels falls outside the view's rectangle.
  virtual bool CheckEmpty(base::Vector2 position);
  virtual void OnEmpty(base::Vector2 position);

 private:
  const std::shared_ptr<Signal>& Lazy(std::shared_ptr<Signal>& signal);
  void StopDestroyTimer();
  // After the hide: destroys now unless a listener prevents it.
  void AutoDestroy();

  std::shared_ptr<Timer> destroyTimer;
  int hideFrom = 0;
  std::shared_ptr<Signal> onAutoDestroy, onHide, onBack, onEmpty;
};

}  // namespace kq::ulib
