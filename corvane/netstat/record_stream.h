// Where statistics records are written: the growing statistics file or the body of a realtime
// batch. Each Write puts its bytes after the last ones, whole or with an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QuenMoor::CorVane::NetStat {

class IRecordStream {
 public:
  virtual ~IRecordStream() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Bytes from the start of the stream to where the next write goes.
  virtual uint64_t Position() const = 0;
};

// Records gathered in memory, for a realtime batch.
class MemoryRecordStream : public IRecordStream {
 public:
  void Write(std::string_view bytes) override { _bytes.append(bytes); }
  uint64_t Position() const override { return _bytes.size(); }
  const std::string& bytes() const { return _bytes; }
  std::string Take() { return std::move(_bytes); }
  // Empties it and keeps the room, for the next batch.
  void Clear() { _bytes.clear(); }

 private:
  std::string _bytes;
};

}  // namespace QuenMoor::CorVane::NetStat
