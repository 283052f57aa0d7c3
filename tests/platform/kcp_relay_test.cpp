// Two KCP engines talking through a relay that loses, reorders and duplicates datagrams, fed the
// way the long connection's transport feeds them: a payload whenever fewer than a window of
// segments wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/kcp_link.h"

using namespace kcp_test;

namespace {

// A fifth of the datagrams are lost and a tenth of the rest are doubled. Each copy draws its own
// delay, and the link moves in steps of 10 ms, so a later datagram can overtake an earlier one.
const Faults kLossy{.drop = 0.2, .duplicate = 0.1, .maxDelay = 60};

// Random bytes in sizes from 1 to maxSize, the upper bound of Range being exclusive. The seed
// fixes them, so a run can be repeated.
std::vector<std::string> Payloads(size_t count, uint64_t seed, int maxSize) {
  base::Random random(seed);
  std::vector<std::string> payloads;
  for (size_t i = 0; i < count; ++i) {
    std::string payload(size_t(random.Range(1, maxSize + 1)), '\0');
    for (char& c : payload) c = char(random.NextBits());
    payloads.push_back(std::move(payload));
  }
  return payloads;
}

// One direction of a transfer.
struct Stream {
  std::vector<std::string> payloads;
  size_t next = 0;
  std::vector<std::string> received;

  // The limit is checked before each payload, not each segment, so a payload of 4,000 bytes, three
  // segments, can lift the count from 31 to 34.
  void Feed(net::KcpEngine& engine) {
    while (next < payloads.size() && engine.WaitingToSend() < 32) engine.Send(payloads[next++]);
  }
  void Take(net::KcpEngine& engine) {
    for (std::string& message : Drain(engine)) received.push_back(std::move(message));
  }
  size_t ReceivedBytes() const {
    size_t bytes = 0;
    for (const std::string& message : received) bytes += message.size();
    return bytes;
  }
  size_t SentBytes() const {
    size_t bytes = 0;
    for (const std::string& payload : payloads) bytes += payload.size();
    return bytes;
  }
  // Counts bytes, not messages, because a long payload can arrive as several messages. Surplus
  // bytes also end the run, and the comparison in the test then shows them.
  bool Done() const { return ReceivedBytes() >= SentBytes(); }
};

// Runs both directions until everything has arrived or a simulated hour has passed.
void RunBothWays(Link& link, Stream& toB, Stream& toA) {
  // 360,000 steps of 10 ms make the hour; the limit keeps a stalled link from looping for ever.
  for (uint32_t step = 0; step < 360000 && !(toB.Done() && toA.Done()); ++step) {
    toB.Feed(link.a);
    toA.Feed(link.b);
    link.Step();
    toB.Take(link.b);
    toA.Take(link.a);
  }
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts) all += part;
  return all;
}

}  // namespace

TEST(KcpRelay, DeliversTenThousandPayloadsOnceAndInOrderDespiteLossReorderAndDuplicates) {
  Link link(TransportOptions(), kLossy, 1);
  Stream toB{Payloads(10000, 2, 4000)}, toA{Payloads(500, 3, 4000)};
  RunBothWays(link, toB, toA);
  EXPECT_TRUE(toB.received == toB.payloads) << toB.received.size() << " of 10000 messages";
  EXPECT_TRUE(toA.received == toA.payloads) << toA.received.size() << " of 500 messages";
  EXPECT_FALSE(link.a.IsDead());
}

TEST(KcpRelay, CarriesFramesOf48SegmentsBothWaysWithWindowsOf32) {
  Link link(TransportOptions(), kLossy, 4);
  Stream toB{Payloads(6, 5, 1)}, toA{Payloads(6, 6, 1)};
  for (auto* stream : {&toB, &toA}) {
    // Each payload starts as one random byte and is filled up to 65,536, which at 1,376 bytes a
    // segment makes 48 segments.
    for (std::string& payload : stream->payloads) payload.resize(65536, char(payload[0] + 1));
  }
  RunBothWays(link, toB, toA);
  // Such a payload arrives as more than one message, so the joined bytes are compared, not the
  // messages.
  EXPECT_TRUE(Joined(toB.received) == Joined(toB.payloads)) << toB.ReceivedBytes() << " bytes";
  EXPECT_TRUE(Joined(toA.received) == Joined(toA.payloads)) << toA.ReceivedBytes() << " bytes";
}

TEST(KcpRelay, CrossesTheWrapOfSequenceNumbersAndClock) {
  const uint32_t start = 0xffffff00;  // the clock wraps after 256 ms
  Link link(TransportOptions(), kLossy, 7, start);
  // Sixteen segments further on the numbers pass zero. Both engines start from the same number,
  // since each must expect what the other sends.
  link.a.SkipSequenceTo(0xfffffff0);
  link.b.SkipSequenceTo(0xfffffff0);
  Stream toB{Payloads(400, 8, 3000)}, toA{Payloads(400, 9, 3000)};
  RunBothWays(link, toB, toA);
  // The clock can be below its start only if it has wrapped.
  EXPECT_LT(link.now, start);
  EXPECT_TRUE(toB.received == toB.payloads) << toB.received.size() << " of 400 messages";
  EXPECT_TRUE(toA.received == toA.payloads) << toA.received.size() << " of 400 messages";
}
