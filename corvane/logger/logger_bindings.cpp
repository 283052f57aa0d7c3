#include "corvane/core/corvane_core.h"
#include "corvane/logger/corvane_logger.h"
#include "corvane/logger/qm_logger_config.h"
#include "corvane/logger/qm_logger_plugin.h"
#include "platform/base/types/registry.h"

namespace QuenMoor::CorVane::Logger {

void DescribeCorVaneLogger(base::Registry& types) {
  types.Include(Core::DescribeCorVaneCore);
  types.Include([](base::Registry& logger) {
    logger.Settings<QMLoggerSettings>("corvaneLogger")
        .Field("scrambleKey", &QMLoggerSettings::scrambleKey)
        .Doc(
            "32 lower-case hexadecimal digits that must match the log server's; without them no "
            "log file is written.");
    // The message hooks, the pull hooks among them, come from the plugin base, which takes the
    // messages encoded and reaches these overrides.
    logger.Class<QMLoggerPlugin, Core::QMPlugin>("QuenMoor.CorVane.Logger.QMLoggerPlugin")
        .Constructor()
        .Method("Initialize", &QMLoggerPlugin::Initialize)
        .Method("Destroy", &QMLoggerPlugin::Destroy)
        .Method("OnStartUp", &QMLoggerPlugin::OnStartUp)
        .Method("OnGamePlayerLogin", &QMLoggerPlugin::OnGamePlayerLogin)
        .Names("uid, extraParams")
        .Method("OnGamePlayerLogout", &QMLoggerPlugin::OnGamePlayerLogout)
        .Method("ForceUploadAllLogs", &QMLoggerPlugin::ForceUploadAllLogs);
  });
}

}  // namespace QuenMoor::CorVane::Logger
