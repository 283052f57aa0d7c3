// Hands the back button to the scripts: in each frame in which it goes down, the Lua global
// "OnAndroidBackTouched" is called without arguments. Only Android and the authoring tool have
// the button; elsewhere the component removes itself when it starts.
#pragma once

#include "runtime/host/framework_component.h"

namespace Framework {

class AndroidBackDispatcher : public FrameworkComponent {
 public:
  static constexpr std::string_view kBackKey = "escape";
  static constexpr std::string_view kHandler = "OnAndroidBackTouched";

 protected:
  void OnStart() override;

 private:
  void OnUpdate() override;
};

}  // namespace Framework
