// One statistics record waiting to be written, and the one framing of records that statistics
// files and realtime batches share and the log server parses: four 32-bit little-endian words
// (the statistics version code, the body's length, the record type, a subtype of 0) and then the
// message's protobuf encoding.
//
//   co_await MsgToWrite::From(appInfo)->WriteTo(stream);
//
// Event, statistics and network event time stamps hold the device's uptime while queued; the
// first write turns them into server time, once, so a record written twice carries the same one.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "corvane/proto/messages.h"
#include "platform/base/tasks/task.h"

namespace google::protobuf {
class Message;
}

namespace QuenMoor::CorVane::NetStat {

class IRecordStream;

// A network event that a background address lookup may still be filling while it waits in the
// queue, so its fields are set, printed and encoded under its own lock.
class SharedNetworkEvent {
 public:
  // The holder and its event in one allocation.
  static std::shared_ptr<SharedNetworkEvent> Make();
  // `fields` outlives the holder; Make gives both one life.
  explicit SharedNetworkEvent(Quenmoor::Corvane::Proto::NetworkEvent& fields) : event(&fields) {}

  // Calls `use` with the event, under the lock.
  template <class F>
  decltype(auto) With(F&& use) {
    std::lock_guard guard(lock);
    return use(*event);
  }

  std::mutex lock;
  Quenmoor::Corvane::Proto::NetworkEvent* const event;
};

class MsgToWrite : public std::enable_shared_from_this<MsgToWrite> {
 public:
  static constexpr size_t kHeaderBytes = 16;
  // How long a network event's writer waits for its server address: 50 times 100 ms.
  static constexpr int kAddressWaits = 50;
  static constexpr double kAddressWaitSeconds = 0.1;

  // `lock`, when given, guards the message against a writer elsewhere.
  MsgToWrite(int32_t recordType, std::shared_ptr<google::protobuf::Message> message,
             std::shared_ptr<std::mutex> lock = nullptr);

  static std::shared_ptr<MsgToWrite> From(
      std::shared_ptr<Quenmoor::Corvane::Proto::DeviceInfo> info);
  // Stamps the record with the statistics version name first.
  static std::shared_ptr<MsgToWrite> From(std::shared_ptr<Quenmoor::Corvane::Proto::AppInfo> info);
  static std::shared_ptr<MsgToWrite> From(
      std::shared_ptr<Quenmoor::Corvane::Proto::RuntimeInfo> info);
  static std::shared_ptr<MsgToWrite> From(
      std::shared_ptr<Quenmoor::Corvane::Proto::AppEvent> event);
  static std::shared_ptr<MsgToWrite> From(
      std::shared_ptr<Quenmoor::Corvane::Proto::NetworkStat> stat);
  static std::shared_ptr<MsgToWrite> From(const std::shared_ptr<SharedNetworkEvent>& event);

  // Writes the header words and the body in one write. A network event without a server
  // address waits for one first, up to about 5 s, on the first write only. A message that cannot
  // be encoded fails before any byte is written.
  base::Task<> WriteTo(std::shared_ptr<IRecordStream> stream);
  // The same at once, for the last writes of a process and for records that carry no address: a
  // network event whose server address has not come goes without it.
  void WriteToNow(IRecordStream& stream);

  // The value's four bytes, lowest first, into the buffer's first four; nothing for a shorter one.
  static void WriteLittleEndianInt32(std::span<uint8_t> buffer, int32_t value);
  // "NetworkEvent" for 4.
  static std::string RecordTypeName(int32_t recordType);

  const int32_t recordType;
  const int32_t recordSubType = 0;
  // The record owns it; only a network event's lookup changes it after queuing.
  const std::shared_ptr<google::protobuf::Message> message;
  // Null unless the message is shared with a lookup.
  const std::shared_ptr<std::mutex> lock;

  // The message's JSON form, under its lock.
  std::string Text() const;
  // Sets the message's time stamp, under its lock; nothing for a type without one.
  void SetTimeStamp(int64_t value);

 private:
  static base::Task<> WaitForAddressThenWrite(std::shared_ptr<MsgToWrite> self,
                                              std::shared_ptr<IRecordStream> stream);
  void WriteNow(IRecordStream& stream);
  bool HasServerAddress() const;
  // Uptime to server time, for the types that carry a time stamp.
  void ConvertTimeStamp();

  bool _timeConverted = false;  // only the one consumer writes a record
};

}  // namespace QuenMoor::CorVane::NetStat
