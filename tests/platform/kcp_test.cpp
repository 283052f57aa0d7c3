// The KCP engine against literal bytes of the wire, so that a mistake shared by both of our ends
// still shows, and its timers on a clock that the test sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/data/bytes.h"
#include "platform/net/kcp_engine.h"
#include "tests/platform/kcp_link.h"

using namespace net;
using kcp_test::Drain;

namespace {

// Turns pairs of hex digits into bytes. Spaces are skipped wherever they stand, so a literal can
// be grouped by header field; a digit left without a partner adds nothing.
std::string Hex(std::string_view hex) {
  std::string bytes;
  std::string digits;
  for (char c : hex) {
    if (c == ' ') continue;
    digits.push_back(c);
    if (digits.size() == 2) bytes.push_back(char(std::stoi(digits, nullptr, 16))), digits.clear();
  }
  return bytes;
}

// The header is a copy and its len is always overwritten from the payload, so callers leave len
// out.
std::string Segment(KcpHeader header, std::string_view payload = {}) {
  std::string bytes;
  header.len = uint32_t(payload.size());
  AppendHeader(bytes, header);
  return bytes.append(payload);
}

// An engine whose datagrams the test reads.
struct Probe {
  // The callback keeps the address of this probe, so a probe must stay where it was built.
  explicit Probe(const KcpOptions& options = {}, uint32_t conv = 0x11223344)
      : engine(conv, [this](std::string_view d) { sent.emplace_back(d); }, options) {}
  // The headers of every segment sent so far, with the time of each.
  std::vector<KcpHeader> Headers() const {
    std::vector<KcpHeader> headers;
    for (std::string_view datagram : sent) {
      // Steps over header and payload together, 24 + len bytes, until fewer bytes than a header
      // remain. The view is a copy, so the datagrams in sent stay whole.
      while (const auto header = ReadHeader(datagram)) {
        headers.push_back(*header);
        datagram.remove_prefix(KcpHeader::kSize + header->len);
      }
    }
    return headers;
  }
  // Declared before the engine, whose callback appends to it, so it is built first and destroyed
  // last.
  std::vector<std::string> sent;
  KcpEngine engine;
};

}  // namespace

TEST(KcpSegment, HeaderIsTwentyFourLittleEndianBytesInFieldOrder) {
  const KcpHeader header{.conv = 0x11223344,
                         .cmd = KcpCommand::Ack,
                         .frg = 5,
                         .wnd = 0x0102,
                         .ts = 0xa1b2c3d4,
                         .sn = 0x01020304,
                         .una = 0xfffffffe,
                         .len = 1376};
  std::string bytes;
  AppendHeader(bytes, header);
  // The low byte comes first: conv 0x11223344 is 44 33 22 11, and len 1376, which is 0x560, is 60
  // 05 00 00.
  EXPECT_EQ(bytes, Hex("44332211 52 05 0201 d4c3b2a1 04030201 feffffff 60050000"));
  const auto read = ReadHeader(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cmd, KcpCommand::Ack);
  EXPECT_EQ(read->wnd, 0x0102);
  EXPECT_EQ(read->una, 0xfffffffe);
  EXPECT_EQ(read->len, 1376u);
  // One byte less leaves 23, too few for a header.
  EXPECT_FALSE(ReadHeader(std::string_view(bytes).substr(1)));
}

TEST(KcpEngine, DataAndItsAcknowledgementMatchTheWire) {
  Probe sender, receiver;
  sender.engine.Update(1000);
  ASSERT_EQ(sender.engine.Send("hi"), 2);
  sender.engine.Update(1100);
  ASSERT_EQ(sender.sent.size(), 1u);
  // ts is 4c 04, that is 0x44c or 1100, the time of the flush and not of Send. The window 20 00 is
  // 32 segments, and 68 69 is "hi".
  EXPECT_EQ(sender.sent[0], Hex("44332211 51 00 2000 4c040000 00000000 00000000 02000000 6869"));

  receiver.engine.Update(5000);
  ASSERT_EQ(receiver.engine.Input(sender.sent[0]), 0);
  receiver.engine.Update(5100);
  // Its window is one segment smaller while the message waits for the reader.
  ASSERT_EQ(receiver.sent.size(), 1u);
  // The acknowledgement returns the sender's ts of 1100, although the receiver's own clock stands
  // at 5100. una is 1, the next number expected, and the window 1f is 31.
  EXPECT_EQ(receiver.sent[0], Hex("44332211 52 00 1f00 4c040000 00000000 01000000 00000000"));
  EXPECT_EQ(Drain(receiver.engine), std::vector<std::string>{"hi"});

  EXPECT_EQ(sender.engine.WaitingToSend(), 1u);
  sender.engine.Input(receiver.sent[0]);
  EXPECT_EQ(sender.engine.WaitingToSend(), 0u);
}

