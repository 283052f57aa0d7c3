/*
 * Registers the tweening components, their enums and the Bezier functions with the type registry,
 * under the names that scripts use. DescribeTweeners is the way in and runs the four local
 * functions, each of which describes one group of types. In every group with an enum, the enum is
 * registered ahead of the class that uses it. The names are string literals apart from the C++
 * identifiers, so renaming a member does not rename what is registered. Lambdas stand in where a
 * member or function is overloaded or an argument has to be adapted.
 */
#include "platform/base/types/registry.h"
#include "presentation/tween/bezier.h"
#include "presentation/tween/bezier_tweener.h"
#include "presentation/tween/normalized_tweener.h"
#include "presentation/tween/normalized_tweener_editor.h"
#include "runtime/lua/lua_function_helper.h"

namespace Framework {

namespace {

using base::Vector3;

// Settings such as the type and the curves go in with Field, and the start, end and current values
// with StateField. The braces after To, By and Kill hold the default of the last argument: a delay
// of 0, and false for `complete`.
void DescribeNormalized(base::Registry& types) {
  using N = NormalizedTweener;
  using Type = N::TweenType;
  // The strings repeat the enumerators' spelling exactly, and a script that looks a value up by
  // name depends on that spelling.
  types.Enum<Type>("Framework.NormalizedTweener.TweenType", {{"AnchoredPos", Type::AnchoredPos},
                                                             {"LocalPostion", Type::LocalPostion},
                                                             {"Postion", Type::Postion},
                                                             {"Rotation", Type::Rotation}});
  types.Class<N, engine::Behaviour>("Framework.NormalizedTweener")
      .Field("_tweenType", &N::_tweenType)
      .Field("_curveX", &N::_curveX)
      .Field("_curveY", &N::_curveY)
      .Field("_curveZ", &N::_curveZ)
      .StateField("_startValue", &N::_startValue)
      .StateField("_endValue", &N::_endValue)
      .StateField("_currentValue", &N::_currentValue)
      .Method("To", &N::To, {0.f})
      .Names("endValue, duration, delay")
      .Method("By", &N::By, {0.f})
      .Names("start, duration, delay")
      .Method("Kill", &N::Kill, {false})
      .Names("complete")
      .Method("OnComplete", &N::OnComplete)
      .Names("handler: fun()")
      // From a script the action is a function, called safely like the completion.
      .Method("OnCompleteCS",
              [](N& self, const base::Function& function) {
                // An absent function is passed on as an empty std::function. Wrapping it in the
                // lambda would give the component a callback that tests as set although there is
                // nothing behind it. The lambda holds its own copy of the function, so it can run
                // after this call has returned.
                self.OnCompleteCS(function ? std::function<void()>(
                                                 [function] { LuaFunctionHelper::Call(function); })
                                           : nullptr);
              })
      .Names("handler: fun()")
      .Method("SetType", &N::SetType)
      .Names("type: Framework.NormalizedTweener.TweenType|integer");
}

// To is overloaded, so each form gets a lambda with the exact parameters instead of a member
// pointer. The form without points returns the result of the member it calls, while the form with
// points returns nothing and moves its own copy of the list in. Neither lists a default for
// `delay`, unlike To of the normalized tweener. The points can be set through the property or the
// method, and both reach the same SetPoints.
void DescribeBezierTweener(base::Registry& types) {
  using B = BezierTweener;
  using Type = B::TweenType;
  types.Enum<Type>("Framework.BezierTweener.TweenType", {{"AnchoredPos", Type::AnchoredPos},
                                                         {"LocalPostion", Type::LocalPostion},
                                                         {"Postion", Type::Postion}});
  types.Class<B, engine::Behaviour>("Framework.BezierTweener")
      .Field("_tweenType", &B::_tweenType)
      .Field("_points", &B::_points)
      .StateField("_currentValue", &B::_currentValue)
      .Property("tweenType", &B::GetTweenType, &B::SetTweenType)
      .Property("points", &B::GetPoints, &B::SetPoints)
      .Method("SetPoints", &B::SetPoints)
      .Names("points")
      .Method("To", [](B& self, float duration, float delay) { return self.To(duration, delay); })
      .Names("duration, delay")
      .Method("To", [](B& self, std::vector<Vector3> points, float duration,
                       float delay) { self.To(std::move(points), duration, delay); })
      .Names("points, duration, delay")
      .Method("Kill", &B::Kill, {false})
      .Names("complete")
      .Method("OnComplete", &B::OnComplete)
      .Names("handler: fun()")
      .Method("GetValue", &B::GetValue);
}

// The overloads of one name differ in their number of arguments: GetPoint takes 2 with a list, and
// 4, 5, 6 or 7 for three to six separate points, with `t` always last. A new overload with a count
// already in use could be told apart by its argument types alone.
void DescribeBezier(base::Registry& types) {
  using V = Vector3;
  types.Statics("Framework.Bezier")
      .Static("GetPoint",
              [](std::vector<V> points, float t) { return Bezier::GetPoint(points, t); })
      .Names("points, t")
      .Doc("The point at t, 0..1, of the curve through the control points")
      .Static("GetPoint", [](V a, V b, V c, float t) { return Bezier::GetPoint(a, b, c, t); })
      .Names("p0, p1, p2, t")
      .Static("GetPoint",
              [](V a, V b, V c, V d, float t) { return Bezier::GetPoint(a, b, c, d, t); })
      .Names("p0, p1, p2, p3, t")
      .Static("GetPoint",
              [](V a, V b, V c, V d, V e, float t) { return Bezier::GetPoint(a, b, c, d, e, t); })
      .Names("p0, p1, p2, p3, p4, t")
      .Static("GetPoint", [](V a, V b, V c, V d, V e, V f,
                             float t) { return Bezier::GetPoint(a, b, c, d, e, f, t); })
      .Names("p0, p1, p2, p3, p4, p5, t")
      .Static("GetFirstDerivative",
              [](V a, V b, V c, float t) { return Bezier::GetFirstDerivative(a, b, c, t); })
      .Names("p0, p1, p2, t")
      .Static("GetFirstDerivative",
              [](V a, V b, V c, V d, float t) { return Bezier::GetFirstDerivative(a, b, c, d, t); })
      .Names("p0, p1, p2, p3, t");
}

// This enum is a separate type from the one of NormalizedTweener and has three values, without
// Rotation. The two classes register their fields under plain names such as `play` and `reset`;
// `_templateScript` is a Field as well, while the current value and the current time are
// StateFields.
void DescribeEditors(base::Registry& types) {
  using E = NormalizedTweenerEditor;
  using Type = E::TweenType;
  types.Enum<Type>("Framework.NormalizedTweenerEditor.TweenType",
                   {{"AnchoredPos", Type::AnchoredPos},
                    {"LocalPostion", Type::LocalPostion},
                    {"Postion", Type::Postion}});
  types.Class<E, engine::Behaviour>("Framework.NormalizedTweenerEditor")
      .Field("tweenType", &E::tweenType)
      .Field("curveX", &E::curveX)
      .Field("curveY", &E::curveY)
      .Field("startValue", &E::startValue)
      .Field("endValue", &E::endValue)
      .Field("duration", &E::duration)
      .Field("delay", &E::delay)
      .Field("play", &E::play)
      .Field("reset", &E::reset)
      .StateField("_currentValue", &E::_currentValue)
      .Field("_templateScript", &E::_templateScript)
      .Method("SetNormalizedTime", &E::SetNormalizedTime)
      .Names("time");
  using C = NormalizedTweenerController;
  types.Class<C, engine::Behaviour>("Framework.NormalizedTweenerController")
      .Field("play", &C::play)
      .Field("reset", &C::reset)
      .Field("timeScale", &C::timeScale)
      .Field("time", &C::time)
      .StateField("_currentTime", &C::_currentTime);
}

}  // namespace

// A new group of types needs its own call here, because the functions above are local to this file
// and nothing else can reach them.
void DescribeTweeners(base::Registry& types) {
  DescribeNormalized(types);
  DescribeBezierTweener(types);
  DescribeBezier(types);
  DescribeEditors(types);
}

}  // namespace Framework
