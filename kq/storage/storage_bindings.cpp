#include "kq/storage/storage_bindings.h"

#include "kq/storage/mstorage.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeStorage(base::Registry& types) {
  types.Statics("kq.Util")
      .Static("InitStorage", &Util::InitStorage)
      .Names("path")
      .Static("WriteStorage", &Util::WriteStorage)
      .Names("name, data")
      .Static("ReadStorage", &Util::ReadStorage)
      .Names("name")
      .Static("ClearStorage", &Util::ClearStorage, {base::Value()})
      .Names("name");
}

}  // namespace kq
