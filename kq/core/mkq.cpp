/*
 * Logs the number of live module instances on nb_status and finds libraries by short name.
 */
#include "kq/core/mkq.h"

#include "kq/log/logging.h"

namespace kq {

void MKQ::OnStatus(NoticeResult&) { Util::Info("single count : {0}", Util::InstanceCount()); }

// Tries libraries in order of construction; the first match wins.
const Library* AssemblyExtend::GetAssembly(std::string_view name) {
  for (const Library* library : Libraries()) {
    if (library->ShortName() == name) return library;
  }
  return nullptr;
}

void DescribeStatusModule(Library& library) {
  library.Module<MKQ>("kq.MKQ").Handler("OnStatus", &MKQ::OnStatus).On(GID::nb_status);
}

}  // namespace kq