TEST(KcpEngine, ReadsSeveralSegmentsOfADatagramAndRejectsMalformedOnes) {
  const KcpHeader push{.conv = 7, .cmd = KcpCommand::Push, .wnd = 32};
  KcpHeader first = push, second = push;
  // frg counts the fragments still to come, so 1 and then 0 make one message, "abcd".
  first.frg = 1;
  second.sn = 1;
  Probe probe({}, 7);
  // The three bytes of "pad" are too short for a header and are ignored, not rejected.
  ASSERT_EQ(probe.engine.Input(Segment(first, "ab") + Segment(second, "cd") + "pad"), 0);
  EXPECT_EQ(Drain(probe.engine), std::vector<std::string>{"abcd"});

  KcpHeader other = push;
  other.sn = 2;
  struct Case {
    std::string datagram;
    int result;
  };
  // This segment leads two of the malformed datagrams, so the engine receives it twice and must
  // deliver it once.
  const std::string good = Segment(other, "ef");
  const std::string longer = Segment(push, "xy");
  KcpHeader unknown = push;
  unknown.cmd = KcpCommand(85);
  KcpHeader foreign = push;
  foreign.conv = 8;
  const Case cases[] = {
      {good.substr(0, 23), -1},                          // shorter than a header
      {Segment(foreign, "ef"), -1},                      // another conversation
      {good + longer.substr(0, longer.size() - 1), -2},  // payload cut short
      {good + Segment(unknown), -3},                     // unknown command
  };
  for (const Case& c : cases) EXPECT_EQ(probe.engine.Input(c.datagram), c.result) << c.result;
  // The good segment ahead of a bad one was kept, once.
  EXPECT_EQ(Drain(probe.engine), std::vector<std::string>{"ef"});
}

TEST(KcpEngine, CutsAPayloadIntoSegmentsOfTheMtu) {
  // Without congestion control the first flush may send all three segments; nothing has been
  // acknowledged yet to open a congestion window.
  Probe sender({.congestionControl = false});
  const std::string payload(3000, 'p');
  sender.engine.Send(payload);
  sender.engine.Update(0);
  const auto headers = sender.Headers();
  ASSERT_EQ(headers.size(), 3u);
  ASSERT_EQ(sender.sent.size(), 3u);  // 24 + 1,376 bytes fill a datagram of 1,400
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(headers[i].frg, 2 - i);
    EXPECT_EQ(headers[i].sn, i);
    // 3,000 bytes are two full segments of 1,376 and one of 248.
    EXPECT_EQ(headers[i].len, i < 2 ? 1376u : 248u);
  }
  Probe receiver;
  // Fed last to first, so the receiver has to put the segments in order by sn before it joins
  // them.
  for (auto it = sender.sent.rbegin(); it != sender.sent.rend(); ++it) receiver.engine.Input(*it);
  EXPECT_EQ(Drain(receiver.engine), std::vector<std::string>{payload});
}

// A conventional peer holds a whole message in its window of 32, so 65,536 bytes go as a message
// of 32 segments and one of 16.
TEST(KcpEngine, NeverSendsAMessageLongerThan32Segments) {
  Probe sender({.congestionControl = false});
  sender.engine.Send(std::string(65536, 'f'));
  for (uint32_t now = 0; now < 1000; now += 100) {
    sender.engine.Update(now);
    // Plays the peer: una is the number of segments sent so far, so each round acknowledges all of
    // them and leaves the full window of 32 free for the next.
    sender.engine.Input(Segment({.conv = 0x11223344,
                                 .cmd = KcpCommand::WindowTell,
                                 .wnd = 32,
                                 .una = uint32_t(sender.Headers().size())}));
  }
  const auto headers = sender.Headers();
  ASSERT_EQ(headers.size(), 48u);
  // frg runs from 31 down to 0 for the first message and from 15 down to 0 for the second.
  EXPECT_EQ(headers[0].frg, 31);
  EXPECT_EQ(headers[31].frg, 0);
  EXPECT_EQ(headers[32].frg, 15);
  EXPECT_EQ(headers[47].frg, 0);
  // The last segment carries what is left: 65,536 - 64,672 = 864 bytes.
  EXPECT_EQ(headers[47].len, 65536u - 47 * 1376);
}

