// The base of the client's long-lived services, which the boot adds to its object in a fixed
// order. Each service keeps its own static `Instance`, set when it wakes.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/behaviour.h"
#include "runtime/host/debug.h"

namespace Framework {

class IFrameworkComponent {
 public:
  virtual ~IFrameworkComponent() = default;
  virtual void Restart() = 0;
};

class FrameworkComponent : public engine::Behaviour, public IFrameworkComponent {
 public:
  // Nothing, unless a service has something to drop when the scripts restart.
  void Restart() override {}

 protected:
  // "[ClassName] " in front of the format.
  template <class... Ts>
  void Log(std::string_view format, const Ts&... args) const {
    const base::Value values[] = {base::Value(args)..., base::Value()};
    Debug::LogFormat(Tag() + std::string(format), {values, sizeof...(Ts)});
  }
  template <class... Ts>
  void LogWarning(std::string_view format, const Ts&... args) const {
    const base::Value values[] = {base::Value(args)..., base::Value()};
    Debug::LogWarningFormat(Tag() + std::string(format), {values, sizeof...(Ts)});
  }
  template <class... Ts>
  void LogError(std::string_view format, const Ts&... args) const {
    const base::Value values[] = {base::Value(args)..., base::Value()};
    Debug::LogErrorFormat(Tag() + std::string(format), {values, sizeof...(Ts)});
  }
  // The text is not written; the exception is, as it stands.
  void LogException(std::string_view text, const std::exception& exception) const;

  // Of the most derived class, fixed on first use (a constructor cannot see it yet).
  const std::string& Tag() const;

 private:
  mutable std::string _tag;
};

}  // namespace Framework
