#include "game/anim/flow_timer.h"
#include "game/anim/gif_dealer.h"
#include "game/anim/layer_name.h"
#include "game/anim/range_float.h"
#include "game/anim/rotations.h"
#include "platform/base/types/registry.h"

namespace Game {

void DescribeSmallAnimations(base::Registry& types) {
  types.Record<RangeFloat>("Game.RangeFloat")
      .Constructor<float, float>({0, 0})
      .Field("min", &RangeFloat::min)
      .Field("max", &RangeFloat::max)
      .Method("Random", &RangeFloat::Random);
  types.Enum<LayerName>("Game.LayerName", {{"Scene", LayerName::Scene},
                                           {"Content", LayerName::Content},
                                           {"Popup", LayerName::Popup},
                                           {"Top", LayerName::Top},
                                           {"UI", LayerName::UI}});
  types.Class<GifDealer, engine::Behaviour>("Game.GifDealer")
      .Field("cacheDuration", &GifDealer::cacheDuration)
      .Method("PlayAction", &GifDealer::PlayAction, {true});
  types.Class<FlowTimer, engine::Behaviour>("Game.FlowTimer")
      .Field("_propertyName", &FlowTimer::_propertyName);
  types.Class<Antirotation, engine::Behaviour>("Game.Antirotation")
      .Field("destroyOnStart", &Antirotation::destroyOnStart);
  types.Class<Rotate, engine::Behaviour>("Rotate").Field("angle", &Rotate::angle);
  types.Class<SkeletalPlayer, engine::Behaviour>("Game.SkeletalPlayer");
}

}  // namespace Game
