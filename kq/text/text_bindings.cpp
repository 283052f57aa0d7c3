#include "kq/text/text_bindings.h"

#include "kq/text/address_util.h"
#include "kq/text/dynamic.h"
#include "kq/text/json_reader.h"
#include "kq/text/text_util.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeText(base::Registry& types) {
  types.Class<Dynamic, ObjectEx>("kq.Dynamic")
      .Constructor<>()
      .Method("Get", &Dynamic::Get)
      .Method("Set", &Dynamic::Set)
      .Method("Clear", [](Dynamic& self) { return base::Shared(&self.Clear()); })
      .Method("Clone", &Dynamic::Clone)
      .Method("Keys", &Dynamic::Keys)
      .Property("OnChanged", [](Dynamic& self) { return base::Shared(&self.OnChanged()); });
  types.Statics("kq.StringExtend")
      .Static("ToLowerENUS", &StringExtend::ToLowerENUS)
      .Static("ToUpperENUS", &StringExtend::ToUpperENUS);
  types.Statics("kq.Util")
      .Static("StringToJSON", &Util::StringToJSON)
      .Static("GetUrlRaw", &Util::GetUrlRaw)
      .Static("GetUrlParam", &Util::GetUrlParam)
      // The pairs as arguments, or as one list.
      .Static("ToUrlParamStr",
              [](base::Args pairs) {
                if (pairs.size() == 1 && pairs[0].Is(base::Kind::Table)) {
                  return Util::ToUrlParamStr(pairs[0].AsTable().Elements());
                }
                return Util::ToUrlParamStr(pairs);
              })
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
