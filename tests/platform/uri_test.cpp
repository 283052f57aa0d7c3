/*
 * Feeds sample addresses to the absolute-address parser and the IPv4 literal check, then compares
 * the parts they yield or expects a refusal. Both are called directly, with no fixture or shared
 * state, and every failure message in the loops carries the text that caused it.
 */
#include "platform/net/uri.h"
#include "tests/support/process_test.h"

namespace {

using Kind = net::AbsoluteUri::HostKind;

TEST(UriTest, SchemeHostAndKindOfHost) {
  struct Case {
    std::string text, scheme, host;
    Kind kind;
    int port;
  };
  // Scheme and host come back in lower case, user info is left out of the host, brackets stay on
  // an IPv6 host, and -1 stands for a port the text does not name.
  for (const Case& c : std::vector<Case>{
           {"HTTPS://Cdn.Example.Test:8443/a.zip?x=1", "https", "cdn.example.test", Kind::Dns,
            8443},
           {"http://user:pw@10.0.0.7/x", "http", "10.0.0.7", Kind::IPv4, -1},
           {"http://1.2.3.4.example.test/", "http", "1.2.3.4.example.test", Kind::Dns, -1},
           {"ws://[::1]:80", "ws", "[::1]", Kind::IPv6, 80},
           {"http://bad%20host/", "http", "bad%20host", Kind::Other, -1},
           {"file:///tmp/a", "file", "", Kind::None, -1},
           {"mailto:a@b.test", "mailto", "", Kind::None, -1},
       }) {
    const net::AbsoluteUri uri = net::AbsoluteUri::Parse(c.text);
    EXPECT_EQ(uri.scheme, c.scheme) << c.text;
    EXPECT_EQ(uri.host, c.host) << c.text;
    EXPECT_EQ(uri.hostKind, c.kind) << c.text;
    EXPECT_EQ(uri.port, c.port) << c.text;
  }
  for (const char* bad : {"", "/relative/path", "example.test", "1http://x", "http://[::1/",
                          "http://x:99999/", "http://x:8a/", "http://a b/"}) {
    EXPECT_THROW(net::AbsoluteUri::Parse(bad), net::UriError) << bad;
  }
  EXPECT_TRUE(net::IsIPv4Literal("255.0.0.1"));
  for (const char* no : {"256.0.0.1", "1.2.3", "1.2.3.4.5", "01.2.3.4", "1.2.3.4x", ""}) {
    EXPECT_FALSE(net::IsIPv4Literal(no)) << no;
  }
}

}  // namespace
