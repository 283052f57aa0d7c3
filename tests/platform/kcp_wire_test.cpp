// The KCP engine against literal bytes of the wire, so that a mistake shared by both of our ends
// still shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/kcp_engine.h"
#include "tests/platform/kcp_link.h"
#include "tests/platform/kcp_probe.h"

using namespace net;
using namespace kcp_test;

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
  EXPECT_EQ(bytes, Hex("44332211 52 05 0201 d4c3b2a1 04030201 feffffff 60050000"));
  const auto read = ReadHeader(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cmd, KcpCommand::Ack);
  EXPECT_EQ(read->wnd, 0x0102);
  EXPECT_EQ(read->una, 0xfffffffe);
  EXPECT_EQ(read->len, 1376u);
  EXPECT_FALSE(ReadHeader(std::string_view(bytes).substr(1)));
}

TEST(KcpEngine, DataAndItsAcknowledgementMatchTheWire) {
  Probe sender, receiver;
  sender.engine.Update(1000);
  ASSERT_EQ(sender.engine.Send("hi"), 2);
  sender.engine.Update(1100);
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.sent[0], Hex("44332211 51 00 2000 4c040000 00000000 00000000 02000000 6869"));

  receiver.engine.Update(5000);
  ASSERT_EQ(receiver.engine.Input(sender.sent[0]), 0);
  receiver.engine.Update(5100);
  // Its window is one segment smaller while the message waits for the reader.
  ASSERT_EQ(receiver.sent.size(), 1u);
  EXPECT_EQ(receiver.sent[0], Hex("44332211 52 00 1f00 4c040000 00000000 01000000 00000000"));
  EXPECT_EQ(Drain(receiver.engine), std::vector<std::string>{"hi"});

  EXPECT_EQ(sender.engine.WaitingToSend(), 1u);
  sender.engine.Input(receiver.sent[0]);
  EXPECT_EQ(sender.engine.WaitingToSend(), 0u);
}

TEST(KcpEngine, ReadsSeveralSegmentsOfADatagramAndRejectsMalformedOnes) {
  const KcpHeader push{.conv = 7, .cmd = KcpCommand::Push, .wnd = 32};
  KcpHeader first = push, second = push;
  first.frg = 1;
  second.sn = 1;
  Probe probe({}, 7);
  ASSERT_EQ(probe.engine.Input(Segment(first, "ab") + Segment(second, "cd") + "pad"), 0);
  EXPECT_EQ(Drain(probe.engine), std::vector<std::string>{"abcd"});

  KcpHeader other = push;
  other.sn = 2;
  struct Case {
    std::string datagram;
    int result;
  };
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
    EXPECT_EQ(headers[i].len, i < 2 ? 1376u : 248u);
  }
  Probe receiver;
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
    sender.engine.Input(Segment({.conv = 0x11223344,
                                 .cmd = KcpCommand::WindowTell,
                                 .wnd = 32,
                                 .una = uint32_t(sender.Headers().size())}));
  }
  const auto headers = sender.Headers();
  ASSERT_EQ(headers.size(), 48u);
  EXPECT_EQ(headers[0].frg, 31);
  EXPECT_EQ(headers[31].frg, 0);
  EXPECT_EQ(headers[32].frg, 15);
  EXPECT_EQ(headers[47].frg, 0);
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
    for (; next < 48 && Before(next, una + window); ++next) {
      const KcpHeader header{.conv = 9,
                             .cmd = KcpCommand::Push,
                             .frg = uint8_t(47 - next),
                             .wnd = 32,
                             .ts = now,
                             .sn = next};
      receiver.engine.Input(
          Segment(header, std::string_view(payload).substr(size_t{next} * 1376, 1376)));
    }
    receiver.engine.Update(now);
    for (const KcpHeader& header : receiver.Headers()) {
      una = header.una;
      window = header.wnd;
    }
    windows.push_back(uint16_t(window));
    receiver.sent.clear();
  }
  EXPECT_EQ(next, 48u);
  EXPECT_EQ(windows.front(), 16) << "room for the rest of the message";
  EXPECT_EQ(Drain(receiver.engine), std::vector<std::string>{payload});
}

// A message ends at a fragment count of 0 or after as many segments as its first announced, so
// a peer's inconsistent counts neither merge messages without end nor stall them; an empty
// message is dropped, since a reader waiting for a positive size would stall behind it.
TEST(KcpEngine, BoundsMessagesByTheirCountsAndDropsEmptyOnes) {
  struct Piece {
    uint8_t frg;
    std::string_view data;
  };
  const Piece pieces[] = {{3, "a"}, {3, "b"}, {3, "c"}, {3, "d"},  // counts that never reach 0
                          {2, "e"}, {0, "f"},                      // a count that ends early
                          {0, ""},  {1, ""},  {0, ""},             // empty messages
                          {0, "g"}};
  Probe receiver({}, 5);
  std::string datagram;
  uint32_t sn = 0;
  for (const Piece& piece : pieces) {
    datagram += Segment({.conv = 5, .frg = piece.frg, .wnd = 32, .sn = sn++}, piece.data);
  }
  ASSERT_EQ(receiver.engine.Input(datagram), 0);
  EXPECT_EQ(Drain(receiver.engine), (std::vector<std::string>{"abcd", "ef", "g"}));
}
