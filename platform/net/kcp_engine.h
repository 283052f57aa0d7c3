// The KCP protocol engine: reliable, ordered messages over datagrams, with cumulative and selective
// acknowledgement, fast resend, retransmission time-outs estimated from round trips, and window
// probing. Pure logic: the owner feeds it received datagrams, gives it the time in milliseconds,
// and sends what it hands to the output. Not thread-safe; the output must not call back into it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/kcp_segment.h"

namespace net {

struct KcpOptions {
  // Minimum retransmission time-out 30 ms instead of 100, a first resend without the extra eighth,
  // and a back-off of 1.5 times instead of doubling.
  bool noDelay = false;
  uint32_t interval = 100;  // milliseconds between flushes, kept within 10 to 5,000
  // Resends a segment at once when this many later ones were acknowledged before it; 0 never.
  uint32_t fastResend = 0;
  bool congestionControl = true;
  uint32_t sendWindow = 32;     // segments in flight
  uint32_t receiveWindow = 32;  // segments held for the reader
  uint32_t mtu = 1400;          // bytes of a datagram, headers included; 50 to 65,535
  uint32_t deadLink = 10;       // transmissions of one segment after which the link counts as dead
  // Milliseconds at most between two transmissions of a segment, and the ceiling of the estimated
  // time-out; with `deadLink` it bounds how long a peer that has gone takes to be found dead.
  uint32_t maxRto = 60000;
  bool ackImmediately = false;  // acknowledge from Input at once instead of at the next flush
};

class KcpEngine {
 public:
  using Output = std::function<void(std::string_view datagram)>;

  // Throws base::Error for an MTU out of range or an empty window.
  KcpEngine(uint32_t conv, Output output, const KcpOptions& options = {});

  // Queues a payload as messages of whole segments and answers the bytes taken: all of them, 0 for
  // an empty payload (which sends nothing), -1 for one beyond 2 GiB. A payload longer than 32
  // segments goes as several messages, since a peer that must hold a whole message in a receive
  // window of 32 would otherwise wait for room forever; the reader sees the same bytes in order.
  int Send(std::string_view payload);
  // Segments queued or in flight, not yet acknowledged.
  size_t WaitingToSend() const { return _sndQueue.size() + _sndBuf.size(); }

  // Handles one datagram: 0, or -1 for a short datagram or another conversation, -2 for a segment
  // longer than what remains, -3 for an unknown command. Segments before a bad one are kept.
  int Input(std::string_view datagram);
  // The length of the next complete message, or -1 while there is none.
  int PeekSize() const;
  // Moves the next complete message into the buffer and answers its length; -1 when there is
  // none, -2 when the buffer is too small (the message stays).
  int Recv(std::span<char> buffer);

  // Gives the engine the time; it flushes when an interval has passed. Milliseconds from any
  // origin: the clock may wrap.
  void Update(uint32_t now);
  // When Update is next needed, for a caller that sleeps in between; `now` when at once.
  uint32_t Check(uint32_t now) const;
  // Sends acknowledgements, probes and the data that the windows allow, now.
  void Flush();

  // A segment was sent `deadLink` times without an acknowledgement.
  bool IsDead() const { return _dead; }
  uint32_t Conv() const { return _conv; }
  uint32_t Rto() const { return _rto; }  // the current retransmission time-out, milliseconds

  // Moves both sequence counters of a fresh engine on, as if `sn` segments had passed each way.
  // Both ends must agree, so this is for tests that cross the point where the counters wrap.
  void SkipSequenceTo(uint32_t sn);

 private:
  struct Segment {
    KcpHeader header;
    std::string data;
    uint32_t resendAt = 0;
    uint32_t rto = 0;
    uint32_t skippedAcks = 0;  // later segments acknowledged before this one
    uint32_t transmissions = 0;
  };

  // Sending
  void QueueMessage(std::string_view message);
  void AcknowledgeBelow(uint32_t una);
  void AcknowledgeOne(uint32_t sn);
  void UpdateSendUna();
  void CountSkippedAcks(uint32_t highestAcked);
  void UpdateRto(int32_t rtt);
  void GrowCongestionWindow();
  // Receiving
  void Accept(const KcpHeader& header, std::string_view payload);
  void MoveToQueue();
  bool QueueHasRoom() const;
  size_t HeadMessageSegments() const;
  void DropEmptyMessages();
  uint16_t FreeWindow() const;
  // Flushing
  void SendAcks(KcpHeader header);
  void ProbeWindow();
  void FillSendBuffer();
  void SendData(const KcpHeader& header);
  void Append(const KcpHeader& header, std::string_view payload = {});
  void EmitDatagram();

  uint32_t _conv;
  Output _output;
  KcpOptions _options;
  uint32_t _mss;

  uint32_t _sndUna = 0, _sndNxt = 0, _rcvNxt = 0;
  uint32_t _rmtWnd;
  uint32_t _cwnd = 1, _ssthresh = 2, _incr = 0;
  int32_t _srtt = 0, _rttVar = 0;
  uint32_t _rto = 200, _minRto;

  uint32_t _current = 0, _nextFlush = 0;
  bool _updated = false;
  uint32_t _probeWait = 0, _probeAt = 0;
  bool _askWindow = false, _tellWindow = false;
  bool _dead = false;

  std::deque<Segment> _sndQueue, _sndBuf, _rcvBuf, _rcvQueue;
  std::vector<std::pair<uint32_t, uint32_t>> _acks;  // sequence number and time stamp
  std::string _datagram;
};

}  // namespace net