// A conventional sender that honours the window we announce: its message of 48 segments must
// still arrive at our window of 32.
TEST(KcpEngine, TakesAMessageLongerThanItsWindow) {
  Probe receiver(kcp_test::TransportOptions(), 9);
  const std::string payload(65536, 'm');
  uint32_t una = 0, window = 32, next = 0;
  std::vector<uint16_t> windows;
  for (uint32_t now = 0; now < 3000 && next < 48; now += 30) {
    // Sends only numbers below una + window, as the receiver last announced them. Before compares
    // them in a way that survives the wrap of 32 bits.
    for (; next < 48 && Before(next, una + window); ++next) {
      const KcpHeader header{.conv = 9,
                             .cmd = KcpCommand::Push,
                             .frg = uint8_t(47 - next),
                             .wnd = 32,
                             .ts = now,
                             .sn = next};
      receiver.engine.Input(Segment(header, std::string_view(payload).substr(next * 1376, 1376)));
    }
    receiver.engine.Update(now);
    // The last header of the flush counts. If nothing was sent, una and window keep their earlier
    // values.
    for (const KcpHeader& header : receiver.Headers()) {
      una = header.una;
      window = header.wnd;
    }
    windows.push_back(uint16_t(window));
    receiver.sent.clear();
  }
  EXPECT_EQ(next, 48u);
  // The first round brings 32 segments, a full window, but the message needs 16 more. The receiver
  // therefore announces 16, not 0, and with una at 32 the sender may go on to number 47.
  EXPECT_EQ(windows.front(), 16) << "room for the rest of the message";
  EXPECT_EQ(Drain(receiver.engine), std::vector<std::string>{payload});
}

TEST(KcpEngine, AcknowledgesSelectivelyAndCumulativelyAndResendsFast) {
  Probe sender({.fastResend = 2, .congestionControl = false});
  for (const char* payload : {"a", "b", "c"}) sender.engine.Send(payload);
  sender.engine.Update(0);
  ASSERT_EQ(sender.Headers().size(), 3u);
  // Each acknowledgement names a single sn and leaves una unset, so 1 and 2 are taken off while 0
  // keeps waiting.
  const KcpHeader ack{.conv = 0x11223344, .cmd = KcpCommand::Ack, .wnd = 32};
  for (uint32_t sn : {1u, 2u}) {
    KcpHeader one = ack;
    one.sn = sn;
    sender.engine.Input(Segment(one));
  }
  EXPECT_EQ(sender.engine.WaitingToSend(), 1u);
  // Two later segments were acknowledged past sn 0: it goes again well before its time-out.
  sender.engine.Update(100);
  const auto headers = sender.Headers();
  ASSERT_EQ(headers.size(), 4u);
  EXPECT_EQ(headers[3].sn, 0u);
  // The repeated segment carries a new ts, the time of this sending.
  EXPECT_EQ(headers[3].ts, 100u);

  // una alone acknowledges everything below 3, whatever command carries it.
  KcpHeader tell{.conv = 0x11223344, .cmd = KcpCommand::WindowTell, .wnd = 32, .una = 3};
  sender.engine.Input(Segment(tell));
  EXPECT_EQ(sender.engine.WaitingToSend(), 0u);
}

