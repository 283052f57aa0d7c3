#include "platform/base/types/registry.h"
#include "services/firebase_component.h"

namespace Game {

void DescribeFirebase(base::Registry& types) {
  using F = FirebaseComponent;
  types.Class<F, Framework::FrameworkComponent>("Game.FirebaseComponent")
      .Instance()
      .Method("Initialize", &F::Initialize)
      .Method("GetMessageToken", &F::GetMessageToken)
      .Method("SetUserID", &F::SetUserID)
      .Method("SetUserProperty", &F::SetUserProperty)
      .Method("LogEvent", static_cast<void (F::*)(const std::string&)>(&F::LogEvent))
      .Method("LogEvent",
              static_cast<void (F::*)(const std::string&, const std::string&, const base::Value&)>(
                  &F::LogEvent))
      .Method("LogLTVEvent", &F::LogLTVEvent);
}

}  // namespace Game
