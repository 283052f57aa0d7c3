#include "kq/text/text_bindings.h"

#include "kq/text/address_util.h"
#include "kq/text/json_reader.h"
#include "kq/text/text_util.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeText(base::Registry& types) {
  types.Statics("kq.StringExtend")
      .Static("ToLowerENUS", &StringExtend::ToLowerENUS)
      .Static("ToUpperENUS", &StringExtend::ToUpperENUS);
  types.Statics("kq.Util")
      .Static("StringToJSON", &Util::StringToJSON)
      .Static("GetUrlRaw", &Util::GetUrlRaw)
      .Static("GetUrlParam", &Util::GetUrlParam)
      .Static("ToUrlParamStr", [](base::Args pairs) { return Util::ToUrlParamStr(pairs); })
      .Static("GetIPV4", &Util::GetIPV4)
      .Static("GetIPV6", &Util::GetIPV6)
      .Static("GetPort", &Util::GetPort)
      .Static("ToLowerENUS", &Util::ToLowerENUS)
      .Static("ToUpperENUS", &Util::ToUpperENUS)
      .Static("StartsWith", &Util::StartsWith)
      .Static("EndsWith", &Util::EndsWith)
      .Static("StrBeginUpperCase", &Util::StrBeginUpperCase)
      .Static("StrBeginLowerCase", &Util::StrBeginLowerCase)
      .Static("ToUnderscoreCase", &Util::ToUnderscoreCase)
      .Static("CompareVersion", &Util::CompareVersion)
      .Static("MergeObjects", &Util::MergeObjects)
      .Static("NewUUID", &Util::NewUUID)
      .Static("Timestamp", &Util::Timestamp)
      .Constant("UUIDLength", Util::UUIDLength);
}

}  // namespace kq
