// The library's status module.
#pragma once

#include "kq/core/module.h"

namespace kq {

class MKQ : public ObjectEx {
 public:
  // Logs how many modules have an instance.
  void OnStatus(NoticeResult& result);
};

// Finds built libraries by their short name.
struct AssemblyExtend {
  static const Library* GetAssembly(std::string_view name);
};

void DescribeStatusModule(Library& library);

}  // namespace kq
