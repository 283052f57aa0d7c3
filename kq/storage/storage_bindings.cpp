#include "kq/storage/storage_bindings.h"

#include "kq/storage/mstorage.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeStorage(base::Registry& types) {
  types.Statics("kq.Util")
      .Static("InitStorage", &Util::InitStorage)
      .Static("WriteStorage", &Util::WriteStorage)
      .Static("ReadStorage", &Util::ReadStorage)
      .Static("ClearStorage", &Util::ClearStorage, {base::Value()});
}

}  // namespace kq
