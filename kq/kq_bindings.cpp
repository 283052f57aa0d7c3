/*
 * Enters the library's types, constants and static functions in a type registry, under the names
 * by which scripts reach them. DescribeKq is the entry point: it hands the registry one describing
 * function per area, beginning with DescribeCore. DescribeCore covers settings, log entries, GID
 * constants and part of kq.Util, then calls further describers directly. The quoted names are the
 * contract with scripts, so changing one breaks its callers, while a C++ member can be renamed
 * freely if its string stays.
 */
#include "kq/cache/cache_bindings.h"
#include "kq/core/kq_settings.h"
#include "kq/crypto/crypto_bindings.h"
#include "kq/gif/gif_bindings.h"
#include "kq/kq_library.h"
#include "kq/log/dlogger.h"
#include "kq/storage/storage_bindings.h"
#include "kq/text/text_bindings.h"
#include "platform/base/types/registry.h"

namespace kq {

// Declared by hand, not through a header: a signature that differs from its definition shows up at
// link time, because DescribeKq takes the address of each function.
void DescribePromise(base::Registry& types);
void DescribeTimer(base::Registry& types);
void DescribeHttp(base::Registry& types);
void DescribeLoad(base::Registry& types);
void DescribeTime(base::Registry& types);
void DescribeEvents(base::Registry& types);
void DescribeNode(base::Registry& types);
void DescribeSocket(base::Registry& types);
void DescribeAudio(base::Registry& types);
void DescribeEase(base::Registry& types);
void DescribeTween(base::Registry& types);

namespace {

using base::Args;

void DescribeCore(base::Registry& types) {
  types.Settings<KqSettings>("kq")
      .Field("maintainer", &KqSettings::maintainer)
      .Doc("Named in the version banner; empty names nobody.");
  types.Class<ObjectEx>("kq.ObjectEx").Property("KQID", &ObjectEx::KQID);
  types.Enum<kq::LoggerLevel>("kq.LoggerLevel", {{"ALL", kq::LoggerLevel::ALL},
                                                 {"DEBUG", kq::LoggerLevel::DEBUG},
                                                 {"INFO", kq::LoggerLevel::INFO},
                                                 {"WARN", kq::LoggerLevel::WARN},
                                                 {"ERROR", kq::LoggerLevel::ERROR},
                                                 {"NONE", kq::LoggerLevel::NONE}});
  // The constructor's types and names follow the order of DLogger's own constructor; the argument
  // list may be absent.
  types.Class<DLogger, ObjectEx>("kq.DLogger")
      .Constructor<kq::LoggerLevel, std::string, std::optional<base::List>>()
      .Names("level, content, args")
      .Field("Level", &DLogger::Level)
      .Field("Content", &DLogger::Content)
      .Field("Args", &DLogger::Args)
      .Method("ToString", &DLogger::ToString);

  auto gid = types.Statics("kq.GID");
// Each list entry passes its name first: that name becomes the script's string and also picks the
// GID member. The variadic part swallows whatever else the entry carries, so lists of different
// shapes can share the macro.
#define KQ_CONSTANT(name, ...) gid.Constant(#name, GID::name);
  KQ_NOTICES(KQ_CONSTANT)
  KQ_EVENTS(KQ_CONSTANT)
  KQ_CODES(KQ_CONSTANT)
  KQ_LOADER_TYPES(KQ_CONSTANT)
#undef KQ_CONSTANT

  // Log arguments follow the content, as in C++.
  const auto log = [](std::string_view notice) {
    // The lambda keeps a view, not a copy, of the notice name, so the characters behind it must
    // live as long as the registered function.
    return [notice](const std::string& content, Args args) {
      // The notice carries one list, so loose script arguments are gathered first: content "a {0}"
      // with 5 sends "a {0}" and a list holding 5.
      Util::Notify(notice, content, base::List(args.begin(), args.end()));
    };
  };
  // DescribeLoad opens kq.Util as well, so its members come from more than one function.
  types.Statics("kq.Util")
      .Static("Notify",
              [](const std::string& notice, Args args) { return Util::NotifyArgs(notice, args); })
      .Names("notice")
      .Static("NewID", &Util::NewID)
      .Static("Debug", log(GID::ni_logger_debug))
      .Names("content, ...: any")
      .Static("Info", log(GID::ni_logger_info))
      .Names("content, ...: any")
      .Static("Warn", log(GID::ni_logger_warn))
      .Names("content, ...: any")
      .Static("Error", log(GID::ni_logger_error))
      .Names("content, ...: any")
      .Static("LoggerLevel", &Util::LoggerLevel)
      .Names("level")
      .Static("ErrorCodeToString", &Util::ErrorCodeToString)
      .Names("code")
      .Static("GetCallStack",
              [](const std::optional<std::string>& prefix) {
                // An absent prefix becomes a tab, the same default as in C++; an empty one is kept
                // as empty.
                return Util::GetCallStack(prefix.value_or("\t"));
              })
      .Names("prefix")
      .StaticProperty("TimeRunning", &Util::TimeRunning)
      .Constant("Name", std::string(Util::Name))
      .Constant("Verison", std::string(Util::Verison));
  DescribeText(types);
  DescribeCrypto(types);
  DescribeStorage(types);
  DescribeLoaderCache(types);
  DescribeGif(types);
}

}  // namespace

void DescribeKq(base::Registry& types) {
  types.Include(DescribeCore);
  types.Include(DescribePromise);
  types.Include(DescribeTimer);
  types.Include(DescribeHttp);
  types.Include(DescribeLoad);
  types.Include(DescribeTime);
  types.Include(DescribeEvents);
  types.Include(DescribeNode);
  types.Include(DescribeSocket);
  types.Include(DescribeAudio);
  types.Include(DescribeEase);
  types.Include(DescribeTween);
}

}  // namespace kq
