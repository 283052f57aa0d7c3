/*
 * Registers the long connection with the script type registry: its settings, the packet builder
 * with the cipher's static functions, and the client with its two enums. DescribeNetStream is the
 * entry point and hands the same registry to the two other describe functions. Lambdas stand in
 * for direct member bindings where a getter and setter share a name, or where a byte slice must be
 * checked before a raw pointer is passed on.
 */
#include "platform/base/types/registry.h"
#include "runtime/net/aes_packet_crypto.h"
#include "runtime/net/net_stream_client.h"
#include "runtime/net/packet_builder.h"

namespace Framework {
namespace {

// The scripts' slices of a byte string; outside its bounds is an error, not a read past it.
void CheckSlice(const base::Bytes& buffer, int startIndex, int length) {
  // The sum of startIndex and length is not formed, since it could overflow an int; the
  // subtraction cannot wrap because startIndex is already known to lie within the buffer. For 10
  // bytes, start 8 with length 2 passes, length 3 exceeds the 2 left and throws, and start 10 with
  // length 0 is a valid empty slice.
  if (startIndex < 0 || length < 0 || static_cast<size_t>(startIndex) > buffer.size() ||
      static_cast<size_t>(length) > buffer.size() - static_cast<size_t>(startIndex)) {
    throw base::ArgumentError("the slice lies outside the buffer");
  }
}

// A builder that a script constructs has its own key and switch, apart from the one the client
// keeps for its connections.
void DescribePacketBuilder(base::Registry& types) {
  types.Class<PacketBuilder>("Framework.PacketBuilder")
      .Constructor<>()
      .Constant("PACK_HEAD_LENGTH", static_cast<int>(PacketBuilder::PACK_HEAD_LENGTH))
      .Constant("PACK_HEAD_MAGIC_START_STR", std::string("BM"))
      .Property(
          "usingCrypt", [](const PacketBuilder& self) { return self.usingCrypt(); },
          [](PacketBuilder& self, bool value) { self.usingCrypt(value); })
      .Property(
          "cryptoKey", [](const PacketBuilder& self) { return self.cryptoKey(); },
          [](PacketBuilder& self, std::optional<std::string> value) {
            self.cryptoKey(std::move(value));
          })
      .Method("Build",
              [](PacketBuilder& self, const base::Bytes& buffer, int startIndex, int length) {
                // Build gets a bare pointer and checks no bounds itself, so this must come first;
                // afterwards both ints are non-negative and convert to size_t unchanged.
                CheckSlice(buffer, startIndex, length);
                return self.Build(buffer.data(), startIndex, length);
              })
      .Names("buffer, startIndex, length")
      .Method("Parse",
              [](PacketBuilder& self, const base::Bytes& buffer, int startIndex, int length) {
                // Parse measures the frame against length alone, so a length past the buffer's end
                // would let it read beyond it.
                CheckSlice(buffer, startIndex, length);
                return self.Parse(buffer.data(), startIndex, length);
              })
      .Names("buffer, startIndex, length")
      .Method("TryParsePacketLength",
              [](PacketBuilder& self, const base::Bytes& buffer, int startIndex, int length) {
                CheckSlice(buffer, startIndex, length);
                return self.TryParsePacketLength(buffer.data(), startIndex, length);
              })
      .Names("buffer, startIndex, length");
  using Whole = base::Bytes (*)(const base::Bytes&, const std::optional<std::string>&);
  // The casts to Whole pick the overloads that take a whole byte string and an optional key;
  // Encrypt and Decrypt also have a span form.
  types.Class<AESPacketCrypto>("Framework.AESPacketCrypto")
      .Constructor<>()
      .Static("Encrypt", static_cast<Whole>(&AESPacketCrypto::Encrypt))
      .Names("buffer, key")
      .Static("Decrypt", static_cast<Whole>(&AESPacketCrypto::Decrypt))
      .Names("buffer, key")
      .Static("Md5Encode16", &AESPacketCrypto::Md5Encode16)
      .Names("inputData");
}

void DescribeClient(base::Registry& types) {
  types.Enum<ClientType>(
      "Framework.ClientType",
      {{"TCP", ClientType::TCP}, {"WS", ClientType::WS}, {"KCP", ClientType::KCP}});
  types.Enum<NetStreamStatus>("Framework.NetStreamStatus",
                              {{"Idle", NetStreamStatus::Idle},
                               {"Connecting", NetStreamStatus::Connecting},
                               {"Connected", NetStreamStatus::Connected},
                               {"ConnectError", NetStreamStatus::ConnectError}});
  using SetBool = void (NetStreamClient::*)(const std::string&, bool);
  using SetInt = void (NetStreamClient::*)(const std::string&, int32_t);
  // Connect accepts any integer besides the enum, so the range check is left to
  // NetStreamClient::Open.
  types.Class<NetStreamClient, FrameworkComponent>("Framework.NetStreamClient")
      .Instance()
      .Method("Connect", &NetStreamClient::Connect)
      .Names("clientType: Framework.ClientType|integer, endPoint")
      .Method("Reconnect", &NetStreamClient::Reconnect)
      .Method("Disconnect", &NetStreamClient::Disconnect)
      .Method("Send", &NetStreamClient::Send, {false})
      .Names("data, isRaw")
      .Method("SetParameter", static_cast<SetBool>(&NetStreamClient::SetParameter))
      .Names("name, value")
      .Method("SetParameter", static_cast<SetInt>(&NetStreamClient::SetParameter))
      .Names("name, value")
      .Method("LogFormat", [](NetStreamClient& self, const std::string& pattern,
                              base::Args args) { self.LogFormat(pattern, args); })
      .Names("pattern")
      .Property(
          "usingCrypt", [](const NetStreamClient& self) { return self.usingCrypt(); },
          [](NetStreamClient& self, bool value) { self.usingCrypt(value); })
      .Property(
          "cryptoKey", [](const NetStreamClient& self) { return self.cryptoKey(); },
          [](NetStreamClient& self, std::optional<std::string> value) {
            // Reaches the client's own builder and raises its key version, so frames handled
            // afterwards use the new key even on a connection that is already up.
            self.cryptoKey(std::move(value));
          })
      .Property("status", [](const NetStreamClient& self) { return self.status(); })
      .Field("onReceivePacketBytesDelegate", &NetStreamClient::onReceivePacketBytesDelegate)
      .Callback("id: integer, payload: string")
      .Field("onConnectStatusChangeDelegate", &NetStreamClient::onConnectStatusChangeDelegate)
      .Callback("id: integer, status: Framework.NetStreamStatus|integer");
}

}  // namespace

void DescribeNetStream(base::Registry& types) {
  types.Settings<LongConnectionSettings>("longConnection")
      .Field("defaultCryptoKey", &LongConnectionSettings::defaultCryptoKey)
      .Doc("Shared with the game server; used where no key text is given.");
  DescribePacketBuilder(types);
  DescribeClient(types);
}

}  // namespace Framework
