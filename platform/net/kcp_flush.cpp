// The engine's timed work: acknowledgements, window probes, first sends, resends on time-out or
// on skipped acknowledgements, and the congestion window's response to loss.
#include <algorithm>

#include "platform/net/kcp_engine.h"

namespace net {
namespace {

constexpr uint32_t kProbeFirst = 7000, kProbeMax = 120000;  // milliseconds
constexpr uint32_t kFastResendLimit = 5;  // transmissions after which only time-outs resend
constexpr int32_t kClockJump = 10000;     // a jump this far resynchronises the flush schedule

}  // namespace

void KcpEngine::Update(uint32_t now) {
  _current = now;
  if (!_updated) {
    _updated = true;
    _nextFlush = now;
  }
  int32_t late = Distance(_nextFlush, now);
  if (late >= kClockJump || late < -kClockJump) {
    _nextFlush = now;
    late = 0;
  }
  if (late < 0) return;
  _nextFlush += _options.interval;
  if (!Before(now, _nextFlush)) _nextFlush = now + _options.interval;
  Flush();
}

uint32_t KcpEngine::Check(uint32_t now) const {
  if (!_updated) return now;
  const int32_t late = Distance(_nextFlush, now);
  if (late >= 0 || late < -kClockJump) return now;
  int32_t wait = std::min<int32_t>(-late, static_cast<int32_t>(_options.interval));
  for (const Segment& segment : _sndBuf) {
    const int32_t due = Distance(now, segment.resendAt);
    if (due <= 0) return now;
    wait = std::min(wait, due);
  }
  return now + static_cast<uint32_t>(wait);
}

void KcpEngine::Flush() {
  if (!_updated) return;
  KcpHeader header;
  header.conv = _conv;
  header.wnd = FreeWindow();
  header.una = _rcvNxt;
  SendAcks(header);
  ProbeWindow();
  if (_askWindow)
    Append({.conv = _conv, .cmd = KcpCommand::WindowAsk, .wnd = header.wnd, .una = header.una});
  if (_tellWindow)
    Append({.conv = _conv, .cmd = KcpCommand::WindowTell, .wnd = header.wnd, .una = header.una});
  _askWindow = _tellWindow = false;
  FillSendBuffer();
  SendData(header);
  EmitDatagram();
}

void KcpEngine::SendAcks(KcpHeader header) {
  header.cmd = KcpCommand::Ack;
  for (const auto& [sn, ts] : _acks) {
    header.sn = sn;
    header.ts = ts;
    Append(header);
  }
  _acks.clear();
}

// While the peer's window is 0, ask it for news after 7 s, then 1.5 times as long each time.
void KcpEngine::ProbeWindow() {
  if (_rmtWnd != 0) {
    _probeWait = _probeAt = 0;
  } else if (_probeWait == 0) {
    _probeWait = kProbeFirst;
    _probeAt = _current + _probeWait;
  } else if (!Before(_current, _probeAt)) {
    _probeWait = std::min(_probeWait + _probeWait / 2, kProbeMax);
    _probeAt = _current + _probeWait;
    _askWindow = true;
  }
}

void KcpEngine::FillSendBuffer() {
  uint32_t window = std::min(_options.sendWindow, _rmtWnd);
  if (_options.congestionControl) window = std::min(window, _cwnd);
  while (!_sndQueue.empty() && Before(_sndNxt, _sndUna + window)) {
    Segment segment = std::move(_sndQueue.front());
    _sndQueue.pop_front();
    segment.header.conv = _conv;
    segment.header.cmd = KcpCommand::Push;
    segment.header.sn = _sndNxt++;
    _sndBuf.push_back(std::move(segment));
  }
}

void KcpEngine::SendData(const KcpHeader& header) {
  const uint32_t fastAfter = _options.fastResend > 0 ? _options.fastResend : UINT32_MAX;
  const uint32_t extra = _options.noDelay ? 0 : _rto >> 3;
  bool lost = false, fast = false;
  for (Segment& segment : _sndBuf) {
    if (segment.transmissions == 0) {
      segment.rto = _rto;
      segment.resendAt = _current + segment.rto + extra;
    } else if (!Before(_current, segment.resendAt)) {
      const uint32_t step = _options.noDelay ? segment.rto / 2 : std::max(segment.rto, _rto);
      segment.rto = std::min(segment.rto + step, _options.maxRto);
      segment.resendAt = _current + segment.rto;
      lost = true;
    } else if (segment.skippedAcks >= fastAfter && segment.transmissions <= kFastResendLimit) {
      segment.skippedAcks = 0;
      segment.resendAt = _current + segment.rto;
      fast = true;
    } else {
      continue;
    }
    ++segment.transmissions;
    segment.header.ts = _current;
    segment.header.wnd = header.wnd;
    segment.header.una = header.una;
    segment.header.len = static_cast<uint32_t>(segment.data.size());
    Append(segment.header, segment.data);
    if (segment.transmissions >= _options.deadLink) _dead = true;
  }
  // Skipped acknowledgements mean one loss in a flowing stream: halve the window. A time-out
  // means the path may be gone: start again from one segment.
  if (fast) {
    _ssthresh = std::max((_sndNxt - _sndUna) / 2, 2u);
    _cwnd = _ssthresh + fastAfter;
    _incr = _cwnd * _mss;
  }
  if (lost) {
    _ssthresh = std::max(_cwnd / 2, 2u);
    _cwnd = 1;
    _incr = _mss;
  }
}

void KcpEngine::Append(const KcpHeader& header, std::string_view payload) {
  if (_datagram.size() + KcpHeader::kSize + payload.size() > _options.mtu) EmitDatagram();
  AppendHeader(_datagram, header);
  _datagram.append(payload);
}

void KcpEngine::EmitDatagram() {
  if (_datagram.empty()) return;
  _output(_datagram);
  _datagram.clear();
}

}  // namespace net
