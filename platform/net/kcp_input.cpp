// What the engine does with the peer's datagrams: acknowledgements free the send buffer and
// measure the round trip, data goes to the receive buffer, window probes are answered.
#include <algorithm>
#include <cstdlib>

#include "platform/net/kcp_engine.h"

namespace net {
namespace {

bool IsKnown(KcpCommand command) {
  return command >= KcpCommand::Push && command <= KcpCommand::WindowTell;
}

}  // namespace

int KcpEngine::Input(std::string_view datagram) {
  if (datagram.size() < KcpHeader::kSize) return -1;
  const uint32_t priorUna = _sndUna;
  bool acked = false;
  uint32_t highestAcked = 0;
  // Bytes after the last segment, too few for a header, are padding.
  while (const auto header = ReadHeader(datagram)) {
    datagram.remove_prefix(KcpHeader::kSize);
    if (header->conv != _conv) return -1;
    if (header->len > datagram.size()) return -2;
    if (!IsKnown(header->cmd)) return -3;
    const std::string_view payload = datagram.substr(0, header->len);
    datagram.remove_prefix(header->len);

    _rmtWnd = header->wnd;
    AcknowledgeBelow(header->una);
    switch (header->cmd) {
      case KcpCommand::Ack:
        if (Distance(header->ts, _current) >= 0) UpdateRto(Distance(header->ts, _current));
        AcknowledgeOne(header->sn);
        if (!acked || Before(highestAcked, header->sn)) highestAcked = header->sn;
        acked = true;
        break;
      case KcpCommand::Push:
        // Anything inside the window is acknowledged again, since our earlier answer may be lost.
        if (Before(header->sn, _rcvNxt + _options.receiveWindow)) {
          _acks.emplace_back(header->sn, header->ts);
          if (!Before(header->sn, _rcvNxt)) Accept(*header, payload);
        }
        break;
      case KcpCommand::WindowAsk:
        _tellWindow = true;
        break;
      case KcpCommand::WindowTell:
        break;
    }
  }
  if (acked) CountSkippedAcks(highestAcked);
  if (Before(priorUna, _sndUna)) GrowCongestionWindow();
  if (_options.ackImmediately && _updated && !_acks.empty()) {
    KcpHeader header;
    header.conv = _conv;
    header.wnd = FreeWindow();
    header.una = _rcvNxt;
    SendAcks(header);
    EmitDatagram();
  }
  return 0;
}

void KcpEngine::AcknowledgeBelow(uint32_t una) {
  while (!_sndBuf.empty() && Before(_sndBuf.front().header.sn, una)) _sndBuf.pop_front();
  UpdateSendUna();
}

void KcpEngine::AcknowledgeOne(uint32_t sn) {
  if (Before(sn, _sndUna) || !Before(sn, _sndNxt)) return;
  const auto found = std::find_if(_sndBuf.begin(), _sndBuf.end(),
                                  [sn](const Segment& segment) { return segment.header.sn == sn; });
  if (found != _sndBuf.end()) _sndBuf.erase(found);
  UpdateSendUna();
}

void KcpEngine::UpdateSendUna() { _sndUna = _sndBuf.empty() ? _sndNxt : _sndBuf.front().header.sn; }

void KcpEngine::CountSkippedAcks(uint32_t highestAcked) {
  for (Segment& segment : _sndBuf) {
    if (!Before(segment.header.sn, highestAcked)) break;
    ++segment.skippedAcks;
  }
}

// The smoothed round trip and its variation, each folded in with the usual weights (1/8, 1/4);
// the time-out is the round trip plus four variations, at least one flush interval.
void KcpEngine::UpdateRto(int32_t rtt) {
  if (_srtt == 0) {
    _srtt = rtt;
    _rttVar = rtt / 2;
  } else {
    const int64_t delta = std::abs(int64_t{rtt} - _srtt);
    _rttVar = static_cast<int32_t>((3 * int64_t{_rttVar} + delta) / 4);
    _srtt = static_cast<int32_t>((7 * int64_t{_srtt} + rtt) / 8);
    _srtt = std::max(_srtt, 1);
  }
  const int64_t rto = _srtt + std::max<int64_t>(_options.interval, 4 * int64_t{_rttVar});
  _rto = static_cast<uint32_t>(std::clamp<int64_t>(rto, _minRto, _options.maxRto));
}

// Slow start up to the threshold, then about one segment per round trip, never beyond the
// peer's window.
void KcpEngine::GrowCongestionWindow() {
  if (!_options.congestionControl || _cwnd >= _rmtWnd) return;
  if (_cwnd < _ssthresh) {
    ++_cwnd;
    _incr += _mss;
  } else {
    _incr = std::max(_incr, _mss);
    _incr += (_mss * _mss) / _incr + _mss / 16;
    if ((_cwnd + 1) * _mss <= _incr) _cwnd = (_incr + _mss - 1) / _mss;
  }
  if (_cwnd > _rmtWnd) {
    _cwnd = _rmtWnd;
    _incr = _rmtWnd * _mss;
  }
}

}  // namespace net
