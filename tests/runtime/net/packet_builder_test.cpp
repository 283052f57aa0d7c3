#include "runtime/net/packet_builder.h"

#include "platform/base/data/aes.h"
#include "platform/base/system/settings.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

const std::string kKey = "0123456789abcdef";

std::string Header(int32_t length) {
  std::string header = "BM";
  base::AppendLittleEndian(header, length);
  return header + std::string(10, '\0');
}

class PacketBuilderTest : public ProcessTest {
 protected:
  base::Bytes Build(std::string_view payload) {
    return builder.Build(payload.data(), 0, payload.size());
  }
  base::Bytes Parse(std::string_view frame) { return builder.Parse(frame.data(), 0, frame.size()); }
  int64_t Length(std::string_view bytes) {
    return builder.TryParsePacketLength(bytes.data(), 0, bytes.size());
  }

  PacketBuilder builder;
};

TEST_F(PacketBuilderTest, PlainFramesAreTheHeaderAndThePayload) {
  EXPECT_EQ(Build("\x01\x02\x03\x04\x05"),
            std::string("BM\x05\0\0\0", 6) + std::string(10, '\0') + "\x01\x02\x03\x04\x05");
  EXPECT_EQ(Build(""), Header(0));
  EXPECT_EQ(Parse(Header(0)), "");
  EXPECT_EQ(Parse(Header(3) + "abc" + "next"), "abc");
}

TEST_F(PacketBuilderTest, EncryptedFramesHoldTheCipherTextOfTheKeyWithItsFirst16BytesAsIV) {
  builder.usingCrypt(true);
  builder.cryptoKey(kKey + "0123456789abcdef");  // AES-256: the IV is still the first 16
  const std::string payload(16, 'x');
  const base::Bytes frame = Build(payload);
  base::Aes reference(kKey + "0123456789abcdef");
  // A whole block of plain text takes a whole block of padding.
  EXPECT_EQ(frame, Header(32) + reference.Encrypt(payload, kKey));
  EXPECT_EQ(Parse(frame), payload);
}

TEST_F(PacketBuilderTest, LengthsAreReadOnlyWhenAWholeHeaderIsThereAndMustBePossible) {
  struct Case {
    std::string bytes;
    int64_t length;  // -2: "invalid protocol"
  };
  const Case cases[] = {
      {Header(100).substr(0, 15), -1},
      {Header(100), 116},  // whether or not the payload is there
      {"XM" + Header(100).substr(2), -1},
      {Header(0x7fffffef), 0x7fffffff},  // too long to receive, but a frame all the same
      {Header(0x7ffffff0), -2},          // overflows with the header
      {Header(-1), -2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.length);
    if (test.length == -2) {
      EXPECT_ERROR(Length(test.bytes), "invalid protocol");
      EXPECT_ERROR(Parse(test.bytes), "invalid protocol");
    } else {
      EXPECT_EQ(Length(test.bytes), test.length);
    }
  }
  EXPECT_ERROR(Parse(Header(5) + "abc"), "incomplete packet");
  EXPECT_ERROR(Parse("XM" + Header(0).substr(2)), "invalid protocol");
}

TEST_F(PacketBuilderTest, WhateverEncryptionAcceptsDecrypts) {
  builder.usingCrypt(true);
  builder.cryptoKey(kKey);
  for (size_t size : {0, 15, 8175, 64512, 64513, 65519}) {
    SCOPED_TRACE(size);
    const std::string payload(size, static_cast<char>('a' + size % 26));
    EXPECT_EQ(Parse(Build(payload)), payload);
  }
  EXPECT_ERROR(Build(std::string(65520, 'a')), "does not fit");

  // The scripts' own arrays: up to 8,175 bytes of plain text, and back.
  for (size_t size : {0, 7168, 7169, 8175}) {
    const base::Bytes plain(size, 'p');
    EXPECT_EQ(AESPacketCrypto::Decrypt(AESPacketCrypto::Encrypt(plain, kKey), kKey), plain);
  }
  EXPECT_ERROR(AESPacketCrypto::Encrypt(base::Bytes(8176, 'p'), kKey), "does not fit");
}

// The reader's cipher runs on from frame to frame rather than starting again at every one: each
// frame must still decrypt as if alone, also after one that failed.
TEST_F(PacketBuilderTest, FramesDecryptInAnyOrderAndAfterARefusedOne) {
  builder.usingCrypt(true);
  builder.cryptoKey(kKey);
  PacketBuilder sender;
  sender.usingCrypt(true);
  sender.cryptoKey(kKey);
  std::vector<std::string> payloads;
  for (size_t size : {0, 1, 15, 16, 17, 31, 1007, 5000}) {
    payloads.push_back(std::string(size, static_cast<char>('a' + size % 26)));
  }
  std::vector<base::Bytes> frames;
  for (const std::string& payload : payloads) {
    frames.push_back(sender.Build(payload.data(), 0, payload.size()));
  }
  // A frame whose last block is spoiled has no valid padding; one whose first block is spoiled
  // decrypts, to other text.
  base::Bytes badPadding = frames[6];
  badPadding[badPadding.size() - 1] ^= 0x55;
  base::Bytes badStart = frames[4];
  badStart[16] ^= 0x01;
  for (const size_t i : {7, 3, 3, 0, 5, 1, 6, 2, 4}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Parse(frames[i]), payloads[i]);
    if (i == 5) EXPECT_ERROR(Parse(badPadding), "padding is invalid");
    if (i == 1) EXPECT_NE(Parse(badStart), payloads[4]);
  }
  EXPECT_ERROR(Parse(Header(15) + std::string(15, 'x')), "whole number of blocks");
  EXPECT_EQ(Parse(frames[7]), payloads[7]);
}

TEST_F(PacketBuilderTest, TheDefaultKeyIsASettingAndNoFailureShowsAKey) {
  builder.usingCrypt(true);
  EXPECT_ERROR(Build("abc"), "longConnection.defaultCryptoKey");
  base::Settings<LongConnectionSettings>().defaultCryptoKey = kKey;
  builder.cryptoKey("");  // empty is the default too
  const base::Bytes frame = Build("abc");
  EXPECT_EQ(frame, Header(16) + base::Aes(kKey).Encrypt("abc", kKey));
  EXPECT_EQ(AESPacketCrypto::Decrypt(frame.substr(16), std::nullopt), "abc");

  builder.cryptoKey("secret-12chr");
  EXPECT_ERROR(Build("abc"), "16, 24 or 32 characters");
  EXPECT_ERROR(Build("abc"), "16, 24 or 32 characters");  // logged again for each attempt
  builder.cryptoKey("fedcba9876543210");
  EXPECT_ERROR(Parse(frame), "padding");
  for (const std::string& line : LogLines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(kKey)));
  }
  EXPECT_EQ(AESPacketCrypto::Md5Encode16("abc"),
            std::string("\x90\x01\x50\x98\x3c\xd2\x4f\xb0\xd6\x96\x3f\x7d\x28\xe1\x7f\x72", 16));
}

}  // namespace
