/*
 * Describes the analytics and messaging component to the script registry. LogEvent has two
 * overloads, so each is picked by a cast to its exact type; both share one script name and differ
 * in argument count, one against three. IsAvailable and KeptMessages are not registered here.
 */
#include "platform/base/types/registry.h"
#include "services/firebase_component.h"

namespace Game {

void DescribeFirebase(base::Registry& types) {
  using F = FirebaseComponent;
  types.Class<F, Framework::FrameworkComponent>("Game.FirebaseComponent")
      .Instance()
      .Method("Initialize", &F::Initialize)
      .Names("service")
      .Method("GetMessageToken", &F::GetMessageToken)
      .Method("SetUserID", &F::SetUserID)
      .Names("uid")
      .Method("SetUserProperty", &F::SetUserProperty)
      .Names("name, property")
      .Method("LogEvent", static_cast<void (F::*)(const std::string&)>(&F::LogEvent))
      .Names("name")
      .Method("LogEvent",
              static_cast<void (F::*)(const std::string&, const std::string&, const base::Value&)>(
                  &F::LogEvent))
      .Names("name, parameterName, parameterValue")
      .Method("LogLTVEvent", &F::LogLTVEvent)
      .Names("ltv");
}

}  // namespace Game