TEST(KcpEngine, EstimatesTheTimeoutFromRoundTrips) {
  struct Case {
    std::vector<uint32_t> roundTrips;
    uint32_t rto;
  };
  // Worked in whole numbers: a trip of 300 gives a variation of 150, and 300 + 4 * 150 = 900. A
  // second one lowers the variation to 450 / 4 = 112, and 300 + 4 * 112 = 748. With trips of 1 ms
  // the variation is nothing, yet 100 is still added. The last case stops at the upper limit of
  // 60,000.
  const Case cases[] = {
      {{300}, 900},       // the trip plus four half-trips of variation
      {{300, 300}, 748},  // the variation shrinks by a quarter
      {{1, 1, 1, 1}, 101},
      {{100000}, 60000},
  };
  for (const Case& c : cases) {
    Probe probe({.congestionControl = false});
    uint32_t now = 0;
    for (uint32_t rtt : c.roundTrips) {
      probe.engine.Send("r");
      probe.engine.Update(now);
      // Read before the next Update, which may send the segment again after a long trip; the reply
      // then still carries the first ts.
      const KcpHeader sent = probe.Headers().back();
      now += rtt;
      // Input takes no time, so the engine's clock must be moved first for the trip to measure
      // rtt.
      probe.engine.Update(now);
      probe.engine.Input(Segment({.conv = sent.conv,
                                  .cmd = KcpCommand::Ack,
                                  .wnd = 32,
                                  .ts = sent.ts,
                                  .sn = sent.sn,
                                  .una = sent.sn + 1}));
      // Moves far enough ahead for the next Update to flush the new segment at once; otherwise the
      // last header would still be the old one.
      now += 1000;
    }
    EXPECT_EQ(probe.engine.Rto(), c.rto) << c.roundTrips.size() << " trips of " << c.roundTrips[0];
  }
}

TEST(KcpEngine, BacksOffTheTimeoutUntilTheLinkIsDead) {
  struct Case {
    bool noDelay;
    std::vector<uint32_t> transmissions;  // milliseconds
  };
  // The gaps in the first list are 230, 400, 800 and so on. In the second they are 200, 300, 450
  // and then 680, because a time-out of 675 ms is noticed only at the next step of 10 ms.
  const Case cases[] = {
      {false, {0, 230, 630, 1430, 3030, 6230, 12630, 25430, 51030, 102230}},  // doubling
      {true, {0, 200, 500, 950, 1630, 2650, 4170, 6450, 9870, 15000}},        // by half
  };
  for (const Case& c : cases) {
    Probe probe({.noDelay = c.noDelay, .interval = 10, .congestionControl = false});
    probe.engine.Send("lost");
    std::vector<uint32_t> times;
    for (uint32_t now = 0; now <= 110000 && !probe.engine.IsDead(); now += 10) {
      probe.engine.Update(now);
      for (const KcpHeader& header : probe.Headers()) times.push_back(header.ts);
      // Emptied each step, so that every transmission is recorded once.
      probe.sent.clear();
    }
    EXPECT_EQ(times, c.transmissions) << c.noDelay;
    EXPECT_TRUE(probe.engine.IsDead());
  }
}

TEST(KcpEngine, ProbesAPeerWhoseWindowIsZeroAndAnswersProbes) {
  Probe sender({.congestionControl = false});
  const KcpHeader tell{.conv = 0x11223344, .cmd = KcpCommand::WindowTell};
  sender.engine.Update(0);
  sender.engine.Input(Segment(tell));  // window 0
  sender.engine.Send("x");
  std::vector<uint32_t> asks;
  for (uint32_t now = 100; now <= 20000; now += 100) {
    sender.engine.Update(now);
    for (const KcpHeader& header : sender.Headers()) {
      // While the peer's window is zero only questions may go out; the waiting "x" must not.
      ASSERT_EQ(header.cmd, KcpCommand::WindowAsk);
      asks.push_back(now);
    }
    sender.sent.clear();
  }
  // The closed window is noticed at the flush at 100, so the first question falls at 7100. The
  // next wait is 10,500 ms, which gives 17600, and the one after that would end beyond the loop.
  EXPECT_EQ(asks, (std::vector<uint32_t>{7100, 17600}));  // after 7 s, then 1.5 times as long

  KcpHeader open = tell;
  open.wnd = 32;
  sender.engine.Input(Segment(open));
  // The window is open again, so the held segment goes at the next flush.
  sender.engine.Update(20100);
  ASSERT_EQ(sender.Headers().size(), 1u);
  EXPECT_EQ(sender.Headers()[0].cmd, KcpCommand::Push);

  // Asked itself, it tells its window at the next flush.
  sender.sent.clear();
  sender.engine.Input(Segment({.conv = 0x11223344, .cmd = KcpCommand::WindowAsk, .wnd = 32}));
  sender.engine.Update(20200);
  ASSERT_EQ(sender.sent.size(), 1u);
  // Command 54 with a window of 20 00, or 32. The "x" sent 100 ms earlier is still unacknowledged
  // but not yet due again, so the answer travels alone.
  EXPECT_EQ(sender.sent[0], Hex("44332211 54 00 2000 00000000 00000000 00000000 00000000"));
}
