/*
 * Registers the text utilities with the type registry: the class kq.Dynamic and the static groups
 * kq.StringExtend and kq.Util. Each entry ties a script name to a C++ function, and argument
 * names, where given, follow the order of its parameters. Entries forward directly, apart from a
 * few small lambdas that adapt a result or the arguments.
 */
#include "kq/text/text_bindings.h"

#include "kq/text/address_util.h"
#include "kq/text/dynamic.h"
#include "kq/text/json_reader.h"
#include "kq/text/text_util.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeText(base::Registry& types) {
  // Clear and OnChanged give C++ references, so their lambdas wrap the address with base::Shared
  // and the script gets a shared handle to that object.
  types.Class<Dynamic, ObjectEx>("kq.Dynamic")
      .Constructor<>()
      .Method("Get", &Dynamic::Get)
      .Names("key")
      .Method("Set", &Dynamic::Set)
      .Names("key, value")
      .Method("Clear", [](Dynamic& self) { return base::Shared(&self.Clear()); })
      .Method("Clone", &Dynamic::Clone)
      .Method("Keys", &Dynamic::Keys)
      .Property("OnChanged", [](Dynamic& self) { return base::Shared(&self.OnChanged()); });
  types.Statics("kq.StringExtend")
      .Static("ToLowerENUS", &StringExtend::ToLowerENUS)
      .Names("text")
      .Static("ToUpperENUS", &StringExtend::ToUpperENUS)
      .Names("text");
  types.Statics("kq.Util")
      .Static("StringToJSON", &Util::StringToJSON)
      .Names("text")
      .Static("GetUrlRaw", &Util::GetUrlRaw)
      .Names("url")
      .Static("GetUrlParam", &Util::GetUrlParam)
      .Names("url, key")
      // The pairs as arguments, or as one list.
      .Static("ToUrlParamStr",
              [](base::Args pairs) {
                // A lone table stands for the argument list: a table of "a", "x", "b", "y" and
                // those four as separate arguments both give "a=x&b=y". A lone argument of another
                // kind has no partner and gives an empty text.
                if (pairs.size() == 1 && pairs[0].Is(base::Kind::Table)) {
                  return Util::ToUrlParamStr(pairs[0].AsTable().Elements());
                }
                return Util::ToUrlParamStr(pairs);
              })
      .Static("GetIPV4", &Util::GetIPV4)
      .Static("GetIPV6", &Util::GetIPV6)
      .Static("GetPort", &Util::GetPort)
      .Names("url")
      .Static("ToLowerENUS", &Util::ToLowerENUS)
      .Names("text")
      .Static("ToUpperENUS", &Util::ToUpperENUS)
      .Names("text")
      .Static("StartsWith", &Util::StartsWith)
      .Names("text, tests")
      .Static("EndsWith", &Util::EndsWith)
      .Names("text, tests")
      .Static("StrBeginUpperCase", &Util::StrBeginUpperCase)
      .Names("text")
      .Static("StrBeginLowerCase", &Util::StrBeginLowerCase)
      .Names("text")
      .Static("ToUnderscoreCase", &Util::ToUnderscoreCase)
      .Names("text")
      .Static("CompareVersion", &Util::CompareVersion)
      .Names("a, b")
      .Static("MergeObjects", &Util::MergeObjects)
      .Names("lists")
      .Static("NewUUID", &Util::NewUUID)
      .Static("Timestamp", &Util::Timestamp)
      .Constant("UUIDLength", Util::UUIDLength);
}

}  // namespace kq
