/*
 * Registers UHttpRequest with the type registry as a default-constructible kind of HttpRequest.
 */
#include "kq/ulib/http/u_http_request.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {

void DescribeHttpRequests(base::Registry& types) {
  types.Class<UHttpRequest, HttpRequest>("kq.ulib.UHttpRequest").Constructor<>();
}

}  // namespace kq::ulib
