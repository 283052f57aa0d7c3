// The base of kq's objects: each takes a process-unique id, "kq_1", "kq_2" and so on.
#pragma once

#include <string>

#include "platform/base/types/object.h"

namespace kq {

class ObjectEx : public base::Object {
 public:
  ObjectEx();

  std::string ToString() const override { return KQID; }

  std::string KQID;
};

}  // namespace kq
