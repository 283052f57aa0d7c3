// The KCP engine's acknowledgements, resends, time-outs and window probes, on a clock that the
// test sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/kcp_engine.h"
#include "tests/platform/kcp_probe.h"

using namespace net;
using namespace kcp_test;

// The sender's output is never cleared, so the fourth header found after the second flush can only
// be the resend.
TEST(KcpEngine, AcknowledgesSelectivelyAndCumulativelyAndResendsFast) {
  // Without congestion control all three segments leave in the first flush. A fastResend of 2
  // matches the two acknowledgements that will pass sn 0.
  Probe sender({.fastResend = 2, .congestionControl = false});
  for (const char* payload : {"a", "b", "c"}) sender.engine.Send(payload);
  sender.engine.Update(0);
  ASSERT_EQ(sender.Headers().size(), 3u);
  const KcpHeader ack{.conv = 0x11223344, .cmd = KcpCommand::Ack, .wnd = 32};
  // These leave una at 0, so each takes out just its own sn and sn 0 stays queued.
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
  EXPECT_EQ(headers[3].ts, 100u);

  // Not an acknowledgement command, yet its una of 3 confirms every sn below 3, which includes the
  // resent 0.
  KcpHeader tell{.conv = 0x11223344, .cmd = KcpCommand::WindowTell, .wnd = 32, .una = 3};
  sender.engine.Input(Segment(tell));
  EXPECT_EQ(sender.engine.WaitingToSend(), 0u);
}

TEST(KcpEngine, EstimatesTheTimeoutFromRoundTrips) {
  struct Case {
    std::vector<uint32_t> roundTrips;
    uint32_t rto;
  };
  // For {300, 300} the variation goes from 150 to 3 * 150 / 4 = 112, giving 300 + 4 * 112 = 748.
  // Trips of 1 ms have no variation, but 100 is added in its place, giving 101. The last case
  // would reach 300,000 and is cut to 60,000.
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
      // Taken before the clock moves on: a trip of 300 ms outlasts the first time-out, so the next
      // Update may append a resend with a newer ts, and echoing that would measure a trip of 0.
      const KcpHeader sent = probe.Headers().back();
      now += rtt;
      probe.engine.Update(now);
      probe.engine.Input(Segment({.conv = sent.conv,
                                  .cmd = KcpCommand::Ack,
                                  .wnd = 32,
                                  .ts = sent.ts,
                                  .sn = sent.sn,
                                  .una = sent.sn + 1}));
      now += 1000;
    }
    EXPECT_EQ(probe.engine.Rto(), c.rto) << c.roundTrips.size() << " trips of " << c.roundTrips[0];
  }
}

TEST(KcpEngine, BacksOffTheTimeoutUntilTheLinkIsDead) {
  struct Case {
    bool noDelay;
    uint32_t maxRto;
    std::vector<uint32_t> transmissions;  // milliseconds
  };
  // Times fall on the 10 ms steps of the clock. By half, the waits are 200, 300, 450 and then 675,
  // so the send due at 1625 shows at 1630.
  const Case cases[] = {
      {false, 60000, {0, 230, 630, 1430, 3030, 6230, 12630, 25430, 51030, 102230}},  // doubling
      {true, 60000, {0, 200, 500, 950, 1630, 2650, 4170, 6450, 9870, 15000}},        // by half
      {false, 5000, {0, 230, 630, 1430, 3030, 6230, 11230, 16230, 21230, 26230}},    // capped
  };
  for (const Case& c : cases) {
    Probe probe(
        {.noDelay = c.noDelay, .interval = 10, .congestionControl = false, .maxRto = c.maxRto});
    probe.engine.Send("lost");
    std::vector<uint32_t> times;
    // The headers are read after Update in the same pass, so a transmission made as the link dies
    // is still counted. The limit lies beyond the latest expected time, 102230.
    for (uint32_t now = 0; now <= 110000 && !probe.engine.IsDead(); now += 10) {
      probe.engine.Update(now);
      for (const KcpHeader& header : probe.Headers()) times.push_back(header.ts);
      probe.sent.clear();
    }
    EXPECT_EQ(times, c.transmissions) << c.noDelay << " " << c.maxRto;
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
      // The queued "x" must not leave while the window is closed; only questions may.
      ASSERT_EQ(header.cmd, KcpCommand::WindowAsk);
      asks.push_back(now);
    }
    sender.sent.clear();
  }
  // The closed window is first noticed at 100, so the first question is due at 100 + 7000, the
  // next 10500 later.
  EXPECT_EQ(asks, (std::vector<uint32_t>{7100, 17600}));  // after 7 s, then 1.5 times as long

  KcpHeader open = tell;
  open.wnd = 32;
  sender.engine.Input(Segment(open));
  sender.engine.Update(20100);
  ASSERT_EQ(sender.Headers().size(), 1u);
  EXPECT_EQ(sender.Headers()[0].cmd, KcpCommand::Push);

  // Asked itself, it tells its window at the next flush.
  sender.sent.clear();
  sender.engine.Input(Segment({.conv = 0x11223344, .cmd = KcpCommand::WindowAsk, .wnd = 32}));
  sender.engine.Update(20200);
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.sent[0], Hex("44332211 54 00 2000 00000000 00000000 00000000 00000000"));
}
