// The client's side of the byte stream, fed slice by slice through a transport the test drives.
#include <thread>

#include "tests/runtime/net/net_stream_fixture.h"

using namespace Framework;

namespace {

// The header is 16 bytes: the two letters, a four-byte length that counts the payload alone, and
// ten zeros. Frame("abc") is thus 19 bytes long with 3 as its length, and Frame("") is a bare
// header.
std::string Frame(std::string_view payload) {
  std::string frame = "BM";
  base::AppendLittleEndian(frame, static_cast<int32_t>(payload.size()));
  return frame + std::string(10, '\0') + std::string(payload);
}

// Takes the network's place: Connect does nothing, so an attempt stays open until the test calls
// Succeed, and bytes arrive only through Receive. What the client writes or drops is recorded for
// the test to look at.
class HandTransport : public INetStreamClientImpl {
 public:
  int ID() const override { return _id; }
  void ID(int value) override { _id = value; }
  void PrepareDefaults(ClientParameters&) override {}
  void SetParameters(std::shared_ptr<const ClientParameters>) override {}
  void SetListener(INetStreamClientImplListener* value) override { listener.Set(value); }
  void SetPacketBuilder(std::shared_ptr<INetStreamPacketBuilder>) override {}
  void Connect(const std::string&) override {}
  void Disconnect() override { disconnected = true; }
  void OnUpdateTick() override {}
  // Keeps just the range asked for, one entry per call, so a test can compare entries with whole
  // frames.
  base::Task<> Send(base::Bytes buffer, size_t offset, size_t count) override {
    std::lock_guard lock(_mutex);
    _sent.push_back(buffer.substr(offset, count));
    return base::Task<>();
  }

  // As a transport's reader does: what the client throws is a connection error.
  void Receive(std::string_view bytes) {
    listener.With([&](auto& client) {
      try {
        client.OnReceive(*this, bytes.data(), 0, bytes.size());
      } catch (const std::exception& error) {
        client.OnConnectError(*this, error.what());
      }
    });
  }
  void Succeed() {
    listener.With([&](auto& client) { client.OnConnectSuccess(*this); });
  }

  // The writer sends from the pool.
  std::vector<std::string> Sent() {
    // The copy is made under the lock, so the test can go through it while the writer adds more.
    std::lock_guard lock(_mutex);
    return _sent;
  }

  ListenerSlot listener;
  bool disconnected = false;

 private:
  std::atomic<int> _id = 0;
  std::mutex _mutex;
  std::vector<std::string> _sent;
};

class ReceiveTest : public NetStreamFixture {
 protected:
  // The factory has to be in place before Connect, which then opens no real socket. Succeed comes
  // before the wait because nothing else would end the attempt. Each test therefore starts
  // connected, with id 1.
  ReceiveTest() {
    NetStreamClient::ReplaceTransports([this](ClientType) {
      transports.push_back(std::make_shared<HandTransport>());
      return transports.back();
    });
    lua.DoString("client:Connect(Framework.ClientType.TCP, '127.0.0.1:7000')");
    Hand().Succeed();
    RunUntilStatus(NetStreamStatus::Connected);
  }
  // The newest transport. The vector shares ownership of the earlier ones, so a reference taken
  // before a new Connect stays valid after the client has let go of its transport.
  HandTransport& Hand() { return *transports.back(); }
  std::vector<std::string> Received() {
    std::vector<std::string> all;
    for (int i = 1; i <= ReceivedCount(); ++i) all.push_back(ReceivedBytes(i));
    return all;
  }

