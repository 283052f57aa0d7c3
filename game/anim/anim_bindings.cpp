/*
 * Registers the game's animation components and their state objects in a type registry, each under
 * a string name with its fields, properties, methods and parameter names. DescribeAnimations is
 * the one entry point: it hands the registry a function for each group of types, and each of those
 * describes its types in chained calls. The order within a chain matters, because Names and
 * Callback carry no target of their own and follow the constructor, method or field they belong
 * to. The compiler checks the member pointers but not the strings beside them, so a renamed member
 * needs its string looked at by hand. The two linked state types share one guarded pair of
 * accessors for their successor.
 */
#include "game/anim/chip_animation_state.h"
#include "game/anim/chip_converge_animation.h"
#include "game/anim/flow_timer.h"
#include "game/anim/fountain_2d_ctrl.h"
#include "game/anim/fountain_state.h"
#include "game/anim/gif_dealer.h"
#include "game/anim/range_float.h"
#include "game/anim/rolling_number.h"
#include "game/anim/rotations.h"
#include "game/anim/trail_fly_anim.h"
#include "platform/base/types/errors.h"
#include "platform/base/types/registry.h"

namespace Game {

namespace {

// A chain of states that led back to one of its own would never end, and would keep itself alive.
template <class S>
auto NextState() {
  // The getter returns a shared_ptr by value, so whoever reads the property shares ownership of
  // the successor. Neither lambda captures anything, which is why calling NextState twice, once
  // for each half of the pair, is harmless.
  return std::pair{[](const S& state) { return state.nextState; },
                   [](S& state, std::shared_ptr<S> next) {
                     // Walks the whole chain that would follow, not just its head. With A leading
                     // to B, setting B's successor to A visits A, then B, and throws; setting A's
                     // successor to A throws at the first step. A null successor skips the loop
                     // and simply ends the chain. The walk itself ends only if the incoming chain
                     // does, so C++ code that writes nextState directly has to keep chains free of
                     // loops too.
                     for (const S* at = next.get(); at; at = at->nextState.get()) {
                       // Identity is by address: two separate states with equal values may follow
                       // each other.
                       if (at == &state) throw base::Error("a state cannot follow itself");
                     }
                     // Assigned only after the walk, so a refused successor leaves the previous
                     // link as it was.
                     state.nextState = std::move(next);
                   }};
}

// Each type here has only a few members to expose; the larger ones have a function of their own.
void DescribeSmallAnimations(base::Registry& types) {
  // The only type here registered with Record instead of Class. Both constructor parameters have
  // defaults, so a range made without arguments runs from 0 to 0.
  types.Record<RangeFloat>("Game.RangeFloat")
      .Constructor<float, float>({0, 0})
      .Names("min, max")
      .Field("min", &RangeFloat::min)
      .Field("max", &RangeFloat::max)
      .Method("Random", &RangeFloat::Random);
  // One default is given for four parameters, and it belongs to the last, setNative.
  types.Class<GifDealer, engine::Behaviour>("Game.GifDealer")
      .Field("cacheDuration", &GifDealer::cacheDuration)
      .Method("PlayAction", &GifDealer::PlayAction, {true})
      .Names("actKey, timeStamp, isLoop, setNative");
  types.Class<FlowTimer, engine::Behaviour>("Game.FlowTimer")
      .Field("_propertyName", &FlowTimer::_propertyName);
  types.Class<Antirotation, engine::Behaviour>("Game.Antirotation")
      .Field("destroyOnStart", &Antirotation::destroyOnStart);
  // Registered without the "Game." prefix that the other types here carry; the string decides the
  // name, not the C++ namespace.
  types.Class<Rotate, engine::Behaviour>("Rotate").Field("angle", &Rotate::angle);
  // No members are listed, so only the type and its base are made known.
  types.Class<SkeletalPlayer, engine::Behaviour>("Game.SkeletalPlayer");
}

// Plain fields go straight to the member, while nextState is a property so that every assignment
// made through the registry passes the loop check.
void DescribeChipAnimation(base::Registry& types) {
  using S = ChipAnimationState;
  // isCompleted is a read-only property here, whereas FountainState offers IsCompleted as a
  // method, so callers cannot treat the two kinds of state alike.
  types.Class<S>("Game.ChipAnimationState")
      .Constructor<>()
      .Field("duration", &S::duration)
      .Field("time", &S::time)
      .Field("delay", &S::delay)
      .Field("curve", &S::curve)
      .Field("rotationSpeed", &S::rotationSpeed)
      .Field("position", &S::position)
      .Field("startPosition", &S::startPosition)
      .Field("endPosition", &S::endPosition)
      .Field("scale", &S::scale)
      .Field("startScale", &S::startScale)
      .Field("endScale", &S::endScale)
      .Property("nextState", NextState<S>().first, NextState<S>().second)
      .Property("isCompleted", &S::IsCompleted)
      .Method("Update", &S::Update)
      .Names("deltaTime");
  using C = ChipConvergeAnimation;
  types.Class<C, engine::Behaviour>("Game.ChipConvergeAnimation")
      .Field("_chipTemplate", &C::_chipTemplate)
      .Field("_materials", &C::_materials)
      .Field("_layer", &C::_layer)
      .Field("_stopOnDisable", &C::_stopOnDisable)
      .Field("timeScale", &C::timeScale)
      .Field("initRotation", &C::initRotation)
      .Field("startScale", &C::startScale)
      .Field("endScale", &C::endScale)
      .Field("rotationSpeed", &C::rotationSpeed)
      .Field("_explodeCurve", &C::_explodeCurve)
      .Field("explodeDirection", &C::explodeDirection)
      .Field("explodeSpeed", &C::explodeSpeed)
      .Field("explodeDistance", &C::explodeDistance)
      .Field("_convergeCurve", &C::_convergeCurve)
      .Field("convergeDelay", &C::convergeDelay)
      .Field("convergeSpeed", &C::convergeSpeed)
      .StateField("_isPlaying", &C::_isPlaying)
      .Method("Play", &C::Play)
      .Names("chipCountList, startPostion, endPosition")
      .Method("OnFirstReach", &C::OnFirstReach)
      .Names("onFirstReach: fun()")
      .Method("OnComplete", &C::OnComplete)
      .Names("onComplete: fun()")
      .Method("ScaleChip", &C::ScaleChip)
      .Names("scale");
}

// Both SetNumbers and SetNumbersByString take the target first and the starting number second.
void DescribeRollingNumber(base::Registry& types) {
  using R = RollingNumber;
  types.Class<R, engine::Behaviour>("Game.RollingNumber")
      .Field("_duration", &R::_duration)
      .Field("_interval", &R::_interval)
      .Field("_offset", &R::_offset)
      .Field("_numberSpace", &R::_numberSpace)
      .Field("_punctuationSpace", &R::_punctuationSpace)
      .Field("_increment", &R::_increment)
      .Field("_bufferTime", &R::_bufferTime)
      .Field("_harmonicTime", &R::_harmonicTime)
      .Field("_bufferLength", &R::_bufferLength)
      .Field("_tweakTime", &R::_tweakTime)
      .Field("usePreFix", &R::usePreFix)
      .Field("preFix", &R::preFix)
      .Field("numberSplit", &R::numberSplit)
      .Field("onComplete", &R::onComplete)
      .Callback("")
      .StateField("_isRolling", &R::_isRolling)
      .Method("SetNumbersByString", &R::SetNumbersByString)
      .Names("toNumStr, fromNumber")
      .Method("SetNumbers", &R::SetNumbers)
      .Names("toNumber, fromNumber")
      .Method("SetNumberImmediately", &R::SetNumberImmediately)
      .Names("number")
      .Method("GetNumLength", &R::GetNumLength)
      .Names("number")
      .Method("SetNumberSpace", &R::SetNumberSpace)
      .Names("size")
      .Method("SetPunctuationSpace", &R::SetPunctuationSpace)
      .Names("size")
      .Method("Test", &R::Test);
}

// CollectState names FountainState as its base, so it lists only what it adds.
void DescribeFountain(base::Registry& types) {
  using S = FountainState;
  types.Class<S>("Game.FountainState")
      .Constructor<>()
      .Field("_time", &S::_time)
      .Field("duration", &S::duration)
      .Field("delay", &S::delay)
      .Field("curve", &S::curve)
      .Field("rotationSpeed", &S::rotationSpeed)
      .Property("nextState", NextState<S>().first, NextState<S>().second)
      .Field("startPosition", &S::startPosition)
      .Field("endPosition", &S::endPosition)
      .Field("position", &S::position)
      .Field("scale", &S::scale)
      .Field("startScale", &S::startScale)
      .Field("endScale", &S::endScale)
      .Method("Moving", &S::Moving)
      .Method("IsCompleted", &S::IsCompleted)
      .Method("Update", &S::Update)
      .Names("deltaTime");
  // Its constructor has no defaults, so all four arguments are needed.
  types.Class<CollectState, S>("Game.CollectState")
      .Constructor<base::Ref<engine::Transform>, base::Ref<engine::Transform>,
                   std::vector<base::Vector3>, base::Vector3>()
      .Names("trans, container, bezierPoints, jumpLayerPos")
      .StateField("_started", &CollectState::_started)
      .StateField("_jumped", &CollectState::_jumped);
  using F = Fountain2DCtrl;
  types.Class<F, engine::Behaviour>("Game.Fountain2DCtrl")
      .Field("_object", &F::_object)
      .Field("_materials", &F::_materials)
      .Field("_layer", &F::_layer)
      .Field("timeScale", &F::timeScale)
      .Field("initRotation", &F::initRotation)
      .Field("_thickness", &F::_thickness)
      .Field("_startScale", &F::_startScale)
      .Field("_endScale", &F::_endScale)
      .Field("_rotationSpeed", &F::_rotationSpeed)
      .Field("_injectDuration", &F::_injectDuration)
      .Field("_injectDelay", &F::_injectDelay)
      .Field("_injectHeight", &F::_injectHeight)
      .Field("_injectDistance", &F::_injectDistance)
      .Field("_injectCurve", &F::_injectCurve)
      .Field("_landingDuration", &F::_landingDuration)
      .Field("_landingDistance", &F::_landingDistance)
      .Field("_landingDepth", &F::_landingDepth)
      .Field("_landingCurve", &F::_landingCurve)
      .Field("_collectDelay", &F::_collectDelay)
      .Field("_collectDuration", &F::_collectDuration)
      .Field("_collectCurve", &F::_collectCurve)
      .Field("_bezierPoints", &F::_bezierPoints)
      .Field("_bezierPointsRight", &F::_bezierPointsRight)
      .Field("_jumpLayerPos", &F::_jumpLayerPos)
      .Field("_downObjs", &F::_downObjs)
      .Field("_downLayer", &F::_downLayer)
      .StateField("_playing", &F::_playing)
      .Method("Play", &F::Play)
      .Names("countList, parent, collectPos")
      .Method("OnFirstReach", &F::OnFirstReach)
      .Names("onFirstReach: fun()")
      .Method("OnComplete", &F::OnComplete)
      .Names("onComplete: fun()");
}

// The task type has no constructor registered, only its start time and two positions.
void DescribeTrailFly(base::Registry& types) {
  types.Class<LobbyFuncTask>("Game.LobbyFuncTask")
      .StateField("startTime", &LobbyFuncTask::startTime)
      .StateField("startPos", &LobbyFuncTask::startPos)
      .StateField("endPos", &LobbyFuncTask::endPos);
  using T = TrailFlyAnim;
  // The three Append methods differ in shape: one start to one end, one start to many ends, and
  // many starts to one end. In each, the null default lets the caller leave out onEnd.
  types.Class<T, engine::Behaviour>("Game.TrailFlyAnim")
      .Field("boom", &T::boom)
      .Field("upTrial", &T::upTrial)
      .Field("downTrail", &T::downTrail)
      .Field("duration", &T::duration)
      .Field("interval", &T::interval)
      .Field("layer", &T::layer)
      .Method("AppendTask", &T::AppendTask, {nullptr})
      .Names("startPos, endPos, data, onEnd: fun()")
      .Method("AppendForkTask", &T::AppendForkTask, {nullptr})
      .Names("startPos, endPoses, datas, onEnd: fun()")
      .Method("AppendJoinTask", &T::AppendJoinTask, {nullptr})
      .Names("startPoses, endPos, datas, onEnd: fun()")
      .Method("RegOnFuncOfTypePlayEnd", &T::RegOnFuncOfTypePlayEnd)
      .Names("handler: fun(data: string)")
      .Method("GetInterval", &T::GetInterval);
}

}  // namespace

// The group functions sit in an unnamed namespace, so a new one takes effect only once it is
// included here.
void DescribeAnimations(base::Registry& types) {
  types.Include(DescribeSmallAnimations);
  types.Include(DescribeChipAnimation);
  types.Include(DescribeRollingNumber);
  types.Include(DescribeFountain);
  types.Include(DescribeTrailFly);
}

}  // namespace Game
