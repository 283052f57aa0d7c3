#include "runtime/host/framework_component.h"

namespace Framework {

void FrameworkComponent::LogException(std::string_view, const std::exception& exception) const {
  Debug::LogException(exception);
}

const std::string& FrameworkComponent::Tag() const {
  if (_tag.empty()) _tag = "[" + TypeName() + "] ";
  return _tag;
}

}  // namespace Framework
