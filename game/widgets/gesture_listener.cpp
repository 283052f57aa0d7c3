/*
 * Keeps script functions filed by gesture kind and calls them as a drag runs, then works out a
 * swipe from the drag's last moves. The begin, drag and end handlers share one pointer id and one
 * queue of deltas, so moves and releases of another pointer are ignored. The notifier at the end
 * judges nothing: it passes position and delta to one stored function per event.
 */
#include "game/widgets/gesture_listener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/input/event_data.h"
#include "platform/engine/scene/frame.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::PointerEventData;

void GestureListener::AddListener(GestureType type, const base::Function& function) {
  if (!function) return;
  auto& list = listenerMap[type];
  if (std::ranges::find(list, function) == list.end()) list.push_back(function);
}

void GestureListener::RemoveListener(GestureType type, const base::Function& function) {
  const auto found = listenerMap.find(type);
  if (found == listenerMap.end()) return;
  std::erase(found->second, function);
  // An emptied kind leaves the map, so ListenerCount and Raise find no entry for it.
  if (found->second.empty()) listenerMap.erase(found);
}

size_t GestureListener::ListenerCount(GestureType type) const {
  const auto found = listenerMap.find(type);
  return found == listenerMap.end() ? 0 : found->second.size();
}

void GestureListener::Raise(GestureType type, const std::vector<base::Value>& arguments) {
  const auto found = listenerMap.find(type);
  if (found == listenerMap.end()) return;
  // A listener may add or remove listeners: the ones there when the dispatch began are called.
  const std::vector<base::Function> listeners = found->second;
  for (const auto& listener : listeners) {
    if (listener) listener.Call({arguments.data(), arguments.size()});
  }
}

void GestureListener::Remember(const PointerEventData& data) {
  deltas.push_back({data.delta.x, data.delta.y, float(engine::Time::Now())});
}

void GestureListener::OnBeginDrag(PointerEventData& data) {
  pointerID = data.pointerId;
  Remember(data);
  Raise(GestureType::begin_drag, {base::Value(data.position.x), base::Value(data.position.y)});
}

void GestureListener::OnDrag(PointerEventData& data) {
  if (data.pointerId != pointerID) return;
  while (int(deltas.size()) >= maxDeltas) deltas.pop_front();
  // The loop above leaves at most four deltas, so the queue holds at most five after this one.
  Remember(data);
  Raise(GestureType::drag, {base::Value(data.position.x), base::Value(data.position.y)});
}

void GestureListener::OnEndDrag(PointerEventData& data) {
  if (data.pointerId != pointerID) return;
  Raise(GestureType::end_drag, {base::Value(data.position.x), base::Value(data.position.y)});
  // Swipe listeners run after the end-drag ones. Swipes runs once, before the first of them is
  // called.
  for (GestureType type : Swipes()) Raise(type, {});
}

std::vector<GestureType> GestureListener::Swipes() {
  if (deltas.empty()) return {};
  // The clock starts at the oldest delta still queued, not at the press, so a long slow drag can
  // still end in a swipe.
  const float t0 = deltas.front().time;
  float x = 0, y = 0;
  for (const auto& delta : deltas) {
    x += delta.x;
    y += delta.y;
  }
  // Emptied before the checks below, so a drag that makes no swipe leaves nothing for the next
  // one.
  deltas.clear();
  if (x == 0 && y == 0) return {};
  if (float(engine::Time::Now()) - t0 >= TimeLimit) return {};
  const double angle = std::atan2(double(y), double(x)) * 180 / std::numbers::pi;
  // Half widths on either side of an axis: with 60 degrees, right is -30 to 30 and up is 60 to
  // 120. A sum of (30, 20) points to about 34 degrees and matches neither. Sectors wider than 90
  // degrees overlap, and then two kinds are returned.
  const double v = AngleVertical / 2.0, h = AngleHorizontal / 2.0;
  std::vector<GestureType> kinds;
  if (angle >= 90 - v && angle <= 90 + v) {
    kinds.push_back(GestureType::up);
  } else if (angle >= -90 - v && angle <= -90 + v) {
    kinds.push_back(GestureType::down);
  }
  if (angle >= -h && angle <= h) {
    kinds.push_back(GestureType::right);
  } else if (angle <= h - 180 || angle >= 180 - h) {
    // Left lies across the jump of atan2 from 180 to -180, so it takes two tests: with 60 degrees,
    // at most -150 or at least 150.
    kinds.push_back(GestureType::left);
  }
  return kinds;
}

void DragEventNotifier::OnInitializePotentialDrag(PointerEventData& data) {
  Framework::LuaFunctionHelper::Call(_onInitializePotentialDrag, data.position, data.delta);
}

void DragEventNotifier::OnBeginDrag(PointerEventData& data) {
  Framework::LuaFunctionHelper::Call(_onBeginDrag, data.position, data.delta);
}

void DragEventNotifier::OnDrag(PointerEventData& data) {
  Framework::LuaFunctionHelper::Call(_onDrag, data.position, data.delta);
}

void DragEventNotifier::OnEndDrag(PointerEventData& data) {
  Framework::LuaFunctionHelper::Call(_onEndDrag, data.position, data.delta);
}

void DragEventNotifier::OnDestroy() {
  for (auto* function : {&_onInitializePotentialDrag, &_onBeginDrag, &_onEndDrag, &_onDrag}) {
    if (*function) Framework::LuaFunctionHelper::Dispose(*function);
    *function = nullptr;
  }
}

}  // namespace Game
