/*
 * Registers the tween enums and classes with the type registry under names that start with
 * "Engine.", so that scripts can read a tween's state and steer it. The base tween carries the
 * shared properties and methods, and the two derived classes add none of their own. Calls that
 * concern the whole tween engine sit on a separate static type. Nothing registered here makes a
 * tween.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/tween/tweens.h"

namespace engine {

// Scripts make and chain tweens through the toolkit's tween layer; what they get back from it is
// one of these, which they can ask and control.
void DescribeTween(Registry& types) {
  // The strings are registered apart from the enumerators and need not match them: the last two
  // are spelled INTERNAL_Zero and INTERNAL_Custom. Renaming an enumerator therefore leaves the
  // registered name alone, and a new ease has to be added to this list by hand.
  types.Enum<Ease>("Engine.Ease", {{"Unset", Ease::Unset},
                                   {"Linear", Ease::Linear},
                                   {"InSine", Ease::InSine},
                                   {"OutSine", Ease::OutSine},
                                   {"InOutSine", Ease::InOutSine},
                                   {"InQuad", Ease::InQuad},
                                   {"OutQuad", Ease::OutQuad},
                                   {"InOutQuad", Ease::InOutQuad},
                                   {"InCubic", Ease::InCubic},
                                   {"OutCubic", Ease::OutCubic},
                                   {"InOutCubic", Ease::InOutCubic},
                                   {"InQuart", Ease::InQuart},
                                   {"OutQuart", Ease::OutQuart},
                                   {"InOutQuart", Ease::InOutQuart},
                                   {"InQuint", Ease::InQuint},
                                   {"OutQuint", Ease::OutQuint},
                                   {"InOutQuint", Ease::InOutQuint},
                                   {"InExpo", Ease::InExpo},
                                   {"OutExpo", Ease::OutExpo},
                                   {"InOutExpo", Ease::InOutExpo},
                                   {"InCirc", Ease::InCirc},
                                   {"OutCirc", Ease::OutCirc},
                                   {"InOutCirc", Ease::InOutCirc},
                                   {"InElastic", Ease::InElastic},
                                   {"OutElastic", Ease::OutElastic},
                                   {"InOutElastic", Ease::InOutElastic},
                                   {"InBack", Ease::InBack},
                                   {"OutBack", Ease::OutBack},
                                   {"InOutBack", Ease::InOutBack},
                                   {"InBounce", Ease::InBounce},
                                   {"OutBounce", Ease::OutBounce},
                                   {"InOutBounce", Ease::InOutBounce},
                                   {"Flash", Ease::Flash},
                                   {"InFlash", Ease::InFlash},
                                   {"OutFlash", Ease::OutFlash},
                                   {"InOutFlash", Ease::InOutFlash},
                                   {"INTERNAL_Zero", Ease::InternalZero},
                                   {"INTERNAL_Custom", Ease::InternalCustom}});
  // Yoyo runs odd loops backwards, and Incremental starts a loop where the last one ended: a
  // number going from 0 to 10 covers 20 to 30 in the loop with index 2.
  types.Enum<LoopType>("Engine.LoopType", {{"Restart", LoopType::Restart},
                                           {"Yoyo", LoopType::Yoyo},
                                           {"Incremental", LoopType::Incremental}});
  // The first two differ in how far they turn: from 0 to 270 degrees, Fast goes by -90 and
  // FastBeyond360 by the full 270. The other two take the angles as an amount to turn by, not as a
  // goal.
  types.Enum<RotateMode>("Engine.RotateMode", {{"Fast", RotateMode::Fast},
                                               {"FastBeyond360", RotateMode::FastBeyond360},
                                               {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                               {"LocalAxisAdd", RotateMode::LocalAxisAdd}});
  using T = Tween;
  // The braces after a method hold defaults for its last parameters: Goto has two names and one
  // default, so position must be given while andPlay falls back to false. Restart's -1 lies below
  // 0 and so leaves the delay as it is. Of the properties, timeScale alone has a setter, which
  // goes through SetSpeed.
  types.Class<Tween>("Engine.Tween")
      .Property("active", &T::IsActive)
      .Property("playing", &T::IsPlaying)
      .Property("complete", &T::IsComplete)
      .Property("delay", &T::Delay)
      .Property("loops", &T::Loops)
      .Property("completedLoops", &T::CompletedLoops)
      .Property("timeScale", &T::Speed, [](T& self, float speed) { self.SetSpeed(speed); })
      .Method("Duration", &T::Duration, {true})
      .Names("includeLoops")
      .Method("Elapsed", &T::Elapsed, {true})
      .Names("includeLoops")
      .Method("Play", &T::Play)
      .Method("Pause", &T::Pause)
      .Method("TogglePause", &T::TogglePause)
      .Method("Rewind", &T::Rewind, {true})
      .Names("includeDelay")
      .Method("Restart", &T::Restart, {true, -1.0})
      .Names("includeDelay, changeDelayTo")
      .Doc("A changeDelayTo of 0 or more replaces the delay first, in seconds")
      .Method("Complete", &T::Complete, {false})
      .Names("withCallbacks")
      .Method("Kill", &T::Kill, {false})
      .Names("complete")
      .Method("Goto", &T::Goto, {false})
      .Names("position, andPlay");
  types.Class<Tweener, Tween>("Engine.Tweener");
  types.Class<Sequence, Tween>("Engine.Sequence");
  // Both members leave out tweens that a sequence drives. The count is worked out at each read by
  // walking the engine's lists, including tweens made during the current update.
  types.Statics("Engine.Tweens")
      .Static("KillAll", &Tweens::KillAll, {false})
      .Names("complete")
      .StaticProperty("count", &Tweens::Count);
}

}  // namespace engine
