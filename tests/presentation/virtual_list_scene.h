// A scroll view with a virtual list over entries whose sizes the test owns: a list object of the
// given size, a viewport that stretches over it, and a content that a layout group stacks and a
// fitter sizes. The item template is one inactive object with a layout element, which the
// request callback sizes to its entry.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_rect.h"
#include "presentation/virtual_list.h"

struct ListOptions {
  bool vertical = true;
  base::Vector2 size{100, 200};
  int paddingFront = 0, paddingBehind = 0;
  float spacing = 0;
  float itemSize = 30;  // of the template, and so the default size
};

class ListScene {
 public:
  explicit ListScene(const ListOptions& options = {});
  // Destroys the objects, so that the callbacks never outlive the scene.
  ~ListScene();

  // Registers the callbacks that size each item to its entry in `sizes`, and counts them.
  void RegisterCallbacks();
  // Settles the list: frames of 1/60 s until nothing moves for three frames. False when it never
  // settles.
  bool Settle(int maxFrames = 3000);
  static void Frames(int count = 1);

  // The layout axis (0 across, 1 up) and the direction entries follow along it.
  int Axis() const { return options.vertical ? 1 : 0; }
  void SetScroll(float value);  // 0 at the first entry, 1 at the last
  float Scroll() const;
  void Resize(float along);
  // Sizes entry `index` again, and tells the list when it is live.
  void SetEntrySize(int index, float size);
  float SpacerSize(const char* name) const;
  base::Ref<engine::LayoutElement> Spacer(const char* name) const;
  // What the list shows, checked against the view: an empty text when it is covered by the right
  // entries, else what is wrong.
  std::string CheckCoverage() const;

  ListOptions options;
  base::Ref<engine::SceneObject> root, listObject, prefab;
  base::Ref<engine::RectTransform> viewport, content;
  base::Ref<engine::ScrollRect> scroll;
  base::Ref<Framework::VirtualList> list;
  std::vector<float> sizes;
  int initialized = 0, requested = 0, released = 0, destroyed = 0;
  // Run inside the request and release callbacks, after their own work.
  std::function<void(Framework::VirtualListItem&)> onRequest, onRelease;
};
