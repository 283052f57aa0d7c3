/*
 * Puts an optional script call in front of the scroll view's own drag handling.
 */
#include "game/widgets/scroll_rect_extend.h"

#include "runtime/lua/lua_function_helper.h"

namespace Game {

using Framework::LuaFunctionHelper;

void ScrollRectExtend::OnBeginDrag(engine::PointerEventData& data) {
  if (beginDragFunc) LuaFunctionHelper::Call(beginDragFunc);
  ScrollRect::OnBeginDrag(data);
}

void ScrollRectExtend::OnEndDrag(engine::PointerEventData& data) {
  if (endginDragFunc) LuaFunctionHelper::Call(endginDragFunc);
  ScrollRect::OnEndDrag(data);
}

// Both functions are released and then emptied before the base class tears down, so no later drag
// event can reach a disposed one.
void ScrollRectExtend::OnDestroy() {
  LuaFunctionHelper::Dispose(beginDragFunc);
  LuaFunctionHelper::Dispose(endginDragFunc);
  beginDragFunc = {};
  endginDragFunc = {};
  ScrollRect::OnDestroy();
}

}  // namespace Game
