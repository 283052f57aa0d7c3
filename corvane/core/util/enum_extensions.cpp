#include "corvane/core/util/enum_extensions.h"

#include "corvane/core/log/qm_logger.h"

namespace QuenMoor::CorVane::Core {

std::string EnumExtensions::TypeName(const std::type_info& type) {
  return QMLogger::SimpleName(type);
}

}  // namespace QuenMoor::CorVane::Core