  std::vector<std::shared_ptr<HandTransport>> transports;
};

TEST_F(ReceiveTest, PacketsAreCutFromSlicesHoweverTheStreamIsSplit) {
  const std::string big(65536 - 16, 'b');  // the largest frame the cache holds
  const std::string medium(60000, 'm');
  struct Case {
    const char* name;
    std::vector<std::string> slices;
    std::vector<std::string> packets;
  };
  const std::string two = Frame("one") + Frame("two");
  // 30 bytes, cut at 5 and 15: the first cut falls inside the length field, the second one byte
  // short of a whole header.
  const std::string split = Frame("split in three");
  // 30,000 bytes wait in the cache when 65,536 more come: they are taken as far as they fit.
  const std::string stream = Frame(medium) + Frame(medium) + Frame("tail");
  // In "more than fits" each medium frame is 60,016 bytes. The cache has room for 35,536 of the
  // second slice; cutting the first frame then leaves 5,520 bytes, and the other 30,000 fit behind
  // them. The last slice brings the remaining 24,516, which end the second frame and hold the 20
  // bytes of the tail.
  const std::vector<Case> cases = {
      {"two in one", {two}, {"one", "two"}},
      {"one in three",
       {split.substr(0, 5), split.substr(5, 10), split.substr(15)},
       {"split in three"}},
      {"the largest", {Frame(big)}, {big}},
      {"more than fits",
       {stream.substr(0, 30000), stream.substr(30000, 65536), stream.substr(95536)},
       {medium, medium, "tail"}},
      {"empty", {Frame("")}, {""}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    lua.DoString("received = {}");
    for (const std::string& slice : test.slices) Hand().Receive(slice);
    Step();
    EXPECT_EQ(Received(), test.packets);
  }
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);
  // Looks at the packet of the last case, the empty one: it must reach the script as an empty
  // string, not as nil.
  EXPECT_EQ(lua.DoString("return type(received[1].bytes)"), base::Value("string"));
}

TEST_F(ReceiveTest, AFrameLargerThanTheCacheFillsItAndFails) {
  // With its header the frame is 65,537 bytes, one more than the cache holds. The first slice
  // fills the cache exactly, and the last byte finds no room.
  const std::string frame = Frame(std::string(65536 - 15, 'x'));
  Hand().Receive(frame.substr(0, 65536));
  EXPECT_EQ(Client().status(), NetStreamStatus::Connected);  // it might still be cut
  Hand().Receive(frame.substr(65536));
  RunUntilStatus(NetStreamStatus::ConnectError);
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::HasSubstr("Connect error: receive buffer full")));
}

TEST_F(ReceiveTest, LengthsNoFrameCanHaveAreProtocolErrors) {
  // A negative length, and one that passes the 32-bit maximum once the 16 bytes of the header are
  // added.
  for (int32_t length : {-1, 0x7ffffff0}) {
    // The bad length overwrites bytes 2 to 5 of an empty frame. The good frame shares its slice,
    // so it must be delivered although the same call ends in an error.
    Hand().Receive(Frame("good") +
                   Frame("").replace(2, 4, std::string(reinterpret_cast<char*>(&length), 4)));
    RunUntilStatus(NetStreamStatus::ConnectError);
    EXPECT_EQ(Received(), std::vector<std::string>{"good"});
    // Back to a live connection and an empty list, so that the second length is tested like the
    // first.
    lua.DoString("client:Reconnect() received = {}");
    Hand().Succeed();
    RunUntilStatus(NetStreamStatus::Connected);
  }
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("Connect error: invalid protocol")));
}

TEST_F(ReceiveTest, APacketThatFailsToDecryptLeavesTheOnesBeforeItDeliveredOnce) {
  lua.DoString("client.usingCrypt = true client.cryptoKey = '0123456789abcdef'");
  PacketBuilder sender;
  sender.usingCrypt(true);
  sender.cryptoKey("0123456789abcdef");
  const base::Bytes good = sender.Build("good", 0, 4);
  // Sixteen bytes are one whole cipher block, so the frame passes the check on block size and
  // fails only at the padding.
  Hand().Receive(good + Frame(std::string(16, 'x')));
  RunUntilStatus(NetStreamStatus::ConnectError);
  // A frame that would decrypt, but it comes after the error and must not be delivered.
  Hand().Receive(sender.Build("later", 0, 5));
  Step();
  EXPECT_EQ(Received(), std::vector<std::string>{"good"});
  EXPECT_THAT(LogLines(),
              testing::Contains(testing::HasSubstr("Connect error: the padding is invalid")));
}

