/*
 * Checks the digests, XOR and AES helpers of Util, first from C++ and then through Lua. Expected
 * values are fixed digests and one fixed ciphertext; elsewhere the tests encrypt and decrypt again
 * and compare sizes. AES calls report failure as an empty optional plus one logged error, so the
 * fixture starts Util and its Errors method reads the log back.
 */
#include "kq/crypto/hash_util.h"

#include "kq/kq_library.h"
#include "platform/base/text/encodings.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/kq/kq_test.h"

using namespace kq;
using base::Aes;
using base::Bytes;
using base::Value;

namespace {

class HashUtilTest : public ProcessTest {
 protected:
  HashUtilTest() { Util::Init(); }

  // Fetches the cached log entries by a named notification and keeps those of level ERROR. Tests
  // compare exact counts, so errors left over from an earlier test would break them.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& entry :
         Util::Notify<std::vector<std::shared_ptr<DLogger>>>("ng_logger_cache")) {
      if (entry->Level == LoggerLevel::ERROR) errors.push_back(entry->ToString());
    }
    return errors;
  }
};

TEST_F(HashUtilTest, DigestsNameBytesAndAsciiText) {
  EXPECT_EQ(Util::MD532(Bytes("abc")), "900150983CD24FB0D6963F7D28E17F72");
  // The short form is the middle of the long one: digits 9 to 24 of the 32. Both are upper case,
  // unlike EncodeHex.
  EXPECT_EQ(Util::MD516(Bytes("abc")), "3CD24FB0D6963F7D");
  EXPECT_EQ(base::EncodeHex(Util::MD5(Bytes())), "d41d8cd98f00b204e9800998ecf8427e");
  // Every character outside ASCII counts as "?", whatever its length in UTF-8.
  EXPECT_EQ(Util::MD532(std::string("a\xC3\xA9\xF0\x9F\x98\x80")), Util::MD532(Bytes("a??")));
  EXPECT_EQ(Util::MD532(std::string("abc")), Util::MD532(Bytes("abc")));
}

TEST_F(HashUtilTest, XorRepeatsTheKey) {
  const Bytes plain("\x01\x02\x03\x04\x05", 5);
  const Bytes mixed = Util::XOR(plain, Bytes("\x10\x20", 2));
  // The two key bytes alternate, so the fifth byte meets the first key byte again: 0x05 ^ 0x10 =
  // 0x15.
  EXPECT_EQ(mixed, Bytes("\x11\x22\x13\x24\x15", 5));
  EXPECT_EQ(Util::XOR(mixed, Bytes("\x10\x20", 2)), plain);
  // An empty key is an error only when there is data to mix.
  EXPECT_EQ(Util::XOR(Bytes(), Bytes()), Bytes());
  EXPECT_ERROR(Util::XOR(plain, Bytes()), "key");
}

TEST_F(HashUtilTest, AesUsesEachCallsOwnIvAndPadding) {
  const Bytes key("0123456789abcdef");
  // 17 bytes are one more than an AES block, so padding to whole blocks gives 32, and ciphertext
  // stealing has the full block it needs.
  const Bytes plain("seventeen bytes!!");
  // From the command-line tool: without an IV, a 16-byte key is its own IV.
  EXPECT_EQ(base::EncodeHex(*Util::AESEncrypt(plain, key)),
            "5a0633cc6e4d89208edd8b2131a0efa043d73b524d5b38ec6825550c528e9276");
  EXPECT_EQ(Util::AESDecrypt(*Util::AESEncrypt(plain, key), key), plain);

  // Once a transform was cached per key and mode, the second IV and padding were ignored.
  const Bytes otherIv(16, 'x');
  const auto first = Util::AESEncrypt(plain, key);
  const auto second = Util::AESEncrypt(plain, key, otherIv);
  EXPECT_NE(first, second);
  EXPECT_EQ(Util::AESDecrypt(*second, key, otherIv), plain);
  const auto zeros = Util::AESEncrypt(plain, key, otherIv, Aes::Mode::Cbc, Aes::Padding::Zeros);
  // PKCS7 padding would also give 32 bytes, so the size alone cannot show that the padding was
  // honoured; the comparison below does.
  EXPECT_EQ(zeros->size(), 32u);
  EXPECT_NE(zeros, second);

  // OFB without padding and CTS keep the length of 17, even though CTS is given a padding. ISO
  // 10126 fills with random bytes, so its ciphertext cannot be compared with a fixed value, only
  // its size and the way back.
  const struct {
    Aes::Mode mode;
    Aes::Padding padding;
    size_t size;
  } modes[] = {{Aes::Mode::Ecb, Aes::Padding::AnsiX923, 32},
               {Aes::Mode::Ofb, Aes::Padding::None, 17},
               {Aes::Mode::Cfb, Aes::Padding::Iso10126, 32},
               {Aes::Mode::Cts, Aes::Padding::Pkcs7, 17}};
  for (const auto& [mode, padding, size] : modes) {
    const auto cipher = Util::AESEncrypt(plain, Bytes(32, 'k'), otherIv, mode, padding);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), size);
    EXPECT_EQ(Util::AESDecrypt(*cipher, Bytes(32, 'k'), otherIv, mode, padding), plain);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(HashUtilTest, BadKeysAndPaddingAreLoggedAndGiveNothing) {
  // AES keys have 16, 24 or 32 bytes, so 10 fails in both directions. The third call has a valid
  // key but decrypts to bytes that do not end in valid padding.
  EXPECT_EQ(Util::AESEncrypt(Bytes("data"), Bytes(10, 'k')), std::nullopt);
  EXPECT_EQ(Util::AESDecrypt(Bytes(16, 'd'), Bytes(10, 'k')), std::nullopt);
  EXPECT_EQ(Util::AESDecrypt(Bytes(16, 'd'), Bytes(16, 'k')), std::nullopt);
  EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(HashUtilTest, ScriptsReachTheDigestsAndCiphers) {
  base::Types().Include(DescribeKq);
  script::State lua;
  EXPECT_EQ(lua.DoString("return kq.Util.MD532('abc')"), Value("900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_EQ(lua.DoString("return kq.Util.XOR(kq.Util.XOR('secret', 'k'), 'k')"),
            Value(Bytes("secret")));
  EXPECT_EQ(lua.DoString(R"(
    local key = '0123456789abcdef'
    return kq.Util.AESDecrypt(kq.Util.AESEncrypt('hello', key), key))"),
            Value(Bytes("hello")));
  // The empty optional reaches Lua as nil, and the failure is still logged once.
  EXPECT_EQ(lua.DoString("return kq.Util.AESEncrypt('hello', 'short')"), Value());
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
