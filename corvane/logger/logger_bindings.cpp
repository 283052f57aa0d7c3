#include "corvane/core/corvane_core.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/logger/qm_logger_config.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::Logger {

void DescribeCorVaneLogger(base::Registry& types) {
  types.Include(Core::DescribeCorVaneCore);
  types.Include([](base::Registry& logger) {
    logger.Settings<QMLoggerSettings>("corvaneLogger")
        .Field("scrambleKey", &QMLoggerSettings::scrambleKey);
  });
}

}  // namespace QuenMoor::CorVane::Logger
