/*
 * Pairs each message with its record type and turns it into framed bytes for a stream. The first
 * write converts the time stamp; WriteTo may then hand a network event to a coroutine that waits
 * for its server address, and both ways end in WriteNow. Reads and changes of the message go
 * through Guarded, since a lookup may be filling a network event at the same moment.
 */
#include "corvane/netstat/msg_to_write.h"

#include <span>

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_time_utils.h"
#include "corvane/netstat/net_stat_plugin.h"
#include "corvane/netstat/record_stream.h"
#include "corvane/proto/enum.pb.h"
#include "corvane/proto/struct.pb.h"
#include "platform/base/tasks/delay.h"

namespace QuenMoor::CorVane::NetStat {
namespace {

namespace Proto = ::Quenmoor::Corvane::Proto;

const std::shared_ptr<Core::IQMLogger>& Logger() {
  static const auto logger = Core::QMLogger::GetLogger<MsgToWrite>()->WithPrefixTag("CorVane");
  return logger;
}

// Runs `use` under the lock when there is one.
template <class F>
decltype(auto) Guarded(const std::shared_ptr<std::mutex>& lock, F&& use) {
  // The mutex is not recursive: `use` must not call Text, SetTimeStamp or another member that
  // takes the same record's lock, or the thread would block on itself.
  if (!lock) return use();
  std::lock_guard guard(*lock);
  return use();
}

// Passes no lock, so it suits only messages that nobody changes once they are queued; network
// events are built separately in their own From.
template <class T>
std::shared_ptr<MsgToWrite> Record(Proto::RecordType type, std::shared_ptr<T> message) {
  if (!message) throw base::NullError("A statistics record needs a message");
  return std::make_shared<MsgToWrite>(type, std::move(message));
}

}  // namespace

std::shared_ptr<SharedNetworkEvent> SharedNetworkEvent::Make() {
  // The order of the members matters: `fields` is built before the holder that points to it and
  // destroyed after it.
  struct Both {
    Proto::NetworkEvent fields;
    SharedNetworkEvent holder{fields};
  };
  auto both = std::make_shared<Both>();
  // This pointer shares the count of the whole allocation but points at the holder, so the last
  // copy to go frees the event too.
  return std::shared_ptr<SharedNetworkEvent>(both, &both->holder);
}

MsgToWrite::MsgToWrite(int32_t recordType, std::shared_ptr<google::protobuf::Message> message,
                       std::shared_ptr<std::mutex> lock)
    : recordType(recordType), message(std::move(message)), lock(std::move(lock)) {
  // `this->` is needed: the parameter of the same name has been moved from and is null by now.
  if (!this->message) throw base::NullError("A statistics record needs a message");
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(std::shared_ptr<Proto::DeviceInfo> info) {
  return Record(Proto::RecordTypeDeviceInfo, std::move(info));
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(std::shared_ptr<Proto::AppInfo> info) {
  // Record makes the same check, but only after the next line would have dereferenced the pointer.
  if (!info) throw base::NullError("A statistics record needs a message");
  // Changes the caller's own message, not a copy.
  info->set_sdkversion(NetStatPlugin::VERSION_NAME);
  return Record(Proto::RecordTypeAppInfo, std::move(info));
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(std::shared_ptr<Proto::RuntimeInfo> info) {
  return Record(Proto::RecordTypeRuntimeInfo, std::move(info));
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(std::shared_ptr<Proto::AppEvent> event) {
  return Record(Proto::RecordTypeAppEvent, std::move(event));
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(std::shared_ptr<Proto::NetworkStat> stat) {
  return Record(Proto::RecordTypeNetworkStat, std::move(stat));
}

std::shared_ptr<MsgToWrite> MsgToWrite::From(const std::shared_ptr<SharedNetworkEvent>& event) {
  if (!event) throw base::NullError("A statistics record needs a message");
  // Both share the holder's life, so the lookup may outlive the queue's hold and the reverse.
  std::shared_ptr<google::protobuf::Message> message(event, event->event);
  std::shared_ptr<std::mutex> lock(event, &event->lock);
  return std::make_shared<MsgToWrite>(Proto::RecordTypeNetworkEvent, std::move(message),
                                      std::move(lock));
}

// For example 258 (0x0102) becomes the bytes 2, 1, 0, 0. The unsigned copy keeps the bit pattern
// of negative values, so -1 becomes four bytes of 255.
void MsgToWrite::WriteLittleEndianInt32(std::span<uint8_t> buffer, int32_t value) {
  if (buffer.size() < 4) return;
  const auto bits = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) buffer[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// A value outside the enum comes back as its decimal number.
std::string MsgToWrite::RecordTypeName(int32_t recordType) {
  if (!Proto::RecordType_IsValid(recordType)) return std::to_string(recordType);
  std::string name = Proto::RecordType_Name(static_cast<Proto::RecordType>(recordType));
  constexpr std::string_view prefix = "RecordType";
  if (name.starts_with(prefix)) name.erase(0, prefix.size());
  return name;
}

std::string MsgToWrite::Text() const {
  return Guarded(lock, [&] { return Quenmoor::Corvane::Proto::ToJson(*message); });
}

// The casts are unchecked, so recordType must match the message's real class; the From overloads
// see to that.
void MsgToWrite::SetTimeStamp(int64_t value) {
  Guarded(lock, [&] {
    switch (recordType) {
      case Proto::RecordTypeNetworkEvent:
        static_cast<Proto::NetworkEvent&>(*message).set_timestamp(value);
        break;
      case Proto::RecordTypeNetworkStat:
        static_cast<Proto::NetworkStat&>(*message).set_timestamp(value);
        break;
      case Proto::RecordTypeAppEvent:
        static_cast<Proto::AppEvent&>(*message).set_timestamp(value);
        break;
      default:
        break;
    }
  });
}

// Overwrites the stamp in place. A second run would take server time for uptime, so callers go
// through _timeConverted.
void MsgToWrite::ConvertTimeStamp() {
  Guarded(lock, [&] {
    switch (recordType) {
      case Proto::RecordTypeNetworkEvent: {
        auto& event = static_cast<Proto::NetworkEvent&>(*message);
        event.set_timestamp(Core::QMTimeUtils::UptimeToServerTime(event.timestamp()));
        break;
      }
      case Proto::RecordTypeNetworkStat: {
        auto& stat = static_cast<Proto::NetworkStat&>(*message);
        stat.set_timestamp(Core::QMTimeUtils::UptimeToServerTime(stat.timestamp()));
        break;
      }
      case Proto::RecordTypeAppEvent: {
        auto& event = static_cast<Proto::AppEvent&>(*message);
        event.set_timestamp(Core::QMTimeUtils::UptimeToServerTime(event.timestamp()));
        break;
      }
      default:
        break;
    }
  });
}

// Other types count as having an address, so they never wait.
bool MsgToWrite::HasServerAddress() const {
  if (recordType != Proto::RecordTypeNetworkEvent) return true;
  return Guarded(
      lock, [&] { return !static_cast<const Proto::NetworkEvent&>(*message).srvip().empty(); });
}

// This is no coroutine itself, so failures here are caught and returned as a failed task; the
// caller meets them in one place, whether or not the write had to wait.
base::Task<> MsgToWrite::WriteTo(std::shared_ptr<IRecordStream> stream) {
  try {
    if (!stream) throw base::NullError("A statistics record needs a stream to go to");
    if (!_timeConverted) {
      // Set before the conversion, so even a write that fails later never converts twice. It also
      // means that a second WriteTo skips the wait for an address.
      _timeConverted = true;
      ConvertTimeStamp();
      if (!HasServerAddress())
        return WaitForAddressThenWrite(shared_from_this(), std::move(stream));
    }
    // Most records need no wait, and so no coroutine.
    WriteNow(*stream);
    return {};
  } catch (...) {
    base::TaskSource<> failed;
    failed.Fail(std::current_exception());
    return failed.GetTask();
  }
}

void MsgToWrite::WriteToNow(IRecordStream& stream) {
  if (!_timeConverted) {
    _timeConverted = true;
    ConvertTimeStamp();
  }
  WriteNow(stream);
}

// `self` and `stream` are held by value, so the record and its target survive the waits even if
// the caller lets go. With an address that comes after 250 ms, the checks at about 0, 100 and 200
// ms fail and the one at 300 ms ends the loop. After the last wait the record is written, with or
// without an address.
base::Task<> MsgToWrite::WaitForAddressThenWrite(std::shared_ptr<MsgToWrite> self,
                                                 std::shared_ptr<IRecordStream> stream) {
  for (int attempt = 0; attempt < kAddressWaits; ++attempt) {
    if (self->HasServerAddress()) break;
    Logger()->Debug([attempt] { return "waiting for DNS Resolve .." + std::to_string(attempt); });
    co_await base::Delay(kAddressWaitSeconds);
  }
  self->WriteNow(*stream);
}

void MsgToWrite::WriteNow(IRecordStream& stream) {
  // Text takes and releases the lock before the encoding below takes it again, so a lookup may add
  // its address in between and the log line may lack it.
  Logger()->Debug([&] { return "Writing => " + RecordTypeName(recordType) + ": " + Text(); });
  // The header and the body go in one write, so that a file never ends in a header alone. A
  // thread writes its records one after another, and the buffer keeps its room between them.
  thread_local std::string record;
  // Leaves room for the header, which is filled in last because the body's length is known only
  // after encoding.
  record.assign(kHeaderBytes, '\0');
  if (!Guarded(lock, [&] { return message->AppendToString(&record); })) {
    throw base::Error("A statistics record could not be encoded");
  }
  // Taken only after the body is appended, as growing the string may move its bytes.
  const std::span words(reinterpret_cast<uint8_t*>(record.data()), kHeaderBytes);
  WriteLittleEndianInt32(words.subspan(0, 4), NetStatPlugin::VERSION_CODE);
  // The length leaves out the header: a record of 136 bytes has a body of 120.
  WriteLittleEndianInt32(words.subspan(4, 4), static_cast<int32_t>(record.size() - kHeaderBytes));
  WriteLittleEndianInt32(words.subspan(8, 4), recordType);
  WriteLittleEndianInt32(words.subspan(12, 4), recordSubType);
  stream.Write(record);
}

}  // namespace QuenMoor::CorVane::NetStat
