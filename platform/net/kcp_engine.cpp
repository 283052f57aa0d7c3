// Construction, the sender's queue and the reader's side of the engine.
#include "platform/net/kcp_engine.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/base/types/errors.h"

namespace net {
namespace {

// The receive window that conventional peers keep; a message longer than that never fits them.
constexpr uint32_t kConventionalWindow = 32;
constexpr uint32_t kMinRto = 100, kNoDelayMinRto = 30;

}  // namespace

KcpEngine::KcpEngine(uint32_t conv, Output output, const KcpOptions& options)
    : _conv(conv), _output(std::move(output)), _options(options) {
  if (_options.mtu < 50 || _options.mtu > 65535)
    throw base::Error("KCP MTU not within 50 to 65535");
  if (_options.sendWindow == 0 || _options.receiveWindow == 0) throw base::Error("KCP window 0");
  _options.interval = std::clamp<uint32_t>(_options.interval, 10, 5000);
  _options.receiveWindow = std::min<uint32_t>(_options.receiveWindow, 0xffff);
  _mss = _options.mtu - static_cast<uint32_t>(KcpHeader::kSize);
  _rmtWnd = kConventionalWindow;
  _minRto = _options.noDelay ? kNoDelayMinRto : kMinRto;
  _options.maxRto = std::max(_options.maxRto, _minRto);
  _rto = std::min(_rto, _options.maxRto);
  _incr = _mss;
  _datagram.reserve(_options.mtu);
}

void KcpEngine::SkipSequenceTo(uint32_t sn) { _sndUna = _sndNxt = _rcvNxt = sn; }

int KcpEngine::Send(std::string_view payload) {
  if (payload.size() > static_cast<size_t>(INT_MAX)) return -1;
  const size_t perMessage = size_t{_mss} * std::min(kConventionalWindow, _options.receiveWindow);
  for (size_t offset = 0; offset < payload.size(); offset += perMessage) {
    QueueMessage(payload.substr(offset, perMessage));
  }
  return static_cast<int>(payload.size());
}

void KcpEngine::QueueMessage(std::string_view message) {
  const size_t count = (message.size() + _mss - 1) / _mss;
  for (size_t i = 0; i < count; ++i) {
    Segment segment;
    segment.header.frg = static_cast<uint8_t>(count - 1 - i);
    segment.data = message.substr(i * _mss, _mss);
    _sndQueue.push_back(std::move(segment));
  }
}

// A message ends at the first segment whose fragment count is 0, or after as many segments as
// its first one announced, whichever comes first: so a peer's inconsistent counts can neither
// merge messages without end nor keep one from completing.
size_t KcpEngine::HeadMessageSegments() const {
  if (_rcvQueue.empty()) return 0;
  const size_t announced = size_t{_rcvQueue.front().header.frg} + 1;
  for (size_t i = 0; i < _rcvQueue.size() && i < announced; ++i) {
    if (_rcvQueue[i].header.frg == 0 || i + 1 == announced) return i + 1;
  }
  return 0;
}

int KcpEngine::PeekSize() const {
  const size_t count = HeadMessageSegments();
  if (count == 0) return -1;
  size_t size = 0;
  for (size_t i = 0; i < count; ++i) size += _rcvQueue[i].data.size();
  return static_cast<int>(size);
}

int KcpEngine::Recv(std::span<char> buffer) {
  const int size = PeekSize();
  if (size < 0) return -1;
  if (static_cast<size_t>(size) > buffer.size()) return -2;
  const bool wasFull = _rcvQueue.size() >= _options.receiveWindow;
  char* out = buffer.data();
  for (size_t count = HeadMessageSegments(); count > 0; --count) {
    const std::string& data = _rcvQueue.front().data;
    // Messages are bytes, not text: no terminator follows them.
    if (!data.empty())
      std::memcpy(out, data.data(), data.size());  // NOLINT(bugprone-not-null-terminated-result)
    out += data.size();
    _rcvQueue.pop_front();
  }
  MoveToQueue();
  // The peer stopped sending on our window of 0; tell it at the next flush that room opened.
  if (wasFull && _rcvQueue.size() < _options.receiveWindow) _tellWindow = true;
  return size;
}

void KcpEngine::Accept(const KcpHeader& header, std::string_view payload) {
  auto place = _rcvBuf.end();
  while (place != _rcvBuf.begin() && !Before(std::prev(place)->header.sn, header.sn)) {
    if (std::prev(place)->header.sn == header.sn) return;  // a duplicate
    --place;
  }
  Segment segment;
  segment.header = header;
  segment.data = payload;
  _rcvBuf.insert(place, std::move(segment));
  MoveToQueue();
}

// The queue takes up to a window of segments, and beyond it the rest of a message that is longer
// than the window, which could otherwise never complete. That bounds it at 256 segments.
bool KcpEngine::QueueHasRoom() const {
  if (_rcvQueue.size() < _options.receiveWindow) return true;
  return HeadMessageSegments() == 0 && _rcvQueue.size() <= _rcvQueue.front().header.frg;
}

void KcpEngine::MoveToQueue() {
  while (!_rcvBuf.empty() && _rcvBuf.front().header.sn == _rcvNxt && QueueHasRoom()) {
    _rcvQueue.push_back(std::move(_rcvBuf.front()));
    _rcvBuf.pop_front();
    ++_rcvNxt;
  }
  DropEmptyMessages();
}

// An empty message carries nothing for a byte stream, and a reader that waits for a positive
// size would stall behind it.
void KcpEngine::DropEmptyMessages() {
  while (PeekSize() == 0) {
    for (size_t count = HeadMessageSegments(); count > 0; --count) _rcvQueue.pop_front();
  }
}

// What the peer may send beyond what we have: the window's free part, or, while a message longer
// than the window fills it, what that message still lacks.
uint16_t KcpEngine::FreeWindow() const {
  const size_t queued = _rcvQueue.size();
  size_t room = queued < _options.receiveWindow ? _options.receiveWindow - queued : 0;
  if (!_rcvQueue.empty() && HeadMessageSegments() == 0) {
    room = std::max(room, size_t{_rcvQueue.front().header.frg} + 1 - queued);
  }
  return static_cast<uint16_t>(std::min<size_t>(room, 0xffff));
}

}  // namespace net
