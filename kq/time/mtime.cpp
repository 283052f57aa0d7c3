#include "kq/time/mtime.h"

#include <charconv>
#include <ctime>

#include "kq/http/mhttp.h"
#include "kq/log/logging.h"
#include "kq/text/json_reader.h"
#include "kq/text/text_util.h"
#include "kq/time/time_settings.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/encodings.h"

namespace kq {
namespace {

using base::Kind;
using base::Value;

constexpr std::string_view kTimestampPath = "/rest/api3.do?api=mtop.common.getTimestamp";
constexpr std::string_view kSysTimePath = "/getSysTime.do";
constexpr int64_t kUtc8 = int64_t{8} * 3600 * 1000;  // the second service answers in its local time

using Reader = std::optional<double> (*)(std::string_view answer, int64_t roundTrip);

// The member of a JSON map, if the value is a map that has it.
const Value* Member(const Value& map, std::string_view key) {
  return map.Is(Kind::Map) ? map.AsMap().Find(std::string(key)) : nullptr;
}

const std::string* TextMember(const Value& map, std::string_view key) {
  const Value* member = Member(map, key);
  return member && member->Is(Kind::Text) ? &member->AsString() : nullptr;
}

// Reads `count` digits at `at`, or between `least` and `count` of them.
std::optional<int> Digits(std::string_view text, size_t& at, size_t count, size_t least) {
  size_t end = at;
  while (end < text.size() && end - at < count && text[end] >= '0' && text[end] <= '9') ++end;
  if (end - at < least) return std::nullopt;
  int value = 0;
  std::from_chars(text.data() + at, text.data() + end, value);
  at = end;
  return value;
}

bool Take(std::string_view text, size_t& at, std::string_view oneOf) {
  if (at >= text.size() || oneOf.find(text[at]) == std::string_view::npos) return false;
  ++at;
  return true;
}

// "yyyyMMddHHmmss", or "yyyy-MM-dd HH:mm:ss" with "/" for "-", "T" for the blank, one-digit
// fields, no seconds or a fraction of them. Read as UTC: milliseconds since 1970.
std::optional<int64_t> ReadDateTime(std::string_view text) {
  base::DateTime::Fields fields;
  size_t at = 0;
  if (text.size() == 14 && text.find_first_not_of("0123456789") == std::string_view::npos) {
    // Fourteen digits give every field.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    fields = {*Digits(text, at, 4, 4), *Digits(text, at, 2, 2), *Digits(text, at, 2, 2),
              *Digits(text, at, 2, 2), *Digits(text, at, 2, 2), *Digits(text, at, 2, 2)};
    // NOLINTEND(bugprone-unchecked-optional-access)
  } else {
    const auto year = Digits(text, at, 4, 4);
    if (!year || !Take(text, at, "-/")) return std::nullopt;
    const auto month = Digits(text, at, 2, 1);
    if (!month || !Take(text, at, "-/")) return std::nullopt;
    const auto day = Digits(text, at, 2, 1);
    if (!day) return std::nullopt;
    fields = {*year, *month, *day};
    if (Take(text, at, " T")) {
      const auto hour = Digits(text, at, 2, 1);
      if (!hour || !Take(text, at, ":")) return std::nullopt;
      const auto minute = Digits(text, at, 2, 1);
      if (!minute) return std::nullopt;
      fields.hour = *hour;
      fields.minute = *minute;
      if (Take(text, at, ":")) {
        const auto second = Digits(text, at, 2, 1);
        if (!second) return std::nullopt;
        fields.second = *second;
        if (Take(text, at, ".")) {
          const size_t from = at;
          const auto fraction = Digits(text, at, 3, 1);
          if (!fraction) return std::nullopt;
          fields.millisecond = *fraction * (at - from == 1 ? 100 : at - from == 2 ? 10 : 1);
          while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        }
      }
    }
    if (at != text.size()) return std::nullopt;
  }
  try {
    return base::DateTime::FromFields(fields).UnixMilliseconds();
  } catch (const std::exception&) {
    return std::nullopt;  // a date that does not exist
  }
}

// One question to one service: the time it gives, corrected by half the round trip.
base::Task<std::optional<double>> Ask(std::string host, std::string path, Reader read) {
  if (host.empty()) co_return std::nullopt;
  const int64_t started = base::Clock::UptimeMilliseconds();
  const auto request = Util::HttpGet(host + path, nullptr, std::nullopt, nullptr, 0, 1000, 5000);
  if (!request) co_return std::nullopt;
  bool stopped = false;
  try {
    co_await request->GetTask();
  } catch (const std::exception&) {
    stopped = true;  // only a stop rejects a request
  }
  if (stopped || !request->Value().Is(Kind::Bytes)) co_return std::nullopt;
  co_return read(request->Value().AsString(), base::Clock::UptimeMilliseconds() - started);
}

// The routine holds the module, which a reset may drop, and the send's result record, which it
// writes only while the send still waits for it.
base::Task<> Synchronise(std::shared_ptr<MTime> self, NoticeResult* result) {
  const TimeSettings& settings = base::Settings<TimeSettings>();
  std::optional<double> time = co_await Ask(settings.timestampHost, std::string(kTimestampPath),
                                            &MTime::ReadTimestampAnswer);
  if (!time) {
    time = co_await Ask(settings.sysTimeHost, std::string(kSysTimePath), &MTime::ReadSysTimeAnswer);
  }
  bool outcome;
  if (time) {
    self->utcTime = *time;
    self->lifewatch = base::Clock::UptimeMilliseconds();
    outcome = true;
    Util::Info("utc time sync success : {0}", *time);
  } else {
    outcome = self->IsSynchronised();
    Util::Warn("utc time sync failed!");
  }
  // A synchronous send has given its record back, which clears the provisional false.
  if (result->Data == Value(false)) result->Data = outcome;
}

}  // namespace

