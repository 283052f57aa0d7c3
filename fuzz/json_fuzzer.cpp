// Any text as JSON: the reader answers a value or null, and never runs out of stack.
#include <cstdint>

#include "kq/text/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const base::Value value =
      kq::Util::StringToJSON(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)value.GetKind();
  return 0;
}