TEST_F(ReceiveTest, AFailingCallbackIsLoggedAndTheNextStillRunsInTheSameFrame) {
  // The callback records the packet before it raises, so "first" is in the list as well. The
  // single step below proves that both calls ran in one frame.
  lua.DoString(R"(
    client.onReceivePacketBytesDelegate = function(id, bytes)
      received[#received + 1] = {id = id, bytes = bytes}
      if bytes == 'first' then error('the script failed') end
    end
  )");
  Hand().Receive(Frame("first") + Frame("second"));
  Step();
  EXPECT_EQ(Received(), (std::vector<std::string>{"first", "second"}));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the script failed")));
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("call to lua action error: ")));
}

TEST_F(ReceiveTest, RawPayloadsGoAsTheyStandAndOthersFramed) {
  // The builder takes three bytes from offset 1, "abc", and returns a finished frame. The `true`
  // sends it as it is; without it the frame would be framed again.
  lua.DoString(R"(
    local builder = Framework.PacketBuilder.New()
    client:Send(builder:Build('xabcx', 1, 3), true)
    client:Send('def')
    client:Send('')
  )");
  RunUntil([&] { return Hand().Sent().size() == 3; });
  EXPECT_EQ(Hand().Sent(), (std::vector<std::string>{Frame("abc"), Frame("def"), Frame("")}));
  EXPECT_ERROR(lua.DoString("Framework.PacketBuilder.New():Build('abc', 2, 5)"),
               "outside the buffer");
  // Lua applies # before the concatenation, so 16, the digest's size in raw bytes, is appended to
  // the decrypted text.
  EXPECT_EQ(lua.DoString(R"(
    local crypto, key = Framework.AESPacketCrypto, '0123456789abcdef'
    return crypto.Decrypt(crypto.Encrypt('secret', key), key) .. #crypto.Md5Encode16('abc')
  )"),
            base::Value("secret16"));
}

// The status is read on the main thread while the transport reports from its own: once it reads
// Connected, a payload goes out on that connection, whether or not a frame has passed.
TEST_F(ReceiveTest, ASendOnceTheStatusReadsConnectedGoesOutOnThatConnection) {
  for (int round = 1; round <= 3; ++round) {
    lua.DoString("client:Connect(Framework.ClientType.TCP, '127.0.0.1:7000')");
    // The join ends the report before the status is read, and no step runs in between: the status
    // must change with the report itself, not with the next frame.
    std::thread([&] { Hand().Succeed(); }).join();
    ASSERT_EQ(lua.DoString("return client.status").As<int>(),
              static_cast<int>(NetStreamStatus::Connected));
    lua.DoString("client:Send('round " + std::to_string(round) + "')");
    // The writer takes it on the pool; a lost payload never comes.
    for (int i = 0; i < 200 && Hand().Sent().empty(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Each Connect makes a new transport, so this list holds the payload of this round alone. If
    // it was lost, the loop above gives up after 200 tries and the comparison fails instead of the
    // test hanging.
    EXPECT_EQ(Hand().Sent(), std::vector<std::string>{Frame("round " + std::to_string(round))});
  }
}

TEST_F(ReceiveTest, ADroppedTransportReachesNobody) {
  HandTransport& old = Hand();
  // No step follows, so this packet is still waiting for its frame when the next Connect drops the
  // connection.
  old.Receive(Frame("queued before the drop"));
  lua.DoString("client:Connect(Framework.ClientType.TCP, '127.0.0.1:7001')");
  EXPECT_TRUE(old.disconnected);
  old.Receive(Frame("after"));
  old.Succeed();
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(ReceivedCount(), 0);
  // The second attempt has started but not succeeded: the old transport's late success must not
  // show up as 2:2, nor as another 1:2.
  EXPECT_EQ(Statuses(), "1:1 1:2 2:1");
}

}  // namespace