std::optional<double> MTime::ReadTimestampAnswer(std::string_view answer, int64_t roundTrip) {
  const Value json = Util::StringToJSON(base::ToValidUtf8(answer));
  const Value* ret = Member(json, "ret");
  if (!ret || !ret->Is(Kind::List) || ret->AsList().empty()) return std::nullopt;
  const Value& first = ret->AsList().front();
  if (!first.Is(Kind::Text) || !first.AsString().starts_with("SUCCESS")) return std::nullopt;
  const Value* data = Member(json, "data");
  const std::string* t = data ? TextMember(*data, "t") : nullptr;
  if (!t) return std::nullopt;
  int64_t milliseconds = 0;
  const auto [end, error] = std::from_chars(t->data(), t->data() + t->size(), milliseconds);
  if (error != std::errc() || end != t->data() + t->size()) return std::nullopt;
  const int64_t halfTrip = roundTrip / 2;  // whole milliseconds
  return static_cast<double>(milliseconds + halfTrip);
}

std::optional<double> MTime::ReadSysTimeAnswer(std::string_view answer, int64_t roundTrip) {
  const Value json = Util::StringToJSON(base::ToValidUtf8(answer));
  std::optional<int64_t> local;
  if (const std::string* text = TextMember(json, "sysTime2")) local = ReadDateTime(*text);
  if (!local) {
    const std::string* digits = TextMember(json, "sysTime1");
    if (digits && digits->size() == 14) local = ReadDateTime(*digits);
  }
  if (!local) return std::nullopt;
  const int64_t halfTrip = roundTrip / 2;  // whole milliseconds
  return static_cast<double>(*local - kUtc8 + halfTrip);
}

base::Task<> MTime::OnSync(NoticeResult& result) {
  result.Data = false;
  base::Task<> routine = Synchronise(base::Shared(this), &result);
  routine.LogFailure();
  return routine;
}

double MTime::UTCTime() const {
  if (!lifewatch) return Util::Timestamp();
  return utcTime + static_cast<double>(base::Clock::UptimeMilliseconds() - *lifewatch);
}

void MTime::OnUTC(NoticeResult& result) { result.Data = UTCTime(); }

void DescribeTimeModule(Library& library) {
  library.Module<MTime>("kq.MTime")
      .Handler("OnSync", &MTime::OnSync)
      .On(GID::ni_time_sync)
      .Handler("OnUTC", &MTime::OnUTC)
      .On(GID::ng_time_utc);
}

namespace Util {

void SyncUTCTime() { Notify(GID::ni_time_sync); }

double UTCTime() { return Notify<double>(GID::ng_time_utc); }

double TimeZone() {
  tzset();
  return -static_cast<double>(timezone) / 3600;  // POSIX keeps it west of UTC, in seconds
}

}  // namespace Util
}  // namespace kq
