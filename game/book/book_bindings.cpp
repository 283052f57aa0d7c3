/*
 * Registers Book, AutoFlip and FlipMode with the type registry, so that the Lua scripts reach them
 * by name. Each Describe lists the fields, properties and methods of its class, and DescribeBook
 * runs both. The strings are what the scripts use: a C++ member can be renamed without touching
 * them as long as its string stays.
 */
#include "game/book/auto_flip.h"
#include "platform/base/types/registry.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

// Names gives the parameter names of the method just before it, so the two calls must stay
// together.
void Book::Describe(base::Registry& types) {
  using T = Book;
  types.Enum<FlipMode>("Game.FlipMode", {{"RightToLeft", FlipMode::RightToLeft},
                                         {"LeftToRight", FlipMode::LeftToRight}});
  // Some script names differ from the members behind them: EndBottomLeft is ebl and EndBottomRight
  // is ebr. The curl's working values c, f, sb, st and the two radii are not registered.
  types.Class<T, engine::Behaviour>("Game.Book")
      .Field("canvas", &T::canvas)
      .Field("BookPanel", &T::BookPanel)
      .Field("background", &T::background)
      .Field("bookPages", &T::bookPages)
      .Field("interactable", &T::interactable)
      .Field("enableShadowEffect", &T::enableShadowEffect)
      .Field("currentPage", &T::currentPage)
      .Field("ClippingPlane", &T::ClippingPlane)
      .Field("NextPageClip", &T::NextPageClip)
      .Field("Shadow", &T::Shadow)
      .Field("ShadowLTR", &T::ShadowLTR)
      .Field("Left", &T::Left)
      .Field("LeftNext", &T::LeftNext)
      .Field("Right", &T::Right)
      .Field("RightNext", &T::RightNext)
      .Field("LeftShadow", &T::LeftShadow)
      .Field("OnFlip", &T::OnFlip)
      .Property("TotalPageCount", &T::TotalPageCount)
      .Property("EndBottomLeft", &T::ebl)
      .Property("EndBottomRight", &T::ebr)
      .Property("Height", &T::Height)
      .Method("ReqOnFlipEndFunc", &T::ReqOnFlipEndFunc)
      .Names("handler: fun()")
      .Method("transformPoint", &T::transformPoint)
      .Names("mouseScreenPos")
      .Method("UpdateBook", &T::UpdateBook)
      .Method("UpdateBookLTRToPoint", &T::UpdateBookLTRToPoint)
      .Names("followLocation")
      .Method("UpdateBookRTLToPoint", &T::UpdateBookRTLToPoint)
      .Names("followLocation")
      .Method("DragRightPageToPoint", &T::DragRightPageToPoint)
      .Names("point")
      .Method("OnMouseDragRightPage", &T::OnMouseDragRightPage)
      .Method("DragLeftPageToPoint", &T::DragLeftPageToPoint)
      .Names("point")
      .Method("OnMouseDragLeftPage", &T::OnMouseDragLeftPage)
      .Method("OnMouseRelease", &T::OnMouseRelease)
      .Method("ReleasePage", &T::ReleasePage)
      .Method("TweenForward", &T::TweenForward)
      .Method("TweenBack", &T::TweenBack)
      .Method("TweenTo",
              [](T& self, base::Vector3 to, float duration, const base::Function& onFinish) {
                std::function<void()> finish;
                // TweenTo takes a std::function, so the script function is wrapped. The copy in
                // the lambda keeps it for as long as the tween runs; without a function finish
                // stays empty, which TweenSteps tests before calling.
                if (onFinish) finish = [onFinish] { Framework::LuaFunctionHelper::Call(onFinish); };
                return self.TweenTo(to, duration, std::move(finish));
              })
      .Names("to, duration, onFinish: fun()");
}

void AutoFlip::Describe(base::Registry& types) {
  using T = AutoFlip;
  // PageFlipTime goes into the path when a flip or a run starts, so a change made by a script
  // counts from the next start.
  types.Class<T, engine::Behaviour>("Game.AutoFlip")
      .Field("Mode", &T::Mode)
      .Field("PageFlipTime", &T::PageFlipTime)
      .Field("TimeBetweenPages", &T::TimeBetweenPages)
      .Field("DelayBeforeStarting", &T::DelayBeforeStarting)
      .Field("AutoStartFlip", &T::AutoStartFlip)
      .Field("ControledBook", &T::ControledBook)
      .Field("AnimationFramesCount", &T::AnimationFramesCount)
      .Method("StartFlipping", &T::StartFlipping)
      .Method("FlipRightPage", &T::FlipRightPage)
      .Method("FlipLeftPage", &T::FlipLeftPage);
}

void DescribeBook(base::Registry& types) {
  Book::Describe(types);
  AutoFlip::Describe(types);
}

}  // namespace Game
