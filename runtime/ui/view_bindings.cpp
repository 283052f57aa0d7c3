#include "platform/base/types/registry.h"
#include "runtime/ui/show_sound.h"

namespace Framework {

void DescribeViewComponents(base::Registry& types) {
  using S = ShowSound;
  types.Class<S, engine::Behaviour>("Framework.ShowSound")
      .Constant("DefaultSound", std::string(S::DefaultSound))
      .Field("soundName", &S::soundName)
      .Field("useCustom", &S::useCustom)
      .Field("customSoundID", &S::customSoundID);
}

}  // namespace Framework
